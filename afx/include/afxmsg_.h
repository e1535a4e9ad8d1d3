// Message-map entry macros. Included by afxwin.h inside nothing: every macro expands to one
// AFX_MSGMAP_ENTRY initialiser between BEGIN_MESSAGE_MAP and END_MESSAGE_MAP.
//
// Each handler is first converted with static_cast to the member-pointer type of its exact
// signature, so a handler declared with other parameters or another return type is a
// compile error instead of a call through the wrong type.
#pragma once

// The handler signature an entry was registered with; OnWndMsg/OnCmdMsg pick the call
// (and the unpacking of WPARAM/LPARAM) from it.
enum AfxSig
{
    // No entry macro in this header registers with zero, and the codes after it count up from 1,
    // so zero stays distinct from every real signature.
    AfxSig_end = 0,

    // Command and notification handlers (CCmdTarget members).
    AfxSigCmd_v,        // void ()
    // Has no parameters because the control handles its own notification; the BOOL result says
    // whether the notification was consumed.
    AfxSigCmd_b,        // BOOL ()                     ON_CONTROL_REFLECT_EX
    // The UINT is the command or control ID, which lets one handler serve a span of IDs and still
    // tell which one fired.
    AfxSigCmd_RANGE,    // void (UINT)                 ON_COMMAND_RANGE, ON_CONTROL_RANGE
    // Takes the same argument as the range form, but the result matters: TRUE ends command
    // routing, FALSE lets it go on to further handlers.
    AfxSigCmd_EX,       // BOOL (UINT)                 ON_COMMAND_EX
    // The handler has no return value of its own; whatever it writes through the LRESULT pointer
    // becomes the answer to WM_NOTIFY.
    AfxSigNotify_v,     // void (NMHDR*, LRESULT*)     ON_NOTIFY, ON_NOTIFY_REFLECT
    AfxSigNotify_b,     // BOOL (NMHDR*, LRESULT*)     ON_NOTIFY_REFLECT_EX
    AfxSigNotify_RANGE, // void (UINT, NMHDR*, LRESULT*)
    // Shared by ON_NOTIFY_EX and ON_NOTIFY_EX_RANGE, which differ only in the last ID they store,
    // so a single dispatch case covers both.
    AfxSigNotify_EX,    // BOOL (UINT, NMHDR*, LRESULT*)

