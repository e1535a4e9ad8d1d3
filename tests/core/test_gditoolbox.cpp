/*
 * Checks the drawing, bitmap and picture-loading functions of CGdiToolBox by the pixels, bitmaps
 * and files they leave behind. The drawing tests start from a CDibCapture filled with magenta, let
 * a lambda draw on its DC, then compare pixels and rectangles and often count the magenta left, so
 * that wrong colours and strokes outside the target both show up. The bitmap tests prepare raw
 * bytes in a CDib32. The loading tests use a PNG written to a temporary folder or a resource of
 * the library, and the thumbnail tests read the written BMP back through ThumbFile to check its
 * headers, margins and ink.
 */
#include "testpch.h"
#include <set>
#include <vector>
#include "core/GdiToolBox.h"
#include "core/VelaSkinApi.h"

namespace
{

// Background of the captures that must show what was left untouched. A pixel still in this colour
// counts as not drawn, so a test must not pick colours whose result could be pure magenta.
const COLORREF kMagenta = RGB(255, 0, 255);

// A 32-bit DIB section whose pixels (B, G, R, A bytes) the test sets and reads directly.
class CDib32
{
public:
    CDib32(int cx, int cy, WORD bits = 32) : m_hBitmap(NULL), m_pBits(NULL)
    {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = cx;
        // The negative height makes the DIB top-down, so m_pBits starts with the top row and, at
        // 32 bits, pixel (x, y) lies at byte (y * cx + x) * 4.
        bmi.bmiHeader.biHeight = -cy;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = bits;
        bmi.bmiHeader.biCompression = BI_RGB;
        m_hBitmap = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, (void**)&m_pBits, NULL, 0);
    }
    // The object owns the bitmap, and m_pBits is valid only as long as the bitmap lives. A CBitmap
    // that attaches m_hBitmap has to detach it before it is destroyed, or the same handle is
    // deleted twice.
    ~CDib32() { ::DeleteObject(m_hBitmap); }
    HBITMAP m_hBitmap;
    BYTE* m_pBits;
};

// Gives an empty vector for a file that cannot be opened as well as for an empty file, so callers
// check the size before they use the bytes.
std::vector<BYTE> ReadFileBytes(const CString& path)
{
    std::vector<BYTE> bytes;
    FILE* f = fopen(path, "rb");
    if (f == NULL)
        return bytes;
    // Must be an int: stored in a char, a data byte of 0xFF could not be told from EOF and binary
    // files would be cut short.
    int c;
    while ((c = fgetc(f)) != EOF)
        bytes.push_back((BYTE)c);
    fclose(f);
    return bytes;
}

