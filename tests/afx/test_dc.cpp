// Device contexts: ownership, selection, attribute/output pairs and drawing read back from a DIB.
#include "testpch.h"

// Checks the CDC wrapper against live GDI. Tests of ownership, selection and saved state work on
// memory DCs and compare wrapper pointers or handles with what GDI itself reports. Drawing tests
// fill a CDibCapture with a known colour, paint through the CDC handed to a Draw lambda, checking
// return values there, and read the pixels back once Draw has returned. The window tests paint
// into a live host window and capture the result. Each test builds its own DCs, and objects still
// selected at the end are swapped out before their destructors run.
TEST(DC, OwnershipFollowsCreateAttachAndDetach)
{
    HDC hCreated;
    {
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
        hCreated = dc;
        EXPECT_EQ(&dc, CDC::FromHandle(hCreated));
        EXPECT_FALSE(dc.CreateCompatibleDC(NULL)) << "an attached wrapper must not take a second DC";
        EXPECT_EQ(hCreated, dc.m_hAttribDC);
    }
    // hCreated is only a copied handle value, so it outlives the wrapper. GetObjectType answers 0
    // once that value no longer names a GDI object.
    EXPECT_EQ(0u, ::GetObjectType(hCreated)) << "the destructor did not delete its DC";

    // The test owns this DC: Detach hands it back before the wrapper's destructor could delete it,
    // so the same handle can be used again below.
    HDC hRaw = ::CreateCompatibleDC(NULL);
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(hRaw));
        EXPECT_EQ(hRaw, dc.Detach());
        EXPECT_EQ(NULL, dc.m_hDC);
        EXPECT_EQ(NULL, dc.m_hAttribDC);
    }
    EXPECT_EQ((DWORD)OBJ_MEMDC, ::GetObjectType(hRaw));

    // No permanent wrapper holds hRaw now, so FromHandle makes a temporary one. AfxDeleteTempMaps
    // frees it, and pTemp must not be used after that call.
    CDC* pTemp = CDC::FromHandle(hRaw);
    ASSERT_NE(nullptr, pTemp);
    EXPECT_EQ(hRaw, pTemp->m_hAttribDC);
    AfxDeleteTempMaps();
    EXPECT_EQ((DWORD)OBJ_MEMDC, ::GetObjectType(hRaw)) << "purging temporaries deleted the DC";
    ::DeleteDC(hRaw);

    CDC* pNone = NULL;
    EXPECT_EQ(NULL, pNone->GetSafeHdc());
    EXPECT_EQ(nullptr, CDC::FromHandle(NULL));
}

