// CWnd: attaching objects to windows (creation hook, subclassing, handle maps), the window
// procedure, command/notification routing with reflection to child controls, the modal
// loop, and the operations that need more than one call.
#include <afxwin.h>
#include "afxwinstate_.h"

// Binds CWnd objects to system windows and carries messages between them. A message enters at
// AfxWndProc, which finds the object in the thread's permanent map; AfxCallWndProc records it in
// the thread state, and WindowProc tries the message maps before handing it to the procedure the
// window had earlier. Messages a parent gets about a control are first offered to the control's
// own object. CreateEx arms a hook so that the object is attached before the first message, and
// OnNcDestroy undoes the binding and ends with PostNcDestroy. Map, pending object and current
// message belong to one thread, so an object has to be used on the thread that attached it.
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

// Besides WM_NCDESTROY, the entries here are messages a parent receives on behalf of a control, so
// reflection works in a derived class without extra entries. The plain handlers at the end of the
// file have no entry: a derived map has to list them, and otherwise the message goes straight to
// DefWindowProc.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_DELETEITEM()
    ON_WM_COMPAREITEM()
    ON_WM_VKEYTOITEM()
    ON_WM_CHARTOITEM()
    ON_WM_CTLCOLOR()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CWnd::CWnd() : m_hWnd(NULL), m_pfnSuper(NULL), m_nFlags(0), m_hWndOwner(NULL), m_nModalResult(-1)
{
}

// Stores the handle without entering it in the map, so the object does not own the window and the
// destructor leaves the window alone.
CWnd::CWnd(HWND hWnd) : m_hWnd(hWnd), m_pfnSuper(NULL), m_nFlags(0), m_hWndOwner(NULL), m_nModalResult(-1)
{
}

// When this body runs, the derived parts are already gone, so virtual calls made while the window
// is being destroyed reach CWnd's versions. A derived class whose own handlers must see the
// teardown has to call DestroyWindow in its own destructor.
CWnd::~CWnd()
{
    // A permanent object takes its window with it. The constants (wndTop...) and
    // temporary wrappers are not in the permanent map and leave their handle alone.
    AFX_THREAD_STATE* pState = AfxPeekThreadState();
    // Peeking instead of getting keeps a late destructor, such as that of a static constant, from
    // creating a new thread state just to find an empty map.
    if (m_hWnd != NULL && pState != NULL && pState->pWndMap != NULL &&
        pState->pWndMap->LookupPermanent(m_hWnd) == this)
        DestroyWindow();
}

// ---------------------------------------------------------------------------------------------
// Handle maps

CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    // The result may be a temporary wrapper that DeleteTempMap discards, so use it at once and do
    // not store it.
    return AfxWndMap().FromHandle(hWnd);
}

// Looks only in the calling thread's map and creates nothing: NULL means that no object of this
// thread is attached to the window. Message dispatch and reflection rely on this to tell real
// objects from wrappers.
CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    if (hWnd == NULL)
        return NULL;
    return AfxWndMap().LookupPermanent(hWnd);
}

void PASCAL CWnd::DeleteTempMap()
{
    AfxWndMap().DeleteTemp();
}

// Links object and window in both directions and keeps the link one to one: an object that already
// has a window, a dead handle and a window with another permanent object are all refused. The
// window procedure is not changed here, so no messages arrive until the hook or SubclassWindow
// installs AfxWndProc.
BOOL CWnd::Attach(HWND hWndNew)
{
    if (hWndNew == NULL || m_hWnd != NULL || !::IsWindow(hWndNew))
        return FALSE;
    CHandleMap<CWnd, HWND>& map = AfxWndMap();
    if (map.LookupPermanent(hWndNew) != NULL)
        return FALSE;   // another object owns this window
    m_hWnd = hWndNew;
    map.SetPermanent(hWndNew, this);
    return TRUE;
}

// Gives up the link and returns the handle; the window stays alive and keeps its current
// procedure. To put the earlier procedure back as well, use UnsubclassWindow.
HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd != NULL)
    {
        // The entry is removed only if it names this object. A wrapper holding the same handle
        // must not unmap the window's real owner.
        CHandleMap<CWnd, HWND>& map = AfxWndMap();
        if (map.LookupPermanent(hWnd) == this)
            map.RemoveHandle(hWnd);
        m_hWnd = NULL;
    }
    return hWnd;
}

// ---------------------------------------------------------------------------------------------
// Window procedure

AFX_CORE_API LRESULT AFXAPI AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    // Sends nest, so the previous message is kept on the stack. If a WM_SIZE handler sends
    // WM_SETTEXT to another CWnd, the inner call overwrites lastSentMsg; restoring it lets a later
    // Default() in the outer handler still pass on WM_SIZE.
    MSG oldMsg = pState->lastSentMsg;
    pState->lastSentMsg.hwnd = hWnd;
    pState->lastSentMsg.message = nMsg;
    pState->lastSentMsg.wParam = wParam;
    pState->lastSentMsg.lParam = lParam;

    LRESULT lResult;
    try
    {
        lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    }
    catch (CException* e)
    {
        // An exception must not unwind through the system's frames: the message fails.
        e->Delete();
        // A result of -1 from WM_CREATE makes the system destroy the new window and return NULL
        // from CreateWindowEx, so the exception turns into a failed creation.
        lResult = (nMsg == WM_CREATE) ? -1 : 0;
    }
    // From here on pWnd must not be touched: if the message was WM_NCDESTROY, PostNcDestroy may
    // have deleted the object.
    pState->lastSentMsg = oldMsg;
    return lResult;
}

AFX_CORE_API LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // A window can still carry this procedure after its object was detached, so a missing object
    // is a normal case and gets the system's default handling.
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL || pWnd->m_hWnd != hWnd)
        return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

AFX_CORE_API WNDPROC AFXAPI AfxGetAfxWndProc()
{
    return &AfxWndProc;
}

// lResult counts only when OnWndMsg reports the message as handled; otherwise it is replaced by
// the answer of the earlier procedure. An override sees each message before the message maps do.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

// Passes the message to the procedure that AfxWndProc replaced, which for a system control is the
// control's real behaviour. CallWindowProc is required because the saved value may be a special
// handle for ANSI/Unicode conversion and not a callable address. With nothing saved, the system
// default applies.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper != NULL)
        return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Replays the message with the parameters it arrived with. Arguments a handler has changed are not
