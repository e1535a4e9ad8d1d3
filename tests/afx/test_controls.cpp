// The user32 control wrappers against the real controls, and the owner-draw virtuals reached
// through the parent's reflection.
#include "testpch.h"
#include <algorithm>
#include <vector>

namespace {

// The child rectangles in these tests end at or before 200 in both directions, so they lie within
// the 400 by 300 that HostSize asks for. The controls are created as children of m_host.
class ControlsTest : public HostWindowTest
{
protected:
    CSize HostSize() const override { return CSize(400, 300); }
};

// Each colour fills a different single channel, so swapped channels or the wrong item's colour
// show up in a pixel comparison.
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// Shared by the owner-draw classes below. The brush is created and deleted within the call, while
// the device context belongs to whoever sent the draw request and is not released here.
void FillItem(const DRAWITEMSTRUCT* p, COLORREF clr)
{
    HBRUSH hbr = ::CreateSolidBrush(clr);
    ::FillRect(p->hDC, &p->rcItem, hbr);
    ::DeleteObject(hbr);
}

} // namespace

TEST_F(ControlsTest, RuntimeClassesNameTheWrappers)
{
    CStatic st;
    CButton btn;
    CEdit ed;
    CListBox lb;
    CComboBox cb;
    CScrollBar sb;
    // No window is created for these objects: the runtime class belongs to the C++ object, so it
    // can be queried before Create.
    const struct { CObject* p; const char* name; } cases[] = {
        { &st, "CStatic" }, { &btn, "CButton" }, { &ed, "CEdit" },
        { &lb, "CListBox" }, { &cb, "CComboBox" }, { &sb, "CScrollBar" },
    };
    for (const auto& c : cases)
    {
        EXPECT_STREQ(c.name, c.p->GetRuntimeClass()->m_lpszClassName);
        EXPECT_TRUE(c.p->IsKindOf(RUNTIME_CLASS(CWnd))) << c.name;
    }
}

TEST_F(ControlsTest, StaticKeepsItsIconAndBitmap)
{
    CStatic icon;
    ASSERT_TRUE(icon.Create(_T(""), WS_CHILD | WS_VISIBLE | SS_ICON, CRect(0, 0, 32, 32), &m_host, 1));
    char cls[32] = {};
    ::GetClassName(icon.m_hWnd, cls, sizeof(cls));
    // Window class names are not case-sensitive, hence the comparison that ignores case.
    EXPECT_STRCASEEQ("Static", cls);
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    // SetIcon returns the icon it replaces, and the control was created without one. The stock
    // icon is shared by the system and needs no destroying.
    EXPECT_EQ(nullptr, icon.SetIcon(hIcon));
    EXPECT_EQ(hIcon, icon.GetIcon());

    CStatic pic;
    ASSERT_TRUE(pic.Create(_T(""), WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(40, 0, 80, 32), &m_host));
    HBITMAP hbm = ::CreateBitmap(8, 8, 1, 32, NULL);
    EXPECT_EQ(nullptr, pic.SetBitmap(hbm));
    EXPECT_EQ(hbm, pic.GetBitmap());
    // Setting NULL hands the bitmap back. The static control does not own it, so it is detached
    // first and then deleted by the test.
    EXPECT_EQ(hbm, pic.SetBitmap(NULL));
    ::DeleteObject(hbm);
    // The default id of a static is 0xffff ("no id").
    EXPECT_EQ(0xffff, pic.GetDlgCtrlID());
}

