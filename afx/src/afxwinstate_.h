// Per-thread state of the window layer (not part of the public headers).
#pragma once
#include <afxwin.h>
#include <afxhandlemap.h>
#include <vector>

struct AFX_THREAD_STATE
{
    AFX_THREAD_STATE();
    ~AFX_THREAD_STATE();

    std::vector<CHandleMapBase*> handleMaps;   // every handle map of the thread
    CHandleMap<CWnd, HWND>* pWndMap;          // created on first use
    CHandleMap<CMenu, HMENU>* pMenuMap;

    CWnd* pWndInit;        // the object waiting for the window being created
    HHOOK hHookCbt;        // the creation hook, while one is installed
    MSG lastSentMsg;       // the message being processed, for Default()
    CWinThread* pThread;   // the CWinThread object running this thread, if any

    HWND hWndToolTip;      // the framework tool tip (EnableToolTips), created on first use
    INT_PTR nLastToolHit;  // OnToolHitTest result of the tool shown in it, -1 for none
    TOOLINFO lastTool;     // that tool (window and id)
};

// The calling thread's state, created on first use.
AFX_THREAD_STATE* AfxGetThreadState();
CHandleMap<CWnd, HWND>& AfxWndMap();
CHandleMap<CMenu, HMENU>& AfxMenuMap();
// The calling thread's state only when it exists (never creates one).
AFX_THREAD_STATE* AfxPeekThreadState();
