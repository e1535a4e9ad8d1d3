// GDI object wrappers: ownership, handle maps, the typed creators and regions.
#include "testpch.h"
#include "test_gdi_res.h"
#include <thread>

namespace
{

// GetObjectType returns 0 for a handle that names no object. Handle values are recycled, so a dead
// handle should be tested before new objects are created, or it may look live again.
bool IsLiveGdiObject(HGDIOBJ h)
{
    return ::GetObjectType(h) != 0;
}

} // namespace

TEST(GdiObject, DestructorDeletesWhatItCreated)
{
    // Declared outside the block so that the raw values outlive the wrappers and can be tested
    // once the destructors have run.
    HGDIOBJ handles[5];
    {
        CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
        CBrush brush(RGB(4, 5, 6));
        CFont font;
        ASSERT_TRUE(font.CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, NULL));
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateBitmap(4, 4, 1, 32, NULL));
        CRgn rgn;
        ASSERT_TRUE(rgn.CreateRectRgn(0, 0, 10, 10));
        handles[0] = pen;
        handles[1] = brush;
        handles[2] = font;
        handles[3] = bitmap;
        handles[4] = rgn;
        for (HGDIOBJ h : handles)
            ASSERT_TRUE(IsLiveGdiObject(h));
    }
    for (HGDIOBJ h : handles)
        EXPECT_FALSE(IsLiveGdiObject(h));
}

TEST(GdiObject, DetachHandsOwnershipBack)
{
    HGDIOBJ hBrush;
    {
        CBrush brush(RGB(10, 20, 30));
        hBrush = brush.Detach();
        EXPECT_EQ(NULL, brush.GetSafeHandle());
        // After Detach the wrapper holds nothing, so there is nothing to delete and the call
        // reports FALSE. The brush itself lives on until the raw DeleteObject at the end of the
        // test.
        EXPECT_FALSE(brush.DeleteObject());
    }
    ASSERT_TRUE(IsLiveGdiObject(hBrush));
    // Once detached the wrapper is no longer what FromHandle finds.
    CGdiObject* pTemp = CGdiObject::FromHandle(hBrush);
    ASSERT_NE(nullptr, pTemp);
    // The lookup went through the base class, so the CBrush type has to come from the kind of
    // object behind the handle.
    EXPECT_TRUE(pTemp->IsKindOf(RUNTIME_CLASS(CBrush)));
    // The temporary wrapper is dropped while its handle is still valid, so no map entry is left
    // for a deleted brush.
    AfxDeleteTempMaps();
    EXPECT_TRUE(::DeleteObject(hBrush));
}

TEST(GdiObject, AttachTakesOwnershipAndRecreatingFreesTheOldObject)
{
    HPEN hRaw = ::CreatePen(PS_DASH, 1, RGB(9, 9, 9));
    HGDIOBJ hSecond;
    {
        CPen pen;
        ASSERT_TRUE(pen.Attach(hRaw));
        EXPECT_EQ(&pen, CPen::FromHandle(hRaw));
        // The wrapper already owns hRaw here. Creating a new pen in it must delete that one first,
        // as nobody else would.
        ASSERT_TRUE(pen.CreatePen(PS_SOLID, 2, RGB(1, 1, 1)));
        EXPECT_FALSE(IsLiveGdiObject(hRaw)) << "the replaced pen leaked";
        hSecond = pen;
        // A refused Attach must leave the current pen in place; the next line checks that it is
        // still the second one.
        EXPECT_FALSE(pen.Attach(NULL));
        EXPECT_EQ(hSecond, pen.m_hObject);
    }
    EXPECT_FALSE(IsLiveGdiObject(hSecond));
}

