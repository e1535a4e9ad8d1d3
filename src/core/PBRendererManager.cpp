/*
 * Draws progress bars from PNG pictures cut into centre, edges and corners. PBRendererManager
 * keeps one PBDrawer per style, made on first use; the drawer loads its pieces through
 * PBControlImageEx::Init, which pre-multiplies 32-bit pictures and hands the bitmap to PBImages,
 * its owner. Drawing takes the same path down: PBDrawer lays out frame, fill and head,
 * PBControlImageEx splits each into parts, and PBImages::DrawPart places and blends a part. A
 * piece whose picture did not load draws nothing.
 */
#include "stdafx.h"
#include "core/PBRendererManager.h"
#include "core/SingletonTemplateImpl.h"
#include "core/GdiToolBox.h"
#include "core/ProgressRendererHook.h"
#include "core/SkinImages.h"
#include "core/VelaSkinApi.h"
#include "res/resource.h"
#include <algorithm>

VL_IMPLEMENT_SINGLETON(PBRendererManager);

namespace
{
// Places a source span of sLen at s into the destination [lo, hi) along one axis. Aligned spans
// keep their length and are cut to the destination, the source by the same amount; a stretched
// span covers the destination. FALSE when nothing remains.
BOOL PlaceSpan(int lo, int hi, int nAlign, int& s, int& sLen, int& d, int& dLen)
{
    if (hi <= lo || sLen <= 0)
        return FALSE;
    if (nAlign == PB_ALIGN_STRETCH)
    {
        d = lo;
        dLen = hi - lo;
        return TRUE;
    }
    if (nAlign == PB_ALIGN_CENTRE)
        d = lo + (hi - lo - sLen) / 2;
    else if (nAlign == PB_ALIGN_FAR)
        d = hi - sLen;
    else
        d = lo;
    dLen = sLen;
    // A centred span of 10 in [0, 6) starts at d = -2: the source skips 2 and dLen drops to 8,
    // then the far cut below makes it 6, leaving the middle 6 pixels.
    if (d < lo)
    {
        s += lo - d;
        dLen -= lo - d;
        d = lo;
    }
    if (d + dLen > hi)
        dLen = hi - d;
    sLen = dLen;
    return dLen > 0;
}
}

// Zero content margins and an empty centre rectangle count as unset; PBControlImageEx::Init
// derives them from the sizing margins.
PBControlRendererParams::PBControlRendererParams()
    : m_nResourceID(0), m_hInstance(NULL), m_clrTransparent(0xFF000000), m_nPreMultiplied(1),
      m_nCellCount(-1), m_nReserved(0)
{
    ::SetRectEmpty(&m_rcSource);
    ::SetRectEmpty(&m_rcSizingMargins);
    ::SetRectEmpty(&m_rcContentMargins);
    ::SetRectEmpty(&m_rcCentre);
}

PBControlRendererParams::~PBControlRendererParams()
{
}

PBImages::PBImages() : m_hBitmap(NULL), m_nCount(0), m_nBitsPixel(0)
{
    m_sizeCell.cx = m_sizeCell.cy = 0;
    m_sizeBitmap.cx = m_sizeBitmap.cy = 0;
}

PBImages::~PBImages()
{
    Clear();
}

void PBImages::Clear()
{
    if (m_hBitmap != NULL)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = NULL;
    m_nCount = 0;
    m_nBitsPixel = 0;
    m_sizeCell.cx = m_sizeCell.cy = 0;
    m_sizeBitmap.cx = m_sizeBitmap.cy = 0;
}

// Takes ownership of the bitmap: one smaller than a cell is deleted here, so the caller must not
// use the handle after FALSE. The old bitmap goes first, so a failed call leaves the object empty.
BOOL PBImages::Attach(HBITMAP hBitmap, const SIZE& cell)
{
    Clear();
    BITMAP bm;
    if (hBitmap == NULL || ::GetObject(hBitmap, sizeof(bm), &bm) != (int)sizeof(bm))
        return FALSE;
    if (cell.cx <= 0 || cell.cy <= 0 || bm.bmWidth < cell.cx || bm.bmHeight < cell.cy)
    {
        ::DeleteObject(hBitmap);
        return FALSE;
    }
    m_hBitmap = hBitmap;
    m_sizeCell = cell;
    m_sizeBitmap.cx = bm.bmWidth;
    m_sizeBitmap.cy = bm.bmHeight;
    m_nBitsPixel = bm.bmBitsPixel;
    // A 180-pixel bitmap with 90-pixel cells gives 2 states side by side; a count of 1 makes
    // DrawPart look for further states below.
    m_nCount = bm.bmWidth / cell.cx;
    return TRUE;
}

