// Message maps: entry lookup along the base-class chain and the calls for each handler
// signature, for commands/notifications (CCmdTarget) and window messages (CWnd).
#include <afxwin.h>

// Signed coordinates packed in an LPARAM.
static inline CPoint PointFromLParam(LPARAM lParam)
{
    // The casts through short keep the sign, which matters on monitors left of or above the
    // primary one: a low word of 0xFFF6 becomes -10, not 65526.
    return CPoint((int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam));
}

// ---------------------------------------------------------------------------------------------
// CCmdTarget

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap()
{
    // The root map holds just the end marker and has no base getter, which is what stops both the
    // entry loop and the walk along the base classes.
    static const AFX_MSGMAP_ENTRY entries[] = { { 0, 0, 0, 0, (UINT_PTR)AfxSig_end, (AFX_PMSG)0 } };
    static const AFX_MSGMAP map = { NULL, &entries[0] };
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

CCmdTarget::CCmdTarget() : m_hWaitCursorRestore(NULL), m_nWaitCursorCount(0)
{
}

CCmdTarget::~CCmdTarget()
{
}

// Searches the most derived map first and then its bases, so the first match overrides entries for
// the same message further up. An entry covers an ID range: nID 100 with nLastID 110 matches 105.
// Each table must end with an AfxSig_end entry, as there is no other bound.
const AFX_MSGMAP_ENTRY* PASCAL CCmdTarget::FindMessageEntry(const AFX_MSGMAP* pMap, UINT nMsg,
                                                            UINT nCode, UINT nID)
{
    for (; pMap != NULL; pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL)
    {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->nSig != AfxSig_end; ++pEntry)
        {
            if (pEntry->nMessage == nMsg && pEntry->nCode == nCode && nID >= pEntry->nID &&
                nID <= pEntry->nLastID)
                return pEntry;
        }
    }
    return NULL;
}

