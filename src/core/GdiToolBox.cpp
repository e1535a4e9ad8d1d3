/*
 * Loads images, copies bitmaps, draws gradients and small controls, and lets a child window show
 * its parent's background. Resource loads pass through the memory loader, and the CBitmap variants
 * decode into a temporary CImage whose handle they take over. For backgrounds, CreateBackgroundDC
 * prepares the parent's kept copy, DrawParentBackground sends a request that is listed per thread
 * while it runs, and AnswerChildBackground copies from the kept DC if it finds the request there.
 * An answer of 0 makes the child fall back to the parent's ordinary erase message.
 */
#include "stdafx.h"
#include "core/GdiToolBox.h"
#include "core/PBRendererManager.h"
#include <commoncontrols.h>
#include <shellapi.h>
#include <shlwapi.h>
#include <math.h>
#include <algorithm>

namespace
{

// Mixes one channel in 64ths: i = 0 gives from, and i = 32 between 0 and 255 gives 8160 >> 6 =
// 127. The callers stop at i = 63, so the last band comes close to the end colour without reaching
// it.
BYTE Blend64(int from, int to, int i)
{
    return (BYTE)((from * (64 - i) + to * i) >> 6);
}

COLORREF BandColor(COLORREF from, COLORREF to, int i)
{
    return RGB(Blend64(GetRValue(from), GetRValue(to), i), Blend64(GetGValue(from), GetGValue(to), i),
               Blend64(GetBValue(from), GetBValue(to), i));
}

// Signed arithmetic lets a channel fall as well as rise: from 200 to 100 with k = 1 and n = 4
// gives 175. n must not be zero; the callers reject empty rectangles first.
COLORREF RampColor(COLORREF from, COLORREF to, int k, int n)
{
    return RGB(GetRValue(from) + (GetRValue(to) - GetRValue(from)) * k / n,
               GetGValue(from) + (GetGValue(to) - GetGValue(from)) * k / n,
               GetBValue(from) + (GetBValue(to) - GetBValue(from)) * k / n);
}

// The caller owns the returned bitmap. The memory behind ppBits belongs to it and goes away when
// the bitmap is deleted. A negative height puts the top row first in memory.
HBITMAP CreateDib(int cx, int cy, WORD bits, bool topDown, void** ppBits)
{
    BITMAPINFO bmi;
    ZeroMemory(&bmi, sizeof(bmi));
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = topDown ? -cy : cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = bits;
    bmi.bmiHeader.biCompression = BI_RGB;
    return ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, ppBits, NULL, 0);
}

// Requests made through SendChildBackgroundRequest on this thread and not yet answered; the
// parent side dereferences only pointers found here.
struct ChildBkgndRequest
{
    WPARAM wParam;
    LPARAM lParam;
    ChildBkgndRequest* pPrev;
};
// Head of a linked list whose nodes live on the stack of the functions making the requests. Being
// per thread, it needs no lock.
thread_local ChildBkgndRequest* t_pPendingRequests = NULL;

// Links a request in for the lifetime of the object. Objects must end in reverse order of
// creation, as locals do, because the destructor simply restores the previous head; this also
// covers a request made while another is being answered.
class CPendingRequest
{
public:
    CPendingRequest(WPARAM wParam, LPARAM lParam)
    {
        m_request.wParam = wParam;
        m_request.lParam = lParam;
        m_request.pPrev = t_pPendingRequests;
        t_pPendingRequests = &m_request;
    }
    ~CPendingRequest() { t_pPendingRequests = m_request.pPrev; }

    // Compares the two values as plain numbers and dereferences neither, so it can be asked about
    // arbitrary message parameters.
    static bool IsPending(WPARAM wParam, LPARAM lParam)
    {
        for (const ChildBkgndRequest* p = t_pPendingRequests; p != NULL; p = p->pPrev)
            if (p->wParam == wParam && p->lParam == lParam)
                return true;
        return false;
    }

private:
    ChildBkgndRequest m_request;
};

// Frees the bitmap held so far, since Attach expects an empty wrapper. Detach gives up the image's
// ownership, so its destructor does not delete the handle now held by pBitmap.
BOOL AttachImage(CBitmap* pBitmap, CImage& image)
{
    pBitmap->DeleteObject();
    return pBitmap->Attach(image.Detach());
}

} // namespace