TEST(GdiObject, FromHandleGivesPermanentOrTypedTemporaryWrappers)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, _T("Arial")));
    // A handle with an owning wrapper leads back to that very object, whether asked for by the
    // typed class or by the base class.
    EXPECT_EQ(&font, CFont::FromHandle(font));
    EXPECT_EQ(&font, CGdiObject::FromHandle(font.m_hObject));

    struct Case { HGDIOBJ h; CRuntimeClass* pClass; };
    HPEN hPen = ::CreatePen(PS_SOLID, 1, 0);
    HBRUSH hBrush = ::CreateSolidBrush(0);
    HBITMAP hBitmap = ::CreateBitmap(1, 1, 1, 1, NULL);
    HRGN hRgn = ::CreateRectRgn(0, 0, 1, 1);
    const Case cases[] = {
        { hPen, RUNTIME_CLASS(CPen) }, { hBrush, RUNTIME_CLASS(CBrush) },
        { hBitmap, RUNTIME_CLASS(CBitmap) }, { hRgn, RUNTIME_CLASS(CRgn) },
        { ::GetStockObject(SYSTEM_FONT), RUNTIME_CLASS(CFont) },
    };
    for (const Case& c : cases)
    {
        // Asked for through CGdiObject on purpose: the caller gives no type, so each row checks
        // that the wrapper class was picked from the handle. The stock font shows that this also
        // works for an object the test did not create.
        CGdiObject* pTemp = CGdiObject::FromHandle(c.h);
        ASSERT_NE(nullptr, pTemp);
        EXPECT_EQ(c.h, pTemp->m_hObject);
        EXPECT_TRUE(pTemp->IsKindOf(c.pClass)) << pTemp->GetRuntimeClass()->m_lpszClassName;
        EXPECT_EQ(pTemp, CGdiObject::FromHandle(c.h)) << "one temporary per handle";
    }
    // Purging the temporaries leaves the handles alone.
    AfxDeleteTempMaps();
    // The temporaries never owned these handles, so the four created here still have to be deleted
    // by the test. The stock font is left alone.
    for (const Case& c : cases)
        EXPECT_TRUE(IsLiveGdiObject(c.h));
    ::DeleteObject(hPen);
    ::DeleteObject(hBrush);
    ::DeleteObject(hBitmap);
    ::DeleteObject(hRgn);

    EXPECT_EQ(nullptr, CGdiObject::FromHandle(NULL));
    EXPECT_EQ(nullptr, CGdiObject::FromHandle(hPen)) << "a deleted handle has no wrapper";
}

TEST(GdiObject, TemporaryDeletedThroughItselfDoesNotDangle)
{
    HBRUSH hBrush = ::CreateSolidBrush(RGB(1, 2, 3));
    CBrush* pTemp = CBrush::FromHandle(hBrush);
    ASSERT_NE(nullptr, pTemp);
    // pTemp belongs to the temporary map, so the test deletes the brush through it but never
    // deletes pTemp itself.
    EXPECT_TRUE(pTemp->DeleteObject());
    EXPECT_FALSE(IsLiveGdiObject(hBrush));
    // Whatever object gets the handle value next, its wrapper must wrap that handle.
    HBRUSH hNext = ::CreateSolidBrush(RGB(4, 5, 6));
    CGdiObject* pNext = CGdiObject::FromHandle(hNext);
    ASSERT_NE(nullptr, pNext);
    // If Windows hands out the old value again, a stale map entry would return the wrapper emptied
    // above, with a null m_hObject. This check catches that case, and holds just as well when the
    // value is new.
    EXPECT_EQ((HGDIOBJ)hNext, pNext->m_hObject);
    AfxDeleteTempMaps();
    ::DeleteObject(hNext);
}

TEST(GdiObject, NullPointersAndEmptyWrappersAreSafe)
{
    CPen* pNoPen = NULL;
    CGdiObject* pNoObject = NULL;
    EXPECT_EQ(NULL, pNoPen->GetSafeHandle());
    EXPECT_EQ(NULL, (HGDIOBJ)*pNoObject);

    // An empty wrapper or a null argument must give the failure value of the call: ERROR for
    // region results, 0 for the type and the LOGPEN size, FALSE for the creators.
    CRgn empty;
    RECT box;
    EXPECT_EQ(ERROR, empty.GetRgnBox(&box));
    EXPECT_FALSE(empty.PtInRegion(0, 0));
    EXPECT_EQ(ERROR, empty.CombineRgn(NULL, NULL, RGN_OR));
    EXPECT_EQ(ERROR, empty.CopyRgn(NULL));
    EXPECT_EQ(0u, empty.GetObjectType());
    LOGPEN lp;
    CPen emptyPen;
    EXPECT_EQ(0, emptyPen.GetLogPen(&lp));
    CBrush brush;
    EXPECT_FALSE(brush.CreatePatternBrush(NULL));
    EXPECT_FALSE(brush.CreateBrushIndirect(NULL));
}

