/*
 * Checks where the processor puts elements, how it cuts text off with an ellipsis, what size it
 * measures and which pixels it paints. The geometry tests use words of fixed width and a 10-pixel
 * ellipsis, so the expected rectangles can be worked out by hand. MakeItems fills a list,
 * DrawItems writes a cell and a text rectangle into the elements and records the ellipses in
 * m_ellipses, and the tests read both back. Random cases are compared with a slow reference
 * layout, and the later tests use real fonts. The list holds elements that point to the processor,
 * so each test declares the processor first.
 */
#include "testpch.h"
#include <algorithm>
#include <random>
#include <string>
#include <vector>
#include "CustomTagTestUtil.h"

using namespace tagtest;

namespace
{
// Negative, so it cannot be mistaken for a width; zero is a valid width here.
const int kBreak = -1;      // a line break among the widths of a case
// Only the width of 10 affects the layout: the ellipsis rectangles expected below are as high as
// the row, 18, and not 12.
const CSize kEllipsis(10, 12);

// Elements of the given widths (kBreak: a line break), 14 pixels high.
void MakeItems(ProbeProcessor& processor, const std::vector<int>& widths, ItemList& list)
{
    for (int w : widths)
    {
        if (w == kBreak)
            list.items.push_back(new DELineBreak(&processor));
        else
            list.items.push_back(new FixedWord(&processor, w));
    }
}

// One drawing with its full result. The cells are compared by index, so line breaks need an entry
// too, although its value is not looked at.
struct LayoutCase
{
    const char* name;
    CRect rect;
    std::vector<int> widths;
    std::vector<CRect> cells;       // one per element; an empty rectangle: not shown
    std::vector<CRect> ellipses;
};

// Builds n cells side by side: Row(2, 18) gives (0, 18, 10, 36) and (10, 18, 20, 36).
std::vector<CRect> Row(int n, int top, int left = 0, int w = 10, int h = 18)
{
    std::vector<CRect> out;
    for (int i = 0; i < n; ++i)
        out.push_back(CRect(left + i * w, top, left + (i + 1) * w, top + h));
    return out;
}

std::vector<CRect> Cat(std::vector<CRect> a, const std::vector<CRect>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Empty rectangles stay where they are, because a hidden element must still compare equal to kNone
// after the move. A zero-width cell counts as empty as well and would not be moved.
std::vector<CRect> Offset(std::vector<CRect> a, int dx, int dy)
{
    for (CRect& r : a)
        if (!r.IsRectEmpty())
            r.OffsetRect(dx, dy);
    return a;
}

// Hidden means all four sides are zero. A zero-width word that is shown has a cell such as (40, 0,
// 40, 18), which is empty but not null.
const CRect kNone(0, 0, 0, 0);

// Row height 18, ellipsis 10 pixels wide.
const std::vector<LayoutCase>& LayoutCases()
{
    // In the ellipsis case the ninth word would start at x = 30. Word and ellipsis need 10 + 10 =
    // 20 and exactly 20 pixels are left, but the rule asks for less than what is left, and the
    // remaining words do not fit either. So the ellipsis takes 30 to 40 and the last 10 pixels
    // stay free. With ten words the rest does fit, and the row is filled to its edge.
    static const std::vector<LayoutCase> cases = {
        { "wraps between elements", CRect(0, 0, 50, 100), std::vector<int>(7, 10), Cat(Row(5, 0), Row(2, 18)), {} },
        { "ends with the ellipsis", CRect(0, 0, 50, 36), std::vector<int>(12, 10),
          Cat(Cat(Row(5, 0), Row(3, 18)), std::vector<CRect>(4, kNone)), { CRect(30, 18, 40, 36) } },
        { "fills the rectangle exactly", CRect(0, 0, 50, 36), std::vector<int>(10, 10), Cat(Row(5, 0), Row(5, 18)), {} },
        { "line breaks", CRect(0, 0, 50, 36), { 10, kBreak, 10, kBreak, 10 },
          { CRect(0, 0, 10, 18), kNone, CRect(0, 18, 10, 36), kNone, kNone }, { CRect(10, 18, 20, 36) } },
        { "an element wider than the rectangle is cut to it", CRect(0, 0, 50, 40), { 100 }, { CRect(0, 0, 50, 18) }, {} },
        { "nothing fits before the ellipsis", CRect(0, 0, 50, 18), { 45, 10 }, { kNone, kNone }, { CRect(0, 0, 10, 18) } },
        { "lower than a row", CRect(0, 0, 50, 17), { 10, 10 }, { kNone, kNone }, {} },
        { "narrower than the ellipsis", CRect(0, 0, 9, 100), { 5, 5 }, { kNone, kNone }, {} },
        { "a moved rectangle", CRect(5, 7, 55, 43), std::vector<int>(12, 10),
          Offset(Cat(Cat(Row(5, 0), Row(3, 18)), std::vector<CRect>(4, kNone)), 5, 7), { CRect(35, 25, 45, 43) } },
        { "zero-width elements", CRect(0, 0, 50, 18), { 40, 0, 0, 0, 10 },
          { CRect(0, 0, 40, 18), CRect(40, 0, 40, 18), CRect(40, 0, 40, 18), CRect(40, 0, 40, 18), CRect(40, 0, 50, 18) }, {} },
    };
    return cases;
}
}

// Draws each case after a larger one on the same elements, so the results also show that a second
// layout replaces the first.
TEST(CustomTagLayout, CellsAndEllipsisTable)
{
    CDibCapture cap(120, 120);
    for (const LayoutCase& c : LayoutCases())
    {
        SCOPED_TRACE(c.name);
        ProbeProcessor processor(NULL, kEllipsis);
        ItemList list;
        MakeItems(processor, c.widths, list);
        // Rectangles from an earlier, larger paint must not survive for hidden elements.
        cap.Draw([&](CDC* pDC) { processor.DrawItems(pDC, CRect(0, 0, 120, 120), list.items); });
        // The processor keeps adding to this list, so what the larger paint recorded is removed
        // before the one being tested.
        processor.m_ellipses.clear();
        cap.Draw([&](CDC* pDC) { processor.DrawItems(pDC, c.rect, list.items); });

        ASSERT_EQ(c.cells.size(), list.size());
        for (size_t i = 0; i < list.size(); ++i)
        {
            if (list[i]->GetType() == DE_TYPE_LINEBREAK)
            {
                // A break has no cell even where it starts a new row.
                EXPECT_TRUE(list[i]->GetCellRect().IsRectNull()) << "line break " << i;
                continue;
            }
            EXPECT_EQ(RectText(c.cells[i]), RectText(list[i]->GetCellRect())) << "element " << i;
            // IsRectNull rather than IsRectEmpty, so that zero-width words, which are shown, are
            // not expected to have lost their text rectangle.
            if (c.cells[i].IsRectNull())
            {
                EXPECT_TRUE(list[i]->GetTextRect().IsRectNull()) << "element " << i;
            }
        }
        // The sizes must agree before the loop below indexes both vectors.
        ASSERT_EQ(c.ellipses.size(), processor.m_ellipses.size());
        for (size_t i = 0; i < c.ellipses.size(); ++i)
            EXPECT_EQ(RectText(c.ellipses[i]), RectText(processor.m_ellipses[i]));
    }
}

TEST(CustomTagLayout, TextRectangleIsTheTextsOwnBox)
{
    CDibCapture cap(100, 40);
    ProbeProcessor processor(NULL, kEllipsis);
    ItemList list;
    MakeItems(processor, { 10, 10 }, list);
    // The offset moves the text box and not the cell: 18 - 14 = 4 becomes 4 + 3 = 7, and the box
    // ends at 21, below the cell's bottom of 18.
    static_cast<DESingleWord*>(list[1])->SetVOffset(3);
    cap.Draw([&](CDC* pDC) { processor.DrawItems(pDC, CRect(0, 0, 100, 40), list.items); });
    // 14 pixels high at the bottom of an 18-pixel cell; moved down by the offset.
    EXPECT_EQ(RectText(CRect(0, 4, 10, 18)), RectText(list[0]->GetTextRect()));
    EXPECT_EQ(RectText(CRect(10, 0, 20, 18)), RectText(list[1]->GetCellRect()));
    EXPECT_EQ(RectText(CRect(10, 7, 20, 21)), RectText(list[1]->GetTextRect()));
}

namespace
{
// A clip box set on the device context and the indexes of the elements that must have a cell
// afterwards.
struct ClipCase
{
    const char* name;
    CRect clip;
    std::vector<int> drawn;     // elements that get their rectangles
};
}

// Elements outside the clip box end up with null rectangles even though they have a place in the
// layout. In the "right part" case the box starts at x = 31: the third column ends at 30 and is
// left out, while the fourth spans 30 to 40 and is drawn.
TEST(CustomTagLayout, OnlyElementsMeetingTheClipBoxAreDrawn)
{
    // Fifteen elements of 10 pixels in three rows of five.
    const ClipCase cases[] = {
        { "second row only", CRect(0, 19, 50, 35), { 5, 6, 7, 8, 9 } },
        // Touching edges count: the first element of the third row starts on the clip box's
        // bottom edge; the row after that element starts there and stops the painting.
        { "touching edges count", CRect(0, 18, 50, 36), { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } },
        { "first row", CRect(0, 0, 50, 17), { 0, 1, 2, 3, 4 } },
        { "right part", CRect(31, 0, 50, 60), { 3, 4, 8, 9, 13, 14 } },
    };
    for (const ClipCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDibCapture cap(50, 60);
        ProbeProcessor processor(NULL, kEllipsis);
        ItemList list;
        MakeItems(processor, std::vector<int>(15, 10), list);
        cap.Draw([&](CDC* pDC) {
            CRgn rgn;
            rgn.CreateRectRgnIndirect(&c.clip);
            pDC->SelectClipRgn(&rgn);
            processor.DrawItems(pDC, CRect(0, 0, 50, 60), list.items);
            // Takes the clipping off again so that it does not stay on the capture's device
            // context after the drawing.
            pDC->SelectClipRgn(NULL);
        });
        for (size_t i = 0; i < list.size(); ++i)
        {
            int row = (int)i / 5;
            int col = (int)i % 5;
            bool drawn = std::find(c.drawn.begin(), c.drawn.end(), (int)i) != c.drawn.end();
            // Index 7 is row 1, column 2, which gives (20, 18, 30, 36).
            CRect expected = drawn ? CRect(col * 10, row * 18, col * 10 + 10, row * 18 + 18) : kNone;
            EXPECT_EQ(RectText(expected), RectText(list[i]->GetCellRect())) << "element " << i;
        }
        // Three rows need 54 of the 60 pixels, so everything has a place; being clipped must not
        // count as being cut off.
        EXPECT_TRUE(processor.m_ellipses.empty());
    }
}

namespace
{
// Layout as the look-ahead rule states it, walking ahead afresh for every element: the
// reference the painting must agree with.
struct ReferenceLayout
{
    std::vector<CRect> cells;
    std::vector<CRect> ellipses;
};

// Computes the cells without drawing. R is the row height and E the ellipsis width; inside, x is
// the next free column and y the bottom, not the top, of the current row, both relative to rect.
ReferenceLayout NaiveLayout(const std::vector<int>& widths, const CRect& rect, int R, int E)
{
    ReferenceLayout out;
    out.cells.assign(widths.size(), kNone);
    const int W = rect.Width();
    // Too low for one row or too narrow for the ellipsis: nothing is shown, not even the ellipsis.
    if (rect.Height() < R || W < E)
        return out;
    auto fits = [&](int y) { return rect.top + y <= rect.bottom; };
    // Answers whether element i may be placed at x, y. It may if the ellipsis would still fit
    // after one of the coming words, or if everything up to the next break or the end fits. x and
    // y are copies, so walking ahead does not move the real position.
    auto canPlace = [&](size_t i, int x, int y) {
        for (size_t j = i; j < widths.size(); ++j)
        {
            // The text before a break fits by now, so all that matters is whether another row
            // exists for what follows.
            if (widths[j] == kBreak)
                return fits(y + R);
            // A word wider than the rectangle is cut to it; otherwise it would fit on no row.
            int w = std::min(widths[j], W);
            // Strictly less: with W = 50 and E = 10, a word of 10 passes at x = 20, since 20 < 30,
            // and does not at x = 30, since 20 < 20 is false. Passing ends the walk, because the
            // ellipsis can still be set after this word.
            if (E + w < W - x)
                return true;
            // The word does not fit on this row, so the walk goes on with it at the start of the
            // next one, if there is one.
            if (W - x < w)
            {
                y += R;
                if (!fits(y))
                    return false;
                if (E + w < W)
                    return true;
                x = w;
            }
            else
                x += w;
        }
        // The end was reached without running out of rows, so the rest fits and no ellipsis is
        // needed.
        return true;
    };
    int x = 0;
    int y = R;
    for (size_t i = 0; i < widths.size(); ++i)
    {
        if (!canPlace(i, x, y))
        {
            // The ellipsis stands where element i would have started, and the elements from i on
            // keep kNone.
            out.ellipses.push_back(CRect(rect.left + x, rect.top + y - R, rect.left + x + E, rect.top + y));
            break;
        }
        if (widths[i] == kBreak)
        {
            x = 0;
            y += R;
        }
        else
        {
            int w = std::min(widths[i], W);
            // Uses the same test as the walk ahead, so a word wraps here exactly where canPlace
            // assumed it would.
            if (W - x < w)
            {
                x = 0;
                y += R;
            }
            out.cells[i] = CRect(rect.left + x, rect.top + y - R, rect.left + x + w, rect.top + y);
            x += w;
        }
        if (!fits(y))
            break;
    }
    return out;
}
}

TEST(CustomTagLayout, AgreesWithTheLookAheadRule)
{
    // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 rng(12345);
    CDibCapture cap(200, 200);
    for (int round = 0; round < 400; ++round)
    {
        std::vector<int> widths;
        int n = 1 + (int)(rng() % 40);
        // About one entry in nine is a break. The widths run from 0 to 44, which includes
        // zero-width words and words wider than the narrower rectangles.
        for (int i = 0; i < n; ++i)
            widths.push_back(rng() % 9 == 0 ? kBreak : (int)(rng() % 45));
        // Widths of 8 to 87 and heights of 10 to 109 reach below the ellipsis width of 10 and the
        // row height of 18, so the cases that show nothing come up too.
        CRect rect(0, 0, 8 + (int)(rng() % 80), 10 + (int)(rng() % 100));
        SCOPED_TRACE(testing::Message() << "round " << round << ", rectangle " << RectText(rect));

        ProbeProcessor processor(NULL, kEllipsis);
        ItemList list;
        MakeItems(processor, widths, list);
        cap.Draw([&](CDC* pDC) { processor.DrawItems(pDC, rect, list.items); });
        ReferenceLayout ref = NaiveLayout(widths, rect, 18, kEllipsis.cx);

        for (size_t i = 0; i < widths.size(); ++i)
        {
            if (widths[i] != kBreak)
            {
                ASSERT_EQ(RectText(ref.cells[i]), RectText(list[i]->GetCellRect())) << "element " << i;
            }
        }
        ASSERT_EQ(ref.ellipses.size(), processor.m_ellipses.size());
        // The reference stops at its first ellipsis, so there is at most one to compare.
        if (!ref.ellipses.empty())
        {
            ASSERT_EQ(RectText(ref.ellipses[0]), RectText(processor.m_ellipses[0]));
        }
    }
}

namespace
{
// The result of measuring: the width of the widest row, cut to maxWidth, and the height of all
// rows.
struct MeasureCase
{
    std::vector<int> widths;
    int maxWidth;
    int rowHeight;
    CSize expected;
};
}

TEST(CustomTagLayout, MeasureTable)
{
    // Three words of 10 in 25 pixels make rows of 20 and 10, hence 20 by 36; a limit of exactly 20
    // gives the same. A trailing break opens one more row, so the last case has three rows, 3 * 18
    // = 54. Content narrower than 6 pixels is reported as 6, while an empty list stays 0 by 0.
    const MeasureCase cases[] = {
        { {}, 100, 18, CSize(0, 0) },
        { { kBreak }, 100, 18, CSize(6, 36) },
        { { kBreak }, 100, 20, CSize(6, 40) },
        { { 2 }, 100, 18, CSize(6, 18) },
        { { 10, 10, 10 }, 100, 18, CSize(30, 18) },
        { { 10, 10, 10 }, 25, 18, CSize(20, 36) },
        { { 10, 10, 10 }, 20, 18, CSize(20, 36) },
        { { 30 }, 25, 18, CSize(25, 18) },
        { { 10, kBreak, 20, kBreak }, 100, 18, CSize(20, 54) },
    };
    // Measuring draws nothing, so the bitmap is just a source of a device context and its size
    // does not matter.
    CDibCapture cap(10, 10);
    for (const MeasureCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "max width " << c.maxWidth << ", " << c.widths.size() << " elements");
        ProbeProcessor processor;
        processor.SetRowHeight(c.rowHeight);
        ItemList list;
        MakeItems(processor, c.widths, list);
        CSize size = processor.CalcItemsSize(cap.GetDC(), list.items, c.maxWidth);
        EXPECT_EQ(c.expected.cx, size.cx);
        EXPECT_EQ(c.expected.cy, size.cy);
    }
}