    // Window message handlers (CWnd members).
    AfxSig_vv,          // void ()
    AfxSig_lv,          // LRESULT ()
    // BOOL is a typedef of int, so this handler type and the next are one C++ type and the
    // static_cast cannot tell them apart. The code carries the difference: WM_CREATE fails on -1
    // and goes on with 0, while WM_NCCREATE fails on FALSE.
    AfxSig_is,          // int (LPCREATESTRUCT)
    AfxSig_bs,          // BOOL (LPCREATESTRUCT)
    AfxSig_bD,          // BOOL (CDC*)
    AfxSig_lDw,         // LRESULT (CDC*, UINT)
    AfxSig_vwii,        // void (UINT, int, int)
    AfxSig_vii,         // void (int, int)
    AfxSig_vwR,         // void (UINT, LPRECT)
    // A separate code is needed because timer IDs are pointer-sized; unpacking them as a plain
    // UINT would cut off the upper half in a 64-bit build.
    AfxSig_vw_TIMER,    // void (UINT_PTR)
    AfxSig_vwp,         // void (UINT, CPoint)
    // The wheel distance is a signed 16-bit value in the high word of WPARAM. One notch backwards
    // arrives as 0xFF88, which is -120 as a short but 65416 if widened without sign.
    AfxSig_bwsp,        // BOOL (UINT, short, CPoint)
    // Has the same C++ type as AfxSig_iWww below, since BOOL is int. The two codes separate a
    // yes/no answer from the MA_* value that WM_MOUSEACTIVATE returns.
    AfxSig_bWww,        // BOOL (CWnd*, UINT, UINT)
    AfxSig_lp,          // LRESULT (CPoint)
    AfxSig_vbNCCALC,    // void (BOOL, NCCALCSIZE_PARAMS*)
    AfxSig_bb,          // BOOL (BOOL)
    AfxSig_vb,          // void (BOOL)
    AfxSig_vwww,        // void (UINT, UINT, UINT)
    // WPARAM is narrowed to UINT, while LPARAM stays whole because its layout depends on the
    // command or event being reported.
    AfxSig_vwl,         // void (UINT, LPARAM)
    AfxSig_vW,          // void (CWnd*)
    AfxSig_vwWb,        // void (UINT, CWnd*, BOOL)
    AfxSig_vbh,         // void (BOOL, DWORD)
    AfxSig_vbw,         // void (BOOL, UINT)
    AfxSig_vPOS,        // void (WINDOWPOS*)
    AfxSig_vMINMAX,     // void (MINMAXINFO*)
    // The returned brush paints the control's background. The system does not delete it, so the
    // handler's class must keep it alive while it is in use and free it later.
    AfxSig_hDWw,        // HBRUSH (CDC*, CWnd*, UINT)  WM_CTLCOLOR*
    AfxSig_hDw,         // HBRUSH (CDC*, UINT)         reflected WM_CTLCOLOR*
    AfxSig_vwwW,        // void (UINT, UINT, CScrollBar*)
    // Two UINTs, like part of AfxSig_vwwW, but without the scroll bar pointer: in the reflected
    // case the scroll bar is the object being called.
    AfxSig_vwwx,        // void (UINT, UINT)           reflected WM_H/VSCROLL
    AfxSig_vDRAWITEM,   // void (int, LPDRAWITEMSTRUCT)
    AfxSig_vMEASUREITEM,// void (int, LPMEASUREITEMSTRUCT)
    AfxSig_vDELETEITEM, // void (int, LPDELETEITEMSTRUCT)
    AfxSig_iCOMPAREITEM,// int (int, LPCOMPAREITEMSTRUCT)
    // The reflected item codes drop the leading control ID of the four codes above, because the
    // handler already runs in the control concerned.
    AfxSig_vDRAWITEMr,  // void (LPDRAWITEMSTRUCT)     reflected
    AfxSig_vMEASUREr,   // void (LPMEASUREITEMSTRUCT)  reflected
    AfxSig_vDELETEr,    // void (LPDELETEITEMSTRUCT)   reflected
    AfxSig_iCOMPAREr,   // int (LPCOMPAREITEMSTRUCT)   reflected
    AfxSig_iwWw,        // int (UINT, CListBox*, UINT) WM_VKEYTOITEM, WM_CHARTOITEM
    AfxSig_iww,         // int (UINT, UINT)            reflected WM_VKEYTOITEM, WM_CHARTOITEM
    // ON_MESSAGE stores this code. ON_REGISTERED_MESSAGE uses the same handler type but fills the
    // signature slot with the address of a variable, so dispatch must recognise 0xC000 entries
    // before reading that slot as an AfxSig.
    AfxSig_lwl,         // LRESULT (WPARAM, LPARAM)    ON_MESSAGE, ON_REGISTERED_MESSAGE
    AfxSig_u,           // UINT ()
    AfxSig_vWp,         // void (CWnd*, CPoint)
    AfxSig_vMwb,        // void (CMenu*, UINT, BOOL)
    AfxSig_vM,          // void (CMenu*)
    AfxSig_vwwh,        // void (UINT, UINT, HMENU)
    AfxSig_vws,         // void (UINT, LPCTSTR)
    AfxSig_vHDROP,      // void (HDROP)
    AfxSig_bWCDS,       // BOOL (CWnd*, COPYDATASTRUCT*)
    AfxSig_iWww,        // int (CWnd*, UINT, UINT)
    AfxSig_viSS,        // void (int, LPSTYLESTRUCT)
    AfxSig_bHELPINFO,   // BOOL (HELPINFO*)
    AfxSig_vwW,         // void (UINT, CWnd*)
    // Add new codes after this one. The numbers are stored in every compiled message map, so
    // inserting one in the middle renumbers those behind it and breaks modules that were not
    // rebuilt.
    AfxSig_vwlThread    // void (WPARAM, LPARAM)       ON_THREAD_MESSAGE (CWinThread member)
};

// ---------------------------------------------------------------------------------------------
// Conversions of a handler to the stored pointer type, after checking its exact signature.

#define AFX_WND_HANDLER(sig, memberFxn) \
    ((AFX_PMSG)(AFX_PMSGW)(static_cast<sig>(memberFxn)))
// Casts to a CCmdTarget member, not a CWnd member, so classes without a window, such as documents,
// can handle commands too. The handler's class must derive from CCmdTarget for the static_cast to
// compile.
#define AFX_CMD_HANDLER(sig, memberFxn) \
    ((AFX_PMSG)(static_cast<sig>(memberFxn)))

// The three zeros are the notification code, first ID and last ID, which plain window messages do
// not use. The handler name is fixed by each macro and looked up through ThisClass, which must be
// in scope where the entry expands. The trailing comma lets entries follow one another without
// separators.
#define AFX_WM_ENTRY(msg, asig, type, fn) \
    { msg, 0, 0, 0, (UINT_PTR)asig, AFX_WND_HANDLER(type, &ThisClass::fn) },

// ---------------------------------------------------------------------------------------------
// Window messages

