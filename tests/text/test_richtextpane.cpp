/*
 * Checks a window that shows marked-up text over its parent's background, wraps it, and passes the
 * mouse to the links in it. A processor turns the text into elements, measures them and draws them
 * inside the margins, while the pane keeps the element list and the index of the hovered one.
 * ProbePane exposes that state and records repaints; RecordingProcessor stands in for the built-in
 * processor to show what the pane asks of it. Element rectangles are read after a paint, so the
 * tests capture the pane before they aim the mouse.
 */
#include "testpch.h"
#include <string>
#include <vector>
#include "text/VlRichTextPane.h"
#include "RichTextTestUtil.h"

using namespace richtest;
using namespace NS_UI_CUSTOM_TAG;

namespace
{
const COLORREF kBack = RGB(230, 240, 250);
const COLORREF kNormal = RGB(120, 0, 120);
// 160 is 0xA0, so this is the "#00A000" used in the markup below.
const COLORREF kGreen = RGB(0, 160, 0);
// The colour expected for hl text, which names no colour in the markup.
const COLORREF kHl = RGB(0xDC, 0, 0);
const COLORREF kLink = RGB(0, 0, 0xEE);
const COLORREF kHover = RGB(0, 0xA0, 0);

// A pane that shows its elements and records where it was asked to repaint.
class ProbePane : public VlRichTextPane
{
public:
    // Gives the pane's live list, not a copy: element pointers taken from it must not be used
    // after a new text or another processor.
    std::vector<DEBase*>& Items() { return m_vecItems; }
    int Hot() const { return m_nHotIndex; }
    int Hit(CPoint pt) { return HiTest(pt); }
    std::vector<CRect> m_paints;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Recorded before the base class handles the message, because handling WM_PAINT clears the
        // update region.
        RecordPaint(m_hWnd, message, m_paints);
        return VlRichTextPane::WindowProc(message, wParam, lParam);
    }
};

// A host's own processor: records what the pane asks of it.
class RecordingProcessor : public ICustomTagProcessor
{
public:
    // The flag is written by the destructor, so it must outlive the processor and with it the pane
    // that owns it.
    explicit RecordingProcessor(bool* pDeleted) : m_pDeleted(pDeleted) {}
    virtual ~RecordingProcessor() { *m_pDeleted = true; }
    // Records the text but adds no elements, so a pane with this processor keeps an empty list.
    virtual void ParseTagText(const CString& text, std::vector<DEBase*>&) { m_parsed.push_back((LPCSTR)text); }
    virtual void DrawItems(CDC*, const CRect& rect, std::vector<DEBase*>&) { m_drawn.push_back(rect); }
    virtual CSize CalcItemsSize(CDC*, std::vector<DEBase*>&, int nMaxWidth)
    {
        m_widths.push_back(nMaxWidth);
        // A fixed size, so whatever the pane reports beyond 50 by 20 comes from its margins.
        return CSize(50, 20);
    }
    virtual CFont* GetStyleFont(const DTFontStyle&) { return NULL; }
    virtual void SetNormalStyle(const DTFontStyle& style, COLORREF color)
    {
        m_nStyleSize = style.nSize;
        m_clrStyle = color;
    }

    bool* m_pDeleted;
    std::vector<std::string> m_parsed;
    std::vector<CRect> m_drawn;
    std::vector<int> m_widths;
    int m_nStyleSize = 0;
    COLORREF m_clrStyle = 0;
};

// Width of text laid out one character per element in the normal font (12, weight 400).
int PlainWidth(CDC* pDC, const char* text)
{
    CFont font;
    font.CreateFont(12, 0, 0, 0, 400, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                    CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, NULL);
    CFont* pOld = pDC->SelectObject(&font);
    int w = 0;
    // Adds up single extents because the extent of the whole string need not equal the sum of its
    // characters.
    for (const char* p = text; *p != 0; ++p)
        w += pDC->GetTextExtent(p, 1).cx;
    // The font is local and the device context belongs to the caller, so the font must be
    // deselected before it is destroyed.
    pDC->SelectObject(pOld);
    return w;
}