TEST(CustomTagLayout, MeasuredSizesAreTheFontsExtents)
{
    CDibCapture cap(10, 10);
    ProbeProcessor processor;
    ItemList list;
    processor.ParseTagText("ab中<hyperlink>go</hyperlink>", list.items);
    ASSERT_EQ(4u, list.size());

    CDC* pDC = cap.GetDC();
    // The old font is kept and selected back before the measuring below, because the processor
    // owns the fonts and a font must not be destroyed while a device context holds it.
    CFont* pOld = pDC->SelectObject(processor.GetStyleFont(DTFontStyle()));
    CSize a = pDC->GetTextExtent("a");
    CSize b = pDC->GetTextExtent("b");
    CSize zh = pDC->GetTextExtent("中");
    // The style of a link without attributes: normal size and weight, underlined.
    pDC->SelectObject(processor.GetStyleFont(DTFontStyle(12, 400, 0, 1)));
    CSize go = pDC->GetTextExtent("go");
    pDC->SelectObject(pOld);
    ASSERT_GT(a.cx, 0);

    EXPECT_EQ(a, list[0]->GetSize(pDC));
    EXPECT_EQ(b, list[1]->GetSize(pDC));
    EXPECT_EQ(zh, list[2]->GetSize(pDC));
    // A link is 2 pixels wider than its text.
    EXPECT_EQ(CSize(go.cx + 2, go.cy), list[3]->GetSize(pDC));

    int total = a.cx + b.cx + zh.cx + go.cx + 2;
    EXPECT_EQ(CSize(total, 18), processor.CalcItemsSize(pDC, list.items, 1000));
    // Wrapped before the link: the link starts the second row.
    int firstRow = (int)(a.cx + b.cx + zh.cx);
    // Leaves one pixel after the first row, too little for a link at least 2 pixels wide, so it
    // has to wrap.
    int maxWidth = firstRow + 1;
    CSize wrapped = processor.CalcItemsSize(pDC, list.items, maxWidth);
    // On its own row the link is cut to maxWidth if it is wider, hence the inner min; the wider of
    // the two rows sets the width.
    EXPECT_EQ(CSize(std::max(firstRow, std::min((int)go.cx + 2, maxWidth)), 36), wrapped);
    // The ellipsis is measured in the normal font.
    pOld = pDC->SelectObject(processor.GetStyleFont(DTFontStyle()));
    CSize dots = pDC->GetTextExtent("...");
    pDC->SelectObject(pOld);
    EXPECT_EQ(dots, processor.Ellipsis(pDC));
}