#define ON_WM_CREATE()          AFX_WM_ENTRY(WM_CREATE, AfxSig_is, int (AFX_MSG_CALL CWnd::*)(LPCREATESTRUCT), OnCreate)
// Arrives before WM_CREATE; returning FALSE makes window creation fail.
#define ON_WM_NCCREATE()        AFX_WM_ENTRY(WM_NCCREATE, AfxSig_bs, BOOL (AFX_MSG_CALL CWnd::*)(LPCREATESTRUCT), OnNcCreate)
// Child windows still exist at this point, so this is the place to read from or detach them.
#define ON_WM_DESTROY()         AFX_WM_ENTRY(WM_DESTROY, AfxSig_vv, void (AFX_MSG_CALL CWnd::*)(), OnDestroy)
// The last message a window receives, after its children are gone, which makes it the place for
// final cleanup.
#define ON_WM_NCDESTROY()       AFX_WM_ENTRY(WM_NCDESTROY, AfxSig_vv, void (AFX_MSG_CALL CWnd::*)(), OnNcDestroy)
// Default processing destroys the window, so a handler that returns without calling the base class
// keeps it open.
#define ON_WM_CLOSE()           AFX_WM_ENTRY(WM_CLOSE, AfxSig_vv, void (AFX_MSG_CALL CWnd::*)(), OnClose)
// No device context is passed. The handler has to validate the update region itself, normally
// through CPaintDC, or Windows keeps sending WM_PAINT.
#define ON_WM_PAINT()           AFX_WM_ENTRY(WM_PAINT, AfxSig_vv, void (AFX_MSG_CALL CWnd::*)(), OnPaint)
#define ON_WM_NCPAINT()         AFX_WM_ENTRY(WM_NCPAINT, AfxSig_vv, void (AFX_MSG_CALL CWnd::*)(), OnNcPaint)
// TRUE means the background has been erased; with FALSE it stays marked for erasing when painting
// begins.
#define ON_WM_ERASEBKGND()      AFX_WM_ENTRY(WM_ERASEBKGND, AfxSig_bD, BOOL (AFX_MSG_CALL CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_PRINTCLIENT()     AFX_WM_ENTRY(WM_PRINTCLIENT, AfxSig_lDw, LRESULT (AFX_MSG_CALL CWnd::*)(CDC*, UINT), OnPrintClient)
// The two ints are the client width and height from the low and high words of LPARAM: 0x00C80190
// gives 400 by 200.
#define ON_WM_SIZE()            AFX_WM_ENTRY(WM_SIZE, AfxSig_vwii, void (AFX_MSG_CALL CWnd::*)(UINT, int, int), OnSize)
// The rectangle is in screen coordinates and may be changed in place; the window takes the size
// the handler leaves there.
#define ON_WM_SIZING()          AFX_WM_ENTRY(WM_SIZING, AfxSig_vwR, void (AFX_MSG_CALL CWnd::*)(UINT, LPRECT), OnSizing)
// The coordinates are signed words, since a window can lie left of or above the primary monitor:
// 0xFFF60014 unpacks to x = 20, y = -10.
#define ON_WM_MOVE()            AFX_WM_ENTRY(WM_MOVE, AfxSig_vii, void (AFX_MSG_CALL CWnd::*)(int, int), OnMove)
#define ON_WM_MOVING()          AFX_WM_ENTRY(WM_MOVING, AfxSig_vwR, void (AFX_MSG_CALL CWnd::*)(UINT, LPRECT), OnMoving)
// Together with ON_WM_EXITSIZEMOVE this brackets the modal move or size loop, so costly layout
// work can wait until the loop ends.
#define ON_WM_ENTERSIZEMOVE()   AFX_WM_ENTRY(WM_ENTERSIZEMOVE, AfxSig_vv, void (AFX_MSG_CALL CWnd::*)(), OnEnterSizeMove)
#define ON_WM_EXITSIZEMOVE()    AFX_WM_ENTRY(WM_EXITSIZEMOVE, AfxSig_vv, void (AFX_MSG_CALL CWnd::*)(), OnExitSizeMove)
#define ON_WM_TIMER()           AFX_WM_ENTRY(WM_TIMER, AfxSig_vw_TIMER, void (AFX_MSG_CALL CWnd::*)(UINT_PTR), OnTimer)

#define ON_WM_MOUSEMOVE()       AFX_WM_ENTRY(WM_MOUSEMOVE, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnMouseMove)
// Comes only after a TrackMouseEvent request, and that request is used up once the message is
// posted, so tracking must be asked for again on the next mouse move. ON_WM_MOUSEHOVER depends on
// the same call.
#define ON_WM_MOUSELEAVE()      AFX_WM_ENTRY(WM_MOUSELEAVE, AfxSig_vv, void (AFX_MSG_CALL CWnd::*)(), OnMouseLeave)
#define ON_WM_MOUSEHOVER()      AFX_WM_ENTRY(WM_MOUSEHOVER, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnMouseHover)
#define ON_WM_LBUTTONDOWN()     AFX_WM_ENTRY(WM_LBUTTONDOWN, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP()       AFX_WM_ENTRY(WM_LBUTTONUP, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnLButtonUp)
// Needs the CS_DBLCLKS class style. The message replaces the second button-down, so the sequence
// is down, up, double-click, up, and code that counts presses must handle both messages.
#define ON_WM_LBUTTONDBLCLK()   AFX_WM_ENTRY(WM_LBUTTONDBLCLK, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN()     AFX_WM_ENTRY(WM_RBUTTONDOWN, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP()       AFX_WM_ENTRY(WM_RBUTTONUP, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK()   AFX_WM_ENTRY(WM_RBUTTONDBLCLK, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN()     AFX_WM_ENTRY(WM_MBUTTONDOWN, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnMButtonDown)
#define ON_WM_MBUTTONUP()       AFX_WM_ENTRY(WM_MBUTTONUP, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK()   AFX_WM_ENTRY(WM_MBUTTONDBLCLK, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnMButtonDblClk)
// Unlike the other client mouse messages, the point here is in screen coordinates and must be
// converted before client hit testing.
#define ON_WM_MOUSEWHEEL()      AFX_WM_ENTRY(WM_MOUSEWHEEL, AfxSig_bwsp, BOOL (AFX_MSG_CALL CWnd::*)(UINT, short, CPoint), OnMouseWheel)
// Returning TRUE stops further processing; otherwise default handling may replace the cursor the
// handler has just set.
#define ON_WM_SETCURSOR()       AFX_WM_ENTRY(WM_SETCURSOR, AfxSig_bWww, BOOL (AFX_MSG_CALL CWnd::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_MOUSEACTIVATE()   AFX_WM_ENTRY(WM_MOUSEACTIVATE, AfxSig_iWww, int (AFX_MSG_CALL CWnd::*)(CWnd*, UINT, UINT), OnMouseActivate)
#define ON_WM_CAPTURECHANGED()  AFX_WM_ENTRY(WM_CAPTURECHANGED, AfxSig_vW, void (AFX_MSG_CALL CWnd::*)(CWnd*), OnCaptureChanged)