TEST(GdiObject, LogicalDescriptionsReadBack)
{
    CPen pen(PS_DOT, 1, RGB(10, 20, 30));
    LOGPEN lp;
    // The return value is the number of bytes filled in, so comparing it with the structure size
    // also proves that the description is complete.
    ASSERT_EQ((int)sizeof(lp), pen.GetLogPen(&lp));
    EXPECT_EQ((UINT)PS_DOT, lp.lopnStyle);
    EXPECT_EQ(RGB(10, 20, 30), lp.lopnColor);
    EXPECT_EQ(OBJ_PEN, (int)pen.GetObjectType());

    CBrush hatch(HS_CROSS, RGB(1, 2, 3));
    LOGBRUSH lb;
    ASSERT_EQ((int)sizeof(lb), hatch.GetLogBrush(&lb));
    EXPECT_EQ((UINT)BS_HATCHED, lb.lbStyle);
    EXPECT_EQ((ULONG_PTR)HS_CROSS, lb.lbHatch);
    EXPECT_EQ(RGB(1, 2, 3), lb.lbColor);

    CFont font;
    ASSERT_TRUE(font.CreateFont(-13, 0, 0, 0, FW_BOLD, TRUE, FALSE, 0, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                                CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, _T("Tahoma")));
    LOGFONT lf;
    ASSERT_EQ((int)sizeof(lf), font.GetLogFont(&lf));
    // The negative height asks for character height instead of cell height. LOGFONT returns the
    // request as it was made, not the metrics of the font that was matched, so -13 comes back
    // unchanged.
    EXPECT_EQ(-13, lf.lfHeight);
    EXPECT_EQ(FW_BOLD, lf.lfWeight);
    EXPECT_EQ(TRUE, lf.lfItalic);
    EXPECT_STREQ("Tahoma", lf.lfFaceName);

    CBrush sys;
    ASSERT_TRUE(sys.CreateSysColorBrush(COLOR_WINDOW));
    ASSERT_EQ((int)sizeof(lb), sys.GetLogBrush(&lb));
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), lb.lbColor);
}

TEST(GdiObject, PointFontConvertsTenthsOfAPoint)
{
    HDC hScreen = ::GetDC(NULL);
    int dpi = ::GetDeviceCaps(hScreen, LOGPIXELSY);
    ::ReleaseDC(NULL, hScreen);

    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, _T("Arial")));
    LOGFONT lf;
    font.GetLogFont(&lf);
    // The size is in tenths of a point and an inch has 72 points, hence 720. At 96 dpi, 120 gives
    // 96 * 120 / 720 = 16, so lfHeight is -16.
    EXPECT_EQ(-(dpi * 120 / 720), lf.lfHeight);
    EXPECT_STREQ("Arial", lf.lfFaceName);

    // With a DC in a metric mode the height is in its logical units (0.1 mm).
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    dc.SetMapMode(MM_LOMETRIC);
    CFont metric;
    ASSERT_TRUE(metric.CreatePointFont(720, NULL, &dc));
    metric.GetLogFont(&lf);
    int dcDpi = dc.GetDeviceCaps(LOGPIXELSY);
    // 720 tenths are 72 points, one inch, so the expected height is dcDpi pixels converted by the
    // DC itself. A fixed 254 (25.4 mm) would not do, because the metric modes scale by the
    // physical size the device reports, which need not agree with its dpi.
    POINT pt = { 0, dcDpi };   // one inch (72 pt) in device pixels
    POINT org = { 0, 0 };
    ::DPtoLP(dc, &pt, 1);
    ::DPtoLP(dc, &org, 1);
    // Subtracting the converted origin leaves a pure length. The abs is needed because y grows
    // upwards in MM_LOMETRIC, which turns the sign of the difference.
    EXPECT_EQ(-abs(pt.y - org.y), lf.lfHeight);
}