TEST(DC, SelectObjectReturnsThePreviousObjectOfItsClass)
{
    // Declared before the pens, brush, font and bitmap, so it is destroyed after them. They must
    // therefore be selected out by hand, because GDI does not delete a pen or bitmap that a DC
    // still holds.
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CPen pen1(PS_SOLID, 1, RGB(255, 0, 0)), pen2(PS_SOLID, 2, RGB(0, 255, 0));
    CBrush brush(RGB(0, 0, 255));
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, _T("Arial")));
    CBitmap bitmap;
    // One plane at one bit per pixel: a monochrome bitmap can be selected into a memory DC
    // whatever the display format is.
    ASSERT_TRUE(bitmap.CreateBitmap(2, 2, 1, 1, NULL));

    CPen* pStockPen = dc.SelectObject(&pen1);
    ASSERT_NE(nullptr, pStockPen);
    EXPECT_TRUE(pStockPen->IsKindOf(RUNTIME_CLASS(CPen)));
    // A new DC starts with the stock black pen, so the handle behind the returned wrapper can be
    // compared directly.
    EXPECT_EQ(::GetStockObject(BLACK_PEN), pStockPen->m_hObject);
    EXPECT_EQ(&pen1, dc.SelectObject(&pen2)) << "the permanent wrapper of the previous pen";
    EXPECT_EQ(&pen2, dc.GetCurrentPen());

    CBrush* pStockBrush = dc.SelectObject(&brush);
    ASSERT_NE(nullptr, pStockBrush);
    EXPECT_TRUE(pStockBrush->IsKindOf(RUNTIME_CLASS(CBrush)));
    CFont* pStockFont = dc.SelectObject(&font);
    ASSERT_NE(nullptr, pStockFont);
    EXPECT_TRUE(pStockFont->IsKindOf(RUNTIME_CLASS(CFont)));
    EXPECT_EQ(&font, dc.GetCurrentFont());
    CBitmap* pStockBitmap = dc.SelectObject(&bitmap);
    ASSERT_NE(nullptr, pStockBitmap);
    EXPECT_TRUE(pStockBitmap->IsKindOf(RUNTIME_CLASS(CBitmap)));
    EXPECT_EQ(&bitmap, dc.GetCurrentBitmap());

    // The stock object's own type decides what is replaced: NULL_PEN displaces pen2 and leaves the
    // brush alone.
    CGdiObject* pPrevious = dc.SelectStockObject(NULL_PEN);
    EXPECT_EQ(&pen2, pPrevious);
    // The cast picks the CGdiObject overload, which gets no class from its argument's static type
    // yet must still return the permanent wrapper of the displaced brush.
    EXPECT_EQ(&brush, dc.SelectObject(static_cast<CGdiObject*>(pStockBrush)));

    CRgn rgn;
    ASSERT_TRUE(rgn.CreateRectRgn(0, 0, 1, 1));
    // Selecting a region sets the clip area and returns its complexity, here one rectangle. GDI
    // keeps a copy, so rgn needs no deselection later.
    EXPECT_EQ(SIMPLEREGION, dc.SelectObject(&rgn));
    // For a region GDI returns a complexity code, not a previous object, so the generic overload
    // has no pointer to give back.
    EXPECT_EQ(nullptr, dc.SelectObject(static_cast<CGdiObject*>(&rgn)));
    EXPECT_EQ(nullptr, dc.SelectObject((CPen*)NULL));
    EXPECT_EQ((int)GDI_ERROR, dc.SelectObject((CRgn*)NULL));

    // pen2 and brush were already displaced above. These calls release the font and bitmap as
    // well, before their destructors run.
    dc.SelectObject(pStockPen);
    dc.SelectObject(pStockFont);
    dc.SelectObject(pStockBitmap);
}

TEST(DC, SettersReachBothDCsAndQueriesReadTheAttributeDC)
{
    // Output and attribute sides are two separate DCs, so a setter that reached just one of them
    // would show up.
    CDibCapture output(8, 8);
    CDC attrib;
    ASSERT_TRUE(attrib.CreateCompatibleDC(NULL));

    CDC dc;
    dc.SetOutputDC(output.GetSafeHdc());
    dc.SetAttribDC(attrib.m_hDC);
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetBkMode(TRANSPARENT);
    dc.SetMapMode(MM_ANISOTROPIC);
    EXPECT_EQ(RGB(1, 2, 3), ::GetTextColor(output.GetSafeHdc()));
    EXPECT_EQ(RGB(1, 2, 3), ::GetTextColor(attrib.m_hDC));
    EXPECT_EQ(TRANSPARENT, ::GetBkMode(output.GetSafeHdc()));
    EXPECT_EQ(MM_ANISOTROPIC, ::GetMapMode(attrib.m_hDC));

    ::SetTextColor(attrib.m_hDC, RGB(9, 9, 9));
    // The raw call changed the attribute DC alone. The output DC still holds RGB(1, 2, 3), so
    // reading 9, 9, 9 proves which one the getter asks.
    EXPECT_EQ(RGB(9, 9, 9), dc.GetTextColor());

    // Both handles belong to other objects. Clearing them leaves the destructor of dc nothing to
    // delete.
    dc.ReleaseOutputDC();
    dc.ReleaseAttribDC();
    EXPECT_EQ(NULL, dc.m_hDC);
    EXPECT_EQ(NULL, dc.m_hAttribDC);
}

