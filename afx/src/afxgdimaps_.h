// Handle maps of the GDI wrappers (GDI objects, DCs, image lists). Not a public header.
#pragma once
#include <afxhandlemap.h>
#include <map>

// GDI handles belong to the process, not to a thread, so the permanent entries (wrappers
// that own their handle) are one process-wide map: a wrapper made on one thread and
// destroyed on another leaves no stale entry behind. Temporaries are per thread, in a
// CHandleMap of the calling thread, and go at its idle time or when the thread ends.
//
// Objects of this class are namespace-scope statics with constant initialisation; nothing
// they allocate is ever freed, so wrappers destroyed late in process exit still find them.
template<class TObj, class THandle>
class CAfxGdiHandleMaps
{
public:
    typedef CHandleMap<TObj, THandle> CTempMap;

    constexpr CAfxGdiHandleMaps(typename CTempMap::PFN_CONSTRUCT pfnConstruct,
                                typename CTempMap::PFN_DESTRUCT pfnDestruct)
        : m_pfnConstruct(pfnConstruct), m_pfnDestruct(pfnDestruct), m_lock(SRWLOCK_INIT),
          m_pPermanent(NULL), m_init(INIT_ONCE_STATIC_INIT), m_flsIndex(FLS_OUT_OF_INDEXES)
    {
    }

    // The permanent wrapper of h, else the calling thread's temporary (made on demand).
    TObj* FromHandle(THandle h)
    {
        if (h == NULL)
            return NULL;
        if (TObj* p = LookupPermanent(h))
            return p;
        CTempMap* pTemps = GetTempMap(true);
        return pTemps == NULL ? NULL : pTemps->FromHandle(h);
    }

    TObj* LookupPermanent(THandle h)
    {
        TObj* p = NULL;
        ::AcquireSRWLockShared(&m_lock);
        if (m_pPermanent != NULL)
        {
            typename std::map<THandle, TObj*>::const_iterator it = m_pPermanent->find(h);
            if (it != m_pPermanent->end())
                p = it->second;
        }
        ::ReleaseSRWLockShared(&m_lock);
        return p;
    }

    void SetPermanent(THandle h, TObj* p)
    {
        ::AcquireSRWLockExclusive(&m_lock);
        if (m_pPermanent == NULL)
            m_pPermanent = new std::map<THandle, TObj*>;
        (*m_pPermanent)[h] = p;
        ::ReleaseSRWLockExclusive(&m_lock);
    }

    // Forgets h only when p is the wrapper registered for it.
    void RemovePermanent(THandle h, TObj* p)
    {
        ::AcquireSRWLockExclusive(&m_lock);
        if (m_pPermanent != NULL)
        {
            typename std::map<THandle, TObj*>::iterator it = m_pPermanent->find(h);
            if (it != m_pPermanent->end() && it->second == p)
                m_pPermanent->erase(it);
        }
        ::ReleaseSRWLockExclusive(&m_lock);
    }

    void DeleteTemp()
    {
        if (CTempMap* pTemps = GetTempMap(false))
            pTemps->DeleteTemp();
    }

private:
    // The temporaries live in a fiber-local slot whose callback frees them when the thread
    // ends; read directly (no C++ thread_local), a cleared slot just means "no map".
    CTempMap* GetTempMap(bool bCreate)
    {
        ::InitOnceExecuteOnce(&m_init, &CAfxGdiHandleMaps::AllocIndex, this, NULL);
        if (m_flsIndex == FLS_OUT_OF_INDEXES)
            return NULL;
        CTempMap* pMap = static_cast<CTempMap*>(::FlsGetValue(m_flsIndex));
        if (pMap == NULL && bCreate)
        {
            pMap = new CTempMap(m_pfnConstruct, m_pfnDestruct);
            ::FlsSetValue(m_flsIndex, pMap);
        }
        return pMap;
    }
    static BOOL CALLBACK AllocIndex(PINIT_ONCE, PVOID pParam, PVOID*)
    {
        static_cast<CAfxGdiHandleMaps*>(pParam)->m_flsIndex = ::FlsAlloc(&CAfxGdiHandleMaps::FreeTempMap);
        return TRUE;
    }
    static void WINAPI FreeTempMap(PVOID p)
    {
        delete static_cast<CTempMap*>(p);
    }

    typename CTempMap::PFN_CONSTRUCT m_pfnConstruct;
    typename CTempMap::PFN_DESTRUCT m_pfnDestruct;
    SRWLOCK m_lock;
    std::map<THandle, TObj*>* m_pPermanent;
    INIT_ONCE m_init;
    DWORD m_flsIndex;
};
