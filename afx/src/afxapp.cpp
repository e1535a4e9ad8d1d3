// Threads, the application object, the message pump and the process start-up helpers.
#include <afxwin.h>
#include "afxwinstate_.h"

// ---------------------------------------------------------------------------------------------
// CWinThread

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinThread, CCmdTarget)
END_MESSAGE_MAP()

CWinThread::CWinThread()
    : m_pMainWnd(NULL), m_pActiveWnd(NULL), m_bAutoDelete(TRUE), m_hThread(NULL), m_nThreadID(0),
      m_nMsgLast(0)
{
    // m_msgCur starts zeroed so that ExitInstance yields 0 when the thread ends before a message
    // has been pumped.
    memset(&m_msgCur, 0, sizeof(m_msgCur));
    m_ptCursorLast.x = m_ptCursorLast.y = -1;
}

CWinThread::~CWinThread()
{
    // The thread state is cleared only while it still names this object. Without that,
    // AfxGetThread would go on returning a destroyed thread, and without the test, destroying some
    // other thread object would unregister the current one.
    AFX_THREAD_STATE* pState = AfxPeekThreadState();
    if (pState != NULL && pState->pThread == this)
        pState->pThread = NULL;
}

CWnd* CWinThread::GetMainWnd()
{
    return m_pActiveWnd != NULL ? m_pActiveWnd : m_pMainWnd;
}

// The FALSE here makes AfxWinMain skip Run and go straight to ExitInstance, so a plain thread
// object runs no message loop unless a derived class returns TRUE.
BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::ExitInstance()
{
    // GetMessage leaves WM_QUIT in m_msgCur, and its wParam is the code that was given to
    // PostQuitMessage.
    return (int)m_msgCur.wParam;
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    // Wrappers made by FromHandle during the last messages are no longer referenced.
    if (lCount <= 0)
        AfxDeleteTempMaps();
    // FALSE tells Run that no idle work is left. Returning TRUE asks for another call with the
    // next higher count, as long as the queue stays empty.
    return FALSE;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    // A mouse move to the same place (sent by the system after painting) is not activity.
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE)
    {
        // Position and message must both match. After WM_MOUSEMOVE at (10, 20), a second one there
        // returns FALSE, but WM_NCMOUSEMOVE at the same point returns TRUE and becomes the new
        // reference.
        if (m_ptCursorLast.x == pMsg->pt.x && m_ptCursorLast.y == pMsg->pt.y && pMsg->message == m_nMsgLast)
            return FALSE;
        m_ptCursorLast = pMsg->pt;
        m_nMsgLast = pMsg->message;
        return TRUE;
    }
    // Paint and caret messages keep arriving in an otherwise quiet program; counting them as
    // activity would restart the idle work each time.
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118 /* WM_SYSTIMER: caret blink */;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    // Messages from PostThreadMessage carry no window, so DispatchMessage could not deliver them.
    // They go to the thread's own message map first, and one handled there goes no further.
    if (pMsg->hwnd == NULL && DispatchThreadMessageEx(pMsg))
        return TRUE;
    CWnd* pMainWnd = GetMainWnd();
    if (CWnd::WalkPreTranslateTree(pMainWnd->GetSafeHwnd(), pMsg))
        return TRUE;
    // A window outside the main window's family still gets the main window's translation
    // (its accelerators, for instance).
    if (pMainWnd != NULL && pMainWnd->m_hWnd != NULL)
    {
        CWnd* pWnd = CWnd::FromHandle(pMsg->hwnd);
        if (pWnd != NULL && pWnd->GetTopLevelParent() != pMainWnd)
            return pMainWnd->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

BOOL CWinThread::DispatchThreadMessageEx(MSG* pMsg)
{
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(GetMessageMap(), pMsg->message, 0, 0);
    // The signature check guards the cast below: only an entry recorded as taking WPARAM and
    // LPARAM and returning void may be called through that pointer type.
    if (pEntry == NULL || pEntry->nSig != AfxSig_vwlThread)
        return FALSE;
    AFX_PMSGT pfn = static_cast<AFX_PMSGT>(pEntry->pfn);
    (this->*reinterpret_cast<void (CWinThread::*)(WPARAM, LPARAM)>(pfn))(pMsg->wParam, pMsg->lParam);
    return TRUE;
}

// Handles one message, waiting if the queue is empty. FALSE means WM_QUIT was taken from the
// queue; TRUE covers both a message consumed by PreTranslateMessage and one dispatched to its
// window.
BOOL CWinThread::PumpMessage()
{
    if (!::GetMessage(&m_msgCur, NULL, 0, 0))
        return FALSE;
    if (!PreTranslateMessage(&m_msgCur))
    {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessage(&m_msgCur);
    }
    return TRUE;
}

int CWinThread::Run()
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;)
    {
        // PM_NOREMOVE only looks, leaving the message for PumpMessage to fetch. With an empty
        // queue OnIdle gets 0, then 1, 2 and so on while it returns TRUE. Once it returns FALSE,
        // bIdle ends the loop and PumpMessage blocks without using processor time.
        while (bIdle && !::PeekMessage(&m_msgCur, NULL, 0, 0, PM_NOREMOVE))
        {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        // Drains the queue before idle work is considered again. A message that counts as activity
        // rearms bIdle and restarts the count at 0, which is the value OnIdle needs to delete the
        // temporary maps.
        do
        {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&m_msgCur))
            {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessage(&m_msgCur, NULL, 0, 0, PM_NOREMOVE));
    }
}

