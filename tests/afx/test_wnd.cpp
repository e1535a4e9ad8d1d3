// CWnd: handle maps, subclassing of real controls, self-deleting windows, the pump's
// pre-translation walk, window classes, frames and a few compound operations.
#include "testpch.h"
#include "AfxWndTestUtil.h"

namespace
{

// Adds nothing to its base; it gives these tests a suite name of their own and the m_host window
// they use as parent.
class WndTest : public HostWindowTest
{
};

// ---------------------------------------------------------------------------------------------
// Handle maps

TEST_F(WndTest, TemporaryWrappersLiveUntilTheTempMapsAreDeleted)
{
    HWND hWnd = ::CreateWindowEx(0, "STATIC", "plain", WS_CHILD, 0, 0, 10, 10, m_host.m_hWnd, NULL, NULL, NULL);
    ASSERT_TRUE(hWnd != NULL);
    // Clears wrappers left from earlier calls, so that the count of 1 below stands for this window
    // alone.
    AfxDeleteTempMaps();
    // The window was made by the plain API, so no permanent object belongs to it and FromHandle
    // has to make a temporary one.
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hWnd));
    CWnd* pTemp = CWnd::FromHandle(hWnd);
    ASSERT_TRUE(pTemp != NULL);
    EXPECT_EQ(hWnd, pTemp->m_hWnd);
    EXPECT_EQ(pTemp, CWnd::FromHandle(hWnd));   // one wrapper per handle
    EXPECT_EQ(1u, TempWndCount());
    EXPECT_EQ(NULL, CWnd::FromHandle(NULL));

    // The permanent object is found before any temporary one.
    EXPECT_EQ(&m_host, CWnd::FromHandle(m_host.m_hWnd));
    EXPECT_EQ(&m_host, CWnd::FromHandlePermanent(m_host.m_hWnd));

    // Idle time (here the thread's OnIdle) deletes the wrapper and leaves the window.
    CWinThread thread;
    thread.OnIdle(0);
    EXPECT_EQ(0u, TempWndCount());
    EXPECT_TRUE(::IsWindow(hWnd));
    ::DestroyWindow(hWnd);
}

TEST_F(WndTest, AttachAndDetachOwnership)
{
    HWND hWnd = ::CreateWindowEx(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, m_host.m_hWnd, NULL, NULL, NULL);
    {
        // The inner scope makes the destructor run while the test can still ask about the window.
        CWnd wnd;
        ASSERT_TRUE(wnd.Attach(hWnd));
        EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(hWnd));
        CWnd other;
        EXPECT_FALSE(other.Attach(hWnd));   // one object per window
        EXPECT_FALSE(wnd.Attach(m_host.m_hWnd));   // one window per object
        // Detach hands back the handle and removes the map entry, so the destructor at the end of
        // this scope has no window to destroy.
        EXPECT_EQ(hWnd, wnd.Detach());
        EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hWnd));
    }
    EXPECT_TRUE(::IsWindow(hWnd));   // a detached window outlives the object
    {
        CWnd wnd;
        ASSERT_TRUE(wnd.Attach(hWnd));
    }
    EXPECT_FALSE(::IsWindow(hWnd));   // an attached one does not
    CWnd bad;
    // Attach also refuses a value that is not the handle of an existing window.
    EXPECT_FALSE(bad.Attach((HWND)(UINT_PTR)0x12345678));
    CWnd* volatile pNull = NULL;
    EXPECT_EQ(NULL, pNull->GetSafeHwnd());
}

// ---------------------------------------------------------------------------------------------
// Subclassing real controls

class CSubclassedEdit : public CWnd
{
public:
    // Counts the WM_CHAR messages that came through the message map.
    int m_nChars = 0;
    int m_nPreSubclass = 0;
    // Runs when a control is taken over. The count stays at 1 in the test although SubclassDlgItem
    // is called twice, as the first call finds no control.
    virtual void PreSubclassWindow() { ++m_nPreSubclass; }
    // Reached through the message map. The character goes on to the edit control's own procedure,
    // which inserts it, so 'a' arrives there as 'A'. MAKELPARAM puts the repeat count and flags
    // back into the single lParam they were split from.
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        ++m_nChars;
        // Upper-case on the way through: the control gets what Default passes on.
        CWnd::DefWindowProc(WM_CHAR, (WPARAM)toupper((int)nChar), MAKELPARAM(nRepCnt, nFlags));
    }
    DECLARE_MESSAGE_MAP()
};