TEST_F(ControlsTest, ButtonCheckStateAndStyle)
{
    CButton check;
    ASSERT_TRUE(check.Create(_T("Check"), WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 100, 20), &m_host, 2));
    EXPECT_EQ((UINT)BS_AUTOCHECKBOX, check.GetButtonStyle());
    EXPECT_EQ(BST_UNCHECKED, check.GetCheck());
    check.SetCheck(BST_CHECKED);
    EXPECT_EQ(BST_CHECKED, check.GetCheck());
    // GetState packs the check state together with other flags such as pushed and focus, so the
    // result is masked.
    EXPECT_EQ((UINT)BST_CHECKED, check.GetState() & BST_CHECKED);

    CButton push;
    ASSERT_TRUE(push.Create(_T("Push"), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 30, 100, 50), &m_host, 3));
    // SetState changes only the pressed look, as if the button were held down; it does not click
    // the button.
    push.SetState(TRUE);
    EXPECT_EQ((UINT)BST_PUSHED, push.GetState() & BST_PUSHED);
    push.SetState(FALSE);
    EXPECT_EQ(0u, push.GetState() & BST_PUSHED);
    push.SetButtonStyle(BS_DEFPUSHBUTTON);
    EXPECT_EQ((UINT)BS_DEFPUSHBUTTON, push.GetButtonStyle());

    CButton bmp;
    ASSERT_TRUE(bmp.Create(_T(""), WS_CHILD | WS_VISIBLE | BS_BITMAP, CRect(0, 60, 40, 90), &m_host, 4));
    HBITMAP hbm = ::CreateBitmap(8, 8, 1, 32, NULL);
    EXPECT_EQ(nullptr, bmp.SetBitmap(hbm));
    EXPECT_EQ(hbm, bmp.GetBitmap());
    // Detaches the bitmap before it is deleted, so the button is not left drawing with a dead
    // handle.
    bmp.SetBitmap(NULL);
    ::DeleteObject(hbm);
}

TEST_F(ControlsTest, MultiLineEditLinesAndSelection)
{
    CEdit ed;
    ASSERT_TRUE(ed.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                          CRect(0, 0, 200, 100), &m_host, 5));
    // Character indexes count both characters of a line break: "alpha" takes 0 to 4, the break 5
    // and 6, "beta" 7 to 10, the next break 11 and 12, and "gamma" starts at 13.
    ed.SetWindowText(_T("alpha\r\nbeta\r\ngamma"));
    EXPECT_EQ(3, ed.GetLineCount());
    EXPECT_EQ(7, ed.LineIndex(1));
    // LineLength takes a character index, not a line number. Index 7 lies in "beta", so the length
    // is 4.
    EXPECT_EQ(4, ed.LineLength(7));
    EXPECT_EQ(1, ed.LineFromChar(8));

    TCHAR buf[16];
    EXPECT_EQ(5, ed.GetLine(2, buf, 16));
    // The buffer was not initialised, so this comparison depends on GetLine adding a terminator
    // when there is room for one.
    EXPECT_STREQ("gamma", buf);
    // A buffer of three gets three characters and no room for a terminator.
    memset(buf, 'x', sizeof(buf));
    EXPECT_EQ(3, ed.GetLine(1, buf, 3));
    EXPECT_EQ(0, memcmp(buf, "bet", 3));
    EXPECT_EQ('x', buf[3]);
    // Too small to hold the size word: nothing is written.
    EXPECT_EQ(0, ed.GetLine(0, buf, 1));
    // EM_GETLINE reads the buffer size from the first WORD of the buffer itself, which takes two
    // characters here. With a size of one nothing may be stored, so the 'b' from the previous call
    // survives.
    EXPECT_EQ('b', buf[0]);

    ed.SetSel(1, 3);
    int nStart = -1, nEnd = -1;
    ed.GetSel(nStart, nEnd);
    EXPECT_EQ(1, nStart);
    EXPECT_EQ(3, nEnd);
    // This overload packs both ends into one value, start in the low word and end in the high
    // word.
    EXPECT_EQ((DWORD)MAKELONG(1, 3), ed.GetSel());

    // Clears what earlier edits left behind, so that the CanUndo result further down comes from
    // ReplaceSel alone.
    ed.EmptyUndoBuffer();
    EXPECT_FALSE(ed.CanUndo());
    // Replaces the selected "lp" (characters 1 and 2). TRUE makes the edit undoable, which the
    // Undo below needs.
    ed.ReplaceSel(_T("XY"), TRUE);
    CString text;
    ed.GetWindowText(text);
    EXPECT_STREQ("aXYha\r\nbeta\r\ngamma", (LPCTSTR)text);
    EXPECT_TRUE(ed.CanUndo());
    EXPECT_TRUE(ed.Undo());
    ed.GetWindowText(text);
    EXPECT_STREQ("alpha\r\nbeta\r\ngamma", (LPCTSTR)text);

    ed.SetModify(FALSE);
    EXPECT_FALSE(ed.GetModify());
    // The default argument sets the flag.
    ed.SetModify();
    EXPECT_TRUE(ed.GetModify());

    CPoint pt = ed.PosFromChar(7);
    EXPECT_EQ(MAKELONG(7, 1), ed.CharFromPos(CPoint(pt.x + 1, pt.y + 1)));
}