// The point is in screen coordinates and the result is an HT* code. That code decides which
// non-client messages follow and whether a drag moves or sizes the window.
#define ON_WM_NCHITTEST()       AFX_WM_ENTRY(WM_NCHITTEST, AfxSig_lp, LRESULT (AFX_MSG_CALL CWnd::*)(CPoint), OnNcHitTest)
// When the BOOL is FALSE, LPARAM points to a single RECT, so only rgrc[0] of the structure may be
// touched. The other rectangles and lppos are valid only when it is TRUE.
#define ON_WM_NCCALCSIZE()      AFX_WM_ENTRY(WM_NCCALCSIZE, AfxSig_vbNCCALC, void (AFX_MSG_CALL CWnd::*)(BOOL, NCCALCSIZE_PARAMS*), OnNcCalcSize)
#define ON_WM_NCACTIVATE()      AFX_WM_ENTRY(WM_NCACTIVATE, AfxSig_bb, BOOL (AFX_MSG_CALL CWnd::*)(BOOL), OnNcActivate)
// In the non-client mouse entries the UINT is a hit-test code rather than key flags, and the point
// is in screen coordinates, although the signature code matches the client versions.
#define ON_WM_NCMOUSEMOVE()     AFX_WM_ENTRY(WM_NCMOUSEMOVE, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnNcMouseMove)
#define ON_WM_NCMOUSELEAVE()    AFX_WM_ENTRY(WM_NCMOUSELEAVE, AfxSig_vv, void (AFX_MSG_CALL CWnd::*)(), OnNcMouseLeave)
#define ON_WM_NCMOUSEHOVER()    AFX_WM_ENTRY(WM_NCMOUSEHOVER, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnNcMouseHover)
#define ON_WM_NCLBUTTONDOWN()   AFX_WM_ENTRY(WM_NCLBUTTONDOWN, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP()     AFX_WM_ENTRY(WM_NCLBUTTONUP, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnNcLButtonUp)
#define ON_WM_NCLBUTTONDBLCLK() AFX_WM_ENTRY(WM_NCLBUTTONDBLCLK, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnNcLButtonDblClk)
#define ON_WM_NCRBUTTONDOWN()   AFX_WM_ENTRY(WM_NCRBUTTONDOWN, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnNcRButtonDown)
#define ON_WM_NCRBUTTONUP()     AFX_WM_ENTRY(WM_NCRBUTTONUP, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnNcRButtonUp)
#define ON_WM_NCRBUTTONDBLCLK() AFX_WM_ENTRY(WM_NCRBUTTONDBLCLK, AfxSig_vwp, void (AFX_MSG_CALL CWnd::*)(UINT, CPoint), OnNcRButtonDblClk)

// The arguments are the key, the repeat count from the low word of LPARAM and the flags from its
// high word. LPARAM 0x001E0001 gives repeat count 1 and flags 0x001E.
#define ON_WM_KEYDOWN()         AFX_WM_ENTRY(WM_KEYDOWN, AfxSig_vwww, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP()           AFX_WM_ENTRY(WM_KEYUP, AfxSig_vwww, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_CHAR()            AFX_WM_ENTRY(WM_CHAR, AfxSig_vwww, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_SYSKEYDOWN()      AFX_WM_ENTRY(WM_SYSKEYDOWN, AfxSig_vwww, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, UINT), OnSysKeyDown)
#define ON_WM_SYSKEYUP()        AFX_WM_ENTRY(WM_SYSKEYUP, AfxSig_vwww, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, UINT), OnSysKeyUp)
#define ON_WM_SYSCHAR()         AFX_WM_ENTRY(WM_SYSCHAR, AfxSig_vwww, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, UINT), OnSysChar)
// The low four bits of the command are used by the system, so mask them before comparing: 0xF012 &
// 0xFFF0 gives 0xF010, which is SC_MOVE.
#define ON_WM_SYSCOMMAND()      AFX_WM_ENTRY(WM_SYSCOMMAND, AfxSig_vwl, void (AFX_MSG_CALL CWnd::*)(UINT, LPARAM), OnSysCommand)
// The result is a set of DLGC_* flags telling the dialog manager which keys the control wants for
// itself, such as arrows or Tab.
#define ON_WM_GETDLGCODE()      AFX_WM_ENTRY(WM_GETDLGCODE, AfxSig_u, UINT (AFX_MSG_CALL CWnd::*)(), OnGetDlgCode)