// ---------------------------------------------------------------------------------------------
// CWinApp

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

static char* DupString(LPCTSTR psz)
{
    // NULL stays NULL, so callers can tell a missing name from an empty one. Otherwise the caller
    // owns the copy and frees it with delete[]; "abc" takes 4 bytes with its terminator.
    if (psz == NULL)
        return NULL;
    size_t n = strlen(psz) + 1;
    char* p = new char[n];
    memcpy(p, psz, n);
    return p;
}

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_pszAppName(NULL), m_pszExeName(NULL), m_hInstance(NULL), m_lpCmdLine(NULL), m_nCmdShow(SW_SHOWNORMAL), m_pszAppNameOwned(NULL),
      m_pszExeNameOwned(NULL)
{
    m_pszAppNameOwned = DupString(lpszAppName);
    m_pszAppName = m_pszAppNameOwned;

    // Construction registers the object as both the module's application and the current thread's
    // object. AfxWinMain relies on this, since it finds the two through AfxGetApp and
    // AfxGetThread.
    AFX_MODULE_STATE* pModuleState = AfxGetModuleState();
    pModuleState->m_pCurrentWinApp = this;
    if (m_pszAppName != NULL)
        pModuleState->m_lpszCurrentAppName = m_pszAppName;
    AfxGetThreadState()->pThread = this;
    // GetCurrentThread returns a pseudo handle, which needs no CloseHandle and refers to whichever
    // thread uses it.
    m_hThread = ::GetCurrentThread();
    m_nThreadID = ::GetCurrentThreadId();
    m_hInstance = pModuleState->m_hCurrentInstanceHandle;
}

CWinApp::~CWinApp()
{
    AFX_MODULE_STATE* pModuleState = AfxGetModuleState();
    if (pModuleState->m_pCurrentWinApp == this)
        pModuleState->m_pCurrentWinApp = NULL;
    // This compares pointers, not text, and must come before the delete[] below, or AfxGetAppName
    // could return freed memory.
    if (pModuleState->m_lpszCurrentAppName == m_pszAppName)
        pModuleState->m_lpszCurrentAppName = NULL;
    // The owned pointers are freed, not m_pszAppName and m_pszExeName: when no name was passed in,
    // AfxWinInit makes those two share one buffer.
    delete[] m_pszAppNameOwned;
    delete[] m_pszExeNameOwned;
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return (int)m_msgCur.wParam;
}

