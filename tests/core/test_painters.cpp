/*
 * Checks the colours, pictures, fonts and pixels that the theme painters produce. Theme-dependent
 * values are read through ThemePainterProbe from the painter the theme manager returns, while the
 * drawing steps are called directly, some through small derived classes that make them public. The
 * pixel tests fill a capture with a marker colour, draw into it from a lambda and then sample
 * single pixels or search for text. The last test repeats the drawing many times and checks that
 * no GDI objects are left over.
 */
#include <gtest/gtest.h>
#include <afxwin.h>
#include <afxcmn.h>
#include <algorithm>
#include <climits>
#include "core/VlSkinThemeMgr.h"
#include "core/ThemeDefaultPainter.h"
#include "core/ThemeSkyBluePainter.h"
#include "core/ThemeBigRedPainter.h"
#include "core/ThemePainterProbeSeam.h"

namespace
{
// Every test leaves the library in the default theme.
class PainterTest : public testing::Test
{
protected:
    void TearDown() override { VlSkinThemeMgr::Instance()->SetSkinTheme(0, NULL); }

    // The theme is shared state in the singleton manager, so each call replaces the one set
    // before. Fetch the painter again after a switch, as PainterClassChain does.
    static IThemePainter* UseTheme(int id)
    {
        VlSkinThemeMgr::Instance()->SetSkinTheme(id, NULL);
        return VlSkinThemeMgr::Instance()->GetPainter();
    }
};

struct ThemeValues
{
    int id;
    // Colours are COLORREF values with red in the lowest byte: 0x2712C4 is red 0xC4, green 0x12,
    // blue 0x27.
    DWORD titleTop, titleBottom, border, contentTop, contentBottom, menuBorder;
    // The table fills this by position, so its numbers depend on the member order of
    // BTN_PICID_LIST.
    BTN_PICID_LIST pics;
    DWORD link, visited;
};

const ThemeValues kThemes[] = {
    { 0, 0xF7A44E, 0xB87C2D, 0x808080, 0xF6F6F2, 0xDFDCD8, 0x808080,
      { 50044, 50049, 50050, 50048, 50051 }, 0xEE0000, 0x8B1A55 },
    { 1, 0xEBB37C, 0xEBB37C, 0xEBB37C, 0xF6F6F2, 0xDFDCD8, 0xEAB37F,
      { 50020, 50021, 50023, 50022, 50051 }, 0xDF8000, 0xDF8000 },
    { 2, 0x2712C4, 0x2712C4, 0x2712C4, 0xFFFFFF, 0xFFFFFF, 0x808080,
      { 50094, 50093, 50091, 50092, 50051 }, 0xEE0000, 0x8B1A55 },
};
}

TEST_F(PainterTest, ColoursAndPicturesPerTheme)
{
    for (const ThemeValues& t : kThemes)
    {
        SCOPED_TRACE(t.id);
        IThemePainter* p = UseTheme(t.id);
        ASSERT_TRUE(p != NULL);

        // No expected colour equals 1, so an output that is never written fails at its first
        // check.
        DWORD a = 1, b = 1, c = 1, d = 1;
        ThemePainterProbe::SkinDlgBase_GetTitleBarColor(p, a, b);
        EXPECT_EQ(t.titleTop, a);
        EXPECT_EQ(t.titleBottom, b);
        ThemePainterProbe::SkinDlgBase_GetBoderLineColor(p, a);
        EXPECT_EQ(t.border, a);
        ThemePainterProbe::SkinDlgBase_GetContentColor(p, a, b);
        EXPECT_EQ(t.contentTop, a);
        EXPECT_EQ(t.contentBottom, b);
        ThemePainterProbe::SkinDlgBase_GetBottomBarColor(p, a, b, c);
        // The bottom bar and title font colours are the same in all three themes, so they stand
        // here and not in the table.
        EXPECT_EQ(0xDCDCDCu, a);
        EXPECT_EQ(0xFEFEFEu, b);
        EXPECT_EQ(0xECECECu, c);
        ThemePainterProbe::SkinDlgBase_GetTitleFontColor(p, a);
        EXPECT_EQ(0xFFFFFFu, a);
        ThemePainterProbe::VlMenuWnd_GetBorderLineColor(p, a);
        EXPECT_EQ(t.menuBorder, a);

        BTN_PICID_LIST pics = { 0, 0, 0, 0, 0 };
        ThemePainterProbe::SkinDlgBase_GetBtnPicIDList(p, pics);
        EXPECT_EQ(t.pics.uCloseID, pics.uCloseID);
        EXPECT_EQ(t.pics.uMaxID, pics.uMaxID);
        EXPECT_EQ(t.pics.uRestoreID, pics.uRestoreID);
        EXPECT_EQ(t.pics.uMinID, pics.uMinID);
        EXPECT_EQ(t.pics.uHelpID, pics.uHelpID);

        ThemePainterProbe::HyperLink_CfgColor(p, a, b, c, d);
        EXPECT_EQ(t.link, a);
        // This link colour follows the user's system settings, so the expected value is read at
        // run time.
        EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), b);
        EXPECT_EQ(t.visited, c);
        EXPECT_EQ(0x808080u, d);
    }
}

