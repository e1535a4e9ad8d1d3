// CPoint, CSize and CRect arithmetic.
#include <afx.h>
#include <gtest/gtest.h>

namespace
{
::testing::AssertionResult RectIs(const RECT& rc, int l, int t, int r, int b)
{
    if (rc.left == l && rc.top == t && rc.right == r && rc.bottom == b)
        return ::testing::AssertionSuccess();
    // EXPECT_TRUE alone would print just "false"; this puts the actual and expected edges into the
    // failure text.
    return ::testing::AssertionFailure() << "got (" << rc.left << "," << rc.top << "," << rc.right << ","
                                         << rc.bottom << ") expected (" << l << "," << t << "," << r << ","
                                         << b << ")";
}
}

TEST(AtlTypesTest, PointAndSize)
{
    CPoint pt(3, 4);
    // From (3,4) the three offsets give (4,5), (5,5) and (5,7), one for each overload.
    pt.Offset(1, 1);
    pt.Offset(CPoint(1, 0));
    pt.Offset(CSize(0, 2));
    EXPECT_EQ(CPoint(5, 7), pt);
    // (5,7) goes to (6,8) and then (4,6). The operators tested after this return new values, so pt
    // stays (4,6) for the rest of the test.
    pt += CSize(1, 1);
    pt -= CPoint(2, 2);
    EXPECT_TRUE(pt == CPoint(4, 6));
    EXPECT_TRUE(pt != CPoint(4, 5));
    EXPECT_EQ(CPoint(5, 8), pt + CSize(1, 2));
    EXPECT_EQ(CPoint(3, 4), pt - CSize(1, 2));
    EXPECT_EQ(CPoint(-4, -6), -pt);
    EXPECT_EQ(CPoint(5, 7), pt + CPoint(1, 1));
    // A point minus a point is a distance and so a CSize: 4 - 1 and 6 - 1 give (3,5).
    CSize diff = pt - CPoint(1, 1);
    EXPECT_EQ(CSize(3, 5), diff);

    // Mouse-message coordinates are signed 16-bit halves.
    CPoint fromParam(MAKELPARAM(-5, 7));
    EXPECT_EQ(CPoint(-5, 7), fromParam);
    // The low word is the width and the high word the height. -2 is stored as 0xFFFE and must be
    // sign-extended; read as unsigned it would be 65534.
    CSize fromDword((DWORD)MAKELONG(-2, 9));
    EXPECT_EQ(CSize(-2, 9), fromDword);

    CSize sz(10, 20);
    // Width 10 + 1 - 2 = 9, height 20 + 2 - 4 = 18.
    sz += CSize(1, 2);
    sz -= CSize(2, 4);
    EXPECT_EQ(CSize(9, 18), sz);
    EXPECT_EQ(CSize(10, 19), sz + CSize(1, 1));
    EXPECT_EQ(CSize(-9, -18), -sz);
    // Combining a size with a point gives a point, and with a rectangle (below) a shifted
    // rectangle.
    EXPECT_EQ(CPoint(10, 20), sz + CPoint(1, 2));
    EXPECT_EQ(CPoint(8, 16), sz - CPoint(1, 2));
    EXPECT_TRUE(RectIs(sz + CRect(0, 0, 1, 1), 9, 18, 10, 19));
    EXPECT_TRUE(RectIs(CPoint(1, 1) + CRect(0, 0, 1, 1), 1, 1, 2, 2));
    // Subtraction moves the rectangle by the negated point; it does not subtract its edges from
    // the point. The left edge is 0 - 1 = -1 and the right edge 1 - 1 = 0.
    EXPECT_TRUE(RectIs(CPoint(1, 1) - CRect(0, 0, 1, 1), -1, -1, 0, 0));
}

