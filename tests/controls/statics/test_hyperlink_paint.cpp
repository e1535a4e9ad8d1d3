// CHyperLink's look and layout: colours per theme and state, underline, fonts, auto size,
// trimming with the ellipsis, multi-line layout and its tool tip.
#include "testpch.h"
#include "core/VlSkinThemeMgr.h"
#include "HyperLinkTestUtil.h"

// Lets googletest print rectangles in failure messages. It finds the overload through the
// namespace of CRect, so this and the next function must stay global, outside the unnamed
// namespace.
static void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
static void PrintTo(const CSize& s, std::ostream* os)
{
    *os << s.cx << "x" << s.cy;
}

namespace
{

const UINT kLinkId = 1201;
// The host's background, against which link pixels are told apart.
const COLORREF kWhite = RGB(255, 255, 255);

class HyperLinkPaintTest : public HostWindowTest
{
protected:
    void SetUp() override
    {
        HostWindowTest::SetUp();
        MakeTestFont(m_font);
    }
    void TearDown() override
    {
        // The theme manager is one shared instance, so a theme set by a test would otherwise carry
        // over into the tests that follow.
        VlSkinThemeMgr::Instance()->SetSkinTheme(0, NULL);
        HostWindowTest::TearDown();
    }

    // A link created by code at rect with the test font and text.
    void CreateLink(TestLink& link, const CString& text, DWORD dwStyle = 0,
                    CRect rect = CRect(10, 10, 210, 50), BOOL bTestFont = TRUE)
    {
        // The link starts empty and gets its text last, so that the text is laid out in the test
        // font. A failed ASSERT leaves just this helper.
        ASSERT_TRUE(link.Create(_T(""), WS_CHILD | WS_VISIBLE | dwStyle, rect, &m_host, kLinkId));
        if (bTestFont)
            link.SetTextFont(&m_font);
        link.SetText(text);
    }

    // Position and size of wnd in the host's client coordinates, the same ones a grabbed capture
    // uses.
    CRect RectInHost(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(rect);
        m_host.ScreenToClient(rect);
        return rect;
    }

    // The host's client area as shown on the screen.
    void Grab(CDibCapture& cap)
    {
        ASSERT_TRUE(cap.GrabScreen(m_host.m_hWnd));
    }

    // Rows of rect that colour fills for at least 90 % of the width: an underline.
    static int FullRows(const CDibCapture& cap, const CRect& rect, COLORREF colour)
    {
        int rows = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
        {
            // Whole-number form of the 90 % test: at a width of 80 a row needs 72 pixels. Letters
            // have gaps between them and stay below that. The rectangle must not be empty, as a
            // width of 0 would make each row count.
            if (cap.CountColor(CRect(rect.left, y, rect.right, y + 1), colour) * 10 >= rect.Width() * 9)
                ++rows;
        }
        return rows;
    }

    // Made anew for each test. The links are locals of the test bodies and are gone before it.
    CFont m_font;
};

} // namespace