BOOL CGdiToolBox::LoadImageFromResource(CImage* pImage, HINSTANCE hInstance, UINT nID, LPCSTR lpszType)
{
    if (pImage == NULL || lpszType == NULL)
        return FALSE;
    // The old picture goes before the lookup, so after a failure the image is empty rather than
    // unchanged.
    if (!pImage->IsNull())
        pImage->Destroy();
    HRSRC hRes = ::FindResource(hInstance, MAKEINTRESOURCE(nID), lpszType);
    if (hRes == NULL)
        return FALSE;
    DWORD dwSize = ::SizeofResource(hInstance, hRes);
    HGLOBAL hData = ::LoadResource(hInstance, hRes);
    void* pData = hData != NULL ? ::LockResource(hData) : NULL;
    if (pData == NULL || dwSize == 0)
        return FALSE;
    return LoadImageFromMemory(pImage, pData, dwSize);
}

// Unlike the CImage variant, a failed load leaves the bitmap as it was, because it is replaced
// only after the temporary image has been decoded.
BOOL CGdiToolBox::LoadImageFromResource(CBitmap* pBitmap, HINSTANCE hInstance, UINT nID, LPCSTR lpszType)
{
    CImage image;
    if (pBitmap == NULL || !LoadImageFromResource(&image, hInstance, nID, lpszType))
        return FALSE;
    return AttachImage(pBitmap, image);
}

BOOL CGdiToolBox::LoadImageFromDisk(CImage* pImage, const CString& strPath)
{
    if (pImage == NULL || strPath.IsEmpty())
        return FALSE;
    if (!pImage->IsNull())
        pImage->Destroy();
    return SUCCEEDED(pImage->Load(strPath)) && !pImage->IsNull();
}

BOOL CGdiToolBox::LoadImageFromDisk(CBitmap* pBitmap, const CString& strPath)
{
    CImage image;
    if (pBitmap == NULL || !LoadImageFromDisk(&image, strPath))
        return FALSE;
    return AttachImage(pBitmap, image);
}

BOOL CGdiToolBox::LoadImageFromMemory(CImage* pImage, void* pData, DWORD dwSize)
{
    if (pImage == NULL || pData == NULL || dwSize == 0)
        return FALSE;
    if (!pImage->IsNull())
        pImage->Destroy();
    // The stream needs a movable global block, so the caller's bytes are copied into one; pData
    // itself need not be global memory.
    HGLOBAL hMem = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, dwSize);
    if (hMem == NULL)
        return FALSE;
    BOOL bLoaded = FALSE;
    if (void* pMem = ::GlobalLock(hMem))
    {
        memcpy(pMem, pData, dwSize);
        ::GlobalUnlock(hMem);
        IStream* pStream = NULL;
        // FALSE keeps ownership of the block here: the stream's release does not free it, and
        // GlobalFree below does so on success and failure alike.
        if (SUCCEEDED(::CreateStreamOnHGlobal(hMem, FALSE, &pStream)))
        {
            bLoaded = SUCCEEDED(pImage->Load(pStream)) && !pImage->IsNull();
            pStream->Release();
        }
    }
    ::GlobalFree(hMem);
    return bLoaded;
}

BOOL CGdiToolBox::LoadImageFromMemory(CBitmap* pBitmap, void* pData, DWORD dwSize)
{
    CImage image;
    if (pBitmap == NULL || !LoadImageFromMemory(&image, pData, dwSize))
        return FALSE;
    return AttachImage(pBitmap, image);
}

// Size of one cell of a picture holding a grid of images. Division rounds down, so 100 pixels in 3
// columns give 33. Counts of zero or less yield an empty size before anything is loaded.
CSize CGdiToolBox::GetPictureSize(HINSTANCE hInstance, UINT nID, LPCSTR lpszType, int nColumns, int nRows)
{
    CImage image;
    if (nColumns <= 0 || nRows <= 0 || !LoadImageFromResource(&image, hInstance, nID, lpszType))
        return CSize(0, 0);
    return CSize(image.GetWidth() / nColumns, image.GetHeight() / nRows);
}