void PBImages::DrawPart(CDC* pDC, const CRect& rcDest, int nHAlign, int nVAlign, int nState, BYTE alpha,
                        const CRect* pSource) const
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || m_hBitmap == NULL || nState < 0)
        return;
    CRect src = pSource != NULL ? *pSource : CRect(0, 0, m_sizeCell.cx, m_sizeCell.cy);
    int sx = src.left, sy = src.top, scx = src.Width(), scy = src.Height();
    int x = 0, y = 0, cx = 0, cy = 0;
    if (!PlaceSpan(rcDest.left, rcDest.right, nHAlign, sx, scx, x, cx) ||
        !PlaceSpan(rcDest.top, rcDest.bottom, nVAlign, sy, scy, y, cy))
        return;
    // A picture one cell wide stacks its states; the step is a whole cell, also for a part.
    if (m_nCount == 1)
        sy += nState * m_sizeCell.cy;
    else
        sx += nState * m_sizeCell.cx;
    // A state beyond the picture is skipped: with a single 90 x 12 cell, nState 1 gives sy = 12,
    // and 12 + 12 exceeds the height of 12.
    if (sx < 0 || sy < 0 || sx + scx > m_sizeBitmap.cx || sy + scy > m_sizeBitmap.cy)
        return;

    HDC hMemDC = ::CreateCompatibleDC(pDC->GetSafeHdc());
    if (hMemDC == NULL)
        return;
    HGDIOBJ hOld = ::SelectObject(hMemDC, m_hBitmap);
    // AC_SRC_ALPHA expects pre-multiplied colours, which Init prepares for 32-bit pictures; other
    // depths blend by the constant alpha alone.
    BLENDFUNCTION blend = { AC_SRC_OVER, 0, alpha, (BYTE)(m_nBitsPixel == 32 ? AC_SRC_ALPHA : 0) };
    ::AlphaBlend(pDC->GetSafeHdc(), x, y, cx, cy, hMemDC, sx, sy, scx, scy, blend);
    ::SelectObject(hMemDC, hOld);
    ::DeleteDC(hMemDC);
}

PBControlImageEx::PBControlImageEx() : m_nMirror(0)
{
}

PBControlImageEx::~PBControlImageEx()
{
}

BOOL PBControlImageEx::Init(const PBControlRendererParams& params)
{
    m_images.Clear();
    m_params = params;
    const LONG cw = params.m_rcSource.right - params.m_rcSource.left;
    const LONG ch = params.m_rcSource.bottom - params.m_rcSource.top;
    RECT& margins = m_params.m_rcSizingMargins;
    RECT& content = m_params.m_rcContentMargins;
    if (content.left == 0 && content.top == 0 && content.right == 0 && content.bottom == 0)
        content = margins;
    // For a 90 x 12 cell with margins of 2 the derived centre is (2, 2, 88, 10), exactly what the
    // borders leave over.
    if (::IsRectEmpty(&m_params.m_rcCentre))
        ::SetRect(&m_params.m_rcCentre, margins.left, margins.top, cw - margins.right, ch - margins.bottom);
    if (cw <= 0 || ch <= 0)
        return FALSE;

    CImage image;
    if (!CGdiToolBox::LoadImageFromResource(&image, params.m_hInstance, params.m_nResourceID, "PNG"))
        return FALSE;
    // The depth must be read before Detach, which leaves the CImage without a bitmap.
    const int bpp = image.GetBPP();
    HBITMAP hBitmap = image.Detach();
    if (bpp == 32)
        CGdiToolBox::PreMultiplyAlpha(hBitmap);
    SIZE cell = { cw, ch };
    return m_images.Attach(hBitmap, cell);
}

