/*
 * Tests how a text painter lays out, measures, paints and hit-tests a list of text runs, and how
 * its links react to the mouse. Painting into a bitmap fills in the rectangle of each painted run,
 * and the mouse calls then work on those rectangles, so a test paints before it moves or clicks.
 * Most tests run in a fixture whose host window owns the painter and logs its repaints. Expected
 * widths come from measuring the same text in a matching font. Colours found in the bitmap show
 * which state a link was painted in, and a recorder lists the opened URLs.
 */
#include "testpch.h"
#include <algorithm>
#include <string>
#include <vector>
#include "text/SRTextPainter.h"
#include "RichTextTestUtil.h"

using namespace richtest;

namespace
{
const COLORREF kRed = RGB(220, 0, 0);
const COLORREF kLink = RGB(0, 0, 220);
const COLORREF kHover = RGB(0, 160, 0);
const COLORREF kVisited = RGB(160, 0, 160);
const COLORREF kWhite = RGB(255, 255, 255);

// Exposes inherited state to the tests. Runs() returns a reference to the painter's own vector, so
// a test can change a run behind the painter's back, which the tests of the cached size and of
// copying rely on.
class ProbePainter : public SRTextPainter
{
public:
    std::vector<SR_TEXT_INFO>& Runs() { return m_vecText; }
    int Hot() const { return m_nHotIndex; }
    int VAlign() const { return m_nVAlign; }
    CWnd* Owner() const { return m_pOwnerWnd; }
};

// Extent of text in the font a run of these values paints with, measured on pDC.
CSize Extent(CDC* pDC, const char* text, int size, int weight, int underline = 0)
{
    CFont font;
    // The height is positive, so GDI takes it as the cell height and not the character height.
    // These arguments have to agree with the font the painter uses, or the expected widths drift
    // from the painted ones.
    font.CreateFont(size, 0, 0, 0, weight, FALSE, underline, FALSE, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                    CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, NULL);
    CFont* pOld = pDC->SelectObject(&font);
    CSize extent = pDC->GetTextExtent(text);
    // The font is destroyed on return, and GDI cannot delete a font that is still selected, so the
    // old one goes back first. The extent excludes run spacing; callers add that themselves.
    pDC->SelectObject(pOld);
    return extent;
}

// Reads the cursor of the window class, not of the window. That value is shared by all windows of
// the class and is where the hover tests expect the hand or arrow to appear.
HCURSOR ClassCursor(CWnd* pWnd)
{
    return (HCURSOR)::GetClassLongPtr(pWnd->m_hWnd, GCLP_HCURSOR);
}

class SRTextPainterTest : public HostWindowTest
{
protected:
    void SetUp() override
    {
        HostWindowTest::SetUp();
        // The lambda captures the fixture, so it must be removed before the fixture goes away.
        // TearDown does that.
        m_host.m_onMessage = [this](UINT message, WPARAM, LPARAM, LRESULT*) {
            RecordPaint(m_host.m_hWnd, message, m_paints);
            return false;
        };
        // The owner gives the painter a window to repaint and a class whose cursor it can change.
        m_painter.SetOwnerWnd(&m_host);
    }
    void TearDown() override
    {
        // Cleared before the base class tears down, so late messages no longer reach m_paints. The
        // class cursor is reset next, while the window handle is still needed for it; a hand left
        // by a hover test could otherwise show up in a later test using the same window class.
        m_host.m_onMessage = nullptr;
        ::SetClassLongPtr(m_host.m_hWnd, GCLP_HCURSOR, (LONG_PTR)::LoadCursor(NULL, IDC_ARROW));
        HostWindowTest::TearDown();
    }
    // "Hello " in red, then a link "World".
    void AddHelloWorld()
    {
        // The gap after the word comes from the spacing of 4, not from a space character, and it
        // counts as part of this run's rectangle.
        m_painter.AddText("Hello", kRed, 16, 700, 0, 4, "");
        m_painter.AddLinkText("World", "http://example.com/", kLink, kHover, kVisited, 16, 700, 0, 2);
    }
    // Fills with white first so that ink from an earlier paint is not counted again. The call also
    // refreshes rcText in the runs, which the mouse tests depend on.
    void Paint(CDibCapture& cap, const CRect& rect)
    {
        cap.Fill(kWhite);
        cap.Draw([&](CDC* pDC) { m_painter.OnDrawText(pDC, rect); });
    }