TEST(DC, FillSolidRectPaintsAndKeepsTheBackgroundColour)
{
    CDibCapture cap(40, 30, RGB(255, 255, 255));
    cap.Draw([](CDC* pDC) {
        pDC->SetBkColor(RGB(10, 20, 30));
        pDC->FillSolidRect(CRect(2, 2, 12, 12), RGB(255, 0, 0));
        pDC->FillSolidRect(20, 2, 5, 6, RGB(0, 0, 255));
        // Negative extents run left and up from the point.
        pDC->FillSolidRect(35, 20, -5, -4, RGB(0, 255, 0));
        // Read after three fills in other colours, so a fill that left its own colour as the
        // background would fail here.
        EXPECT_EQ(RGB(10, 20, 30), pDC->GetBkColor());
    });
    EXPECT_TRUE(cap.RectIs(CRect(2, 2, 12, 12), RGB(255, 0, 0)));
    EXPECT_TRUE(cap.RectIs(CRect(20, 2, 25, 8), RGB(0, 0, 255)));
    // From (35, 20) with extents -5 and -4: x runs from 30 to 35 and y from 16 to 20, with the
    // right and bottom edges excluded.
    EXPECT_TRUE(cap.RectIs(CRect(30, 16, 35, 20), RGB(0, 255, 0)));
    EXPECT_TRUE(cap.PixelsAre({ { 1, 1, RGB(255, 255, 255) }, { 12, 12, RGB(255, 255, 255) },
                                { 25, 2, RGB(255, 255, 255) }, { 35, 20, RGB(255, 255, 255) } }));
}

TEST(DC, Draw3dRectFramesWithTwoColours)
{
    const COLORREF tl = RGB(255, 0, 0), br = RGB(0, 0, 255), bk = RGB(255, 255, 255);
    CDibCapture cap(20, 20, bk);
    // The rectangle excludes x = 12 and y = 10, so the last framed column is 11 and the last row
    // is 9.
    cap.Draw([&](CDC* pDC) { pDC->Draw3dRect(CRect(2, 3, 12, 10), tl, br); });
    EXPECT_TRUE(cap.PixelsAre({
        { 2, 3, tl }, { 10, 3, tl }, { 2, 8, tl },       // top row and left column
        { 11, 3, br }, { 11, 9, br }, { 2, 9, br },      // right column and bottom row own the far corners
        { 5, 5, bk }, { 12, 3, bk }, { 2, 10, bk },      // inside and outside untouched
    }));
}

TEST(DC, GradientFillRunsBetweenTheVertexColours)
{
    CDibCapture cap(256, 4, RGB(255, 0, 255));
    cap.Draw([](CDC* pDC) {
        // TRIVERTEX channels are 16 bits wide with the intensity in the high byte, so 0xFF00
        // stands for 255. Blue is constant while red and green rise from 0 across 256 pixels.
        TRIVERTEX v[2] = { { 0, 0, 0, 0, 0xFF00, 0 }, { 256, 4, 0xFF00, 0xFF00, 0xFF00, 0 } };
        // Indices into v: the upper-left vertex, then the lower-right one.
        GRADIENT_RECT r = { 0, 1 };
        EXPECT_TRUE(pDC->GradientFill(v, 2, &r, 1, GRADIENT_FILL_RECT_H));
        EXPECT_FALSE(pDC->GradientFill(NULL, 0, &r, 1, GRADIENT_FILL_RECT_H));
    });
    // At x = 128 the exact value is 255 * 128 / 256 = 127.5, and at x = 255 it is about 254, so an
    // exact match cannot be demanded.
    EXPECT_TRUE(cap.PixelsAre({ { 0, 0, RGB(0, 0, 255) }, { 255, 3, RGB(255, 255, 255) },
                                { 128, 2, RGB(128, 128, 255) } }, 2));
    // Red may stay level but not drop between neighbouring columns, which catches a ramp that
    // wraps or restarts.
    for (int x = 1; x < 256; ++x)
        ASSERT_GE(GetRValue(cap.At(x, 1)), GetRValue(cap.At(x - 1, 1))) << "x " << x;
}