TEST(AtlTypesTest, RectAccessors)
{
    CRect rc(10, 20, 110, 70);
    EXPECT_EQ(100, rc.Width());
    EXPECT_EQ(50, rc.Height());
    EXPECT_EQ(CSize(100, 50), rc.Size());
    // The midpoint of the edges: (10 + 110) / 2 = 60 and (20 + 70) / 2 = 45.
    EXPECT_EQ(CPoint(60, 45), rc.CenterPoint());
    EXPECT_EQ(CPoint(10, 20), rc.TopLeft());
    EXPECT_EQ(CPoint(110, 70), rc.BottomRight());
    // TopLeft and BottomRight return references to the rectangle's own corners, so writing to them
    // changes rc. Just x is set on the second corner, which leaves the bottom at 70.
    rc.TopLeft() = CPoint(0, 0);
    rc.BottomRight().x = 5;
    EXPECT_TRUE(RectIs(rc, 0, 0, 5, 70));

    // The conversion yields the address of rc itself, not of a copy, which lets Windows functions
    // write into a CRect.
    LPRECT pRect = rc;
    EXPECT_EQ(&rc, (CRect*)pRect);
    const CRect& constRect = rc;
    LPCRECT pConst = constRect;
    EXPECT_EQ(5, pConst->right);

    // Empty means a width or height of zero or less; null means all four edges are zero. (5,5,5,9)
    // has no width but nonzero edges, so it is empty and not null. (5,5,2,9) has the width -3 and
    // counts as empty too.
    struct Case
    {
        CRect rc;
        bool empty;
        bool null;
    } cases[] = {
        { CRect(), true, true },
        { CRect(0, 0, 1, 1), false, false },
        { CRect(5, 5, 5, 9), true, false },
        { CRect(5, 5, 2, 9), true, false },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.empty, c.rc.IsRectEmpty() != FALSE);
        EXPECT_EQ(c.null, c.rc.IsRectNull() != FALSE);
    }

    CRect hit(0, 0, 10, 10);
    EXPECT_TRUE(hit.PtInRect(CPoint(0, 0)));
    // The left and top edges belong to the rectangle, the right and bottom edges do not: 9 is the
    // last coordinate inside, 10 is outside.
    EXPECT_TRUE(hit.PtInRect(CPoint(9, 9)));
    EXPECT_FALSE(hit.PtInRect(CPoint(10, 5)));
    EXPECT_FALSE(hit.PtInRect(CPoint(5, -1)));

    EXPECT_TRUE(RectIs(CRect(CPoint(1, 2), CSize(3, 4)), 1, 2, 4, 6));
    EXPECT_TRUE(RectIs(CRect(CPoint(1, 2), CPoint(3, 4)), 1, 2, 3, 4));
    // The cast selects the pointer constructor, which turns NULL into an all-zero rectangle.
    EXPECT_TRUE(RectIs(CRect((LPCRECT)NULL), 0, 0, 0, 0));
    RECT raw = { 1, 2, 3, 4 };
    EXPECT_TRUE(RectIs(CRect(raw), 1, 2, 3, 4));
    EXPECT_TRUE(RectIs(CRect(&raw), 1, 2, 3, 4));
}

TEST(AtlTypesTest, RectChanges)
{
    // Each row applies one change to a rectangle that starts as (10,20,30,40). Where a CRect is
    // passed by address to inflate, deflate, += or -=, its members are margins per side, not
    // coordinates: inflating by (1,2,3,4) gives 10 - 1, 20 - 2, 30 + 3 and 40 + 4.
    struct Case
    {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; a row that needs
        // outside data would not convert.
        void (*change)(CRect& rc);
        // The expected edges. For example, &= with (20,0,100,30) keeps the larger left and top and
        // the smaller right and bottom, giving (20,20,30,30), while a disjoint operand gives all
        // zeros.
        int l, t, r, b;
    } cases[] = {
        { "SetRect", [](CRect& rc) { rc.SetRect(1, 2, 3, 4); }, 1, 2, 3, 4 },
        { "SetRect points", [](CRect& rc) { rc.SetRect(CPoint(1, 2), CPoint(3, 4)); }, 1, 2, 3, 4 },
        { "SetRectEmpty", [](CRect& rc) { rc.SetRectEmpty(); }, 0, 0, 0, 0 },
        { "CopyRect", [](CRect& rc) { CRect src(7, 8, 9, 10); rc.CopyRect(&src); }, 7, 8, 9, 10 },
        { "InflateRect x y", [](CRect& rc) { rc.InflateRect(1, 2); }, 9, 18, 31, 42 },
        { "InflateRect size", [](CRect& rc) { rc.InflateRect(CSize(1, 2)); }, 9, 18, 31, 42 },
        { "InflateRect rect", [](CRect& rc) { CRect by(1, 2, 3, 4); rc.InflateRect(&by); }, 9, 18, 33, 44 },
        { "InflateRect four", [](CRect& rc) { rc.InflateRect(1, 2, 3, 4); }, 9, 18, 33, 44 },
        { "DeflateRect x y", [](CRect& rc) { rc.DeflateRect(1, 2); }, 11, 22, 29, 38 },
        { "DeflateRect size", [](CRect& rc) { rc.DeflateRect(CSize(1, 2)); }, 11, 22, 29, 38 },
        { "DeflateRect rect", [](CRect& rc) { CRect by(1, 2, 3, 4); rc.DeflateRect(&by); }, 11, 22, 27, 36 },
        { "DeflateRect four", [](CRect& rc) { rc.DeflateRect(1, 2, 3, 4); }, 11, 22, 27, 36 },
        { "OffsetRect x y", [](CRect& rc) { rc.OffsetRect(-10, 5); }, 0, 25, 20, 45 },
        { "OffsetRect point", [](CRect& rc) { rc.OffsetRect(CPoint(1, 1)); }, 11, 21, 31, 41 },
        { "OffsetRect size", [](CRect& rc) { rc.OffsetRect(CSize(1, 1)); }, 11, 21, 31, 41 },
        { "MoveToX", [](CRect& rc) { rc.MoveToX(0); }, 0, 20, 20, 40 },
        { "MoveToY", [](CRect& rc) { rc.MoveToY(0); }, 10, 0, 30, 20 },
        { "MoveToXY", [](CRect& rc) { rc.MoveToXY(1, 2); }, 1, 2, 21, 22 },
        { "MoveToXY point", [](CRect& rc) { rc.MoveToXY(CPoint(1, 2)); }, 1, 2, 21, 22 },
        { "NormalizeRect", [](CRect& rc) { rc.SetRect(30, 40, 10, 20); rc.NormalizeRect(); }, 10, 20, 30, 40 },
        { "SwapLeftRight", [](CRect& rc) { rc.SwapLeftRight(); }, 30, 20, 10, 40 },
        { "+= point", [](CRect& rc) { rc += CPoint(1, 2); }, 11, 22, 31, 42 },
        { "+= size", [](CRect& rc) { rc += CSize(1, 2); }, 11, 22, 31, 42 },
        { "+= rect", [](CRect& rc) { CRect by(1, 1, 1, 1); rc += &by; }, 9, 19, 31, 41 },
        { "-= point", [](CRect& rc) { rc -= CPoint(1, 2); }, 9, 18, 29, 38 },
        { "-= size", [](CRect& rc) { rc -= CSize(1, 2); }, 9, 18, 29, 38 },
        { "-= rect", [](CRect& rc) { CRect by(1, 1, 1, 1); rc -= &by; }, 11, 21, 29, 39 },
        { "&=", [](CRect& rc) { rc &= CRect(20, 0, 100, 30); }, 20, 20, 30, 30 },
        { "&= disjoint", [](CRect& rc) { rc &= CRect(100, 100, 200, 200); }, 0, 0, 0, 0 },
        { "|=", [](CRect& rc) { rc |= CRect(0, 30, 15, 50); }, 0, 20, 30, 50 },
        { "= RECT", [](CRect& rc) { RECT r = { 4, 3, 2, 1 }; rc = r; }, 4, 3, 2, 1 },
        { "MulDiv", [](CRect& rc) { rc = rc.MulDiv(3, 2); }, 15, 30, 45, 60 },
    };
    for (const Case& c : cases)
    {
        // Built anew for every row, so no row depends on the result of an earlier one.
        CRect rc(10, 20, 30, 40);
        c.change(rc);
        // The row's name is the one clue to which operation failed, since all rows share this
        // line.
        EXPECT_TRUE(RectIs(rc, c.l, c.t, c.r, c.b)) << c.what;
    }
}