CSize CGdiToolBox::GetIconSize(HICON hIcon)
{
    ICONINFO info;
    if (hIcon == NULL || !::GetIconInfo(hIcon, &info))
        return CSize(0, 0);
    CSize size(0, 0);
    BITMAP bm;
    if (info.hbmColor != NULL && ::GetObject(info.hbmColor, sizeof(bm), &bm))
        size = CSize(bm.bmWidth, bm.bmHeight);
    else if (info.hbmMask != NULL && ::GetObject(info.hbmMask, sizeof(bm), &bm))
        size = CSize(bm.bmWidth, bm.bmHeight / 2);  // monochrome: AND and XOR masks stacked
    // GetIconInfo hands out new bitmaps that the caller must delete, or each call would leak GDI
    // objects.
    if (info.hbmColor != NULL)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask != NULL)
        ::DeleteObject(info.hbmMask);
    return size;
}

// Scales the colour channels by alpha, the form AlphaBlend expects for per-pixel alpha. Run it
// once per bitmap: 200 at alpha 128 becomes 100, and a second pass would make it 50.
BOOL CGdiToolBox::PreMultiplyAlpha(HBITMAP hBitmap)
{
    DIBSECTION ds;
    // GetObject fills a whole DIBSECTION only for DIB sections; for other bitmaps the returned
    // size differs and there are no bits to reach.
    if (hBitmap == NULL || ::GetObject(hBitmap, sizeof(ds), &ds) != (int)sizeof(ds))
        return FALSE;
    if (ds.dsBm.bmBitsPixel != 32 || ds.dsBm.bmBits == NULL)
        return FALSE;
    ::GdiFlush();
    BYTE* pRow = static_cast<BYTE*>(ds.dsBm.bmBits);
    // Steps by the stored row width. Row order does not matter, as each pixel is changed on its
    // own.
    for (int y = 0; y < ds.dsBm.bmHeight; ++y, pRow += ds.dsBm.bmWidthBytes)
    {
        BYTE* p = pRow;
        for (int x = 0; x < ds.dsBm.bmWidth; ++x, p += 4)
        {
            p[0] = (BYTE)(p[0] * p[3] / 255);
            p[1] = (BYTE)(p[1] * p[3] / 255);
            p[2] = (BYTE)(p[2] * p[3] / 255);
        }
    }
    return TRUE;
}

// Replaces pDst with a new screen-compatible bitmap of cx by cy; x and y are the position inside
// that new bitmap, srcX and srcY the one in the source.
BOOL CGdiToolBox::CopyBitmap(CBitmap* pDst, int x, int y, int cx, int cy, CBitmap* pSrc, int srcX, int srcY)
{
    if (pDst == NULL || pSrc == NULL || pSrc->GetSafeHandle() == NULL || cx <= 0 || cy <= 0)
        return FALSE;
    CWnd* pDesktop = CWnd::GetDesktopWindow();
    CDC* pScreenDC = pDesktop != NULL ? pDesktop->GetDC() : NULL;
    if (pScreenDC == NULL)
        return FALSE;

    // The new bitmap is filled before the old one goes, so pDst may also be pSrc.
    BOOL bDone = FALSE;
    CBitmap bmpNew;
    CDC dcSrc, dcDst;
    if (bmpNew.CreateCompatibleBitmap(pScreenDC, cx, cy) && dcSrc.CreateCompatibleDC(pScreenDC) &&
        dcDst.CreateCompatibleDC(pScreenDC))
    {
        CBitmap* pOldSrc = dcSrc.SelectObject(pSrc);
        CBitmap* pOldDst = dcDst.SelectObject(&bmpNew);
        // Selecting fails for a bitmap that is already selected into another DC; the copy is then
        // skipped and pDst keeps its content.
        if (pOldSrc != NULL && pOldDst != NULL)
            bDone = dcDst.BitBlt(x, y, cx, cy, &dcSrc, srcX, srcY, SRCCOPY);
        // Both bitmaps must leave their DCs before the old one is deleted and the new one handed
        // over.
        if (pOldSrc != NULL)
            dcSrc.SelectObject(pOldSrc);
        if (pOldDst != NULL)
            dcDst.SelectObject(pOldDst);
    }
    pDesktop->ReleaseDC(pScreenDC);
    if (!bDone)
        return FALSE;
    pDst->DeleteObject();
    return pDst->Attach(bmpNew.Detach());
}

