// Message maps through real windows: dispatch and unpacking per signature, base-class
// chaining, commands and notifications, and reflection to the child control's object.
#include "testpch.h"

namespace
{

// Private messages from the WM_APP range. WM_TEST_NONE has no entry in either map, so it shows
// what happens to a message that nobody handles.
const UINT WM_TEST_BASE = WM_APP + 1;
const UINT WM_TEST_DERIVED = WM_APP + 2;
const UINT WM_TEST_NONE = WM_APP + 3;
// The number is assigned by the system at run time, so it is kept in a variable and mapped with
// ON_REGISTERED_MESSAGE instead of ON_MESSAGE.
const UINT s_nRegistered = ::RegisterWindowMessage("VlAfxTestRegisteredMessage");

// Records what its handlers receive, so that a test can send a message and compare the unpacked
// arguments or the order of calls. Creation already runs several handlers and fills m_log; tests
// that count entries clear it first.
class CBaseTestWnd : public CWnd
{
public:
    std::vector<CString> m_log;
    LPVOID m_lpCreateParams = NULL;
    HWND m_hWndInCreate = NULL;
    CPoint m_ptDown;
    UINT m_nDownFlags = 0;
    short m_zDelta = 0;
    UINT m_nCmdRange = 0;

    // Returns only after the creation messages have been handled, so m_log, m_lpCreateParams and
    // m_hWndInCreate are filled by then. The menu argument carries the child's id, 100.
    BOOL CreateTest(CWnd* pParent, LPVOID lpParam = NULL)
    {
        return CreateEx(0, NULL, "test", WS_CHILD | WS_VISIBLE, 0, 0, 100, 80, pParent->GetSafeHwnd(),
                        (HMENU)(UINT_PTR)100, lpParam);
    }

    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpcs)
    {
        m_log.push_back("nccreate");
        return CWnd::OnNcCreate(lpcs);
    }
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        m_log.push_back("create");
        m_lpCreateParams = lpcs->lpCreateParams;
        // Copied while CreateEx is still running, to prove that the handle is already attached to
        // the object at this point.
        m_hWndInCreate = m_hWnd;
        return CWnd::OnCreate(lpcs);
    }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        CString s;
        s.Format("base size %u %d %d", nType, cx, cy);
        m_log.push_back(s);
    }
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point)
    {
        m_nDownFlags = nFlags;
        m_ptDown = point;
    }
    afx_msg BOOL OnMouseWheel(UINT, short zDelta, CPoint)
    {
        m_zDelta = zDelta;
        return TRUE;
    }
    // Claims every point as caption, an answer that DefWindowProc would not give for the client
    // area, so the result can only come from this handler.
    afx_msg LRESULT OnNcHitTest(CPoint)
    {
        return HTCAPTION;
    }
    // Mixes both parameters into the result: 5 and 7 give 1012, so a lost parameter or a lost
    // return value shows up.
    afx_msg LRESULT OnTestBase(WPARAM wParam, LPARAM lParam)
    {
        return 1000 + (LRESULT)wParam + lParam;
    }
    afx_msg LRESULT OnRegistered(WPARAM, LPARAM)
    {
        return 33;
    }
    afx_msg void OnTestCommand()
    {
        m_log.push_back("command");
    }
    // One handler serves the whole range, so the id is the only way to tell which command arrived.
    afx_msg void OnCommandRange(UINT nID)
    {
        m_nCmdRange = nID;
    }

    DECLARE_MESSAGE_MAP()
};

// Both ends of the command range belong to it: 300 and 305 are handled, 306 is not.
BEGIN_MESSAGE_MAP(CBaseTestWnd, CWnd)
    ON_WM_NCCREATE()
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_NCHITTEST()
    ON_MESSAGE(WM_TEST_BASE, &CBaseTestWnd::OnTestBase)
    ON_REGISTERED_MESSAGE(s_nRegistered, &CBaseTestWnd::OnRegistered)
    ON_COMMAND(200, &CBaseTestWnd::OnTestCommand)
    ON_COMMAND_RANGE(300, 305, &CBaseTestWnd::OnCommandRange)
