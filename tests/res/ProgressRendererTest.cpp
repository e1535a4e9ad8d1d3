// The nine-grid progress-bar renderer: pieces, drawers of both styles, the manager's lifetime.
#include <gtest/gtest.h>
#include "ResTestUtil.h"
#include "core/PBRendererManager.h"
#include "core/SkinImages.h"
#include "res/resource.h"
#include <vector>

namespace
{
// Magenta fails every colour check below: red and blue are equal, so neither leads by 40, and
// green is 0, so it is not light either. A pixel the renderer leaves out therefore cannot pass for
// a drawn one.
const COLORREF kGround = RGB(255, 0, 255);
const CRect kFrame(10, 10, 130, 22);  // inner: 12, 12, 128, 20 (116 wide)

int Sum(COLORREF c)
{
    return GetRValue(c) + GetGValue(c) + GetBValue(c);
}

::testing::AssertionResult Dominant(const CDibCapture& dib, int x, int y, char channel)
{
    COLORREF c = dib.At(x, y);
    int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    // Red and green must lead both other channels by more than 40. Blue, and with it any channel
    // letter other than r and g, is compared with red only, so a light blue with much green still
    // counts.
    bool ok = channel == 'r' ? (r > g + 40 && r > b + 40)
            : channel == 'g' ? (g > r + 40 && g > b + 40)
                             : (b > r + 40);
    if (ok)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << r << "," << g << "," << b
                                         << ", not mainly " << channel << " (" << (LPCSTR)dib.SavePng() << ")";
}

::testing::AssertionResult Light(const CDibCapture& dib, int x, int y)
{
    COLORREF c = dib.At(x, y);
    if (GetRValue(c) > 225 && GetGValue(c) > 225 && GetBValue(c) > 225)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is not the light inside: "
                                         << (int)GetRValue(c) << "," << (int)GetGValue(c) << ","
                                         << (int)GetBValue(c) << " (" << (LPCSTR)dib.SavePng() << ")";
}

class ProgressRenderer : public ::testing::Test
{
protected:
    // Destroys the manager with its drawers after each test, so the next one starts from none;
    // OneDrawerPerStyle relies on that when it expects exactly 2.
    void TearDown() override { VelaSkinCleanup(); }