    CLinkRecorder m_links;
    ProbePainter m_painter;
    std::vector<CRect> m_paints;
};
}

TEST(SRTextPainter, Defaults)
{
    SR_TEXT_INFO run;
    EXPECT_EQ("", std::string(run.strText));
    EXPECT_EQ(0x444444u, run.clrText);
    EXPECT_EQ(12, run.nSize);
    EXPECT_EQ(400, run.nWeight);
    EXPECT_EQ(0, run.nUnderline);
    EXPECT_EQ(1, run.nSpacing);
    EXPECT_TRUE(run.rcText.IsRectNull());
    EXPECT_EQ("", std::string(run.strFace));
    EXPECT_FALSE(run.bLink);
    EXPECT_EQ("", std::string(run.strURL));
    EXPECT_FALSE(run.bHover);
    EXPECT_FALSE(run.bVisited);
    // A COLORREF keeps red in its low byte, so 0x0000FF is red, not blue.
    EXPECT_EQ(0x0000FFu, run.clrHover);
    EXPECT_EQ(0x444444u, run.clrVisited);

    ProbePainter painter;
    EXPECT_EQ(NULL, painter.Owner());
    EXPECT_EQ(-1, painter.Hot());
    EXPECT_EQ(DT_VCENTER, painter.VAlign());
    EXPECT_EQ(CSize(0, 0), painter.CalTextSize(1)) << "no owner window";

    // The values differ from one another and from most defaults, so arguments stored in the wrong
    // field show up.
    painter.AddText("a", 0x123456, 14, 700, 1, 3, "Tahoma");
    painter.AddLinkText("b", "u", 1, 2, 3, 18, 400, 0, 5);
    ASSERT_EQ(2u, painter.Runs().size());
    // References into the vector are taken after both adds, because a further add may reallocate
    // it and leave them dangling.
    const SR_TEXT_INFO& a = painter.Runs()[0];
    EXPECT_EQ(0x123456u, a.clrText);
    EXPECT_EQ(14, a.nSize);
    EXPECT_EQ(700, a.nWeight);
    EXPECT_EQ(1, a.nUnderline);
    EXPECT_EQ(3, a.nSpacing);
    EXPECT_EQ("Tahoma", std::string(a.strFace));
    EXPECT_FALSE(a.bLink);
    const SR_TEXT_INFO& b = painter.Runs()[1];
    EXPECT_TRUE(b.bLink);
    EXPECT_EQ("u", std::string(b.strURL));
    EXPECT_EQ(1u, b.clrText);
    EXPECT_EQ(2u, b.clrHover);
    EXPECT_EQ(3u, b.clrVisited);
    EXPECT_EQ(18, b.nSize);
    EXPECT_EQ(5, b.nSpacing);
    EXPECT_EQ("", std::string(b.strFace));
    EXPECT_FALSE(b.bHover);
    EXPECT_FALSE(b.bVisited);
}