// WM_CHAR is the one message with an entry; the others pass through CWnd to the control.
BEGIN_MESSAGE_MAP(CSubclassedEdit, CWnd)
    ON_WM_CHAR()
END_MESSAGE_MAP()

TEST_F(WndTest, SubclassedEditSeesMessagesAndTheControlStillWorks)
{
    const int IDC_EDIT = 321;
    HWND hWndEdit = ::CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, m_host.m_hWnd,
                                     (HMENU)(UINT_PTR)IDC_EDIT, NULL, NULL);
    ASSERT_TRUE(hWndEdit != NULL);
    // Kept for comparison with the procedure in place after UnsubclassWindow.
    LONG_PTR pfnOriginal = ::GetWindowLongPtr(hWndEdit, GWLP_WNDPROC);

    CSubclassedEdit edit;
    // No child has the ID 322, so this fails and must leave edit unattached, or the next call
    // could not succeed.
    EXPECT_FALSE(edit.SubclassDlgItem(IDC_EDIT + 1, &m_host));
    ASSERT_TRUE(edit.SubclassDlgItem(IDC_EDIT, &m_host));
    EXPECT_EQ(1, edit.m_nPreSubclass);
    EXPECT_EQ(hWndEdit, edit.m_hWnd);
    EXPECT_EQ(&edit, CWnd::FromHandlePermanent(hWndEdit));
    EXPECT_EQ((LONG_PTR)AfxGetAfxWndProc(), ::GetWindowLongPtr(hWndEdit, GWLP_WNDPROC));

    edit.SendMessage(WM_CHAR, 'a', 1);
    edit.SendMessage(WM_CHAR, 'b', 1);
    EXPECT_EQ(2, edit.m_nChars);
    CString strText;
    edit.GetWindowText(strText);
    EXPECT_EQ(CString("AB"), strText);
    // Messages without an entry reach the control unchanged.
    edit.SendMessage(EM_SETSEL, 0, -1);
    // Selecting 0 to -1 covers the whole text, so "AB" is replaced rather than extended. No
    // WM_CHAR is involved, so "xyz" stays in lower case.
    edit.SendMessage(EM_REPLACESEL, FALSE, (LPARAM)"xyz");
    edit.GetWindowText(strText);
    EXPECT_EQ(CString("xyz"), strText);

    // Gives the control its old procedure back and releases the handle, but keeps the window alive
    // for the checks below.
    EXPECT_EQ(hWndEdit, edit.UnsubclassWindow());
    EXPECT_EQ(NULL, edit.m_hWnd);
    EXPECT_EQ(pfnOriginal, ::GetWindowLongPtr(hWndEdit, GWLP_WNDPROC));
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hWndEdit));
    ::SendMessage(hWndEdit, WM_CHAR, 'c', 1);
    // The 'c' goes straight to the control: it is not counted, and it shows up in lower case after
    // "xyz".
    EXPECT_EQ(2, edit.m_nChars);
    char sz[16];
    ::GetWindowText(hWndEdit, sz, sizeof(sz));
    EXPECT_STREQ("xyzc", sz);
    ::DestroyWindow(hWndEdit);
}

TEST_F(WndTest, CreatedButtonKeepsItsOwnBehaviour)
{
    CButton check;
    ASSERT_TRUE(check.Create("check", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 80, 20), &m_host, 77));
    EXPECT_EQ(&check, CWnd::FromHandlePermanent(check.m_hWnd));
    // Holds the button class's own window procedure, to which unhandled messages are passed.
    // Without it the button would neither paint nor toggle.
    EXPECT_TRUE(check.m_pfnSuper != NULL);
    // BS_AUTOCHECKBOX toggles its own state on a click, so the checked state proves that the
    // message got to the button's code.
    check.SendMessage(BM_CLICK);
    EXPECT_EQ(BST_CHECKED, check.GetCheck());
    EXPECT_EQ(77, check.GetDlgCtrlID());
    EXPECT_EQ(&check, m_host.GetDlgItem(77));
    // Copied first, because DestroyWindow resets m_hWnd to NULL.
    HWND hWnd = check.m_hWnd;
    EXPECT_TRUE(check.DestroyWindow());
    EXPECT_EQ(NULL, check.m_hWnd);
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hWnd));
}