TEST_F(HyperLinkPaintTest, ColoursOfEachStatePerTheme)
{
    // COLORREF holds blue in the high byte, so 0xEE0000 is a blue of 238. Theme 1 uses one colour
    // for both link and visited.
    const struct { int theme; COLORREF link; COLORREF visited; } cases[] = {
        { 0, 0xEE0000, 0x8B1A55 },
        { 1, 0xDF8000, 0xDF8000 },
        { 2, 0xEE0000, 0x8B1A55 },
    };
    // The hover colour comes from the system settings and is the same in each theme.
    const COLORREF hover = ::GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF disabled = 0x808080;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "theme " << c.theme);
        // The theme is set before the link is created, so the colours checked are those a new link
        // starts with.
        VlSkinThemeMgr::Instance()->SetSkinTheme(c.theme, NULL);
        TestLink link;
        CreateLink(link, _T("abcde link"));
        EXPECT_EQ(c.link, link.GetLinkColour());
        EXPECT_EQ(c.visited, link.GetVisitedColour());
        EXPECT_EQ(hover, link.GetHoverColour());
        EXPECT_EQ(disabled, link.GetDisableColour());
        const CRect rect = RectInHost(link);

        // The order matters: each state is reached from the one before it on the same link, so
        // moving an entry changes what is tested.
        const struct { const char* state; COLORREF colour; } states[] = {
            { "normal", c.link }, { "visited", c.visited }, { "hover", hover }, { "disabled", disabled },
        };
        for (const auto& s : states)
        {
            SCOPED_TRACE(s.state);
            if (strcmp(s.state, "visited") == 0)
                link.SetVisited(TRUE);
            else if (strcmp(s.state, "hover") == 0)
            {
                // Visited is still set from the state before and is cleared, so that hovering is
                // tested alone.
                link.SetVisited(FALSE);
                link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
            }
            else if (strcmp(s.state, "disabled") == 0)
            {
                // The hover state is ended first, so the disabled look is not mixed with it.
                link.SendMessage(WM_MOUSELEAVE);
                link.EnableWindow(FALSE);
            }
            CDibCapture cap(320, 240);
            Grab(cap);
            // The font has no anti-aliasing, so text pixels have exactly the state's colour and
            // can be counted.
            EXPECT_GT(cap.CountColor(rect, s.colour), 20) << cap.SavePng(s.state);
            // Nothing of the text is drawn in another state's colour, and nothing outside.
            for (const auto& other : states)
            {
                // States that share a colour are skipped, as with link and visited in theme 1;
                // otherwise the text itself would be counted as a stray colour.
                if (other.colour != s.colour)
                {
                    EXPECT_EQ(0, cap.CountColor(rect, other.colour)) << other.state;
                }
            }
            EXPECT_TRUE(cap.RectIs(CRect(0, 0, 320, rect.top), kWhite));
        }
    }
}

TEST_F(HyperLinkPaintTest, UnderlineFollowsStateAndSettings)
{
    const COLORREF hover = ::GetSysColor(COLOR_HIGHLIGHT);
    // underlineWhenInit decides the look without the mouse, underline the look under it. A
    // disabled link keeps whichever look it had when it was disabled.
    const struct
    {
        const char* name;
        BOOL underlineWhenInit;
        BOOL underline;
        bool hovered;
        bool disabled;
        bool expectLine;
    } cases[] = {
        { "normal, underlined when not hovered", TRUE, TRUE, false, false, true },
        { "normal, plain when not hovered", FALSE, TRUE, false, false, false },
        { "hovered, underlined", FALSE, TRUE, true, false, true },
        { "hovered, not underlined", TRUE, FALSE, true, false, false },
        { "disabled keeps the hover underline", FALSE, TRUE, true, true, true },
        { "disabled keeps the plain look", FALSE, TRUE, false, true, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestLink link;
        ASSERT_TRUE(link.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 50), &m_host, kLinkId));
        // SetUnderline rebuilds the font from the parent's, so the test font comes after it.
        link.SetUnderline(c.underline);
        link.SetUnderLineWhenInit(c.underlineWhenInit);
        link.SetTextFont(&m_font);
        link.SetText(_T("abcde link"));
        if (c.hovered)
        {
            // Hovering comes before disabling, so that there is a hovered look to keep. This first
            // capture is not compared with anything.
            link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
            CDibCapture first(320, 240);
            Grab(first);
        }
        if (c.disabled)
            link.EnableWindow(FALSE);
        // Disabled wins over hovered, and hovered over the normal colour.
        const COLORREF colour = c.disabled ? 0x808080 : c.hovered ? hover : link.GetLinkColour();
        CDibCapture cap(320, 240);
        Grab(cap);
        const CRect rect = RectInHost(link);
        // Without this check a link that draws no text at all would pass the cases that expect no
        // line.
        ASSERT_GT(cap.CountColor(rect, colour), 20) << cap.SavePng();
        EXPECT_EQ(c.expectLine, FullRows(cap, rect, colour) > 0) << cap.SavePng();
    }
}