#define ON_WM_SETFOCUS()        AFX_WM_ENTRY(WM_SETFOCUS, AfxSig_vW, void (AFX_MSG_CALL CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS()       AFX_WM_ENTRY(WM_KILLFOCUS, AfxSig_vW, void (AFX_MSG_CALL CWnd::*)(CWnd*), OnKillFocus)
// WPARAM is split in two: its low word is the activation state and its high word the minimized
// flag, which comes last in the handler. The window pointer between them comes from LPARAM.
#define ON_WM_ACTIVATE()        AFX_WM_ENTRY(WM_ACTIVATE, AfxSig_vwWb, void (AFX_MSG_CALL CWnd::*)(UINT, CWnd*, BOOL), OnActivate)
#define ON_WM_ACTIVATEAPP()     AFX_WM_ENTRY(WM_ACTIVATEAPP, AfxSig_vbh, void (AFX_MSG_CALL CWnd::*)(BOOL, DWORD), OnActivateApp)
#define ON_WM_SHOWWINDOW()      AFX_WM_ENTRY(WM_SHOWWINDOW, AfxSig_vbw, void (AFX_MSG_CALL CWnd::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_ENABLE()          AFX_WM_ENTRY(WM_ENABLE, AfxSig_vb, void (AFX_MSG_CALL CWnd::*)(BOOL), OnEnable)
#define ON_WM_CANCELMODE()      AFX_WM_ENTRY(WM_CANCELMODE, AfxSig_vv, void (AFX_MSG_CALL CWnd::*)(), OnCancelMode)
// The structure can be edited here to alter the pending position, size or Z order.
#define ON_WM_WINDOWPOSCHANGING() AFX_WM_ENTRY(WM_WINDOWPOSCHANGING, AfxSig_vPOS, void (AFX_MSG_CALL CWnd::*)(WINDOWPOS*), OnWindowPosChanging)
// By now the change has been made. WM_SIZE and WM_MOVE are generated by the default processing of
// this message, so a handler that skips the base class also silences OnSize and OnMove.
#define ON_WM_WINDOWPOSCHANGED()  AFX_WM_ENTRY(WM_WINDOWPOSCHANGED, AfxSig_vPOS, void (AFX_MSG_CALL CWnd::*)(WINDOWPOS*), OnWindowPosChanged)
// The structure arrives filled with defaults, so change only the needed fields. A top-level window
// can get this before WM_NCCREATE, when members set up during creation are not ready yet.
#define ON_WM_GETMINMAXINFO()   AFX_WM_ENTRY(WM_GETMINMAXINFO, AfxSig_vMINMAX, void (AFX_MSG_CALL CWnd::*)(MINMAXINFO*), OnGetMinMaxInfo)
#define ON_WM_STYLECHANGED()    AFX_WM_ENTRY(WM_STYLECHANGED, AfxSig_viSS, void (AFX_MSG_CALL CWnd::*)(int, LPSTYLESTRUCT), OnStyleChanged)
// styleNew may still be modified here, whereas in ON_WM_STYLECHANGED the new style is already in
// force. The int is GWL_STYLE or GWL_EXSTYLE.
#define ON_WM_STYLECHANGING()   AFX_WM_ENTRY(WM_STYLECHANGING, AfxSig_viSS, void (AFX_MSG_CALL CWnd::*)(int, LPSTYLESTRUCT), OnStyleChanging)
#define ON_WM_SETTINGCHANGE()   AFX_WM_ENTRY(WM_SETTINGCHANGE, AfxSig_vws, void (AFX_MSG_CALL CWnd::*)(UINT, LPCTSTR), OnSettingChange)
#define ON_WM_SYSCOLORCHANGE()  AFX_WM_ENTRY(WM_SYSCOLORCHANGE, AfxSig_vv, void (AFX_MSG_CALL CWnd::*)(), OnSysColorChange)
#define ON_WM_THEMECHANGED()    AFX_WM_ENTRY(WM_THEMECHANGED, AfxSig_lv, LRESULT (AFX_MSG_CALL CWnd::*)(), OnThemeChanged)
// The point is in screen coordinates, and it is (-1, -1) when the menu was requested from the
// keyboard, so the handler must then choose a position itself.
#define ON_WM_CONTEXTMENU()     AFX_WM_ENTRY(WM_CONTEXTMENU, AfxSig_vWp, void (AFX_MSG_CALL CWnd::*)(CWnd*, CPoint), OnContextMenu)
#define ON_WM_INITMENU()        AFX_WM_ENTRY(WM_INITMENU, AfxSig_vM, void (AFX_MSG_CALL CWnd::*)(CMenu*), OnInitMenu)
#define ON_WM_INITMENUPOPUP()   AFX_WM_ENTRY(WM_INITMENUPOPUP, AfxSig_vMwb, void (AFX_MSG_CALL CWnd::*)(CMenu*, UINT, BOOL), OnInitMenuPopup)
// Flags of 0xFFFF with a null HMENU mean that the menu has closed, so check for that before using
// the handle.
#define ON_WM_MENUSELECT()      AFX_WM_ENTRY(WM_MENUSELECT, AfxSig_vwwh, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, HMENU), OnMenuSelect)
#define ON_WM_ENTERIDLE()       AFX_WM_ENTRY(WM_ENTERIDLE, AfxSig_vwW, void (AFX_MSG_CALL CWnd::*)(UINT, CWnd*), OnEnterIdle)
// The handler must release the HDROP with DragFinish when done, or the memory holding the file
// names leaks.
#define ON_WM_DROPFILES()       AFX_WM_ENTRY(WM_DROPFILES, AfxSig_vHDROP, void (AFX_MSG_CALL CWnd::*)(HDROP), OnDropFiles)
// The data belongs to the sender and is valid only while the message is being handled, so copy
// anything needed later.
#define ON_WM_COPYDATA()        AFX_WM_ENTRY(WM_COPYDATA, AfxSig_bWCDS, BOOL (AFX_MSG_CALL CWnd::*)(CWnd*, COPYDATASTRUCT*), OnCopyData)
// The one entry in this group whose message is not spelled like its macro: it registers for
// WM_HELP, which is sent when F1 is pressed.
#define ON_WM_HELPINFO()        AFX_WM_ENTRY(WM_HELP, AfxSig_bHELPINFO, BOOL (AFX_MSG_CALL CWnd::*)(HELPINFO*), OnHelpInfo)
#define ON_WM_PARENTNOTIFY()    AFX_WM_ENTRY(WM_PARENTNOTIFY, AfxSig_vwl, void (AFX_MSG_CALL CWnd::*)(UINT, LPARAM), OnParentNotify)

