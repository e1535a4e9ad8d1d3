// Helpers of the window-layer tests.
#include "testpch.h"
#include <afxhandlemap.h>
#include "AfxWndTestUtil.h"

CMessageBoxCloser* CMessageBoxCloser::s_pActive = NULL;

CMessageBoxCloser::CMessageBoxCloser(int nButton) : m_hHook(NULL), m_nButton(nButton)
{
    // A hook procedure gets no context pointer, so CbtProc finds the object here. Use one closer
    // at a time: a second would take over the pointer and clear it when destroyed.
    s_pActive = this;
    m_hHook = ::SetWindowsHookEx(WH_CBT, &CbtProc, NULL, ::GetCurrentThreadId());
}

CMessageBoxCloser::~CMessageBoxCloser()
{
    if (m_hHook != NULL)
        ::UnhookWindowsHookEx(m_hHook);
    s_pActive = NULL;
}

LRESULT CALLBACK CMessageBoxCloser::CbtProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    CMessageBoxCloser* pThis = s_pActive;
    if (nCode == HCBT_ACTIVATE && pThis != NULL)
    {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        char szClass[16];
        ::GetClassName(hWnd, szClass, sizeof(szClass));
        if (lstrcmp(szClass, "#32770") == 0 && CWnd::FromHandlePermanent(hWnd) == NULL)
        {
            char szText[256] = "";
            ::GetDlgItemText(hWnd, 0xFFFF, szText, sizeof(szText));
            // The text is stored before the answer is posted. Posting, unlike sending, lets the
            // activation finish before the box closes.
            pThis->m_texts.push_back(szText);
            ::PostMessage(hWnd, WM_COMMAND, pThis->m_nButton, 0);
        }
    }
    return ::CallNextHookEx(pThis != NULL ? pThis->m_hHook : NULL, nCode, wParam, lParam);
}

size_t TempWndCount()
{
    size_t n = 0;
    // The thread's list mixes maps of several handle types; the cast picks those for windows.
    std::vector<CHandleMapBase*>& maps = AfxThreadHandleMaps();
    for (size_t i = 0; i < maps.size(); ++i)
        if (CHandleMap<CWnd, HWND>* pMap = dynamic_cast<CHandleMap<CWnd, HWND>*>(maps[i]))
            n += pMap->GetTemporaryCount();
    return n;
}