TEST(DC, TextIsDrawnWhereItIsMeasured)
{
    CDibCapture cap(120, 40, RGB(255, 255, 255));
    CFont font;
    // A negative height asks for character height rather than cell height. Without antialiasing
    // the glyph pixels take the plain text colour, so ink can be counted by colour.
    ASSERT_TRUE(font.CreateFont(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, _T("Arial")));
    // Declared outside the lambda because the pixel checks after Draw are built from these
    // measurements.
    CSize extent, extentOfString;
    cap.Draw([&](CDC* pDC) {
        CFont* pOld = pDC->SelectObject(&font);
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->SetBkMode(TRANSPARENT);
        CString text(_T("HHHH"));
        extent = pDC->GetTextExtent(text);
        extentOfString = pDC->GetTextExtent(_T("HHHH"), 4);
        EXPECT_EQ(extent, pDC->GetOutputTextExtent(text));
        EXPECT_TRUE(pDC->TextOut(4, 4, text));
        // DT_CALCRECT grows this empty rectangle to the size of the text and draws nothing, so the
        // ink found later comes from TextOut.
        CRect calc(0, 0, 0, 0);
        pDC->DrawText(text, &calc, DT_CALCRECT | DT_SINGLELINE);
        EXPECT_EQ(extent.cx, calc.Width());
        TEXTMETRIC tm;
        EXPECT_TRUE(pDC->GetTextMetrics(&tm));
        EXPECT_EQ(tm.tmHeight, extent.cy);
        CString face;
        EXPECT_GT(pDC->GetTextFace(face), 0);
        EXPECT_FALSE(face.IsEmpty());
        // One entry for each character from 'H' to 'I' inclusive; a wider range would need a
        // larger array.
        int widths[2] = { 0, 0 };
        EXPECT_TRUE(pDC->GetCharWidth('H', 'I', widths));
        EXPECT_EQ(extent.cx, 4 * widths[0]);
        pDC->SelectObject(pOld);
    });
    EXPECT_EQ(extent, extentOfString);
    ASSERT_GT(extent.cx, 10);
    int inside = cap.CountColor(CRect(4, 4, 4 + extent.cx, 4 + extent.cy), RGB(0, 0, 0), 60);
    EXPECT_GT(inside, 20) << "no ink inside the measured box";
    // Starts two pixels beyond the measured width, and the next check one row below the measured
    // height, leaving a little slack for glyph overhang.
    EXPECT_TRUE(cap.RectIs(CRect(4 + extent.cx + 2, 0, 120, 40), RGB(255, 255, 255)));
    EXPECT_TRUE(cap.RectIs(CRect(0, 4 + extent.cy + 1, 120, 40), RGB(255, 255, 255)));
}

TEST(DC, DrawTextClipsToItsRectangleAndNeverWritesTheString)
{
    CDibCapture cap(100, 30, RGB(255, 255, 255));
    CString text(_T("WWWWWWWWWWWWWWWWWWWW"));
    cap.Draw([&](CDC* pDC) {
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->SetBkMode(TRANSPARENT);
        CRect rect(0, 0, 40, 30);
        // DT_MODIFYSTRING allows DrawText to write the shortened text back into its buffer. The
        // comparison after Draw shows that the CString kept its twenty letters.
        EXPECT_GT(pDC->DrawText(text, &rect, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING), 0);
        // The structure begins with its own size, followed by the tab length, two margins and the
        // count of characters drawn.
        DRAWTEXTPARAMS params = { sizeof(params), 4, 0, 0, 0 };
        CRect rect2(0, 0, 40, 30);
        pDC->DrawTextEx(text, &rect2, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING, &params);
        EXPECT_EQ(0, pDC->DrawText(_T("x"), 1, NULL, 0));
    });
    EXPECT_EQ(CString(_T("WWWWWWWWWWWWWWWWWWWW")), text);
    EXPECT_GT(cap.CountColor(CRect(0, 0, 40, 30), RGB(0, 0, 0), 60), 10);
    EXPECT_TRUE(cap.RectIs(CRect(41, 0, 100, 30), RGB(255, 255, 255)));
}

TEST(DC, OriginsAndMappingMoveTheDrawing)
{
    CDibCapture cap(40, 40, RGB(255, 255, 255));
    cap.Draw([](CDC* pDC) {
        EXPECT_EQ(CPoint(0, 0), pDC->SetViewportOrg(10, 10));
        EXPECT_EQ(CPoint(10, 10), pDC->GetViewportOrg());
        pDC->FillSolidRect(0, 0, 5, 5, RGB(255, 0, 0));
        // Device x = logical x - window origin + viewport origin, so logical 0 lands on 0 + 20 +
        // 10 = 30, while y stays at 10.
        pDC->SetWindowOrg(-20, 0);
        pDC->FillSolidRect(0, 0, 2, 2, RGB(0, 0, 255));
        CPoint pt(0, 0);
        pDC->LPtoDP(&pt);
        EXPECT_EQ(CPoint(30, 10), pt);
        pDC->DPtoLP(&pt);
        EXPECT_EQ(CPoint(0, 0), pt);
        // Returns the origin before the move, and the offset brings it back to (0, 0).
        EXPECT_EQ(CPoint(10, 10), pDC->OffsetViewportOrg(-10, -10));
    });
    EXPECT_TRUE(cap.RectIs(CRect(10, 10, 15, 15), RGB(255, 0, 0)));
    EXPECT_TRUE(cap.RectIs(CRect(30, 10, 32, 12), RGB(0, 0, 255)));
    EXPECT_TRUE(cap.PixelIs(9, 9, RGB(255, 255, 255)));

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    // The mode must come first: in the default MM_TEXT mode GDI ignores changes to the extents.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(50, -200);
    CSize size(10, 10);
    dc.LPtoDP(&size);
    // Width scales by 50 / 100, so 10 becomes 5. Height scales by -200 / 100, so 10 becomes -20
    // and is reported as 20.
    EXPECT_EQ(CSize(5, 20), size) << "sizes scale without signs or origins";
    dc.DPtoLP(&size);
    EXPECT_EQ(CSize(10, 10), size);
}