TEST(AtlTypesTest, RectSetOperations)
{
    // a and b overlap from 5 to 10 on both axes; distant touches neither.
    CRect a(0, 0, 10, 10), b(5, 5, 20, 20), distant(50, 50, 60, 60);
    CRect out;
    EXPECT_TRUE(out.IntersectRect(&a, &b));
    EXPECT_TRUE(RectIs(out, 5, 5, 10, 10));
    // Without an overlap the call returns FALSE and also empties out, which still held
    // (5,5,10,10).
    EXPECT_FALSE(out.IntersectRect(&a, &distant));
    EXPECT_TRUE(out.IsRectEmpty());
    EXPECT_TRUE(out.UnionRect(&a, &b));
    EXPECT_TRUE(RectIs(out, 0, 0, 20, 20));
    CRect left(0, 0, 10, 10), rightHalf(5, 0, 10, 10);
    // SubtractRect can cut a piece off only if the rest is still a rectangle. rightHalf spans the
    // full height of left, so 0 to 5 remains.
    EXPECT_TRUE(out.SubtractRect(&left, &rightHalf));
    EXPECT_TRUE(RectIs(out, 0, 0, 5, 10));

    EXPECT_TRUE(RectIs(a & b, 5, 5, 10, 10));
    EXPECT_TRUE(RectIs(a | b, 0, 0, 20, 20));
    EXPECT_TRUE(RectIs(a + CPoint(1, 1), 1, 1, 11, 11));
    EXPECT_TRUE(RectIs(a - CPoint(1, 1), -1, -1, 9, 9));
    EXPECT_TRUE(RectIs(a + CSize(2, 2), 2, 2, 12, 12));
    EXPECT_TRUE(RectIs(a - CSize(2, 2), -2, -2, 8, 8));
    CRect by(1, 1, 1, 1);
    // The cast picks the overload that takes margins: every edge moves outwards by 1. The point
    // and size overloads above shift the rectangle and keep its size.
    EXPECT_TRUE(RectIs(a + (LPCRECT)&by, -1, -1, 11, 11));
    EXPECT_TRUE(RectIs(a - (LPCRECT)&by, 1, 1, 9, 9));
    EXPECT_TRUE(a == CRect(0, 0, 10, 10));
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a.EqualRect(CRect(0, 0, 10, 10)));
}