// seen here; to pass on other values, call DefWindowProc directly. It makes sense only while a
// message is being handled.
LRESULT CWnd::Default()
{
    const MSG& msg = AfxGetThreadState()->lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

// ---------------------------------------------------------------------------------------------
// Creation hook: the object is attached and the window subclassed before its first message.

static bool IsImeWindow(HWND hWnd)
{
    // A class name too long for the buffer is cut to 31 characters, which still cannot equal
    // either of the short names compared below.
    char szClass[32];
    if (::GetClassName(hWnd, szClass, sizeof(szClass)) == 0)
        return false;
    return lstrcmpi(szClass, "IME") == 0 || lstrcmpi(szClass, "MSCTFIME UI") == 0;
}

// Runs inside CreateWindowEx, when the window exists but has not received a message yet. Replacing
// the procedure at this point is what lets the object see WM_NCCREATE and WM_CREATE.
static LRESULT CALLBACK AfxCbtFilterHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (nCode == HCBT_CREATEWND && pState->pWndInit != NULL)
    {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        // The system may create its input-method window first on this thread.
        if (!IsImeWindow(hWnd))
        {
            CWnd* pWnd = pState->pWndInit;
            // Cleared before anything else runs, for two reasons: a further window created from
            // PreSubclassWindow or from WM_CREATE must not be bound to this object, and
            // AfxUnhookWindowCreate reads NULL as a sign that the hook did its work.
            pState->pWndInit = NULL;
            if (pWnd->Attach(hWnd))
            {
                // The object already has its handle, but messages do not reach it until the next
                // statement.
                pWnd->PreSubclassWindow();
                WNDPROC pfnOld = reinterpret_cast<WNDPROC>(
                    ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
                // If the window already used AfxWndProc, saving it would make DefWindowProc call
                // AfxWndProc again and recurse without end. m_pfnSuper then stays NULL and the
                // system default is used.
                if (pfnOld != &AfxWndProc)
                    pWnd->m_pfnSuper = pfnOld;
            }
        }
    }
    // The result is passed through because a nonzero value from a CBT hook would forbid the
    // creation.
    return ::CallNextHookEx(pState->hHookCbt, nCode, wParam, lParam);
}

// Arms the hook for the next window created on this thread. Call it directly before the creating
// call and pair it with AfxUnhookWindowCreate directly after. A hook that is still installed is
// reused, and if installation fails, pWndInit stays set, so the unhook call reports that the
// object is still waiting.
AFX_CORE_API void AFXAPI AfxHookWindowCreate(CWnd* pWnd)
{
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (pState->hHookCbt == NULL)
        pState->hHookCbt = ::SetWindowsHookEx(WH_CBT, &AfxCbtFilterHook, NULL, ::GetCurrentThreadId());
    pState->pWndInit = pWnd;
}

// Returns TRUE if the hook took the pending object and FALSE if the object was still waiting, in
// which case the caller has to attach the window itself.
AFX_CORE_API BOOL AFXAPI AfxUnhookWindowCreate()
{
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    // No hook here is normal: a window created from inside another window's WM_CREATE handler has
    // already removed it on its own way out.
    if (pState->hHookCbt != NULL)
    {
        ::UnhookWindowsHookEx(pState->hHookCbt);
        pState->hHookCbt = NULL;
    }
    if (pState->pWndInit != NULL)
    {
        pState->pWndInit = NULL;
        return FALSE;
    }
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Subclassing

void CWnd::PreSubclassWindow()
{
}

// Takes over an existing window. On success the object becomes its permanent owner, so destroying
// the object destroys the window too unless UnsubclassWindow is called first.
BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    // Runs before the procedure is replaced, in the same order as in the creation hook, so an
    // override finds the same conditions on both paths.
    PreSubclassWindow();
    ::SetLastError(0);
    WNDPROC pfnOld = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // NULL alone does not prove failure, since it is returned as the previous value; the last
    // error, cleared just before the call, decides.
    if (pfnOld == NULL && ::GetLastError() != 0)
    {
        // A window of another process cannot be subclassed.
        Detach();
        return FALSE;
    }
    // As in the hook, AfxWndProc must not become its own predecessor.
    if (pfnOld != &AfxWndProc)
        m_pfnSuper = pfnOld;
    return TRUE;
}

// The control must already exist, so in a dialog this belongs in WM_INITDIALOG or later. An
// unknown id gives FALSE and leaves the object unattached.
BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), (int)nID);
    if (hWndControl == NULL)
        return FALSE;
    return SubclassWindow(hWndControl);
}

// Hands the window back alive with its earlier procedure. That procedure is written without
// looking at the current one, so a subclass put on top later has to be removed first.
HWND CWnd::UnsubclassWindow()
{
    if (m_hWnd == NULL)
        return NULL;
    if (m_pfnSuper != NULL)
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    // Cleared so that the object can be attached to another window without calling this window's
    // procedure.
    m_pfnSuper = NULL;
    return Detach();
}

// ---------------------------------------------------------------------------------------------
// Creation

// Registers one of the framework's own classes in the instance on first use.
static BOOL RegisterFrameworkClass(LPCTSTR lpszClassName)
{
    HINSTANCE hInst = AfxGetInstanceHandle();
    WNDCLASS wndcls;
    // A class can be registered only once per instance, so an existing registration counts as
    // success.
    if (::GetClassInfo(hInst, lpszClassName, &wndcls))
        return TRUE;
    memset(&wndcls, 0, sizeof(wndcls));
    wndcls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    // The creation hook replaces this procedure with AfxWndProc and saves it in m_pfnSuper, so
    // unhandled messages of these windows end in the system default.
    wndcls.lpfnWndProc = ::DefWindowProc;
    wndcls.hInstance = hInst;
    wndcls.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    // A system colour is given as its index plus one, so that index 0 is not mistaken for "no
    // brush": COLOR_WINDOW is 5 and is stored as 6.
    wndcls.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wndcls.lpszClassName = lpszClassName;
    if (lstrcmp(lpszClassName, AFX_WNDFRAMEORVIEW) == 0)
        wndcls.hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    return AfxRegisterClass(&wndcls);
}