int CWinApp::Run()
{
    // Without a main window there is nothing to run for.
    if (m_pMainWnd == NULL)
        AfxPostQuitMessage(0);
    return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    return CWinThread::OnIdle(lCount);
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT)
{
    HWND hWndOwner = CWnd::GetSafeOwner_(NULL, NULL);
    // An icon is added only if the caller chose none: MB_YESNO (0x04) becomes 0x24 with the
    // question mark, while types such as MB_RETRYCANCEL stay without one.
    if ((nType & MB_ICONMASK) == 0)
    {
        switch (nType & MB_TYPEMASK)
        {
        case MB_OK:
        case MB_OKCANCEL:
            nType |= MB_ICONEXCLAMATION;
            break;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            nType |= MB_ICONQUESTION;
            break;
        default:
            break;
        }
    }
    return ::MessageBox(hWndOwner, lpszPrompt, AfxGetAppName(), nType);
}

void CWinApp::EnableModeless(BOOL bEnable)
{
    if (m_pMainWnd != NULL && m_pMainWnd->m_hWnd != NULL)
        ::EnableWindow(m_pMainWnd->m_hWnd, bEnable);
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const
{
    return ::LoadIcon(AfxFindResourceHandle(lpszResourceName, RT_GROUP_ICON), lpszResourceName);
}

HCURSOR CWinApp::LoadCursor(LPCTSTR lpszResourceName) const
{
    return ::LoadCursor(AfxFindResourceHandle(lpszResourceName, RT_GROUP_CURSOR), lpszResourceName);
}

// ---------------------------------------------------------------------------------------------
// Globals

AFX_CORE_API CWinApp* AFXAPI AfxGetApp()
{
    return AfxGetModuleState()->m_pCurrentWinApp;
}

AFX_CORE_API CWinThread* AFXAPI AfxGetThread()
{
    AFX_THREAD_STATE* pState = AfxPeekThreadState();
    return pState != NULL ? pState->pThread : NULL;
}

AFX_CORE_API CWnd* AFXAPI AfxGetMainWnd()
{
    CWinThread* pThread = AfxGetThread();
    return pThread != NULL ? pThread->GetMainWnd() : NULL;
}

AFX_CORE_API LPCTSTR AFXAPI AfxGetAppName()
{
    LPCTSTR pszName = AfxGetModuleState()->m_lpszCurrentAppName;
    return pszName != NULL ? pszName : _T("");
}

AFX_CORE_API void AFXAPI AfxPostQuitMessage(int nExitCode)
{
    ::PostQuitMessage(nExitCode);
}

AFX_CORE_API BOOL AFXAPI AfxPumpMessage()
{
    CWinThread* pThread = AfxGetThread();
    if (pThread != NULL)
        return pThread->PumpMessage();
    // No thread object: the permanent windows still pre-translate.
    MSG msg;
    if (!::GetMessage(&msg, NULL, 0, 0))
    {
        // Keep the quit request for the loop that owns this thread.
        ::PostQuitMessage((int)msg.wParam);
        return FALSE;
    }
    if (!CWnd::WalkPreTranslateTree(NULL, &msg))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    return TRUE;
}

// The executable's base name, without folder and extension.
static char* ExeBaseName(HINSTANCE hInstance)
{
    char szPath[MAX_PATH];
    DWORD n = ::GetModuleFileName(hInstance, szPath, MAX_PATH);
    // A return equal to the buffer size means the path was cut off, so its end cannot be used as a
    // name.
    if (n == 0 || n >= MAX_PATH)
        return DupString("");
    // Searched character by character: the trail byte of a double-byte character can be a
    // backslash.
    CString strPath(szPath, (int)n);
    // For C:\Apps\Tool.exe the last backslash is at 7, so Mid(8) gives Tool.exe. With no
    // backslash, -1 + 1 takes the whole string. Cutting the folder first keeps a dot in a folder
    // name from being taken for the extension.
    CString strName = strPath.Mid(strPath.ReverseFind('\\') + 1);
    int nDot = strName.ReverseFind('.');
    if (nDot >= 0)
        strName.Truncate(nDot);
    return DupString(strName);
}

AFX_CORE_API BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow)
{
    if (hInstance == NULL)
        hInstance = ::GetModuleHandle(NULL);
    AFX_MODULE_STATE* pModuleState = AfxGetModuleState();
    pModuleState->m_hCurrentInstanceHandle = hInstance;
    pModuleState->m_hCurrentResourceHandle = hInstance;

    INITCOMMONCONTROLSEX icc;
    icc.dwSize = sizeof(icc);
    icc.dwICC = ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_LINK_CLASS | ICC_DATE_CLASSES |
                ICC_USEREX_CLASSES | ICC_COOL_CLASSES | ICC_INTERNET_CLASSES | ICC_PAGESCROLLER_CLASS |
                ICC_NATIVEFNTCTL_CLASS;
    ::InitCommonControlsEx(&icc);

    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL)
    {
        pApp->m_hInstance = hInstance;
        pApp->m_lpCmdLine = lpCmdLine;
        pApp->m_nCmdShow = nCmdShow;
        if (pApp->m_pszExeName == NULL)
        {
            pApp->m_pszExeNameOwned = ExeBaseName(hInstance);
            pApp->m_pszExeName = pApp->m_pszExeNameOwned;
        }
        // This must follow the executable name above, which it borrows as the default application
        // name.
        if (pApp->m_pszAppName == NULL)
            pApp->m_pszAppName = pApp->m_pszExeName;
        pModuleState->m_lpszCurrentAppName = pApp->m_pszAppName;
    }
    else if (pModuleState->m_lpszCurrentAppName == NULL)
    {
        // The name lives as long as the process, like the module state that points to it.
        static char* s_pszExeName = ExeBaseName(hInstance);
        pModuleState->m_lpszCurrentAppName = s_pszExeName;
    }
    return TRUE;
}

