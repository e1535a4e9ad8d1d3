// CVlIconButton (a centred icon with a hover square) and CVlIconButtonV2 (picture and caption
// centred as one block over a themed gradient) against real windows.
#include "testpch.h"
#include "ButtonTestUtil.h"
#include "controls/buttons/VlIconButton.h"
#include "controls/buttons/VlIconButtonV2.h"
#include "core/GdiToolBox.h"
#include "core/VelaSkinApi.h"
#include "core/VlSkinThemeMgr.h"

namespace
{

const COLORREF kIconColor = RGB(10, 180, 90);
// The hover square of the icon button (0xD2BDB6).
const COLORREF kHoverSquare = RGB(0xB6, 0xBD, 0xD2);

// An opaque cx x cy icon of one colour; the caller destroys it.
HICON CreateSolidIcon(int cx, int cy, COLORREF color)
{
    // The bitmap wants 0xAARRGGBB, while a COLORREF holds red in its lowest byte, so red and blue
    // change places: RGB(10, 180, 90) becomes 0xFF0AB45A.
    std::vector<DWORD> bits((size_t)cx * cy, 0xFF000000 | (GetRValue(color) << 16) | (GetGValue(color) << 8) |
                                                  GetBValue(color));
    // Rows of a monochrome bitmap are padded to 16 bits, so a width of 8 takes 2 bytes per row and
    // a width of 17 takes 4. Zero bits mark the icon's pixels as opaque.
    std::vector<BYTE> mask((size_t)((cx + 15) / 16) * 2 * cy, 0);
    ICONINFO ii = { TRUE, 0, 0, ::CreateBitmap(cx, cy, 1, 1, mask.data()), ::CreateBitmap(cx, cy, 1, 32, bits.data()) };
    // The icon gets its own copies of both bitmaps, so the two made above still have to be deleted
    // here.
    HICON hIcon = ::CreateIconIndirect(&ii);
    ::DeleteObject(ii.hbmMask);
    ::DeleteObject(ii.hbmColor);
    return hIcon;
}

// The gradient row k of h rows, channel by channel, as the library's vertical gradient draws it.
COLORREF GradientRow(COLORREF top, COLORREF bottom, int k, int h)
{
    // Integer division truncates toward zero, which matters for falling channels: from 254 to 231
    // at row 10 of 20 gives 254 + (-230 / 20) = 254 - 11 = 243. The divisor is h and not h - 1, so
    // the last row does not quite reach the bottom colour.
    auto channel = [&](int a, int b) { return a + (b - a) * k / h; };
    return RGB(channel(GetRValue(top), GetRValue(bottom)), channel(GetGValue(top), GetGValue(bottom)),
               channel(GetBValue(top), GetBValue(bottom)));
}

// Leftmost column of the picture with a pixel nearer to ink than to the white background
// (text is smoothed, so its pixels are mixtures of the two), from column xFrom on; -1 if none.
int LeftmostInk(const CDibCapture& pic, COLORREF ink, int xFrom = 0)
{
    // Sum of the absolute channel differences, 0 for equal colours. The comparison below is
    // strict, so a pixel equally far from ink and white counts as background.
    auto distance = [](COLORREF a, COLORREF b) {
        return abs(GetRValue(a) - GetRValue(b)) + abs(GetGValue(a) - GetGValue(b)) + abs(GetBValue(a) - GetBValue(b));
    };
    // Columns form the outer loop, so the first hit is the leftmost one, whichever row it is in.
    for (int x = xFrom; x < pic.Width(); ++x)
        for (int y = 0; y < pic.Height(); ++y)
            if (distance(pic.At(x, y), ink) < distance(pic.At(x, y), RGB(255, 255, 255)))
                return x;
    return -1;
}

class IconButtonTest : public ButtonTest
{
};

class IconButtonV2Test : public ButtonTest
{
protected:
    // A 40 x 20 button at (10, 10) with a two-frame 8 x 6 strip (red normal, green disabled).
    void CreateV2(CVlIconButtonV2& button, LPCTSTR lpszText = _T(""), bool bPicture = true)
    {
        ASSERT_TRUE(CreateButton(button, 10, 10, 40, 20, BS_PUSHBUTTON, lpszText));
        if (bPicture)
        {
            ASSERT_TRUE(WriteStripPng(m_temp.Path("two.png"), 2, 8, 6));
            ASSERT_TRUE(button.SetIconPictures(m_temp.Path("two.png"), 2));
        }
    }