TEST_F(ControlsTest, EditLimitsMarginsAndRects)
{
    CEdit ed;
    ASSERT_TRUE(ed.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 200, 24), &m_host, 6));
    ed.SetLimitText(50);
    EXPECT_EQ(50u, ed.GetLimitText());
    // LimitText and SetLimitText change the same limit, so the later 5 replaces the 50.
    ed.LimitText(5);
    EXPECT_EQ(5u, ed.GetLimitText());
    // Seven characters meet the limit of 5, and only the first five are kept.
    ed.ReplaceSel(_T("1234567"));
    CString text;
    ed.GetWindowText(text);
    EXPECT_STREQ("12345", (LPCTSTR)text);

    ed.SetPasswordChar('*');
    EXPECT_EQ('*', ed.GetPasswordChar());
    ed.SetMargins(3, 5);
    // The left margin is in the low word and the right margin in the high word.
    EXPECT_EQ((DWORD)MAKELONG(3, 5), ed.GetMargins());
    EXPECT_TRUE(ed.SetReadOnly());
    EXPECT_TRUE(ed.GetStyle() & ES_READONLY);
    EXPECT_TRUE(ed.SetReadOnly(FALSE));
    EXPECT_FALSE(ed.GetStyle() & ES_READONLY);

    CEdit multi;
    ASSERT_TRUE(multi.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | WS_VSCROLL, CRect(0, 40, 200, 100), &m_host, 7));
    CString lines;
    // Thirty lines are far more than fit in a control 60 pixels high, so there is something to
    // scroll.
    for (int i = 0; i < 30; ++i)
        lines += _T("line\r\n");
    multi.SetWindowText(lines);
    EXPECT_EQ(0, multi.GetFirstVisibleLine());
    // LineScroll is relative: it moves four lines down from the current top line, which is 0.
    multi.LineScroll(4);
    EXPECT_EQ(4, multi.GetFirstVisibleLine());

    // The formatting rectangle can be set only on a multi-line edit control, hence the second
    // control. The NP form does not repaint.
    multi.SetRectNP(CRect(10, 8, 150, 50));
    CRect rc;
    multi.GetRect(&rc);
    EXPECT_EQ(10, rc.left);
    EXPECT_EQ(8, rc.top);
}