// Calls the handler with the parameters its signature names. The pointer is cast back to that
// exact type with no check, so nSig in the entry must agree with the handler's real declaration.
static BOOL DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, UINT_PTR nSig, AFX_PMSG pfn, void* pExtra)
{
    AFX_NOTIFY* pNotify = static_cast<AFX_NOTIFY*>(pExtra);
    switch (nSig)
    {
    case AfxSigCmd_v:
        (pTarget->*pfn)();
        return TRUE;
    // The "_b" and "_EX" forms pass on the handler's own result, so a handler can return FALSE to
    // say it did not deal with the command. The void forms count as handled.
    case AfxSigCmd_b:
        return (pTarget->*reinterpret_cast<BOOL (CCmdTarget::*)()>(pfn))();
    case AfxSigCmd_RANGE:
        (pTarget->*reinterpret_cast<void (CCmdTarget::*)(UINT)>(pfn))(nID);
        return TRUE;
    case AfxSigCmd_EX:
        return (pTarget->*reinterpret_cast<BOOL (CCmdTarget::*)(UINT)>(pfn))(nID);
    case AfxSigNotify_v:
        // The notification forms need the AFX_NOTIFY in pExtra. Without it they report "not
        // handled" instead of calling the handler.
        if (pNotify == NULL)
            return FALSE;
        (pTarget->*reinterpret_cast<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(pfn))(pNotify->pNMHDR, pNotify->pResult);
        return TRUE;
    case AfxSigNotify_b:
        if (pNotify == NULL)
            return FALSE;
        return (pTarget->*reinterpret_cast<BOOL (CCmdTarget::*)(NMHDR*, LRESULT*)>(pfn))(pNotify->pNMHDR, pNotify->pResult);
    case AfxSigNotify_RANGE:
        if (pNotify == NULL)
            return FALSE;
        (pTarget->*reinterpret_cast<void (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(pfn))(nID, pNotify->pNMHDR, pNotify->pResult);
        return TRUE;
    case AfxSigNotify_EX:
        if (pNotify == NULL)
            return FALSE;
        return (pTarget->*reinterpret_cast<BOOL (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(pfn))(nID, pNotify->pNMHDR, pNotify->pResult);
    default:
        return FALSE;
    }
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // No command-UI entries exist: updates find no handler.
    if ((UINT)nCode == CN_UPDATE_COMMAND_UI)
        return FALSE;
    // A notification comes packed as MAKELONG(code, message); a plain command or control
    // notification has no message part.
    UINT nMsg = HIWORD(nCode);
    // For NM_CLICK (-2) sent with WM_NOTIFY (0x4E), nCode is 0x004EFFFE, which splits into message
    // 0x4E and code 0xFFFE. A button click has nCode 0, so it becomes WM_COMMAND with code 0. The
    // entry's nCode is compared with this 16-bit value.
    UINT nNotify = LOWORD(nCode);
    if (nMsg == 0)
        nMsg = WM_COMMAND;
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(GetMessageMap(), nMsg, nNotify, nID);
    if (pEntry == NULL)
        return FALSE;
    // With pHandlerInfo the call is a query: it reports who would handle the command and runs
    // nothing.
    if (pHandlerInfo != NULL)
    {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pmf = pEntry->pfn;
        return TRUE;
    }
    return DispatchCmdMsg(this, nID, pEntry->nSig, pEntry->pfn, pExtra);
}

// Calls nest, and the previous cursor is saved by the outermost one alone. Otherwise an inner call
// would save the hourglass as the cursor to restore.
void CCmdTarget::BeginWaitCursor()
{
    HCURSOR hPrev = ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    if (m_nWaitCursorCount++ == 0)
        m_hWaitCursorRestore = hPrev;
}

// Restores the cursor when the count returns to 0: after two Begin calls, the first End leaves the
// hourglass and the second puts the old cursor back. An extra End does nothing.
void CCmdTarget::EndWaitCursor()
{
    if (m_nWaitCursorCount == 0)
        return;
    if (--m_nWaitCursorCount == 0)
    {
        ::SetCursor(m_hWaitCursorRestore != NULL ? m_hWaitCursorRestore : ::LoadCursor(NULL, IDC_ARROW));
        m_hWaitCursorRestore = NULL;
    }
}

// Shows the hourglass again if something changed the cursor during a wait. The count isn't
// touched, so this needs no matching EndWaitCursor.
void CCmdTarget::RestoreWaitCursor()
{
    if (m_nWaitCursorCount > 0)
        ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
}

// ---------------------------------------------------------------------------------------------
// CWnd::OnWndMsg

// The entry of a registered message: the entry stores the address of the variable that
// holds the message's id.
static const AFX_MSGMAP_ENTRY* FindRegisteredEntry(const AFX_MSGMAP* pMap, UINT nMsg)
{
    // Compares the variable's current value, so the message must have been registered before it
    // can be found. The entry's nSig is an address here and not a signature.
    for (; pMap != NULL; pMap = pMap->pfnGetBaseMap != NULL ? pMap->pfnGetBaseMap() : NULL)
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->nSig != AfxSig_end; ++pEntry)
            if (pEntry->nMessage == 0xC000 && *reinterpret_cast<const UINT*>(pEntry->nSig) == nMsg)
                return pEntry;
    return NULL;
}

// Finds the map entry for a message, unpacks wParam and lParam as its signature requires, and
// calls the handler. TRUE means handled, with the result in *pResult if that isn't NULL. On FALSE,
// *pResult has not been written here. Commands and notifications are sent to OnCommand and
// OnNotify before any lookup.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;

    if (message == WM_COMMAND)
    {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        if (pResult != NULL)
            *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY)
    {
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        // The order matters: lParam is tested before hwndFrom is read through it, and OnNotify
        // runs last, when both are valid.
        if (pNMHDR == NULL || pNMHDR->hwndFrom == NULL || !OnNotify(wParam, lParam, &lResult))
            return FALSE;
        if (pResult != NULL)
            *pResult = lResult;
        return TRUE;
    }

    const AFX_MSGMAP_ENTRY* pEntry;
    UINT nCtlType = 0;
    UINT_PTR nSig;
    if (message >= 0xC000 && message <= 0xFFFF)
    {
        pEntry = FindRegisteredEntry(GetMessageMap(), message);
        // Set by hand because the entry's nSig field holds the address of the id variable.
        // Handlers of registered messages therefore must take WPARAM and LPARAM and return
        // LRESULT.
        nSig = AfxSig_lwl;
    }
    else
    {
        UINT nLookup = message;
        // The separate colour messages share one WM_CTLCOLOR entry, and the offset becomes the
        // control type. WM_CTLCOLORSTATIC (0x138) minus WM_CTLCOLORMSGBOX (0x132) is 6, which is
        // CTLCOLOR_STATIC.
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        {
            nLookup = WM_CTLCOLOR;
            nCtlType = message - WM_CTLCOLORMSGBOX;
        }
        // Code and ID are passed as 0, so a window-message entry needs nCode 0 and an ID range
        // that includes 0.
        pEntry = FindMessageEntry(GetMessageMap(), nLookup, 0, 0);
        nSig = pEntry != NULL ? pEntry->nSig : AfxSig_end;
    }
    if (pEntry == NULL)
        return FALSE;

    AFX_PMSGW pfn = pEntry->pfn;
// Casts the stored pointer to the handler's true type. A new signature needs a case whose type
// matches the handler exactly, because a mismatch compiles and then passes wrong arguments.
#define AFX_CALL(type) (this->*reinterpret_cast<type>(pfn))
    switch (nSig)
    {
    case AfxSig_vv:
        AFX_CALL(void (CWnd::*)())();
        break;
    case AfxSig_lv:
        lResult = AFX_CALL(LRESULT (CWnd::*)())();
        break;
    case AfxSig_is:
        // The int is widened with its sign, so a WM_CREATE handler that returns -1 still makes
        // window creation fail.
        lResult = (LRESULT)AFX_CALL(int (CWnd::*)(LPCREATESTRUCT))(reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case AfxSig_bs:
        lResult = AFX_CALL(BOOL (CWnd::*)(LPCREATESTRUCT))(reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case AfxSig_bD:
        lResult = AFX_CALL(BOOL (CWnd::*)(CDC*))(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
        break;
    case AfxSig_lDw:
        lResult = AFX_CALL(LRESULT (CWnd::*)(CDC*, UINT))(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), (UINT)lParam);
        break;
    // The words stay unsigned here, as sizes need: 40000 arrives as 40000. The signed case below
    // is for positions, where 0xFFF8 must arrive as -8.
    case AfxSig_vwii:
        AFX_CALL(void (CWnd::*)(UINT, int, int))((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_vii:
        AFX_CALL(void (CWnd::*)(int, int))((short)LOWORD(lParam), (short)HIWORD(lParam));
        break;
    case AfxSig_vwR:
        AFX_CALL(void (CWnd::*)(UINT, LPRECT))((UINT)wParam, reinterpret_cast<LPRECT>(lParam));
        // The handler returns void, but WM_SIZING and WM_MOVING expect TRUE once processed.
        lResult = TRUE;
        break;
    case AfxSig_vw_TIMER:
        AFX_CALL(void (CWnd::*)(UINT_PTR))((UINT_PTR)wParam);
        break;
    case AfxSig_vwp:
        AFX_CALL(void (CWnd::*)(UINT, CPoint))((UINT)wParam, PointFromLParam(lParam));
        break;
    // The high word of wParam is a signed wheel distance: 0xFF88 is -120, one notch towards the
    // user. The low word holds the key flags.
    case AfxSig_bwsp:
        lResult = AFX_CALL(BOOL (CWnd::*)(UINT, short, CPoint))(LOWORD(wParam), (short)HIWORD(wParam),
                                                                 PointFromLParam(lParam));
        break;
    // Matches WM_SETCURSOR: the window comes from wParam, the hit-test code from the low word and
    // the mouse message from the high word of lParam.
    case AfxSig_bWww:
        lResult = AFX_CALL(BOOL (CWnd::*)(CWnd*, UINT, UINT))(FromHandle(reinterpret_cast<HWND>(wParam)),
                                                               LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_lp:
        lResult = AFX_CALL(LRESULT (CWnd::*)(CPoint))(PointFromLParam(lParam));
        break;
    case AfxSig_vbNCCALC:
        AFX_CALL(void (CWnd::*)(BOOL, NCCALCSIZE_PARAMS*))((BOOL)wParam, reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
        break;
    case AfxSig_bb:
        lResult = AFX_CALL(BOOL (CWnd::*)(BOOL))((BOOL)wParam);
        break;
    case AfxSig_vb:
        AFX_CALL(void (CWnd::*)(BOOL))((BOOL)wParam);
        break;
    case AfxSig_vwww:
        AFX_CALL(void (CWnd::*)(UINT, UINT, UINT))((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_vwl:
        AFX_CALL(void (CWnd::*)(UINT, LPARAM))((UINT)wParam, lParam);
        break;
    case AfxSig_vW:
        // WM_CAPTURECHANGED names the new capture window in lParam, the focus messages in wParam.
        AFX_CALL(void (CWnd::*)(CWnd*))(FromHandle(reinterpret_cast<HWND>(
            message == WM_CAPTURECHANGED ? (WPARAM)lParam : wParam)));
        break;
    // For WM_ACTIVATE the low word of wParam is the activation state and the high word is nonzero
    // for a minimized window. The other window is in lParam.
    case AfxSig_vwWb:
        AFX_CALL(void (CWnd::*)(UINT, CWnd*, BOOL))(LOWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)),
                                                     (BOOL)HIWORD(wParam));
        break;
    case AfxSig_vbh:
        AFX_CALL(void (CWnd::*)(BOOL, DWORD))((BOOL)wParam, (DWORD)lParam);
        break;
    case AfxSig_vbw:
        AFX_CALL(void (CWnd::*)(BOOL, UINT))((BOOL)wParam, (UINT)lParam);
        break;
    case AfxSig_vPOS:
        AFX_CALL(void (CWnd::*)(WINDOWPOS*))(reinterpret_cast<WINDOWPOS*>(lParam));
        break;
    case AfxSig_vMINMAX:
        AFX_CALL(void (CWnd::*)(MINMAXINFO*))(reinterpret_cast<MINMAXINFO*>(lParam));
        break;
    case AfxSig_hDWw:
        lResult = (LRESULT)AFX_CALL(HBRUSH (CWnd::*)(CDC*, CWnd*, UINT))(
            CDC::FromHandle(reinterpret_cast<HDC>(wParam)), FromHandle(reinterpret_cast<HWND>(lParam)), nCtlType);
        break;
    case AfxSig_hDw:
    {
        // Here lParam points to a structure that carries both the DC and the control type, unlike
        // the case above, where they come from wParam and the message number.
        AFX_CTLCOLOR* pCtl = reinterpret_cast<AFX_CTLCOLOR*>(lParam);
        // Leaves before the handler is called and before *pResult is written.
        if (pCtl == NULL)
            return FALSE;
        lResult = (LRESULT)AFX_CALL(HBRUSH (CWnd::*)(CDC*, UINT))(CDC::FromHandle(pCtl->hDC), pCtl->nCtlType);
        break;
    }
    case AfxSig_vwwW:
        AFX_CALL(void (CWnd::*)(UINT, UINT, CScrollBar*))(LOWORD(wParam), HIWORD(wParam),
            static_cast<CScrollBar*>(FromHandle(reinterpret_cast<HWND>(lParam))));
        break;
    case AfxSig_vwwx:
        AFX_CALL(void (CWnd::*)(UINT, UINT))(LOWORD(wParam), HIWORD(wParam));
        break;
    // These void owner-draw handlers have no way to return a result, so TRUE is set for them to
    // tell Windows the message was processed. The comparing cases return the handler's own order
    // value.
    case AfxSig_vDRAWITEM:
        AFX_CALL(void (CWnd::*)(int, LPDRAWITEMSTRUCT))((int)wParam, reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        lResult = TRUE;
        break;
    case AfxSig_vMEASUREITEM:
        AFX_CALL(void (CWnd::*)(int, LPMEASUREITEMSTRUCT))((int)wParam, reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        lResult = TRUE;
        break;
    case AfxSig_vDELETEITEM:
        AFX_CALL(void (CWnd::*)(int, LPDELETEITEMSTRUCT))((int)wParam, reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        lResult = TRUE;
        break;
    case AfxSig_iCOMPAREITEM:
        lResult = AFX_CALL(int (CWnd::*)(int, LPCOMPAREITEMSTRUCT))((int)wParam, reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        break;
    // The forms with a final "r" take just the structure and leave out the control ID in wParam.
    case AfxSig_vDRAWITEMr:
        AFX_CALL(void (CWnd::*)(LPDRAWITEMSTRUCT))(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        lResult = TRUE;
        break;
    case AfxSig_vMEASUREr:
        AFX_CALL(void (CWnd::*)(LPMEASUREITEMSTRUCT))(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        lResult = TRUE;
        break;
    case AfxSig_vDELETEr:
        AFX_CALL(void (CWnd::*)(LPDELETEITEMSTRUCT))(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        lResult = TRUE;
        break;
    case AfxSig_iCOMPAREr:
        lResult = AFX_CALL(int (CWnd::*)(LPCOMPAREITEMSTRUCT))(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        break;
    case AfxSig_iwWw:
        lResult = AFX_CALL(int (CWnd::*)(UINT, CListBox*, UINT))(LOWORD(wParam),
            static_cast<CListBox*>(FromHandle(reinterpret_cast<HWND>(lParam))), HIWORD(wParam));
        break;
    case AfxSig_iww:
        lResult = AFX_CALL(int (CWnd::*)(UINT, UINT))(LOWORD(wParam), HIWORD(wParam));
        break;
    case AfxSig_lwl:
        lResult = AFX_CALL(LRESULT (CWnd::*)(WPARAM, LPARAM))(wParam, lParam);
        break;
    case AfxSig_u:
        lResult = AFX_CALL(UINT (CWnd::*)())();
        break;
    // Fits WM_CONTEXTMENU. Opened from the keyboard, lParam is -1 and the handler gets the point
    // (-1, -1), which the sign-keeping conversion preserves.
    case AfxSig_vWp:
        AFX_CALL(void (CWnd::*)(CWnd*, CPoint))(FromHandle(reinterpret_cast<HWND>(wParam)), PointFromLParam(lParam));
        break;
    // For WM_INITMENUPOPUP the low word is the position of the item that opens the popup, and the
    // high word is nonzero for the window menu.
    case AfxSig_vMwb:
        AFX_CALL(void (CWnd::*)(CMenu*, UINT, BOOL))(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)),
                                                      LOWORD(lParam), (BOOL)HIWORD(lParam));
        break;
    case AfxSig_vM:
        AFX_CALL(void (CWnd::*)(CMenu*))(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)));
        break;
    // The menu is passed as a bare HMENU, without looking up or making a CMenu wrapper.
    case AfxSig_vwwh:
        AFX_CALL(void (CWnd::*)(UINT, UINT, HMENU))(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
        break;
    case AfxSig_vws:
        AFX_CALL(void (CWnd::*)(UINT, LPCTSTR))((UINT)wParam, reinterpret_cast<LPCTSTR>(lParam));
        break;
    case AfxSig_vHDROP:
        AFX_CALL(void (CWnd::*)(HDROP))(reinterpret_cast<HDROP>(wParam));
        break;
    case AfxSig_bWCDS:
        lResult = AFX_CALL(BOOL (CWnd::*)(CWnd*, COPYDATASTRUCT*))(FromHandle(reinterpret_cast<HWND>(wParam)),
                                                                   reinterpret_cast<COPYDATASTRUCT*>(lParam));
        break;
    case AfxSig_iWww:
        lResult = AFX_CALL(int (CWnd::*)(CWnd*, UINT, UINT))(FromHandle(reinterpret_cast<HWND>(wParam)),
                                                              LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_viSS:
        AFX_CALL(void (CWnd::*)(int, LPSTYLESTRUCT))((int)wParam, reinterpret_cast<LPSTYLESTRUCT>(lParam));
        break;
    case AfxSig_bHELPINFO:
        lResult = AFX_CALL(BOOL (CWnd::*)(HELPINFO*))(reinterpret_cast<HELPINFO*>(lParam));
        break;
    case AfxSig_vwW:
        AFX_CALL(void (CWnd::*)(UINT, CWnd*))((UINT)wParam, FromHandle(reinterpret_cast<HWND>(lParam)));
        break;
    // A signature without a case is reported as not handled, although an entry was found.
    default:
        return FALSE;
    }
#undef AFX_CALL
    // The handler may have destroyed and deleted this window: only locals from here on.
    if (pResult != NULL)
        *pResult = lResult;
    return TRUE;
}
