#include "testpch.h"

namespace
{

// Dispatches what is queued; false when WM_QUIT was seen (and put back).
bool DispatchQueued()
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
        {
            ::PostQuitMessage((int)msg.wParam);
            return false;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    return true;
}

} // namespace

void PumpMessages(DWORD ms)
{
    DWORD start = ::GetTickCount();
    for (;;)
    {
        if (!DispatchQueued())
            return;
        DWORD elapsed = ::GetTickCount() - start;
        if (elapsed >= ms)
            return;
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, ms - elapsed, QS_ALLINPUT);
    }
}

bool PumpUntil(const std::function<bool()>& pred, DWORD timeoutMs)
{
    DWORD start = ::GetTickCount();
    for (;;)
    {
        if (pred())
            return true;
        if (!DispatchQueued())
            return pred();
        DWORD elapsed = ::GetTickCount() - start;
        if (elapsed >= timeoutMs)
            return pred();
        // Wake at least every 10 ms: the predicate may change without a message.
        DWORD wait = timeoutMs - elapsed < 10 ? timeoutMs - elapsed : 10;
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, wait, QS_ALLINPUT);
    }
}