TEST_F(PainterTest, PainterClassChain)
{
    // Each painter derives from the one before it: default, sky blue, big red. A cast to a base
    // class therefore succeeds and a cast to a more derived class gives NULL. A change to this
    // chain also changes which drawing steps a theme inherits.
    IThemePainter* p = UseTheme(2);
    EXPECT_TRUE(dynamic_cast<ThemeBigRedPainter*>(p) != NULL);
    EXPECT_TRUE(dynamic_cast<ThemeSkyBluePainter*>(p) != NULL);
    EXPECT_TRUE(dynamic_cast<ThemeDefaultPainter*>(p) != NULL);

    p = UseTheme(1);
    EXPECT_TRUE(dynamic_cast<ThemeBigRedPainter*>(p) == NULL);
    EXPECT_TRUE(dynamic_cast<ThemeSkyBluePainter*>(p) != NULL);
    EXPECT_TRUE(dynamic_cast<ThemeDefaultPainter*>(p) != NULL);

    p = UseTheme(0);
    EXPECT_TRUE(dynamic_cast<ThemeSkyBluePainter*>(p) == NULL);
    EXPECT_TRUE(dynamic_cast<ThemeDefaultPainter*>(p) != NULL);
}

TEST_F(PainterTest, TitleFontPerTheme)
{
    const struct { int id; LONG height; const char* face; } kCases[] = {
        { 0, 14, "" },
        { 1, 14, "" },
        { 2, 20, "微软雅黑" },
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.id);
        IThemePainter* p = UseTheme(c.id);
        // The font held before is replaced.
        CFont font;
        // The size is in tenths of a point, so this is 9 point. CreatePointFont stores a negative
        // lfHeight, so a font that was not replaced fails the height check below.
        font.CreatePointFont(90, "Arial");
        ThemePainterProbe::SkinDlgBase_CreateTitleFont(p, &font);
        ASSERT_TRUE(font.GetSafeHandle() != NULL);
        LOGFONT lf;
        ASSERT_TRUE(font.GetLogFont(&lf));
        // A positive lfHeight is the height of the character cell; a negative one would mean the
        // character height without internal leading.
        EXPECT_EQ(c.height, lf.lfHeight);
        EXPECT_EQ(FW_BOLD, lf.lfWeight);
        EXPECT_STREQ(c.face, lf.lfFaceName);
        EXPECT_EQ(DEFAULT_CHARSET, lf.lfCharSet);
        EXPECT_EQ(OUT_STRING_PRECIS, lf.lfOutPrecision);
        EXPECT_FALSE(lf.lfUnderline);
    }
    // A null font is ignored.
    ThemePainterProbe::SkinDlgBase_CreateTitleFont(UseTheme(2), NULL);
}

TEST_F(PainterTest, ToolTipBackgroundOnlyInBigRed)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP, CRect(0, 0, 50, 50),
                              NULL, 0));
    for (int id = 0; id <= 2; ++id)
    {
        SCOPED_TRACE(id);
        CToolTipCtrl tip;
        ASSERT_TRUE(tip.Create(&host));
        // The colours are read before the painter runs, because themes 0 and 1 must leave both as
        // they were and theme 2 may change only the background.
        const COLORREF bk = tip.GetTipBkColor();
        const COLORREF text = tip.GetTipTextColor();
        ThemePainterProbe::ToolTipCtrl_Init(UseTheme(id), &tip);
        EXPECT_EQ(id == 2 ? 0xE6E6E6u : bk, (DWORD)tip.GetTipBkColor());
        EXPECT_EQ(text, tip.GetTipTextColor());
        tip.DestroyWindow();
    }
    // A tool tip without a window, or none at all, is left alone.
    CToolTipCtrl unborn;
    ThemePainterProbe::ToolTipCtrl_Init(UseTheme(2), &unborn);
    ThemePainterProbe::ToolTipCtrl_Init(UseTheme(2), NULL);
    host.DestroyWindow();
}