// Holds one pane as a child of the host window. The pane's window is created by each test itself,
// because some check its behaviour before or without one.
class RichTextPaneTest : public HostWindowTest
{
protected:
    CSize HostSize() const override { return CSize(400, 200); }
    void SetUp() override
    {
        HostWindowTest::SetUp();
        m_host.m_clrBackground = kBack;
    }
    void TearDown() override
    {
        // Hovering a link changes the cursor of the window class, which all windows of that class
        // share. The arrow is put back while the handle still exists, so that the next test does
        // not start with a hand.
        if (m_pane.GetSafeHwnd() != NULL)
        {
            ::SetClassLongPtr(m_pane.m_hWnd, GCLP_HCURSOR, (LONG_PTR)::LoadCursor(NULL, IDC_ARROW));
            m_pane.DestroyWindow();
        }
        HostWindowTest::TearDown();
    }
    void CreatePane(const CRect& rect)
    {
        ASSERT_TRUE(m_pane.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rect, &m_host, 100));
        PumpMessages();
    }
    // The pane's client area as it shows on the screen.
    void Grab(CDibCapture& cap)
    {
        // Repaints everything, so the capture does not depend on whether a setter asked for a
        // repaint.
        m_pane.Invalidate();
        ASSERT_TRUE(cap.GrabScreen(m_pane.m_hWnd));
    }
    void Send(UINT message, CPoint pt)
    {
        // Sent directly in client coordinates, so the pane has handled the event on return and the
        // real mouse pointer stays where it is.
        m_pane.SendMessage(message, 0, MAKELPARAM(pt.x, pt.y));
    }
    HCURSOR ClassCursor() { return (HCURSOR)::GetClassLongPtr(m_pane.m_hWnd, GCLP_HCURSOR); }

    // Declared before m_pane and therefore destroyed after it.
    CLinkRecorder m_links;
    ProbePane m_pane;
};
}

TEST_F(RichTextPaneTest, MeasuresTextWithMargins)
{
    const char kText[] = "MMMMMMMMMM";
    EXPECT_EQ(CSize(0, 0), m_pane.CalSize(200)) << "no window yet";
    m_pane.SetTagText(kText);
    EXPECT_EQ(10u, m_pane.Items().size()) << "parsed before the window exists";
    CreatePane(CRect(0, 0, 300, 100));
    CClientDC dc(&m_pane);
    const int w = PlainWidth(&dc, kText);

    // The defaults are a margin of 4 on each side and a row height of 18: a text 80 wide gives 88
    // by 26. The width passed in limits the text alone; the margins come on top.
    EXPECT_EQ(CSize(w + 8, 18 + 8), m_pane.CalSize(200));
    // Wrapped at half its width: two rows.
    EXPECT_EQ(2 * 18 + 8, m_pane.CalSize(w / 2).cy);
    m_pane.SetRowHeight(20);
    EXPECT_EQ(CSize(w + 8, 20 + 8), m_pane.CalSize(200));
    m_pane.SetMargin(CSize(10, 2));
    // The margin counts on both sides: 10 adds 20 to the width, 2 adds 4 to the height.
    EXPECT_EQ(CSize(w + 20, 20 + 4), m_pane.CalSize(200));

    // Measuring does not swallow a pending repaint.
    m_pane.m_paints.clear();
    m_pane.Invalidate();
    m_pane.CalSize(200);
    // UpdateWindow sends WM_PAINT only while an update region exists, so a paint here proves that
    // CalSize left the region alone.
    m_pane.UpdateWindow();
    EXPECT_EQ(1u, m_pane.m_paints.size());
}

TEST_F(RichTextPaneTest, PaintsMarkedUpTextInsideTheMargins)
{
    // Placed away from the host's origin, so pane and host coordinates differ: the first element
    // must lie at 4, not 14.
    CreatePane(CRect(10, 10, 310, 60));
    m_pane.SetNormalText(DTFontStyle(16, 700), kNormal);
    m_pane.SetTagText("MMM<text color=\"#00A000\" size=\"16\" weight=\"700\">MMM</text><hl>MMM</hl>");
    // One element for each character, also inside the tags: three runs of three.
    ASSERT_EQ(9u, m_pane.Items().size());
    CDibCapture cap(300, 50);
    Grab(cap);

    const CRect rcAll(0, 0, 300, 50);
    CRect normal = InkBox(cap, rcAll, kNormal, 20);
    CRect green = InkBox(cap, rcAll, kGreen, 20);
    CRect hl = InkBox(cap, rcAll, kHl, 20);
    ASSERT_FALSE(normal.IsRectEmpty()) << cap.SavePng("normal");
    ASSERT_FALSE(green.IsRectEmpty()) << cap.SavePng("green");
    ASSERT_FALSE(hl.IsRectEmpty()) << cap.SavePng("hl");
    // Left to right in element order, side by side.
    EXPECT_LE(normal.right, green.left + 2);
    EXPECT_LE(green.right, hl.left + 2);
    // The margin shows only the parent's background, and so does the room after the text.
    CRect inner(4, 4, 296, 46);
    EXPECT_TRUE(inner.PtInRect(normal.TopLeft()));
    EXPECT_TRUE(cap.RectIs(CRect(0, 0, 300, 4), kBack));
    EXPECT_TRUE(cap.RectIs(CRect(0, 0, 4, 50), kBack));
    EXPECT_TRUE(cap.RectIs(CRect(hl.right + 1, 0, 300, 50), kBack));
    // Elements' hit areas are in pane coordinates.
    EXPECT_EQ(4, m_pane.Items()[0]->GetCellRect().left);
    EXPECT_EQ(4, m_pane.Items()[0]->GetCellRect().top);
}