// The centre is inset by the content margins, the borders by the sizing margins. Where Init made
// the two equal, centre and borders meet without overlapping, provided the rectangle is larger
// than the margins.
void PBControlImageEx::Draw(CDC* pDC, const CRect& rect, int nState, BYTE alpha)
{
    const RECT& m = m_params.m_rcContentMargins;
    CRect centre(rect.left + m.left, rect.top + m.top, rect.right - m.right, rect.bottom - m.bottom);
    DrawCentreStretched(pDC, centre, nState, alpha);
    DrawBorders(pDC, rect, nState, alpha);
}

// A zero margin gives an empty source part, which PlaceSpan rejects, so a picture without margins
// is drawn by its centre alone.
void PBControlImageEx::DrawBorders(CDC* pDC, const CRect& rect, int nState, BYTE alpha)
{
    const RECT& m = m_params.m_rcSizingMargins;
    const int cw = m_images.m_sizeCell.cx, ch = m_images.m_sizeCell.cy;
    CRect left(0, m.top, m.left, ch - m.bottom), right(cw - m.right, m.top, cw, ch - m.bottom);
    CRect topLeft(0, 0, m.left, m.top), topRight(cw - m.right, 0, cw, m.top);
    CRect bottomLeft(0, ch - m.bottom, m.left, ch), bottomRight(cw - m.right, ch - m.bottom, cw, ch);
    // Mirroring swaps the side of the cell each part comes from; the pixels within a part are not
    // flipped.
    if (m_nMirror)
    {
        std::swap(left, right);
        std::swap(topLeft, topRight);
        std::swap(bottomLeft, bottomRight);
    }
    CRect top(m.left, 0, cw - m.right, m.top), bottom(m.left, ch - m.bottom, cw - m.right, ch);

    // Edges span only between the corners, so that no pixel is blended twice.
    CRect column(rect.left, rect.top + m.top, rect.right, rect.bottom - m.bottom);
    CRect row(rect.left + m.left, rect.top, rect.right - m.right, rect.bottom);
    m_images.DrawPart(pDC, column, PB_ALIGN_NEAR, PB_ALIGN_STRETCH, nState, alpha, &left);
    m_images.DrawPart(pDC, column, PB_ALIGN_FAR, PB_ALIGN_STRETCH, nState, alpha, &right);
    m_images.DrawPart(pDC, row, PB_ALIGN_STRETCH, PB_ALIGN_NEAR, nState, alpha, &top);
    m_images.DrawPart(pDC, row, PB_ALIGN_STRETCH, PB_ALIGN_FAR, nState, alpha, &bottom);
    m_images.DrawPart(pDC, rect, PB_ALIGN_NEAR, PB_ALIGN_NEAR, nState, alpha, &topLeft);
    m_images.DrawPart(pDC, rect, PB_ALIGN_FAR, PB_ALIGN_NEAR, nState, alpha, &topRight);
    m_images.DrawPart(pDC, rect, PB_ALIGN_NEAR, PB_ALIGN_FAR, nState, alpha, &bottomLeft);
    m_images.DrawPart(pDC, rect, PB_ALIGN_FAR, PB_ALIGN_FAR, nState, alpha, &bottomRight);
}

void PBControlImageEx::DrawCentre(CDC* pDC, const CRect& rect, int nHAlign, int nVAlign, int nState, BYTE alpha)
{
    CRect source(m_params.m_rcCentre);
    // Reflects the centre within the cell: with cw = 90, a span from 10 to 70 becomes 20 to 80.
    if (m_nMirror)
    {
        const int cw = m_images.m_sizeCell.cx;
        source = CRect(cw - source.right, source.top, cw - source.left, source.bottom);
    }
    m_images.DrawPart(pDC, rect, nHAlign, nVAlign, nState, alpha, &source);
}

void PBControlImageEx::DrawCentreStretched(CDC* pDC, const CRect& rect, int nState, BYTE alpha)
{
    DrawCentre(pDC, rect, PB_ALIGN_STRETCH, PB_ALIGN_STRETCH, nState, alpha);
}

PBDrawer::PBDrawer()
{
}

PBDrawer::~PBDrawer()
{
}