// Draws one-pixel rows from top to bottom. The divisor is the height, so the last row stops one
// step short of clrBottom: 0 to 100 over 4 rows gives 0, 25, 50, 75.
void CGdiToolBox::DrawGraduateRect(CDC* pDC, const CRect& rect, COLORREF clrTop, COLORREF clrBottom)
{
    int h = rect.Height();
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || h <= 0 || rect.Width() <= 0)
        return;
    for (int k = 0; k < h; ++k)
        pDC->FillSolidRect(rect.left, rect.top + k, rect.Width(), 1, RampColor(clrTop, clrBottom, k, h));
}

// The same ramp drawn in one-pixel columns, stopping one step short of clrRight.
void CGdiToolBox::DrawGraduateRectH(CDC* pDC, const CRect& rect, COLORREF clrLeft, COLORREF clrRight)
{
    int w = rect.Width();
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || w <= 0 || rect.Height() <= 0)
        return;
    for (int k = 0; k < w; ++k)
        pDC->FillSolidRect(rect.left + k, rect.top, 1, rect.Height(), RampColor(clrLeft, clrRight, k, w));
}

// Draws up to 64 bands into an off-screen DIB and copies it over in one go. Horizontally clrFrom
// is at the left; vertically it is at the bottom and clrTo at the top. The percentages reserve
// solid strips at the top or left (start) and at the bottom or right (end).
void CGdiToolBox::FillGradient(CDC* pDC, CRect rect, COLORREF clrFrom, COLORREF clrTo, int nVertical,
                               int nStartPercent, int nEndPercent)
{
    rect.NormalizeRect();
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || rect.IsRectEmpty())
        return;
    const int cx = rect.Width(), cy = rect.Height();
    void* pBits = NULL;
    HBITMAP hDib = CreateDib(cx, cy, 32, true, &pBits);
    if (hDib == NULL)
        return;
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(pDC))
    {
        ::DeleteObject(hDib);
        return;
    }
    HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), hDib);

    CRect area(0, 0, cx, cy);
    if (clrFrom == clrTo)
    {
        dcMem.FillSolidRect(area, clrFrom);
    }
    else
    {
        const int extent = nVertical ? cy : cx;
        const int start = nStartPercent > 0 ? std::min(nStartPercent, 100) : 0;
        const int end = nEndPercent > 0 ? std::min(nEndPercent, 100) : 0;
        // With an extent of 200, start 10 and end 20, the strips take 20 and 40 pixels and the
        // gradient gets the 140 between them.
        const int startBand = extent * start / 100, endBand = extent * end / 100;
        if (startBand > 0)
        {
            if (nVertical)
                dcMem.FillSolidRect(0, 0, cx, startBand, clrTo);
            else
                dcMem.FillSolidRect(0, 0, startBand, cy, clrFrom);
        }
        if (endBand > 0)
        {
            if (nVertical)
                dcMem.FillSolidRect(0, cy - endBand, cx, endBand, clrFrom);
            else
                dcMem.FillSolidRect(cx - endBand, 0, endBand, cy, clrTo);
        }
        if (nVertical)
        {
            area.top += startBand;
            area.bottom -= endBand;
        }
        else
        {
            area.left += startBand;
            area.right -= endBand;
        }
        // Beyond 100 percent in total the strips overlap and nothing is left between them; the end
        // strip, drawn later, wins there.
        if (start + end <= 100)
        {
            const int span = nVertical ? area.Height() : area.Width();
            for (int i = 0; i < 64; ++i)
            {
                // Each band starts where the previous one ended, so rounding leaves no gaps: a
                // span of 140 begins with 0-2 and 2-4. In spans under 64 some bands are empty and
                // skipped.
                int a = span * i / 64, b = span * (i + 1) / 64;
                if (a == b)
                    continue;
                COLORREF color = BandColor(clrFrom, clrTo, i);
                if (nVertical)
                    dcMem.FillSolidRect(area.left, area.bottom - b, cx, b - a, color);
                else
                    dcMem.FillSolidRect(area.left + a, 0, b - a, cy, color);
            }
        }
    }

    ::GdiFlush();
    DWORD* pPixel = static_cast<DWORD*>(pBits);
    // GDI fills leave the alpha byte at zero, so it is set to opaque here. Rows of 32-bit pixels
    // have no padding, which lets one loop run over the whole image. The flush above must come
    // first, as GDI may still have drawing queued.
    for (int n = cx * cy; n > 0; --n, ++pPixel)
        *pPixel |= 0xFF000000;
    pDC->BitBlt(rect.left, rect.top, cx, cy, &dcMem, 0, 0, SRCCOPY);
    ::SelectObject(dcMem.GetSafeHdc(), hOld);
    dcMem.DeleteDC();
    ::DeleteObject(hDib);
}

