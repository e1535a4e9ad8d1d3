// Maps from Win32 handles to their C++ wrapper objects, one set per thread.
// A permanent entry is an object the program created and attached itself; a temporary
// entry is a wrapper made on demand by FromHandle and deleted at the next idle time
// (or when the temporary maps are unlocked), without touching the handle itself.
#pragma once
#include <map>
#include <vector>

class CHandleMapBase
{
public:
    virtual ~CHandleMapBase() {}
    virtual void DeleteTemp() = 0;
};

// Every map of the calling thread, so that idle processing can purge all temporaries.
AFX_CORE_API std::vector<CHandleMapBase*>& AFXAPI AfxThreadHandleMaps();
// Deletes the temporary wrappers of every map of the calling thread.
AFX_CORE_API void AFXAPI AfxDeleteTempMaps();

template<class TObj, class THandle>
class CHandleMap : public CHandleMapBase
{
public:
    typedef TObj* (*PFN_CONSTRUCT)(THandle h);   // new wrapper attached to h
    typedef void (*PFN_DESTRUCT)(TObj* p);       // detach from the handle, then delete

    CHandleMap(PFN_CONSTRUCT pfnConstruct, PFN_DESTRUCT pfnDestruct)
        : m_pfnConstruct(pfnConstruct), m_pfnDestruct(pfnDestruct)
    {
        AfxThreadHandleMaps().push_back(this);
    }
    ~CHandleMap() override
    {
        DeleteTemp();
        std::vector<CHandleMapBase*>& maps = AfxThreadHandleMaps();
        for (size_t i = 0; i < maps.size(); ++i)
            if (maps[i] == this) { maps.erase(maps.begin() + i); break; }
    }

    TObj* FromHandle(THandle h)
    {
        if (h == NULL)
            return NULL;
        if (TObj* p = LookupPermanent(h))
            return p;
        if (TObj* p = LookupTemporary(h))
            return p;
        TObj* p = m_pfnConstruct(h);
        if (p != NULL)
            m_temporary[h] = p;
        return p;
    }
    TObj* LookupPermanent(THandle h) const
    {
        typename std::map<THandle, TObj*>::const_iterator it = m_permanent.find(h);
        return it == m_permanent.end() ? NULL : it->second;
    }
    TObj* LookupTemporary(THandle h) const
    {
        typename std::map<THandle, TObj*>::const_iterator it = m_temporary.find(h);
        return it == m_temporary.end() ? NULL : it->second;
    }
    void SetPermanent(THandle h, TObj* p) { m_permanent[h] = p; }
    // Forgets h in both maps; a temporary wrapper of h is deleted.
    void RemoveHandle(THandle h)
    {
        m_permanent.erase(h);
        typename std::map<THandle, TObj*>::iterator it = m_temporary.find(h);
        if (it != m_temporary.end())
        {
            TObj* p = it->second;
            m_temporary.erase(it);
            m_pfnDestruct(p);
        }
    }
    void DeleteTemp() override
    {
        std::map<THandle, TObj*> temps;
        temps.swap(m_temporary);
        for (typename std::map<THandle, TObj*>::iterator it = temps.begin(); it != temps.end(); ++it)
            m_pfnDestruct(it->second);
    }
    size_t GetTemporaryCount() const { return m_temporary.size(); }
    size_t GetPermanentCount() const { return m_permanent.size(); }

private:
    std::map<THandle, TObj*> m_permanent;
    std::map<THandle, TObj*> m_temporary;
    PFN_CONSTRUCT m_pfnConstruct;
    PFN_DESTRUCT m_pfnDestruct;
};