TEST_F(ControlsTest, ListBoxStringsDataAndHitTest)
{
    CListBox lb;
    ASSERT_TRUE(lb.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS,
                          CRect(0, 0, 150, 120), &m_host, 8));
    // Without LBS_SORT strings stay in the order they are added, so the returned indexes can be
    // predicted.
    EXPECT_EQ(0, lb.AddString(_T("apple")));
    EXPECT_EQ(1, lb.AddString(_T("banana")));
    EXPECT_EQ(2, lb.AddString(_T("中文条目")));
    // Inserting at 1 pushes the later items down: apple, cherry, banana, 中文条目. The indexes below
    // use this order.
    EXPECT_EQ(1, lb.InsertString(1, _T("cherry")));
    ASSERT_EQ(4, lb.GetCount());

    CString s;
    lb.GetText(1, s);
    EXPECT_STREQ("cherry", (LPCTSTR)s);
    lb.GetText(3, s);
    EXPECT_STREQ("中文条目", (LPCTSTR)s);
    // The system may report a length larger than the real one when text is converted between
    // character sets, so this is only a lower bound, good for sizing a buffer.
    EXPECT_GE(lb.GetTextLen(3), (int)strlen("中文条目"));
    TCHAR buf[32];
    EXPECT_EQ(6, lb.GetText(2, buf));
    EXPECT_STREQ("banana", buf);
    // A bad index must empty the string, which still holds the previous item's text. The buffer
    // overload reports LB_ERR instead.
    lb.GetText(99, s);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(LB_ERR, lb.GetText(99, buf));

    // Starting at -1 searches the whole list. FindString matches a prefix, FindStringExact the
    // whole string, and both ignore case.
    EXPECT_EQ(2, lb.FindString(-1, _T("ban")));
    EXPECT_EQ(2, lb.FindStringExact(-1, _T("BANANA")));
    EXPECT_EQ(LB_ERR, lb.FindStringExact(-1, _T("ban")));
    EXPECT_EQ(1, lb.SelectString(-1, _T("ch")));
    EXPECT_EQ(1, lb.GetCurSel());
    lb.SetCurSel(0);
    EXPECT_EQ(0, lb.GetCurSel());

    int value = 0;
    lb.SetItemData(0, 0x12345678);
    lb.SetItemDataPtr(1, &value);
    EXPECT_EQ((DWORD_PTR)0x12345678, lb.GetItemData(0));
    EXPECT_EQ(&value, lb.GetItemDataPtr(1));

    // The items do not vary in height, so setting one height sets it for all, and item 1 starts at
    // y = 20.
    lb.SetItemHeight(0, 20);
    EXPECT_EQ(20, lb.GetItemHeight(0));
    CRect rc;
    ASSERT_NE(LB_ERR, lb.GetItemRect(1, &rc));
    EXPECT_EQ(20, rc.top);
    BOOL bOutside = TRUE;
    EXPECT_EQ(1u, lb.ItemFromPoint(CPoint(5, rc.top + 2), bOutside));
    EXPECT_FALSE(bOutside);
    // The four items of 20 pixels end at y = 80. The point at y = 90 is below them, so bOutside
    // must be set.
    lb.ItemFromPoint(CPoint(5, 4 * 20 + 10), bOutside);
    EXPECT_TRUE(bOutside);

    lb.SetHorizontalExtent(500);
    EXPECT_EQ(500, lb.GetHorizontalExtent());
    EXPECT_NE(LB_ERRSPACE, lb.InitStorage(100, 2000));

    // DeleteString returns the number of items left, not an index.
    EXPECT_EQ(3, lb.DeleteString(0));
    // Brings the list to 23 items, more than fit at once, so that item 5 can really be scrolled to
    // the top.
    for (int i = 0; i < 20; ++i)
        lb.AddString(_T("more"));
    EXPECT_NE(LB_ERR, lb.SetTopIndex(5));
    EXPECT_EQ(5, lb.GetTopIndex());
    lb.ResetContent();
    EXPECT_EQ(0, lb.GetCount());
}