TEST(DC, ClippingLimitsTheFill)
{
    CDibCapture cap(30, 30, RGB(255, 255, 255));
    cap.Draw([](CDC* pDC) {
        EXPECT_NE(ERROR, pDC->IntersectClipRect(CRect(5, 5, 20, 20)));
        // The hole makes the region complex, yet the bounding box below is still the full outer
        // rectangle.
        EXPECT_NE(ERROR, pDC->ExcludeClipRect(10, 10, 12, 12));
        CRect box;
        EXPECT_EQ(COMPLEXREGION, pDC->GetClipBox(&box));
        EXPECT_EQ(CRect(5, 5, 20, 20), box);
        EXPECT_FALSE(pDC->PtVisible(2, 2));
        EXPECT_TRUE(pDC->PtVisible(6, 6));
        EXPECT_FALSE(pDC->RectVisible(CRect(0, 0, 4, 4)));
        pDC->FillSolidRect(0, 0, 30, 30, RGB(0, 128, 0));
        // Drops the clip, so the second region is not judged together with the first. The fill
        // that follows again covers the whole surface, and clipping alone confines it to three by
        // three pixels.
        pDC->SelectClipRgn(NULL);
        CRgn rgn;
        rgn.CreateRectRgn(25, 25, 28, 28);
        pDC->SelectClipRgn(&rgn);
        pDC->FillSolidRect(0, 0, 30, 30, RGB(0, 0, 255));
        pDC->SelectClipRgn(NULL);
    });
    EXPECT_TRUE(cap.RectIs(CRect(5, 5, 10, 20), RGB(0, 128, 0)));
    // In order: just outside the first clip, inside its hole, on its excluded corner, and inside
    // the second region.
    EXPECT_TRUE(cap.PixelsAre({ { 4, 4, RGB(255, 255, 255) }, { 11, 11, RGB(255, 255, 255) },
                                { 20, 20, RGB(255, 255, 255) }, { 26, 26, RGB(0, 0, 255) } }));
}

TEST(DC, ShapesPathsAndRegionsFillWithTheSelectedObjects)
{
    CDibCapture cap(60, 40, RGB(255, 255, 255));
    cap.Draw([](CDC* pDC) {
        CBrush red(RGB(255, 0, 0));
        // A null pen suppresses outlines, so the ellipse and triangle show the brush colour alone.
        CPen none(PS_NULL, 0, RGB(0, 0, 0));
        CBrush* pOldBrush = pDC->SelectObject(&red);
        CPen* pOldPen = pDC->SelectObject(&none);
        pDC->Ellipse(0, 0, 21, 21);
        // The slanted side lies on x + y = 50: (32, 2) sums to 34 and is inside, (48, 18) sums to
        // 66 and is outside.
        POINT tri[] = { { 30, 0 }, { 50, 0 }, { 30, 20 } };
        pDC->Polygon(tri, 3);
        // Puts the stock black pen back, which the line drawn further down relies on.
        pDC->SelectObject(pOldPen);

        CBrush blue(RGB(0, 0, 255));
        pDC->SelectObject(&blue);
        // Until EndPath the rectangle is recorded rather than drawn. FillPath then paints it with
        // the selected blue brush.
        EXPECT_TRUE(pDC->BeginPath());
        pDC->Rectangle(0, 25, 10, 35);
        EXPECT_TRUE(pDC->EndPath());
        EXPECT_TRUE(pDC->FillPath());

        CRgn rgn;
        rgn.CreateRectRgn(40, 25, 50, 35);
        CBrush green(RGB(0, 255, 0));
        // FillRgn takes its brush as an argument, so green is used without being selected.
        EXPECT_TRUE(pDC->FillRgn(&rgn, &green));
        pDC->MoveTo(55, 0);
        EXPECT_TRUE(pDC->LineTo(55, 30));
        // LineTo moves the current position to the end point, although the pixel there is not
        // drawn.
        EXPECT_EQ(CPoint(55, 30), pDC->GetCurrentPosition());
        // The local brushes are destroyed when the lambda returns, so the original one must be
        // selected again first.
        pDC->SelectObject(pOldBrush);
    });
    EXPECT_TRUE(cap.PixelsAre({
        { 10, 10, RGB(255, 0, 0) }, { 0, 0, RGB(255, 255, 255) },    // ellipse centre, corner
        { 32, 2, RGB(255, 0, 0) }, { 48, 18, RGB(255, 255, 255) },   // triangle
        { 5, 30, RGB(0, 0, 255) }, { 45, 30, RGB(0, 255, 0) },      // path, region
        { 55, 15, RGB(0, 0, 0) },                                   // line in the stock black pen
    }));
}

