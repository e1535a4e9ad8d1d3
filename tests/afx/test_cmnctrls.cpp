// The common control wrappers (progress, header, list view, tree view, tool tip) against the
// real comctl32 controls, and their owner-draw virtuals reached through reflection.
#include "testpch.h"
#include "afx_test_res.h"
#include <algorithm>
#include <string>
#include <vector>

namespace {

// Base of the tests below. Those that need a window create their controls as children of m_host,
// and the size leaves room for the widest layout, two controls side by side that end at x = 400.
class CommonControlsTest : public HostWindowTest
{
protected:
    CSize HostSize() const override { return CSize(400, 300); }
};

// Appends ch n times, so n = 0 gives an empty string. The tests ask for 600 or 700 characters to
// outgrow small text buffers.
CString Repeat(char ch, int n)
{
    CString s;
    for (int i = 0; i < n; ++i)
        s += ch;
    return s;
}

// Two single-byte characters, then 200 double-byte ones: a 256-byte buffer ends one byte
// before a character that does not fit.
CString LongChineseText()
{
    // The two leading bytes put the double-byte characters at offsets 2, 4, 6 and so on. A
    // 256-byte buffer has 255 bytes before its terminator: 2 + 126 * 2 = 254 are filled, and the
    // next character would need 256. The whole text has 402 bytes.
    CString s("ab");
    for (int i = 0; i < 200; ++i)
        s += "中";
    return s;
}

} // namespace

TEST_F(CommonControlsTest, RuntimeClassesNameTheWrappers)
{
    CProgressCtrl progress;
    CHeaderCtrl header;
    CListCtrl list;
    CTreeCtrl tree;
    CToolTipCtrl tip;
    // No window is created, since the run-time class belongs to the C++ object. Both checks are
    // needed: a wrapper without class data of its own would report its base class, which still
    // passes IsKindOf but fails the name comparison.
    const struct { CObject* p; const char* name; } cases[] = {
        { &progress, "CProgressCtrl" }, { &header, "CHeaderCtrl" }, { &list, "CListCtrl" },
        { &tree, "CTreeCtrl" }, { &tip, "CToolTipCtrl" },
    };
    for (const auto& c : cases)
    {
        EXPECT_STREQ(c.name, c.p->GetRuntimeClass()->m_lpszClassName);
        EXPECT_TRUE(c.p->IsKindOf(RUNTIME_CLASS(CWnd))) << c.name;
    }
}

TEST_F(CommonControlsTest, ProgressRangePositionAndStep)
{
    CProgressCtrl bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH, CRect(0, 0, 200, 20), &m_host, 1));
    bar.SetRange32(10, 200);
    int nLower = -1, nUpper = -1;
    bar.GetRange(nLower, nUpper);
    EXPECT_EQ(10, nLower);
    EXPECT_EQ(200, nUpper);
    // The setters here return the value they replace, so the expectation on a call names the old
    // state and the GetPos after it the new one. The old position is 10 because the range 10 to
    // 200 lifted the initial 0 to its lower limit.
    EXPECT_EQ(10, bar.SetPos(50));
    EXPECT_EQ(50, bar.GetPos());
    EXPECT_EQ(50, bar.OffsetPos(5));
    EXPECT_EQ(55, bar.GetPos());
    // 10 is the control's default step. With the new step of 20, StepIt returns 55 and moves the
    // bar to 75.
    EXPECT_EQ(10, bar.SetStep(20));
    EXPECT_EQ(55, bar.StepIt());
    EXPECT_EQ(75, bar.GetPos());

    bar.SetRange(0, 100);
    bar.GetRange(nLower, nUpper);
    EXPECT_EQ(0, nLower);
    EXPECT_EQ(100, nUpper);
    // A position beyond the range is clamped to the nearer limit, here from 500 to 100.
    bar.SetPos(500);
    EXPECT_EQ(100, bar.GetPos());

    // CLR_DEFAULT as the old colour means that none had been set; the next call then returns the
    // colour set here.
    EXPECT_EQ(CLR_DEFAULT, bar.SetBarColor(RGB(1, 2, 3)));
    EXPECT_EQ(RGB(1, 2, 3), bar.SetBarColor(RGB(4, 5, 6)));
    EXPECT_EQ(CLR_DEFAULT, bar.SetBkColor(RGB(7, 8, 9)));
    EXPECT_EQ(RGB(7, 8, 9), bar.SetBkColor(RGB(7, 8, 9)));
}

TEST_F(CommonControlsTest, ProgressPaintsItsBarUpToThePosition)
{
    CProgressCtrl bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH, CRect(0, 0, 200, 20), &m_host, 2));
    bar.SetRange(0, 100);
    bar.SetPos(50);
    // Colours depend on the theme; only the split between bar and background is checked.
    CDibCapture half(200, 20);
    ASSERT_TRUE(half.PrintClient(bar.m_hWnd, PRF_CLIENT | PRF_ERASEBKGND));
    // Half of a 200-pixel bar ends near x = 100, so x = 40 samples the bar and x = 160 the
    // background. At position 100 the bar must cover x = 160 as well.
    COLORREF clrBar = half.At(40, 10);
    COLORREF clrBack = half.At(160, 10);
    EXPECT_NE(clrBar, clrBack);
    bar.SetPos(100);
    CDibCapture full(200, 20);
    ASSERT_TRUE(full.PrintClient(bar.m_hWnd, PRF_CLIENT | PRF_ERASEBKGND));
    EXPECT_TRUE(full.PixelIs(160, 10, clrBar));
}