void CGdiToolBox::DrawGradient(CDC* pDC, CRect rect, COLORREF clrFrom, COLORREF clrTo, int nAngle)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || rect.Width() < 1 || rect.Height() < 1)
        return;
    if (clrFrom == clrTo)
    {
        CBrush brush(clrFrom);
        pDC->FillRect(&rect, &brush);
        return;
    }
    // The four right angles have straight bands and go to FillGradient, with the colours swapped
    // for 180 and 270. Other values, including ones outside 0 to 360, take the slanted path below.
    switch (nAngle)
    {
    case 0:
    case 360: FillGradient(pDC, rect, clrFrom, clrTo, 0, 0, 0); return;
    case 90: FillGradient(pDC, rect, clrFrom, clrTo, 1, 0, 0); return;
    case 180: FillGradient(pDC, rect, clrTo, clrFrom, 0, 0, 0); return;
    case 270: FillGradient(pDC, rect, clrTo, clrFrom, 1, 0, 0); return;
    default: break;
    }

    const int cx = rect.Width(), cy = rect.Height();
    CDC dcMem;
    CBitmap bmp;
    if (!dcMem.CreateCompatibleDC(pDC) || !bmp.CreateCompatibleBitmap(pDC, cx, cy))
        return;
    CBitmap* pOldBmp = dcMem.SelectObject(&bmp);
    // Without the null pen the DC's default black pen would outline each band.
    CGdiObject* pOldPen = dcMem.SelectStockObject(NULL_PEN);
    CBrush* pOldBrush = NULL;

    // Horizontal offset between the top and bottom edge of a band. At 45 degrees and height 100 it
    // is -70; with a width of 200 the bands then span 270 pixels, so the slanted ends still cover
    // the corners. A positive offset starts the bands left of the rectangle instead.
    const int shift = (int)(cos((nAngle + 180) * 3.14159265358979323846 / 180.0) * cy);
    const int span = abs(shift) + cx;
    const int start = shift < 1 ? 0 : -shift;
    for (int i = 0; i < 64; ++i)
    {
        int x0 = start + ((i * span) >> 6), x1 = start + (((i + 1) * span) >> 6);
        if (x0 == x1)
            continue;
        CBrush brush(BandColor(clrFrom, clrTo, i));
        CBrush* pPrev = dcMem.SelectObject(&brush);
        // Only the first selection returns the DC's original brush; later ones return the stock
        // brush selected at the end of the previous round.
        if (pOldBrush == NULL)
            pOldBrush = pPrev;
        POINT pts[4] = { { x0, 0 }, { x1, 0 }, { x1 + shift, cy }, { x0 + shift, cy } };
        dcMem.Polygon(pts, 4);
        // The band's brush goes out of scope: keep a stock brush selected meanwhile.
        dcMem.SelectStockObject(NULL_BRUSH);
    }
    pDC->BitBlt(rect.left, rect.top, cx, cy, &dcMem, 0, 0, SRCCOPY);
    // The originals go back before the local bitmap is destroyed, which happens ahead of its DC.
    if (pOldBrush != NULL)
        dcMem.SelectObject(pOldBrush);
    dcMem.SelectObject(pOldPen);
    dcMem.SelectObject(pOldBmp);
}

// Repeats the source tile without stretching. The last column and row are cut to fit: a width of
// 100 with 30-pixel tiles is drawn as 30, 30, 30 and 10.
BOOL CGdiToolBox::TileBlt(CDC* pDstDC, const CRect* pDstRect, CDC* pSrcDC, const CRect* pSrcRect)
{
    if (pDstDC == NULL || pSrcDC == NULL || pDstRect == NULL || pSrcRect == NULL ||
        pDstDC->GetSafeHdc() == NULL || pSrcDC->GetSafeHdc() == NULL)
        return FALSE;
    const int tileW = pSrcRect->Width(), tileH = pSrcRect->Height();
    if (tileW <= 0 || tileH <= 0)
        return FALSE;
    // The size check above matters here, since a zero tile size would keep the loops from
    // advancing.
    for (int y = pDstRect->top; y < pDstRect->bottom; y += tileH)
    {
        int h = std::min(tileH, (int)pDstRect->bottom - y);
        for (int x = pDstRect->left; x < pDstRect->right; x += tileW)
        {
            int w = std::min(tileW, (int)pDstRect->right - x);
            pDstDC->BitBlt(x, y, w, h, pSrcDC, pSrcRect->left, pSrcRect->top, SRCCOPY);
        }
    }
    return TRUE;
}