TEST_F(SRTextPainterTest, MeasuresRunsWithTheirSpacing)
{
    m_painter.AddText("Hello", kRed, 16, 400, 0, 3, "");
    m_painter.AddText("世界", kRed, 20, 700, 0, 1, "");
    m_painter.AddLinkText("go", "x", kLink, kHover, kVisited, 12, 400, 1, 0);

    CClientDC dc(&m_host);
    const CSize a = Extent(&dc, "Hello", 16, 400);
    const CSize b = Extent(&dc, "世界", 20, 700);
    const CSize c = Extent(&dc, "go", 12, 400, 1);
    // Widths and spacings add up along the line, while the height is that of the tallest run.
    const CSize expected(a.cx + 3 + b.cx + 1 + c.cx, std::max(a.cy, std::max(b.cy, c.cy)));
    EXPECT_EQ(expected, m_painter.CalTextSize(0));

    // The cached size stands until asked to measure again.
    m_painter.Runs()[0].strText = "H";
    // The edit through Runs() bypasses the painter, so argument 0 still returns the old size.
    // Argument 1 forces a new measurement, and AddText and Clear make even argument 0 return an
    // up-to-date size.
    EXPECT_EQ(expected, m_painter.CalTextSize(0));
    const CSize remeasured(Extent(&dc, "H", 16, 400).cx + 3 + b.cx + 1 + c.cx, expected.cy);
    EXPECT_EQ(remeasured, m_painter.CalTextSize(1));

    // A run added later is part of the next measurement.
    m_painter.AddText("!", kRed, 16, 400, 0, 0, "");
    EXPECT_EQ(remeasured.cx + Extent(&dc, "!", 16, 400).cx, m_painter.CalTextSize(0).cx);

    m_painter.Clear();
    EXPECT_EQ(CSize(0, 0), m_painter.CalTextSize(0));
    EXPECT_EQ(-1, m_painter.Hot());
}

TEST_F(SRTextPainterTest, RunRectanglesByVerticalAlignment)
{
    AddHelloWorld();
    CDibCapture cap(300, 60);
    // Measured on the bitmap's own DC, the one the painter draws on, so that both use the same
    // device metrics.
    CSize hello = Extent(cap.GetDC(), "Hello", 16, 700);
    CSize world = Extent(cap.GetDC(), "World", 16, 700);
    const CRect rect(10, 5, 290, 45);
    // With text 16 high in the 40 high rectangle, slack is 12 and the centred run spans 17 to 33.
    // With 17 it is 23 / 2 = 11, giving 16 to 34, one pixel more than the text; that is why the
    // centred bottom is counted from rect.bottom.
    const int slack = (rect.Height() - hello.cy) / 2;
    const int x1 = rect.left + hello.cx + 4;

    struct Case
    {
        int align;
        int top;
        int bottom;
    } cases[] = {
        { DT_TOP, rect.top, rect.top + hello.cy },
        { DT_VCENTER, rect.top + slack, rect.bottom - slack },
        { DT_BOTTOM, rect.bottom - hello.cy, rect.bottom },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.align);
        m_painter.SetVAlignt(c.align);
        Paint(cap, rect);
        EXPECT_EQ(RectString(CRect(rect.left, c.top, x1, c.bottom)), RectString(m_painter.Runs()[0].rcText));
        EXPECT_EQ(RectString(CRect(x1, c.top, x1 + world.cx + 2, c.bottom)), RectString(m_painter.Runs()[1].rcText));

        // Each run's ink is inside its own rectangle and in its own colour.
        CRect ink0 = InkBox(cap, CRect(0, 0, 300, 60), kRed);
        CRect ink1 = InkBox(cap, CRect(0, 0, 300, 60), kLink);
        ASSERT_FALSE(ink0.IsRectEmpty());
        ASSERT_FALSE(ink1.IsRectEmpty());
        CRect both;
        // The ink boxes are searched for in the whole bitmap, so stray ink would widen them. An
        // intersection equal to the ink box means that the box lies wholly inside the run's
        // rectangle.
        EXPECT_TRUE(both.IntersectRect(&ink0, &m_painter.Runs()[0].rcText) && both == ink0) << RectString(ink0);
        EXPECT_TRUE(both.IntersectRect(&ink1, &m_painter.Runs()[1].rcText) && both == ink1) << RectString(ink1);
    }
    // A rectangle lower than the text keeps the text height inside it.
    m_painter.SetVAlignt(DT_BOTTOM);
    // With text 16 high, bottom alignment alone would put the top at 8 - 16 = -8. The expected top
    // of 0 shows that it is held at the rectangle's edge.
    Paint(cap, CRect(0, 0, 300, 8));
    EXPECT_EQ(RectString(CRect(0, 0, hello.cx + 4, 8)), RectString(m_painter.Runs()[0].rcText));
}