TEST_F(ControlsTest, ListBoxMultipleSelection)
{
    CListBox lb;
    ASSERT_TRUE(lb.Create(WS_CHILD | WS_VISIBLE | LBS_EXTENDEDSEL | LBS_HASSTRINGS, CRect(0, 0, 150, 120), &m_host, 9));
    for (int i = 0; i < 5; ++i)
        lb.AddString(_T("item"));
    // SetSel selects by default and adds to the selection, so both items stay selected.
    lb.SetSel(1);
    lb.SetSel(3);
    EXPECT_EQ(2, lb.GetSelCount());
    int sel[8] = {};
    ASSERT_EQ(2, lb.GetSelItems(8, sel));
    EXPECT_EQ(1, sel[0]);
    EXPECT_EQ(3, sel[1]);
    EXPECT_GT(lb.GetSel(1), 0);
    EXPECT_EQ(0, lb.GetSel(0));

    // Both ends of the range are included. Selecting 0 to 4 gives five items, and clearing 1 and 2
    // leaves 0, 3 and 4.
    lb.SelItemRange(TRUE, 0, 4);
    EXPECT_EQ(5, lb.GetSelCount());
    lb.SelItemRange(FALSE, 1, 2);
    EXPECT_EQ(3, lb.GetSelCount());
    EXPECT_EQ(0, lb.GetSel(2));
    lb.SetCaretIndex(4);
    EXPECT_EQ(4, lb.GetCaretIndex());
    lb.SetAnchorIndex(2);
    EXPECT_EQ(2, lb.GetAnchorIndex());
}

TEST_F(ControlsTest, ComboBoxItemsAndEditPart)
{
    CComboBox cb;
    // For a drop-down combo box the height of 200 includes the list when dropped, not just the
    // visible field.
    ASSERT_TRUE(cb.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                          CRect(0, 0, 150, 200), &m_host, 10));
    cb.AddString(_T("one"));
    cb.AddString(_T("two"));
    cb.AddString(_T("three"));
    // Inserting at the front shifts the others, so "one", "two" and "three" are at 1, 2 and 3 from
    // here on.
    EXPECT_EQ(0, cb.InsertString(0, _T("零")));
    ASSERT_EQ(4, cb.GetCount());

    CString s;
    cb.GetLBText(0, s);
    EXPECT_STREQ("零", (LPCTSTR)s);
    cb.GetLBText(1, s);
    EXPECT_STREQ("one", (LPCTSTR)s);
    EXPECT_EQ(5, cb.GetLBTextLen(3));
    TCHAR buf[16];
    EXPECT_EQ(3, cb.GetLBText(2, buf));
    EXPECT_STREQ("two", buf);
    cb.GetLBText(42, s);
    EXPECT_TRUE(s.IsEmpty());

    EXPECT_EQ(3, cb.FindString(-1, _T("th")));
    EXPECT_EQ(2, cb.FindStringExact(-1, _T("TWO")));
    EXPECT_EQ(2, cb.SelectString(-1, _T("tw")));
    EXPECT_EQ(2, cb.GetCurSel());
    // Selecting an item also copies its text into the edit part, which is what the window text
    // returns.
    cb.GetWindowText(s);
    EXPECT_STREQ("two", (LPCTSTR)s);

    int value = 0;
    cb.SetItemData(1, 99);
    cb.SetItemDataPtr(2, &value);
    EXPECT_EQ((DWORD_PTR)99, cb.GetItemData(1));
    EXPECT_EQ(&value, cb.GetItemDataPtr(2));

    EXPECT_TRUE(cb.SetEditSel(0, 2));
    EXPECT_EQ((DWORD)MAKELONG(0, 2), cb.GetEditSel());

    COMBOBOXINFO info = {};
    // The size must be filled in before the call, or the system rejects the structure.
    info.cbSize = sizeof(info);
    ASSERT_TRUE(cb.GetComboBoxInfo(&info));
    EXPECT_TRUE(::IsWindow(info.hwndList));
    ASSERT_TRUE(::IsWindow(info.hwndItem));
    cb.LimitText(10);
    // The limit belongs to the inner edit window, so it is read back from that window directly.
    EXPECT_EQ(10, (int)::SendMessage(info.hwndItem, EM_GETLIMITTEXT, 0, 0));

    EXPECT_EQ(300, cb.SetDroppedWidth(300));
    EXPECT_EQ(300, cb.GetDroppedWidth());
    // The selection field may report its frame on top; only the change is compared.
    EXPECT_NE(CB_ERR, cb.SetItemHeight(-1, 24));
    int nField = cb.GetItemHeight(-1);
    cb.SetItemHeight(-1, 30);
    // Raising the height from 24 to 30 must raise the reported value by 6, whatever amount is
    // added for the frame.
    EXPECT_EQ(nField + 6, cb.GetItemHeight(-1));

    cb.ShowDropDown();
    EXPECT_TRUE(cb.GetDroppedState());
    CRect rcDrop;
    cb.GetDroppedControlRect(&rcDrop);
    EXPECT_FALSE(rcDrop.IsRectEmpty());
    cb.ShowDropDown(FALSE);
    EXPECT_FALSE(cb.GetDroppedState());

    EXPECT_EQ(3, cb.DeleteString(0));
    cb.ResetContent();
    EXPECT_EQ(0, cb.GetCount());
}

