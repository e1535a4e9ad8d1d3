// Frame windows, mini frames and menus.
#include <afxwin.h>
#include "afxwinstate_.h"

// ---------------------------------------------------------------------------------------------
// CFrameWnd

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

// CW_USEDEFAULT everywhere: the system picks position and size.
const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() : m_hMenuDefault(NULL)
{
}

CFrameWnd::~CFrameWnd()
{
}

// Supplies the shared frame class when the caller named none. Returning FALSE stops the creation.
BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
    {
        HINSTANCE hInst = AfxGetInstanceHandle();
        WNDCLASS wndcls;
        // The class is registered only if this instance does not have it yet, so later frames
        // reuse the first registration.
        if (!::GetClassInfo(hInst, AFX_WNDFRAMEORVIEW, &wndcls))
        {
            memset(&wndcls, 0, sizeof(wndcls));
            wndcls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
            wndcls.lpfnWndProc = ::DefWindowProc;
            wndcls.hInstance = hInst;
            wndcls.hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
            wndcls.hCursor = ::LoadCursor(NULL, IDC_ARROW);
            // A system colour used as a class brush must be given as its index plus one, so that
            // index 0 is not mistaken for no brush.
            wndcls.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
            wndcls.lpszClassName = AFX_WNDFRAMEORVIEW;
            if (!AfxRegisterClass(&wndcls))
                return FALSE;
        }
        cs.lpszClass = AFX_WNDFRAMEORVIEW;
    }
    return TRUE;
}

// Loads the menu first, so a missing menu resource fails before any window exists.
BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU hMenu = NULL;
    if (lpszMenuName != NULL)
    {
        hMenu = ::LoadMenu(AfxFindResourceHandle(lpszMenuName, RT_MENU), lpszMenuName);
        if (hMenu == NULL)
            return FALSE;
    }
    // Stored before CreateEx, because the object may no longer exist once that call has failed.
    m_hMenuDefault = hMenu;

    int x = rect.left;
    int y = rect.top;
    int cx = rect.right - rect.left;
    int cy = rect.bottom - rect.top;
    // The comparison is by value. rectDefault holds 0 on its right and bottom, so width and height
    // must be set to CW_USEDEFAULT here as well.
    if (::EqualRect(&rect, &rectDefault))
        x = y = cx = cy = CW_USEDEFAULT;
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, cx, cy,
                  pParentWnd->GetSafeHwnd(), hMenu, pContext))
    {
        // The object may be gone (PostNcDestroy); only the local menu handle is cleaned up.
        if (hMenu != NULL)
            ::DestroyMenu(hMenu);
        return FALSE;
    }
    return TRUE;
}

// Stretches the child whose id is AFX_IDW_PANE_FIRST over the whole client area; a frame without
// such a child is left alone. The argument is ignored.
void CFrameWnd::RecalcLayout(BOOL)
{
    HWND hWndPane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (hWndPane == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    AfxRepositionWindow(NULL, hWndPane, &rcClient);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // With -1 the state decides: a minimised frame is restored, a visible one shown as it is, a
    // hidden one shown at normal size.
    if (nCmdShow == -1)
        nCmdShow = IsIconic() ? SW_RESTORE : (IsWindowVisible() ? SW_SHOW : SW_SHOWNORMAL);
    ShowWindow(nCmdShow);
    // Asked again after ShowWindow, since the caller may have passed SW_HIDE and a hidden frame
    // should not be raised.
    if (IsWindowVisible())
        BringWindowToTop();
}

// Offers a command to the frame's own handlers first and to the application object next. The first
// to return TRUE ends the search.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// The frame deletes itself once its window is gone, so it must be allocated with new, and pointers
// to it are invalid after the window is destroyed.
void CFrameWnd::PostNcDestroy()
{
    delete this;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 from WM_CREATE makes Windows abandon the window.
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    return 0;
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimised frame has no useful client area, so the pane keeps its last size until the frame
    // is restored.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

// ---------------------------------------------------------------------------------------------
// CMiniFrameWnd

IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMiniFrameWnd, CFrameWnd)
    ON_WM_NCACTIVATE()
END_MESSAGE_MAP()

CMiniFrameWnd::CMiniFrameWnd()
{
}

CMiniFrameWnd::~CMiniFrameWnd()
{
}

// Fills in a button-face class before calling the base, whose own default is then skipped because
// lpszClass is already set.
BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW),
                                           (HBRUSH)(COLOR_BTNFACE + 1));
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CMiniFrameWnd::Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, UINT nID)
{
    // No extended style is passed here; CreateEx adds the tool window style itself.
    return CreateEx(0, lpClassName, lpWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CMiniFrameWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle,
                             const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The MFS_ bits stay in the style's class-specific low word; the system ignores them.
    if (dwStyle & (MFS_THICKFRAME | MFS_4THICKFRAME))
        dwStyle |= WS_THICKFRAME;
    // A tool window stays off the task bar and out of Alt+Tab.
    dwExStyle |= WS_EX_TOOLWINDOW;
    // Only a child has an id; for a pop-up that parameter would be a menu handle.
    HMENU hMenuOrID = (dwStyle & WS_CHILD) ? reinterpret_cast<HMENU>((UINT_PTR)nID) : NULL;
    // The rectangle is turned into a position and size: left 10, top 20, right 210, bottom 120
    // becomes 200 by 100 at (10, 20).
    return CWnd::CreateEx(dwExStyle, lpClassName, lpWindowName, dwStyle, rect.left, rect.top,
                          rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                          hMenuOrID, NULL);
}

BOOL CMiniFrameWnd::OnNcActivate(BOOL bActive)
{
    // A synchronised mini frame looks active for as long as its owner is the active window.
    if ((GetStyle() & MFS_SYNCACTIVE) && !bActive)
    {
        HWND hWndOwner = ::GetWindow(m_hWnd, GW_OWNER);
        if (hWndOwner != NULL && ::GetActiveWindow() == hWndOwner)
            bActive = TRUE;
    }
    // DefWindowProc draws the caption from this value, so changing bActive above is enough to keep
    // it looking active.
    return (BOOL)DefWindowProc(WM_NCACTIVATE, bActive, 0);
}

// ---------------------------------------------------------------------------------------------
// CMenu

IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu::CMenu() : m_hMenu(NULL)
{
}

// Destroys the menu still attached; call Detach first if the menu must outlive the wrapper.
CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    return AfxMenuMap().FromHandle(hMenu);
}