TEST_F(SRTextPainterTest, StopsAtTheRightEdge)
{
    m_painter.AddText("AAAA", kRed, 16, 400, 0, 0, "");
    m_painter.AddText("BBBB", kRed, 16, 400, 0, 0, "");
    m_painter.AddLinkText("CCCC", "http://c/", kLink, kHover, kVisited, 16, 400, 0, 0);
    CDibCapture cap(200, 30);
    const int a = Extent(cap.GetDC(), "AAAA", 16, 400).cx;
    const int b = Extent(cap.GetDC(), "BBBB", 16, 400).cx;

    // Wide enough for every run, then the second run reaching past the edge.
    Paint(cap, CRect(0, 0, 200, 30));
    // This first paint gives the link a real rectangle. The narrower paint must null it again, or
    // the old position would still react to the mouse.
    ASSERT_FALSE(m_painter.Runs()[2].rcText.IsRectEmpty());
    // The edge falls in the middle of the second run, so that run is cut and the third would start
    // beyond it.
    const CRect rect(0, 0, a + b / 2, 30);
    Paint(cap, rect);
    EXPECT_EQ(a, m_painter.Runs()[1].rcText.left);
    EXPECT_EQ(rect.right, m_painter.Runs()[1].rcText.right) << "cut to the rectangle";
    EXPECT_TRUE(m_painter.Runs()[2].rcText.IsRectNull()) << "not painted";
    EXPECT_EQ(0, cap.CountColor(CRect(rect.right, 0, 200, 30), kRed, 40)) << "nothing beyond the edge";
    EXPECT_EQ(0, cap.CountColor(CRect(0, 0, 200, 30), kLink, 40));

    // The hidden link cannot be hovered.
    m_painter.OnMouseMove(CPoint(a + b + 5, 15));
    EXPECT_FALSE(m_painter.Runs()[2].bHover);
    EXPECT_EQ(-1, m_painter.Hot());

    m_painter.ResetTextRect();
    for (const SR_TEXT_INFO& run : m_painter.Runs())
        EXPECT_TRUE(run.rcText.IsRectNull());
}