TEST(DC, BlendsAndTransparentCopies)
{
    // Source: left half pre-multiplied half-transparent red, right half magenta key.
    CDibCapture source(20, 10, RGB(0, 0, 0));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
        {
            // Stride counts bytes, so the row is found on the byte pointer before the cast and x
            // then steps in whole 32-bit pixels.
            DWORD* p = reinterpret_cast<DWORD*>(source.Bits() + y * source.Stride()) + x;
            *p = x < 10 ? 0x80800000u : 0x00FF00FFu;
        }

    CDibCapture cap(20, 20, RGB(255, 255, 255));
    cap.Draw([&](CDC* pDC) {
        CDC* pSrc = source.GetDC();
        // A constant alpha of 255 leaves the blending entirely to the alpha stored in the source
        // pixels.
        BLENDFUNCTION blend = { AC_SRC_OVER, 0, 255, AC_SRC_ALPHA };
        EXPECT_TRUE(pDC->AlphaBlend(0, 0, 10, 10, pSrc, 0, 0, 10, 10, blend));
        pDC->FillSolidRect(0, 10, 20, 10, RGB(0, 0, 255));
        EXPECT_TRUE(pDC->TransparentBlt(0, 10, 20, 10, pSrc, 0, 0, 20, 10, RGB(255, 0, 255)));
        // Source x starts at 15, inside the magenta half, so a plain copy must carry the key
        // colour across.
        EXPECT_TRUE(pDC->BitBlt(10, 0, 5, 5, pSrc, 15, 0, SRCCOPY));
        EXPECT_FALSE(pDC->AlphaBlend(0, 0, 1, 1, NULL, 0, 0, 1, 1, blend));
    });
    EXPECT_TRUE(cap.PixelsAre({
        { 5, 5, RGB(255, 127, 127) },     // 0x80 red over white
        { 15, 15, RGB(0, 0, 255) },       // key colour left the background
        { 12, 2, RGB(255, 0, 255) },      // plain copy of the key colour
    }, 1));
    // TransparentBlt skips the key colour but does not blend, so the stored red of 0x80 arrives as
    // 128.
    EXPECT_TRUE(cap.PixelIs(5, 15, RGB(128, 0, 0), 1)) << "colour part of the pre-multiplied source";
}

TEST(DC, EmptyWrapperFailsQuietly)
{
    CDC dc;
    CRect rect(0, 0, 10, 10);
    EXPECT_FALSE(dc.Rectangle(&rect));
    EXPECT_FALSE(dc.TextOut(0, 0, CString(_T("x"))));
    EXPECT_EQ(0, dc.DrawText(_T("x"), 1, &rect, 0));
    EXPECT_EQ(CSize(0, 0), dc.GetTextExtent(_T("x"), 1));
    EXPECT_EQ(CLR_INVALID, dc.GetPixel(0, 0));
    EXPECT_EQ(ERROR, dc.GetClipBox(&rect));
    EXPECT_EQ(nullptr, dc.GetCurrentFont());
    EXPECT_FALSE(dc.DeleteDC());
    // These three calls return nothing to compare; the test is that they come back without a DC,
    // and in two cases with a null brush or rectangle.
    dc.FillSolidRect(&rect, RGB(1, 1, 1));
    dc.FillRect(&rect, NULL);
    dc.Draw3dRect(NULL, 0, 0);
    EXPECT_FALSE(dc.BitBlt(0, 0, 1, 1, NULL, 0, 0, SRCCOPY));
}

