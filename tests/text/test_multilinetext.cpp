/*
 * Checks a static text control that highlights parts of its text marked by hl tags, from parsing
 * through painting to measuring. ProbeText opens the control's parsed list and settings to the
 * tests, and MultiLineTextTest gives it known fonts and colours before its window is made. The
 * pixel tests set a text, force a repaint, capture the window and compare the ink's bounds with
 * widths measured in the same fonts. Painting can itself shorten the parsed list when the text
 * does not fit, so tests that read the list depend on whether a paint has come before.
 */
#include "testpch.h"
#include <algorithm>
#include <string>
#include <vector>
#include "text/MultiLineText.h"
#include "core/VlSkinThemeMgr.h"
#include "RichTextTestUtil.h"

using namespace richtest;

namespace
{
// The two text colours lie far apart, so a captured pixel can be assigned to the normal or the
// highlighted run.
const COLORREF kBack = RGB(250, 250, 240);
const COLORREF kNormal = RGB(0, 0, 200);
const COLORREF kHigh = RGB(220, 0, 0);

// Derives from the control to read its protected state; it adds no state of its own.
class ProbeText : public CMultiLineText
{
public:
    // The characters, highlighted ones marked with a trailing "*".
    std::vector<std::string> Chars() const
    {
        std::vector<std::string> out;
        for (const CHAR_ITEM& item : m_vecChars)
            out.push_back(std::string(item.strChar) + (item.bHighlight ? "*" : ""));
        return out;
    }
    int HighlightCount() const { return m_nHighlightCount; }
    bool Truncated() const { return m_bTruncated; }
    bool MultiLine() const { return m_bMultiLine; }
    bool Bold() const { return m_bBold; }
    int Align() const { return m_nAlign; }
    int LineDistance() const { return m_nLineDistance; }
    COLORREF NormalColor() const { return m_clrNormal; }
    COLORREF HighlightColor() const { return m_clrHighlight; }
    CFont& NormalFont() { return m_fontNormal; }
    CFont& HighlightFont() { return m_fontHighlight; }
};

// Does no splitting itself: the caller lists the entries already divided, in the notation of
// Chars(), so "b*" stands for a highlighted b.
std::vector<std::string> Split(std::initializer_list<const char*> chars)
{
    return std::vector<std::string>(chars.begin(), chars.end());
}

// The bar after each entry keeps different divisions apart: "a", "b" gives "a|b|" while "ab" gives
// "ab|". A single string also makes a failed comparison readable.
std::string Join(const std::vector<std::string>& chars)
{
    std::string out;
    for (const std::string& c : chars)
        out += c + "|";
    return out;
}

// The structure is zeroed first because the callers compare it with memcmp, where bytes that
// GetLogFont left unset would count as differences.
LOGFONT LogFontOf(CFont* pFont)
{
    LOGFONT lf;
    memset(&lf, 0, sizeof(lf));
    pFont->GetLogFont(&lf);
    return lf;
}

class MultiLineTextTest : public HostWindowTest
{
protected:
    CSize HostSize() const override { return CSize(400, 300); }
    void SetUp() override
    {
        HostWindowTest::SetUp();
        m_host.m_clrBackground = kBack;
        // A positive height asks for the cell height. The two fonts differ in weight, so
        // highlighted text can be wider than normal text and is measured separately.
        m_fontNormal.CreateFont(20, 0, 0, 0, 400, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                                CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, NULL);
        m_fontHigh.CreateFont(20, 0, 0, 0, 700, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                              CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, NULL);
        m_text.SetTextFont(&m_fontNormal, &m_fontHigh);
        m_text.SetColor(kNormal, kHigh);
    }
    void TearDown() override
    {
        // The control is a child of m_host, so it goes before the base class tears down. The check
        // covers a test whose window was not created.
        if (m_text.GetSafeHwnd() != NULL)
            m_text.DestroyWindow();
        HostWindowTest::TearDown();
    }
    void CreateText(const CRect& rect, DWORD dwAlign = SS_LEFT)
    {
        // A failure here leaves this helper, not the test that called it.
        ASSERT_TRUE(m_text.Create("", WS_CHILD | WS_VISIBLE | dwAlign, rect, &m_host, 200));
        PumpMessages();
    }
    void Grab(CDibCapture& cap)
    {
        // Forces a full repaint, so that the capture shows the current text and settings and not
        // pixels from an earlier case.
        m_text.Invalidate();
        ASSERT_TRUE(cap.GrabScreen(m_text.m_hWnd));
    }
    // Measures in the same font objects that were handed to the control, so expected positions
    // hold whichever typeface the system picks.
    int Width(const char* text, bool bHigh = false)
    {
        CClientDC dc(&m_host);
        CFont* pOld = dc.SelectObject(bHigh ? &m_fontHigh : &m_fontNormal);
        int w = dc.GetTextExtent(text).cx;
        // Puts the old font back so that the member font is not left selected in a device context.
        dc.SelectObject(pOld);
        return w;
    }
    // Takes the normal font's metrics only; the tests expect this height for highlighted lines
    // too.
    int LineHeight()
    {
        CClientDC dc(&m_host);
        CFont* pOld = dc.SelectObject(&m_fontNormal);
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        dc.SelectObject(pOld);
        return tm.tmHeight + tm.tmExternalLeading;
    }