TEST_F(RichTextPaneTest, WrapsAndEndsWithTheEllipsisAtSeveralSizes)
{
    // Two rows of 18 fit, a third does not.
    CreatePane(CRect(0, 0, 80, 2 * 18 + 8));
    // 44 pixels less the margins leave 36, exactly two rows; a third would need 54.
    m_pane.SetNormalText(DTFontStyle(12, 400), kNormal);
    m_pane.SetTagText("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz");
    CDibCapture cap(80, 44);
    Grab(cap);
    std::vector<DEBase*>& items = m_pane.Items();
    ASSERT_FALSE(items[0]->GetTextRect().IsRectEmpty());
    const int nRow1 = items[0]->GetCellRect().top;
    size_t nShown = 0;
    bool bSecondRow = false;
    // Elements that did not fit have an empty cell, so the first empty one ends the visible part.
    while (nShown < items.size() && !items[nShown]->GetCellRect().IsRectEmpty())
    {
        bSecondRow = bSecondRow || items[nShown]->GetCellRect().top == nRow1 + 18;
        ++nShown;
    }
    EXPECT_TRUE(bSecondRow) << "wrapped onto the second row";
    ASSERT_LT(nShown, items.size()) << "the rest is hidden";
    // Hidden elements must have null rectangles, otherwise they could still be hit by the mouse.
    for (size_t i = nShown; i < items.size(); ++i)
    {
        EXPECT_TRUE(items[i]->GetCellRect().IsRectNull()) << i;
        EXPECT_TRUE(items[i]->GetTextRect().IsRectNull()) << i;
    }
    // The ellipsis follows the last shown element on the second row.
    const CRect last = items[nShown - 1]->GetCellRect();
    EXPECT_EQ(nRow1 + 18, last.top);
    // Between the last shown element and the right edge only the dots can differ from the
    // background.
    EXPECT_GT(InkCount(cap, CRect(last.right, last.top, 80, last.bottom), kBack), 0) << cap.SavePng("ellipsis");
    EXPECT_TRUE(cap.RectIs(CRect(0, 40, 80, 44), kBack));

    // Lower than one row, or narrower than the ellipsis: only the parent's background.
    const CSize tiny[] = { CSize(80, 17 + 8), CSize(8 + 5, 44) };
    for (const CSize& size : tiny)
    {
        m_pane.SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        CDibCapture small(size.cx, size.cy);
        Grab(small);
        EXPECT_TRUE(small.RectIs(CRect(0, 0, size.cx, size.cy), kBack)) << size.cx << "x" << size.cy;
    }
}