// Last chance to change the creation parameters; CreateEx passes on whatever cs holds afterwards,
// and FALSE cancels the creation. A class name that is already set is taken as registered by the
// caller.
BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
    {
        if (!RegisterFrameworkClass(AFX_WND))
            return FALSE;
        cs.lpszClass = AFX_WND;
    }
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // CWnd::Create always makes a child window.
    if (pParentWnd->GetSafeHwnd() == NULL || (dwStyle & WS_POPUP) != 0)
        return FALSE;
    // Edges become a position and a size: a rect of (10, 20, 110, 70) gives x 10, y 20, width 100,
    // height 50. The id travels in the menu parameter, which the system reads as the control id
    // when the window is a child.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>((UINT_PTR)nID), pContext);
}

// Unlike Create, this adds no WS_CHILD and accepts a NULL parent, so it can make top-level
// windows. For those the system reads the nID argument as a menu handle, so it should normally be
// 0.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>((UINT_PTR)nID), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam)
{
    // This refusal does not call PostNcDestroy, because the object is in use by its current
    // window. The failure paths below do call it.
    if (m_hWnd != NULL)
        return FALSE;   // this object already has a window

    // The arguments are gathered in a structure so that PreCreateWindow can edit them. From here
    // on use cs and not the arguments, or those edits are lost.
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = (LONG)dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs))
    {
        // Classes that delete themselves in PostNcDestroy depend on this call even when no window
        // was made. The caller must therefore not touch such an object after FALSE.
        PostNcDestroy();
        return FALSE;
    }

    // Must come after PreCreateWindow: an override that creates a helper window there would
    // otherwise have that window bound to this object.
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, (DWORD)cs.style, cs.x, cs.y,
                                 cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    if (!AfxUnhookWindowCreate())
    {
        // The window never reached the hook: attach it now, or clean up as for a failure.
        if (hWnd != NULL && SubclassWindow(hWnd))
            return TRUE;
        if (hWnd != NULL)
            ::DestroyWindow(hWnd);
        PostNcDestroy();
        return FALSE;
    }
    // On failure after the hook the window was destroyed and PostNcDestroy already ran
    // (and may have deleted this object).
    return hWnd != NULL;
}

// The system sends WM_DESTROY and WM_NCDESTROY before ::DestroyWindow returns, and the object may
// be deleted on the way. What is needed afterwards is therefore read into locals first.
BOOL CWnd::DestroyWindow()
{
    HWND hWnd = m_hWnd;
    if (hWnd == NULL)
        return FALSE;
    CHandleMap<CWnd, HWND>& map = AfxWndMap();
    // Afterwards `this` serves only as a value to compare with the map entry until that entry
    // proves the object is still there.
    const bool bPermanent = map.LookupPermanent(hWnd) == this;
    BOOL bResult = ::DestroyWindow(hWnd);
    if (bPermanent)
    {
        // A subclassed window detached itself in WM_NCDESTROY (this may be gone by now);
        // one attached without subclassing is still mapped.
        if (map.LookupPermanent(hWnd) == this && !::IsWindow(hWnd))
            Detach();
    }
    else if (bResult)
        m_hWnd = NULL;
    return bResult;
}

// Override point for final cleanup, including `delete this`. OnNcDestroy and the failure paths of
// CreateEx call it last and use no member afterwards; callers added later have to do the same.
void CWnd::PostNcDestroy()
{
}

// Last step in the life of an attached window: drop the thread's references, end a running modal
// loop, let the earlier procedure finish, then unlink the object.
void CWnd::OnNcDestroy()
{
    CWinThread* pThread = AfxGetThread();
    if (pThread != NULL)
    {
        // The main window going away ends the thread's message loop.
        if (pThread->m_pMainWnd == this)
        {
            pThread->m_pMainWnd = NULL;
            AfxPostQuitMessage(0);
        }
        if (pThread->m_pActiveWnd == this)
            pThread->m_pActiveWnd = NULL;
    }
    // The stored result is passed unchanged, so a loop whose window vanishes without EndModalLoop
    // returns what was there before, which is -1 in a new object.
    if (m_nFlags & WF_CONTINUEMODAL)
        EndModalLoop(m_nModalResult);

    // Default() needs the members intact, as DefWindowProc reads both, so they are cleared only
    // after it. The copies serve the restore step that follows.
    HWND hWnd = m_hWnd;
    WNDPROC pfnSuper = m_pfnSuper;
    Default();
    // The earlier procedure is put back only while AfxWndProc is still installed. If the window
    // changed its procedure during WM_NCDESTROY, or something else subclassed it later, that
    // choice stands.
    if (pfnSuper != NULL &&
        reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWLP_WNDPROC)) == &AfxWndProc)
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnSuper));
    m_pfnSuper = NULL;
    Detach();
    // Nothing may follow this call, because the object may no longer exist.
    PostNcDestroy();
}

// Grows a client rectangle in place to the window rectangle that encloses it under the current
// styles. No menu height is added, and adjustBorder leaves out the sunken client edge.
void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    DWORD dwExStyle = GetExStyle();
    if (nAdjustType == adjustBorder)
        dwExStyle &= ~WS_EX_CLIENTEDGE;
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, dwExStyle);
}

// ---------------------------------------------------------------------------------------------
// Commands, notifications and reflection

// Offers a message the parent received to the child's own object.
static BOOL ReflectToChild(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Only a permanent object can have reflection handlers of its own. A NULL handle or a plain
    // system control gives FALSE, and the parent carries on.
    CWnd* pChild = CWnd::FromHandlePermanent(hWndChild);
    if (pChild == NULL)
        return FALSE;
    return pChild->OnChildNotify(message, wParam, lParam, pResult);
}