    // Declared before m_text, so both fonts outlive it: members are destroyed in reverse order.
    CFont m_fontNormal;
    CFont m_fontHigh;
    ProbeText m_text;
};
}

// The rows fix the tag rules. A tag counts in all lower or all upper case, so "Hl" stays text; an
// opening tag inside a run becomes highlighted text, and one at the very end stays plain text; a
// closing tag without a run vanishes; a run left open lasts to the end. Line break characters and
// a lone last byte such as \xB0 keep entries of their own.
TEST(MultiLineText, ParsesHighlightTags)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> chars;
        // Counts runs, not characters: two neighbouring runs of one letter give 2, one run of two
        // characters gives 1.
        int count;
    } cases[] = {
        { "a<hl>b</hl>c", Split({ "a", "b*", "c" }), 1 },
        { "<HL>x</hl>", Split({ "x*" }), 1 },
        { "<hl>x</HL>y", Split({ "x*", "y" }), 1 },
        { "a<hl>b</hl><hl>c</hl>", Split({ "a", "b*", "c*" }), 2 },
        { "<hl><hl>x</hl>", Split({ "<*", "h*", "l*", ">*", "x*" }), 1 },
        { "x</hl>y", Split({ "x", "y" }), 0 },
        { "x<hl>", Split({ "x", "<", "h", "l", ">" }), 0 },
        { "<hl>x", Split({ "x*" }), 1 },
        { "<Hl>x", Split({ "<", "H", "l", ">", "x" }), 0 },
        { "</hl>", Split({}), 0 },
        { "", Split({}), 0 },
        { "中<hl>文字</hl>", Split({ "中", "文*", "字*" }), 1 },
        { "a\xB0", Split({ "a", "\xB0" }), 0 },
        { "a\r\nb", Split({ "a", "\r", "\n", "b" }), 0 },
    };
    for (const Case& c : cases)
    {
        // A fresh object without a window for each row: SetText parses at once and needs neither a
        // window nor earlier state.
        ProbeText text;
        text.SetText(c.text);
        EXPECT_EQ(Join(c.chars), Join(text.Chars())) << c.text;
        EXPECT_EQ(c.count, text.HighlightCount()) << c.text;
    }
}

TEST(MultiLineText, DefaultsAndSettings)
{
    ProbeText text;
    // COLORREF holds blue, green, red from the high byte down, so 0x984D02 is red 0x02, green
    // 0x4D, blue 0x98.
    EXPECT_EQ(0x984D02u, text.NormalColor());
    EXPECT_EQ(0x0060F0u, text.HighlightColor());
    EXPECT_EQ(7, text.LineDistance());
    EXPECT_EQ(0, text.Align());
    EXPECT_FALSE(text.Bold());
    EXPECT_FALSE(text.MultiLine());
    EXPECT_EQ(CSize(0, 0), text.GetTextSize(100)) << "no window";
    // Copies of the font manager's fonts.
    IFontMgr* pFontMgr = VlSkinThemeMgr::GetFontMgr();
    ASSERT_TRUE(pFontMgr != NULL);
    const LOGFONT normal = LogFontOf(pFontMgr->GetFont("default=12=0"));
    const LOGFONT bold = LogFontOf(pFontMgr->GetFont("default=12=1"));
    const LOGFONT mine = LogFontOf(&text.NormalFont());
    const LOGFONT mineBold = LogFontOf(&text.HighlightFont());
    EXPECT_EQ(0, memcmp(&normal, &mine, sizeof(LOGFONT)));
    EXPECT_EQ(0, memcmp(&bold, &mineBold, sizeof(LOGFONT)));
    // Equal descriptions but different handles: the control has font objects of its own, not the
    // manager's.
    EXPECT_NE(pFontMgr->GetFont("default=12=0")->GetSafeHandle(), text.NormalFont().GetSafeHandle());

    // Each value differs from the default checked above, for instance distance 3 against 7, so a
    // setting that was not taken over would show.
    TIP_TEXT_ITEM item;
    item.strText = "a<hl>b</hl>";
    item.bMultiLine = true;
    item.bBold = true;
    item.nLineDistance = 3;
    item.nAlign = 2;
    text.SetTextItem(item);
    EXPECT_TRUE(text.MultiLine());
    EXPECT_TRUE(text.Bold());
    EXPECT_EQ(3, text.LineDistance());
    EXPECT_EQ(2, text.Align());
    EXPECT_TRUE(text.Chars().empty()) << "not parsed yet";
}