TEST_F(RichTextPaneTest, PassesTheMouseToItsHyperlinks)
{
    CreatePane(CRect(0, 0, 300, 40));
    m_pane.SetTagText("x<hyperlink url=\"http://one/\" lcolor=\"#0000EE\" hcolor=\"#00A000\">one</hyperlink>"
                      "<hyperlink url=\"http://two/\" lcolor=\"#0000EE\" hcolor=\"#00A000\">two</hyperlink>");
    // Each link is a single element whatever its length, so "x" has index 0 and the links 1 and 2.
    ASSERT_EQ(3u, m_pane.Items().size());
    CDibCapture cap(300, 40);
    Grab(cap);
    DEHyperlink* one = dynamic_cast<DEHyperlink*>(m_pane.Items()[1]);
    DEHyperlink* two = dynamic_cast<DEHyperlink*>(m_pane.Items()[2]);
    ASSERT_TRUE(one != NULL && two != NULL);
    const CRect rcOne = one->GetCellRect();
    const CRect rcTwo = two->GetCellRect();
    EXPECT_EQ(1, m_pane.Hit(one->GetTextRect().CenterPoint()));
    // The last pixel of the pane lies outside all elements and gives -1.
    EXPECT_EQ(-1, m_pane.Hit(CPoint(299, 39)));

    Send(WM_MOUSEMOVE, one->GetTextRect().CenterPoint());
    EXPECT_TRUE(one->GetHovering());
    EXPECT_EQ(1, m_pane.Hot());
    EXPECT_EQ(::LoadCursor(NULL, IDC_HAND), ClassCursor());
    // The hover shows at once in the hover colour.
    CDibCapture hovered(300, 40);
    // Captured without Grab, whose Invalidate would force a repaint and hide that the pane had not
    // done it itself.
    ASSERT_TRUE(hovered.GrabScreen(m_pane.m_hWnd));
    EXPECT_GT(hovered.CountColor(rcOne, kHover, 20), 0) << hovered.SavePng("hover");
    EXPECT_EQ(0, hovered.CountColor(rcOne, kLink, 20));

    // Straight onto the second link: the first one's hover ends first.
    m_pane.m_paints.clear();
    Send(WM_MOUSEMOVE, two->GetTextRect().CenterPoint());
    EXPECT_FALSE(one->GetHovering());
    EXPECT_TRUE(two->GetHovering());
    EXPECT_EQ(2, m_pane.Hot());
    // Two separate paints show that the pane repaints after each change; areas merely marked would
    // have merged into one paint. Each covers just the cell of its link.
    ASSERT_EQ(2u, m_pane.m_paints.size());
    EXPECT_EQ(RectString(rcOne), RectString(m_pane.m_paints[0]));
    EXPECT_EQ(RectString(rcTwo), RectString(m_pane.m_paints[1]));

    // The link opens when the button goes down; no release is sent.
    Send(WM_LBUTTONDOWN, two->GetTextRect().CenterPoint());
    ASSERT_EQ(1u, CLinkRecorder::Urls().size());
    EXPECT_EQ("http://two/", CLinkRecorder::Urls()[0]);
    EXPECT_TRUE(two->GetVisited());
    EXPECT_FALSE(one->GetVisited());

    m_pane.SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(two->GetHovering());
    EXPECT_EQ(-1, m_pane.Hot());
    EXPECT_EQ(::LoadCursor(NULL, IDC_ARROW), ClassCursor());

    // Plain text and empty space take clicks without effect.
    Send(WM_LBUTTONDOWN, m_pane.Items()[0]->GetTextRect().CenterPoint());
    Send(WM_LBUTTONDOWN, CPoint(299, 39));
    EXPECT_EQ(1u, CLinkRecorder::Urls().size());
}

TEST_F(RichTextPaneTest, NewTextEndsTheHoverAndShowsAfterRepaint)
{
    CreatePane(CRect(0, 0, 300, 40));
    m_pane.SetNormalText(DTFontStyle(16, 700), kNormal);
    m_pane.SetTagText("<hyperlink url=\"http://one/\">link</hyperlink>");
    CDibCapture cap(300, 40);
    Grab(cap);
    Send(WM_MOUSEMOVE, m_pane.Items()[0]->GetTextRect().CenterPoint());
    ASSERT_EQ(0, m_pane.Hot());

    // The old elements go with the old text, so index 0 would now mean the first M; the hover and
    // the hand cursor must end with them.
    m_pane.SetTagText("MMMM");
    EXPECT_EQ(-1, m_pane.Hot());
    EXPECT_EQ(::LoadCursor(NULL, IDC_ARROW), ClassCursor());
    Grab(cap);
    // The normal style was set before the first text and still applies to the second.
    EXPECT_GT(cap.CountColor(CRect(0, 0, 300, 40), kNormal, 20), 0) << cap.SavePng("new-text");
}