TEST_F(ControlsTest, ScrollBarRangePageAndLimit)
{
    CScrollBar sb;
    SCROLLINFO si = {};
    // Before Create there is no window to send to, so the call must fail cleanly. The NULL pointer
    // below must be refused too.
    EXPECT_FALSE(sb.SetScrollInfo(&si)) << "no window yet";
    ASSERT_TRUE(sb.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 200, 16), &m_host, 11));
    EXPECT_FALSE(sb.SetScrollInfo(NULL));

    sb.SetScrollRange(0, 100);
    int nMin = -1, nMax = -1;
    sb.GetScrollRange(&nMin, &nMax);
    EXPECT_EQ(0, nMin);
    EXPECT_EQ(100, nMax);
    // SetScrollPos returns the previous position, 0 for a new scroll bar.
    EXPECT_EQ(0, sb.SetScrollPos(40));
    EXPECT_EQ(40, sb.GetScrollPos());
    EXPECT_EQ(100, sb.GetScrollLimit());

    // The mask limits the change to the page size; range and position keep their values.
    si.fMask = SIF_PAGE;
    si.nPage = 10;
    EXPECT_TRUE(sb.SetScrollInfo(&si));
    // With a page set, the last reachable position is maximum - page + 1, here 100 - 10 + 1 = 91.
    // Before the page was set, the limit equalled the maximum. A request for 95 is therefore cut
    // to 91.
    EXPECT_EQ(91, sb.GetScrollLimit());
    sb.SetScrollPos(95);
    EXPECT_EQ(91, sb.GetScrollPos());

    SCROLLINFO got = {};
    // The structure is passed zeroed, without size or mask, so the wrapper has to supply both for
    // page, position and range to come back.
    ASSERT_TRUE(sb.GetScrollInfo(&got));
    EXPECT_EQ(10u, got.nPage);
    EXPECT_EQ(91, got.nPos);
    EXPECT_EQ(100, got.nMax);

    SCROLLBARINFO sbi = {};
    EXPECT_TRUE(sb.GetScrollBarInfo(&sbi));
    // The rectangle is in screen coordinates, which depend on where the host window is, so only
    // its width is compared.
    EXPECT_EQ(200, sbi.rcScrollBar.right - sbi.rcScrollBar.left);
    EXPECT_TRUE(sb.EnableScrollBar(ESB_DISABLE_BOTH));
    // The default argument enables both arrows again.
    EXPECT_TRUE(sb.EnableScrollBar());
    sb.ShowScrollBar(FALSE);
    EXPECT_FALSE(sb.IsWindowVisible());
}

// ---------------------------------------------------------------------------------------------
// Owner-draw through reflection: the host (a plain CWnd) passes the owner-draw messages to the
// control's object, whose virtuals paint, measure, compare and forget items.