// Every WM_CTLCOLORBTN/DLG/EDIT/LISTBOX/MSGBOX/SCROLLBAR/STATIC reaches OnCtlColor with its
// CTLCOLOR_* type.
#define ON_WM_CTLCOLOR()        AFX_WM_ENTRY(WM_CTLCOLOR, AfxSig_hDWw, HBRUSH (AFX_MSG_CALL CWnd::*)(CDC*, CWnd*, UINT), OnCtlColor)
// The pointer is null when the window's own scroll bar sent the message. The position is only 16
// bits wide, so ranges beyond 65535 need GetScrollInfo.
#define ON_WM_HSCROLL()         AFX_WM_ENTRY(WM_HSCROLL, AfxSig_vwwW, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, CScrollBar*), OnHScroll)
#define ON_WM_VSCROLL()         AFX_WM_ENTRY(WM_VSCROLL, AfxSig_vwwW, void (AFX_MSG_CALL CWnd::*)(UINT, UINT, CScrollBar*), OnVScroll)
// The int is the control ID, or 0 when a menu sent the message.
#define ON_WM_DRAWITEM()        AFX_WM_ENTRY(WM_DRAWITEM, AfxSig_vDRAWITEM, void (AFX_MSG_CALL CWnd::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM()     AFX_WM_ENTRY(WM_MEASUREITEM, AfxSig_vMEASUREITEM, void (AFX_MSG_CALL CWnd::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_DELETEITEM()      AFX_WM_ENTRY(WM_DELETEITEM, AfxSig_vDELETEITEM, void (AFX_MSG_CALL CWnd::*)(int, LPDELETEITEMSTRUCT), OnDeleteItem)
// The result orders two items for a sorted owner-drawn list: -1 if the first comes earlier, 0 if
// they are equal, 1 if it comes later.
#define ON_WM_COMPAREITEM()     AFX_WM_ENTRY(WM_COMPAREITEM, AfxSig_iCOMPAREITEM, int (AFX_MSG_CALL CWnd::*)(int, LPCOMPAREITEMSTRUCT), OnCompareItem)
// Returns -2 when the key was fully handled, -1 to let the list box act as usual, or an index of 0
// or more to have the default action applied to that item.
#define ON_WM_VKEYTOITEM()      AFX_WM_ENTRY(WM_VKEYTOITEM, AfxSig_iwWw, int (AFX_MSG_CALL CWnd::*)(UINT, CListBox*, UINT), OnVKeyToItem)
#define ON_WM_CHARTOITEM()      AFX_WM_ENTRY(WM_CHARTOITEM, AfxSig_iwWw, int (AFX_MSG_CALL CWnd::*)(UINT, CListBox*, UINT), OnCharToItem)