END_MESSAGE_MAP()

class CDerivedTestWnd : public CBaseTestWnd
{
public:
    // Logs before it chains, so the derived entry must come before the base entry in m_log.
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        m_log.push_back("derived size");
        CBaseTestWnd::OnSize(nType, cx, cy);
    }
    afx_msg LRESULT OnTestDerived(WPARAM, LPARAM)
    {
        return 22;
    }

    DECLARE_MESSAGE_MAP()
};

// Holds only the derived class's own entries. Everything else is found through the base map named
// in the first line, and WM_SIZE stands in both so that the lookup order matters.
BEGIN_MESSAGE_MAP(CDerivedTestWnd, CBaseTestWnd)
    ON_WM_SIZE()
    ON_MESSAGE(WM_TEST_DERIVED, &CDerivedTestWnd::OnTestDerived)
END_MESSAGE_MAP()

class MessageMapTest : public HostWindowTest
{
};

TEST_F(MessageMapTest, ObjectIsAttachedBeforeTheFirstMessage)
{
    CDerivedTestWnd wnd;
    int param = 0;
    ASSERT_TRUE(wnd.CreateTest(&m_host, &param));
    // Showing and sizing the new window may log further entries, so only the first two are fixed.
    ASSERT_GE(wnd.m_log.size(), 2u);
    EXPECT_EQ(CString("nccreate"), wnd.m_log[0]);
    EXPECT_EQ(CString("create"), wnd.m_log[1]);
    EXPECT_EQ(&param, wnd.m_lpCreateParams);
    EXPECT_EQ(wnd.m_hWnd, wnd.m_hWndInCreate);
    // Looks only for a permanent object and makes no temporary one, so a match proves that this
    // very object is mapped to the handle.
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));
}

TEST_F(MessageMapTest, HandlersOfBaseAndDerivedMapsAreFound)
{
    CDerivedTestWnd wnd;
    ASSERT_TRUE(wnd.CreateTest(&m_host));
    // The first result comes from the base class's map and the second from the derived one, both
    // through the same object.
    EXPECT_EQ(1000 + 5 + 7, wnd.SendMessage(WM_TEST_BASE, 5, 7));
    EXPECT_EQ(22, wnd.SendMessage(WM_TEST_DERIVED));
    EXPECT_EQ(0, wnd.SendMessage(WM_TEST_NONE));   // DefWindowProc
    EXPECT_EQ(33, wnd.SendMessage(s_nRegistered));
    EXPECT_EQ(HTCAPTION, wnd.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(10, 10)));

    // The derived class's own entry wins and can chain to the base handler.
    wnd.m_log.clear();
    // SIZE_RESTORED is 0, and the low and high words of lParam are width and height, which gives
    // the text "base size 0 40 30".
    wnd.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(40, 30));
    ASSERT_EQ(2u, wnd.m_log.size());
    EXPECT_EQ(CString("derived size"), wnd.m_log[0]);
    EXPECT_EQ(CString("base size 0 40 30"), wnd.m_log[1]);
}

TEST_F(MessageMapTest, ParametersAreUnpackedWithTheirSigns)
{
    CBaseTestWnd wnd;
    ASSERT_TRUE(wnd.CreateTest(&m_host));
    // -5 is packed as the word 0xFFFB. If it were unpacked without its sign, the handler would get
    // 65531.
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM((WORD)(short)-5, 17));
    EXPECT_EQ((UINT)(MK_LBUTTON | MK_SHIFT), wnd.m_nDownFlags);
    EXPECT_EQ(CPoint(-5, 17), wnd.m_ptDown);
    // The wheel distance is the signed high word of wParam: -120 travels as 0xFF88 and would read
    // as 65416 if taken as unsigned.
    EXPECT_EQ(TRUE, wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), 0));
    EXPECT_EQ(-120, wnd.m_zDelta);
}