TEST_F(MultiLineTextTest, SubclassingMakesItOwnerDrawnAndParses)
{
    TIP_TEXT_ITEM item;
    item.strText = "a<hl>b</hl>";
    m_text.SetTextItem(item);
    CreateText(CRect(0, 0, 100, 30), SS_RIGHT);
    // SS_RIGHT and SS_OWNERDRAW share the type bits of the style, so owner drawing has to replace
    // the alignment, not be added to it.
    EXPECT_EQ((DWORD)SS_OWNERDRAW, m_text.GetStyle() & SS_TYPEMASK);
    EXPECT_EQ(Join(Split({ "a", "b*" })), Join(m_text.Chars()));

    // A move or resize paints at once.
    int nDrawn = 0;
    // An owner-drawn static sends WM_DRAWITEM to its parent, which is why the paints are counted
    // at the host.
    m_host.m_onMessage = [&](UINT message, WPARAM, LPARAM, LRESULT*) {
        nDrawn += message == WM_DRAWITEM;
        return false;
    };
    m_text.SetWindowPos(NULL, 0, 0, 120, 30, SWP_NOMOVE | SWP_NOZORDER);
    // No messages are pumped after the resize, so the one paint must have happened inside
    // SetWindowPos.
    EXPECT_EQ(1, nDrawn);
    // The handler refers to the local nDrawn and must be gone before the test returns, since
    // TearDown still sends messages to the host.
    m_host.m_onMessage = nullptr;
}

TEST_F(MultiLineTextTest, HighlightedRunsInTheirColours)
{
    CreateText(CRect(0, 0, 300, 30));
    m_text.SetText("MMM<hl>MMM</hl>MMM");
    CDibCapture cap(300, 30);
    Grab(cap);
    const CRect rcAll(0, 0, 300, 30);
    // This box spans both outer runs, from the first M to the last, so it must reach past the
    // highlighted box on both sides.
    CRect normal = InkBox(cap, rcAll, kNormal, 40);
    CRect high = InkBox(cap, rcAll, kHigh, 40);
    ASSERT_FALSE(normal.IsRectEmpty()) << cap.SavePng();
    ASSERT_FALSE(high.IsRectEmpty()) << cap.SavePng();
    const int m = Width("MMM");
    EXPECT_NEAR(m, high.left, 2);
    // The middle run starts after the normal width of three Ms and extends by their width in the
    // bold font.
    EXPECT_NEAR(m + Width("MMM", true), high.right, 4);
    EXPECT_EQ(0, cap.CountColor(high, kNormal, 40));
    EXPECT_LT(normal.left, high.left);
    EXPECT_GT(normal.right, high.right);
    // Text starts at the top.
    EXPECT_LT(normal.top, 10);
}

TEST_F(MultiLineTextTest, SingleLineAlignment)
{
    CreateText(CRect(0, 0, 300, 30));
    m_text.SetText("MMMM");
    const int w = Width("MMMM");
    // Alignment 0 is left, 1 centred, 2 right. With a text width of 80 the left edges would be 0,
    // 110 and 220.
    const struct
    {
        int align;
        int left;
    } cases[] = { { 0, 0 }, { 1, (300 - w) / 2 }, { 2, 300 - w } };
    for (const auto& c : cases)
    {
        m_text.SetAlignType(c.align);
        CDibCapture cap(300, 30);
        Grab(cap);
        CRect ink = InkBox(cap, CRect(0, 0, 300, 30), kNormal, 80);
        // Ink starts slightly inside the character's advance width, hence the one pixel inward and
        // the tolerance.
        EXPECT_NEAR(c.left + 1, ink.left, 3) << "alignment " << c.align;
        EXPECT_NEAR(c.left + w - 1, ink.right, 3) << "alignment " << c.align;
    }
}