    // The caption's width in the button's default font.
    static int TextWidth(const CString& text)
    {
        // Must have the same height, weight and quality as the font the button draws with, because
        // the expected block positions are computed from this width.
        CFont font;
        font.CreateFont(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                        CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, NULL);
        // Text is only measured, never drawn, so a picture of one pixel is enough to supply a DC.
        CDibCapture pic(1, 1);
        CFont* pOld = pic.GetDC()->SelectObject(&font);
        int cx = pic.GetDC()->GetTextExtent(text).cx;
        // The font has to leave the DC before it is destroyed at the end of the function.
        pic.GetDC()->SelectObject(pOld);
        return cx;
    }
};

} // namespace

TEST_F(IconButtonTest, IconIsCentredWithASquareWhileHovered)
{
    CVlIconButton button;
    ASSERT_TRUE(CreateButton(button, 10, 10, 30, 20, BS_PUSHBUTTON, _T("no text is drawn")));
    EXPECT_EQ(CSize(30, 20), ClientSize(button)) << "an icon button keeps its size";
    button.AttachIcon(CreateSolidIcon(8, 8, kIconColor));
    EXPECT_EQ(CSize(8, 8), button.GetIconSize());

    CDibCapture pic(30, 20);
    Grab(button, pic);
    // Centred in 30 x 20: (30 - 8) / 2 = 11 and (20 - 8) / 2 = 6.
    const CRect icon(11, 6, 19, 14);
    EXPECT_TRUE(pic.RectIs(icon, kIconColor));
    EXPECT_EQ(30 * 20 - 64, pic.CountColor(CRect(0, 0, 30, 20), kHostColor)) << "the rest is the parent";

    // The hover message is sent by hand, so the test depends neither on the real cursor nor on the
    // hover timer.
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    button.SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(2, 2));
    Grab(button, pic);
    EXPECT_TRUE(pic.RectIs(icon, kIconColor));
    // The square reaches 4 pixels beyond the icon on each side, 16 x 16 from (7, 2). Without the
    // 64 icon pixels, 192 keep the square's colour.
    EXPECT_EQ(16 * 16 - 64, pic.CountColor(CRect(7, 2, 23, 18), kHoverSquare));
    // One probe just outside each edge of the square: left, right, top and bottom.
    EXPECT_TRUE(pic.PixelsAre({ { 6, 10, kHostColor }, { 23, 10, kHostColor }, { 15, 1, kHostColor },
                                { 15, 18, kHostColor } }));

    // A plain CSkinButton would snap back to the size of its frame here.
    button.MoveWindow(10, 10, 50, 40);
    EXPECT_EQ(CSize(50, 40), ClientSize(button));
}

// An attached icon belongs to the button, which destroys it when another replaces it, until
// DetachIcon hands it back to the caller.
TEST_F(IconButtonTest, IconOwnership)
{
    CVlIconButton button;
    ASSERT_TRUE(CreateButton(button));
    EXPECT_EQ(nullptr, button.GetIco());
    EXPECT_EQ(CSize(0, 0), button.GetIconSize());

    ASSERT_TRUE(button.LoadIconA(VelaSkinGetResourceHandle(), 50013));
    HICON hLoaded = button.GetIco();
    ASSERT_NE(nullptr, hLoaded);
    EXPECT_EQ(CGdiToolBox::GetIconSize(hLoaded), button.GetIconSize());
    EXPECT_FALSE(button.LoadIconA(VelaSkinGetResourceHandle(), 4999));
    EXPECT_EQ(hLoaded, button.GetIco()) << "a failed load keeps the icon";

    // Destroying the old icon without comparing handles first would leave the button with a dead
    // one.
    button.AttachIcon(hLoaded);
    EXPECT_EQ(hLoaded, button.GetIco()) << "attaching the icon held keeps it alive";
    ICONINFO ii;
    // Serves as a probe for a live handle. On success it also creates two bitmaps that the caller
    // must delete; the failing call further down creates none.
    ASSERT_TRUE(::GetIconInfo(hLoaded, &ii));
    ::DeleteObject(ii.hbmColor);
    ::DeleteObject(ii.hbmMask);

    HICON hOwn = CreateSolidIcon(5, 7, kIconColor);
    button.AttachIcon(hOwn);
    EXPECT_FALSE(::GetIconInfo(hLoaded, &ii)) << "the previous icon was destroyed";
    EXPECT_EQ(CSize(5, 7), button.GetIconSize());
    // From here the test owns the icon again and destroys it itself.
    EXPECT_EQ(hOwn, button.DetachIcon());
    EXPECT_EQ(nullptr, button.GetIco());
    EXPECT_EQ(CSize(0, 0), button.GetIconSize());
    ::DestroyIcon(hOwn);

    // The button is already empty at this point, so NULL replaces nothing.
    button.AttachIcon(NULL);
    EXPECT_EQ(CSize(0, 0), button.GetIconSize());
}