TEST_F(CommonControlsTest, HeaderItemsOrderAndHitTest)
{
    CHeaderCtrl hdr;
    ASSERT_TRUE(hdr.Create(WS_CHILD | WS_VISIBLE | HDS_HORZ, CRect(0, 0, 300, 24), &m_host, 3));
    const char* names[] = { "A", "B", "C" };
    const int widths[] = { 50, 60, 70 };
    for (int i = 0; i < 3; ++i)
    {
        HDITEM hdi = {};
        hdi.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        // The structure is shared by reading and writing calls, so pszText is not const; on
        // insertion the header just reads it. HDF_STRING in the format makes it show this text.
        hdi.pszText = (LPTSTR)names[i];
        hdi.cxy = widths[i];
        hdi.fmt = HDF_LEFT | HDF_STRING;
        EXPECT_EQ(i, hdr.InsertItem(i, &hdi));
    }
    ASSERT_EQ(3, hdr.GetItemCount());

    TCHAR text[16] = {};
    HDITEM hdi = {};
    hdi.mask = HDI_TEXT | HDI_WIDTH;
    // For reading, the caller supplies the text buffer and its size, and the width comes back in
    // the same structure.
    hdi.pszText = text;
    hdi.cchTextMax = 16;
    ASSERT_TRUE(hdr.GetItem(1, &hdi));
    EXPECT_STREQ("B", text);
    EXPECT_EQ(60, hdi.cxy);

    CRect rc;
    ASSERT_TRUE(hdr.GetItemRect(2, &rc));
    // Items lie side by side, so item 2 runs from 50 + 60 = 110 to 110 + 70 = 180. Widening item 1
    // to 80 below moves its left edge to 50 + 80 = 130.
    EXPECT_EQ(110, rc.left);
    EXPECT_EQ(180, rc.right);
    // With the width as the sole mask bit, SetItem leaves the item's text as it is.
    hdi.mask = HDI_WIDTH;
    hdi.cxy = 80;
    EXPECT_TRUE(hdr.SetItem(1, &hdi));
    ASSERT_TRUE(hdr.GetItemRect(2, &rc));
    EXPECT_EQ(130, rc.left);

    HDHITTESTINFO hti = {};
    // After the widening, item 1 covers x from 50 to 130, so 60 falls inside it.
    hti.pt = CPoint(60, 5);
    EXPECT_EQ(1, hdr.HitTest(&hti));
    EXPECT_TRUE(hti.flags & HHT_ONHEADER);

    // Entry i of the array is the index of the item shown at place i: item 2 comes first, then 0,
    // then 1. OrderToIndex(0) must therefore give 2.
    int order[3] = { 2, 0, 1 };
    EXPECT_TRUE(hdr.SetOrderArray(3, order));
    int got[3] = { -1, -1, -1 };
    ASSERT_TRUE(hdr.GetOrderArray(got));
    EXPECT_EQ(2, got[0]);
    EXPECT_EQ(0, got[1]);
    EXPECT_EQ(1, got[2]);
    EXPECT_EQ(2, hdr.OrderToIndex(0));
    EXPECT_FALSE(hdr.GetOrderArray(NULL));

    // Layout fills wp with the place the header should take and moves the top of rcParent below
    // it. As the rectangle starts at 0, its new top equals the header's height.
    CRect rcParent(0, 0, 300, 200);
    WINDOWPOS wp = {};
    HDLAYOUT layout = { &rcParent, &wp };
    ASSERT_TRUE(hdr.Layout(&layout));
    EXPECT_GT(wp.cy, 0);
    EXPECT_EQ(wp.cy, rcParent.top);

    hdr.SetBitmapMargin(7);
    EXPECT_EQ(7, hdr.GetBitmapMargin());

    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 1, 1));
    EXPECT_EQ(nullptr, hdr.SetImageList(&images));
    EXPECT_EQ(images.GetSafeHandle(), hdr.GetImageList()->GetSafeHandle());
    // The header does not own the image list. images is declared later than hdr and so destroyed
    // first, hence it is detached here.
    hdr.SetImageList(NULL);

    CImageList* pDrag = hdr.CreateDragImage(0);
    ASSERT_TRUE(pDrag != NULL);
    EXPECT_TRUE(pDrag->GetSafeHandle() != NULL);
    delete pDrag;

    EXPECT_TRUE(hdr.DeleteItem(0));
    EXPECT_EQ(2, hdr.GetItemCount());
}