namespace {

// Keeps a copy of every draw request and paints the item blue. The structure is copied because the
// pointer is valid only during the call; the device context in the copy must not be used
// afterwards.
class COwnerButton : public CButton
{
public:
    std::vector<DRAWITEMSTRUCT> m_draws;
    void DrawItem(LPDRAWITEMSTRUCT p) override
    {
        m_draws.push_back(*p);
        FillItem(p, kBlue);
    }
};

// Records which virtuals were reached and with what data, so that the tests can check the path
// from the list box through the parent back to this object.
class COwnerListBox : public CListBox
{
public:
    int m_nMeasured = 0;
    int m_nCompared = 0;
    std::vector<UINT> m_drawnIds;
    std::vector<DWORD_PTR> m_deleted;
    void MeasureItem(LPMEASUREITEMSTRUCT p) override
    {
        ++m_nMeasured;
        p->itemHeight = 23;
    }
    void DrawItem(LPDRAWITEMSTRUCT p) override
    {
        // An item ID of -1 means there is no item to draw, as when an empty list box gets the
        // focus. It is skipped, so m_drawnIds holds real items only.
        if (p->itemID == (UINT)-1)
            return;
        m_drawnIds.push_back(p->itemID);
        // Neighbouring items get different colours, which shows where one ends and the next
        // begins.
        FillItem(p, p->itemID % 2 == 0 ? kRed : kGreen);
    }
    // Descending by item data.
    int CompareItem(LPCOMPAREITEMSTRUCT p) override
    {
        ++m_nCompared;
        // A negative result places the first item earlier. Comparing 9 with 5 gives -1, so 9 comes
        // before 5.
        return p->itemData1 > p->itemData2 ? -1 : p->itemData1 < p->itemData2 ? 1 : 0;
    }
    void DeleteItem(LPDELETEITEMSTRUCT p) override { m_deleted.push_back(p->itemData); }
};

// Does for the combo box what the list box class above does, without drawing. CompareItem uses the
// same descending order.
class COwnerComboBox : public CComboBox
{
public:
    int m_nMeasured = 0;
    std::vector<DWORD_PTR> m_deleted;
    void MeasureItem(LPMEASUREITEMSTRUCT p) override
    {
        ++m_nMeasured;
        p->itemHeight = 21;
    }
    int CompareItem(LPCOMPAREITEMSTRUCT p) override
    {
        return p->itemData1 > p->itemData2 ? -1 : p->itemData1 < p->itemData2 ? 1 : 0;
    }
    void DeleteItem(LPDELETEITEMSTRUCT p) override { m_deleted.push_back(p->itemData); }
};

} // namespace

TEST_F(ControlsTest, OwnerDrawButtonPaintsThroughDrawItem)
{
    COwnerButton btn;
    ASSERT_TRUE(btn.Create(_T("x"), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 60, 40), &m_host, 12));
    CDibCapture pic(50, 30);
    // Drops requests recorded while the button was being created, so the checks below see only the
    // captured painting.
    btn.m_draws.clear();
    ASSERT_TRUE(pic.PrintClient(btn.m_hWnd, PRF_CLIENT));
    ASSERT_FALSE(btn.m_draws.empty()) << "WM_DRAWITEM did not reach CButton::DrawItem";
    EXPECT_EQ((UINT)ODT_BUTTON, btn.m_draws.back().CtlType);
    EXPECT_EQ(12u, btn.m_draws.back().CtlID);
    EXPECT_EQ(btn.m_hWnd, btn.m_draws.back().hwndItem);
    // The button runs from 10,10 to 60,40, so it covers the 50 by 30 capture completely, and every
    // pixel must come from DrawItem.
    EXPECT_TRUE(pic.RectIs(CRect(0, 0, 50, 30), kBlue));
}