TEST(DC, SaveAndRestoreState)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    dc.SetTextColor(RGB(1, 1, 1));
    int nSaved = dc.SaveDC();
    ASSERT_NE(0, nSaved);
    dc.SetTextColor(RGB(2, 2, 2));
    dc.SetViewportOrg(5, 5);
    // Both the colour and the origin were changed after SaveDC, so one restore to the saved level
    // has to undo the two together.
    EXPECT_TRUE(dc.RestoreDC(nSaved));
    EXPECT_EQ(RGB(1, 1, 1), dc.GetTextColor());
    EXPECT_EQ(CPoint(0, 0), dc.GetViewportOrg());
}

class WindowDC : public HostWindowTest
{
};

TEST_F(WindowDC, PaintDCPaintsTheInvalidAreaOfItsWindow)
{
    CRect painted;
    bool bPainted = false;
    m_host.m_onMessage = [&](UINT message, WPARAM, LPARAM, LRESULT* pResult) {
        if (message != WM_PAINT)
            return false;
        // The constructor calls BeginPaint, which fills m_ps, and the destructor calls EndPaint on
        // leaving the handler. The rectangle is copied out because m_ps goes with dc.
        CPaintDC dc(&m_host);
        EXPECT_NE(nullptr, dc.GetSafeHdc());
        EXPECT_EQ(&m_host, dc.GetWindow());
        painted = dc.m_ps.rcPaint;
        dc.FillSolidRect(&dc.m_ps.rcPaint, RGB(200, 0, 0));
        bPainted = true;
        *pResult = 0;
        return true;
    };
    CRect part(10, 10, 50, 40);
    m_host.InvalidateRect(&part, FALSE);
    // UpdateWindow sends WM_PAINT straight to the window procedure, so the handler has run by the
    // time it returns and no message loop is needed.
    m_host.UpdateWindow();
    ASSERT_TRUE(bPainted);
    EXPECT_EQ(part, painted);
    EXPECT_FALSE(::GetUpdateRect(m_host, NULL, FALSE)) << "EndPaint did not validate";

    // Whether the null display keeps what was painted decides how controls can be captured.
    CDibCapture grab(60, 60, RGB(1, 2, 3));
    ASSERT_TRUE(grab.GrabScreen(m_host));
    EXPECT_TRUE(grab.PixelIs(20, 20, RGB(200, 0, 0)));
    EXPECT_TRUE(grab.PixelIs(55, 55, RGB(255, 255, 255)));
}

TEST_F(WindowDC, ClientAndWindowDCsAreReleased)
{
    {
        CClientDC dc(&m_host);
        ASSERT_NE(nullptr, dc.GetSafeHdc());
        EXPECT_EQ(&m_host, dc.GetWindow());
        dc.FillSolidRect(0, 0, 30, 30, RGB(0, 90, 0));
    }
    CDibCapture grab(40, 40, RGB(1, 2, 3));
    ASSERT_TRUE(grab.GrabScreen(m_host));
    EXPECT_TRUE(grab.PixelIs(5, 5, RGB(0, 90, 0)));
    {
        CWindowDC dc(&m_host);
        EXPECT_NE(nullptr, dc.GetSafeHdc());
        // A null window selects the whole screen, whereas the CPaintDC below, built on null, ends
        // up with no DC.
        CClientDC screen(NULL);
        EXPECT_NE(nullptr, screen.GetSafeHdc());
        EXPECT_GT(screen.GetDeviceCaps(HORZRES), 0);
    }
    CPaintDC none(NULL);
    EXPECT_EQ(NULL, none.GetSafeHdc());
}

TEST_F(WindowDC, PrintMessagesPaintIntoACapture)
{
    m_host.m_clrBackground = RGB(0, 0, 160);
    // The starting colour differs from the host background, so a capture left unpainted would fail
    // the pixel check.
    CDibCapture print(50, 50, RGB(1, 2, 3));
    ASSERT_TRUE(print.PrintWindow(m_host, PRF_CLIENT | PRF_ERASEBKGND));
    EXPECT_TRUE(print.PixelIs(25, 25, RGB(0, 0, 160)));
}