TEST_F(MessageMapTest, CommandsAndRangesReachTheirHandlers)
{
    CBaseTestWnd wnd;
    ASSERT_TRUE(wnd.CreateTest(&m_host));
    wnd.m_log.clear();
    // A handled command answers 1, an unhandled one goes to DefWindowProc (0).
    EXPECT_EQ(1, wnd.SendMessage(WM_COMMAND, MAKEWPARAM(200, 0), 0));
    ASSERT_EQ(1u, wnd.m_log.size());
    EXPECT_EQ(CString("command"), wnd.m_log[0]);
    // The high word 1 marks an accelerator and lParam is 0 because no control sent it. The command
    // must be routed just like one from a menu, whose high word is 0.
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(303, 1), 0);   // an accelerator
    EXPECT_EQ(303u, wnd.m_nCmdRange);
    EXPECT_EQ(0, wnd.SendMessage(WM_COMMAND, MAKEWPARAM(306, 0), 0));   // outside the range
    // Still the id of the earlier command, so the handler did not run for 306.
    EXPECT_EQ(303u, wnd.m_nCmdRange);
}

// Each handler logs the arguments it got and answers a value the system acts on.
class CCrackTestWnd : public CWnd
{
public:
    // Each handler overwrites the text, so it describes the last handled message only.
    CString m_strLog;

    // Window pointers are logged as the result of a comparison, 1 for the expected object, because
    // the address itself differs from run to run.
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
    {
        m_strLog.Format("%d %u %#x", pWnd == this, nHitTest, message);
        return TRUE;
    }
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
    {
        m_strLog.Format("%d %u %#x", pDesktopWnd == GetParent(), nHitTest, message);
        return MA_NOACTIVATEANDEAT;
    }
    afx_msg UINT OnGetDlgCode()
    {
        m_strLog = "dlgcode";
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    }
    // The device context in this test is an invented number, so the handler may only compare it
    // and must not draw with it.
    afx_msg BOOL OnEraseBkgnd(CDC* pDC)
    {
        m_strLog.Format("%d", pDC->GetSafeHdc() == reinterpret_cast<HDC>(0x1234));
        return TRUE;
    }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        m_strLog.Format("%u %u %#x", nChar, nRepCnt, nFlags);
    }
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
    {
        m_strLog.Format("%u %d %d", nState, pWndOther == GetParent(), bMinimized);
    }
    afx_msg void OnCaptureChanged(CWnd* pWnd)
    {
        m_strLog.Format("%d", pWnd == GetParent());
    }
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point)
    {
        m_strLog.Format("%d %d %d", pWnd == this, point.x, point.y);
    }
    // Reads through the pointer, which shows that lParam arrives as the sender's own rectangle.
    afx_msg void OnSizing(UINT fwSide, LPRECT pRect)
    {
        m_strLog.Format("%u %d", fwSide, pRect->right);
    }
    // Returns a stock brush, which nobody has to delete and which the test can fetch again for its
    // comparison.
    afx_msg HBRUSH OnCtlColor(CDC*, CWnd* pWnd, UINT nCtlColor)
    {
        m_strLog.Format("%d %u", pWnd == GetParent(), nCtlColor);
        return static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCrackTestWnd, CWnd)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEACTIVATE()
    ON_WM_GETDLGCODE()
    ON_WM_ERASEBKGND()
    ON_WM_KEYDOWN()
    ON_WM_ACTIVATE()
    ON_WM_CAPTURECHANGED()
    ON_WM_CONTEXTMENU()
    ON_WM_SIZING()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST_F(MessageMapTest, HandlersGetTheDocumentedArgumentsAndTheirResultReachesTheSystem)
{
    CCrackTestWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, "crack", WS_CHILD | WS_VISIBLE, 0, 0, 50, 40, m_host.m_hWnd,
                             (HMENU)(UINT_PTR)101));
    const WPARAM wSelf = reinterpret_cast<WPARAM>(wnd.m_hWnd);
    const LPARAM lHost = reinterpret_cast<LPARAM>(m_host.m_hWnd);
    RECT rcSizing = { 0, 0, 77, 10 };
    // One row for each message: what is sent, the result SendMessage must return and the text the
    // handler must log. For WM_KEYDOWN, VK_LEFT is 37, the low word of lParam is the repeat count
    // 3 and the high word the flags 0x14b. For WM_CTLCOLORSTATIC the control type is the message's
    // distance from WM_CTLCOLORMSGBOX, 0x138 - 0x132 = 6.
    const struct
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT lResult;
        const char* pszLog;
    } cases[] = {
        { WM_SETCURSOR, wSelf, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), TRUE, "1 1 0x200" },
        { WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(m_host.m_hWnd), MAKELPARAM(HTCAPTION, WM_LBUTTONDOWN),
          MA_NOACTIVATEANDEAT, "1 2 0x201" },
        { WM_GETDLGCODE, VK_TAB, 0, DLGC_WANTARROWS | DLGC_WANTCHARS, "dlgcode" },
        { WM_ERASEBKGND, 0x1234, 0, TRUE, "1" },
        { WM_KEYDOWN, VK_LEFT, MAKELPARAM(3, 0x14B), 0, "37 3 0x14b" },
        { WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), lHost, 0, "2 1 1" },
        { WM_CAPTURECHANGED, 0, lHost, 0, "1" },
        { WM_CONTEXTMENU, wSelf, MAKELPARAM(0xFFFF, 0xFFFF), 0, "1 -1 -1" },   // from the keyboard
        { WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&rcSizing), TRUE, "2 77" },
        { WM_CTLCOLORSTATIC, 0, lHost, (LRESULT)::GetStockObject(GRAY_BRUSH), "1 6" },
    };
    for (const auto& c : cases)
    {
        // Without this, a message whose handler did not run would leave the previous row's text
        // behind.
        wnd.m_strLog.Empty();
        LRESULT lResult = ::SendMessage(wnd.m_hWnd, c.message, c.wParam, c.lParam);
        EXPECT_EQ(c.lResult, lResult) << "message " << std::hex << c.message;
        EXPECT_STREQ(c.pszLog, wnd.m_strLog) << "message " << std::hex << c.message;
    }
}