TEST_F(HyperLinkPaintTest, SetColoursAndSystemHoverColour)
{
    TestLink link;
    CreateLink(link, _T("abcde link"));
    // With two arguments the hover colour is the system's highlight colour; the third argument
    // replaces it.
    link.SetColours(RGB(10, 120, 30), RGB(90, 0, 90));
    EXPECT_EQ(RGB(10, 120, 30), link.GetLinkColour());
    EXPECT_EQ(RGB(90, 0, 90), link.GetVisitedColour());
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), link.GetHoverColour());
    link.SetColours(RGB(10, 120, 30), RGB(90, 0, 90), RGB(200, 100, 0));
    EXPECT_EQ(RGB(200, 100, 0), link.GetHoverColour());
    // The disabled colour has its own setter and is not touched by SetColours.
    link.SetDisableColour(RGB(1, 2, 3));
    EXPECT_EQ(RGB(1, 2, 3), link.GetDisableColour());

    CDibCapture cap(320, 240);
    Grab(cap);
    EXPECT_GT(cap.CountColor(RectInHost(link), RGB(10, 120, 30)), 20) << cap.SavePng();
}

TEST_F(HyperLinkPaintTest, FontOfParentOrStandardSmallFont)
{
    const CString text = _T("Font of a link");
    {
        SCOPED_TRACE("host without a font");
        TestLink link;
        // The test font is left out here, so the link keeps the font it chose by itself.
        CreateLink(link, text, 0, CRect(10, 10, 210, 50), FALSE);
        LOGFONT lf;
        ASSERT_TRUE(link.m_Font.GetLogFont(&lf));
        // A positive height is that of the whole character cell. A negative one, like the -16 of
        // the test font, is that of the characters alone.
        EXPECT_EQ(12, lf.lfHeight);
        EXPECT_EQ(400, lf.lfWeight);
        EXPECT_EQ(DEFAULT_CHARSET, lf.lfCharSet);
        EXPECT_EQ(OUT_CHARACTER_PRECIS, lf.lfOutPrecision);
        EXPECT_EQ(CLIP_CHARACTER_PRECIS, lf.lfClipPrecision);
        EXPECT_EQ(DEFAULT_QUALITY, lf.lfQuality);
        EXPECT_STREQ("", lf.lfFaceName);

        CFont small;
        // The expected font is built again with the same values, underlined, and serves to check
        // the measured size.
        small.CreateFont(12, 0, 0, 0, 400, FALSE, TRUE, FALSE, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                         CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, NULL);
        EXPECT_EQ(TextExtentIn(small, text), link.CalSize());
        // Auto size is on without being asked for: the window has already shrunk from 200 by 40 to
        // the size of its text.
        EXPECT_EQ(link.CalSize(), RectInHost(link).Size());
    }
    {
        SCOPED_TRACE("host with a font");
        HFONT hHostFont = (HFONT)m_font.GetSafeHandle();
        // The host answers WM_GETFONT with the test font, and returning true marks the message as
        // handled. Other messages go their normal way.
        m_host.m_onMessage = [hHostFont](UINT message, WPARAM, LPARAM, LRESULT* pResult) {
            if (message != WM_GETFONT)
                return false;
            *pResult = (LRESULT)hHostFont;
            return true;
        };
        TestLink link;
        CreateLink(link, text, 0, CRect(10, 10, 210, 50), FALSE);
        LOGFONT lf;
        ASSERT_TRUE(link.m_Font.GetLogFont(&lf));
        EXPECT_STREQ("Tahoma", lf.lfFaceName);
        EXPECT_EQ(-16, lf.lfHeight);
        // A copy: the host's font stays the host's.
        EXPECT_NE(hHostFont, (HFONT)link.m_Font.GetSafeHandle());
        // Takes the handler away again, so the host no longer hands out the font's handle.
        m_host.m_onMessage = nullptr;
    }
}