// A 3 x 2 PNG with alpha: (0,0) = (200,100,50, alpha 128), the rest opaque blue.
CString WriteTestPng(const CTempFolder& folder)
{
    CImage image;
    image.Create(3, 2, 32, CImage::createAlphaChannel);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
        {
            // GetPixelAddress takes the row pitch into account, so the loop is right whether
            // CImage stores the rows top-down or bottom-up.
            BYTE* p = (BYTE*)image.GetPixelAddress(x, y);
            p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 255;
        }
    BYTE* p = (BYTE*)image.GetPixelAddress(0, 0);
    // Alpha 128 with unequal channels lets a test see whether a loader multiplied by alpha:
    // straight data keeps 50, 100, 200, while premultiplied data would read 25, 50, 100.
    p[0] = 50, p[1] = 100, p[2] = 200, p[3] = 128;
    CString path = folder.Path("test.png");
    // With no format given, CImage::Save chooses the encoder from the file extension, so the name
    // has to end in .png.
    image.Save(path);
    return path;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Gradients

TEST(GdiToolBoxGradient, GraduateRectRowsFollowTheRamp)
{
    CDibCapture cap(6, 4, kMagenta);
    cap.Draw([](CDC* pDC) { CGdiToolBox::DrawGraduateRect(pDC, CRect(1, 0, 5, 4), RGB(0, 0, 0), RGB(255, 128, 40)); });
    // Row k of height 4: channel = top + (bottom - top) * k / 4, truncated.
    const COLORREF rows[4] = { RGB(0, 0, 0), RGB(63, 32, 10), RGB(127, 64, 20), RGB(191, 96, 30) };
    // The divisor is the height and not height - 1, so the bottom colour itself is not reached:
    // red ends at 255 * 3 / 4 = 191 in the last row.
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(cap.RectIs(CRect(1, k, 5, k + 1), rows[k])) << "row " << k;
    // The columns left and right of the rectangle must stay untouched, which pins its right edge
    // as exclusive.
    EXPECT_TRUE(cap.RectIs(CRect(0, 0, 1, 4), kMagenta));
    EXPECT_TRUE(cap.RectIs(CRect(5, 0, 6, 4), kMagenta));
}

TEST(GdiToolBoxGradient, GraduateRectHColumnsFallFromLeftToRight)
{
    CDibCapture cap(100, 3, kMagenta);
    cap.Draw([](CDC* pDC) { CGdiToolBox::DrawGraduateRectH(pDC, CRect(0, 1, 100, 2), RGB(250, 10, 0), RGB(50, 210, 0)); });
    EXPECT_TRUE(cap.PixelIs(0, 1, RGB(250, 10, 0)));
    EXPECT_TRUE(cap.PixelIs(99, 1, RGB(52, 208, 0)));  // 250 - 200 * 99 / 100, 10 + 200 * 99 / 100
    // Only the two ends are compared exactly. In between it is enough that red never rises and
    // green never falls, so a band in the wrong order fails while small rounding differences do
    // not.
    for (int x = 1; x < 100; ++x)
    {
        ASSERT_LE(GetRValue(cap.At(x, 1)), GetRValue(cap.At(x - 1, 1))) << "x " << x;
        ASSERT_GE(GetGValue(cap.At(x, 1)), GetGValue(cap.At(x - 1, 1))) << "x " << x;
    }
    EXPECT_TRUE(cap.RectIs(CRect(0, 0, 100, 1), kMagenta));
    EXPECT_TRUE(cap.RectIs(CRect(0, 2, 100, 3), kMagenta));
}

TEST(GdiToolBoxGradient, FillGradientHorizontalHas64BandsFromTheLeft)
{
    CDibCapture cap(140, 4, kMagenta);
    // The last three arguments are the direction (0 for horizontal, 1 for vertical) and the sizes
    // of two solid end bands in percent; zeros leave the whole rectangle to the ramp.
    cap.Draw([](CDC* pDC) { CGdiToolBox::FillGradient(pDC, CRect(10, 1, 138, 3), RGB(0, 0, 0), RGB(255, 64, 0), 0, 0, 0); });
    // 128 pixels: each band is 2 wide; band i = (from * (64 - i) + to * i) / 64.
    EXPECT_TRUE(cap.PixelsAre({ { 10, 1, RGB(0, 0, 0) }, { 11, 2, RGB(0, 0, 0) }, { 12, 1, RGB(3, 1, 0) },
                                { 74, 1, RGB(127, 32, 0) }, { 137, 2, RGB(251, 63, 0) } }));
    // Starts at band 1 and compares the two columns of each band, so a band edge that drifts by
    // one pixel is caught.
    for (int x = 12; x < 138; x += 2)
        ASSERT_EQ(cap.At(x, 1), cap.At(x + 1, 1)) << "band at " << x;
    // The fill has to leave the pixels opaque; GDI calls that write a zero alpha byte would show
    // up here.
    EXPECT_EQ(255, cap.AlphaAt(40, 1));
    EXPECT_TRUE(cap.RectIs(CRect(0, 0, 10, 4), kMagenta));
    EXPECT_TRUE(cap.RectIs(CRect(138, 0, 140, 4), kMagenta));
    EXPECT_TRUE(cap.RectIs(CRect(0, 0, 140, 1), kMagenta));
}

TEST(GdiToolBoxGradient, FillGradientVerticalStartsWithFromAtTheBottom)
{
    CDibCapture cap(2, 64, kMagenta);
    // An inverted rectangle is normalised first.
    cap.Draw([](CDC* pDC) { CGdiToolBox::FillGradient(pDC, CRect(2, 64, 0, 0), RGB(0, 0, 0), RGB(0, 0, 128), 1, 0, 0); });
    // With 64 rows each band is one row high. Band 0 is the bottom row 63, band 1 is row 62 with
    // blue 128 / 64 = 2, and band 63 is row 0 with 128 * 63 / 64 = 126.
    EXPECT_TRUE(cap.PixelsAre({ { 0, 63, RGB(0, 0, 0) }, { 1, 62, RGB(0, 0, 2) }, { 0, 0, RGB(0, 0, 126) } }));
}

// Covers solid bands that leave no room for a ramp. The start percentage is measured from the left
// or top and the end percentage from the right or bottom, whatever colour lies there. Since a
// vertical fill has the from colour at the bottom, the 80 percent band shows the to colour in the
// horizontal case and the from colour in the vertical one.
TEST(GdiToolBoxGradient, FillGradientSolidBands)
{
    struct Case
    {
        // Percentages of the picture, passed on to FillGradient unchanged. As the picture is 100 x
        // 100, they equal pixels.
        int vertical, start, end;
        RECT fromPart, toPart;  // solid parts of a 100 x 100 picture
    } cases[] = {
        // Overlapping bands (30 + 80 > 100): no gradient at all, the end band drawn last.
        { 1, 30, 80, { 0, 20, 100, 100 }, { 0, 0, 100, 20 } },
        { 0, 30, 80, { 0, 0, 20, 100 }, { 20, 0, 100, 100 } },
        { 0, 150, 0, { 0, 0, 100, 100 }, { 0, 0, 0, 0 } },  // capped at 100
    };
    for (const Case& c : cases)
    {
        CDibCapture cap(100, 100, kMagenta);
        cap.Draw([&](CDC* pDC) { CGdiToolBox::FillGradient(pDC, CRect(0, 0, 100, 100), RGB(10, 0, 0), RGB(0, 0, 90), c.vertical, c.start, c.end); });
        EXPECT_TRUE(cap.RectIs(c.fromPart, RGB(10, 0, 0))) << c.vertical << " " << c.start << " " << c.end;
        // An empty toPart means that the to colour has no area in this case, so there is nothing
        // to compare.
        if (!::IsRectEmpty(&c.toPart))
        {
            EXPECT_TRUE(cap.RectIs(c.toPart, RGB(0, 0, 90))) << c.vertical << " " << c.start << " " << c.end;
        }
    }
}

TEST(GdiToolBoxGradient, FillGradientBandsLeaveTheMiddleToTheRamp)
{
    CDibCapture cap(200, 1, kMagenta);
    // 18 percent of 200 pixels is 36, which leaves 200 - 72 = 128 for the ramp, or 64 bands of 2
    // pixels.
    cap.Draw([](CDC* pDC) { CGdiToolBox::FillGradient(pDC, CRect(0, 0, 200, 1), RGB(0, 0, 0), RGB(0, 255, 0), 0, 18, 18); });
    // 36 pixels solid each side; the 128 between carry the bands, band 0 = from.
    EXPECT_TRUE(cap.RectIs(CRect(0, 0, 36, 1), RGB(0, 0, 0)));
    EXPECT_TRUE(cap.RectIs(CRect(164, 0, 200, 1), RGB(0, 255, 0)));
    // Pixel 38 opens band 1 with 255 / 64 = 3. Pixel 163 closes band 63 with 255 * 63 / 64 = 251,
    // and the solid band right after it jumps to 255.
    EXPECT_TRUE(cap.PixelsAre({ { 36, 0, RGB(0, 0, 0) }, { 38, 0, RGB(0, 3, 0) }, { 163, 0, RGB(0, 251, 0) } }));
}

TEST(GdiToolBoxGradient, FillGradientOfEqualColoursIsSolidAndEmptyRectDrawsNothing)
{
    CDibCapture cap(20, 20, kMagenta);
    cap.Draw([](CDC* pDC) {
        // Bands of 40 percent on each side make no difference when both colours are equal: the
        // result must be one flat area.
        CGdiToolBox::FillGradient(pDC, CRect(0, 0, 10, 10), RGB(1, 2, 3), RGB(1, 2, 3), 1, 40, 40);
        // This rectangle has zero width, and the call after it has no DC. Both must return without
        // drawing.
        CGdiToolBox::FillGradient(pDC, CRect(12, 12, 12, 20), RGB(0, 0, 0), RGB(255, 255, 255), 1, 0, 0);
        CGdiToolBox::FillGradient(NULL, CRect(0, 0, 10, 10), RGB(0, 0, 0), RGB(255, 255, 255), 1, 0, 0);
    });
    EXPECT_TRUE(cap.RectIs(CRect(0, 0, 10, 10), RGB(1, 2, 3)));
    // Only the 10 x 10 square of the first call may be missing from the 400 background pixels, so
    // anything drawn by the other two calls fails here.
    EXPECT_EQ(400 - 100, cap.CountColor(CRect(0, 0, 20, 20), kMagenta));
}

TEST(GdiToolBoxGradient, DrawGradientAt45DegreesCoversTheWholeRect)
{
    CDibCapture cap(120, 40, kMagenta);
    cap.Draw([](CDC* pDC) { CGdiToolBox::DrawGradient(pDC, CRect(10, 10, 110, 30), RGB(0, 0, 0), RGB(255, 255, 0), 45); });
    // No magenta inside proves that the slanted bands leave no gap in the corners. The count over
    // the whole picture that follows then proves that they are clipped to the rectangle: 4800 -
    // 2000 = 2800 pixels remain.
    EXPECT_EQ(0, cap.CountColor(CRect(10, 10, 110, 30), kMagenta));
    EXPECT_EQ(120 * 40 - 100 * 20, cap.CountColor(CRect(0, 0, 120, 40), kMagenta));
    EXPECT_TRUE(cap.PixelIs(10, 10, RGB(0, 0, 0)));
    // The bands lean: brighter to the right and, at angle 45, towards the bottom.
    EXPECT_GT(GetRValue(cap.At(109, 29)), GetRValue(cap.At(109, 10)));
    EXPECT_GT(GetRValue(cap.At(10, 29)), GetRValue(cap.At(10, 10)));
    // Neighbouring pixels may share a band, so equal values are allowed along the top row, but a
    // step back is not.
    for (int x = 11; x < 110; ++x)
        ASSERT_GE(GetRValue(cap.At(x, 10)), GetRValue(cap.At(x - 1, 10))) << "x " << x;
}

// For multiples of 90 degrees the result must match the 64-band fill. The picture is 64 x 64, so a
// band is one pixel wide and the last one has blue 255 * 63 / 64 = 251.
TEST(GdiToolBoxGradient, DrawGradientRightAnglesUseTheBandedFill)
{
    struct Case
    {
        int angle;
        COLORREF from, to;
        // The pixels of the darkest and the brightest band. For 90 and 270 degrees the ramp runs
        // from the bottom up, so the first one lies in row 63.
        PixelExpect first, last;
    } cases[] = {
        { 0, RGB(0, 0, 0), RGB(0, 0, 255), { 0, 0, RGB(0, 0, 0) }, { 63, 0, RGB(0, 0, 251) } },
        { 360, RGB(0, 0, 0), RGB(0, 0, 255), { 0, 0, RGB(0, 0, 0) }, { 63, 0, RGB(0, 0, 251) } },
        { 90, RGB(0, 0, 0), RGB(0, 0, 255), { 0, 63, RGB(0, 0, 0) }, { 0, 0, RGB(0, 0, 251) } },
        // 180 and 270 swap the colours.
        { 180, RGB(0, 0, 255), RGB(0, 0, 0), { 0, 0, RGB(0, 0, 0) }, { 63, 0, RGB(0, 0, 251) } },
        { 270, RGB(0, 0, 255), RGB(0, 0, 0), { 0, 63, RGB(0, 0, 0) }, { 0, 0, RGB(0, 0, 251) } },
    };
    for (const Case& c : cases)
    {
        CDibCapture cap(64, 64, kMagenta);
        cap.Draw([&](CDC* pDC) { CGdiToolBox::DrawGradient(pDC, CRect(0, 0, 64, 64), c.from, c.to, c.angle); });
        EXPECT_TRUE(cap.PixelsAre({ c.first, c.last })) << "angle " << c.angle;
        EXPECT_EQ(0, cap.CountColor(CRect(0, 0, 64, 64), kMagenta)) << "angle " << c.angle;
    }
}

TEST(GdiToolBoxGradient, DrawGradientOfEqualColoursIsSolid)
{
    CDibCapture cap(30, 30, kMagenta);
    // The angle is deliberately not a multiple of 90, so equal colours are also tried outside the
    // banded fill.
    cap.Draw([](CDC* pDC) { CGdiToolBox::DrawGradient(pDC, CRect(5, 5, 25, 25), RGB(9, 8, 7), RGB(9, 8, 7), 30); });
    EXPECT_TRUE(cap.RectIs(CRect(5, 5, 25, 25), RGB(9, 8, 7)));
    EXPECT_EQ(900 - 400, cap.CountColor(CRect(0, 0, 30, 30), kMagenta));
}

// ---------------------------------------------------------------------------------------------
// Shapes and tiles

TEST(GdiToolBoxShapes, TileBltRepeatsTheSourceAndCutsTheLastRowAndColumn)
{
    CDibCapture src(5, 5, RGB(0, 0, 0));
    src.Draw([](CDC* pDC) {
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                pDC->SetPixelV(1 + x, 2 + y, RGB(40 * x, 100 * y, 7));
    });
    CDibCapture dst(20, 12, kMagenta);
    // The target is 8 x 5 for a tile of 3 x 2. Across it takes 3 + 3 + 2 columns, down 2 + 2 + 1
    // rows, so both the last column and the last row of tiles are cut.
    CRect rcDst(2, 3, 10, 8), rcSrc(1, 2, 4, 4);
    BOOL ok = FALSE;
    dst.Draw([&](CDC* pDC) { ok = CGdiToolBox::TileBlt(pDC, &rcDst, src.GetDC(), &rcSrc); });
    EXPECT_TRUE(ok);
    for (int y = rcDst.top; y < rcDst.bottom; ++y)
        for (int x = rcDst.left; x < rcDst.right; ++x)
            ASSERT_TRUE(dst.PixelIs(x, y, RGB(40 * ((x - 2) % 3), 100 * ((y - 3) % 2), 7)));
    EXPECT_EQ(20 * 12 - 8 * 5, dst.CountColor(CRect(0, 0, 20, 12), kMagenta));

    // A source without width cannot fill anything, and stepping by it would never advance, so the
    // call has to fail. A missing rectangle or DC is refused as well.
    CRect empty(0, 0, 0, 3);
    EXPECT_FALSE(CGdiToolBox::TileBlt(dst.GetDC(), &rcDst, src.GetDC(), &empty));
    EXPECT_FALSE(CGdiToolBox::TileBlt(dst.GetDC(), NULL, src.GetDC(), &rcSrc));
    EXPECT_FALSE(CGdiToolBox::TileBlt(NULL, &rcDst, src.GetDC(), &rcSrc));
}

TEST(GdiToolBoxShapes, ExpandingBoxShowsPlusWhenCollapsedAndMinusWhenExpanded)
{
    const COLORREF c = RGB(10, 20, 30), w = RGB(255, 255, 255);
    for (int expanded = 0; expanded < 2; ++expanded)
    {
        CDibCapture cap(9, 9, w);
        cap.Draw([&](CDC* pDC) { CGdiToolBox::OnDrawExpandingBox(pDC, CRect(0, 0, 9, 9), expanded, c); });
        // Frame all round; inside (2,2)-(7,7) a line through row 4 and, collapsed, column 4.
        for (int i = 0; i < 9; ++i)
        {
            ASSERT_TRUE(cap.PixelIs(i, 0, c));
            ASSERT_TRUE(cap.PixelIs(i, 8, c));
            ASSERT_TRUE(cap.PixelIs(0, i, c));
            ASSERT_TRUE(cap.PixelIs(8, i, c));
        }
        EXPECT_TRUE(cap.RectIs(CRect(2, 4, 7, 5), c));
        // White at (1, 4) and (7, 4) keeps a one-pixel gap between the sign and the frame.
        EXPECT_TRUE(cap.PixelsAre({ { 1, 4, w }, { 7, 4, w }, { 2, 2, w }, { 6, 6, w } }));
        // The vertical stroke is checked above and below row 4, because the crossing pixel belongs
        // to the horizontal line in both states.
        EXPECT_TRUE(cap.RectIs(CRect(4, 2, 5, 4), expanded ? w : c)) << "expanded " << expanded;
        EXPECT_TRUE(cap.RectIs(CRect(4, 5, 5, 7), expanded ? w : c)) << "expanded " << expanded;
    }
}

TEST(GdiToolBoxShapes, RectCenter)
{
    struct Case
    {
        RECT in;
        int cx, cy;
        RECT out;
    } cases[] = {
        { { 0, 0, 100, 50 }, 20, 10, { 40, 20, 60, 30 } },
        { { 0, 0, 11, 11 }, 4, 4, { 3, 3, 7, 7 } },
        { { 5, 5, 25, 25 }, -1, -1, { 5, 5, 25, 25 } },
        { { 5, 5, 25, 25 }, -1, 10, { 5, 10, 25, 20 } },
        { { 5, 5, 25, 25 }, 30, 20, { 5, 5, 25, 25 } },  // wider than the rect: that axis stays
        { { 5, 5, 25, 25 }, 20, 20, { 5, 5, 25, 25 } },
    };
    for (const Case& c : cases)
    {
        CRect rc(c.in);
        CGdiToolBox::RectCenter(rc, c.cx, c.cy);
        EXPECT_EQ(CRect(c.out), rc) << c.cx << "x" << c.cy;
    }
}

TEST(GdiToolBoxShapes, AnimalProgressBarDrawsInsideItsFrame)
{
    CDibCapture cap(120, 20, kMagenta);
    cap.Draw([](CDC* pDC) { CGdiToolBox::OnDrawAnimalProgressBar(pDC, CRect(10, 4, 100, 16), CRect(10, 4, 55, 16), 0); });
    // Written as a share because the exact look of the bar is not fixed here: fewer than half of
    // the 90 * 12 = 1080 pixels may still show the background.
    EXPECT_LT(cap.CountColor(CRect(10, 4, 100, 16), kMagenta), 90 * 12 / 2);
    // The magenta left in the whole picture must equal the area outside the frame, 2400 - 1080 =
    // 1320 pixels.
    EXPECT_EQ(120 * 20 - 90 * 12, cap.CountColor(CRect(0, 0, 120, 20), kMagenta));
    // There is nothing to compare without a DC; the call passes by returning.
    CGdiToolBox::OnDrawAnimalProgressBar(NULL, CRect(0, 0, 90, 12), CRect(0, 0, 10, 12), 0);
}

// ---------------------------------------------------------------------------------------------
// Bitmaps

TEST(GdiToolBoxBitmap, PreMultiplyAlphaScalesEachColourByAlpha)
{
    CDib32 dib(4, 1);
    const BYTE in[4][4] = { { 50, 100, 200, 128 }, { 255, 255, 255, 255 }, { 255, 255, 255, 0 }, { 7, 200, 255, 1 } };
    memcpy(dib.m_pBits, in, sizeof(in));
    EXPECT_TRUE(CGdiToolBox::PreMultiplyAlpha(dib.m_hBitmap));
    // The products are divided by 255 and truncated: 200 * 128 / 255 = 100, and with alpha 1 a
    // channel of 200 gives 0 while 255 gives 1. Dividing by 256 would turn the opaque white pixel
    // into 254.
    const BYTE out[4][4] = { { 25, 50, 100, 128 }, { 255, 255, 255, 255 }, { 0, 0, 0, 0 }, { 0, 0, 1, 1 } };
    for (int i = 0; i < 4; ++i)
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(out[i][b], dib.m_pBits[i * 4 + b]) << "pixel " << i << " byte " << b;
}

TEST(GdiToolBoxBitmap, PreMultiplyAlphaRefusesOtherBitmaps)
{
    CDib32 dib24(2, 2, 24);
    // Two 24-bit pixels take 6 bytes, padded to 8, so this fills the first row with its padding.
    // The same 8 bytes must be unchanged after the refused call.
    memset(dib24.m_pBits, 0x80, 8);
    EXPECT_FALSE(CGdiToolBox::PreMultiplyAlpha(dib24.m_hBitmap));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(0x80, dib24.m_pBits[i]);

    CClientDC screen(NULL);
    CBitmap ddb;
    // A bitmap compatible with the screen is device-dependent and gives no direct access to its
    // pixels, so it has to be refused whatever its colour depth.
    ASSERT_TRUE(ddb.CreateCompatibleBitmap(&screen, 4, 4));
    EXPECT_FALSE(CGdiToolBox::PreMultiplyAlpha((HBITMAP)ddb.GetSafeHandle()));
    EXPECT_FALSE(CGdiToolBox::PreMultiplyAlpha(NULL));
}

TEST(GdiToolBoxBitmap, CopyBitmapTakesTheSourcePart)
{
    CDib32 dib(4, 4);
    // The index runs row by row, so pixel (x, y) holds 16 * (4 * y + x) in green. The largest
    // value, 16 * 15 = 240, still fits into the byte.
    for (int i = 0; i < 16; ++i)
        ((DWORD*)dib.m_pBits)[i] = (DWORD)(16 * i) << 8;  // green carries the pixel's index
    CBitmap src;
    // Now both dib and src hold the handle. The Detach further down leaves dib as the only one to
    // delete it.
    src.Attach(dib.m_hBitmap);
    CBitmap dst;
    // The 2 x 2 part starts at (1, 2) of the source, which is index 4 * 2 + 1 = 9. Its other
    // pixels are 10, 13 and 14.
    ASSERT_TRUE(CGdiToolBox::CopyBitmap(&dst, 0, 0, 2, 2, &src, 1, 2));
    BITMAP bm;
    ASSERT_TRUE(dst.GetBitmap(&bm));
    EXPECT_EQ(2, bm.bmWidth);
    EXPECT_EQ(2, bm.bmHeight);
    CDibCapture cap(2, 2, kMagenta);
    cap.Draw([&](CDC* pDC) {
        CDC mem;
        mem.CreateCompatibleDC(pDC);
        CBitmap* pOld = mem.SelectObject(&dst);
        pDC->BitBlt(0, 0, 2, 2, &mem, 0, 0, SRCCOPY);
        // A bitmap can be selected into only one DC at a time, so dst has to be released here
        // before it is used as source and destination below.
        mem.SelectObject(pOld);
    });
    EXPECT_TRUE(cap.PixelsAre({ { 0, 0, RGB(0, 16 * 9, 0) }, { 1, 0, RGB(0, 16 * 10, 0) },
                                { 0, 1, RGB(0, 16 * 13, 0) }, { 1, 1, RGB(0, 16 * 14, 0) } }));

    // The destination may be the source itself.
    EXPECT_TRUE(CGdiToolBox::CopyBitmap(&dst, 0, 0, 1, 1, &dst, 1, 1));
    ASSERT_TRUE(dst.GetBitmap(&bm));
    EXPECT_EQ(1, bm.bmWidth);

    src.Detach();
    CBitmap none;
    // A CBitmap without a handle is refused as a source, and so is a null destination.
    EXPECT_FALSE(CGdiToolBox::CopyBitmap(&dst, 0, 0, 2, 2, &none, 0, 0));
    EXPECT_FALSE(CGdiToolBox::CopyBitmap(NULL, 0, 0, 2, 2, &dst, 0, 0));
}

TEST(GdiToolBoxBitmap, IconSizeIsTheColourBitmapSize)
{
    BYTE andBits[24 * 24 / 8] = {};
    BYTE xorBits[24 * 24 / 8] = {};
    HICON hIcon = ::CreateIcon(NULL, 24, 24, 1, 1, andBits, xorBits);
    ASSERT_TRUE(hIcon != NULL);
    EXPECT_EQ(CSize(24, 24), CGdiToolBox::GetIconSize(hIcon));
    ::DestroyIcon(hIcon);
    // A null icon gives an empty size, which callers can test for.
    EXPECT_EQ(CSize(0, 0), CGdiToolBox::GetIconSize(NULL));
}

// ---------------------------------------------------------------------------------------------
// Picture loading

TEST(GdiToolBoxLoad, LoadFromDiskAndMemoryKeepStraightAlpha)
{
    CTempFolder folder;
    CString path = WriteTestPng(folder);
    std::vector<BYTE> bytes = ReadFileBytes(path);
    ASSERT_FALSE(bytes.empty());

    CImage fromDisk, fromMemory;
    ASSERT_TRUE(CGdiToolBox::LoadImageFromDisk(&fromDisk, path));
    // Both routes start from the same encoded file, so the loop below can expect identical pixels
    // from them.
    ASSERT_TRUE(CGdiToolBox::LoadImageFromMemory(&fromMemory, bytes.data(), (DWORD)bytes.size()));
    for (CImage* pImage : { &fromDisk, &fromMemory })
    {
        EXPECT_EQ(3, pImage->GetWidth());
        EXPECT_EQ(2, pImage->GetHeight());
        // Has to be an assertion that stops the test, since the four byte reads below make sense
        // only with 32 bits per pixel.
        ASSERT_EQ(32, pImage->GetBPP());
        const BYTE* p = (const BYTE*)pImage->GetPixelAddress(0, 0);
        EXPECT_EQ(50, p[0]);
        EXPECT_EQ(100, p[1]);
        EXPECT_EQ(200, p[2]);
        EXPECT_EQ(128, p[3]);
    }

    CBitmap bmpDisk, bmpMemory;
    // The CBitmap overloads take the same input. They are checked for success, and the one loaded
    // from memory for its width and depth as well.
    ASSERT_TRUE(CGdiToolBox::LoadImageFromDisk(&bmpDisk, path));
    ASSERT_TRUE(CGdiToolBox::LoadImageFromMemory(&bmpMemory, bytes.data(), (DWORD)bytes.size()));
    BITMAP bm;
    ASSERT_TRUE(bmpMemory.GetBitmap(&bm));
    EXPECT_EQ(3, bm.bmWidth);
    EXPECT_EQ(32, bm.bmBitsPixel);
}

TEST(GdiToolBoxLoad, BadInputLoadsNothing)
{
    CTempFolder folder;
    std::vector<BYTE> bytes = ReadFileBytes(WriteTestPng(folder));
    // If the file were no longer than 40 bytes, the truncated case below would pass a complete
    // picture.
    ASSERT_GT(bytes.size(), 40u);

    CImage image;
    image.Create(2, 2, 24);
    // A PNG begins with an 8-byte signature and a 25-byte header chunk, so 40 bytes look like a
    // PNG at first but end before the pixel data is complete.
    EXPECT_FALSE(CGdiToolBox::LoadImageFromMemory(&image, bytes.data(), 40));  // truncated
    BYTE garbage[64];
    memset(garbage, 0x5A, sizeof(garbage));
    EXPECT_FALSE(CGdiToolBox::LoadImageFromMemory(&image, garbage, sizeof(garbage)));
    EXPECT_FALSE(CGdiToolBox::LoadImageFromMemory(&image, NULL, 10));
    EXPECT_FALSE(CGdiToolBox::LoadImageFromDisk(&image, CString()));
    EXPECT_FALSE(CGdiToolBox::LoadImageFromDisk(&image, folder.Path("missing.png")));
    // The cast picks the CImage overload; a bare null pointer would fit the CBitmap one equally
    // well.
    EXPECT_FALSE(CGdiToolBox::LoadImageFromMemory((CImage*)NULL, bytes.data(), (DWORD)bytes.size()));
    CBitmap bmp;
    EXPECT_FALSE(CGdiToolBox::LoadImageFromMemory(&bmp, garbage, sizeof(garbage)));
    // A failed load must not leave a half-made bitmap attached.
    EXPECT_TRUE(bmp.GetSafeHandle() == NULL);
}

TEST(GdiToolBoxLoad, LibraryPngResource)
{
    HINSTANCE hRes = VelaSkinGetResourceHandle();
    CImage image;
    ASSERT_TRUE(CGdiToolBox::LoadImageFromResource(&image, hRes, 50044, "PNG"));
    EXPECT_EQ(215, image.GetWidth());
    EXPECT_EQ(17, image.GetHeight());
    EXPECT_EQ(32, image.GetBPP());
    CBitmap bmp;
    ASSERT_TRUE(CGdiToolBox::LoadImageFromResource(&bmp, hRes, 50044, "PNG"));
    BITMAP bm;
    ASSERT_TRUE(bmp.GetBitmap(&bm));
    EXPECT_EQ(215, bm.bmWidth);

    // The picture size is divided by the number of columns and rows: 215 / 5 = 43 and 17 / 1 = 17.
    EXPECT_EQ(CSize(43, 17), CGdiToolBox::GetPictureSize(hRes, 50044, "PNG", 5, 1));
    EXPECT_EQ(CSize(0, 0), CGdiToolBox::GetPictureSize(hRes, 49999, "PNG", 5, 1));
    // Zero columns must give an empty size and not a division by zero.
    EXPECT_EQ(CSize(0, 0), CGdiToolBox::GetPictureSize(hRes, 50044, "PNG", 0, 1));
    EXPECT_FALSE(CGdiToolBox::LoadImageFromResource(&image, hRes, 50044, NULL));
    // The picture held before goes first, also when the new one is missing.
    EXPECT_FALSE(CGdiToolBox::LoadImageFromResource(&image, hRes, 49999, "PNG"));
    // The image still held the picture from the successful load above, so being empty now shows
    // that the failed call released it.
    EXPECT_TRUE(image.IsNull());
    // The executable has no such picture.
    EXPECT_FALSE(CGdiToolBox::LoadImageFromResource(&image, ::GetModuleHandle(NULL), 50044, "PNG"));
}

// ---------------------------------------------------------------------------------------------
// File thumbnail

namespace
{

// A thumbnail file read back into memory, with its two headers copied out and the pixels left in
// bytes. Call Read first and use the other methods only if it returned true, as they rely on the
// header fields.
struct ThumbFile
{
    BITMAPFILEHEADER bfh;
    BITMAPINFOHEADER bih;
    std::vector<BYTE> bytes;

    bool Read(const CString& path)
    {
        bytes = ReadFileBytes(path);
        // 54 bytes are the file header of 14 and the info header of 40. For a shorter file the
        // headers stay unset.
        if (bytes.size() < 54)
            return false;
        memcpy(&bfh, bytes.data(), 14);
        memcpy(&bih, bytes.data() + 14, 40);
        return true;
    }
    // Rows of two-byte pixels are padded to a multiple of 4: a width of 5 gives (10 + 3) & ~3 = 12
    // bytes.
    int Stride() const { return (bih.biWidth * 2 + 3) & ~3; }
    // 5-5-5 pixel of the bottom-up rows, as 8-bit channels' top 5 bits.
    WORD Pixel(int x, int y) const
    {
        // Row 0 is the top of the picture but the last row in the file, hence the reversed index.
        // The position is not checked, so x and y have to lie inside the picture.
        const BYTE* p = bytes.data() + 54 + (bih.biHeight - 1 - y) * Stride() + x * 2;
        return (WORD)(p[0] | (p[1] << 8));
    }
    // Non-white pixels in the rows [top, bottom) and columns [left, right).
    int CountInk(int left, int top, int right, int bottom) const
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if ((Pixel(x, y) & 0x7FFF) != 0x7FFF)
                    ++n;
        return n;
    }
};

} // namespace