TEST_F(MultiLineTextTest, SingleLineEllipsisKeepsHighlightFlags)
{
    const char kText[] = "abc<hl>defghijklmnopqrstuvwxyz</hl>";
    CreateText(CRect(0, 0, 80, 30));
    m_text.SetText(kText);
    const std::vector<std::string> full = m_text.Chars();

    // The character at which the widths reach the control's width, and two before it go.
    int nSum = 0;
    size_t p = 0;
    for (; p < full.size(); ++p)
    {
        // Taking one byte drops the "*" marker. The normal font is used for highlighted letters
        // too, because the expected cut point is reckoned that way.
        nSum += Width(full[p].substr(0, 1).c_str());
        if (nSum >= 80)
            break;
    }
    // Makes sure the text really is too wide for 80 pixels, otherwise there would be no cut to
    // check.
    ASSERT_LT(p, full.size());
    // With p at 9, entries 0 to 6 stay, 7 and 8 go along with the rest, and three dots follow, ten
    // entries in all. The dots are highlighted because the cut falls inside the run.
    std::vector<std::string> expected(full.begin(), full.begin() + (p - 2));
    expected.insert(expected.end(), 3, ".*");

    for (int align = 0; align < 3; ++align)
    {
        // Restores the whole list, since the paint of the previous round replaced its end with
        // dots.
        m_text.SetText(kText);
        m_text.SetAlignType(align);
        CDibCapture cap(80, 30);
        Grab(cap);
        EXPECT_TRUE(m_text.Truncated());
        EXPECT_EQ(Join(expected), Join(m_text.Chars()));
        // The cut text fits, so its beginning shows whatever the alignment.
        CRect ink = InkBox(cap, CRect(0, 0, 80, 30), kNormal, 80);
        EXPECT_LT(ink.left, 4) << "alignment " << align << " " << cap.SavePng();
        EXPECT_GT(InkBox(cap, CRect(0, 0, 80, 30), kHigh, 80).right, 70) << "dots in the highlight colour";
    }

    // Painting again leaves the cut list as it is; a new SetText brings the whole text back.
    CDibCapture cap(80, 30);
    Grab(cap);
    EXPECT_EQ(Join(expected), Join(m_text.Chars()));
    m_text.SetText(kText);
    EXPECT_FALSE(m_text.Truncated());
    EXPECT_EQ(Join(full), Join(m_text.Chars()));

    // A cut within the first three characters leaves only the dots, unhighlighted.
    m_text.SetText("MMMMMMMM");
    // The second M already passes the width, so the cut is at index 1. The resize paints at once,
    // so the list can be read without a capture.
    m_text.SetWindowPos(NULL, 0, 0, Width("M") + 2, 30, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(Join(Split({ ".", ".", "." })), Join(m_text.Chars()));
}

TEST_F(MultiLineTextTest, MultiLineBreaksAndWraps)
{
    const int H = LineHeight();
    CreateText(CRect(0, 0, 300, 200));
    m_text.SetMultiLine(true);

    // A line break puts the next character H + 7 lower.
    m_text.SetText("M\r\nM");
    CDibCapture cap(300, 200);
    Grab(cap);
    CRect first = InkBox(cap, CRect(0, 0, 300, H), kNormal, 80);
    CRect second = InkBox(cap, CRect(0, H, 300, 200), kNormal, 80);
    ASSERT_FALSE(first.IsRectEmpty()) << cap.SavePng();
    ASSERT_FALSE(second.IsRectEmpty()) << cap.SavePng();
    // 7 is the default line distance; it is added to the line height between two lines.
    EXPECT_EQ(H + 7, second.top - first.top);
    EXPECT_EQ(first.left, second.left);

    // Wrapping between characters: ten characters, three to a line.
    const int m = Width("M");
    // Room for three and a half letters: a fourth would need 4 * m.
    m_text.SetWindowPos(NULL, 0, 0, 3 * m + m / 2, 200, SWP_NOMOVE | SWP_NOZORDER);
    m_text.SetLineDistance(4);
    m_text.SetText("MMMMMMMMMM");
    CDibCapture wrap(3 * m + m / 2, 200);
    Grab(wrap);
    for (int line = 0; line < 4; ++line)
    {
        // With H at 20 the lines start at 0, 24, 48 and 72, holding 3, 3, 3 and 1 letters; nothing
        // may appear from 96 down.
        const int top = line * (H + 4);
        CRect ink = InkBox(wrap, CRect(0, top, wrap.Width(), top + H), kNormal, 80);
        const int nChars = line < 3 ? 3 : 1;
        EXPECT_NEAR(nChars * m, ink.right, 2) << "line " << line << " " << wrap.SavePng();
    }
    EXPECT_TRUE(InkBox(wrap, CRect(0, 4 * (H + 4), wrap.Width(), 200), kNormal, 80).IsRectEmpty());
    EXPECT_FALSE(m_text.Truncated());

    // Double-byte characters stay whole.
    m_text.SetText("中文中文");
    EXPECT_EQ(4u, m_text.Chars().size());
}

TEST_F(MultiLineTextTest, MultiLineEllipsisWhenTooTall)
{
    const int H = LineHeight();
    const int m = Width("M");
    // Two lines of four characters fit, with less than 10 pixels left after them.
    const CSize size(4 * m + 5, 2 * H + 7 + 3);
    CreateText(CRect(CPoint(0, 0), size));
    m_text.SetMultiLine(true);
    const struct
    {
        const char* name;
        const char* text;
        std::vector<std::string> chars;
        // Letters left on the second line before the dots. A full line of four gives up three and
        // keeps 1; the short line has room for the dots and keeps both.
        int nLettersOnLine2;
    } cases[] = {
        { "wrapped", "MMMMMMMMMMMMMMMMMMMM", Split({ "M", "M", "M", "M", "M", ".", ".", "." }), 1 },
        { "full line then a break", "MMMM\r\nMMMM\r\nMMMM",
          Split({ "M", "M", "M", "M", "\r", "\n", "M", ".", ".", "." }), 1 },
        { "short line then a break", "MM\r\nMM\r\nMM", Split({ "M", "M", "\r", "\n", "M", "M", ".", ".", "." }), 2 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_text.SetText(c.text);
        CDibCapture cap(size.cx, size.cy);
        Grab(cap);
        EXPECT_TRUE(m_text.Truncated());
        EXPECT_EQ(Join(c.chars), Join(m_text.Chars()));
        // The second line on the screen already ends with the dots, not with the letters
        // they replaced.
        CRect line2 = InkExtent(cap, CRect(0, H + 7, size.cx, size.cy), kBack);
        // Measured against the background, not the text colour, so leftover pixels of any colour
        // beyond the dots would move the edge.
        EXPECT_NEAR(c.nLettersOnLine2 * m + Width("..."), line2.right, 3) << cap.SavePng();
    }
}

TEST_F(MultiLineTextTest, MeasuresTheMultiLineSize)
{
    CreateText(CRect(0, 0, 300, 100));
    const int H = LineHeight();
    const int m = Width("M");
    const int b = Width("M", true);
    // Multi-line mode is not switched on here, yet breaks and wrapping count. Empty text still
    // takes one line; the distance is added between lines only, so three lines give 3 * H + 14; a
    // carriage return alone starts no line; wrapped text reports the whole maximum width, 3 * m +
    // 1, not the 3 * m it fills.
    const struct
    {
        const char* text;
        int maxWidth;
        CSize size;
    } cases[] = {
        { "", 100, CSize(0, H) },
        { "MMMM", 1000, CSize(4 * m, H) },
        { "<hl>MM</hl>", 1000, CSize(2 * b, H) },
        { "MM\nM", 1000, CSize(2 * m, 2 * H + 7) },
        { "MM\r\nM\rM", 1000, CSize(2 * m, 2 * H + 7) },
        { "MMMM\nM\nM", 1000, CSize(4 * m, 3 * H + 14) },
        { "MMMMMM", 3 * m + 1, CSize(3 * m + 1, 2 * H + 7) },
    };
    for (const auto& c : cases)
    {
        m_text.SetText(c.text);
        EXPECT_EQ(c.size, m_text.GetTextSize(c.maxWidth)) << c.text;
    }
}

TEST_F(MultiLineTextTest, PaintingAndMeasuringHoldNoGdiObjects)
{
    CreateText(CRect(0, 0, 60, 30));
    CDibCapture cap(60, 30);
    // One round goes through setting, painting, measuring and changing fonts. The text is far
    // wider than 60 pixels, and even and odd rounds switch between the two line modes.
    auto round = [&](int i) {
        m_text.SetMultiLine(i % 2 == 0);
        m_text.SetText("a<hl>bcdefgh</hl>ijklmnopqrstuvwxyz");
        Grab(cap);
        m_text.GetTextSize(50);
        m_text.SetTextFont(&m_fontNormal, &m_fontHigh);
    };
    // One round in each mode before counting starts, so that objects created once and then kept
    // are not taken for leaks.
    round(0);
    round(1);
    CGdiLeakCheck check;
    if (!check.IsSupported())
        GTEST_SKIP() << "no GDI object count on this system";
    for (int i = 0; i < 20; ++i)
        round(i);
    EXPECT_TRUE(check.NoLeak());
}