// ---------------------------------------------------------------------------------------------
// Control notifications and reflection

const UINT IDC_CHILD = 501;
const UINT IDC_OTHER = 502;

// A child control that handles its own notifications, which Windows sends to the parent. The
// parent's CWnd code hands them back to this object, whose map catches them with the reflect
// macros. The counters let a test see which side got a message.
class CReflectButton : public CWnd
{
public:
    int m_nClicked = 0;
    int m_nNotified = 0;
    int m_nDrawn = 0;
    // Starts with a value that differs from the code the test sends, so an unchanged field means
    // that no scroll message arrived.
    UINT m_nScrollCode = 0xFFFF;
    HBRUSH m_hbrReflect = NULL;
    BOOL m_bPassOn = FALSE;   // the _EX handler lets the parent see the click too

    afx_msg void OnReflectClicked() { ++m_nClicked; }
    // TRUE ends the routing at the child and FALSE lets the parent's map run too, hence the
    // negated flag. It shares its counter with the plain click, so tests see a running total.
    afx_msg BOOL OnReflectDoubleClicked() { ++m_nClicked; return !m_bPassOn; }
    // The value stored through pResult becomes the result of WM_NOTIFY; 55 differs from the
    // parent's 77 and 78 and so tells who answered.
    afx_msg void OnReflectNotify(NMHDR*, LRESULT* pResult) { ++m_nNotified; *pResult = 55; }
    // Counts only when the structure really describes a button, which also checks that the pointer
    // was unpacked correctly.
    afx_msg void DrawItem(LPDRAWITEMSTRUCT lpDIS) { if (lpDIS->CtlType == ODT_BUTTON) ++m_nDrawn; }
    // Returning NULL means that the child has no brush to offer, and the parent goes on to its
    // default.
    afx_msg HBRUSH CtlColor(CDC*, UINT) { return m_hbrReflect; }
    afx_msg void HScroll(UINT nSBCode, UINT) { m_nScrollCode = nSBCode; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectButton, CWnd)
    ON_CONTROL_REFLECT(BN_CLICKED, &CReflectButton::OnReflectClicked)
    ON_CONTROL_REFLECT_EX(BN_DOUBLECLICKED, &CReflectButton::OnReflectDoubleClicked)
    ON_NOTIFY_REFLECT(NM_CLICK, &CReflectButton::OnReflectNotify)
    ON_WM_DRAWITEM_REFLECT()
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_HSCROLL_REFLECT()
END_MESSAGE_MAP()

class CNotifyParent : public CWnd
{
public:
    int m_nClicked = 0;
    int m_nDoubleClicked = 0;
    int m_nEditChanged = 0;
    int m_nNotified = 0;
    UINT m_nNotifyRange = 0;
    int m_nDrawn = 0;
    BOOL m_bHandleDraw = FALSE;     // answer WM_DRAWITEM here instead of passing it to the child
    HBRUSH m_hbrParent = NULL;      // non-NULL: OnCtlColor answers without the child