TEST(GdiToolBoxThumb, WritesIconAboveLabel)
{
    CTempFolder folder;
    CString file = folder.Path("report.txt");
    FILE* f = fopen(file, "wb");
    ASSERT_TRUE(f != NULL);
    fputs("thumb", f);
    fclose(f);

    CString bmp = folder.Path("thumb.bmp");
    // Starts with a value that no file length can have, so a size that was not written back is
    // noticed.
    int size = -1;
    ASSERT_TRUE(CGdiToolBox::GenerateFileThumb(file, "report", bmp, &size));
    ThumbFile t;
    ASSERT_TRUE(t.Read(bmp));
    EXPECT_EQ((int)t.bytes.size(), size);
    EXPECT_EQ(0x4D42, t.bfh.bfType);
    EXPECT_EQ(54u, t.bfh.bfOffBits);
    EXPECT_EQ(t.bytes.size(), t.bfh.bfSize);
    EXPECT_EQ(16, t.bih.biBitCount);
    EXPECT_EQ(1, t.bih.biPlanes);
    EXPECT_EQ((DWORD)BI_RGB, t.bih.biCompression);
    // The 26 rows are 4 above the icon, 20 for the label and 2 below it. A height of 26 or less
    // would leave no icon, and the size derived next would be meaningless.
    ASSERT_GT(t.bih.biHeight, 26);
    const int iconSize = t.bih.biHeight - 26;
    // The width has to hold the icon and a margin of 6 on each side: a 32-pixel icon needs at
    // least 44.
    EXPECT_GE(t.bih.biWidth, iconSize + 12);
    EXPECT_EQ((size_t)(54 + t.Stride() * t.bih.biHeight), t.bytes.size());

    // White margins, the icon in the upper part, the label in the bottom 20 rows inside.
    const int w = t.bih.biWidth, h = t.bih.biHeight;
    EXPECT_EQ(0, t.CountInk(0, 0, w, 4));
    EXPECT_EQ(0, t.CountInk(0, 0, 6, h));
    EXPECT_EQ(0, t.CountInk(w - 6, 0, w, h));
    EXPECT_EQ(0, t.CountInk(0, h - 2, w, h));
    // The icon's area ends where the label starts, at h - 22, so ink in one cannot stand in for
    // ink missing in the other.
    EXPECT_GT(t.CountInk(6, 4, w - 6, h - 22), 0) << "no icon";
    EXPECT_GT(t.CountInk(6, h - 22, w - 6, h - 2), 0) << "no label";
}