TEST(CustomTagLayout, StyleFontsAreSharedAndOwned)
{
    // Declared outside the block, so that the processor is gone and has released its fonts when
    // the check at the end runs.
    CGdiLeakCheck leaks;
    {
        ProbeProcessor processor;
        CFont* pFont = processor.GetStyleFont(DTFontStyle(14, 700, 1, 0, "Arial"));
        ASSERT_TRUE(pFont != NULL);
        EXPECT_EQ(pFont, processor.GetStyleFont(DTFontStyle(14, 700, 1, 0, "Arial")));
        EXPECT_NE(pFont, processor.GetStyleFont(DTFontStyle(14, 700, 1, 1, "Arial")));
        // Three requests, two fonts: the repeated style returned the font that already existed.
        ASSERT_EQ(2u, processor.Fonts().size());
        // The cache key spells out each field of the style; a new style field would have to go
        // into it, or different styles would share a font.
        EXPECT_EQ(1u, processor.Fonts().count("name:Arial+size:14+Weight:700+Italic:1+Underline:0"));

        LOGFONT lf;
        ASSERT_NE(0, pFont->GetLogFont(&lf));
        EXPECT_EQ(14, lf.lfHeight);
        EXPECT_EQ(700, lf.lfWeight);
        EXPECT_EQ(1, lf.lfItalic);
        EXPECT_EQ(0, lf.lfUnderline);
        EXPECT_EQ(DEFAULT_CHARSET, lf.lfCharSet);
        EXPECT_EQ(OUT_CHARACTER_PRECIS, lf.lfOutPrecision);
        EXPECT_EQ(CLIP_CHARACTER_PRECIS, lf.lfClipPrecision);
        EXPECT_STREQ("Arial", lf.lfFaceName);

        // Painting and measuring create fonts lazily and keep them.
        ItemList list;
        processor.ParseTagText("ab<hl>c</hl>", list.items);
        CDibCapture cap(100, 30);
        cap.Draw([&](CDC* pDC) { processor.DrawItems(pDC, CRect(0, 0, 100, 30), list.items); });
        // The two fonts from above plus the normal one for "ab" and the bold one for the
        // highlight.
        EXPECT_EQ(4u, processor.Fonts().size());
    }
    EXPECT_TRUE(leaks.NoLeak());
}