TEST_F(CommonControlsTest, ListColumnsItemsAndText)
{
    CListCtrl list;
    // Report view gives the list its columns and the header control that is queried below.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 300, 200), &m_host, 4));
    EXPECT_EQ(0, list.InsertColumn(0, _T("Name"), LVCFMT_LEFT, 100));
    EXPECT_EQ(1, list.InsertColumn(1, _T("Value"), LVCFMT_RIGHT, 80, 1));
    LVCOLUMN col = {};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.pszText = (LPTSTR)_T("Extra");
    col.cx = 60;
    EXPECT_EQ(2, list.InsertColumn(2, &col));
    CHeaderCtrl* pHeader = list.GetHeaderCtrl();
    ASSERT_TRUE(pHeader != NULL);
    EXPECT_EQ(3, pHeader->GetItemCount());
    EXPECT_EQ(80, list.GetColumnWidth(1));
    EXPECT_TRUE(list.SetColumnWidth(1, 90));
    EXPECT_EQ(90, list.GetColumnWidth(1));
    TCHAR text[32] = {};
    col.mask = LVCF_TEXT | LVCF_FMT;
    col.pszText = text;
    col.cchTextMax = 32;
    ASSERT_TRUE(list.GetColumn(1, &col));
    EXPECT_STREQ("Value", text);
    // The control may return further format bits, so the comparison is limited to the alignment
    // bits.
    EXPECT_EQ(LVCFMT_RIGHT, col.fmt & LVCFMT_JUSTIFYMASK);

    EXPECT_EQ(0, list.InsertItem(0, _T("alpha")));
    EXPECT_EQ(1, list.InsertItem(1, _T("beta"), 0));
    // The last argument is the item data; GetItemData must return this 77 further down.
    EXPECT_EQ(2, list.InsertItem(LVIF_TEXT | LVIF_PARAM, 2, _T("中文"), 0, 0, 0, 77));
    LVITEM lvi = {};
    lvi.mask = LVIF_TEXT;
    lvi.iItem = 3;
    lvi.pszText = (LPTSTR)_T("delta");
    EXPECT_EQ(3, list.InsertItem(&lvi));
    ASSERT_EQ(4, list.GetItemCount());

    EXPECT_TRUE(list.SetItemText(0, 1, _T("A1")));
    EXPECT_STREQ("A1", (LPCTSTR)list.GetItemText(0, 1));
    EXPECT_STREQ("中文", (LPCTSTR)list.GetItemText(2, 0));
    TCHAR buf[16];
    // The returned length counts bytes without the terminator, which is why it is compared with
    // strlen and not with a number of characters.
    EXPECT_EQ((int)strlen("中文"), list.GetItemText(2, 0, buf, 16));
    EXPECT_STREQ("中文", buf);
    // The size passed includes the terminator: 3 leaves room for the two bytes of "al", and 0
    // leaves room for nothing and gives length 0.
    EXPECT_EQ(2, list.GetItemText(0, 0, buf, 3));
    EXPECT_STREQ("al", buf);
    EXPECT_EQ(0, list.GetItemText(0, 0, buf, 0));
    // Cut on a character boundary: room for three bytes holds one two-byte character.
    EXPECT_EQ(2, list.GetItemText(2, 0, buf, 4));
    EXPECT_STREQ("中", buf);
    // Longer than the first buffer the wrapper tries.
    CString longText = Repeat('w', 700);
    // The CString form takes no size from its caller, so the full 700 characters must come back,
    // where the buffer form above cuts the text.
    EXPECT_TRUE(list.SetItemText(1, 1, longText));
    EXPECT_STREQ((LPCTSTR)longText, (LPCTSTR)list.GetItemText(1, 1));
    // A double-byte character that does not fit the first buffer must not end the text.
    CString longChinese = LongChineseText();
    EXPECT_TRUE(list.SetItemText(1, 1, longChinese));
    EXPECT_STREQ((LPCTSTR)longChinese, (LPCTSTR)list.GetItemText(1, 1));
    EXPECT_TRUE(list.GetItemText(42, 0).IsEmpty());

    EXPECT_EQ((DWORD_PTR)77, list.GetItemData(2));
    EXPECT_TRUE(list.SetItemData(0, 5));
    EXPECT_EQ((DWORD_PTR)5, list.GetItemData(0));
    // A missing row gives 0, the same value as a row without data, so 0 alone does not show that a
    // row is missing.
    EXPECT_EQ((DWORD_PTR)0, list.GetItemData(42));

    LVFINDINFO fi = {};
    fi.flags = LVFI_STRING;
    fi.psz = _T("delta");
    // Without LVFI_PARTIAL the whole text has to match. "delta" was inserted as row 3.
    EXPECT_EQ(3, list.FindItem(&fi));

    int order[3] = { 2, 0, 1 };
    EXPECT_TRUE(list.SetColumnOrderArray(3, order));
    int got[3] = { -1, -1, -1 };
    ASSERT_TRUE(list.GetColumnOrderArray(got));
    EXPECT_EQ(2, got[0]);
    EXPECT_EQ(1, got[2]);

    // The argument is the column's index, not its place on screen: column 2 is shown first at this
    // point because of the order set above.
    EXPECT_TRUE(list.DeleteColumn(2));
    EXPECT_EQ(2, list.GetHeaderCtrl()->GetItemCount());
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(3, list.GetItemCount());
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(0, list.GetItemCount());
}

TEST_F(CommonControlsTest, ListSelectionWalkAndHitTest)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 300, 200), &m_host, 5));
    list.InsertColumn(0, _T("Name"), LVCFMT_LEFT, 100);
    list.InsertColumn(1, _T("Value"), LVCFMT_LEFT, 100);
    for (int i = 0; i < 4; ++i)
        list.InsertItem(i, _T("row"));

    // The third argument is a mask of the bits to change, the second gives their new values.
    // Selecting row 2 next does not deselect row 0.
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(2u, list.GetSelectedCount());
    EXPECT_EQ((UINT)LVIS_SELECTED, list.GetItemState(2, LVIS_SELECTED));
    EXPECT_EQ(0u, list.GetItemState(1, LVIS_SELECTED));
    std::vector<int> selected;
    // GetNextSelectedItem returns the row at pos and moves pos on to the next selected one; after
    // the last it becomes NULL and ends the loop.
    POSITION pos = list.GetFirstSelectedItemPosition();
    while (pos != NULL)
        selected.push_back(list.GetNextSelectedItem(pos));
    EXPECT_EQ((std::vector<int>{ 0, 2 }), selected);
    // The search starts after the given row: from 0 it finds 2, and from 2 nothing is left, which
    // gives -1.
    EXPECT_EQ(2, list.GetNextItem(0, LVNI_SELECTED));
    EXPECT_EQ(-1, list.GetNextItem(2, LVNI_SELECTED));
    list.SetSelectionMark(2);
    EXPECT_EQ(2, list.GetSelectionMark());

    CRect rc;
    ASSERT_TRUE(list.GetItemRect(1, &rc, LVIR_BOUNDS));
    UINT flags = 0;
    EXPECT_EQ(1, list.HitTest(CPoint(rc.left + 20, rc.CenterPoint().y), &flags));
    EXPECT_TRUE(flags & LVHT_ONITEM);
    // The four rows end well above y = 190 in this list of height 200, so the point hits empty
    // space.
    EXPECT_EQ(-1, list.HitTest(CPoint(rc.left + 20, 190)));
    EXPECT_FALSE(list.GetItemRect(1, NULL, LVIR_BOUNDS));

    CRect rcSub;
    ASSERT_TRUE(list.GetSubItemRect(1, 1, LVIR_BOUNDS, rcSub));
    // Column 0 is 100 wide, so the cell of column 1 begins 100 pixels right of the row's left
    // edge.
    EXPECT_EQ(rc.left + 100, rcSub.left);
    LVHITTESTINFO hti = {};
    hti.pt = CPoint(rcSub.left + 10, rcSub.CenterPoint().y);
    // The return value is the row, while the column comes back in iSubItem. Both are 1 here.
    EXPECT_EQ(1, list.SubItemHitTest(&hti));
    EXPECT_EQ(1, hti.iSubItem);

    EXPECT_GT(list.GetCountPerPage(), 0);
    EXPECT_EQ(0, list.GetTopIndex());
    EXPECT_GT(list.GetStringWidth(_T("abc")), 0);
    EXPECT_TRUE(list.EnsureVisible(3, FALSE));
    EXPECT_TRUE(list.RedrawItems(0, 3));
    EXPECT_TRUE(list.Update(1));
}