TEST(GdiToolBoxThumb, LongLabelCapsTheWidthAt800)
{
    CTempFolder folder;
    CString file = folder.Path("a.dat");
    FILE* f = fopen(file, "wb");
    ASSERT_TRUE(f != NULL);
    // The file stays empty; it only has to exist.
    fclose(f);
    CString label;
    // Sixty repeats of six characters make 360, far more than 800 pixels can show.
    for (int i = 0; i < 60; ++i)
        label += "很长的文件名";
    CString bmp = folder.Path("long.bmp");
    // The size pointer may be null when the caller does not need the length.
    ASSERT_TRUE(CGdiToolBox::GenerateFileThumb(file, label, bmp, NULL));
    ThumbFile t;
    ASSERT_TRUE(t.Read(bmp));
    EXPECT_EQ(800, t.bih.biWidth);
    // Cut with an ellipsis inside the inner rectangle: the margins stay white.
    EXPECT_EQ(0, t.CountInk(794, 0, 800, t.bih.biHeight));
    // Ink close to the right margin shows that the text uses the full width before it is cut.
    EXPECT_GT(t.CountInk(700, t.bih.biHeight - 22, 794, t.bih.biHeight - 2), 0);
}

TEST(GdiToolBoxThumb, MissingFileWritesNothing)
{
    CTempFolder folder;
    CString bmp = folder.Path("none.bmp");
    int size = 77;
    EXPECT_FALSE(CGdiToolBox::GenerateFileThumb(folder.Path("nothing.txt"), "x", bmp, &size));
    // On failure the caller's size keeps its old value, and no output file may be left behind.
    EXPECT_EQ(77, size);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributes(bmp));
}