TEST_F(HyperLinkPaintTest, AutoSizeByStaticStyle)
{
    const CString text = _T("Sized to its text");
    const CSize ext = TextExtentIn(m_font, text);
    const CRect start(10, 10, 210, 60);
    // The text size is fitted into the 200 by 50 start rectangle. If the text were 120 by 20, the
    // centred link would begin at 10 + 80 / 2 = 50, the right one at 210 - 120 = 90, and the
    // vertically centred one at a top of 10 + 30 / 2 = 25.
    const struct { const char* name; DWORD style; CRect expected; } cases[] = {
        { "left", SS_LEFT, CRect(10, 10, 10 + ext.cx, 10 + ext.cy) },
        { "centre", SS_CENTER, CRect(10 + (200 - ext.cx) / 2, 10, 10 + (200 - ext.cx) / 2 + ext.cx, 10 + ext.cy) },
        { "right", SS_RIGHT, CRect(210 - ext.cx, 10, 210, 10 + ext.cy) },
        { "centre image", SS_LEFT | SS_CENTERIMAGE,
          CRect(10, 10 + (50 - ext.cy) / 2, 10 + ext.cx, 10 + (50 - ext.cy) / 2 + ext.cy) },
        // SS_SIMPLE shares bits with SS_CENTER and SS_RIGHT but is neither.
        { "simple", SS_SIMPLE, CRect(10, 10, 10 + ext.cx, 10 + ext.cy) },
    };
    // A text wider than the start rectangle would make the centring offsets negative and the
    // expected values meaningless.
    ASSERT_LT(ext.cx, 200);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestLink link;
        // Switched off before Create, so that the window keeps its start rectangle until the test
        // asks for the change.
        link.SetAutoSize(FALSE);
        ASSERT_TRUE(link.Create(_T(""), WS_CHILD | WS_VISIBLE | c.style, start, &m_host, kLinkId));
        link.SetTextFont(&m_font);
        link.SetText(text);
        EXPECT_EQ(start, RectInHost(link));
        // CalSize reports the size of the text even while the window does not follow it.
        EXPECT_EQ(ext, link.CalSize());
        // Turning auto size on resizes the window at once, without a new text.
        link.SetAutoSize(TRUE);
        EXPECT_EQ(c.expected, RectInHost(link));
    }
}

TEST_F(HyperLinkPaintTest, NoWindowNoLayout)
{
    // The link has no window here. The setters must store their values without using a window
    // handle, and measuring gives an empty size.
    TestLink link;
    link.SetText(_T("no window"));
    link.SetAutoSize(TRUE);
    link.ShowMultiLine(TRUE, 40);
    link.SetUnderline(FALSE);
    link.SetURL(_T("http://example.com/"));
    EXPECT_EQ(CSize(0, 0), link.CalSize());
    EXPECT_EQ(_T("http://example.com/"), link.GetURL());
    int multi = 0, width = 0;
    link.GetMultiLineSettings(multi, width);
    EXPECT_EQ(1, multi);
    EXPECT_EQ(40, width);
}