// Reflected forms: the child control's own handler gets the message its parent received.
#define ON_WM_CTLCOLOR_REFLECT()     AFX_WM_ENTRY(WM_CTLCOLOR + WM_REFLECT_BASE, AfxSig_hDw, HBRUSH (AFX_MSG_CALL CWnd::*)(CDC*, UINT), CtlColor)
// Adding WM_REFLECT_BASE keeps the reflected message apart from a WM_HSCROLL meant for the
// control's own scroll bars, so one map can hold both entries.
#define ON_WM_HSCROLL_REFLECT()      AFX_WM_ENTRY(WM_HSCROLL + WM_REFLECT_BASE, AfxSig_vwwx, void (AFX_MSG_CALL CWnd::*)(UINT, UINT), HScroll)
#define ON_WM_VSCROLL_REFLECT()      AFX_WM_ENTRY(WM_VSCROLL + WM_REFLECT_BASE, AfxSig_vwwx, void (AFX_MSG_CALL CWnd::*)(UINT, UINT), VScroll)
#define ON_WM_DRAWITEM_REFLECT()     AFX_WM_ENTRY(WM_DRAWITEM + WM_REFLECT_BASE, AfxSig_vDRAWITEMr, void (AFX_MSG_CALL CWnd::*)(LPDRAWITEMSTRUCT), DrawItem)
#define ON_WM_MEASUREITEM_REFLECT()  AFX_WM_ENTRY(WM_MEASUREITEM + WM_REFLECT_BASE, AfxSig_vMEASUREr, void (AFX_MSG_CALL CWnd::*)(LPMEASUREITEMSTRUCT), MeasureItem)
#define ON_WM_DELETEITEM_REFLECT()   AFX_WM_ENTRY(WM_DELETEITEM + WM_REFLECT_BASE, AfxSig_vDELETEr, void (AFX_MSG_CALL CWnd::*)(LPDELETEITEMSTRUCT), DeleteItem)
#define ON_WM_COMPAREITEM_REFLECT()  AFX_WM_ENTRY(WM_COMPAREITEM + WM_REFLECT_BASE, AfxSig_iCOMPAREr, int (AFX_MSG_CALL CWnd::*)(LPCOMPAREITEMSTRUCT), CompareItem)
#define ON_WM_VKEYTOITEM_REFLECT()   AFX_WM_ENTRY(WM_VKEYTOITEM + WM_REFLECT_BASE, AfxSig_iww, int (AFX_MSG_CALL CWnd::*)(UINT, UINT), VKeyToItem)
#define ON_WM_CHARTOITEM_REFLECT()   AFX_WM_ENTRY(WM_CHARTOITEM + WM_REFLECT_BASE, AfxSig_iww, int (AFX_MSG_CALL CWnd::*)(UINT, UINT), CharToItem)

// ---------------------------------------------------------------------------------------------
// User-defined and registered messages

#define ON_MESSAGE(message, memberFxn) \
    { (UINT)(message), 0, 0, 0, (UINT_PTR)AfxSig_lwl, \
      AFX_WND_HANDLER(LRESULT (AFX_MSG_CALL CWnd::*)(WPARAM, LPARAM), memberFxn) },

// The entry keeps the address of the variable that RegisterWindowMessage filled, so the
// map works whatever value the system gave the message in this session.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    { 0xC000, 0, 0, 0, (UINT_PTR)(const UINT*)(&(nMessageVariable)), \
      AFX_WND_HANDLER(LRESULT (AFX_MSG_CALL CWnd::*)(WPARAM, LPARAM), memberFxn) },

// The handler must be a CWinThread member, because messages posted to a thread have no target
// window. It returns void since nobody waits for a result.
#define ON_THREAD_MESSAGE(message, memberFxn) \
    { (UINT)(message), 0, 0, 0, (UINT_PTR)AfxSig_vwlThread, \
      ((AFX_PMSG)(AFX_PMSGT)(static_cast<void (AFX_MSG_CALL CWinThread::*)(WPARAM, LPARAM)>(memberFxn))) },

// ---------------------------------------------------------------------------------------------
// Commands (menus, accelerators, buttons) and control notifications

#define ON_COMMAND(id, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(id), (UINT_PTR)AfxSigCmd_v, \
      AFX_CMD_HANDLER(void (AFX_MSG_CALL CCmdTarget::*)(), memberFxn) },
#define ON_COMMAND_EX(id, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(id), (UINT_PTR)AfxSigCmd_EX, \
      AFX_CMD_HANDLER(BOOL (AFX_MSG_CALL CCmdTarget::*)(UINT), memberFxn) },
// Both ends are inclusive, as the single-ID macros show by storing the same ID twice. IDs are cut
// to WORD, the width WM_COMMAND carries them in.
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(idLast), (UINT_PTR)AfxSigCmd_RANGE, \
      AFX_CMD_HANDLER(void (AFX_MSG_CALL CCmdTarget::*)(UINT), memberFxn) },

// An entry matches on code and ID alone, not on the kind of control. BN_CLICKED is 0, the same as
// CN_COMMAND, so a button click and a menu command with the same ID reach the same entry.
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    { WM_COMMAND, (WORD)(wNotifyCode), (WORD)(id), (WORD)(id), (UINT_PTR)AfxSigCmd_v, \
      AFX_CMD_HANDLER(void (AFX_MSG_CALL CCmdTarget::*)(), memberFxn) },
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
    { WM_COMMAND, (WORD)(wNotifyCode), (WORD)(id), (WORD)(idLast), (UINT_PTR)AfxSigCmd_RANGE, \
      AFX_CMD_HANDLER(void (AFX_MSG_CALL CCmdTarget::*)(UINT), memberFxn) },

// Common control codes are negative numbers held in a UINT. The casts keep the low 16 bits, so
// NM_CLICK (-2) is stored as 0xFFFE, and NMHDR::code has to be narrowed the same way before
// comparing.
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    { WM_NOTIFY, (WORD)(int)(wNotifyCode), (WORD)(id), (WORD)(id), (UINT_PTR)AfxSigNotify_v, \
      AFX_CMD_HANDLER(void (AFX_MSG_CALL CCmdTarget::*)(NMHDR*, LRESULT*), memberFxn) },
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn) \
    { WM_NOTIFY, (WORD)(int)(wNotifyCode), (WORD)(id), (WORD)(idLast), (UINT_PTR)AfxSigNotify_RANGE, \
      AFX_CMD_HANDLER(void (AFX_MSG_CALL CCmdTarget::*)(UINT, NMHDR*, LRESULT*), memberFxn) },