// ---------------------------------------------------------------------------------------------
// Pixels

namespace
{
// Takes the elements from "from" up to but not including "to". Hidden cells do not stretch the
// result, because UnionRect ignores empty rectangles.
CRect UnionOfCells(const ItemList& list, size_t from, size_t to)
{
    CRect out(0, 0, 0, 0);
    for (size_t i = from; i < to; ++i)
        out.UnionRect(out, list[i]->GetCellRect());
    return out;
}
}

TEST(CustomTagPaint, RunsArePaintedInTheirColoursInsideTheirCells)
{
    CDibCapture cap(200, 30);
    ProbeProcessor processor;
    ItemList list;
    processor.ParseTagText("<text color=\"#00C000\">MMM</text><hl>MMM</hl>", list.items);
    ASSERT_EQ(6u, list.size());
    cap.Draw([&](CDC* pDC) { processor.DrawItems(pDC, CRect(0, 0, 200, 30), list.items); });

    CRect green = UnionOfCells(list, 0, 3);
    CRect red = UnionOfCells(list, 3, 6);
    CRect all(0, 0, 200, 30);
    const COLORREF kGreen = RGB(0, 0xC0, 0);
    const COLORREF kHl = RGB(0xDC, 0, 0);
    EXPECT_GT(CountTint(cap, green, kGreen), 10) << cap.SavePng("green");
    EXPECT_EQ(0, CountTint(cap, green, kHl));
    EXPECT_GT(CountTint(cap, red, kHl), 10) << cap.SavePng("red");
    EXPECT_EQ(0, CountTint(cap, red, kGreen));
    // The ink in the two areas adds up to the ink in the whole bitmap, so nothing was painted
    // outside the cells.
    EXPECT_EQ(CountInk(cap, all), CountInk(cap, green) + CountInk(cap, red)) << cap.SavePng("ink");
    // The bold highlight puts more ink on the same letters.
    EXPECT_GT(CountInk(cap, red), CountInk(cap, green));
}