TEST_F(HyperLinkPaintTest, TrimsWithEllipsisToTheWidthLimit)
{
    const CString ellipsis = "…";
    const int E = TextExtentIn(m_font, ellipsis).cx;
    const int a3 = TextExtentIn(m_font, _T("aaa")).cx;
    const CString chinese = "超链接的文字被截断了";
    // The expected cut of a double-byte text: whole characters only.
    CString chineseCut;
    // Each Chinese character takes two chars, so the step of 2 cuts between characters. With an
    // ellipsis 16 wide, 44 of the 60 pixels remain: characters 16 wide would fit twice (32), and a
    // third (48) ends the loop.
    for (int n = 2; n <= chinese.GetLength(); n += 2)
    {
        if (TextExtentIn(m_font, chinese.Left(n)).cx > 60 - E)
            break;
        chineseCut = chinese.Left(n);
    }
    // If the whole text fitted into the limit, nothing would be trimmed and the case would test
    // nothing.
    ASSERT_GT(TextExtentIn(m_font, chinese).cx, 60);
    CString wideCut;
    for (int n = 1; n <= 20; ++n)
    {
        if (TextExtentIn(m_font, CString(_T("Hyperlink trimming")).Left(n)).cx > 50 - E)
            break;
        wideCut = CString(_T("Hyperlink trimming")).Left(n);
    }
    ASSERT_GT(TextExtentIn(m_font, _T("Hyperlink trimming")).cx, 50);

    // The ellipsis counts towards the limit. A limit of a3 + E holds "aaa" and the ellipsis
    // exactly; with one pixel less a whole character goes. A limit of 0 means no limit.
    const struct { const char* name; CString text; int limit; CString expected; } cases[] = {
        { "fits", _T("aaa"), a3 + 5, _T("aaa") },
        { "limit 0 shows all", _T("aaaaaaaa"), 0, _T("aaaaaaaa") },
        { "a long text cut to 50", _T("Hyperlink trimming"), 50, wideCut + ellipsis },
        { "exact room keeps the prefix", _T("aaaaaaaa"), a3 + E, _T("aaa") + ellipsis },
        { "one pixel less drops a character", _T("aaaaaaaa"), a3 + E - 1, _T("aa") + ellipsis },
        { "double-byte characters stay whole", chinese, 60, chineseCut + ellipsis },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestLink link;
        ASSERT_TRUE(link.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 50), &m_host, kLinkId));
        // The reference is drawn with the plain test font, so the link must not be underlined.
        link.SetUnderLineWhenInit(FALSE);
        link.SetTextFont(&m_font);
        // FALSE keeps the link on one line, and the second argument is then the width at which it
        // is trimmed.
        link.ShowMultiLine(FALSE, c.limit);
        link.SetText(c.text);
        CDibCapture cap(320, 240);
        Grab(cap);
        const CRect rect = RectInHost(link);
        EXPECT_EQ(TextExtentIn(m_font, c.expected).cy, rect.Height());

        // The control shows exactly what DrawText shows for the expected text.
        CDibCapture ref(rect.Width(), rect.Height(), kWhite);
        // Drawn with the same font, colour and white background as the control, so the two
        // pictures can be compared pixel by pixel.
        ref.Draw([&](CDC* pDC) {
            CFont* pOld = pDC->SelectObject(&m_font);
            pDC->SetBkMode(TRANSPARENT);
            pDC->SetTextColor(link.GetLinkColour());
            CRect rc(0, 0, rect.Width(), rect.Height());
            pDC->DrawText(c.expected, rc, DT_LEFT | DT_NOPREFIX);
            pDC->SelectObject(pOld);
        });
        int differ = 0;
        // Each differing pixel adds one, so a failure also shows how far the pictures are apart.
        for (int y = 0; y < rect.Height(); ++y)
            for (int x = 0; x < rect.Width(); ++x)
                differ += cap.At(rect.left + x, rect.top + y) != ref.At(x, y);
        EXPECT_EQ(0, differ) << cap.SavePng("control") << " " << ref.SavePng("expected");
    }
}