namespace {

// Orders ascending by item data: a negative result puts the first item ahead. The difference fits
// an int for the small values used here, for example 10 - 30 = -20 puts "a" before "c".
int CALLBACK CompareByData(LPARAM lParam1, LPARAM lParam2, LPARAM)
{
    return (int)(lParam1 - lParam2);
}

// LVM_SORTITEMSEX passes indexes; sorts descending by text.
int CALLBACK CompareTextDescending(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    // The sort parameter carries the list, because a plain callback has no object from which to
    // read the texts.
    CListCtrl* pList = (CListCtrl*)lParamSort;
    return -strcmp(pList->GetItemText((int)lParam1, 0), pList->GetItemText((int)lParam2, 0));
}

} // namespace

TEST_F(CommonControlsTest, ListSortsByDataAndByIndex)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &m_host, 6));
    list.InsertColumn(0, _T("Name"), LVCFMT_LEFT, 100);
    const char* names[] = { "c", "a", "d", "b" };
    const int data[] = { 30, 10, 40, 20 };
    for (int i = 0; i < 4; ++i)
        list.InsertItem(LVIF_TEXT | LVIF_PARAM, i, names[i], 0, 0, 0, data[i]);

    // SortItems passes the item data to the callback. The values 10, 20, 30 and 40 belong to a, b,
    // c and d, so the rows must read "abcd".
    ASSERT_TRUE(list.SortItems(CompareByData, 0));
    CString joined;
    for (int i = 0; i < 4; ++i)
        joined += list.GetItemText(i, 0);
    EXPECT_STREQ("abcd", (LPCTSTR)joined);

    // The order asked for is the reverse of the one just reached, so a sort that does nothing
    // would leave "abcd" and fail below.
    ASSERT_TRUE(list.SortItemsEx(CompareTextDescending, (DWORD_PTR)&list));
    joined.Empty();
    for (int i = 0; i < 4; ++i)
        joined += list.GetItemText(i, 0);
    EXPECT_STREQ("dcba", (LPCTSTR)joined);
}

TEST_F(CommonControlsTest, ListStylesColoursChecksAndVirtualCount)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &m_host, 7));
    list.InsertColumn(0, _T("Name"), LVCFMT_LEFT, 100);
    list.InsertItem(0, _T("one"));
    list.InsertItem(1, _T("two"));

    // The check box style has to be on before SetCheck, since the check is kept as the state image
    // that this style gives the rows.
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
    DWORD ex = list.GetExtendedStyle();
    EXPECT_TRUE(ex & LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(ex & LVS_EX_CHECKBOXES);
    EXPECT_TRUE(list.SetCheck(1));
    EXPECT_TRUE(list.GetCheck(1));
    EXPECT_FALSE(list.GetCheck(0));
    EXPECT_TRUE(list.SetCheck(1, FALSE));
    EXPECT_FALSE(list.GetCheck(1));

    EXPECT_TRUE(list.SetBkColor(RGB(10, 20, 30)));
    EXPECT_EQ(RGB(10, 20, 30), list.GetBkColor());
    EXPECT_TRUE(list.SetTextColor(RGB(40, 50, 60)));
    EXPECT_EQ(RGB(40, 50, 60), list.GetTextColor());
    EXPECT_TRUE(list.SetTextBkColor(RGB(70, 80, 90)));
    EXPECT_EQ(RGB(70, 80, 90), list.GetTextBkColor());

    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 1, 1));
    list.SetImageList(&images, LVSIL_SMALL);
    // Handles are compared rather than wrapper addresses, because two CImageList objects can stand
    // for the same native list.
    EXPECT_EQ(images.GetSafeHandle(), list.GetImageList(LVSIL_SMALL)->GetSafeHandle());
    // Detached because images is destroyed before list, and the list view would otherwise keep a
    // dead handle.
    list.SetImageList(NULL, LVSIL_SMALL);

    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&m_host));
    list.SetToolTips(&tip);
    EXPECT_EQ(tip.m_hWnd, list.GetToolTips()->GetSafeHwnd());

    CListCtrl virt;
    // A list with LVS_OWNERDATA stores no rows, just their number, so it can report 1000 items
    // without one insertion.
    ASSERT_TRUE(virt.Create(WS_CHILD | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 300, 200), &m_host, 8));
    virt.SetItemCount(1000);
    EXPECT_EQ(1000, virt.GetItemCount());
    EXPECT_TRUE(virt.SetItemCountEx(5));
    EXPECT_EQ(5, virt.GetItemCount());
}