namespace
{
// Exposes the drawing steps the painters keep for their descendants.
class DefaultPainterSteps : public ThemeDefaultPainter
{
public:
    using ThemeDefaultPainter::DrawTabItem;
    using ThemeDefaultPainter::GetTabItemFill;
    virtual ~DefaultPainterSteps() {}
};

// Nothing is overridden in these helpers; the using lines only make inherited names public.
// DrawTabItem comes from the default painter, so a sky-blue tab is that same routine given a
// different fill set.
class SkyBluePainterSteps : public ThemeSkyBluePainter
{
public:
    using ThemeDefaultPainter::DrawTabItem;
    using ThemeSkyBluePainter::GetTabItemFill;
    using ThemeSkyBluePainter::DrawComboBox;
    using ThemeSkyBluePainter::DrawInnerListItem;
    using ThemeSkyBluePainter::DrawMenuItem;
    using ThemeSkyBluePainter::DrawColourButton;
    virtual ~SkyBluePainterSteps() {}
};

// The fill set comes from the sky-blue class, so the frame colour that differs in TabItemPixels
// has to come from the painter object DrawTabItem is called on.
class BigRedPainterSteps : public ThemeBigRedPainter
{
public:
    using ThemeDefaultPainter::DrawTabItem;
    using ThemeSkyBluePainter::GetTabItemFill;
    using ThemeBigRedPainter::DrawMenuItem;
    virtual ~BigRedPainterSteps() {}
};

// Marks pixels that were not painted; none of the expected drawing colours equals it.
const COLORREF kPaper = 0xFF00FF;

// Channel-wise row colour of a top-to-bottom gradient of height h at row k.
COLORREF GradientRow(COLORREF top, COLORREF bottom, int k, int h)
{
    // Works on one byte of the colour. The values are int so that b - a can be negative, and the
    // division truncates toward zero. From 0xF3EEEA to 0xEFE6E2 at row 12 of 24, the low byte is
    // 234 + (-8 * 12 / 24) = 230, and the whole colour is 0xF1EAE6. The height must not be zero.
    auto ch = [&](int shift) {
        const int a = (top >> shift) & 0xFF, b = (bottom >> shift) & 0xFF;
        return (COLORREF)(a + (b - a) * k / h) << shift;
    };
    return ch(0) | ch(8) | ch(16);
}
}

namespace
{
// Ink: pixels of area that differ from the background; with bgX >= 0 the background of each
// row is that row's pixel at column bgX (for gradient fills).
bool IsInk(const CDibCapture& cap, int x, int y, COLORREF background, int bgX)
{
    // A bgX of zero or more overrides the background argument. That column must hold no text, or
    // the row is compared with the wrong colour.
    return cap.At(x, y) != (bgX >= 0 ? cap.At(bgX, y) : background);
}

CRect InkBox(const CDibCapture& cap, const CRect& area, COLORREF background, int bgX = -1)
{
    // The box starts inside out, so the first ink pixel sets all four sides. Right and bottom are
    // exclusive: a single ink pixel at (30,10) gives (30,10,31,11).
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (IsInk(cap, x, y, background, bgX))
            {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    // Without ink the result is an empty rectangle, so callers can test for it and never see the
    // extreme start values.
    return box.left == INT_MAX ? CRect() : box;
}

// Needs a bgX of zero or more. It passes 0 as the background, so with a negative column pixels
// would be compared with black.
int InkCount(const CDibCapture& cap, const CRect& area, int bgX)
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += IsInk(cap, x, y, 0, bgX) ? 1 : 0;
    return n;
}

struct TabCase
{
    // The first letter selects the painter in TabItemPixels: d for default, s for sky blue,
    // anything else for big red.
    const char* look;
    // 0 is the active tab, which has the bold caption.
    int state;
    COLORREF top, bottom, border, text;
};

VL_TAB_ITEM_DRAW Tab(const CRect& rect, int state, const char* text)
{
    VL_TAB_ITEM_DRAW tab;
    tab.rcItem = rect;
    tab.nState = state;
    tab.strText = text;
    return tab;
}
}

TEST_F(PainterTest, TabItemPixels)
{
    const TabCase kCases[] = {
        { "default", 0, 0xCC9747, 0xCC9747, 0x808080, 0xFFFFFF },
        { "default", 1, 0xFFF2E3, 0xFFFFE3, 0x808080, 0x444444 },
        { "default", 2, 0xF3EEEA, 0xEFE6E2, 0x808080, 0x444444 },
        { "sky", 0, 0xEBB37C, 0xEBB37C, 0xEBB37C, 0xFFFFFF },
        { "sky", 1, 0xFFF8E3, 0xFFF8E3, 0xEBB37C, 0x444444 },
        { "sky", 2, 0xF1EAE6, 0xF1EAE6, 0xEBB37C, 0x444444 },
        // The big-red theme keeps the sky-blue tabs but frames them in its own border colour.
        { "red", 0, 0xEBB37C, 0xEBB37C, 0x2712C4, 0xFFFFFF },
        { "red", 2, 0xF1EAE6, 0xF1EAE6, 0x2712C4, 0x444444 },
    };
    DefaultPainterSteps def;
    SkyBluePainterSteps sky;
    BigRedPainterSteps red;
    for (const TabCase& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.look << " state " << c.state);
        // The capture is larger than the 80 by 30 item, so painting to the right of it or below
        // the frame is noticed.
        CDibCapture cap(100, 40, kPaper);
        const VL_TAB_ITEM_DRAW tab = Tab(CRect(0, 0, 80, 30), c.state, "Tab");
        CRect hit;
        cap.Draw([&](CDC* dc) {
            if (c.look[0] == 'd')
                hit = def.DrawTabItem(dc, tab, DefaultPainterSteps::GetTabItemFill());
            else if (c.look[0] == 's')
                hit = sky.DrawTabItem(dc, tab, SkyBluePainterSteps::GetTabItemFill());
            else
                hit = red.DrawTabItem(dc, tab, BigRedPainterSteps::GetTabItemFill());
        });
        // The returned rectangle begins 6 rows below the top of the item. A pixel at height y is
        // therefore gradient row y - 6: heights 7, 18 and 29 are rows 1, 12 and 23 of 24.
        EXPECT_EQ(CRect(0, 6, 80, 30), hit);
        // Body rows 6..29 (height 24); the frame runs round it and along row 30.
        EXPECT_TRUE(cap.PixelsAre({
            { 40, 3, kPaper },
            { 40, 6, c.border },
            { 0, 18, c.border },
            { 40, 30, c.border },
            { 40, 31, kPaper },
            { 85, 18, kPaper },
            { 5, 7, GradientRow(c.top, c.bottom, 1, 24) },
            { 5, 18, GradientRow(c.top, c.bottom, 12, 24) },
            { 5, 29, GradientRow(c.top, c.bottom, 23, 24) },
        }));
        // One pixel in the exact text colour is enough, since smoothed glyph edges can have mixed
        // colours. The operands after << are evaluated only if the check fails, so the picture is
        // saved only then.
        EXPECT_GT(cap.CountColor(CRect(10, 8, 70, 28), c.text), 0) << (LPCSTR)cap.SavePng("text");
    }
}