// ---------------------------------------------------------------------------------------------
// Windows that delete themselves

const UINT WM_TEST_SUICIDE = WM_APP + 10;

// Must be created with new, since it deletes itself at the end of its window's life. The flag it
// reports to belongs to the test and outlives it.
class CSelfDeletingWnd : public CWnd
{
public:
    explicit CSelfDeletingWnd(bool* pDeleted) : m_pDeleted(pDeleted) {}
    // Once the object is freed, this flag is all the test can still look at.
    virtual ~CSelfDeletingWnd() { *m_pDeleted = true; }
    // The last call a window object gets, after its handle has been detached. Nothing may touch a
    // member once this returns.
    virtual void PostNcDestroy() { delete this; }
    afx_msg LRESULT OnSuicide(WPARAM wParam, LPARAM)
    {
        // The whole teardown happens inside this call: WM_NCDESTROY arrives, PostNcDestroy runs
        // and the object is deleted before DestroyWindow returns.
        DestroyWindow();
        return (LRESULT)wParam;   // only locals after the object is gone
    }
    bool* m_pDeleted;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfDeletingWnd, CWnd)
    ON_MESSAGE(WM_TEST_SUICIDE, &CSelfDeletingWnd::OnSuicide)
END_MESSAGE_MAP()

TEST_F(WndTest, WindowDeletesItselfInsideItsOwnHandler)
{
    bool bDeleted = false;
    CSelfDeletingWnd* pWnd = new CSelfDeletingWnd(&bDeleted);
    ASSERT_TRUE(pWnd->Create(NULL, "", WS_CHILD, CRect(0, 0, 10, 10), &m_host, 1));
    // pWnd is dangling after the message below, so the handle has to be saved now.
    HWND hWnd = pWnd->m_hWnd;
    // The 5 has to travel back through the framework's window procedure after the object that
    // handled the message is gone, so that code must not use the object either.
    EXPECT_EQ(5, ::SendMessage(hWnd, WM_TEST_SUICIDE, 5, 0));
    EXPECT_TRUE(bDeleted);
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hWnd));
}

TEST_F(WndTest, WindowDeletesItselfWhenDestroyedFromOutside)
{
    bool bDeleted = false;
    CSelfDeletingWnd* pWnd = new CSelfDeletingWnd(&bDeleted);
    ASSERT_TRUE(pWnd->Create(NULL, "", WS_CHILD, CRect(0, 0, 10, 10), &m_host, 1));
    HWND hWnd = pWnd->m_hWnd;
    ::DestroyWindow(m_host.m_hWnd);   // the parent takes its children along
    // No member of pWnd was called here: WM_NCDESTROY sent to the child was enough to delete the
    // object.
    EXPECT_TRUE(bDeleted);
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(NULL, m_host.m_hWnd);
}