BOOL PBDrawer::Create(int nStyle, HINSTANCE hResource)
{
    const BOOL bRed = nStyle == VL_SKIN_THEME_BIGRED;
    struct Piece
    {
        UINT green, red;
        RECT source;
        RECT margins;
    };
    // A row's position is the index under which Draw looks the piece up, so rows must keep the
    // order of the PIECE_ constants.
    static const Piece pieces[PIECE_COUNT] = {
        { IDB_PNG_PROGRESS_FRAME_GREEN, IDB_PNG_PROGRESS_FRAME_RED, { 0, 0, 90, 12 }, { 2, 2, 2, 2 } },
        { IDB_PNG_PROGRESS_FILL_GREEN, IDB_PNG_PROGRESS_FILL_RED, { 0, 0, 86, 8 }, { 1, 1, 1, 1 } },
        { IDB_PNG_PROGRESS_HEAD_GREEN, IDB_PNG_PROGRESS_HEAD_RED, { 0, 0, 5, 8 }, { 0, 0, 0, 0 } },
        { IDB_PNG_PROGRESS_ANIM_GREEN, IDB_PNG_PROGRESS_ANIM_RED, { 0, 0, 86, 8 }, { 1, 1, 1, 1 } },
    };
    BOOL bAll = TRUE;
    for (int i = 0; i < PIECE_COUNT; ++i)
    {
        PBControlRendererParams params;
        params.m_nResourceID = bRed ? pieces[i].red : pieces[i].green;
        params.m_hInstance = hResource;
        params.m_rcSource = pieces[i].source;
        params.m_rcSizingMargins = pieces[i].margins;
        // The loop goes on after a failure, so the remaining pieces still load.
        if (!m_pieces[i].Init(params))
            bAll = FALSE;
    }
    return bAll;
}

// Changes rcProgress for the caller: it is cut to the frame's inner area, then its left edge is
// moved. Without any overlap it comes back empty and only the frame is drawn.
void PBDrawer::Draw(CDC* pDC, const CRect& rcFrame, CRect& rcProgress)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL)
        return;
    PBControlImageEx& frame = m_pieces[PIECE_FRAME];
    frame.Draw(pDC, rcFrame, 0, 255);

    const RECT& m = frame.GetParams().m_rcSizingMargins;
    CRect inner(rcFrame.left + m.left, rcFrame.top + m.top, rcFrame.right - m.right, rcFrame.bottom - m.bottom);
    if (!rcProgress.IntersectRect(&rcProgress, &inner))
        return;

    // The clip hides the fill's overhang on the left and any part of the head beyond the inner
    // right edge; RestoreDC gives the caller its own clip back.
    const int nSaved = pDC->SaveDC();
    pDC->IntersectClipRect(&inner);
    // The fill keeps the inner width and ends at the progress, so it slides with the progress.
    rcProgress.left = rcProgress.right - inner.Width();
    // With an inner area from 2 to 198 and progress up to 100, the fill runs from 100 - 196 = -96
    // to 100. Its left border shows only at full progress.
    m_pieces[PIECE_FILL].Draw(pDC, rcProgress, 0, 255);
    if (rcProgress.right < inner.right)
    {
        const RECT& head = m_pieces[PIECE_HEAD].GetParams().m_rcSource;
        CRect rcHead(rcProgress.right, rcProgress.top, rcProgress.right + (head.right - head.left), rcProgress.bottom);
        m_pieces[PIECE_HEAD].Draw(pDC, rcHead, 0, 255);
    }
    pDC->RestoreDC(nSaved);
}

PBRendererManager::PBRendererManager()
{
}

PBRendererManager::~PBRendererManager()
{
    // Drawers handed out by GetDrawer belong to the manager and end here, together with their
    // bitmaps.
    for (std::map<int, PBDrawer*>::iterator it = m_drawers.begin(); it != m_drawers.end(); ++it)
        delete it->second;
}

PBDrawer* PBRendererManager::GetDrawer(int nStyle)
{
    std::map<int, PBDrawer*>::iterator it = m_drawers.find(nStyle);
    if (it != m_drawers.end())
        return it->second;
    PBDrawer* pDrawer = new PBDrawer;
    pDrawer->Create(nStyle, VelaSkinGetResourceHandle());
    // Stored whatever Create returned, so pictures are loaded once per style and not on each
    // paint.
    m_drawers[nStyle] = pDrawer;
    return pDrawer;
}

void PBRendererManager::Draw(CDC* pDC, const CRect& rcFrame, CRect& rcProgress, int nStyle)
{
    GetDrawer(nStyle)->Draw(pDC, rcFrame, rcProgress);
}

void VlDestroyProgressRenderer()
{
    PBRendererManager::DestroyInstance();
}