TEST_F(PainterTest, TabItemTextWeightAndEllipsis)
{
    DefaultPainterSteps painter;
    const VL_TAB_ITEM_FILL& fill = DefaultPainterSteps::GetTabItemFill();
    // Starts at column 4 because column 3 is the background sample for InkCount, and stays inside
    // the frame so that frame pixels do not count as ink.
    const CRect textArea(4, 7, 76, 29);

    // The active tab is bold: the same caption leaves more ink.
    int ink[3] = {};
    // The step of 2 visits states 0 and 2 only; ink[1] stays unused.
    for (int state = 0; state <= 2; state += 2)
    {
        CDibCapture cap(100, 40, kPaper);
        cap.Draw([&](CDC* dc) { painter.DrawTabItem(dc, Tab(CRect(0, 0, 80, 30), state, "Bold"), fill); });
        ink[state] = InkCount(cap, textArea, 3);
    }
    // The bold caption needs over 10 percent more ink: with 200 pixels in state 2, state 0 must
    // have at least 221.
    EXPECT_GT(ink[0], ink[2] * 11 / 10);

    // A caption that does not fit ends in dots: no ink in the upper half of its last columns.
    CDibCapture cap(60, 40, kPaper);
    cap.Draw([&](CDC* dc) {
        painter.DrawTabItem(dc, Tab(CRect(0, 0, 40, 30), 2, "MMMMMMMMMMMMMMMM"), fill);
    });
    // Column 1 supplies the background of each gradient row, so the search starts at column 2.
    const CRect box = InkBox(cap, CRect(2, 7, 38, 29), 0, 1);
    // An empty box would give the loops below nothing to visit, and the test would pass without
    // having seen a caption.
    ASSERT_FALSE(box.IsRectEmpty()) << (LPCSTR)cap.SavePng();
    bool topInk = false;
    // Looks at the last 4 ink columns. The letter M has strokes over its full height, so a caption
    // simply cut off would leave ink up here.
    for (int y = box.top; y < box.top + box.Height() / 2; ++y)
        for (int x = box.right - 4; x < box.right; ++x)
            topInk = topInk || IsInk(cap, x, y, 0, 1);
    EXPECT_FALSE(topInk) << (LPCSTR)cap.SavePng("ellipsis");
}

TEST_F(PainterTest, TabItemTooLowOrWithoutDcDrawsNothing)
{
    DefaultPainterSteps painter;
    CDibCapture cap(100, 40, kPaper);
    CRect hit;
    cap.Draw([&](CDC* dc) {
        // The item is 6 high and the body starts 6 rows down, so no body rows remain and the
        // returned rectangle has zero height.
        hit = painter.DrawTabItem(dc, Tab(CRect(0, 0, 80, 6), 0, "x"), DefaultPainterSteps::GetTabItemFill());
    });
    EXPECT_EQ(CRect(0, 6, 80, 6), hit);
    EXPECT_TRUE(cap.RectIs(CRect(0, 0, 100, 40), kPaper));
    // The rectangle is worked out without a DC as well, so it does not depend on any drawing being
    // done.
    hit = painter.DrawTabItem(NULL, Tab(CRect(0, 0, 80, 30), 0, "x"), DefaultPainterSteps::GetTabItemFill());
    EXPECT_EQ(CRect(0, 6, 80, 30), hit);
}