TEST_F(CommonControlsTest, TreeStructureWalk)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                            CRect(0, 0, 200, 250), &m_host, 9));
    // Builds A with children A1 and A2, then B with child B1, using different forms of InsertItem.
    // New items go last among their siblings, which the walk below relies on.
    HTREEITEM hA = tree.InsertItem(_T("A"));
    HTREEITEM hA1 = tree.InsertItem(_T("A1"), hA);
    HTREEITEM hA2 = tree.InsertItem(TVIF_TEXT | TVIF_PARAM, _T("A2"), 0, 0, 0, 0, 42, hA, TVI_LAST);
    HTREEITEM hB = tree.InsertItem(_T("B"), 1, 2);
    TVINSERTSTRUCT tvis = {};
    tvis.hParent = hB;
    tvis.hInsertAfter = TVI_LAST;
    tvis.item.mask = TVIF_TEXT;
    tvis.item.pszText = (LPTSTR)_T("B1");
    HTREEITEM hB1 = tree.InsertItem(&tvis);
    ASSERT_TRUE(hA && hA1 && hA2 && hB && hB1);
    EXPECT_EQ(5u, tree.GetCount());

    EXPECT_EQ(hA, tree.GetRootItem());
    EXPECT_EQ(hB, tree.GetNextSiblingItem(hA));
    EXPECT_EQ(hA, tree.GetPrevSiblingItem(hB));
    EXPECT_EQ(hA1, tree.GetChildItem(hA));
    EXPECT_EQ(hA2, tree.GetNextSiblingItem(hA1));
    EXPECT_EQ(hA, tree.GetParentItem(hA2));
    EXPECT_EQ(nullptr, tree.GetParentItem(hA));
    EXPECT_EQ(nullptr, tree.GetNextSiblingItem(hA2));
    EXPECT_TRUE(tree.ItemHasChildren(hA));
    EXPECT_FALSE(tree.ItemHasChildren(hA1));
    EXPECT_FALSE(tree.ItemHasChildren(NULL));

    EXPECT_EQ(hA, tree.GetFirstVisibleItem());
    // A is still collapsed, so its children are skipped and B follows. Once A is expanded, A1
    // comes next and A2 is the one before B.
    EXPECT_EQ(hB, tree.GetNextVisibleItem(hA));
    EXPECT_TRUE(tree.Expand(hA, TVE_EXPAND));
    EXPECT_TRUE(tree.GetItemState(hA, TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_EQ(hA1, tree.GetNextVisibleItem(hA));
    EXPECT_EQ(hA2, tree.GetPrevVisibleItem(hB));
    // B is collapsed at this point, so its child B1 does not count as visible and B itself is the
    // last item.
    EXPECT_EQ(hB, tree.GetLastVisibleItem());
    EXPECT_GT(tree.GetVisibleCount(), 0u);

    EXPECT_TRUE(tree.SelectItem(hA2));
    EXPECT_EQ(hA2, tree.GetSelectedItem());
    EXPECT_TRUE(tree.SelectDropTarget(hB));
    EXPECT_EQ(hB, tree.GetDropHilightItem());
    tree.SelectDropTarget(NULL);
    EXPECT_EQ(nullptr, tree.GetDropHilightItem());

    // EnsureVisible returns FALSE when it had to expand a parent, so the result alone is no
    // measure of success. The expanded state of B is accepted instead and then required.
    EXPECT_TRUE(tree.EnsureVisible(hB1) || tree.GetItemState(hB, TVIS_EXPANDED));
    EXPECT_TRUE(tree.GetItemState(hB, TVIS_EXPANDED) & TVIS_EXPANDED);

    CRect rc;
    ASSERT_TRUE(tree.GetItemRect(hA1, &rc, TRUE));
    UINT flags = 0;
    EXPECT_EQ(hA1, tree.HitTest(rc.CenterPoint(), &flags));
    EXPECT_TRUE(flags & TVHT_ONITEMLABEL);
    TVHITTESTINFO hti = {};
    // The five rows end above y = 245 in this tree of height 250, so no item is hit.
    hti.pt = CPoint(rc.CenterPoint().x, 245);
    EXPECT_EQ(nullptr, tree.HitTest(&hti));
    EXPECT_FALSE(tree.GetItemRect(NULL, &rc, TRUE));
    EXPECT_FALSE(tree.GetItemRect(hA1, NULL, TRUE));

    // Deleting A removes its two children with it: 5 - 3 = 2 items remain, B and B1.
    EXPECT_TRUE(tree.DeleteItem(hA));
    EXPECT_EQ(2u, tree.GetCount());
    EXPECT_EQ(hB, tree.GetRootItem());
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(0u, tree.GetCount());
    EXPECT_EQ(nullptr, tree.GetRootItem());
}

TEST_F(CommonControlsTest, TreeItemAttributes)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 200, 200), &m_host, 10));
    HTREEITEM hA = tree.InsertItem(TVIF_TEXT | TVIF_PARAM, _T("A"), 0, 0, 0, 0, 42, TVI_ROOT, TVI_LAST);
    HTREEITEM hB = tree.InsertItem(_T("B"), 1, 2);

    EXPECT_EQ((DWORD_PTR)42, tree.GetItemData(hA));
    EXPECT_TRUE(tree.SetItemData(hA, 7));
    EXPECT_EQ((DWORD_PTR)7, tree.GetItemData(hA));
    EXPECT_EQ((DWORD_PTR)0, tree.GetItemData(NULL));

    int nImage = -1, nSelected = -1;
    // The image numbers are stored with the item even while the tree has no image list, so they
    // can be read back here.
    ASSERT_TRUE(tree.GetItemImage(hB, nImage, nSelected));
    EXPECT_EQ(1, nImage);
    EXPECT_EQ(2, nSelected);
    EXPECT_TRUE(tree.SetItemImage(hB, 3, 4));
    tree.GetItemImage(hB, nImage, nSelected);
    EXPECT_EQ(3, nImage);
    EXPECT_EQ(4, nSelected);

    EXPECT_STREQ("A", (LPCTSTR)tree.GetItemText(hA));
    EXPECT_TRUE(tree.SetItemText(hA, _T("中文")));
    EXPECT_STREQ("中文", (LPCTSTR)tree.GetItemText(hA));
    // 600 bytes, and below 402 bytes with a character across the 256-byte limit, must come back
    // complete through the CString result.
    CString longText = Repeat('t', 600);
    EXPECT_TRUE(tree.SetItemText(hB, longText));
    EXPECT_STREQ((LPCTSTR)longText, (LPCTSTR)tree.GetItemText(hB));
    EXPECT_TRUE(tree.SetItemText(hB, LongChineseText()));
    EXPECT_STREQ((LPCTSTR)LongChineseText(), (LPCTSTR)tree.GetItemText(hB));
    EXPECT_TRUE(tree.GetItemText(NULL).IsEmpty());

    EXPECT_TRUE(tree.SetItemState(hB, TVIS_BOLD, TVIS_BOLD));
    EXPECT_EQ((UINT)TVIS_BOLD, tree.GetItemState(hB, TVIS_BOLD));

    tree.SetIndent(30);
    EXPECT_EQ(30u, tree.GetIndent());
    SHORT nOldHeight = tree.GetItemHeight();
    // The old height is returned. The new one is even because a tree view rounds odd heights down
    // unless it has the TVS_NONEVENHEIGHT style.
    EXPECT_EQ(nOldHeight, tree.SetItemHeight(26));
    EXPECT_EQ(26, tree.GetItemHeight());
    tree.SetBkColor(RGB(1, 2, 3));
    EXPECT_EQ(RGB(1, 2, 3), tree.GetBkColor());
    tree.SetTextColor(RGB(4, 5, 6));
    EXPECT_EQ(RGB(4, 5, 6), tree.GetTextColor());
    tree.SetLineColor(RGB(7, 8, 9));
    EXPECT_EQ(RGB(7, 8, 9), tree.GetLineColor());
    tree.SetInsertMarkColor(RGB(9, 8, 7));
    EXPECT_EQ(RGB(9, 8, 7), tree.GetInsertMarkColor());
    EXPECT_TRUE(tree.SetInsertMark(hA));
    UINT nScrollTime = tree.GetScrollTime();
    // The old value is returned, so the test reads it first and does not depend on a default time.
    EXPECT_EQ(nScrollTime, tree.SetScrollTime(nScrollTime + 100));

    // A drag image needs the tree's normal image list.
    EXPECT_TRUE(tree.CreateDragImage(hA) == NULL);
    EXPECT_TRUE(tree.CreateDragImage(NULL) == NULL);
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 1, 1));
    EXPECT_EQ(nullptr, tree.SetImageList(&images, TVSIL_NORMAL));
    EXPECT_EQ(images.GetSafeHandle(), tree.GetImageList(TVSIL_NORMAL)->GetSafeHandle());
    CImageList* pDrag = tree.CreateDragImage(hA);
    ASSERT_TRUE(pDrag != NULL);
    EXPECT_TRUE(pDrag->GetSafeHandle() != NULL);
    // CreateDragImage hands over a new image list that the caller has to delete.
    delete pDrag;
    // images is destroyed before tree, so the control must let go of it first.
    tree.SetImageList(NULL, TVSIL_NORMAL);

    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&m_host));
    tree.SetToolTips(&tip);
    EXPECT_EQ(tip.m_hWnd, tree.GetToolTips()->GetSafeHwnd());
}

