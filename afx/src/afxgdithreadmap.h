// Per-thread handle maps of the GDI wrappers (GDI objects, DCs, image lists).
#pragma once
#include <afxhandlemap.h>

// One map of TMap per thread, kept in a fiber-local slot whose callback frees it when the
// thread ends. The slot is read directly (no C++ thread_local) so that a wrapper destroyed
// late in process exit, after the slot was cleared, still finds "no map" instead of a
// destroyed object. With bCreate false no map is made: detaching needs none.
template<class TMap>
class CAfxThreadMapSlot
{
public:
    typedef TMap* (*PFN_NEW)();

    constexpr explicit CAfxThreadMapSlot(PFN_NEW pfnNew)
        : m_pfnNew(pfnNew), m_init(INIT_ONCE_STATIC_INIT), m_index(FLS_OUT_OF_INDEXES)
    {
    }

    TMap* Get(bool bCreate)
    {
        ::InitOnceExecuteOnce(&m_init, &CAfxThreadMapSlot::InitIndex, this, NULL);
        if (m_index == FLS_OUT_OF_INDEXES)
            return NULL;
        TMap* pMap = static_cast<TMap*>(::FlsGetValue(m_index));
        if (pMap == NULL && bCreate)
        {
            pMap = m_pfnNew();
            ::FlsSetValue(m_index, pMap);
        }
        return pMap;
    }

private:
    static BOOL CALLBACK InitIndex(PINIT_ONCE, PVOID pParam, PVOID*)
    {
        static_cast<CAfxThreadMapSlot*>(pParam)->m_index = ::FlsAlloc(&CAfxThreadMapSlot::FreeMap);
        return TRUE;
    }
    static void WINAPI FreeMap(PVOID p)
    {
        delete static_cast<TMap*>(p);
    }

    PFN_NEW m_pfnNew;
    INIT_ONCE m_init;
    DWORD m_index;
};