TEST_F(ControlsTest, OwnerDrawFixedListBoxMeasuresAndDraws)
{
    COwnerListBox lb;
    ASSERT_TRUE(lb.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                          CRect(0, 0, 100, 100), &m_host, 13));
    // The fixed height is asked once, while the list box is being created.
    EXPECT_EQ(1, lb.m_nMeasured);
    EXPECT_EQ(23, lb.GetItemHeight(0));
    lb.AddString(_T("first"));
    lb.AddString(_T("second"));

    CDibCapture pic(100, 100);
    lb.m_drawnIds.clear();
    ASSERT_TRUE(pic.PrintClient(lb.m_hWnd, PRF_CLIENT));
    EXPECT_EQ((std::vector<UINT>{ 0, 1 }), lb.m_drawnIds);
    // Items are 23 pixels high, so item 0 covers y 0 to 22 and item 1 starts at 23. The samples at
    // y = 10 and y = 33 lie well inside them.
    EXPECT_TRUE(pic.PixelsAre({ { 50, 10, kRed }, { 50, 23 + 10, kGreen } }));
}

TEST_F(ControlsTest, OwnerDrawListBoxSortsAndDeletesThroughVirtuals)
{
    COwnerListBox lb;
    ASSERT_TRUE(lb.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_SORT, CRect(0, 0, 100, 100), &m_host, 14));
    // Without LBS_HASSTRINGS the "string" is the item data.
    lb.AddString((LPCTSTR)(DWORD_PTR)5);
    lb.AddString((LPCTSTR)(DWORD_PTR)9);
    lb.AddString((LPCTSTR)(DWORD_PTR)1);
    // The sort order comes from CompareItem, so LBS_SORT must have called it at least once for
    // these three items.
    EXPECT_GT(lb.m_nCompared, 0);
    EXPECT_EQ(3, lb.m_nMeasured) << "a variable-height list box measures each new item";
    EXPECT_EQ(23, lb.GetItemHeight(2));
    ASSERT_EQ(3, lb.GetCount());
    EXPECT_EQ((DWORD_PTR)9, lb.GetItemData(0));
    EXPECT_EQ((DWORD_PTR)5, lb.GetItemData(1));
    EXPECT_EQ((DWORD_PTR)1, lb.GetItemData(2));

    // Reading text of an item without a string stays within the buffer.
    CString s;
    lb.GetText(0, s);
    // For such an item the control returns the raw data value instead of text, so the result
    // cannot be longer than a pointer.
    EXPECT_LE(s.GetLength(), (int)sizeof(DWORD_PTR));

    lb.DeleteString(1);
    // Index 1 holds 5 after the descending sort 9, 5, 1.
    EXPECT_EQ((std::vector<DWORD_PTR>{ 5 }), lb.m_deleted);
    lb.ResetContent();
    // The order in which ResetContent reports the other two items does not matter here, so the
    // record is sorted before comparing.
    std::sort(lb.m_deleted.begin(), lb.m_deleted.end());
    EXPECT_EQ((std::vector<DWORD_PTR>{ 1, 5, 9 }), lb.m_deleted);
}

TEST_F(ControlsTest, OwnerDrawComboBoxMeasuresSortsAndDeletes)
{
    COwnerComboBox cb;
    ASSERT_TRUE(cb.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT,
                          CRect(0, 0, 100, 150), &m_host, 15));
    // A combo box may ask for the selection field as well as for the list items, so the exact
    // number of calls is left open.
    EXPECT_GT(cb.m_nMeasured, 0);
    EXPECT_EQ(21, cb.GetItemHeight(0));
    cb.AddString((LPCTSTR)(DWORD_PTR)2);
    cb.AddString((LPCTSTR)(DWORD_PTR)7);
    cb.AddString((LPCTSTR)(DWORD_PTR)4);
    ASSERT_EQ(3, cb.GetCount());
    // Items added as 2, 7, 4 must come out as 7, 4, 2, which is the order CompareItem defines.
    EXPECT_EQ((DWORD_PTR)7, cb.GetItemData(0));
    EXPECT_EQ((DWORD_PTR)4, cb.GetItemData(1));
    EXPECT_EQ((DWORD_PTR)2, cb.GetItemData(2));
    cb.ResetContent();
    std::sort(cb.m_deleted.begin(), cb.m_deleted.end());
    EXPECT_EQ((std::vector<DWORD_PTR>{ 2, 4, 7 }), cb.m_deleted);
}