TEST(CustomTagPaint, AmpersandsAreTextNotMnemonicPrefixes)
{
    // Elements are measured as plain text, so they are drawn as plain text: an "&" shows.
    CDibCapture cap(200, 30);
    ProbeProcessor processor;
    ItemList list;
    processor.ParseTagText("&<hl>&</hl><hyperlink url=\"http://x.test/\">&&</hyperlink>", list.items);
    ASSERT_EQ(3u, list.size());
    cap.Draw([&](CDC* pDC) { processor.DrawItems(pDC, CRect(0, 0, 200, 30), list.items); });
    for (size_t i = 0; i < list.size(); ++i)
    {
        SCOPED_TRACE(Describe(list[i]));
        EXPECT_GT(CountInk(cap, list[i]->GetCellRect()), 5) << cap.SavePng("ampersand");
    }
    // Both ampersands of the link are drawn: it has as much ink as two plain ones.
    const int nPlain = CountInk(cap, list[0]->GetCellRect());
    // One and a half times the ink tells two characters from one without asking for exactly
    // double.
    EXPECT_GT(CountInk(cap, list[2]->GetCellRect()), nPlain + nPlain / 2) << cap.SavePng("ampersand");
}

TEST(CustomTagPaint, EllipsisEndsTheLastVisibleLine)
{
    // Four pixels higher than the rectangle drawn into, which leaves a strip to show that nothing
    // is painted below it.
    CDibCapture cap(60, 40);
    ProbeProcessor processor;
    ItemList list;
    processor.ParseTagText("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM", list.items);
    cap.Draw([&](CDC* pDC) { processor.DrawItems(pDC, CRect(0, 0, 60, 36), list.items); });

    ASSERT_EQ(1u, processor.m_ellipses.size());
    CRect dots = processor.m_ellipses[0];
    EXPECT_EQ(18, dots.top);
    EXPECT_EQ(36, dots.bottom);
    EXPECT_GT(CountTint(cap, dots, 0x444444), 0) << cap.SavePng("dots");
    // The last shown element ends where the ellipsis begins; the rest are hidden.
    size_t shown = 0;
    while (shown < list.size() && !list[shown]->GetCellRect().IsRectNull())
        ++shown;
    // Both limits are needed: the next lines read list[shown - 1] and expect at least one hidden
    // element.
    ASSERT_GT(shown, 0u);
    ASSERT_LT(shown, list.size());
    EXPECT_EQ(dots.left, list[shown - 1]->GetCellRect().right);
    for (size_t i = shown; i < list.size(); ++i)
    {
        EXPECT_TRUE(list[i]->GetCellRect().IsRectNull()) << i;
        EXPECT_TRUE(list[i]->GetTextRect().IsRectNull()) << i;
    }
    // Nothing below the two rows and nothing to the right of the ellipsis.
    EXPECT_TRUE(cap.RectIs(CRect(0, 36, 60, 40), RGB(255, 255, 255)));
    // One column next to the ellipsis is left out of the check.
    EXPECT_TRUE(cap.RectIs(CRect(dots.right + 1, 18, 60, 36), RGB(255, 255, 255)));
}