// Refuses its own creation, and like the class above deletes itself in PostNcDestroy, so it too
// must come from new.
class CFailingCreateWnd : public CWnd
{
public:
    bool* m_pDeleted;
    explicit CFailingCreateWnd(bool* pDeleted) : m_pDeleted(pDeleted) {}
    virtual ~CFailingCreateWnd() { *m_pDeleted = true; }
    virtual void PostNcDestroy() { delete this; }
    // Returning -1 from WM_CREATE makes Windows destroy the half-made window and CreateWindowEx
    // return NULL.
    afx_msg int OnCreate(LPCREATESTRUCT) { return -1; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFailingCreateWnd, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST_F(WndTest, FailedCreationCleansUpThroughPostNcDestroy)
{
    bool bDeleted = false;
    CFailingCreateWnd* pWnd = new CFailingCreateWnd(&bDeleted);
    // The window is destroyed, and the object with it, before Create returns FALSE. The caller
    // must therefore neither use nor delete pWnd after a failure.
    EXPECT_FALSE(pWnd->Create(NULL, "", WS_CHILD, CRect(0, 0, 10, 10), &m_host, 1));
    EXPECT_TRUE(bDeleted);
    // Unknown class: PreCreateWindow passes, CreateWindowEx fails before any message.
    CWnd wnd;
    // A plain CWnd can sit on the stack, as its PostNcDestroy does not delete it.
    EXPECT_FALSE(wnd.CreateEx(0, "NoSuchClassAnywhere", "", WS_POPUP, 0, 0, 1, 1, NULL, NULL));
    EXPECT_EQ(NULL, wnd.m_hWnd);
}

// ---------------------------------------------------------------------------------------------
// The message pump

class CPreTranslateWnd : public CWnd
{
public:
    // The windows of one test share a log, so its order shows which window saw the key first.
    // pszName tells their entries apart.
    CPreTranslateWnd(std::vector<CString>* pLog, const char* pszName, UINT nEatKey)
        : m_pLog(pLog), m_strName(pszName), m_nEatKey(nEatKey) {}
    // Returning TRUE eats the message: the walk stops and the message is not dispatched. Anything
    // but WM_KEYDOWN is ignored, so stray messages leave no trace in the log.
    virtual BOOL PreTranslateMessage(MSG* pMsg)
    {
        if (pMsg->message != WM_KEYDOWN)
            return FALSE;
        m_pLog->push_back("pre " + m_strName);
        return pMsg->wParam == m_nEatKey;
    }
    // Runs when the key is dispatched, which happens if no window on the way up has eaten it.
    afx_msg void OnKeyDown(UINT, UINT, UINT) { m_pLog->push_back("key " + m_strName); }
    std::vector<CString>* m_pLog;
    CString m_strName;
    UINT m_nEatKey;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPreTranslateWnd, CWnd)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

TEST_F(WndTest, PumpOffersMessagesUpTheParentChainFirst)
{
    std::vector<CString> log;
    CPreTranslateWnd top(&log, "top", VK_F7);
    CPreTranslateWnd parent(&log, "parent", VK_F5);
    // 0 matches none of the keys posted below, so the child lets them all pass.
    CPreTranslateWnd child(&log, "child", 0);
    ASSERT_TRUE(top.CreateEx(0, NULL, "top", WS_POPUP, 0, 0, 50, 50, NULL, NULL));
    ASSERT_TRUE(parent.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 40), &top, 1));
    ASSERT_TRUE(child.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), &parent, 2));
    // Empties the queue of messages left by the creation. PumpMessage handles one message per
    // call, and that one has to be the key.
    PumpMessages();

    CWinThread thread;
    // The walk ends at the thread's main window, here the top of the chain.
    thread.m_pMainWnd = &top;
    // The expected log is compared with its order. With VK_F6 the three "pre" entries precede "key
    // child", so the whole chain is asked before the key reaches its target.
    struct Case { UINT vk; std::vector<CString> expected; } cases[] = {
        { VK_F5, { "pre child", "pre parent" } },                                  // eaten by the parent
        { VK_F6, { "pre child", "pre parent", "pre top", "key child" } },          // nobody eats it
        { VK_F7, { "pre child", "pre parent", "pre top" } },                       // eaten by the top
    };
    for (const Case& c : cases)
    {
        log.clear();
        ASSERT_TRUE(child.PostMessage(WM_KEYDOWN, c.vk, 1));
        // Function keys produce no WM_CHAR when translated, so one call uses up the posted key and
        // leaves nothing for the next row.
        ASSERT_TRUE(thread.PumpMessage());
        EXPECT_EQ(c.expected, log) << "key " << c.vk;
    }
    thread.m_pMainWnd = NULL;
}

// Notes the number of temporary wrappers at the first idle call and then ends its own loop, so
// that Run returns.
class CIdleThread : public CWinThread
{
public:
    int m_nIdle = 0;
    size_t m_nTempsAtFirstIdle = 0;
    virtual BOOL OnIdle(LONG lCount)
    {
        // Has to come before the base call, which deletes the temporaries. The post-increment
        // makes this true for the first call alone, so later calls do not overwrite the number.
        if (m_nIdle++ == 0)
            m_nTempsAtFirstIdle = TempWndCount();
        // The result is kept and returned, so the quit message doesn't change what the loop learns
        // about further idle work.
        BOOL bMore = CWinThread::OnIdle(lCount);
        if (lCount == 0)
            ::PostQuitMessage(7);
        return bMore;
    }
};

