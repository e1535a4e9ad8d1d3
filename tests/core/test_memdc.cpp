/*
 * Checks a device context that collects drawing in memory and copies it to its target when it is
 * destroyed. The pixel tests create it in an inner block, because the copy happens at the closing
 * brace and the capture can be examined only after that. Other tests cover the direct mode, a null
 * target and the state taken over from the target.
 */
#include "testpch.h"
#include "core/MemDC.h"

namespace
{
// Three distinct colours let a pixel count tell untouched target, background fill and drawn
// content apart.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBk = RGB(1, 2, 3);
const COLORREF kRed = RGB(255, 0, 0);
}

TEST(MemDC, NothingReachesTheTargetBeforeDestruction)
{
    CDibCapture cap(50, 40, kWhite);
    CDC* pTarget = cap.GetDC();
    pTarget->SetBkColor(kBk);
    {
        CRect rect(10, 10, 30, 30);
        CMemDC dc(pTarget, &rect);
        EXPECT_NE(pTarget->GetSafeHdc(), dc.GetSafeHdc());
        dc.FillSolidRect(12, 14, 5, 3, kRed);
        // Outside the rectangle: cut off.
        dc.FillSolidRect(0, 0, 10, 10, kRed);
        // All 2000 pixels are still white, although both fills have already run.
        EXPECT_EQ(50 * 40, cap.CountColor(CRect(0, 0, 50, 40), kWhite));
    }
    // The rectangle arrives at its place, filled with the target's background colour first.
    EXPECT_TRUE(cap.RectIs(CRect(12, 14, 17, 17), kRed));
    // The 5 by 3 fill takes 15 of the 400 pixels, which leaves 385 in the background colour.
    EXPECT_EQ(20 * 20 - 15, cap.CountColor(CRect(10, 10, 30, 30), kBk));
    EXPECT_EQ(50 * 40 - 20 * 20, cap.CountColor(CRect(0, 0, 50, 40), kWhite));
}

TEST(MemDC, FollowsTheTargetWindowOrigin)
{
    CDibCapture cap(40, 40, kWhite);
    CDC* pTarget = cap.GetDC();
    pTarget->SetBkColor(kBk);
    // Device position is logical position minus window origin, so logical 0 lands on 0 - (-5) = 5
    // across and 7 down. The origin must stay shifted until the block ends, since the copy happens
    // there.
    CPoint oldOrg = pTarget->SetWindowOrg(-5, -7);
    {
        // Logical (0,0)-(10,10) of the target is device (5,7)-(15,17).
        CRect rect(0, 0, 10, 10);
        CMemDC dc(pTarget, &rect);
        dc->FillSolidRect(2, 3, 1, 1, kRed);
    }
    pTarget->SetWindowOrg(oldOrg);
    // Logical (2,3) plus the shift (5,7) gives device (7,10).
    EXPECT_TRUE(cap.PixelIs(7, 10, kRed));
    EXPECT_EQ(99, cap.CountColor(CRect(5, 7, 15, 17), kBk));
    EXPECT_EQ(40 * 40 - 100, cap.CountColor(CRect(0, 0, 40, 40), kWhite));
}

TEST(MemDC, WithoutRectangleUsesTheClipBox)
{
    CDibCapture cap(40, 30, kWhite);
    CDC* pTarget = cap.GetDC();
    pTarget->SetBkColor(kBk);
    pTarget->IntersectClipRect(4, 6, 14, 16);
    {
        // Nothing is drawn, so the 10 by 10 area can change only through the background fill.
        CMemDC dc(pTarget);
    }
    pTarget->SelectClipRgn(NULL);
    EXPECT_TRUE(cap.RectIs(CRect(4, 6, 14, 16), kBk));
    EXPECT_EQ(40 * 30 - 100, cap.CountColor(CRect(0, 0, 40, 30), kWhite));
}

TEST(MemDC, DirectModesDrawAtOnceAndReleaseNothing)
{
    // Round 0 asks for direct drawing; round 1 asks for memory on a printing target.
    for (int printing = 0; printing < 2; ++printing)
    {
        CDibCapture cap(20, 20, kWhite);
        CDC* pTarget = cap.GetDC();
        pTarget->SetBkColor(kBk);
        // A printer DC draws directly even when memory was asked for.
        pTarget->m_bPrinting = printing;
        {
            CRect rect(0, 0, 10, 10);
            CMemDC dc(pTarget, &rect, printing != 0);
            EXPECT_EQ(pTarget->GetSafeHdc(), dc.GetSafeHdc());
            EXPECT_EQ(printing != 0, dc.IsPrinting() != 0);
            dc.FillSolidRect(1, 1, 2, 2, kRed);
            // Checked inside the block, so the pixels cannot come from a copy at destruction.
            EXPECT_TRUE(cap.RectIs(CRect(1, 1, 3, 3), kRed));
            EXPECT_TRUE(cap.PixelIs(5, 5, kBk));
        }
        pTarget->m_bPrinting = FALSE;
        // The target's DC is still alive and usable.
        pTarget->FillSolidRect(15, 15, 1, 1, kRed);
        EXPECT_TRUE(cap.PixelIs(15, 15, kRed));
        EXPECT_TRUE(cap.PixelIs(1, 1, kRed));
    }
}

TEST(MemDC, UsableAsCDCPointer)
{
    CDibCapture cap(4, 4, kWhite);
    CRect rect(0, 0, 4, 4);
    CMemDC dc(cap.GetDC(), &rect);
    CMemDC* pSelf = dc;
    CDC* pDC = dc.operator->();
    EXPECT_EQ(&dc, pSelf);
    EXPECT_EQ(static_cast<CDC*>(&dc), pDC);
}

TEST(MemDC, NullTargetIsHarmless)
{
    CMemDC dc(NULL);
    EXPECT_TRUE(dc.GetSafeHdc() == NULL);
}

TEST(MemDC, TakesTheTargetMapMode)
{
    CDibCapture cap(40, 40, kWhite);
    CDC* pTarget = cap.GetDC();
    pTarget->SetMapMode(MM_ANISOTROPIC);
    {
        CRect rect(0, 0, 10, 10);
        CMemDC dc(pTarget, &rect);
        // Different handles show that the map mode below belongs to the memory context itself.
        EXPECT_NE(pTarget->GetSafeHdc(), dc.GetSafeHdc());
        EXPECT_EQ(MM_ANISOTROPIC, dc.GetMapMode());
    }
    pTarget->SetMapMode(MM_TEXT);
}