    afx_msg void OnChildClicked() { ++m_nClicked; }
    afx_msg void OnChildDoubleClicked() { ++m_nDoubleClicked; }
    afx_msg void OnEditChange() { ++m_nEditChanged; }
    // Serves two codes and tells them apart in its result: 77 for NM_CLICK and 78 for NM_DBLCLK.
    afx_msg void OnChildNotify(NMHDR* pNMHDR, LRESULT* pResult)
    {
        ++m_nNotified;
        *pResult = 77 + (pNMHDR->code == NM_DBLCLK ? 1 : 0);
    }
    afx_msg void OnNotifyRange(UINT nID, NMHDR*, LRESULT*) { m_nNotifyRange = nID; }
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDIS)
    {
        // Reflection of WM_DRAWITEM happens in the base class handler, so leaving out that call
        // keeps the message from the child.
        if (m_bHandleDraw)
            ++m_nDrawn;
        else
            CWnd::OnDrawItem(nIDCtl, lpDIS);
    }
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        // As with drawing, the child is asked only through the base class call; returning early
        // bypasses it.
        if (m_hbrParent != NULL)
            return m_hbrParent;
        return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
    }

    DECLARE_MESSAGE_MAP()
};

// The IDC_CHILD entries compete with the child's reflect handlers for BN_CLICKED, BN_DOUBLECLICKED
// and NM_CLICK. NM_DBLCLK has an entry only here, so it reaches the parent in any case.
BEGIN_MESSAGE_MAP(CNotifyParent, CWnd)
    ON_BN_CLICKED(IDC_CHILD, &CNotifyParent::OnChildClicked)
    ON_BN_DOUBLECLICKED(IDC_CHILD, &CNotifyParent::OnChildDoubleClicked)
    ON_EN_CHANGE(IDC_OTHER, &CNotifyParent::OnEditChange)
    ON_NOTIFY(NM_CLICK, IDC_CHILD, &CNotifyParent::OnChildNotify)
    ON_NOTIFY(NM_DBLCLK, IDC_CHILD, &CNotifyParent::OnChildNotify)
    ON_NOTIFY_RANGE(NM_RCLICK, 600, 610, &CNotifyParent::OnNotifyRange)
    ON_WM_DRAWITEM()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class ReflectionTest : public HostWindowTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to run first because m_host is the parent of the window created
        // next.
        HostWindowTest::SetUp();
        ASSERT_TRUE(m_parent.Create(NULL, "parent", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &m_host, 400));
    }
    void TearDown() override
    {
        // Takes the windows down from the inside out: child, parent, then the host.
        m_child.DestroyWindow();
        m_parent.DestroyWindow();
        HostWindowTest::TearDown();
    }
    // The tests create the button themselves because each needs its own style, such as
    // BS_OWNERDRAW for the drawing messages.
    BOOL CreateChildButton(DWORD dwStyle)
    {
        return m_child.Create("BUTTON", "b", WS_CHILD | WS_VISIBLE | dwStyle, CRect(10, 10, 90, 40), &m_parent, IDC_CHILD);
    }
    // Builds a notification by hand and sends it as a control would. SendMessage returns only
    // after handling is finished, so the structure can live on the stack. The result is whatever
    // the handler stored through pResult.
    LRESULT SendNotify(HWND hWndFrom, UINT_PTR idFrom, UINT code)
    {
        NMHDR nm;
        nm.hwndFrom = hWndFrom;
        nm.idFrom = idFrom;
        nm.code = code;
        return m_parent.SendMessage(WM_NOTIFY, idFrom, (LPARAM)&nm);
    }

    CNotifyParent m_parent;
    CReflectButton m_child;
};