TEST_F(SRTextPainterTest, LinkHoverVisitAndLeave)
{
    AddHelloWorld();
    CDibCapture cap(300, 40);
    const CRect rect(0, 0, 300, 40);
    Paint(cap, rect);
    // Copied by value, since later paints write rcText again.
    const CRect rcLink = m_painter.Runs()[1].rcText;
    const CRect rcPlain = m_painter.Runs()[0].rcText;
    const int nLinkText = Extent(cap.GetDC(), "World", 16, 700).cx;
    EXPECT_GT(cap.CountColor(rcLink, kLink, 40), 0);
    EXPECT_EQ(0, cap.CountColor(rect, kHover, 40));
    EXPECT_EQ(-1, m_painter.HiTest(CPoint(rcLink.right + 5, rcLink.CenterPoint().y)));
    EXPECT_EQ(1, m_painter.HiTest(rcLink.CenterPoint()));

    // Hover: hand cursor, a repaint of the link's rectangle, the hover colour and an underline.
    PumpMessages();
    // Pending messages were pumped just before, so paints left over from earlier are recorded and
    // then dropped here. Otherwise they would spoil the count of one below.
    m_paints.clear();
    m_painter.OnMouseMove(rcLink.CenterPoint());
    EXPECT_TRUE(m_painter.Runs()[1].bHover);
    EXPECT_EQ(1, m_painter.Hot());
    // LoadCursor returns a shared handle for a system cursor, so handles can be compared directly.
    EXPECT_EQ(::LoadCursor(NULL, IDC_HAND), ClassCursor(&m_host));
    // No messages are pumped after the move, so the paint must have happened inside OnMouseMove;
    // merely invalidating the window would leave this list empty.
    ASSERT_EQ(1u, m_paints.size()) << "repainted at once";
    EXPECT_EQ(RectString(rcLink), RectString(m_paints[0]));
    Paint(cap, rect);
    EXPECT_EQ(0, cap.CountColor(rect, kLink, 40));
    EXPECT_GT(cap.CountColor(rcLink, kHover, 40), 0);
    // Looks for the longest stretch of hover colour in any row of the link. Letter strokes are
    // broken by gaps, so a stretch about as wide as the word has to be the underline. Two pixels
    // of tolerance are allowed.
    int nUnderline = 0;
    for (int y = rcLink.top; y < rcLink.bottom; ++y)
        nUnderline = std::max(nUnderline, LongestRow(cap, rcLink, y, kHover));
    EXPECT_GE(nUnderline, nLinkText - 2) << "underlined while hovered";

    // A second move over the same run changes nothing.
    m_paints.clear();
    m_painter.OnMouseMove(rcLink.CenterPoint() + CPoint(1, 0));
    EXPECT_TRUE(m_paints.empty());

    // Onto the plain run: the link's hover ends.
    m_painter.OnMouseMove(rcPlain.CenterPoint());
    EXPECT_FALSE(m_painter.Runs()[1].bHover);
    // The hot index follows plain runs as well as links, so it is 0 here although no link is
    // hovered.
    EXPECT_EQ(0, m_painter.Hot());
    EXPECT_EQ(::LoadCursor(NULL, IDC_ARROW), ClassCursor(&m_host));
    // Leaving from a plain run keeps it hot.
    m_painter.OnMouseLeave();
    EXPECT_EQ(0, m_painter.Hot());

    // Click: the link opens, turns visited and keeps that colour after the hover.
    m_painter.OnMouseMove(rcLink.CenterPoint());
    // The link opens on button down, without waiting for the release, and is marked visited in the
    // same call.
    m_painter.OnLButtonDown(rcLink.CenterPoint());
    ASSERT_EQ(1u, CLinkRecorder::Urls().size());
    EXPECT_EQ("http://example.com/", CLinkRecorder::Urls()[0]);
    EXPECT_TRUE(m_painter.Runs()[1].bVisited);
    m_painter.OnMouseLeave();
    EXPECT_FALSE(m_painter.Runs()[1].bHover);
    // Leaving from a link resets the index to -1, unlike leaving from the plain run above, where
    // it stayed 0.
    EXPECT_EQ(-1, m_painter.Hot());
    EXPECT_EQ(::LoadCursor(NULL, IDC_ARROW), ClassCursor(&m_host));
    Paint(cap, rect);
    EXPECT_GT(cap.CountColor(rcLink, kVisited, 40), 0);
    EXPECT_EQ(0, cap.CountColor(rect, kHover, 40));
    EXPECT_EQ(0, cap.CountColor(rect, kLink, 40));
}

TEST_F(SRTextPainterTest, ClicksThatOpenNothing)
{
    m_painter.AddText("plain", kRed, 16, 400, 0, 4, "");
    m_painter.AddLinkText("nourl", "", kLink, kHover, kVisited, 16, 400, 0, 0);
    CDibCapture cap(200, 30);
    Paint(cap, CRect(0, 0, 200, 30));
    // One point on the plain run, one on the link and one to the right of both.
    const CPoint points[] = { m_painter.Runs()[0].rcText.CenterPoint(), m_painter.Runs()[1].rcText.CenterPoint(),
                              CPoint(199, 15) };
    for (const CPoint& pt : points)
        m_painter.OnLButtonDown(pt);
    EXPECT_TRUE(CLinkRecorder::Urls().empty());
    // A click that opens nothing must not mark the link as visited either.
    EXPECT_FALSE(m_painter.Runs()[1].bVisited);
    m_painter.OnLButtonUp(points[1]);
    m_painter.OnDbClicked(points[1]);
    EXPECT_TRUE(CLinkRecorder::Urls().empty());
}