TEST(GdiObject, BitmapBitsAndDimensions)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(4, 3, 1, 32, NULL));
    BITMAP bm;
    ASSERT_EQ((int)sizeof(bm), bitmap.GetBitmap(&bm));
    EXPECT_EQ(4, bm.bmWidth);
    EXPECT_EQ(3, bm.bmHeight);
    EXPECT_EQ(32, bm.bmBitsPixel);

    DWORD pixels[12];
    // The factors 1 to 12 make every pixel different, so swapped or shifted rows would show. At 32
    // bits a row is 4 * 4 = 16 bytes with no padding, and the 12 values map directly onto the
    // bitmap.
    for (int i = 0; i < 12; ++i)
        pixels[i] = 0x00010203u * (DWORD)(i + 1);
    EXPECT_EQ(sizeof(pixels), bitmap.SetBitmapBits(sizeof(pixels), pixels));
    DWORD back[12] = { 0 };
    EXPECT_EQ(sizeof(back), bitmap.GetBitmapBits(sizeof(back), back));
    EXPECT_EQ(0, memcmp(pixels, back, sizeof(back)));

    // The setter returns the previous dimension, (0, 0) for a new bitmap. The value is only stored
    // with the bitmap and does not change its pixel size.
    EXPECT_EQ(CSize(0, 0), bitmap.SetBitmapDimension(100, 50));
    EXPECT_EQ(CSize(100, 50), bitmap.GetBitmapDimension());

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CBitmap compatible;
    EXPECT_TRUE(compatible.CreateCompatibleBitmap(&dc, 8, 8));
    EXPECT_FALSE(CBitmap().CreateCompatibleBitmap(NULL, 8, 8));
}

TEST(GdiObject, BitmapResourcesFoundMissingOrSystem)
{
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(IDB_GDI_TEST_STRIP));
    BITMAP info;
    ASSERT_TRUE(strip.GetBitmap(&info));
    EXPECT_EQ(16, info.bmWidth);
    EXPECT_EQ(8, info.bmHeight);
    CDibCapture cap(16, 8);
    cap.Draw([&](CDC* pDC) {
        CDC source;
        source.CreateCompatibleDC(pDC);
        CBitmap* pOld = source.SelectObject(&strip);
        pDC->BitBlt(0, 0, 16, 8, &source, 0, 0, SRCCOPY);
        // The strip is selected out before source is destroyed at the end of the lambda, so it is
        // not left tied to a DC.
        source.SelectObject(pOld);
    });
    // One point for each area of the strip: the 2 x 2 corner, the red half (x below 8) and the
    // blue half.
    EXPECT_TRUE(cap.PixelsAre({ { 0, 0, RGB(255, 0, 255) }, { 4, 4, RGB(255, 0, 0) }, { 12, 7, RGB(0, 0, 255) } }));

    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(54321));
    EXPECT_FALSE(missing.LoadBitmap(_T("NO_SUCH_BITMAP")));
    EXPECT_EQ(NULL, missing.GetSafeHandle());

    const UINT kObmCheck = 32760;   // OBM_CHECK, declared only with OEMRESOURCE
    CBitmap check;
    ASSERT_TRUE(check.LoadOEMBitmap(kObmCheck));
    BITMAP bm;
    ASSERT_TRUE(check.GetBitmap(&bm));
    EXPECT_GT(bm.bmWidth, 0);
}

TEST(GdiObject, StockObjectsSurviveTheirWrapper)
{
    HGDIOBJ hStock = ::GetStockObject(WHITE_BRUSH);
    {
        CBrush brush;
        ASSERT_TRUE(brush.CreateStockObject(WHITE_BRUSH));
        EXPECT_EQ(hStock, brush.m_hObject);
    }
    LOGBRUSH lb;
    // The brush wrapper is gone by now. The stock handle must still describe a white brush, since
    // the whole process shares it.
    ASSERT_EQ((int)sizeof(lb), ::GetObject(hStock, sizeof(lb), &lb));
    EXPECT_EQ(RGB(255, 255, 255), lb.lbColor);
}