TEST_F(RichTextPaneTest, HostProcessorIsOwnedAndUsed)
{
    bool bDeleted = false;
    {
        // Leaving the block destroys the pane, which must delete the processor; bDeleted is
        // declared outside so that it can be read afterwards.
        ProbePane pane;
        RecordingProcessor* pProcessor = new RecordingProcessor(&bDeleted);
        pane.SetCustomTagProcessor(pProcessor);
        EXPECT_EQ(pProcessor, pane.GetCustomTagProcessor());
        // Deleting the old processor without comparing the pointers would destroy the one just
        // handed in.
        pane.SetCustomTagProcessor(pProcessor);
        EXPECT_FALSE(bDeleted) << "giving the same processor again keeps it";

        pane.SetTagText("abc");
        ASSERT_EQ(1u, pProcessor->m_parsed.size());
        EXPECT_EQ("abc", pProcessor->m_parsed[0]);
        pane.SetNormalText(DTFontStyle(20, 400), kGreen);
        EXPECT_EQ(20, pProcessor->m_nStyleSize);
        EXPECT_EQ(kGreen, pProcessor->m_clrStyle);
        pane.SetRowHeight(40);

        ASSERT_TRUE(pane.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 50), &m_host, 101));
        pane.SetMargin(CSize(3, 5));
        // 50 + 2 * 3 by 20 + 2 * 5: the pane adds the margins to what the processor returns. The
        // row height of 40 set above plays no part in this size.
        EXPECT_EQ(CSize(56, 30), pane.CalSize(77));
        ASSERT_EQ(1u, pProcessor->m_widths.size());
        // The maximum width reaches the processor unchanged, without the margins being taken off.
        EXPECT_EQ(77, pProcessor->m_widths[0]);
        pane.Invalidate();
        pane.UpdateWindow();
        ASSERT_FALSE(pProcessor->m_drawn.empty());
        // The client area of 100 by 50 less 3 at the left and right and 5 at the top and bottom.
        // The last entry is compared because earlier paints may have been recorded too.
        EXPECT_EQ(RectString(CRect(3, 5, 97, 45)), RectString(pProcessor->m_drawn.back()));
    }
    EXPECT_TRUE(bDeleted);

    // Replacing the processor drops the elements the old one made.
    bool bSecond = false;
    ProbePane pane;
    pane.SetTagText("abc");
    ASSERT_EQ(3u, pane.Items().size());
    pane.SetCustomTagProcessor(new RecordingProcessor(&bSecond));
    // The recorder makes no elements, so an empty list means that the three old ones are gone.
    EXPECT_TRUE(pane.Items().empty());
}

TEST_F(RichTextPaneTest, WithoutProcessorShowsOnlyTheBackground)
{
    CreatePane(CRect(0, 0, 100, 40));
    m_pane.SetTagText("abc");
    // NULL is allowed and leaves the pane without a processor; the setters that follow must cope
    // with that.
    m_pane.SetCustomTagProcessor(NULL);
    EXPECT_EQ(NULL, m_pane.GetCustomTagProcessor());
    m_pane.SetTagText("<hl>abc</hl>");
    m_pane.SetNormalText(DTFontStyle(), kNormal);
    m_pane.SetRowHeight(30);
    EXPECT_TRUE(m_pane.Items().empty());
    // Only the default margins remain: 4 + 4 in each direction.
    EXPECT_EQ(CSize(8, 8), m_pane.CalSize(100));
    CDibCapture cap(100, 40);
    Grab(cap);
    EXPECT_TRUE(cap.RectIs(CRect(0, 0, 100, 40), kBack));
    // With no elements there is nothing to hit, so the mouse messages must pass and leave the hot
    // index at -1.
    Send(WM_MOUSEMOVE, CPoint(10, 10));
    Send(WM_LBUTTONDOWN, CPoint(10, 10));
    m_pane.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(-1, m_pane.Hot());
}

TEST_F(RichTextPaneTest, RepeatedPaintingHoldsNoGdiObjects)
{
    CreatePane(CRect(0, 0, 200, 40));
    // Plain, styled, highlighted and link elements together, so each kind is drawn in every round.
    m_pane.SetTagText("ab<text size=\"16\">cd</text><hl>ef</hl><hyperlink url=\"u\">link</hyperlink>");
    CDibCapture cap(200, 40);
    auto round = [&]() {
        Grab(cap);
        // The link is the last element; hovering and leaving it draws both of its states.
        Send(WM_MOUSEMOVE, m_pane.Items().back()->GetTextRect().CenterPoint());
        m_pane.SendMessage(WM_MOUSELEAVE);
    };
    // The first round creates the fonts the processor keeps.
    round();
    CGdiLeakCheck check;
    if (!check.IsSupported())
        GTEST_SKIP() << "no GDI object count on this system";
    for (int i = 0; i < 20; ++i)
        round();
    EXPECT_TRUE(check.NoLeak());
}