TEST_F(WndTest, RunCallsOnIdleWhichDeletesTemporariesAndEndsOnQuit)
{
    HWND hWnd = ::CreateWindowEx(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, m_host.m_hWnd, NULL, NULL, NULL);
    PumpMessages();
    // Follows the pumping, so that wrappers made there go too. The FromHandle call below then
    // leaves exactly one for the first idle call to find.
    AfxDeleteTempMaps();
    CWnd::FromHandle(hWnd);
    CIdleThread thread;
    // Run returns the code passed to PostQuitMessage.
    EXPECT_EQ(7, thread.Run());
    EXPECT_GE(thread.m_nIdle, 1);
    EXPECT_EQ(1u, thread.m_nTempsAtFirstIdle);
    EXPECT_EQ(0u, TempWndCount());
    ::DestroyWindow(hWnd);
}

// ---------------------------------------------------------------------------------------------
// Window classes and frames

TEST_F(WndTest, RegisteredClassNamesAreStable)
{
    HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
    // The name depends on the arguments: equal ones give the same name, while adding CS_HREDRAW
    // gives another. Callers can thus repeat the call without piling up classes.
    CString strFirst = AfxRegisterWndClass(CS_DBLCLKS, hArrow, (HBRUSH)(COLOR_BTNFACE + 1));
    CString strSecond = AfxRegisterWndClass(CS_DBLCLKS, hArrow, (HBRUSH)(COLOR_BTNFACE + 1));
    CString strOther = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW, hArrow, (HBRUSH)(COLOR_BTNFACE + 1));
    EXPECT_EQ(strFirst, strSecond);
    EXPECT_NE(strFirst, strOther);
    EXPECT_EQ(0, strFirst.Find("Afx:"));
    WNDCLASS wc;
    // Looks the class up under the module that registered it, to confirm that the name stands for
    // a real class with the style and cursor asked for.
    ASSERT_TRUE(::GetClassInfo(AfxGetInstanceHandle(), strFirst, &wc));
    EXPECT_EQ((UINT)CS_DBLCLKS, wc.style);
    EXPECT_EQ(hArrow, wc.hCursor);

    CWnd wnd;
    ASSERT_TRUE(wnd.Create(strFirst, "", WS_CHILD, CRect(0, 0, 10, 10), &m_host, 1));
    // Registering an existing class again succeeds.
    wc.lpszClassName = strFirst;
    EXPECT_TRUE(AfxRegisterClass(&wc));
    EXPECT_FALSE(AfxRegisterClass(NULL));
}

// Needs no PostNcDestroy of its own: frame windows delete themselves there, so this class just
// reports its destruction and must be created with new.
class CCountedMiniFrame : public CMiniFrameWnd
{
public:
    explicit CCountedMiniFrame(bool* pDeleted) : m_pDeleted(pDeleted) {}
    virtual ~CCountedMiniFrame() { *m_pDeleted = true; }
    bool* m_pDeleted;
};

TEST_F(WndTest, MiniFrameIsAToolWindowDeletedWithItsWindow)
{
    bool bDeleted = false;
    CCountedMiniFrame* pFrame = new CCountedMiniFrame(&bDeleted);
    ASSERT_TRUE(pFrame->Create(NULL, NULL, WS_POPUP | MFS_SYNCACTIVE | MFS_THICKFRAME, CRect(0, 0, 60, 40), &m_host));
    // The test doesn't ask for this style; the mini frame adds it on its own.
    EXPECT_TRUE(pFrame->GetExStyle() & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(pFrame->GetStyle() & WS_THICKFRAME);
    // For a WS_POPUP window the parent argument becomes the owner, so GW_OWNER is the relation to
    // ask for.
    EXPECT_EQ(m_host.m_hWnd, ::GetWindow(pFrame->m_hWnd, GW_OWNER));
    pFrame->DestroyWindow();
    EXPECT_TRUE(bDeleted);
}

TEST_F(WndTest, FrameSizesItsPaneToTheClientArea)
{
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CWnd pane;
    // The frame's layout gives the space left over to the child with this ID. With another ID the
    // pane would stay at 10 by 10.
    ASSERT_TRUE(pane.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pFrame, AFX_IDW_PANE_FIRST));
    // The new size differs from the 300 by 200 of the creation, so WM_SIZE is sent and the frame
    // lays out its children again.
    pFrame->MoveWindow(0, 0, 260, 180);
    CRect rcClient;
    CRect rcPane;
    pFrame->GetClientRect(&rcClient);
    pane.GetWindowRect(&rcPane);
    // GetWindowRect returns screen coordinates and GetClientRect starts at (0,0), so the pane has
    // to be converted before the two compare.
    pFrame->ScreenToClient(&rcPane);
    EXPECT_EQ(rcClient, rcPane);
    pFrame->DestroyWindow();   // deletes the frame; the pane went with its window
    EXPECT_EQ(NULL, pane.m_hWnd);
}