TEST_F(HyperLinkPaintTest, MultiLineHeight)
{
    const int a = TextExtentIn(m_font, _T("a")).cx;
    // The expected line breaks assume that five letters are exactly five times as wide as one.
    ASSERT_EQ(5 * a, TextExtentIn(m_font, _T("aaaaa")).cx) << "the test needs a font without kerning";
    const int lh = LineHeightOf(m_font);
    // At a width of five letters, twelve letters give lines of 5, 5 and 2. The line distance
    // counts between lines only: 3 lines with 6 between them are 3 * lh + 12. The maximum height
    // cuts a taller text but does not stretch a shorter one.
    const struct { const char* name; CString text; int distance; int maxHeight; int expected; } cases[] = {
        { "three lines, the full ones end at the width", _T("aaaaaaaaaaaa"), 0, 0, 3 * lh },
        { "line distance between lines", _T("aaaaaaaaaaaa"), 6, 0, 3 * lh + 2 * 6 },
        { "CR LF ends a line", _T("aa\r\naaa"), 0, 0, 2 * lh },
        { "one line", _T("aaa"), 4, 0, lh },
        { "maximum height smaller than the text", _T("aaaaaaaaaaaa"), 6, lh + 3, lh + 3 },
        { "maximum height larger than the text", _T("aaaaaaa"), 0, 5 * lh, 2 * lh },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestLink link;
        ASSERT_TRUE(link.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 50), &m_host, kLinkId));
        link.SetTextFont(&m_font);
        link.SetLineDistance(c.distance);
        link.SetMaxHeight(c.maxHeight);
        link.ShowMultiLine(TRUE, 5 * a);
        link.SetText(c.text);
        CDibCapture cap(320, 240);
        Grab(cap);
        const CRect rect = RectInHost(link);
        // The width is the limit itself, also for "aaa", which would need less.
        EXPECT_EQ(5 * a, rect.Width());
        EXPECT_EQ(c.expected, rect.Height()) << cap.SavePng();
        // Not auto-sized: the height still follows the lines, the width stays.
        TestLink fixed;
        fixed.SetAutoSize(FALSE);
        // Starts just 10 high, so the expected height can come only from the layout. It has its
        // own id because both links exist at the same time.
        ASSERT_TRUE(fixed.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(10, 100, 10 + 5 * a, 110), &m_host, kLinkId + 1));
        fixed.SetTextFont(&m_font);
        fixed.SetLineDistance(c.distance);
        fixed.SetMaxHeight(c.maxHeight);
        fixed.ShowMultiLine(TRUE, 5 * a);
        fixed.SetText(c.text);
        Grab(cap);
        // The top left corner stays where it was, and the height grows or shrinks downwards.
        EXPECT_EQ(CRect(10, 100, 10 + 5 * a, 100 + c.expected), RectInHost(fixed)) << cap.SavePng("fixed");
    }
}

TEST_F(HyperLinkPaintTest, MultiLineLinesAreDrawnAtTheirPlaces)
{
    const int lh = LineHeightOf(m_font);
    const int a = TextExtentIn(m_font, _T("a")).cx;
    TestLink link;
    ASSERT_TRUE(link.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 50), &m_host, kLinkId));
    link.SetUnderLineWhenInit(FALSE);
    link.SetTextFont(&m_font);
    link.SetLineDistance(8);
    // Alignment 2 puts the lines at the right edge, which the check of the second line relies on.
    link.SetAlignment(2);
    link.ShowMultiLine(TRUE, 5 * a);
    link.SetText(_T("aaaaaaa"));
    CDibCapture cap(320, 240);
    Grab(cap);
    const CRect rect = RectInHost(link);
    // Seven letters at a width of five make the lines "aaaaa" and "aa", with the distance of 8
    // between them.
    ASSERT_EQ(2 * lh + 8, rect.Height());
    const COLORREF clr = link.GetLinkColour();
    EXPECT_GT(cap.CountColor(CRect(rect.left, rect.top, rect.right, rect.top + lh), clr), 10);
    // The strip between the lines must stay empty, which shows that the distance is used in
    // drawing as well as in the height.
    EXPECT_EQ(0, cap.CountColor(CRect(rect.left, rect.top + lh, rect.right, rect.top + lh + 8), clr)) << cap.SavePng();
    // The second line ("aa") is right-aligned: its left part is empty.
    const CRect second(rect.left, rect.top + lh + 8, rect.right, rect.bottom);
    EXPECT_GT(cap.CountColor(second, clr), 5);
    // "aa" fills the last two of five letter widths. The first two are checked, leaving one width
    // as a margin for pixels at the edge of a letter.
    EXPECT_EQ(0, cap.CountColor(CRect(second.left, second.top, second.left + 2 * a, second.bottom), clr))
        << cap.SavePng();
}