TEST_F(IconButtonTest, RunTimeClasses)
{
    CVlIconButton icon;
    CVlIconButtonV2 v2;
    EXPECT_EQ(&CVlIconButton::classCVlIconButton, icon.GetRuntimeClass());
    EXPECT_TRUE(icon.IsKindOf(RUNTIME_CLASS(CSkinButton)));
    // The V2 button has no run-time class of its own and reports that of its base.
    EXPECT_EQ(RUNTIME_CLASS(CSkinButton), v2.GetRuntimeClass());
}

TEST_F(IconButtonV2Test, KeepsTheHostsSize)
{
    CVlIconButtonV2 button;
    CreateV2(button);
    EXPECT_EQ(CSize(40, 20), ClientSize(button));
    button.MoveWindow(10, 10, 50, 30);
    EXPECT_EQ(CSize(50, 30), ClientSize(button));
}

TEST_F(IconButtonV2Test, PictureAloneIsCentredAndDisabledUsesTheSecondFrame)
{
    CVlIconButtonV2 button;
    CreateV2(button);
    // Content (2, 1)-(36, 19); an 8-pixel block centred in 34 starts at 15; 6 of 18 rows at 7.
    const CRect picture(15, 7, 23, 13);
    CDibCapture pic(40, 20);
    Grab(button, pic);
    EXPECT_TRUE(pic.RectIs(picture, kFrameColors[0]));
    // The 8 x 6 picture covers 48 of the 800 pixels; no border or gradient may show in the normal
    // state.
    EXPECT_EQ(40 * 20 - 48, pic.CountColor(CRect(0, 0, 40, 20), kHostColor));

    button.EnableWindow(FALSE);
    Grab(button, pic);
    EXPECT_TRUE(pic.RectIs(picture, kFrameColors[1]));
}

TEST_F(IconButtonV2Test, PictureAndCaptionAreCentredTogether)
{
    const COLORREF kText = RGB(200, 0, 0);
    const CString caption = "ab";
    const int w = TextWidth(caption);
    // The block is the picture (8), a gap of 4 and the caption, centred in the 34 columns that
    // start at 2. A caption of 12 pixels gives 2 + (34 - 24) / 2 = 7.
    const int left = 2 + (34 - (8 + w + 4)) / 2;
    ASSERT_GT(left, 2) << "the block must fit for this test";

    CVlIconButtonV2 button;
    CreateV2(button, caption);
    // LeftmostInk measures against white, so the parent's colour must not show through here.
    button.SetBackgroundColor(RGB(255, 255, 255));
    button.SetTextColor(kText, RGB(0, 0, 200));
    CDibCapture pic(40, 20);
    Grab(button, pic);
    EXPECT_TRUE(pic.RectIs(CRect(left, 7, left + 8, 13), kFrameColors[0]));
    // The search starts right of the picture, whose red frame would itself count as ink.
    int ink = LeftmostInk(pic, kText, left + 8);
    EXPECT_GE(ink, left + 12) << "the caption starts 4 pixels after the picture";
    // Two pixels of slack for the space before the first letter and for its smoothed edge.
    EXPECT_LE(ink, left + 14);

    button.EnableWindow(FALSE);
    Grab(button, pic);
    EXPECT_TRUE(pic.RectIs(CRect(left, 7, left + 8, 13), kFrameColors[1]));
    EXPECT_EQ(-1, LeftmostInk(pic, kText, left + 8));
    ink = LeftmostInk(pic, RGB(0, 0, 200), left + 8);
    EXPECT_GE(ink, left + 12);
    EXPECT_LE(ink, left + 14);
}

TEST_F(IconButtonV2Test, CaptionWithoutPictureStartsAtTheBlock)
{
    const COLORREF kText = RGB(200, 0, 0);
    const CString caption = "ab";
    // The gap of 4 counts in the block's width even without a picture, but the caption then starts
    // at the block's left edge. A caption of 12 pixels gives 2 + (34 - 16) / 2 = 11.
    const int left = 2 + (34 - (TextWidth(caption) + 4)) / 2;
    CVlIconButtonV2 button;
    CreateV2(button, caption, false);
    button.SetBackgroundColor(RGB(255, 255, 255));
    button.SetTextColor(kText, kText);
    CDibCapture pic(40, 20);
    Grab(button, pic);
    int ink = LeftmostInk(pic, kText);
    EXPECT_GE(ink, left);
    EXPECT_LE(ink, left + 2);
}