TEST(CustomTagPaint, TooSmallRectanglesPaintNothing)
{
    // One pixel lower than a row, and narrower than the three dots in the normal font.
    const CRect rects[] = { CRect(0, 0, 100, 17), CRect(0, 0, 3, 40) };
    for (const CRect& rect : rects)
    {
        SCOPED_TRACE(RectText(rect));
        CDibCapture cap(100, 40);
        ProbeProcessor processor;
        ItemList list;
        processor.ParseTagText("abc<hyperlink>x</hyperlink>", list.items);
        cap.Draw([&](CDC* pDC) { processor.DrawItems(pDC, rect, list.items); });
        EXPECT_TRUE(cap.RectIs(CRect(0, 0, 100, 40), RGB(255, 255, 255)));
        for (DEBase* p : list.items)
            EXPECT_TRUE(p->GetTextRect().IsRectNull());
    }
}

TEST(CustomTagPaint, NullEntriesAndNullDCAreIgnored)
{
    CDibCapture cap(100, 30);
    ProbeProcessor processor(NULL, kEllipsis);
    ItemList list;
    MakeItems(processor, { 10, 10 }, list);
    // The null sits between the two words, so the second word moves to index 2 but must still
    // start at x = 10, as if the entry were not there.
    list.items.insert(list.items.begin() + 1, (DEBase*)NULL);
    processor.DrawItems(NULL, CRect(0, 0, 100, 30), list.items);
    cap.Draw([&](CDC* pDC) { processor.DrawItems(pDC, CRect(0, 0, 100, 30), list.items); });
    EXPECT_EQ(RectText(CRect(10, 0, 20, 18)), RectText(list[2]->GetCellRect()));
    EXPECT_EQ(CSize(20, 18), processor.CalcItemsSize(cap.GetDC(), list.items, 100));
}