namespace {

// Orders descending by item data, by subtracting the first value from the second: for 2 and 0 the
// result is -2, and the item with 2 goes first.
int CALLBACK CompareTreeDataDescending(LPARAM lParam1, LPARAM lParam2, LPARAM)
{
    return (int)(lParam2 - lParam1);
}

// Joins the texts of the direct children in display order, starting at the first child and
// following the siblings. Deeper levels are left out, and a parent without children gives an empty
// string.
CString ChildTexts(CTreeCtrl& tree, HTREEITEM hParent)
{
    CString s;
    for (HTREEITEM h = tree.GetChildItem(hParent); h != NULL; h = tree.GetNextSiblingItem(h))
        s += tree.GetItemText(h);
    return s;
}

} // namespace

TEST_F(CommonControlsTest, TreeSortsChildrenAndChecks)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 200, 200), &m_host, 11));
    HTREEITEM hRoot = tree.InsertItem(_T("root"));
    const char* names[] = { "m", "z", "a" };
    // The insertion index becomes the item data: m has 0, z has 1 and a has 2. Sorting by text
    // gives "amz", and sorting by descending data gives "azm", so the two sorts cannot be
    // confused.
    for (int i = 0; i < 3; ++i)
        tree.InsertItem(TVIF_TEXT | TVIF_PARAM, names[i], 0, 0, 0, 0, i, hRoot, TVI_LAST);
    EXPECT_TRUE(tree.SortChildren(hRoot));
    EXPECT_STREQ("amz", (LPCTSTR)ChildTexts(tree, hRoot));
    // Names the parent whose children are sorted, the callback and the value passed to it as third
    // argument, unused here.
    TVSORTCB sort = { hRoot, CompareTreeDataDescending, 0 };
    EXPECT_TRUE(tree.SortChildrenCB(&sort));
    EXPECT_STREQ("azm", (LPCTSTR)ChildTexts(tree, hRoot));

    HTREEITEM hFirst = tree.GetChildItem(hRoot);
    EXPECT_FALSE(tree.GetCheck(hFirst));
    EXPECT_TRUE(tree.SetCheck(hFirst));
    EXPECT_TRUE(tree.GetCheck(hFirst));
    EXPECT_TRUE(tree.SetCheck(hFirst, FALSE));
    EXPECT_FALSE(tree.GetCheck(hFirst));
}

TEST_F(CommonControlsTest, ToolTipTools)
{
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&m_host, TTS_ALWAYSTIP));
    char cls[32] = {};
    ::GetClassName(tip.m_hWnd, cls, sizeof(cls));
    EXPECT_STREQ(TOOLTIPS_CLASS, cls);
    CButton btn;
    ASSERT_TRUE(btn.Create(_T("b"), WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 20), &m_host, 12));

    EXPECT_FALSE(tip.AddTool(NULL, _T("none")));
    EXPECT_TRUE(tip.AddTool(&btn, _T("Button tip")));
    // A tool is either a whole window, as the button above, or a rectangle of a window with its
    // own id. Later calls must name it the same way: the window alone, or the window and the id.
    EXPECT_TRUE(tip.AddTool(&m_host, _T("Area tip"), CRect(200, 0, 300, 50), 5));
    // The text is given as a string resource here and must read back as "Hello".
    EXPECT_TRUE(tip.AddTool(&m_host, IDS_TEST_HELLO, CRect(0, 100, 50, 150), 6));
    EXPECT_EQ(3, tip.GetToolCount());

    CString s;
    tip.GetText(s, &btn);
    EXPECT_STREQ("Button tip", (LPCTSTR)s);
    tip.GetText(s, &m_host, 5);
    EXPECT_STREQ("Area tip", (LPCTSTR)s);
    tip.GetText(s, &m_host, 6);
    EXPECT_STREQ("Hello", (LPCTSTR)s);

    CToolInfo ti;
    ASSERT_TRUE(tip.GetToolInfo(ti, &m_host, 5));
    EXPECT_EQ(CRect(200, 0, 300, 50), CRect(ti.rect));
    EXPECT_STREQ("Area tip", ti.szText);
    ASSERT_TRUE(tip.GetToolInfo(ti, &btn));
    // For a tool that is a whole window, uId holds that window's handle and hwnd its parent, here
    // the host.
    EXPECT_TRUE(ti.uFlags & TTF_IDISHWND);
    EXPECT_EQ((UINT_PTR)btn.m_hWnd, ti.uId);
    EXPECT_EQ(m_host.m_hWnd, ti.hwnd);
    EXPECT_FALSE(tip.GetToolInfo(ti, &m_host, 99));

    tip.UpdateTipText(_T("New text"), &btn);
    tip.GetText(s, &btn);
    EXPECT_STREQ("New text", (LPCTSTR)s);

    TOOLINFO hit = {};
    ASSERT_TRUE(tip.HitTest(&m_host, CPoint(250, 20), &hit));
    EXPECT_EQ((UINT_PTR)5, hit.uId);
    EXPECT_FALSE(tip.HitTest(&m_host, CPoint(350, 250), &hit));
    // Tool 5 keeps its id and text but gets a new rectangle. The point (250, 20) from the old one
    // must stop hitting, and (320, 220) must start to.
    tip.SetToolRect(&m_host, 5, CRect(300, 200, 350, 250));
    EXPECT_FALSE(tip.HitTest(&m_host, CPoint(250, 20), &hit));
    EXPECT_TRUE(tip.HitTest(&m_host, CPoint(320, 220), &hit));

    // Removal uses the same two ways of naming a tool. Of the three added, the one with id 6
    // remains.
    tip.DelTool(&btn);
    EXPECT_EQ(2, tip.GetToolCount());
    tip.DelTool(&m_host, 5);
    EXPECT_EQ(1, tip.GetToolCount());
}