TEST_F(IconButtonV2Test, HoverAndPressedBackgrounds)
{
    struct Case
    {
        const char* name;
        int theme;
        bool pressed;
        // Written as 0xBBGGRR, the layout of a COLORREF. Where top and bottom are equal, the
        // gradient is one flat colour.
        COLORREF border, top, bottom;
    } const cases[] = {
        { "default hover", 0, false, 0xD9D2CA, 0xFEFBF6, 0xE7E5E2 },
        { "default pressed", 0, true, 0xD9D2CA, 0xE6E6E6, 0xDCDCDC },
        { "sky-blue hover", 1, false, 0xFFF2E5, 0xFFFAF4, 0xFFFAF4 },
        { "sky-blue pressed", 1, true, 0xFFF2E5, 0xFFF6EB, 0xFFF6EB },
        { "big-red hover", 2, false, 0xFFF2E5, 0xFFFAF4, 0xFFFAF4 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        VlSkinThemeMgr::Instance()->SetSkinTheme(c.theme, NULL);
        CVlIconButtonV2 button;
        CreateV2(button, _T(""), false);
        button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
        button.SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(2, 2));
        // The press comes on top of the hover, so these cases also show that the pressed colours
        // win.
        if (c.pressed)
            button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        CDibCapture pic(40, 20);
        Grab(button, pic);
        // The region of a round rectangle ends before the rectangle's right and bottom edges.
        EXPECT_TRUE(pic.PixelsAre({ { 20, 0, c.border }, { 0, 10, c.border }, { 38, 10, c.border },
                                    { 20, 18, c.border }, { 39, 10, kHostColor }, { 20, 19, kHostColor } }));
        // Rows just inside the top border, in the middle and just inside the bottom one. The
        // gradient is spread over the full height of 20, border rows included.
        for (int k : { 1, 10, 17 })
            EXPECT_TRUE(pic.PixelIs(20, k, GradientRow(c.top, c.bottom, k, 20), 1)) << "row " << k;
        // Ends the press, and with it the mouse capture, before the button is destroyed.
        button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    }
}

TEST_F(IconButtonV2Test, NormalStateShowsTheParentAndColoursCanBeSet)
{
    CVlIconButtonV2 button;
    CreateV2(button, _T(""), false);
    CDibCapture pic(40, 20);
    Grab(button, pic);
    EXPECT_TRUE(pic.RectIs(CRect(0, 0, 40, 20), kHostColor));

    // Equal top and bottom colours make the fill flat, so a single pixel in the middle is enough
    // to check it.
    button.SetHoverBackgroundColor(RGB(10, 10, 10), RGB(10, 10, 10));
    button.SetClickedBackgroundColor(RGB(20, 20, 20), RGB(20, 20, 20));
    button.SetBorderColor(RGB(30, 30, 30));
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    button.SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(2, 2));
    Grab(button, pic);
    EXPECT_TRUE(pic.PixelsAre({ { 20, 10, RGB(10, 10, 10) }, { 20, 0, RGB(30, 30, 30) } }));
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    Grab(button, pic);
    EXPECT_TRUE(pic.PixelIs(20, 10, RGB(20, 20, 20)));
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

TEST_F(IconButtonV2Test, WithoutAPainterTheBuiltInLookStays)
{
    // A host theme id without a painter leaves the manager empty.
    VlSkinThemeMgr::Instance()->SetSkinTheme(7, NULL);
    // Guards the test's premise: with a painter present the colours below could come from the
    // theme.
    ASSERT_EQ(nullptr, VlSkinThemeMgr::Instance()->GetPainter());
    CVlIconButtonV2 button;
    CreateV2(button, _T(""), false);
    // Takes the tool tip through its creation with no painter there to theme it.
    button.SetToolTipText("tip");
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    button.SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(2, 2));
    CDibCapture pic(40, 20);
    Grab(button, pic);
    // The same colours as the default theme's hover. One step down the gradient, 0xFEFBF6 becomes
    // 0xFDFAF5.
    EXPECT_TRUE(pic.PixelsAre({ { 20, 0, 0xD9D2CA }, { 20, 1, GradientRow(0xFEFBF6, 0xE7E5E2, 1, 20) } }, 1));
}