    void DrawBar(CDibCapture& dib, CRect progress, int style)
    {
        dib.Draw([&](CDC* pDC) { PBRendererManager::GetInstance()->Draw(pDC, kFrame, progress, style); });
    }
};

TEST_F(ProgressRenderer, GreenBarShowsFrameFillHeadAndLightInside)
{
    CDibCapture dib(140, 32, kGround);
    // The fill is 62 - 12 = 50 of 116 columns wide and ends at column 61, since right is
    // exclusive; the head follows from 62.
    DrawBar(dib, CRect(12, 12, 62, 20), VL_SKIN_THEME_DEFAULT);
    EXPECT_TRUE(Dominant(dib, 60, 10, 'b'));    // top edge: the blue line
    EXPECT_TRUE(Dominant(dib, 10, 16, 'b'));    // left edge
    EXPECT_TRUE(Dominant(dib, 129, 16, 'b'));   // right edge, after stretching the frame
    EXPECT_TRUE(Dominant(dib, 40, 16, 'g'));    // fill
    EXPECT_TRUE(Dominant(dib, 13, 16, 'g'));    // the fill reaches the inner left edge
    EXPECT_TRUE(Dominant(dib, 62, 16, 'g'));    // head just after the progress end
    EXPECT_TRUE(Light(dib, 100, 16));           // the rest of the inside
    // The fill ends with its own border column at the progress end.
    EXPECT_LT(Sum(dib.At(61, 16)), Sum(dib.At(57, 16)) - 60) << (LPCSTR)dib.SavePng();
    // It slides: its left border lies left of the inside, out of sight.
    EXPECT_NEAR(Sum(dib.At(12, 16)), Sum(dib.At(30, 16)), 30) << (LPCSTR)dib.SavePng();
    // A one-pixel margin stays unchecked: row 9, row 22 and column 130.
    EXPECT_TRUE(dib.RectIs(CRect(0, 0, 140, 9), kGround));
    EXPECT_TRUE(dib.RectIs(CRect(0, 23, 140, 32), kGround));
    EXPECT_TRUE(dib.RectIs(CRect(131, 0, 140, 32), kGround));
}

TEST_F(ProgressRenderer, StyleTwoIsRedAndEveryOtherStyleGreen)
{
    const struct
    {
        int style;
        char fill;
        char line;
    } cases[] = { { VL_SKIN_THEME_BIGRED, 'r', 'r' }, { VL_SKIN_THEME_SKYBLUE, 'g', 'b' }, { 7, 'g', 'b' } };
    for (const auto& c : cases)
    {
        CDibCapture dib(140, 32, kGround);
        DrawBar(dib, CRect(12, 12, 62, 20), c.style);
        EXPECT_TRUE(Dominant(dib, 40, 16, c.fill)) << "style " << c.style;
        EXPECT_TRUE(Dominant(dib, 60, 10, c.line)) << "style " << c.style;
        EXPECT_TRUE(Light(dib, 100, 16)) << "style " << c.style;
    }
}

TEST_F(ProgressRenderer, EmptyProgressDrawsOnlyTheFrame)
{
    CDibCapture dib(140, 32, kGround);
    // Left equals right, so the progress has no width, and the head must not appear at 62 either.
    CRect progress(62, 12, 62, 20);
    dib.Draw([&](CDC* pDC) { PBRendererManager::GetInstance()->Draw(pDC, kFrame, progress, 0); });
    EXPECT_TRUE(Dominant(dib, 60, 10, 'b'));
    // Steps of 4 from 12 to 124 cannot jump over a 5-pixel head: one at columns 62 to 66 would be
    // hit at 64.
    for (int x = 12; x < 128; x += 4)
        EXPECT_TRUE(Light(dib, x, 16));
}

TEST_F(ProgressRenderer, ProgressIsCutToTheInsideOfTheFrame)
{
    CDibCapture dib(140, 32, kGround);
    // Reaches past the frame on all four sides and has to be cut to 12, 12, 128, 20, which fills
    // all 116 columns.
    DrawBar(dib, CRect(0, 0, 500, 50), 0);
    EXPECT_TRUE(Dominant(dib, 14, 16, 'g'));
    EXPECT_TRUE(Dominant(dib, 126, 16, 'g'));
    EXPECT_TRUE(Dominant(dib, 129, 16, 'b'));  // no fill or head over the frame
    EXPECT_TRUE(dib.RectIs(CRect(131, 0, 140, 32), kGround));
    EXPECT_TRUE(dib.RectIs(CRect(0, 0, 140, 9), kGround));

    // The whole two-pixel ring of the frame looks as without any progress.
    CDibCapture frameOnly(140, 32, kGround);
    DrawBar(frameOnly, CRect(62, 12, 62, 20), 0);
    const CRect inner(12, 12, 128, 20);
    int differing = 0;
    // Compares only what lies outside the inner rectangle, 120 * 12 - 116 * 8 = 512 pixels, with a
    // bar drawn from an empty progress.
    for (int y = kFrame.top; y < kFrame.bottom; ++y)
        for (int x = kFrame.left; x < kFrame.right; ++x)
            if (!inner.PtInRect(CPoint(x, y)) && frameOnly.At(x, y) != dib.At(x, y))
                ++differing;
    // The suffixes keep the two pictures from being written to one file, since the name otherwise
    // depends only on the test.
    EXPECT_EQ(0, differing) << (LPCSTR)dib.SavePng("full") << " " << (LPCSTR)frameOnly.SavePng("frame");
}

TEST_F(ProgressRenderer, OneDrawerPerStyle)
{
    PBRendererManager* manager = PBRendererManager::GetInstance();
    PBDrawer* green = manager->GetDrawer(0);
    EXPECT_EQ(green, manager->GetDrawer(0));
    PBDrawer* red = manager->GetDrawer(2);
    EXPECT_NE(green, red);
    // Three calls with two styles leave two drawers, so the repeated style 0 did not add one.
    EXPECT_EQ(2, manager->GetDrawerCount());
    EXPECT_EQ(IDB_PNG_PROGRESS_FRAME_GREEN, green->GetPiece(PBDrawer::PIECE_FRAME).GetParams().m_nResourceID);
    EXPECT_EQ(IDB_PNG_PROGRESS_ANIM_RED, red->GetPiece(PBDrawer::PIECE_ANIMATION).GetParams().m_nResourceID);
    // The animation strip is loaded as 30 stacked cells of 86 x 8.
    const PBImages& anim = red->GetPiece(PBDrawer::PIECE_ANIMATION).GetImages();
    EXPECT_FALSE(anim.IsEmpty());
    EXPECT_EQ(1, anim.m_nCount);
    EXPECT_EQ(86, anim.m_sizeCell.cx);
    EXPECT_EQ(8, anim.m_sizeCell.cy);
}

TEST_F(ProgressRenderer, CleanupDestroysTheManagerAndTheNextUseCreatesIt)
{
    CDibCapture dib(140, 32, kGround);
    DrawBar(dib, CRect(12, 12, 62, 20), 0);
    ASSERT_TRUE(PBRendererManager::HasInstance());
    EXPECT_TRUE(ISingleton::IsRegistered(PBRendererManager::GetInstance()));
    VelaSkinCleanup();
    EXPECT_FALSE(PBRendererManager::HasInstance());
    VelaSkinCleanup();
    EXPECT_FALSE(PBRendererManager::HasInstance());

    dib.Fill(kGround);
    DrawBar(dib, CRect(12, 12, 62, 20), 2);
    ASSERT_TRUE(PBRendererManager::HasInstance());
    EXPECT_TRUE(ISingleton::IsRegistered(PBRendererManager::GetInstance()));
    // Only style 2 has been drawn since the cleanup; a count of 2 would mean that the drawer for
    // style 0 had survived.
    EXPECT_EQ(1, PBRendererManager::GetInstance()->GetDrawerCount());
    EXPECT_TRUE(Dominant(dib, 40, 16, 'r'));
}

TEST_F(ProgressRenderer, ResourceModuleWithoutThePicturesDrawsNothing)
{
    HINSTANCE hLibrary = VelaSkinGetResourceHandle();
    // Drops the drawers first, as pictures already loaded from the library could still be drawn
    // after the handle changes.
    VelaSkinCleanup();
    VelaSkinSetResourceHandle(::GetModuleHandle(NULL));
    CDibCapture dib(140, 32, kGround);
    DrawBar(dib, CRect(12, 12, 62, 20), 0);
    // Set back before the check, because the handle is shared with the tests that follow.
    VelaSkinSetResourceHandle(hLibrary);
    EXPECT_TRUE(dib.RectIs(CRect(0, 0, 140, 32), kGround));
}

TEST_F(ProgressRenderer, CleanupDeletesThePicturesOfEveryDrawer)
{
    // Copies of the handles, since the drawers that own them are gone when they are looked at
    // again.
    std::vector<HBITMAP> bitmaps;
    for (int style : { 0, 2 })
    {
        PBDrawer* drawer = PBRendererManager::GetInstance()->GetDrawer(style);
        for (int piece = 0; piece < PBDrawer::PIECE_COUNT; ++piece)
            bitmaps.push_back(drawer->GetPiece(piece).GetImages().m_hBitmap);
    }
    // Proves that each handle is a live bitmap beforehand; without this a picture that never
    // loaded would also give 0 below.
    for (HBITMAP hbm : bitmaps)
        ASSERT_EQ((DWORD)OBJ_BITMAP, ::GetObjectType(hbm));
    VelaSkinCleanup();
    // GetObjectType returns 0 for a handle that is no longer valid. The check comes directly after
    // the cleanup, before the test creates another GDI object that could reuse a freed handle
    // value.
    for (HBITMAP hbm : bitmaps)
        EXPECT_EQ(0u, ::GetObjectType(hbm));
}

TEST(ProgressPieces, InitFailsForMissingPictureOrEmptyCell)
{
    PBControlRendererParams params;
    params.m_hInstance = VelaSkinGetResourceHandle();
    params.m_nResourceID = 50045;
    ::SetRect(&params.m_rcSource, 0, 0, 10, 10);
    PBControlImageEx piece;
    EXPECT_FALSE(piece.Init(params));
    EXPECT_TRUE(piece.GetImages().IsEmpty());

    params.m_nResourceID = IDB_PNG_PROGRESS_FILL_GREEN;
    ::SetRectEmpty(&params.m_rcSource);
    EXPECT_FALSE(piece.Init(params));

    // Drawing a piece whose Init failed must leave the ground untouched.
    CDibCapture dib(40, 10, kGround);
    dib.Draw([&](CDC* pDC) { piece.Draw(pDC, CRect(0, 0, 40, 10)); });
    EXPECT_TRUE(dib.RectIs(CRect(0, 0, 40, 10), kGround));
}

TEST(ProgressPieces, InitDefaultsContentMarginsAndCentre)
{
    PBControlRendererParams params;
    params.m_hInstance = VelaSkinGetResourceHandle();
    params.m_nResourceID = IDB_PNG_PROGRESS_FRAME_GREEN;
    ::SetRect(&params.m_rcSource, 0, 0, 90, 12);
    ::SetRect(&params.m_rcSizingMargins, 2, 3, 4, 5);
    PBControlImageEx piece;
    ASSERT_TRUE(piece.Init(params));
    // Init fills in what the caller left unset: the content margins repeat the sizing margins, and
    // the centre is the source less the margins, 90 - 4 = 86 on the right and 12 - 5 = 7 at the
    // bottom.
    EXPECT_EQ(CRect(2, 3, 4, 5), CRect(piece.GetParams().m_rcContentMargins));
    EXPECT_EQ(CRect(2, 3, 86, 7), CRect(piece.GetParams().m_rcCentre));
    EXPECT_EQ(1, piece.GetImages().m_nCount);
    EXPECT_EQ(CSize(90, 12), CSize(piece.GetImages().m_sizeCell));
}

// The fill picture (86 x 8, one-pixel darker border) placed into a narrower area.
TEST(ProgressPieces, AlignedPartsKeepTheirSizeAndAreCut)
{
    PBControlRendererParams params;
    params.m_hInstance = VelaSkinGetResourceHandle();
    params.m_nResourceID = IDB_PNG_PROGRESS_FILL_GREEN;
    ::SetRect(&params.m_rcSource, 0, 0, 86, 8);
    PBControlImageEx piece;
    ASSERT_TRUE(piece.Init(params));
    const PBImages& images = piece.GetImages();
    // An area of 40 columns shows only part of the 86: near takes 0 to 39, far 46 to 85 and centre
    // 23 to 62, as (86 - 40) / 2 = 23. The dark border is at 0 and 85, so near shows it on the
    // left, far on the right and centre on neither side.
    const struct
    {
        int align;
        bool darkLeft, darkRight;
    } cases[] = { { PB_ALIGN_NEAR, true, false }, { PB_ALIGN_FAR, false, true }, { PB_ALIGN_CENTRE, false, false } };
    for (const auto& c : cases)
    {
        CDibCapture dib(40, 8, RGB(255, 255, 255));
        dib.Draw([&](CDC* pDC) { images.DrawPart(pDC, CRect(0, 0, 40, 8), c.align, PB_ALIGN_NEAR, 0, 255); });
        const int middle = Sum(dib.At(20, 4));
        // Comparing with the flags as booleans also checks that the border is missing where it
        // should be cut off; the middle pixel gives the fill's own brightness.
        EXPECT_EQ(c.darkLeft, Sum(dib.At(0, 4)) < middle - 60) << "align " << c.align << " " << (LPCSTR)dib.SavePng();
        EXPECT_EQ(c.darkRight, Sum(dib.At(39, 4)) < middle - 60) << "align " << c.align << " " << (LPCSTR)dib.SavePng();
    }
}

TEST(ProgressPieces, StackedCellsAreChosenByStateAndOutOfRangeStatesDrawNothing)
{
    PBControlRendererParams params;
    params.m_hInstance = VelaSkinGetResourceHandle();
    params.m_nResourceID = IDB_PNG_PROGRESS_ANIM_GREEN;
    ::SetRect(&params.m_rcSource, 0, 0, 86, 8);
    ::SetRect(&params.m_rcSizingMargins, 1, 1, 1, 1);
    PBControlImageEx piece;
    ASSERT_TRUE(piece.Init(params));

    CDibCapture first(86, 8, RGB(0, 0, 0)), middle(86, 8, RGB(0, 0, 0)), beyond(86, 8, RGB(0, 0, 0));
    first.Draw([&](CDC* pDC) { piece.Draw(pDC, CRect(0, 0, 86, 8), 3); });
    middle.Draw([&](CDC* pDC) { piece.Draw(pDC, CRect(0, 0, 86, 8), 15); });
    // Cells count from 0, so 30 is the first state past the 30 cells and the black ground must
    // stay.
    beyond.Draw([&](CDC* pDC) { piece.Draw(pDC, CRect(0, 0, 86, 8), 30); });
    // The highlight moves from the left end (cell 3) to the middle (cell 15).
    EXPECT_GT(Sum(first.At(2, 4)), Sum(middle.At(2, 4)) + 60);
    EXPECT_GT(Sum(middle.At(43, 4)), Sum(first.At(43, 4)) + 60);
    EXPECT_TRUE(beyond.RectIs(CRect(0, 0, 86, 8), RGB(0, 0, 0)));
}

// The fill with a wide right margin: mirrored, its right column is drawn at the left.
TEST(ProgressPieces, MirrorSwapsTheLeftAndRightSourceColumns)
{
    PBControlRendererParams params;
    params.m_hInstance = VelaSkinGetResourceHandle();
    params.m_nResourceID = IDB_PNG_PROGRESS_FILL_GREEN;
    ::SetRect(&params.m_rcSource, 0, 0, 86, 8);
    ::SetRect(&params.m_rcSizingMargins, 1, 1, 20, 1);
    PBControlImageEx piece;
    ASSERT_TRUE(piece.Init(params));
    CDibCapture plain(60, 8), mirrored(60, 8);
    plain.Draw([&](CDC* pDC) { piece.Draw(pDC, CRect(0, 0, 60, 8)); });
    // Mirroring swaps the pieces but does not flip their pixels: source columns 66 to 85 of the
    // 20-wide right margin land on 0 to 19, which puts border column 85 at 19. Unmirrored, column
    // 19 belongs to the stretched centre.
    piece.SetMirror(1);
    mirrored.Draw([&](CDC* pDC) { piece.Draw(pDC, CRect(0, 0, 60, 8)); });
    // Column 19 shows the source's last (border) column only when mirrored.
    EXPECT_LT(Sum(mirrored.At(19, 4)), Sum(plain.At(19, 4)) - 60) << (LPCSTR)mirrored.SavePng();
    EXPECT_LT(Sum(plain.At(0, 4)), Sum(plain.At(10, 4)) - 60) << (LPCSTR)plain.SavePng();
}
}