// Splits WM_COMMAND into id and code and sends it through command routing. A TRUE from the
// control's reflected handler ends the matter, and the parent's own map entry for that control is
// not reached.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    // The high word is 0 for a menu and 1 for an accelerator; replacing it with CN_COMMAND lets
    // one map entry serve both.
    if (hWndCtrl == NULL)
        nCode = CN_COMMAND;   // menu or accelerator
    else
    {
        // The control's own handler comes first.
        LRESULT lResult = 0;
        if (ReflectToChild(hWndCtrl, WM_COMMAND, wParam, lParam, &lResult))
            return TRUE;
    }
    return OnCmdMsg(nID, nCode, NULL, NULL);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (pNMHDR == NULL)
        return FALSE;
    HWND hWndCtrl = pNMHDR->hwndFrom;
    UINT nID = (UINT)pNMHDR->idFrom;
    // A child window is asked for its id directly. For other senders, such as a pop-up tool tip,
    // idFrom is kept because a control id has no meaning for a window without WS_CHILD.
    if (::IsWindow(hWndCtrl) && (::GetWindowLong(hWndCtrl, GWL_STYLE) & WS_CHILD))
        nID = (UINT)::GetDlgCtrlID(hWndCtrl);
    if (ReflectToChild(hWndCtrl, WM_NOTIFY, wParam, lParam, pResult))
        return TRUE;
    AFX_NOTIFY notify;
    notify.pResult = pResult;
    notify.pNMHDR = pNMHDR;
    // Notification and message share one code, with the notification in the low word. NM_CLICK is
    // -2, so its low word is 0xFFFE, and with WM_NOTIFY (0x004E) the code is 0x004EFFFE. The
    // handler's answer comes back through notify.pResult.
    return OnCmdMsg(nID, MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, NULL);
}

// Override point for a control that wants its parent's messages before any reflection entry is
// tried. TRUE keeps the message from the parent.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Turns a message sent to the parent into a reflected one for this control. The added
// WM_REFLECT_BASE keeps it apart from the control's own messages: a control that gets WM_VSCROLL
// for itself and one reflected from its parent needs two separate entries.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Several callers, such as OnDrawItem, have no use for a result and pass NULL; the handlers
    // still need a place to write to.
    LRESULT lLocal = 0;
    if (pResult == NULL)
        pResult = &lLocal;
    switch (message)
    {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        return OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    case WM_COMMAND:
        // The id is 0 because the control is the receiver and the code alone selects the entry.
        // Naming CCmdTarget skips an overridden OnCmdMsg, so the notification stays in this
        // object's map and is not routed on to others.
        if (CCmdTarget::OnCmdMsg(0, MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND), NULL, NULL))
        {
            *pResult = 1;
            return TRUE;
        }
        return FALSE;
    case WM_NOTIFY:
    {
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        if (pNMHDR == NULL)
            return FALSE;
        AFX_NOTIFY notify;
        notify.pResult = pResult;
        notify.pNMHDR = pNMHDR;
        return CCmdTarget::OnCmdMsg(0, MAKELONG(pNMHDR->code, WM_REFLECT_BASE + WM_NOTIFY), &notify, NULL);
    }
    default:
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        {
            AFX_CTLCOLOR ctl;
            ctl.hWnd = m_hWnd;
            ctl.hDC = reinterpret_cast<HDC>(wParam);
            // The control type is the distance from the first message of the range:
            // WM_CTLCOLOREDIT (0x0133) minus WM_CTLCOLORMSGBOX (0x0132) gives 1, which is
            // CTLCOLOR_EDIT. OnCtlColor does the reverse.
            ctl.nCtlType = message - WM_CTLCOLORMSGBOX;
            // A NULL brush means "not handled": the parent colours the control.
            return OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&ctl), pResult) &&
                   *pResult != 0;
        }
        return FALSE;
    }
}

// Lets a parent pass the message it is handling to a child without repeating the parameters, which
// come from lastSentMsg. Call it only from inside the handler of that message.
BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    CWnd* pChild = FromHandlePermanent(hWndChild);
    if (pChild == NULL)
        return FALSE;
    return pChild->SendChildNotifyLastMsg(pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult)
{
    const MSG& msg = AfxGetThreadState()->lastSentMsg;
    return OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult);
}

// Default handlers of the messages a parent passes to its child controls first.

void CWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // For an owner-drawn menu, hwndItem holds a menu handle and not a window, so menu items stay
    // with the parent.
    if (lpDrawItemStruct != NULL && lpDrawItemStruct->CtlType != ODT_MENU &&
        ReflectToChild(lpDrawItemStruct->hwndItem, WM_DRAWITEM, (WPARAM)nIDCtl,
                       reinterpret_cast<LPARAM>(lpDrawItemStruct), NULL))
        return;
    Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // This structure carries no window handle, so the control is found through its id among this
    // window's children.
    if (lpMeasureItemStruct != NULL && lpMeasureItemStruct->CtlType != ODT_MENU &&
        ReflectToChild(::GetDlgItem(m_hWnd, (int)lpMeasureItemStruct->CtlID), WM_MEASUREITEM,
                       (WPARAM)nIDCtl, reinterpret_cast<LPARAM>(lpMeasureItemStruct), NULL))
        return;
    Default();
}

void CWnd::OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct)
{
    if (lpDeleteItemStruct != NULL &&
        ReflectToChild(lpDeleteItemStruct->hwndItem, WM_DELETEITEM, (WPARAM)nIDCtl,
                       reinterpret_cast<LPARAM>(lpDeleteItemStruct), NULL))
        return;
    Default();
}

int CWnd::OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct)
{
    // The control's answer is the sort order that the list needs, so unlike in the drawing
    // handlers the result is collected and returned.
    LRESULT lResult = 0;
    if (lpCompareItemStruct != NULL &&
        ReflectToChild(lpCompareItemStruct->hwndItem, WM_COMPAREITEM, (WPARAM)nIDCtl,
                       reinterpret_cast<LPARAM>(lpCompareItemStruct), &lResult))
        return (int)lResult;
    return (int)Default();
}

int CWnd::OnVKeyToItem(UINT nKey, CListBox* pListBox, UINT nIndex)
{
    // The handler received the parameters already split, so the original form is rebuilt for the
    // child: key in the low word, caret index in the high word, list handle in lParam.
    LRESULT lResult = 0;
    HWND hWndList = reinterpret_cast<CWnd*>(pListBox)->GetSafeHwnd();
    if (ReflectToChild(hWndList, WM_VKEYTOITEM, MAKEWPARAM(nKey, nIndex),
                       reinterpret_cast<LPARAM>(hWndList), &lResult))
        return (int)lResult;
    return (int)Default();
}