AFX_CORE_API void AFXAPI AfxWinTerm()
{
    AfxDeleteTempMaps();
}

AFX_CORE_API int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    int nReturnCode = -1;
    CWinThread* pThread = AfxGetThread();
    CWinApp* pApp = AfxGetApp();
    if (pThread == NULL || !AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow))
        return nReturnCode;
    if (pApp != NULL && !pApp->InitApplication())
        return nReturnCode;
    // ExitInstance runs once on either path: called here when start-up is refused, or by Run when
    // the loop ends.
    if (!pThread->InitInstance())
    {
        if (pThread->m_pMainWnd != NULL)
            pThread->m_pMainWnd->DestroyWindow();
        nReturnCode = pThread->ExitInstance();
    }
    else
        nReturnCode = pThread->Run();
    AfxWinTerm();
    return nReturnCode;
}

// ---------------------------------------------------------------------------------------------
// Message boxes

AFX_CORE_API int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    if (lpszText == NULL)
        lpszText = _T("");
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL)
        return pApp->DoMessageBox(lpszText, nType, nIDHelp);
    return ::MessageBox(CWnd::GetSafeOwner_(NULL, NULL), lpszText, AfxGetAppName(), nType);
}

AFX_CORE_API int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString strPrompt;
    // String resources live in blocks of 16: the block holding the id names the module.
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE((nIDPrompt >> 4) + 1), RT_STRING);
    // Id 100, for example, gives (100 >> 4) + 1 = 7, the block holding ids 96 to 111.
    if (!strPrompt.LoadString(hInst, nIDPrompt))
        return 0;   // no such string: nothing to show
    // -1 stands for no help id given, and the prompt's own id then serves as one.
    if (nIDHelp == (UINT)-1)
        nIDHelp = nIDPrompt;
    return AfxMessageBox(strPrompt, nType, nIDHelp);
}
