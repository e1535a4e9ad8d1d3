// Signals an event or releases a mutex when it goes out of scope, also when the scope is
// left by an exception.
#pragma once
#include <windows.h>

class AFX_EXT_CLASS CAutoSetSignal
{
public:
    enum
    {
        SIGNAL_EVENT = 0,   // SetEvent
        SIGNAL_MUTEX = 1    // ReleaseMutex
    };

    CAutoSetSignal(HANDLE handle, int kind) : m_hHandle(handle), m_nKind(kind) {}
    virtual ~CAutoSetSignal()
    {
        if (m_nKind == SIGNAL_EVENT)
            ::SetEvent(m_hHandle);
        else if (m_nKind == SIGNAL_MUTEX)
            ::ReleaseMutex(m_hHandle);
    }

    HANDLE m_hHandle;
    int m_nKind;

private:
    CAutoSetSignal(const CAutoSetSignal&);
    CAutoSetSignal& operator=(const CAutoSetSignal&);
};