int CWnd::OnCharToItem(UINT nChar, CListBox* pListBox, UINT nIndex)
{
    LRESULT lResult = 0;
    HWND hWndList = reinterpret_cast<CWnd*>(pListBox)->GetSafeHwnd();
    if (ReflectToChild(hWndList, WM_CHARTOITEM, MAKEWPARAM(nChar, nIndex),
                       reinterpret_cast<LPARAM>(hWndList), &lResult))
        return (int)lResult;
    return (int)Default();
}

HBRUSH CWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    LRESULT lResult = 0;
    // A dialog receives WM_CTLCOLORDLG about itself; the handle comparison keeps a window from
    // reflecting a message to itself. Adding nCtlColor to WM_CTLCOLORMSGBOX restores the message
    // number, for example 0x0132 + 1 = 0x0133 for an edit control.
    if (pWnd != NULL && pWnd->m_hWnd != m_hWnd &&
        ReflectToChild(pWnd->m_hWnd, WM_CTLCOLORMSGBOX + nCtlColor, (WPARAM)pDC->GetSafeHdc(),
                       reinterpret_cast<LPARAM>(pWnd->m_hWnd), &lResult))
        return reinterpret_cast<HBRUSH>(lResult);
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // A NULL bar means that the window's own scroll bar was used. No child exists to ask then, and
    // the message goes to Default().
    HWND hWndBar = reinterpret_cast<CWnd*>(pScrollBar)->GetSafeHwnd();
    if (hWndBar != NULL &&
        ReflectToChild(hWndBar, WM_HSCROLL, MAKEWPARAM(nSBCode, nPos), reinterpret_cast<LPARAM>(hWndBar), NULL))
        return;
    Default();
}

void CWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    HWND hWndBar = reinterpret_cast<CWnd*>(pScrollBar)->GetSafeHwnd();
    if (hWndBar != NULL &&
        ReflectToChild(hWndBar, WM_VSCROLL, MAKEWPARAM(nSBCode, nPos), reinterpret_cast<LPARAM>(hWndBar), NULL))
        return;
    Default();
}

// ---------------------------------------------------------------------------------------------
// Message pre-translation and the modal loop

BOOL CWnd::PreTranslateMessage(MSG*)
{
    // FALSE lets the message go on to be translated and dispatched; an override returns TRUE to
    // swallow it.
    return FALSE;
}

// Client and non-client mouse messages lie in two separate number ranges.
static bool IsMouseMessage(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

// The tip window may have gone with its owner, so the control is told only while it exists. The
// record is reset in either case, and the next hit counts as a new tool.
static void RemoveLastTool(AFX_THREAD_STATE* pState)
{
    if (pState->nLastToolHit != -1 && ::IsWindow(pState->hWndToolTip))
        ::SendMessage(pState->hWndToolTip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&pState->lastTool));
    pState->nLastToolHit = -1;
    memset(&pState->lastTool, 0, sizeof(pState->lastTool));
}

// Keeps the thread's tool tip on the tool under the mouse and relays the message to it.
static void RelayToolTipMessage(CWnd* pWnd, MSG* pMsg)
{
    AFX_THREAD_STATE* pState = AfxGetThreadState();
    if (!::IsWindow(pState->hWndToolTip))
    {
        // Owned by the window's top-level window: it goes when that goes.
        pState->hWndToolTip = ::CreateWindowEx(0, TOOLTIPS_CLASS, NULL, WS_POPUP | TTS_ALWAYSTIP,
                                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                               pWnd->m_hWnd, NULL, AfxGetInstanceHandle(), NULL);
        // A new control knows no tools, so the record of the old one must not suppress the next
        // TTM_ADDTOOL.
        pState->nLastToolHit = -1;
        if (pState->hWndToolTip == NULL)
            return;
        ::SendMessage(pState->hWndToolTip, TTM_ACTIVATE, TRUE, 0);
    }
    // Converted in a copy, because pMsg->pt has to stay in screen coordinates for the rest of the
    // message's way.
    CPoint point = pMsg->pt;
    ::ScreenToClient(pWnd->m_hWnd, &point);
    TOOLINFO ti;
    memset(&ti, 0, sizeof(ti));
    // A tool tip control rejects a structure larger than it knows, so the shorter size is given
    // instead of sizeof.
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    INT_PTR nHit = pWnd->OnToolHitTest(point, &ti);
    if (ti.hwnd == NULL)
        ti.hwnd = pWnd->m_hWnd;
    // The hit value alone is not enough: two windows may each have a tool numbered 100, and moving
    // from one to the other must still replace the tool. Hence window and id are compared too.
    if (nHit != pState->nLastToolHit || ti.hwnd != pState->lastTool.hwnd || ti.uId != pState->lastTool.uId)
    {
        RemoveLastTool(pState);
        if (nHit != -1 && ::SendMessage(pState->hWndToolTip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)))
        {
            // Recorded only once the control has accepted the tool. After a refusal the value
            // stays -1, and the next mouse message tries again.
            pState->nLastToolHit = nHit;
            pState->lastTool = ti;
        }
    }
    if (pState->nLastToolHit != -1)
    {
        MSG msgRelay = *pMsg;
        ::SendMessage(pState->hWndToolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msgRelay));
    }
}

// Sets the flag for this window only and returns the former setting; the tip window itself is
// shared by the thread and created on the first mouse message.
BOOL CWnd::EnableToolTips(BOOL bEnable)
{
    BOOL bOld = (m_nFlags & WF_TOOLTIPS) != 0;
    if (bEnable)
        m_nFlags |= WF_TOOLTIPS;
    else
    {
        m_nFlags &= ~WF_TOOLTIPS;
        AFX_THREAD_STATE* pState = AfxGetThreadState();
        // The shared tip may be showing a tool of another window, which has to stay.
        if (pState->nLastToolHit != -1 && pState->lastTool.hwnd == m_hWnd)
            RemoveLastTool(pState);
    }
    return bOld;
}