TEST_F(HyperLinkPaintTest, MultiLinePaintTakesTheClientWidthAsTheWidthLimit)
{
    const int a = TextExtentIn(m_font, _T("a")).cx;
    const int lh = LineHeightOf(m_font);
    TestLink link;
    ASSERT_TRUE(link.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 50), &m_host, kLinkId));
    link.SetTextFont(&m_font);
    link.ShowMultiLine(TRUE, 5 * a);
    link.SetText(_T("aaaaaaaa"));
    CDibCapture cap(320, 240);
    Grab(cap);
    // Eight letters at a limit of five make lines of 5 and 3.
    ASSERT_EQ(CSize(5 * a, 2 * lh), RectInHost(link).Size());

    // The host widens the link: it is painted in its new width, which becomes the limit, so
    // the next layout keeps it.
    link.MoveWindow(10, 10, 8 * a, 2 * lh);
    Grab(cap);
    int multi = 0, width = 0;
    link.GetMultiLineSettings(multi, width);
    EXPECT_EQ(8 * a, width);
    // At eight letter widths the whole text fits on one line, so painting has also reduced the
    // height from two lines to one.
    EXPECT_EQ(lh, RectInHost(link).Height()) << "one line of eight characters";
    // Twelve letters now break into 8 and 4. With the old limit of five they would need three
    // lines.
    link.SetText(_T("aaaaaaaaaaaa"));
    Grab(cap);
    EXPECT_EQ(CSize(8 * a, 2 * lh), RectInHost(link).Size()) << cap.SavePng();
}