// ---------------------------------------------------------------------------------------------
// Compound operations

TEST_F(WndTest, RelativesAndCentring)
{
    CWnd child;
    CWnd grandchild;
    ASSERT_TRUE(child.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(20, 10, 220, 110), &m_host, 1));
    ASSERT_TRUE(grandchild.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &child, 2));
    EXPECT_EQ(&child, grandchild.GetParent());
    // GetParent goes up one step, while these two climb past child to the window at the top.
    EXPECT_EQ(&m_host, grandchild.GetParentOwner());
    EXPECT_EQ(&m_host, grandchild.GetTopLevelParent());
    // ID 2 belongs to a child of child, so a search of the host's direct children would miss it.
    EXPECT_EQ(&grandchild, m_host.GetDescendantWindow(2));
    EXPECT_EQ(&m_host, CWnd::GetSafeOwner(&grandchild));

    grandchild.CenterWindow();
    CRect rc;
    grandchild.GetWindowRect(&rc);
    child.ScreenToClient(&rc);
    // The parent's client area is 200 by 100 and the window 40 by 20, so its corner is at (200 -
    // 40) / 2 = 80 and (100 - 20) / 2 = 40.
    EXPECT_EQ(CRect(80, 40, 120, 60), rc);

    // Style changes report whether anything changed.
    EXPECT_TRUE(grandchild.ModifyStyle(0, WS_BORDER));
    // The border is already set, so the same call now has nothing to change and returns FALSE.
    EXPECT_FALSE(grandchild.ModifyStyle(0, WS_BORDER));
    EXPECT_TRUE(grandchild.GetStyle() & WS_BORDER);
}

TEST_F(WndTest, MessagesToDescendants)
{
    CMessageRecorder rec;
    CWnd child;
    CWnd grandchild;
    ASSERT_TRUE(child.Create(NULL, "", WS_CHILD, CRect(0, 0, 50, 50), &m_host, 1));
    ASSERT_TRUE(grandchild.Create(NULL, "", WS_CHILD, CRect(0, 0, 20, 20), &child, 2));
    // One recorder subclasses both windows, so its single list also shows the order in which they
    // got the message.
    rec.Subclass(child.m_hWnd);
    rec.Subclass(grandchild.m_hWnd);
    rec.SetFilter({ WM_APP + 20 });
    m_host.SendMessageToDescendants(WM_APP + 20, 1, 2);
    // The wildcards leave code and ID unchecked; message and window must match. The parent comes
    // before its own child.
    EXPECT_TRUE(rec.Matches({ ExpectedMsg(WM_APP + 20, ExpectedMsg::kAnyCode, ExpectedMsg::kAnyId, child.m_hWnd),
                              ExpectedMsg(WM_APP + 20, ExpectedMsg::kAnyCode, ExpectedMsg::kAnyId, grandchild.m_hWnd) }));
    rec.Clear();
    // FALSE turns off the descent into deeper levels, so the grandchild gets nothing.
    m_host.SendMessageToDescendants(WM_APP + 20, 1, 2, FALSE);
    EXPECT_TRUE(rec.Matches({ ExpectedMsg(WM_APP + 20, ExpectedMsg::kAnyCode, ExpectedMsg::kAnyId, child.m_hWnd) }));
}