// Offers a message to each permanent object from its target window upwards, until one takes it.
// hWndStop is tested after its object was asked, so it is included in the walk; with NULL the walk
// runs until there is no parent left.
BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // Starting as done for everything but mouse messages keeps the tool tip code out of keyboard
    // and other traffic.
    bool bToolTipDone = !IsMouseMessage(pMsg->message);
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd))
    {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        // The innermost window with tool tips enabled sees the mouse first.
        if (pWnd != NULL && !bToolTipDone && (pWnd->m_nFlags & WF_TOOLTIPS))
        {
            RelayToolTipMessage(pWnd, pMsg);
            bToolTipDone = true;
        }
        if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

BOOL CWnd::ContinueModal()
{
    return (m_nFlags & WF_CONTINUEMODAL) != 0;
}

void CWnd::EndModalLoop(int nResult)
{
    // Stored even if no loop is running. RunModalLoop returns it once the handler that called this
    // function has returned.
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL)
    {
        m_nFlags &= ~WF_CONTINUEMODAL;
        // Wakes the loop if it waits in GetMessage.
        PostMessage(WM_NULL);
    }
}

// Messages that do not end an idle period: repeated mouse moves, paint and caret blinks.
static BOOL IsIdleMessageOf(CWinThread* pThread, MSG* pMsg)
{
    if (pThread != NULL)
        return pThread->IsIdleMessage(pMsg);
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118 /* WM_SYSTIMER */;
}