TEST_F(ReflectionTest, ControlNotificationGoesToTheChildsReflectHandlerFirst)
{
    ASSERT_TRUE(CreateChildButton(BS_PUSHBUTTON | BS_NOTIFY));
    // A real click: the button sends BN_CLICKED to the parent, which reflects it.
    m_child.SendMessage(BM_CLICK);
    EXPECT_EQ(1, m_child.m_nClicked);
    // The plain reflect macro always counts as handled, so the parent's own BN_CLICKED entry must
    // stay silent.
    EXPECT_EQ(0, m_parent.m_nClicked);

    // The _EX form decides whether the parent sees the notification as well.
    const WPARAM wDouble = MAKEWPARAM(IDC_CHILD, BN_DOUBLECLICKED);
    // Sent by hand, with the child's handle in lParam to name the control to reflect to. The
    // child's count goes from 1 to 2 while the parent still sees nothing.
    m_parent.SendMessage(WM_COMMAND, wDouble, (LPARAM)m_child.m_hWnd);
    EXPECT_EQ(2, m_child.m_nClicked);
    EXPECT_EQ(0, m_parent.m_nDoubleClicked);
    // From now on the child's handler returns FALSE: its count reaches 3 and the parent's entry
    // runs for the first time.
    m_child.m_bPassOn = TRUE;
    m_parent.SendMessage(WM_COMMAND, wDouble, (LPARAM)m_child.m_hWnd);
    EXPECT_EQ(3, m_child.m_nClicked);
    EXPECT_EQ(1, m_parent.m_nDoubleClicked);
}

TEST_F(ReflectionTest, ParentHandlesNotificationsOfControlsWithoutReflection)
{
    // A control without an object of ours: the parent's map takes the notification.
    HWND hWndEdit = ::CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 50, 80, 20, m_parent.m_hWnd,
                                     (HMENU)(UINT_PTR)IDC_OTHER, NULL, NULL);
    ASSERT_TRUE(hWndEdit != NULL);
    ::SetWindowText(hWndEdit, "changed");
    // Setting the text of an edit control makes it send EN_CHANGE to its parent.
    EXPECT_EQ(1, m_parent.m_nEditChanged);

    // The entry is chosen by the sending control's own id.
    EXPECT_EQ(0, SendNotify(hWndEdit, IDC_OTHER, NM_CLICK));
    // The parent maps NM_CLICK for IDC_CHILD only, so the same code from IDC_OTHER finds no entry.
    EXPECT_EQ(0, m_parent.m_nNotified);
    ::SetWindowLongPtr(hWndEdit, GWLP_ID, IDC_CHILD);
    EXPECT_EQ(77, SendNotify(hWndEdit, IDC_CHILD, NM_CLICK));
    EXPECT_EQ(1, m_parent.m_nNotified);
    ::SetWindowLongPtr(hWndEdit, GWLP_ID, 605);
    // The result is not checked because the range handler stores none; 605 lies within 600 to 610.
    SendNotify(hWndEdit, 605, NM_RCLICK);
    EXPECT_EQ(605u, m_parent.m_nNotifyRange);
    ::DestroyWindow(hWndEdit);
}