TEST_F(CommonControlsTest, ToolTipLongTextStaysInItsBuffer)
{
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&m_host));
    CString longText = Repeat('q', 600);
    ASSERT_TRUE(tip.AddTool(&m_host, longText, CRect(0, 0, 10, 10), 1));
    CString s;
    tip.GetText(s, &m_host, 1);
    // The exact place of the cut is left open: at most 255 bytes may come back, and they must
    // equal the beginning of the original text.
    EXPECT_LE(s.GetLength(), 255);
    EXPECT_EQ(0, strncmp(s, longText, s.GetLength()));
}

TEST_F(CommonControlsTest, ToolTipLooks)
{
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&m_host));
    // -1 as the old width means that no limit was set.
    EXPECT_EQ(-1, tip.SetMaxTipWidth(150));
    EXPECT_EQ(150, tip.GetMaxTipWidth());
    tip.SetDelayTime(TTDT_INITIAL, 123);
    EXPECT_EQ(123, tip.GetDelayTime(TTDT_INITIAL));
    tip.SetDelayTime(TTDT_AUTOPOP, 4000);
    EXPECT_EQ(4000, tip.GetDelayTime(TTDT_AUTOPOP));
    tip.SetTipBkColor(RGB(1, 2, 3));
    EXPECT_EQ(RGB(1, 2, 3), tip.GetTipBkColor());
    tip.SetTipTextColor(RGB(4, 5, 6));
    EXPECT_EQ(RGB(4, 5, 6), tip.GetTipTextColor());
    // Four different values, so that two swapped sides would make the comparison fail.
    CRect margin(1, 2, 3, 4);
    tip.SetMargin(&margin);
    CRect got;
    tip.GetMargin(&got);
    EXPECT_EQ(margin, got);
}

// ---------------------------------------------------------------------------------------------
// Owner-draw list views and headers paint their rows and items through DrawItem.

namespace {

// Records the row numbers it is asked to draw and paints nothing. The control sends its draw
// requests to the parent window, which passes them back to this object, so an entry shows that the
// whole route works.
class COwnerListCtrl : public CListCtrl
{
public:
    std::vector<UINT> m_drawnIds;
    void DrawItem(LPDRAWITEMSTRUCT p) override
    {
        if (p->CtlType == ODT_LISTVIEW)
            m_drawnIds.push_back(p->itemID);
    }
};

// Does the same for header items and also fills them with solid green, so a test can check both
// the call and the pixels it leaves.
class COwnerHeaderCtrl : public CHeaderCtrl
{
public:
    std::vector<UINT> m_drawnIds;
    void DrawItem(LPDRAWITEMSTRUCT p) override
    {
        if (p->CtlType == ODT_HEADER)
            m_drawnIds.push_back(p->itemID);
        HBRUSH hbr = ::CreateSolidBrush(RGB(0, 128, 0));
        ::FillRect(p->hDC, &p->rcItem, hbr);
        ::DeleteObject(hbr);
    }
};

} // namespace

TEST_F(CommonControlsTest, OwnerDrawListRowsReachDrawItem)
{
    COwnerListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED, CRect(0, 0, 300, 200), &m_host, 13));
    list.InsertColumn(0, _T("Name"), LVCFMT_LEFT, 100);
    list.InsertItem(0, _T("one"));
    list.InsertItem(1, _T("two"));
    // Forgets rows drawn during the setup, so the result comes from the redraw below.
    list.m_drawnIds.clear();
    // RDW_UPDATENOW makes the window paint before the call returns; without it the ids might not
    // be there yet.
    list.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    // A row may be drawn twice and in no fixed order. Sorting and removing repeats turns 1, 0, 1,
    // for example, into 0, 1.
    std::sort(list.m_drawnIds.begin(), list.m_drawnIds.end());
    list.m_drawnIds.erase(std::unique(list.m_drawnIds.begin(), list.m_drawnIds.end()), list.m_drawnIds.end());
    EXPECT_EQ((std::vector<UINT>{ 0, 1 }), list.m_drawnIds);
}