// Draws a framed minus sign, and adds the vertical stroke that makes it a plus when nExpanded is
// 0.
void CGdiToolBox::OnDrawExpandingBox(CDC* pDC, CRect rect, int nExpanded, COLORREF color)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL)
        return;
    pDC->Draw3dRect(&rect, color, color);
    CRect inner = rect;
    // Keeps the sign clear of the frame. A 9 by 9 box at the origin leaves 2 to 7, and as LineTo
    // omits its end point the stroke covers pixels 2 to 6, centred on 4.
    inner.DeflateRect(2, 2);
    CPen pen(PS_SOLID, 1, color);
    CPen* pOldPen = pDC->SelectObject(&pen);
    int y = inner.top + inner.Height() / 2;
    pDC->MoveTo(inner.left, y);
    pDC->LineTo(inner.right, y);
    if (nExpanded == 0)
    {
        int x = inner.left + inner.Width() / 2;
        pDC->MoveTo(x, inner.top);
        pDC->LineTo(x, inner.bottom);
    }
    pDC->SelectObject(pOldPen);
}

// Shrinks the rectangle around its centre, each axis on its own: 10 to 110 with cx = 40 becomes 40
// to 80. A size of -1, or one not smaller than the rectangle, leaves that axis alone.
void CGdiToolBox::RectCenter(CRect& rect, int cx, int cy)
{
    if (cx != -1 && cx < rect.Width())
    {
        rect.left += (rect.Width() - cx) / 2;
        rect.right = rect.left + cx;
    }
    if (cy != -1 && cy < rect.Height())
    {
        rect.top += (rect.Height() - cy) / 2;
        rect.bottom = rect.top + cy;
    }
}

void CGdiToolBox::OnDrawAnimalProgressBar(CDC* pDC, CRect rcFrame, CRect rcProgress, int nStyle)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL)
        return;
    PBRendererManager::GetInstance()->Draw(pDC, rcFrame, rcProgress, nStyle);
}

// Asks the parent for its kept background first and falls back to its erase handler. TRUE means
// one of the two returned nonzero.
BOOL CGdiToolBox::DrawParentBackground(CWnd* pChild, CDC* pDC)
{
    if (pChild == NULL || !::IsWindow(pChild->GetSafeHwnd()) || pDC == NULL || pDC->GetSafeHdc() == NULL)
        return FALSE;
    CWnd* pParent = pChild->GetParent();
    if (pParent == NULL)
        return FALSE;

    // The caller's clip region is put back afterwards.
    CRgn rgnOld;
    // GetClipRgn needs an existing region to fill. It returns 1 only if the DC has a clip region,
    // and that result decides between restoring it and removing clipping.
    rgnOld.CreateRectRgn(0, 0, 0, 0);
    const bool bHadClip = ::GetClipRgn(pDC->GetSafeHdc(), (HRGN)rgnOld.GetSafeHandle()) == 1;

    CRect rcClient;
    pChild->GetClientRect(&rcClient);
    // Confines the fallback too, where the parent paints as if the whole DC were its own.
    pDC->IntersectClipRect(&rcClient);

    // The same area in parent coordinates: a 50 by 10 child at (20, 30) asks for (20, 30, 70, 40).
    CRect rcInParent = rcClient;
    pChild->MapWindowPoints(pParent, &rcInParent);
    LRESULT lResult = SendChildBackgroundRequest(pParent, pDC, &rcInParent);
    if (lResult == 0)
    {
        CPoint ptOffset(0, 0);
        pChild->MapWindowPoints(pParent, &ptOffset, 1);
        // Moves the origin so that the parent's point under the child's corner lands on (0, 0) of
        // the child's DC.
        CPoint ptOldOrg = pDC->OffsetWindowOrg(ptOffset.x, ptOffset.y);
        lResult = pParent->SendMessage(WM_ERASEBKGND, (WPARAM)pDC->GetSafeHdc(), 0);
        pDC->SetWindowOrg(ptOldOrg);
    }

    pDC->SelectClipRgn(bHadClip ? &rgnOld : NULL);
    return lResult != 0;
}