TEST(Rgn, CombineAndQuery)
{
    CRgn a, b, result;
    ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
    ASSERT_TRUE(b.CreateRectRgn(5, 5, 20, 20));
    // CombineRgn writes into an existing region, so the target has to be created first, even if
    // empty.
    ASSERT_TRUE(result.CreateRectRgn(0, 0, 0, 0));

    struct Case { int mode; int type; RECT box; POINT in; POINT out; };
    // a covers 0 to 10 and b covers 5 to 20 on both axes, so they overlap in 5 to 10. OR leaves
    // (15, 2) outside, as it is right of a and above b. DIFF cuts a corner from a, yet its box
    // stays 0 to 10. XOR drops the overlap and with it (7, 7).
    const Case cases[] = {
        { RGN_AND, SIMPLEREGION, { 5, 5, 10, 10 }, { 7, 7 }, { 2, 2 } },
        { RGN_OR, COMPLEXREGION, { 0, 0, 20, 20 }, { 15, 15 }, { 15, 2 } },
        { RGN_DIFF, COMPLEXREGION, { 0, 0, 10, 10 }, { 2, 2 }, { 7, 7 } },
        { RGN_XOR, COMPLEXREGION, { 0, 0, 20, 20 }, { 15, 15 }, { 7, 7 } },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.type, result.CombineRgn(&a, &b, c.mode)) << "mode " << c.mode;
        CRect box;
        EXPECT_EQ(c.type, result.GetRgnBox(&box));
        EXPECT_EQ(CRect(c.box), box) << "mode " << c.mode;
        EXPECT_TRUE(result.PtInRegion(c.in)) << "mode " << c.mode;
        EXPECT_FALSE(result.PtInRegion(c.out)) << "mode " << c.mode;
    }

    CRgn copy;
    ASSERT_TRUE(copy.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(SIMPLEREGION, copy.CopyRgn(&a));
    EXPECT_TRUE(copy.EqualRgn(&a));
    // Moving 0..10 by (3, 4) gives (3, 4, 13, 14), the rectangle that is tested below.
    EXPECT_EQ(SIMPLEREGION, copy.OffsetRgn(CPoint(3, 4)));
    EXPECT_FALSE(copy.EqualRgn(&a));
    CRect rect(3, 4, 13, 14);
    EXPECT_TRUE(copy.RectInRegion(&rect));
    copy.SetRectRgn(CRect(1, 1, 2, 2));
    CRect box;
    copy.GetRgnBox(&box);
    EXPECT_EQ(CRect(1, 1, 2, 2), box);

    CRgn ellipse, round, polygon;
    EXPECT_TRUE(ellipse.CreateEllipticRgn(0, 0, 20, 20));
    EXPECT_FALSE(ellipse.PtInRegion(0, 0));
    EXPECT_TRUE(ellipse.PtInRegion(10, 10));
    EXPECT_TRUE(round.CreateRoundRectRgn(0, 0, 20, 20, 8, 8));
    EXPECT_FALSE(round.PtInRegion(0, 0));
    // The long side runs along x + y = 20, so (2, 2) with sum 4 is inside and (18, 18) with sum 36
    // is outside.
    POINT triangle[] = { { 0, 0 }, { 20, 0 }, { 0, 20 } };
    EXPECT_TRUE(polygon.CreatePolygonRgn(triangle, 3, ALTERNATE));
    EXPECT_TRUE(polygon.PtInRegion(2, 2));
    EXPECT_FALSE(polygon.PtInRegion(18, 18));
    EXPECT_FALSE(CRgn().CreatePolygonRgn(NULL, 3, ALTERNATE));
}

// One round of everything a control does with GDI objects while it paints.
static void PaintCycle(int i, std::vector<HGDIOBJ>* pSeen)
{
    // RGB keeps only the low byte of each component, so i may pass 255: 300 gives a red of 44.
    CPen pen(PS_SOLID, 1, RGB(i, 0, 0));
    CBrush brush(RGB(0, i, 0));
    CFont font;
    font.CreatePointFont(80 + i % 40, _T("Arial"));
    CRgn rgn;
    rgn.CreateRectRgn(0, 0, i, i);
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    CBitmap bitmap;
    bitmap.CreateBitmap(8, 8, 1, 32, NULL);
    CPen* pOldPen = dc.SelectObject(&pen);
    CBrush* pOldBrush = dc.SelectObject(&brush);
    CFont* pOldFont = dc.SelectObject(&font);
    CBitmap* pOldBitmap = dc.SelectObject(&bitmap);
    dc.Rectangle(0, 0, 4, 4);
    dc.TextOut(0, 0, _T("x"), 1);
    // The old objects go back in before the locals are destroyed. GDI does not delete a pen,
    // brush, font or bitmap properly while a DC still has it selected, and the cycle would then
    // leak.
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldFont);
    dc.SelectObject(pOldBitmap);
    if (pSeen != NULL)
        pSeen->assign({ pen.m_hObject, brush.m_hObject, font.m_hObject, rgn.m_hObject, bitmap.m_hObject });
}