TEST(SRTextPainter, WithoutOwnerPaintsAndHovers)
{
    ProbePainter painter;
    painter.AddLinkText("link", "http://x/", kLink, kHover, kVisited, 16, 400, 0, 0);
    CDibCapture cap(100, 30);
    // Painting needs just the DC, not an owner, and it sets the rectangle that the mouse move
    // below aims at.
    cap.Draw([&](CDC* pDC) { painter.OnDrawText(pDC, CRect(0, 0, 100, 30)); });
    EXPECT_GT(cap.CountColor(CRect(0, 0, 100, 30), kLink, 40), 0);
    EXPECT_FALSE(painter.SetCursor(IDC_HAND));
    painter.OnMouseMove(painter.Runs()[0].rcText.CenterPoint());
    EXPECT_TRUE(painter.Runs()[0].bHover);
    painter.OnMouseLeave();
    EXPECT_FALSE(painter.Runs()[0].bHover);
    // Has no expectation of its own: the call just has to return when there is no window to
    // invalidate.
    painter.InvalidateRect(CRect(0, 0, 10, 10), TRUE);
}

TEST(SRTextPainter, SameTextAndCopies)
{
    // Builds runs that differ in text alone; the other fields keep their defaults.
    auto runs = [](std::initializer_list<const char*> texts) {
        std::vector<SR_TEXT_INFO> out;
        for (const char* t : texts)
        {
            SR_TEXT_INFO run;
            run.strText = t;
            out.push_back(run);
        }
        return out;
    };
    struct Case
    {
        std::vector<SR_TEXT_INFO> mine;
        std::vector<SR_TEXT_INFO> other;
        BOOL same;
    } cases[] = {
        { runs({}), runs({}), TRUE },
        { runs({ "a", "b" }), runs({ "a", "b" }), TRUE },
        { runs({ "a", "b" }), runs({ "a", "B" }), FALSE },
        { runs({ "a" }), runs({ "a", "b" }), FALSE },
        { runs({ "a", "b" }), runs({ "ab" }), FALSE },
    };
    for (const Case& c : cases)
    {
        // A fresh painter for each case keeps the runs of one case out of the next.
        ProbePainter painter;
        painter.AddText(c.mine);
        // Runs are compared one by one and with case, so "a", "b" differs from "ab" although the
        // joined text is equal.
        EXPECT_EQ(c.same, painter.IsTextSame(c.other));
    }
    // Other fields do not count.
    ProbePainter painter;
    std::vector<SR_TEXT_INFO> mine = runs({ "x" });
    painter.AddText(mine);
    mine[0].clrText = kRed;
    mine[0].bLink = TRUE;
    EXPECT_TRUE(painter.IsTextSame(mine));

    // A copy takes the runs with their flags.
    painter.Runs()[0].bHover = TRUE;
    painter.Runs()[0].bVisited = TRUE;
    painter.SetVAlignt(DT_BOTTOM);
    ProbePainter copy(painter);
    ASSERT_EQ(1u, copy.Runs().size());
    EXPECT_TRUE(copy.Runs()[0].bHover);
    EXPECT_TRUE(copy.Runs()[0].bVisited);
    EXPECT_EQ(DT_BOTTOM, copy.VAlign());
}

TEST_F(SRTextPainterTest, PaintingAndMeasuringHoldNoGdiObjects)
{
    AddHelloWorld();
    CDibCapture cap(300, 40);
    // One round covers the normal paint, a forced measurement that cannot be answered from the
    // cached size, and the paint of a hovered link with its underlined font.
    auto round = [&]() {
        Paint(cap, CRect(0, 0, 300, 40));
        m_painter.CalTextSize(1);
        m_painter.OnMouseMove(m_painter.Runs()[1].rcText.CenterPoint());
        Paint(cap, CRect(0, 0, 300, 40));
        m_painter.OnMouseLeave();
    };
    // A warm-up round before the check starts, so that objects created once and kept are not taken
    // for a leak.
    round();
    CGdiLeakCheck check;
    if (!check.IsSupported())
        GTEST_SKIP() << "no GDI object count on this system";
    // Repeating the round makes a small leak add up: one object lost per round would be 20 at the
    // end.
    for (int i = 0; i < 20; ++i)
        round();
    EXPECT_TRUE(check.NoLeak());
}