LRESULT CGdiToolBox::SendChildBackgroundRequest(CWnd* pParent, CDC* pDC, const RECT* pRect)
{
    HWND hParent = pParent != NULL ? pParent->GetSafeHwnd() : NULL;
    // Another thread's window would refuse the pointers anyway.
    if (hParent == NULL || ::GetWindowThreadProcessId(hParent, NULL) != ::GetCurrentThreadId())
        return 0;
    // Must stay in scope until SendMessage returns, because the parent looks the request up while
    // handling the message.
    CPendingRequest pending((WPARAM)pDC, (LPARAM)pRect);
    return ::SendMessage(hParent, WM_VLSKIN_CHILDBKGND, (WPARAM)pDC, (LPARAM)pRect);
}

// Copies the requested part of the kept background to the child's (0, 0). Returning 0 tells the
// child that nothing was drawn, so it can try the erase message.
LRESULT CGdiToolBox::AnswerChildBackground(CDC* pBackground, WPARAM wParam, LPARAM lParam)
{
    // The two numbers are pointers: only a request this thread is making right now may be
    // dereferenced, never one sent or posted by another thread or process.
    if (::InSendMessageEx(NULL) & ISMEX_SEND)
        return 0;
    // This lookup has to precede the casts below; a pair of values not on the list is never used
    // as pointers.
    if (wParam == 0 || lParam == 0 || !CPendingRequest::IsPending(wParam, lParam))
        return 0;
    CDC* pChildDC = reinterpret_cast<CDC*>(wParam);
    const RECT* pRect = reinterpret_cast<const RECT*>(lParam);
    if (pChildDC->GetSafeHdc() == NULL || pBackground == NULL || pBackground->GetSafeHdc() == NULL)
        return 0;
    const int cx = pRect->right - pRect->left, cy = pRect->bottom - pRect->top;
    if (cx <= 0 || cy <= 0)
        return 0;
    ::BitBlt(pChildDC->GetSafeHdc(), 0, 0, cx, cy, pBackground->GetSafeHdc(), pRect->left, pRect->top, SRCCOPY);
    return 1;
}

// Discards the old DC and bitmap and selects a new bitmap of the given size, ready for the caller
// to paint. On failure the DC is left without a handle, which AnswerChildBackground treats as
// having no background.
BOOL CGdiToolBox::CreateBackgroundDC(CDC* pBackground, CBitmap* pBitmap, CDC* pRefDC, int cx, int cy)
{
    if (pBackground == NULL || pBitmap == NULL)
        return FALSE;
    // The DC goes first because the bitmap is still selected into it.
    if (pBackground->GetSafeHdc() != NULL)
        pBackground->DeleteDC();
    pBitmap->DeleteObject();
    if (cx <= 0 || cy <= 0 || !pBackground->CreateCompatibleDC(pRefDC))
        return FALSE;
    // A fresh memory DC is monochrome, so a caller that wants a colour background has to pass
    // pRefDC.
    if (!pBitmap->CreateCompatibleBitmap(pRefDC != NULL ? pRefDC : pBackground, cx, cy))
    {
        pBackground->DeleteDC();
        return FALSE;
    }
    pBackground->SelectObject(pBitmap);
    return TRUE;
}