// Several handlers can see the same notification: returning FALSE continues the search, TRUE ends
// it. The ID is passed in, as in the range form.
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn) \
    { WM_NOTIFY, (WORD)(int)(wNotifyCode), (WORD)(id), (WORD)(id), (UINT_PTR)AfxSigNotify_EX, \
      AFX_CMD_HANDLER(BOOL (AFX_MSG_CALL CCmdTarget::*)(UINT, NMHDR*, LRESULT*), memberFxn) },
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn) \
    { WM_NOTIFY, (WORD)(int)(wNotifyCode), (WORD)(id), (WORD)(idLast), (UINT_PTR)AfxSigNotify_EX, \
      AFX_CMD_HANDLER(BOOL (AFX_MSG_CALL CCmdTarget::*)(UINT, NMHDR*, LRESULT*), memberFxn) },

// Notifications reflected back to the control that sent them. The _EX forms return TRUE
// when they handled the notification; FALSE lets the parent see it too.
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) \
    { WM_COMMAND + WM_REFLECT_BASE, (WORD)(wNotifyCode), 0, 0, (UINT_PTR)AfxSigCmd_v, \
      AFX_CMD_HANDLER(void (AFX_MSG_CALL CCmdTarget::*)(), memberFxn) },
// No ID is stored in the reflect entries, since the control is handling its own message and only
// the notification code needs matching.
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn) \
    { WM_COMMAND + WM_REFLECT_BASE, (WORD)(wNotifyCode), 0, 0, (UINT_PTR)AfxSigCmd_b, \
      AFX_CMD_HANDLER(BOOL (AFX_MSG_CALL CCmdTarget::*)(), memberFxn) },
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn) \
    { WM_NOTIFY + WM_REFLECT_BASE, (WORD)(int)(wNotifyCode), 0, 0, (UINT_PTR)AfxSigNotify_v, \
      AFX_CMD_HANDLER(void (AFX_MSG_CALL CCmdTarget::*)(NMHDR*, LRESULT*), memberFxn) },
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn) \
    { WM_NOTIFY + WM_REFLECT_BASE, (WORD)(int)(wNotifyCode), 0, 0, (UINT_PTR)AfxSigNotify_b, \
      AFX_CMD_HANDLER(BOOL (AFX_MSG_CALL CCmdTarget::*)(NMHDR*, LRESULT*), memberFxn) },

// Button
#define ON_BN_CLICKED(id, memberFxn)       ON_CONTROL(BN_CLICKED, id, memberFxn)
// Push buttons send this and the two focus codes only with the BS_NOTIFY style; without it the
// entry compiles but is never called.
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn)      ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn)     ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
// Edit
#define ON_EN_CHANGE(id, memberFxn)        ON_CONTROL(EN_CHANGE, id, memberFxn)
// Sent before the edit control redraws the altered text, whereas EN_CHANGE follows the redraw, so
// resizing the control to fit belongs here.
#define ON_EN_UPDATE(id, memberFxn)        ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn)      ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn)     ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
// Signals that input was cut off because it exceeded the text limit or the visible space of a
// control that does not scroll.
#define ON_EN_MAXTEXT(id, memberFxn)       ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn)       ON_CONTROL(EN_HSCROLL, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn)       ON_CONTROL(EN_VSCROLL, id, memberFxn)
// Combo box
#define ON_CBN_SELCHANGE(id, memberFxn)    ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
// Sent only by CBS_SIMPLE combo boxes, because in the other styles the first click already closes
// the list.
#define ON_CBN_DBLCLK(id, memberFxn)       ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn)     ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn)    ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn)   ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn)   ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn)     ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn)      ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
// Means the user accepted the selection, while CBN_SELENDCANCEL means it should be discarded. Use
// this pair rather than CBN_CLOSEUP, which does not tell the two apart.
#define ON_CBN_SELENDOK(id, memberFxn)     ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
// List box
#define ON_LBN_SELCHANGE(id, memberFxn)    ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
// List boxes need LBS_NOTIFY to send this. LBN_DBLCLK and CBN_DBLCLK are both 2, but the focus
// codes of the two controls differ, so the macro families are not interchangeable.
#define ON_LBN_DBLCLK(id, memberFxn)       ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn)     ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn)    ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn)    ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
// Static
#define ON_STN_CLICKED(id, memberFxn)      ON_CONTROL(STN_CLICKED, id, memberFxn)
// Static controls send notifications only with SS_NOTIFY, and they usually need an ID of their own
// because several often share the default one.
#define ON_STN_DBLCLK(id, memberFxn)       ON_CONTROL(STN_DBLCLK, id, memberFxn)
#define ON_STN_ENABLE(id, memberFxn)       ON_CONTROL(STN_ENABLE, id, memberFxn)
#define ON_STN_DISABLE(id, memberFxn)      ON_CONTROL(STN_DISABLE, id, memberFxn)