TEST_F(CommonControlsTest, OwnerDrawHeaderItemReachesDrawItem)
{
    COwnerHeaderCtrl hdr;
    ASSERT_TRUE(hdr.Create(WS_CHILD | WS_VISIBLE | HDS_HORZ, CRect(0, 0, 300, 24), &m_host, 14));
    HDITEM hdi = {};
    hdi.mask = HDI_WIDTH | HDI_FORMAT;
    hdi.cxy = 80;
    // A header has owner draw as a format of the single item, not as a window style as the list
    // has.
    hdi.fmt = HDF_OWNERDRAW;
    hdr.InsertItem(0, &hdi);
    CDibCapture pic(300, 24);
    hdr.m_drawnIds.clear();
    ASSERT_TRUE(pic.PrintClient(hdr.m_hWnd, PRF_CLIENT | PRF_ERASEBKGND));
    // Compared without removing repeats, so one print request must draw the item exactly once.
    EXPECT_EQ((std::vector<UINT>{ 0 }), hdr.m_drawnIds);
    EXPECT_TRUE(pic.PixelIs(40, 12, RGB(0, 128, 0)));
}

TEST_F(CommonControlsTest, ListIconViewLayout)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON | LVS_AUTOARRANGE, CRect(0, 0, 300, 200), &m_host, 15));
    CImageList images;
    ASSERT_TRUE(images.Create(32, 32, ILC_COLOR32, 1, 1));
    list.SetImageList(&images, LVSIL_NORMAL);
    for (int i = 0; i < 3; ++i)
        list.InsertItem(i, _T("icon"), 0);

    // The old spacing is returned. The first is the system's own, so just its sign is checked; the
    // second call must return the 100 x 80 set here.
    CSize old = list.SetIconSpacing(100, 80);
    EXPECT_GT(old.cx, 0);
    EXPECT_EQ(CSize(100, 80), list.SetIconSpacing(CSize(90, 70)));
    EXPECT_TRUE(list.Arrange(LVA_DEFAULT));
    CPoint pt0, pt1;
    ASSERT_TRUE(list.GetItemPosition(0, &pt0));
    ASSERT_TRUE(list.GetItemPosition(1, &pt1));
    // After arranging, neighbours in a row stand one horizontal spacing apart, the 90 set last.
    EXPECT_EQ(90, pt1.x - pt0.x);
    EXPECT_EQ(pt0.y, pt1.y);

    CRect rcView;
    EXPECT_TRUE(list.GetViewRect(&rcView));
    // Three icons at a spacing of 90 need 270 pixels and fit in one row. From the first to the
    // third it is 2 * 90 = 180, a lower limit that does not depend on the icons' own width.
    EXPECT_GE(rcView.Width(), 2 * 90);
    // Starts at a value other than the expected one, so a call that writes nothing is noticed.
    CPoint origin(-1, -1);
    EXPECT_TRUE(list.GetOrigin(&origin));
    EXPECT_EQ(CPoint(0, 0), origin);
    CSize approx = list.ApproximateViewRect();
    EXPECT_GT(approx.cx, 0);
    EXPECT_GT(approx.cy, 0);

    EXPECT_EQ(-1, list.GetHotItem());
    list.SetHotItem(1);
    EXPECT_EQ(1, list.GetHotItem());
}

TEST_F(CommonControlsTest, LabelEditingHandsOutTheEditControl)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_EDITLABELS, CRect(0, 0, 200, 120), &m_host, 16));
    list.InsertColumn(0, _T("Name"), LVCFMT_LEFT, 100);
    list.InsertItem(0, _T("alpha"));
    // The control must have the focus before a label can be edited.
    list.SetFocus();
    CEdit* pEdit = list.EditLabel(0);
    ASSERT_TRUE(pEdit != NULL);
    EXPECT_EQ(pEdit->m_hWnd, list.GetEditControl()->GetSafeHwnd());
    CString text;
    pEdit->GetWindowText(text);
    EXPECT_STREQ("alpha", (LPCTSTR)text);
    // Ends the first edit without keeping changes before pEdit is used again for the tree.
    list.SendMessage(LVM_CANCELEDITLABEL);

    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_EDITLABELS, CRect(200, 0, 400, 120), &m_host, 17));
    HTREEITEM hItem = tree.InsertItem(_T("node"));
    tree.SetFocus();
    pEdit = tree.EditLabel(hItem);
    ASSERT_TRUE(pEdit != NULL);
    EXPECT_EQ(pEdit->m_hWnd, tree.GetEditControl()->GetSafeHwnd());
    pEdit->GetWindowText(text);
    EXPECT_STREQ("node", (LPCTSTR)text);
    // TRUE cancels the edit. The edit control goes away with it, so pEdit must not be used after
    // this.
    EXPECT_TRUE(tree.EndEditLabelNow(TRUE));
    EXPECT_TRUE(tree.GetEditControl() == NULL);
}

TEST_F(CommonControlsTest, ToolTipTracksAtAPosition)
{
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&m_host, TTS_NOPREFIX));
    TOOLINFO ti;
    // A nonzero id describes a numbered tool of the host, so hwnd is the host itself and the flag
    // for whole-window tools stays off.
    tip.FillInToolInfo(ti, &m_host, 9);
    EXPECT_EQ(m_host.m_hWnd, ti.hwnd);
    EXPECT_EQ((UINT_PTR)9, ti.uId);
    EXPECT_EQ(0u, ti.uFlags & TTF_IDISHWND);
    // TTF_TRACK makes the tip appear through TrackActivate instead of the mouse, and TTF_ABSOLUTE
    // puts it at the given screen point. The tool is added by message because these flags have to
    // be in the structure.
    ti.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    ti.lpszText = (LPTSTR)_T("tracking");
    ASSERT_TRUE(tip.SendMessage(TTM_ADDTOOL, 0, (LPARAM)&ti));
    EXPECT_TRUE(tip.SetTitle(TTI_INFO, _T("Title")));

    // The position is set before the tip is activated, so it is already in place when it first
    // shows.
    tip.TrackPosition(120, 90);
    tip.TrackActivate(TRUE, &ti);
    EXPECT_TRUE(tip.IsWindowVisible());
    CRect rc;
    tip.GetWindowRect(&rc);
    // Placed at the tracking point, give or take the tip's frame.
    EXPECT_NEAR(120, rc.left, 2);
    EXPECT_NEAR(90, rc.top, 2);
    tip.TrackActivate(FALSE, &ti);
    EXPECT_FALSE(tip.IsWindowVisible());
}