// Pumps messages until EndModalLoop clears WF_CONTINUEMODAL, and returns its result, or -1 on
// WM_QUIT. The window must exist already, and disabling the owner is left to the caller.
int CWnd::RunModalLoop(DWORD dwFlags)
{
    m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    BOOL bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    HWND hWndParent = ::GetParent(m_hWnd);
    CWinThread* pThread = AfxGetThread();
    MSG msgLocal;
    // With a thread object, its current-message slot is shared, so the tests after AfxPumpMessage
    // look at the thread's own record. Without one, the peeks fill the local copy.
    MSG* pMsg = pThread != NULL ? &pThread->m_msgCur : &msgLocal;

    for (;;)
    {
        // Idle: show the window the first time, tell the parent, kick the window.
        while (bIdle && !::PeekMessage(pMsg, NULL, 0, 0, PM_NOREMOVE))
        {
            if (bShowIdle)
            {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            if (!(dwFlags & MLF_NOIDLEMSG) && hWndParent != NULL && lIdleCount == 0)
                ::SendMessage(hWndParent, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(m_hWnd));
            // The count starts at 0 and rises with each WM_KICKIDLE. A nonzero answer asks for
            // another round while the queue is empty; 0 ends the idle work until an idle message
            // sets bIdle again. The parent's WM_ENTERIDLE goes out at count 0 only, so once per
            // idle period.
            if ((dwFlags & MLF_NOKICKIDLE) || !SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, lIdleCount++))
                bIdle = FALSE;
        }

        do
        {
            // The idle handlers above may have ended the loop, so this is checked before waiting
            // for another message.
            if (!ContinueModal())
                goto ExitModal;
            if (!AfxPumpMessage())
            {
                // WM_QUIT: leave the loop and let the outer loop see it too.
                AfxPostQuitMessage(0);
                m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
                return -1;
            }
            // A busy queue could put off the idle branch that shows the window. A system timer or
            // an Alt key press therefore shows it at once.
            if (bShowIdle && (pMsg->message == 0x0118 || pMsg->message == WM_SYSKEYDOWN))
            {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            // Checked right after dispatch, so that messages still queued are left for the outer
            // loop once the window is finished.
            if (!ContinueModal())
                goto ExitModal;
            if (IsIdleMessageOf(pThread, pMsg))
            {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessage(pMsg, NULL, 0, 0, PM_NOREMOVE));
    }

ExitModal:
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
    return m_nModalResult;
}

// Finds the direct child under a point in client coordinates and returns its control id, or -1
// over bare background. An override can report areas that are not windows by filling pTI itself.
INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    HWND hWndChild = ::ChildWindowFromPointEx(m_hWnd, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (hWndChild == NULL || hWndChild == m_hWnd)
        return -1;
    if (pTI != NULL)
    {
        pTI->hwnd = m_hWnd;
        pTI->uId = reinterpret_cast<UINT_PTR>(hWndChild);
        // With this flag uId is the child's window handle, which tells apart two children that
        // share a control id. The text is requested by notification when the tip is about to
        // appear.
        pTI->uFlags |= TTF_IDISHWND;
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return ::GetDlgCtrlID(hWndChild);
}

CScrollBar* CWnd::GetScrollBarCtrl(int) const
{
    // An override that returns a control makes EnableScrollBarCtrl enable or disable that control
    // instead of showing or hiding the window's own bar.
    return NULL;   // windows use their own scroll bars
}

// ---------------------------------------------------------------------------------------------
// Operations

BOOL PASCAL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = (DWORD)::GetWindowLong(hWnd, GWL_STYLE);
    // Removal comes first, so a bit named in both masks ends up set: style 6, remove 2, add 3
    // gives (6 & ~2) | 3 = 7.
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    // FALSE means that nothing had to change, not that the call failed.
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLong(hWnd, GWL_STYLE, (LONG)dwNewStyle);
    // Frame styles show only after SWP_FRAMECHANGED, which the caller passes in nFlags. With 0 the
    // style bits are stored and the window is left as it is.
    if (nFlags != 0)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL PASCAL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = (DWORD)::GetWindowLong(hWnd, GWL_EXSTYLE);
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLong(hWnd, GWL_EXSTYLE, (LONG)dwNewStyle);
    if (nFlags != 0)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyle(m_hWnd, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyleEx(m_hWnd, dwRemove, dwAdd, nFlags);
}

// Visits the children in z-order, each one before its own descendants. The walk continues from the
// child just visited, so a handler must not destroy its window.
static void SendToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    for (HWND hChild = ::GetTopWindow(hWnd); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        if (bOnlyPerm)
        {
            CWnd* pWnd = CWnd::FromHandlePermanent(hChild);
            // The object is called directly and not through the window's installed procedure;
            // children without an object are passed over, but their descendants are still searched
            // when bDeep is set.
            if (pWnd != NULL)
                AfxCallWndProc(pWnd, hChild, message, wParam, lParam);
        }
        else
            ::SendMessage(hChild, message, wParam, lParam);
        if (bDeep && ::GetTopWindow(hChild) != NULL)
            SendToDescendants(hChild, message, wParam, lParam, bDeep, bOnlyPerm);
    }
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    SendToDescendants(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

void CWnd::GetWindowText(CString& rString) const
{
    int nLen = ::GetWindowTextLength(m_hWnd);
    if (nLen <= 0)
    {
        rString.Empty();
        return;
    }
    // The length may be an overestimate (DBCS); ReleaseBuffer takes the real one.
    ::GetWindowText(m_hWnd, rString.GetBuffer(nLen), nLen + 1);
    rString.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    // Emptied first, so a missing control and an empty one both leave an empty string and return
    // 0.
    rString.Empty();
    HWND hWndItem = ::GetDlgItem(m_hWnd, nID);
    if (hWndItem == NULL)
        return 0;
    int nLen = ::GetWindowTextLength(hWndItem);
    if (nLen > 0)
    {
        ::GetWindowText(hWndItem, rString.GetBuffer(nLen), nLen + 1);
        rString.ReleaseBuffer();
    }
    // Counts the text actually copied, since nLen may have been an overestimate.
    return rString.GetLength();
}

CFont* CWnd::GetFont() const
{
    // A control that uses the system font answers NULL, so a NULL result is not an error.
    HFONT hFont = reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
    return hFont != NULL ? CFont::FromHandle(hFont) : NULL;
}

// A RECT has the layout of two POINTs, so left/top and right/bottom are converted as two separate
// corners.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return ::MessageBox(m_hWnd, lpszText, lpszCaption != NULL ? lpszCaption : AfxGetAppName(), nType);
}

CWnd* CWnd::GetParentOwner() const
{
    HWND hWnd = m_hWnd;
    HWND hWndParent;
    // Climbs only while the window is a child, so it stops at the dialog or frame that contains
    // this one.
    while ((::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) && (hWndParent = ::GetParent(hWnd)) != NULL)
        hWnd = hWndParent;
    return FromHandle(hWnd);
}

CWnd* CWnd::GetTopLevelParent() const
{
    if (m_hWnd == NULL)
        return NULL;
    HWND hWnd = m_hWnd;
    for (;;)
    {
        // Goes further than GetParentOwner by following owners too. For a button in a dialog owned
        // by a frame, GetParentOwner gives the dialog and this gives the frame.
        HWND hWndNext = (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) ? ::GetParent(hWnd)
                                                                      : ::GetWindow(hWnd, GW_OWNER);
        if (hWndNext == NULL)
            break;
        hWnd = hWndNext;
    }
    return FromHandle(hWnd);
}

HWND PASCAL CWnd::GetSafeOwner_(HWND hParent, HWND* pWndTop)
{
    HWND hWnd = hParent;
    if (hWnd == NULL)
    {
        CWnd* pMainWnd = AfxGetMainWnd();
        hWnd = pMainWnd->GetSafeHwnd();
    }
    // A child window cannot own a pop-up: use its top-level window.
    while (hWnd != NULL && (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    // Taken before the switch to the last active pop-up: if the main frame has a dialog open, the
    // dialog is returned as owner and *pWndTop receives the frame.
    HWND hWndTop = hWnd;
    // Without an explicit parent the main window's last active pop-up owns the new one.
    if (hParent == NULL && hWnd != NULL)
        hWnd = ::GetLastActivePopup(hWnd);
    if (pWndTop != NULL)
        *pWndTop = hWndTop;
    return hWnd;
}

CWnd* PASCAL CWnd::GetSafeOwner(CWnd* pParent, HWND* pWndTop)
{
    return FromHandle(GetSafeOwner_(pParent->GetSafeHwnd(), pWndTop));
}

// Searches depth first: everything below the first child is tried before the second child, so a
// deeply nested match can win over a later direct child. With bOnlyPerm a match without an object
// is skipped, but the search still goes on below it.
static HWND FindDescendant(HWND hWnd, int nID, BOOL bOnlyPerm)
{
    for (HWND hChild = ::GetTopWindow(hWnd); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        if (::GetDlgCtrlID(hChild) == nID && (!bOnlyPerm || CWnd::FromHandlePermanent(hChild) != NULL))
            return hChild;
        HWND hFound = FindDescendant(hChild, nID, bOnlyPerm);
        if (hFound != NULL)
            return hFound;
    }
    return NULL;
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    return FromHandle(FindDescendant(m_hWnd, nID, bOnlyPerm));
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    DWORD dwStyle = GetStyle();
    HWND hWndCenter = pAlternateOwner->GetSafeHwnd();
    if (hWndCenter == NULL)
        hWndCenter = (dwStyle & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);

    CRect rcDlg;
    GetWindowRect(&rcDlg);
    CRect rcArea;
    CRect rcCenter;
    // Top-level windows are placed in screen coordinates and child windows in their parent's
    // client coordinates, as SetWindowPos expects. The two branches bring all three rectangles
    // into the right system.
    if (!(dwStyle & WS_CHILD))
    {
        // Centre on a visible owner, else on the work area of the nearest monitor.
        if (hWndCenter != NULL && (!::IsWindowVisible(hWndCenter) || ::IsIconic(hWndCenter)))
            hWndCenter = NULL;
        MONITORINFO mi;
        mi.cbSize = sizeof(mi);
        ::GetMonitorInfo(::MonitorFromWindow(hWndCenter != NULL ? hWndCenter : m_hWnd, MONITOR_DEFAULTTONEAREST), &mi);
        rcArea = mi.rcWork;
        if (hWndCenter != NULL)
            ::GetWindowRect(hWndCenter, &rcCenter);
        else
            rcCenter = rcArea;
    }
    else
    {
        HWND hWndParent = ::GetParent(m_hWnd);
        ::GetClientRect(hWndParent, &rcArea);
        // An alternate window other than the parent has its own client origin, so its rectangle is
        // mapped into the parent's.
        if (hWndCenter != NULL && hWndCenter != hWndParent)
        {
            ::GetClientRect(hWndCenter, &rcCenter);
            ::MapWindowPoints(hWndCenter, hWndParent, reinterpret_cast<LPPOINT>(&rcCenter), 2);
        }
        else
            rcCenter = rcArea;
        ::MapWindowPoints(NULL, hWndParent, reinterpret_cast<LPPOINT>(&rcDlg), 2);
    }

    // Midpoint minus half the size: centred on 0..1000, a window 300 wide starts at 500 - 150 =
    // 350.
    int xLeft = (rcCenter.left + rcCenter.right) / 2 - rcDlg.Width() / 2;
    int yTop = (rcCenter.top + rcCenter.bottom) / 2 - rcDlg.Height() / 2;
    // Keep the window inside the area where it fits.
    if (xLeft + rcDlg.Width() > rcArea.right)
        xLeft = rcArea.right - rcDlg.Width();
    // The left and top limits come last so that they win when the window is too large. In an area
    // 0..800, a width of 1000 gives -100, the right limit makes it -200, and this sets 0, so the
    // left edge stays visible.
    if (xLeft < rcArea.left)
        xLeft = rcArea.left;
    if (yTop + rcDlg.Height() > rcArea.bottom)
        yTop = rcArea.bottom - rcDlg.Height();
    if (yTop < rcArea.top)
        yTop = rcArea.top;
    SetWindowPos(NULL, xLeft, yTop, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Fills in size and mask for the caller; only the fields selected by nMask are meaningful
// afterwards.
BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    if (lpScrollInfo == NULL)
        return FALSE;
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    if (lpScrollInfo == NULL)
        return FALSE;
    // Only the size is filled in here; fMask must be set by the caller to say which fields count.
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}

int CWnd::GetScrollLimit(int nBar)
{
    SCROLLINFO si;
    if (!GetScrollInfo(nBar, &si, SIF_RANGE | SIF_PAGE))
        return 0;
    // The last page starts before nMax: a range of 0..99 with a page of 10 can scroll to 99 - 9 =
    // 90. Without a page the limit is nMax itself. The cast keeps the arithmetic signed.
    int nLimit = si.nMax - (si.nPage > 0 ? (int)si.nPage - 1 : 0);
    // A page larger than the range would go below the start: 99 - 199 = -100 becomes nMin, which
    // means there is nothing to scroll.
    return nLimit < si.nMin ? si.nMin : nLimit;
}

void CWnd::EnableScrollBarCtrl(int nBar, BOOL bEnable)
{
    if (nBar == SB_BOTH)
    {
        EnableScrollBarCtrl(SB_HORZ, bEnable);
        EnableScrollBarCtrl(SB_VERT, bEnable);
        return;
    }
    // Without a scroll bar control the window's own bar is used, and it is hidden or shown instead
    // of greyed.
    CScrollBar* pBar = GetScrollBarCtrl(nBar);
    if (pBar != NULL)
        reinterpret_cast<CWnd*>(pBar)->EnableWindow(bEnable);
    else
        ShowScrollBar((UINT)nBar, bEnable);
}

AFX_CORE_API void AFXAPI AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, LPCRECT lpRect)
{
    if (hWnd == NULL || lpRect == NULL)
        return;
    // DeferWindowPos returns NULL when it fails, and the batch is then lost. A layout without a
    // batch handle therefore moves nothing.
    if (lpLayout != NULL && lpLayout->hDWP == NULL)
        return;
    HWND hWndParent = ::GetParent(hWnd);
    CRect rcOld;
    ::GetWindowRect(hWnd, &rcOld);
    // GetWindowRect gives screen coordinates while lpRect is relative to the parent, so a child's
    // rectangle is converted before the two are compared.
    if (hWndParent != NULL && (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD))
        ::MapWindowPoints(NULL, hWndParent, reinterpret_cast<LPPOINT>(&rcOld), 2);
    if (::EqualRect(&rcOld, lpRect))
        return;
    const UINT nFlags = SWP_NOACTIVATE | SWP_NOZORDER;
    // The batch handle may change with each call and has to be stored back. The windows move only
    // when the caller ends the batch.
    if (lpLayout != NULL)
        lpLayout->hDWP = ::DeferWindowPos(lpLayout->hDWP, hWnd, NULL, lpRect->left, lpRect->top,
                                          lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, nFlags);
    else
        ::SetWindowPos(hWnd, NULL, lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                       lpRect->bottom - lpRect->top, nFlags);
}

// ---------------------------------------------------------------------------------------------
// Default handlers: the message goes on to the window's own procedure.

int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
// The arguments are ignored here and below, since Default() takes the original parameters from
// lastSentMsg. An override that calls the base with changed values does not alter what the earlier
// procedure sees.
BOOL CWnd::OnNcCreate(LPCREATESTRUCT) { return (BOOL)Default(); }
void CWnd::OnDestroy() { Default(); }
// The system's default for WM_CLOSE destroys the window, so an override that does not call the
// base keeps it open.
void CWnd::OnClose() { Default(); }
// An override has to call either this or BeginPaint; otherwise the update region stays invalid and
// WM_PAINT keeps coming back.
void CWnd::OnPaint() { Default(); }
void CWnd::OnNcPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
LRESULT CWnd::OnPrintClient(CDC*, UINT) { return Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnSizing(UINT, LPRECT) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnMoving(UINT, LPRECT) { Default(); }
void CWnd::OnEnterSizeMove() { Default(); }
void CWnd::OnExitSizeMove() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnMouseLeave() { Default(); }
void CWnd::OnMouseHover(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDblClk(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return (BOOL)Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return (int)Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
BOOL CWnd::OnNcActivate(BOOL) { return (BOOL)Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnNcMouseLeave() { Default(); }
void CWnd::OnNcMouseHover(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
UINT CWnd::OnGetDlgCode() { return (UINT)Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnActivateApp(BOOL, DWORD) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
// The system's default handling is what produces WM_SIZE and WM_MOVE, so an override that does not
// call the base stops OnSize and OnMove as well.
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnStyleChanged(int, LPSTYLESTRUCT) { Default(); }
void CWnd::OnStyleChanging(int, LPSTYLESTRUCT) { Default(); }
void CWnd::OnSettingChange(UINT, LPCTSTR) { Default(); }
void CWnd::OnSysColorChange() { Default(); }
LRESULT CWnd::OnThemeChanged() { return Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnInitMenu(CMenu*) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
void CWnd::OnEnterIdle(UINT, CWnd*) { Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }
BOOL CWnd::OnCopyData(CWnd*, COPYDATASTRUCT*) { return (BOOL)Default(); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return (BOOL)Default(); }
void CWnd::OnParentNotify(UINT, LPARAM) { Default(); }