TEST_F(HyperLinkPaintTest, SubclassedStaticBecomesALink)
{
    // A plain static control, as a dialog would create it, without SS_NOTIFY. Subclassing has to
    // add that style, since a static control reports clicks to its parent only with it.
    HWND hStatic = ::CreateWindowA("STATIC", "Dialog link", WS_CHILD | WS_VISIBLE | SS_LEFT, 20, 30, 200, 40,
                                   m_host.m_hWnd, (HMENU)(UINT_PTR)kLinkId, NULL, NULL);
    ASSERT_TRUE(hStatic != NULL);
    ::SendMessage(hStatic, WM_SETFONT, (WPARAM)m_font.GetSafeHandle(), FALSE);
    // The static control already has its font, and the link takes it over. The underline checked
    // below is added by the link, as the test font has none.
    TestLink link;
    ASSERT_TRUE(link.SubclassWindow(hStatic));
    EXPECT_TRUE(link.GetStyle() & SS_NOTIFY);
    EXPECT_TRUE(link.m_ToolTip.GetSafeHwnd() != NULL);
    LOGFONT lf;
    ASSERT_TRUE(link.m_Font.GetLogFont(&lf));
    EXPECT_STREQ("Tahoma", lf.lfFaceName);
    EXPECT_TRUE(lf.lfUnderline);
    // The link keeps the corner of the control and shrinks from 200 by 40 to its text.
    EXPECT_EQ(CRect(CPoint(20, 30), TextExtentIn(m_font, _T("Dialog link"))), RectInHost(link));
    EXPECT_EQ(::LoadCursor(NULL, IDC_HAND), link.GetLinkCursor());
    // TRUE tells Windows that the cursor has been set, so it is not replaced by the default one.
    EXPECT_EQ(TRUE, (BOOL)link.SendMessage(WM_SETCURSOR, (WPARAM)link.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
    link.SetLinkCursor(hArrow);
    EXPECT_EQ(hArrow, link.GetLinkCursor());
    // NULL does not mean no cursor here; it brings back the hand.
    link.SetLinkCursor(NULL);
    EXPECT_EQ(::LoadCursor(NULL, IDC_HAND), link.GetLinkCursor());
    link.DestroyWindow();
}

TEST_F(HyperLinkPaintTest, ToolTipThemedAndShowingItsType)
{
    const struct { int theme; bool themed; } themes[] = { { 0, false }, { 1, false }, { 2, true } };
    for (const auto& t : themes)
    {
        SCOPED_TRACE(testing::Message() << "theme " << t.theme);
        VlSkinThemeMgr::Instance()->SetSkinTheme(t.theme, NULL);
        TestLink link;
        // Set before the window and its tool tip exist, so the value has to be kept and applied
        // when they are created.
        link.SetToolTipMaxWidth(300);
        CreateLink(link, _T("text"));
        ASSERT_TRUE(link.m_ToolTip.GetSafeHwnd() != NULL);
        // The background colour must match in theme 2 and must differ in the other two.
        EXPECT_EQ(t.themed, link.m_ToolTip.GetTipBkColor() == 0xE6E6E6) << std::hex << link.m_ToolTip.GetTipBkColor();
        // Asks the tool tip control itself, not the link, to see that the width really arrived
        // there.
        EXPECT_EQ(300, (int)link.m_ToolTip.SendMessage(TTM_GETMAXTIPWIDTH));
    }

    TestLink link;
    // The leading spaces are part of the link's text but are left out of its tip.
    CreateLink(link, _T("  the text"));
    auto tip = [&link]() {
        CString s;
        link.m_ToolTip.GetText(s, &link);
        return s;
    };
    EXPECT_EQ(_T("the text"), tip()) << "type 1 without a URL shows the text";
    // Once there is a URL, it takes the place of the text in the tip.
    link.SetURL(_T("http://example.com/"));
    EXPECT_EQ(_T("http://example.com/"), tip());
    link.SetToolTipType(CHyperLink::TOOLTIP_TEXT);
    link.SetText(_T("other text"));
    EXPECT_EQ(_T("other text"), tip());
    link.SetToolTipType(CHyperLink::TOOLTIP_CUSTOM);
    link.SetToolTipText(_T("custom tip"));
    // A new link text must not overwrite a custom tip.
    link.SetText(_T("other text"));
    EXPECT_EQ(_T("custom tip"), tip());
    // Changing to this type does not clear the tip: later texts and URLs simply no longer reach
    // it, so the last custom one stays.
    link.SetToolTipType(CHyperLink::TOOLTIP_NONE);
    link.SetText(_T("ignored"));
    link.SetURL(_T("http://ignored/"));
    EXPECT_EQ(_T("custom tip"), tip());

    link.SetToolTipMaxWidth(150);
    EXPECT_EQ(150, link.GetToolTipMaxWidth());
    // Changed behind the link's back, on the tool tip itself. The getter has to ask the control
    // instead of returning a stored 150.
    link.m_ToolTip.SetMaxTipWidth(90);
    EXPECT_EQ(90, link.GetToolTipMaxWidth());
}

TEST_F(HyperLinkPaintTest, PaintingLeaksNoGdiObjects)
{
    // One life of a link through its different drawing paths: trimmed on one line, hovered, then
    // on several lines after the underline setting has changed the font.
    auto cycle = [this]() {
        TestLink link;
        CreateLink(link, _T("abcde link"));
        link.ShowMultiLine(FALSE, 30);
        CDibCapture cap(320, 240);
        Grab(cap);
        link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
        Grab(cap);
        link.SendMessage(WM_MOUSELEAVE);
        link.ShowMultiLine(TRUE, 30);
        link.SetUnderline(FALSE);
        Grab(cap);
        link.DestroyWindow();
    };
    // The first run is not counted, because objects that are created once and then kept would look
    // like a leak.
    cycle();
    CGdiLeakCheck check;
    if (!check.IsSupported())
        GTEST_SKIP() << "GDI objects cannot be counted here";
    // Repeating the cycle lets an object lost in each run add up.
    for (int i = 0; i < 5; ++i)
        cycle();
    EXPECT_TRUE(check.NoLeak());
}