TEST_F(WndTest, TextOfWindowsAndItems)
{
    CWnd edit;
    ASSERT_TRUE(edit.Create("EDIT", "", WS_CHILD, CRect(0, 0, 100, 20), &m_host, 5));
    edit.SetWindowText("中文 text");
    CString str;
    edit.GetWindowText(str);
    EXPECT_EQ(CString("中文 text"), str);
    // Both lengths must count the same units, or a buffer sized by one would not fit text that
    // isn't plain ASCII.
    EXPECT_EQ(str.GetLength(), edit.GetWindowTextLength());
    // TRUE marks the value as signed. Without it the bits of -42 would be written as 4294967254.
    m_host.SetDlgItemInt(5, (UINT)-42, TRUE);
    BOOL bTrans = FALSE;
    EXPECT_EQ(-42, (int)m_host.GetDlgItemInt(5, &bTrans, TRUE));
    EXPECT_TRUE(bTrans);
    EXPECT_EQ(3, m_host.GetDlgItemText(5, str));
    EXPECT_EQ(CString("-42"), str);
    // A missing item returns 0 and also empties str, which still held "-42" from the call before.
    EXPECT_EQ(0, m_host.GetDlgItemText(999, str));
    EXPECT_TRUE(str.IsEmpty());
}

} // namespace

namespace
{

// The tools of the thread's framework tool tip, found through the window that owns it.
std::vector<UINT_PTR> FrameworkTools(HWND hWndOwner)
{
    // Walks the top-level tool tip windows; passing the previous window to FindWindowEx continues
    // the search behind it. The list stays empty if the owner has no tool tip.
    std::vector<UINT_PTR> ids;
    for (HWND hWnd = ::FindWindowEx(NULL, NULL, TOOLTIPS_CLASS, NULL); hWnd != NULL;
         hWnd = ::FindWindowEx(NULL, hWnd, TOOLTIPS_CLASS, NULL))
    {
        // The search covers the whole desktop, including other processes. They must be skipped, as
        // the TOOLINFO pointer sent below means nothing in another process.
        if (::GetWindow(hWnd, GW_OWNER) != hWndOwner)
            continue;
        int nCount = (int)::SendMessage(hWnd, TTM_GETTOOLCOUNT, 0, 0);
        for (int i = 0; i < nCount; ++i)
        {
            TOOLINFO ti;
            memset(&ti, 0, sizeof(ti));
            // The control goes by cbSize to tell which layout of the structure it was given, so it
            // must be set before the call.
            ti.cbSize = TTTOOLINFOA_V2_SIZE;
            if (::SendMessage(hWnd, TTM_ENUMTOOLS, i, (LPARAM)&ti))
                ids.push_back(ti.uId);
        }
    }
    return ids;
}

TEST_F(WndTest, ToolTipsFollowTheToolUnderTheMouse)
{
    CWnd child;
    ASSERT_TRUE(child.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 40), &m_host, 9));
    // The return value is the previous state, not success: FALSE at first, then TRUE because tool
    // tips are already on.
    EXPECT_FALSE(m_host.EnableToolTips(TRUE));
    EXPECT_TRUE(m_host.EnableToolTips(TRUE));

    // The rows run in order on one tool tip: the child's tool appears, goes away over empty space
    // and must come back in the third row. A tool's ID is the child's window handle.
    struct Case { HWND hWndTarget; CPoint ptClient; std::vector<UINT_PTR> tools; } cases[] = {
        { child.m_hWnd, CPoint(5, 5), { (UINT_PTR)child.m_hWnd } },   // over the child
        { m_host.m_hWnd, CPoint(200, 200), {} },                      // over empty client area
        { child.m_hWnd, CPoint(1, 1), { (UINT_PTR)child.m_hWnd } },
    };
    for (const Case& c : cases)
    {
        MSG msg;
        memset(&msg, 0, sizeof(msg));
        msg.hwnd = c.hWndTarget;
        msg.message = WM_MOUSEMOVE;
        msg.lParam = MAKELPARAM(c.ptClient.x, c.ptClient.y);
        // lParam holds client coordinates but MSG::pt holds screen coordinates, so the same point
        // is stored here and then converted.
        msg.pt = c.ptClient;
        ::ClientToScreen(c.hWndTarget, &msg.pt);
        // Called directly, without posting anything. FALSE means that the tool tip code has looked
        // at the mouse message but left it for normal dispatch.
        EXPECT_FALSE(CWnd::WalkPreTranslateTree(m_host.m_hWnd, &msg));
        EXPECT_EQ(c.tools, FrameworkTools(m_host.m_hWnd));
    }
    m_host.EnableToolTips(FALSE);
    // Turning tool tips off must also remove the tool that the third row left registered.
    EXPECT_TRUE(FrameworkTools(m_host.m_hWnd).empty());
}

} // namespace