TEST_F(PainterTest, RedBorderButtonByState)
{
    UseTheme(2);
    // Hover and pressed change only the frame colour; disabled changes fill, frame and text.
    const struct { int state; COLORREF fill, frame, text; } kCases[] = {
        { BTN_STATE_NORMAL, 0xFFFFFF, 0x2712C4, 0x2712C4 },
        { BTN_STATE_HOVER, 0xFFFFFF, 0x210DE4, 0x2712C4 },
        { BTN_STATE_PRESSED, 0xFFFFFF, 0x10079F, 0x2712C4 },
        { BTN_STATE_FOCUSED, 0xFFFFFF, 0x2712C4, 0x2712C4 },
        { BTN_STATE_DISABLED, 0xBFBFBF, 0xC8C8C8, 0x969696 },
    };
    const CRect area(2, 2, 58, 22);
    // Holds the caption position of the normal state for the pressed case, so BTN_STATE_NORMAL
    // must stay ahead of BTN_STATE_PRESSED in the table.
    CRect normalInk;
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.state);
        CDibCapture cap(60, 24, kPaper);
        cap.Draw([&](CDC* dc) { ThemeBigRedPainter::DrawButton_RedBorder(dc, "OK", CRect(0, 0, 60, 24), c.state); });
        EXPECT_TRUE(cap.PixelsAre({ { 3, 3, c.fill }, { 56, 20, c.fill }, { 0, 12, c.frame }, { 30, 0, c.frame } }));
        EXPECT_GT(cap.CountColor(area, c.text), 0) << (LPCSTR)cap.SavePng("caption");
        // The area leaves out the frame, so what differs from the fill is caption only.
        const CRect ink = InkBox(cap, area, c.fill);
        if (c.state == BTN_STATE_NORMAL)
            normalInk = ink;
        else if (c.state == BTN_STATE_PRESSED)
        {
            // The pressed caption moves right by 2 and down by 1.
            CRect expected = normalInk;
            expected.OffsetRect(2, 1);
            EXPECT_EQ(expected, ink);
        }
    }

    // Without a caption only the frame and the fill are drawn.
    CDibCapture cap(60, 24, kPaper);
    cap.Draw([&](CDC* dc) { ThemeBigRedPainter::DrawButton_RedBorder(dc, "", CRect(0, 0, 60, 24), BTN_STATE_NORMAL); });
    EXPECT_TRUE(cap.RectIs(CRect(1, 1, 58, 22), 0xFFFFFF));
    // Nothing is asserted here: the call only has to return when given a null DC.
    ThemeBigRedPainter::DrawButton_RedBorder(NULL, "OK", CRect(0, 0, 60, 24), BTN_STATE_NORMAL);
}

TEST_F(PainterTest, RedGradualButtonByState)
{
    UseTheme(2);
    // The disabled state is not in this table because it has no gradient; it is checked after the
    // loop as one flat fill.
    const struct { int state; COLORREF from, to; } kCases[] = {
        { BTN_STATE_NORMAL, 0x2118BB, 0x583DD7 },
        { BTN_STATE_HOVER, 0x2218DA, 0x5A3DFA },
        { BTN_STATE_PRESSED, 0x1710A4, 0x3C29BC },
        { BTN_STATE_FOCUSED, 0x2118BB, 0x583DD7 },
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.state);
        CDibCapture cap(60, 24, kPaper);
        cap.Draw([&](CDC* dc) { ThemeBigRedPainter::DrawButton_RedGradual(dc, "", CRect(0, 0, 60, 24), c.state); });
        // At 215 degrees the first colour lies at the bottom left, the second at the top right.
        EXPECT_TRUE(cap.PixelsAre({ { 1, 22, c.from }, { 58, 1, c.to } }, 4));
    }

    CDibCapture cap(60, 24, kPaper);
    cap.Draw([&](CDC* dc) { ThemeBigRedPainter::DrawButton_RedGradual(dc, "", CRect(0, 0, 60, 24), BTN_STATE_DISABLED); });
    EXPECT_TRUE(cap.RectIs(CRect(1, 1, 59, 23), 0xBFBFBF));

    // Captions are tested apart from the gradient: white on the enabled button, grey on the
    // disabled one.
    const struct { int state; COLORREF text; } kCaptions[] = {
        { BTN_STATE_NORMAL, 0xFFFFFF }, { BTN_STATE_DISABLED, 0x969696 } };
    for (const auto& c : kCaptions)
    {
        CDibCapture text(60, 24, kPaper);
        text.Draw([&](CDC* dc) { ThemeBigRedPainter::DrawButton_RedGradual(dc, "OK", CRect(0, 0, 60, 24), c.state); });
        EXPECT_GT(text.CountColor(CRect(2, 2, 58, 22), c.text), 0) << (LPCSTR)text.SavePng("caption");
    }
}