TEST(GdiObject, NoHandlesLeakOverManyCycles)
{
    PaintCycle(0, NULL);   // GDI's own first-use objects
    // SelectObject returned temporary wrappers for the DC's original objects. They are purged
    // before the leak check is set up, so that the count starts from a settled state.
    AfxDeleteTempMaps();
    CGdiLeakCheck leaks;
    ASSERT_TRUE(leaks.IsSupported());
    std::vector<HGDIOBJ> seen;
    for (int i = 1; i <= 500; ++i)
    {
        // assign replaces the previous contents, so after the loop seen holds the five handles of
        // cycle 500 only. No later cycle can have recycled them before they are tested.
        PaintCycle(i, i % 100 == 0 ? &seen : NULL);
        if (i % 50 == 0)
            AfxDeleteTempMaps();
    }
    AfxDeleteTempMaps();
    for (HGDIOBJ h : seen)
        EXPECT_FALSE(IsLiveGdiObject(h));
    EXPECT_TRUE(leaks.NoLeak());
}

TEST(GdiObject, LeakCheckSeesObjectsLeftBehind)
{
    CGdiLeakCheck leaks;
    ASSERT_TRUE(leaks.IsSupported());
    HGDIOBJ hKept[3];
    // The unnamed CBrush dies at the end of the statement, but Detach has already emptied it, so
    // its brush stays behind as a deliberate leak.
    for (HGDIOBJ& h : hKept)
        h = CBrush(RGB(1, 2, 3)).Detach();
    // The argument is the number of extra objects tolerated: three were left behind, so 2 is too
    // few and 3 is enough.
    EXPECT_FALSE(leaks.NoLeak(2));
    EXPECT_TRUE(leaks.NoLeak(3));
    for (HGDIOBJ h : hKept)
        ::DeleteObject(h);
    EXPECT_TRUE(leaks.NoLeak());
}

TEST(GdiObject, TemporariesArePerThreadAndOwnersAreProcessWide)
{
    HPEN hPen = ::CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    CPen* pMine = CPen::FromHandle(hPen);
    CBrush brush(RGB(4, 5, 6));
    HGDIOBJ hBrush = brush.m_hObject;
    CPen* pTheirs = NULL;
    HGDIOBJ hTheirs = NULL;
    CGdiObject* pOwnerSeen = NULL;
    std::thread worker([&] {
        pTheirs = CPen::FromHandle(hPen);
        // Read inside the worker, because its temporary wrappers end with the thread. After the
        // join pTheirs is only compared as an address and must not be dereferenced.
        hTheirs = pTheirs->m_hObject;
        // Owning wrappers are found from any thread, so the worker gets &brush itself and not a
        // temporary. This has to come before the Detach that removes it.
        pOwnerSeen = CGdiObject::FromHandle(hBrush);
        brush.Detach();   // given up on another thread than the one that made it
    });
    // The join also orders the accesses: the captured variables are written by the worker and may
    // be read here only once it has finished.
    worker.join();
    EXPECT_NE(pMine, pTheirs);
    EXPECT_EQ((HGDIOBJ)hPen, hTheirs);
    EXPECT_EQ(&brush, pOwnerSeen);
    // The worker's temporaries went with the worker; the handle stays.
    EXPECT_TRUE(IsLiveGdiObject(hPen));
    EXPECT_EQ(pMine, CPen::FromHandle(hPen));
    // With no owner registered any more, the lookup has to build a temporary in this thread, so
    // its address differs from that of brush.
    CGdiObject* pBrushNow = CGdiObject::FromHandle(hBrush);
    EXPECT_NE(&brush, pBrushNow) << "the detached wrapper is still registered";
    EXPECT_EQ(NULL, brush.m_hObject);
    AfxDeleteTempMaps();
    ::DeleteObject(hPen);
    ::DeleteObject(hBrush);
}