void PASCAL CMenu::DeleteTempMap()
{
    AfxMenuMap().DeleteTemp();
}

// Keeps wrapper and handle one to one: a wrapper that already holds a menu is refused, and so is a
// handle with a permanent wrapper. On FALSE the caller still owns the handle.
BOOL CMenu::Attach(HMENU hMenu)
{
    if (hMenu == NULL || m_hMenu != NULL)
        return FALSE;
    CHandleMap<CMenu, HMENU>& map = AfxMenuMap();
    if (map.LookupPermanent(hMenu) != NULL)
        return FALSE;
    m_hMenu = hMenu;
    map.SetPermanent(hMenu, this);
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    if (hMenu != NULL)
    {
        // The thread state or its menu map may be absent, so both are tested. The entry is removed
        // only if it points to this object.
        AFX_THREAD_STATE* pState = AfxPeekThreadState();
        if (pState != NULL && pState->pMenuMap != NULL && pState->pMenuMap->LookupPermanent(hMenu) == this)
            pState->pMenuMap->RemoveHandle(hMenu);
        m_hMenu = NULL;
    }
    return hMenu;
}

BOOL CMenu::CreateMenu()
{
    HMENU hMenu = ::CreateMenu();
    // Attach also refuses NULL, so this one test covers a failed creation and a wrapper already in
    // use. In the second case the new menu is destroyed and the old one kept.
    if (Attach(hMenu))
        return TRUE;
    if (hMenu != NULL)
        ::DestroyMenu(hMenu);
    return FALSE;
}

BOOL CMenu::CreatePopupMenu()
{
    HMENU hMenu = ::CreatePopupMenu();
    if (Attach(hMenu))
        return TRUE;
    if (hMenu != NULL)
        ::DestroyMenu(hMenu);
    return FALSE;
}

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName)
{
    HMENU hMenu = ::LoadMenu(AfxFindResourceHandle(lpszResourceName, RT_MENU), lpszResourceName);
    if (Attach(hMenu))
        return TRUE;
    if (hMenu != NULL)
        ::DestroyMenu(hMenu);
    return FALSE;
}

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == NULL)
        return FALSE;
    // Detach runs first, so the map entry is gone before the handle becomes invalid, and a second
    // call returns FALSE.
    return ::DestroyMenu(Detach());
}

// Returns the length copied, with rString empty and 0 if the item has no text or is not found.
// nFlags says whether nIDItem is a command id or a position.
int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    rString.Empty();
    // Without a buffer the call returns the length less the terminator. For File it is 4, and the
    // second call may then write 5 characters.
    int nLen = ::GetMenuString(m_hMenu, nIDItem, NULL, 0, nFlags);
    if (nLen > 0)
    {
        ::GetMenuString(m_hMenu, nIDItem, rString.GetBuffer(nLen), nLen + 1, nFlags);
        rString.ReleaseBuffer();
    }
    return rString.GetLength();
}

CMenu* CWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

// Windows destroys the assigned menu along with the window, so a CMenu with a shorter life must be
// detached after this call. The menu it replaces is not destroyed.
BOOL CWnd::SetMenu(CMenu* pMenu)
{
    return ::SetMenu(m_hWnd, pMenu->GetSafeHmenu());
}

// TRUE for bRevert discards changes to the system menu, and Windows then returns no handle.
CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}