TEST_F(PainterTest, SkyBlueComboBox)
{
    // The combo structure only points to this font, so it is declared outside the loop and lives
    // through all drawing below.
    CFont font;
    font.CreateFont(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                    CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, 0, NULL);
    // Button area: 83..98 when idle, 84..97 when hot; the arrow's middle is (91, 10) in both.
    const struct { BOOL hot; COLORREF frame, button; } kCases[] = {
        { FALSE, 0xFEDEC0, 0xFFFFFF },
        { TRUE, 0xEAB37B, 0xFFF2E5 },
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.hot);
        CDibCapture cap(100, 22, kPaper);
        VL_COMBO_DRAW combo;
        combo.bArrowHot = c.hot;
        combo.nButtonWidth = 16;
        combo.strText = "Item";
        combo.pFont = &font;
        cap.Draw([&](CDC* dc) { SkyBluePainterSteps::DrawComboBox(dc, CRect(0, 0, 100, 22), combo); });
        // DrawComboBox writes rcButton and bTextCut back into the structure. The right side is 100
        // less 1 for the frame, which is 99, and the button width of 16 puts the left side at 83.
        EXPECT_EQ(CRect(83, 1, 99, 21), combo.rcButton);
        EXPECT_FALSE(combo.bTextCut);
        // Column 83 becomes a dividing line in the hot state, which is why the hot button colour
        // starts at 84. The point (91,14) lies below the arrow and must show the button colour
        // again.
        EXPECT_TRUE(cap.PixelsAre({
            { 0, 10, c.frame }, { 99, 10, c.frame }, { 50, 0, c.frame }, { 50, 21, c.frame },
            { 60, 10, 0xFFFFFF }, { 86, 16, c.button }, { 91, 10, 0xEAB37B }, { 91, 14, c.button },
            { 83, 10, c.hot ? 0xEAB37Bu : 0xFFFFFFu },
        }));
        // Ends before column 83, so the dividing line of the hot state is not taken for text.
        const CRect ink = InkBox(cap, CRect(1, 1, 83, 21), 0xFFFFFF);
        EXPECT_GE(ink.left, 7);
        EXPECT_GT(cap.CountColor(ink, 0x444444), 0) << (LPCSTR)cap.SavePng("text");
    }

    // A text wider than its space is marked cut; no text is drawn while the inner edit shows.
    CDibCapture cap(100, 22, kPaper);
    VL_COMBO_DRAW combo;
    // No button width is set here, so the structure's own initial value applies.
    combo.strText = "A rather long item text that cannot fit";
    combo.pFont = &font;
    cap.Draw([&](CDC* dc) { SkyBluePainterSteps::DrawComboBox(dc, CRect(0, 0, 100, 22), combo); });
    EXPECT_TRUE(combo.bTextCut);
    // Removes the first drawing, whose caption would otherwise still be in the text area when it
    // is checked for pure white.
    cap.Fill(kPaper);
    combo.bDrawText = FALSE;
    // The previous draw set this flag. Clearing it by hand makes the check below show that drawing
    // without text does not set it again.
    combo.bTextCut = FALSE;
    cap.Draw([&](CDC* dc) { SkyBluePainterSteps::DrawComboBox(dc, CRect(0, 0, 100, 22), combo); });
    EXPECT_FALSE(combo.bTextCut);
    EXPECT_TRUE(cap.RectIs(CRect(1, 1, 83, 21), 0xFFFFFF));
}

TEST_F(PainterTest, SkyBlueDisabledComboShowsParentBackground)
{
    CTestHostWnd host;
    // A colour used nowhere else in this test, so finding it inside the combo shows that it came
    // from the parent window.
    host.m_clrBackground = 0x336699;
    ASSERT_TRUE(host.Create(200, 100));
    CWnd child;
    // A plain child window is enough for pCombo here. It is 100 by 22, the same size as the
    // capture and the rectangle drawn.
    ASSERT_TRUE(child.Create(AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(20, 30, 120, 52), &host, 1));

    CDibCapture cap(100, 22, kPaper);
    VL_COMBO_DRAW combo;
    combo.pCombo = &child;
    combo.bEnabled = FALSE;
    // Set on purpose together with bEnabled = FALSE, to show that the disabled state wins.
    combo.bArrowHot = TRUE;
    combo.strText = "Off";
    cap.Draw([&](CDC* dc) { SkyBluePainterSteps::DrawComboBox(dc, CRect(0, 0, 100, 22), combo); });
    // Disabled: never hot, so the idle frame and no button background.
    EXPECT_TRUE(cap.PixelsAre({ { 0, 10, 0xFEDEC0 }, { 60, 10, 0x336699 }, { 86, 16, 0x336699 }, { 91, 10, 0xEAB37B } }));
    EXPECT_GT(cap.CountColor(CRect(1, 1, 83, 21), 0xB4B4B4), 0) << (LPCSTR)cap.SavePng("text");
    child.DestroyWindow();
    host.DestroyWindow();
}

TEST_F(PainterTest, SkyBlueInnerListRows)
{
    // The line is the bottom pixel row of an item: for rows 0 to 20 it is at 19. The third item
    // ends at 60, equal to nClientBottom, so it has no line and its last row keeps the fill
    // colour.
    const struct { CRect row; BOOL selected; COLORREF fill; bool line; } kCases[] = {
        { CRect(0, 0, 100, 20), FALSE, 0xFFFFFF, true },
        { CRect(0, 0, 100, 20), TRUE, 0xFFF2E5, true },
        { CRect(0, 40, 100, 60), TRUE, 0xFFF2E5, false },  // reaches the client bottom
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.row.top);
        CDibCapture cap(100, 60, kPaper);
        VL_LIST_ITEM_DRAW item;
        item.rcItem = c.row;
        item.bSelected = c.selected;
        item.nClientBottom = 60;
        item.strText = "Row";
        cap.Draw([&](CDC* dc) { SkyBluePainterSteps::DrawInnerListItem(dc, item); });
        // Column 90 is well to the right of the short caption, so the samples show only fill and
        // line.
        EXPECT_TRUE(cap.PixelsAre({
            { 90, c.row.top, c.fill },
            { 90, c.row.bottom - 2, c.fill },
            { 90, c.row.bottom - 1, c.line ? 0xDADADA : c.fill },
        }));
        CRect inner = c.row;
        // Leaves out the separator row, which would otherwise count as ink across the full width.
        inner.bottom -= 1;
        const CRect ink = InkBox(cap, inner, c.fill);
        EXPECT_GE(ink.left, 8);
        EXPECT_GT(cap.CountColor(ink, 0x444444), 0) << (LPCSTR)cap.SavePng("text");
    }
}

