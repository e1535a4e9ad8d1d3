/*
 * Keeps the resource module and main window that the host configures, finds a main window when
 * none is known, and registers window classes for the library. Both handles are plain globals
 * without locking. FindProcessMainWnd writes its search result into the same variable as
 * VelaSkinSetCurrentProcessMainWnd, so a found window is reused by later calls while it still
 * exists.
 */
#include "stdafx.h"
#include "core/VelaSkinApi.h"
#include "core/CLog4C.h"
#include "core/ProgressRendererHook.h"

namespace
{
HINSTANCE g_hResource = NULL;
HWND g_hMainWnd = NULL;

// Returns TRUE even after a match, so enumeration runs to the end and the last matching window
// wins.
BOOL CALLBACK FindMainWndProc(HWND hwnd, LPARAM lParam)
{
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hwnd, &pid);
    if (pid != static_cast<DWORD>(lParam))
        return TRUE;
    LONG style = ::GetWindowLongA(hwnd, GWL_STYLE);
    if ((style & WS_VISIBLE) && !(style & WS_POPUP) && ::GetWindow(hwnd, GW_OWNER) == NULL)
        g_hMainWnd = hwnd;
    return TRUE;
}
}

void VelaSkinInit()
{
}

void VelaSkinCleanup()
{
    VlDestroyProgressRenderer();
}

void VelaSkinSetResourceHandle(HINSTANCE hResource)
{
    g_hResource = hResource;
}

HINSTANCE VelaSkinGetResourceHandle()
{
    return g_hResource;
}

void VelaSkinSetCurrentProcessMainWnd(HWND hWnd)
{
    g_hMainWnd = hWnd;
}

void VelaSkinSetSafeOwnerParent(CWnd*)
{
}

CWnd* FindProcessMainWnd()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL && pApp->GetMainWnd() != NULL)
        return pApp->GetMainWnd();

    if (g_hMainWnd == NULL || !::IsWindow(g_hMainWnd))
    {
        // A dead handle is forgotten: its value may later name another window.
        g_hMainWnd = NULL;
        ::EnumWindows(FindMainWndProc, static_cast<LPARAM>(::GetCurrentProcessId()));
        if (g_hMainWnd == NULL)
            return NULL;
    }

    // FromHandle may return a temporary MFC object, so callers should use the pointer at once and
    // not store it.
    CWnd* pWnd = CWnd::FromHandle(g_hMainWnd);
    if (pWnd == NULL)
    {
        CLog4C::GetInstance()->WriteLog("[EXCEPTION]: FromHandle failed!", 3);
        return NULL;
    }
    return pWnd;
}

CString RegisterSkinWndClass(const char* prefix)
{
    HINSTANCE hInst = AfxGetInstanceHandle();
    if (hInst == NULL)
        hInst = reinterpret_cast<HINSTANCE>(0x400000);
    HCURSOR hCursor = ::LoadCursor(NULL, IDC_ARROW);
    const UINT kStyle = CS_DBLCLKS;
    const UINT_PTR kBrush = COLOR_BTNFACE + 1;

    // Handles are formatted through their low 32 bits, which is all a user handle carries.
    CString name;
    // The name encodes all class settings, so equal settings share one class. The prefix "Dlg"
    // gives "Dlg:<instance>:8:<cursor>:10", as CS_DBLCLKS is 8 and the brush value is 16.
    name.Format("%s:%x:%x:%x:%x", prefix != NULL ? prefix : "",
                static_cast<unsigned>(reinterpret_cast<UINT_PTR>(hInst)), kStyle,
                static_cast<unsigned>(reinterpret_cast<UINT_PTR>(hCursor)),
                static_cast<unsigned>(kBrush));

    WNDCLASSA wc;
    // A class that is already registered is reused; registering the same name twice would fail.
    if (::GetClassInfoA(hInst, name, &wc))
        return name;

    memset(&wc, 0, sizeof(wc));
    wc.style = kStyle;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = hInst;
    wc.hCursor = hCursor;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(kBrush);
    wc.lpszClassName = name;
    if (!AfxRegisterClass(&wc))
    {
        CString message = CString("Error") +
                          "AfxRegisterClass failed in CProjInfoPropList::RegisterWindowClass().";
        CLog4C::GetInstance()->WriteLog(message, 3);
        AfxThrowResourceException();
    }
    return name;
}