TEST_F(ReflectionTest, NotifyReflectHandlerAnswersForTheParent)
{
    ASSERT_TRUE(CreateChildButton(BS_PUSHBUTTON));
    EXPECT_EQ(55, SendNotify(m_child.m_hWnd, IDC_CHILD, NM_CLICK));
    EXPECT_EQ(1, m_child.m_nNotified);
    // The reflected handler answered, so the parent's entry for the same code and id did not run.
    EXPECT_EQ(0, m_parent.m_nNotified);
    // No reflected handler for this code: the parent's entry runs.
    EXPECT_EQ(78, SendNotify(m_child.m_hWnd, IDC_CHILD, NM_DBLCLK));
    EXPECT_EQ(1, m_parent.m_nNotified);
}

TEST_F(ReflectionTest, OwnerDrawReachesTheChildUnlessTheParentHandlesIt)
{
    ASSERT_TRUE(CreateChildButton(BS_OWNERDRAW));
    m_child.Invalidate();
    // UpdateWindow paints at once instead of waiting for a message loop. The button then sends
    // WM_DRAWITEM to its parent, which passes it back.
    m_child.UpdateWindow();
    // Windows may ask for more than one drawing, so the count has only a lower limit.
    EXPECT_GE(m_child.m_nDrawn, 1);

    m_parent.m_bHandleDraw = TRUE;
    // The child has already drawn, so the second half compares with this count and not with zero.
    int nBefore = m_child.m_nDrawn;
    m_child.Invalidate();
    m_child.UpdateWindow();
    EXPECT_EQ(nBefore, m_child.m_nDrawn);
    EXPECT_GE(m_parent.m_nDrawn, 1);
}

TEST_F(ReflectionTest, ColourAndScrollMessagesAreReflected)
{
    ASSERT_TRUE(CreateChildButton(BS_PUSHBUTTON));
    // Two separate brushes have different handles, so the returned handle alone tells whether
    // child or parent answered.
    CBrush brChild(RGB(1, 2, 3));
    CBrush brParent(RGB(4, 5, 6));
    HDC hDC = ::GetDC(m_child.m_hWnd);

    m_child.m_hbrReflect = (HBRUSH)brChild.GetSafeHandle();
    EXPECT_EQ((LRESULT)brChild.GetSafeHandle(),
              m_parent.SendMessage(WM_CTLCOLORBTN, (WPARAM)hDC, (LPARAM)m_child.m_hWnd));
    // A NULL brush from the child leaves the colour to the parent's default.
    m_child.m_hbrReflect = NULL;
    EXPECT_NE((LRESULT)brChild.GetSafeHandle(),
              m_parent.SendMessage(WM_CTLCOLORBTN, (WPARAM)hDC, (LPARAM)m_child.m_hWnd));
    // A parent handler that does not call the base class answers alone.
    m_child.m_hbrReflect = (HBRUSH)brChild.GetSafeHandle();
    // Both sides now offer a brush; getting the parent's back shows that the child was not asked.
    m_parent.m_hbrParent = (HBRUSH)brParent.GetSafeHandle();
    EXPECT_EQ((LRESULT)brParent.GetSafeHandle(),
              m_parent.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)hDC, (LPARAM)m_child.m_hWnd));
    ::ReleaseDC(m_child.m_hWnd, hDC);

    // The scroll code is the low word of wParam, and lParam names the control that scrolls, which
    // is where the message is reflected to.
    m_parent.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), (LPARAM)m_child.m_hWnd);
    EXPECT_EQ((UINT)SB_PAGERIGHT, m_child.m_nScrollCode);
}

} // namespace