// Writes a BMP file showing the shell icon of strFile with strLabel beneath it. The file must
// exist, since its icon index is looked up by path.
BOOL CGdiToolBox::GenerateFileThumb(const CString& strFile, const CString& strLabel,
                                    const CString& strBmpPath, int* pBmpSize)
{
    if (strFile.IsEmpty() || strBmpPath.IsEmpty() || !::PathFileExists(strFile))
        return FALSE;

    IImageList* pImageList = NULL;
    if (FAILED(::SHGetImageList(SHIL_LARGE, __uuidof(IImageList), (void**)&pImageList)) || pImageList == NULL)
        return FALSE;
    SHFILEINFO sfi;
    ZeroMemory(&sfi, sizeof(sfi));
    HICON hIcon = NULL;
    // This call yields only an index into the system image list. GetIcon then creates an icon
    // owned by this function, destroyed at the end.
    if (::SHGetFileInfo(strFile, 0, &sfi, sizeof(sfi), SHGFI_SYSICONINDEX) != 0)
        pImageList->GetIcon(sfi.iIcon, ILD_TRANSPARENT, &hIcon);
    pImageList->Release();
    if (hIcon == NULL)
        return FALSE;
    const CSize szIcon = GetIconSize(hIcon);

    CFont font;
    font.CreateFont(12, 0, 0, 0, 400, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_STRING_PRECIS,
                    CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, NULL);
    CSize szText(0, 0);
    CDC dcInfo;
    if (dcInfo.CreateIC("DISPLAY", NULL, NULL, NULL))
    {
        CFont* pOldFont = dcInfo.SelectObject(&font);
        szText = dcInfo.GetTextExtent(strLabel);
        dcInfo.SelectObject(pOldFont);
    }

    // Adds a 6-pixel margin on either side and stops at 800, beyond which the label is drawn with
    // an ellipsis. A 90-pixel label over a 32-pixel icon gives 102.
    const int cx = std::min(std::max((int)szText.cx, (int)szIcon.cx) + 12, 800);
    // 4 pixels above, 2 below and 20 for the label: a 32-pixel icon gives 58.
    const int cy = szIcon.cy + 26;
    BOOL bWritten = FALSE;
    void* pBits = NULL;
    // Bottom-up rows match the positive height in the file header, so the bits can be written out
    // unchanged.
    HBITMAP hDib = cx > 0 && cy > 0 ? CreateDib(cx, cy, 16, false, &pBits) : NULL;
    CDC dcMem;
    if (hDib != NULL && dcMem.CreateCompatibleDC(NULL))
    {
        HGDIOBJ hOldBmp = ::SelectObject(dcMem.GetSafeHdc(), hDib);
        dcMem.FillSolidRect(0, 0, cx, cy, RGB(255, 255, 255));
        CRect rcInner(6, 4, cx - 6, cy - 2);
        CRect rcIcon = rcInner;
        rcIcon.bottom -= 20;
        RectCenter(rcIcon, szIcon.cx, szIcon.cy);
        ::DrawIconEx(dcMem.GetSafeHdc(), rcIcon.left, rcIcon.top, hIcon, szIcon.cx, szIcon.cy, 0, NULL, DI_NORMAL);
        CRect rcLabel = rcInner;
        rcLabel.top = rcLabel.bottom - 20;
        CFont* pOldFont = dcMem.SelectObject(&font);
        dcMem.SetBkMode(TRANSPARENT);
        dcMem.SetTextColor(RGB(0x44, 0x44, 0x44));
        dcMem.DrawText(strLabel, &rcLabel, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        dcMem.SelectObject(pOldFont);
        ::GdiFlush();

        // BMP rows are padded to 4 bytes: 101 pixels need 202 bytes and take 204.
        const DWORD dwStride = ((DWORD)cx * 16 + 31) / 32 * 4;
        const DWORD dwPixelBytes = dwStride * (DWORD)cy;
        BITMAPFILEHEADER bfh;
        ZeroMemory(&bfh, sizeof(bfh));
        bfh.bfType = 0x4D42;  // "BM"
        // The pixels follow the two headers directly, as 16-bit BI_RGB needs no colour table.
        bfh.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
        bfh.bfSize = bfh.bfOffBits + dwPixelBytes;
        BITMAPINFOHEADER bih;
        ZeroMemory(&bih, sizeof(bih));
        bih.biSize = sizeof(bih);
        bih.biWidth = cx;
        bih.biHeight = cy;
        bih.biPlanes = 1;
        bih.biBitCount = 16;
        bih.biCompression = BI_RGB;
        bih.biSizeImage = dwPixelBytes;

        CFile file;
        if (file.Open(strBmpPath, CFile::modeCreate | CFile::modeWrite))
        {
            try
            {
                file.Write(&bfh, sizeof(bfh));
                file.Write(&bih, sizeof(bih));
                file.Write(pBits, dwPixelBytes);
                // Read while the file is still open, after the three writes have gone through.
                if (pBmpSize != NULL)
                    *pBmpSize = (int)file.GetLength();
                file.Close();
                bWritten = TRUE;
            }
            catch (CException* e)
            {
                e->Delete();
                // Abort closes the file without throwing, and bWritten stays FALSE.
                file.Abort();
            }
        }
        ::SelectObject(dcMem.GetSafeHdc(), hOldBmp);
    }
    if (hDib != NULL)
        ::DeleteObject(hDib);
    ::DestroyIcon(hIcon);
    return bWritten;
}