TEST_F(PainterTest, MenuRows)
{
    // Differs from kPaper, so the painted left column can be told from a row that was left
    // unpainted.
    const COLORREF kBack = 0xF0F0F0;
    // A fill of kPaper means the row is not filled. Hovering a disabled item gives that too, so
    // the highlight needs both hover and enabled.
    const struct { bool red; BOOL hover, enabled; COLORREF fill, text; BOOL icon; } kCases[] = {
        { false, FALSE, TRUE, kPaper, 0x123456, TRUE },
        { false, TRUE, TRUE, 0xF2E7DA, 0x123456, TRUE },
        { false, TRUE, FALSE, kPaper, 0x92A1A1, TRUE },
        { true, FALSE, TRUE, kPaper, 0x123456, FALSE },
        { true, TRUE, TRUE, 0x2712C4, 0xFFFFFF, FALSE },
        { true, TRUE, FALSE, kPaper, 0x92A1A1, FALSE },
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << (c.red ? "red" : "sky") << " hover " << c.hover << " enabled " << c.enabled);
        CDibCapture cap(120, 28, kPaper);
        VL_MENU_ITEM_DRAW item;
        item.rcItem.SetRect(0, 0, 120, 28);
        item.bHover = c.hover;
        item.bEnabled = c.enabled;
        item.crBackground = kBack;
        item.crText = 0x123456;
        item.strText = "Open";
        // Starts as the opposite of the expected result, so the check fails if the lambda does not
        // assign it.
        BOOL icon = !c.icon;
        cap.Draw([&](CDC* dc) {
            icon = c.red ? BigRedPainterSteps::DrawMenuItem(dc, item) : SkyBluePainterSteps::DrawMenuItem(dc, item);
        });
        EXPECT_EQ(c.icon, icon);
        // Without a highlight the left column has the background colour while the rest stays
        // untouched. A highlight covers both, so the two samples then have the same colour.
        EXPECT_TRUE(cap.PixelsAre({ { 5, 14, c.fill == kPaper ? kBack : c.fill }, { 115, 3, c.fill } }));
        // Starts at column 25 to keep clear of the left column, whose different colour would count
        // as ink.
        const CRect ink = InkBox(cap, CRect(25, 0, 120, 28), c.fill);
        ASSERT_FALSE(ink.IsRectEmpty());
        EXPECT_GT(cap.CountColor(ink, c.text), 0) << (LPCSTR)cap.SavePng("text");
        // The big-red caption is centred: (120 - 4) / 2 = 58, with 3 pixels of tolerance. The
        // sky-blue one is left-aligned and starts at column 29 or later.
        if (c.red)
            EXPECT_NEAR(58, (ink.left + ink.right) / 2, 3);  // centred in the row less 4 on the right
        else
            EXPECT_GE(ink.left, 29);
    }

    // Separators: the icon column in the background colour and a line through the middle.
    for (int red = 0; red <= 1; ++red)
    {
        CDibCapture cap(120, 6, kPaper);
        VL_MENU_ITEM_DRAW item;
        item.rcItem.SetRect(0, 0, 120, 6);
        item.bSeparator = TRUE;
        item.crBackground = kBack;
        // TRUE at first, because both painters must return FALSE for a separator.
        BOOL icon = TRUE;
        cap.Draw([&](CDC* dc) {
            icon = red ? BigRedPainterSteps::DrawMenuItem(dc, item) : SkyBluePainterSteps::DrawMenuItem(dc, item);
        });
        EXPECT_FALSE(icon);
        // With a height of 6 the line lies at row 3. It runs from column 4 to column 115, 4 in
        // from each end, so columns 3 and 116 and row 2 do not show it.
        EXPECT_TRUE(cap.PixelsAre({
            { 3, 3, kBack }, { 4, 3, 0xE9D4BA }, { 115, 3, 0xE9D4BA }, { 116, 3, kPaper }, { 60, 2, kPaper },
        }));
    }
}

TEST_F(PainterTest, SkyBlueColourButton)
{
    VL_COLOURBTN_DRAW button;
    button.crBorder = 0xA7A7A7;
    button.crDisabledBorder = 0xC8C8C8;
    // Both arrays are indexed by button state, so the order of the entries must match the
    // BTN_STATE values. Only the last entry has different ends; for the other four GradientRow
    // gives the same colour in every row.
    const COLORREF from[5] = { 0xF5F5F5, 0xFAFAFA, 0xE1DFE0, 0xF5F5F5, 0xDADADA };
    const COLORREF to[5] = { 0xF5F5F5, 0xFAFAFA, 0xE1DFE0, 0xF5F5F5, 0xB9B9B9 };
    for (int i = 0; i < 5; ++i)
    {
        button.crFrom[i] = from[i];
        button.crTo[i] = to[i];
    }
    button.crText = 0x444444;
    button.crDisabledText = 0xA0A0A0;
    button.strText = "Cancel";

    // CLR_INVALID marks a look without a frame line; the edge pixel is then expected to show the
    // gradient.
    const struct { int theme, state; COLORREF frame; } kCases[] = {
        { 6, BTN_STATE_NORMAL, 0xA7A7A7 },
        { 6, BTN_STATE_HOVER, 0xA7A7A7 },
        { 6, BTN_STATE_PRESSED, 0xA7A7A7 },
        { 6, BTN_STATE_DISABLED, 0xC8C8C8 },
        { 7, BTN_STATE_NORMAL, CLR_INVALID },  // the flat look has no frame line
        { 7, BTN_STATE_DISABLED, CLR_INVALID },
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << "theme " << c.theme << " state " << c.state);
        // The same structure serves all cases: only the look changes in it, while the state is
        // passed as an argument.
        button.nColorTheme = c.theme;
        CDibCapture cap(60, 24, kPaper);
        cap.Draw([&](CDC* dc) { SkyBluePainterSteps::DrawColourButton(dc, CRect(0, 0, 60, 24), c.state, button); });
        const COLORREF top = from[c.state], bottom = to[c.state];
        // The gradient spans all 24 rows from the top edge, so the pixel height is the row number.
        // From 0xDADADA to 0xB9B9B9 at row 12, each byte is 218 + (-33 * 12 / 24) = 202, which is
        // 0xCACACA. Column 3 keeps clear of the caption.
        EXPECT_TRUE(cap.PixelsAre({
            { 3, 1, GradientRow(top, bottom, 1, 24) },
            { 3, 21, GradientRow(top, bottom, 21, 24) },
            { 0, 12, c.frame == CLR_INVALID ? GradientRow(top, bottom, 12, 24) : c.frame },
        }));
        const COLORREF text = c.state == BTN_STATE_DISABLED ? 0xA0A0A0 : 0x444444;
        EXPECT_GT(cap.CountColor(CRect(2, 2, 58, 22), text), 0) << (LPCSTR)cap.SavePng("text");
    }
}

TEST_F(PainterTest, DrawingKeepsNoGdiObjects)
{
    IThemePainter* painter = UseTheme(2);
    DefaultPainterSteps def;
    SkyBluePainterSteps sky;
    CFont title;
    CDibCapture cap(120, 40, kPaper);
    // One round runs the tab, button, combo, list, menu and title font code, so a GDI object lost
    // in one of them is lost again in every round.
    auto drawAll = [&](CDC* dc) {
        def.DrawTabItem(dc, Tab(CRect(0, 0, 80, 30), 0, "Tab"), DefaultPainterSteps::GetTabItemFill());
        ThemeBigRedPainter::DrawButton_RedBorder(dc, "OK", CRect(0, 0, 60, 24), BTN_STATE_PRESSED);
        ThemeBigRedPainter::DrawButton_RedGradual(dc, "OK", CRect(0, 0, 60, 24), BTN_STATE_HOVER);
        VL_COMBO_DRAW combo;
        combo.bArrowHot = TRUE;
        combo.strText = "Item";
        SkyBluePainterSteps::DrawComboBox(dc, CRect(0, 0, 100, 22), combo);
        VL_LIST_ITEM_DRAW row;
        row.rcItem.SetRect(0, 0, 100, 20);
        row.strText = "Row";
        SkyBluePainterSteps::DrawInnerListItem(dc, row);
        VL_MENU_ITEM_DRAW item;
        item.rcItem.SetRect(0, 0, 120, 28);
        item.bHover = TRUE;
        item.strText = "Open";
        SkyBluePainterSteps::DrawMenuItem(dc, item);
        BigRedPainterSteps::DrawMenuItem(dc, item);
        VL_COLOURBTN_DRAW button;
        button.strText = "Cancel";
        SkyBluePainterSteps::DrawColourButton(dc, CRect(0, 0, 60, 24), BTN_STATE_NORMAL, button);
        // Writes to the same CFont each round, so the font from the round before has to be
        // released or it would count as a leak.
        ThemePainterProbe::SkinDlgBase_CreateTitleFont(painter, &title);
    };
    // The first round creates the shared fonts, which stay for the process.
    cap.Draw(drawAll);
    // MFC keeps temporary wrapper objects for handles and normally clears them in idle time. This
    // test runs no message loop, so they are cleared by hand, here and again before the final
    // check, to make both states comparable.
    AfxDeleteTempMaps();
    CGdiLeakCheck leaks;
    ASSERT_TRUE(leaks.IsSupported());
    // Fifty rounds turn a single lost object per round into a clear difference.
    for (int i = 0; i < 50; ++i)
        cap.Draw(drawAll);
    AfxDeleteTempMaps();
    EXPECT_TRUE(leaks.NoLeak());
}
