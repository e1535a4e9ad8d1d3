// GDI object wrappers: ownership, per-thread handle maps and the typed creators.
#include <afxwin.h>
#include "afxgdimaps_.h"

// A temporary wrapper is of the handle's own class, so that a temporary pen really is a CPen.
static CGdiObject* ConstructGdiObject(HGDIOBJ hObject)
{
    CGdiObject* pObject;
    // Picks the C++ class from the live handle. Both kinds of pen become CPen, and a type without
    // a wrapper class of its own gets a plain CGdiObject.
    switch (::GetObjectType(hObject))
    {
    case OBJ_PEN:
    case OBJ_EXTPEN: pObject = new CPen; break;
    case OBJ_BRUSH: pObject = new CBrush; break;
    case OBJ_FONT: pObject = new CFont; break;
    case OBJ_BITMAP: pObject = new CBitmap; break;
    case OBJ_REGION: pObject = new CRgn; break;
    case OBJ_PAL: pObject = new CPalette; break;
    case 0: return NULL;   // not (or no longer) a GDI object
    default: pObject = new CGdiObject; break;
    }
    // Set directly, because Attach would enter the temporary in the map as a permanent wrapper.
    pObject->m_hObject = hObject;
    return pObject;
}

// The destructor calls DeleteObject, which does nothing once m_hObject is NULL, so clearing the
// member first spares the GDI object.
static void DestructGdiObject(CGdiObject* pObject)
{
    pObject->m_hObject = NULL;   // the handle is not the temporary's to delete
    delete pObject;
}

// Shared by all the wrapper classes here. The two functions make and destroy temporaries, while
// Attach and Detach enter and remove permanent wrappers.
static CAfxGdiHandleMaps<CGdiObject, HGDIOBJ> s_gdiMaps(&ConstructGdiObject, &DestructGdiObject);

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

CGdiObject::CGdiObject()
    : m_hObject(NULL)
{
}

// Deletes the GDI object still held; Detach beforehand keeps it alive.
CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject)
{
    // Gives back the wrapper the map knows for this handle or a new temporary, and NULL if the
    // handle is no GDI object.
    CGdiObject* pObject = s_gdiMaps.FromHandle(hObject);
    // A temporary whose handle was deleted through it, now reused by a new object.
    if (pObject != NULL && pObject->m_hObject != hObject)
        pObject->m_hObject = hObject;
    return pObject;
}

void PASCAL CGdiObject::DeleteTempMap()
{
    s_gdiMaps.DeleteTemp();
}

// The creators below pass their new handle straight to this method. NULL is turned away before
// anything is released, so when a re-creation fails the wrapper keeps its former object.
BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (hObject == NULL)
        return FALSE;
    // Without this test, attaching the handle already held would delete it and then store a dead
    // handle. Stock objects make the case real, since asking twice returns the same handle.
    if (hObject == m_hObject)
        return TRUE;
    // Re-creating through the same wrapper must not leak what it held.
    DeleteObject();
    s_gdiMaps.SetPermanent(hObject, this);
    m_hObject = hObject;
    return TRUE;
}

// Hands ownership to the caller, who must then delete the object.
HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    if (hObject != NULL)
        s_gdiMaps.RemovePermanent(hObject, this);
    m_hObject = NULL;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == NULL)
        return FALSE;
    // The argument is evaluated first, so the map entry is removed before GDI can reuse the handle
    // value. The wrapper has let go whatever the result, so select the object out of its DC
    // beforehand.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const
{
    if (m_hObject == NULL || lpObject == NULL)
        return 0;
    return ::GetObject(m_hObject, nCount, lpObject);
}

UINT CGdiObject::GetObjectType() const
{
    return m_hObject == NULL ? 0 : (UINT)::GetObjectType(m_hObject);
}

// Attached like an object of its own; a later DeleteObject is harmless because GDI ignores it for
// stock objects.
BOOL CGdiObject::CreateStockObject(int nIndex)
{
    return Attach(::GetStockObject(nIndex));
}

// Makes GDI map a logical palette afresh the next time it is realised.
BOOL CGdiObject::UnrealizeObject()
{
    return m_hObject != NULL && ::UnrealizeObject(m_hObject);
}

// CPen

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    // The result is dropped, as in the other creating constructors. A failure shows only as a NULL
    // m_hObject.
    CreatePen(nPenStyle, nWidth, crColor);
}

CPen::CPen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount, const DWORD* lpStyle)
{
    CreatePen(nPenStyle, nWidth, pLogBrush, nStyleCount, lpStyle);
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

// Builds an extended pen, with width, brush and dashes described separately. lpStyle holds
// nStyleCount dash and gap lengths and is used only with PS_USERSTYLE.
BOOL CPen::CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount, const DWORD* lpStyle)
{
    if (pLogBrush == NULL)
        return FALSE;
    return Attach(::ExtCreatePen(nPenStyle, nWidth, pLogBrush, nStyleCount, lpStyle));
}

BOOL CPen::CreatePenIndirect(LPLOGPEN lpLogPen)
{
    return lpLogPen != NULL && Attach(::CreatePenIndirect(lpLogPen));
}

// CBrush

CBrush::CBrush(COLORREF crColor)
{
    CreateSolidBrush(crColor);
}

CBrush::CBrush(int nIndex, COLORREF crColor)
{
    CreateHatchBrush(nIndex, crColor);
}

CBrush::CBrush(CBitmap* pBitmap)
{
    CreatePatternBrush(pBitmap);
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    return Attach(::CreateSolidBrush(crColor));
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor)
{
    return Attach(::CreateHatchBrush(nIndex, crColor));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush)
{
    return lpLogBrush != NULL && Attach(::CreateBrushIndirect(lpLogBrush));
}

// The brush does not take over the bitmap, which stays the caller's to delete.
BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap)
{
    HBITMAP hBitmap = (HBITMAP)pBitmap->GetSafeHandle();
    return hBitmap != NULL && Attach(::CreatePatternBrush(hBitmap));
}

BOOL CBrush::CreateDIBPatternBrush(HGLOBAL hPackedDIB, UINT nUsage)
{
    if (hPackedDIB == NULL)
        return FALSE;
    const void* pDIB = ::GlobalLock(hPackedDIB);
    if (pDIB == NULL)
        return FALSE;
    // The result is kept so that the memory is unlocked on success and failure alike. The block
    // itself remains the caller's.
    BOOL bResult = Attach(::CreateDIBPatternBrushPt(pDIB, nUsage));
    ::GlobalUnlock(hPackedDIB);
    return bResult;
}

BOOL CBrush::CreateDIBPatternBrush(const void* lpPackedDIB, UINT nUsage)
{
    return lpPackedDIB != NULL && Attach(::CreateDIBPatternBrushPt(lpPackedDIB, nUsage));
}

// The system owns these brushes and shares one for an index. Asking again for the same index
// returns the handle already held, which Attach accepts without deleting it.
BOOL CBrush::CreateSysColorBrush(int nIndex)
{
    return Attach(::GetSysColorBrush(nIndex));
}

// CFont

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    return lpLogFont != NULL && Attach(::CreateFontIndirect(lpLogFont));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                       BYTE nPitchAndFamily, LPCTSTR lpszFacename)
{
    return Attach(::CreateFont(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic,
                               bUnderline, cStrikeOut, nCharSet, nOutPrecision, nClipPrecision,
                               nQuality, nPitchAndFamily, lpszFacename));
}

// nPointSize is in tenths of a point, so 120 means 12 points. It travels in lfHeight only until
// CreatePointFontIndirect converts it.
BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    LOGFONT logFont;
    ::ZeroMemory(&logFont, sizeof(logFont));
    // The zeroed structure would otherwise ask for the ANSI character set, whose value is 0.
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfHeight = nPointSize;
    if (lpszFaceName != NULL)
        ::lstrcpyn(logFont.lfFaceName, lpszFaceName, LF_FACESIZE);
    return CreatePointFontIndirect(&logFont, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC)
{
    if (lpLogFont == NULL)
        return FALSE;
    // The attribute DC is the one that answers queries. Without it the screen's DC supplies the
    // resolution and mapping.
    HDC hDC = pDC != NULL ? pDC->m_hAttribDC : NULL;
    HDC hScreenDC = NULL;
    if (hDC == NULL)
        hDC = hScreenDC = ::GetDC(NULL);
    if (hDC == NULL)
        return FALSE;

    // Tenths of a point to device pixels, then to the DC's logical units.
    LOGFONT logFont = *lpLogFont;
    // An inch has 72 points, thus 720 tenths. At 96 pixels per inch, 120 gives 96 * 120 / 720 = 16
    // pixels.
    POINT pt = { 0, ::GetDeviceCaps(hDC, LOGPIXELSY) * logFont.lfHeight / 720 };
    // DPtoLP applies the DC's origin as well as its scale, so the zero point is converted too and
    // subtracted. In MM_TEXT with the viewport origin at 50, 16 becomes -34 and 0 becomes -50; the
    // difference is still 16.
    POINT ptOrg = { 0, 0 };
    ::DPtoLP(hDC, &pt, 1);
    ::DPtoLP(hDC, &ptOrg, 1);
    // A negative height asks for character height rather than cell height. abs makes the result
    // independent of the direction of the y axis and of the sign passed in.
    logFont.lfHeight = -abs(pt.y - ptOrg.y);

    // Only the DC obtained here is released; the caller's is left alone.
    if (hScreenDC != NULL)
        ::ReleaseDC(NULL, hScreenDC);
    return CreateFontIndirect(&logFont);
}

// CBitmap

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    if (lpszResourceName == NULL)
        return FALSE;
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    return Attach(::LoadBitmap(hInst, lpszResourceName));
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    // MAKEINTRESOURCE packs the number into a pointer, so the overload above must hand the name on
    // without reading it as text.
    return LoadBitmap(MAKEINTRESOURCE(nIDResource));
}

BOOL CBitmap::LoadOEMBitmap(UINT nIDBitmap)
{
    // A NULL instance selects the bitmaps predefined by Windows.
    return Attach(::LoadBitmap(NULL, MAKEINTRESOURCE(nIDBitmap)));
}

// Replaces colours while loading, as lpColorMap lists in nMapSize from-to pairs; a null map
// selects the standard button colours.
BOOL CBitmap::LoadMappedBitmap(UINT nIDBitmap, UINT nFlags, LPCOLORMAP lpColorMap, int nMapSize)
{
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(nIDBitmap), RT_BITMAP);
    return Attach(::CreateMappedBitmap(hInst, nIDBitmap, (WORD)nFlags, lpColorMap, nMapSize));
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits)
{
    return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::CreateBitmapIndirect(LPBITMAP lpBitmap)
{
    return lpBitmap != NULL && Attach(::CreateBitmapIndirect(lpBitmap));
}

// Pass the DC of the target window or screen. A fresh memory DC holds a monochrome bitmap, so one
// made compatible with it is monochrome too.
BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    HDC hDC = pDC->GetSafeHdc();
    return hDC != NULL && Attach(::CreateCompatibleBitmap(hDC, nWidth, nHeight));
}

BOOL CBitmap::CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight)
{
    HDC hDC = pDC->GetSafeHdc();
    return hDC != NULL && Attach(::CreateDiscardableBitmap(hDC, nWidth, nHeight));
}

DWORD CBitmap::SetBitmapBits(DWORD dwCount, const void* lpBits)
{
    if (m_hObject == NULL || lpBits == NULL)
        return 0;
    return (DWORD)::SetBitmapBits((HBITMAP)m_hObject, dwCount, lpBits);
}

DWORD CBitmap::GetBitmapBits(DWORD dwCount, LPVOID lpBits) const
{
    if (m_hObject == NULL || lpBits == NULL)
        return 0;
    return (DWORD)::GetBitmapBits((HBITMAP)m_hObject, dwCount, lpBits);
}

// Stores a size in tenths of a millimetre as a note on the bitmap, without touching its pixels.
// Returns the former size, or 0 by 0 if there is no bitmap.
CSize CBitmap::SetBitmapDimension(int nWidth, int nHeight)
{
    SIZE size = { 0, 0 };
    if (m_hObject != NULL)
        ::SetBitmapDimensionEx((HBITMAP)m_hObject, nWidth, nHeight, &size);
    return CSize(size.cx, size.cy);
}

CSize CBitmap::GetBitmapDimension() const
{
    SIZE size = { 0, 0 };
    if (m_hObject != NULL)
        ::GetBitmapDimensionEx((HBITMAP)m_hObject, &size);
    return CSize(size.cx, size.cy);
}

// CPalette

BOOL CPalette::CreatePalette(LPLOGPALETTE lpLogPalette)
{
    return lpLogPalette != NULL && Attach(::CreatePalette(lpLogPalette));
}

BOOL CPalette::CreateHalftonePalette(CDC* pDC)
{
    HDC hDC = pDC->GetSafeHdc();
    return hDC != NULL && Attach(::CreateHalftonePalette(hDC));
}

// For a palette GetObject writes a single WORD, the number of entries, not a structure.
int CPalette::GetEntryCount()
{
    WORD nEntries = 0;
    if (m_hObject == NULL || ::GetObject(m_hObject, sizeof(WORD), &nEntries) == 0)
        return 0;
    return nEntries;
}

// A null lpPaletteColors is passed on deliberately: GDI then returns the number of entries.
// SetPaletteEntries refuses null because it has to read the colours.
UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const
{
    if (m_hObject == NULL)
        return 0;
    return ::GetPaletteEntries((HPALETTE)m_hObject, nStartIndex, nNumEntries, lpPaletteColors);
}

UINT CPalette::SetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors)
{
    if (m_hObject == NULL || lpPaletteColors == NULL)
        return 0;
    return ::SetPaletteEntries((HPALETTE)m_hObject, nStartIndex, nNumEntries, lpPaletteColors);
}

UINT CPalette::GetNearestPaletteIndex(COLORREF crColor) const
{
    // Failure cannot be reported as 0, which is a valid palette index.
    if (m_hObject == NULL)
        return CLR_INVALID;
    return ::GetNearestPaletteIndex((HPALETTE)m_hObject, crColor);
}

BOOL CPalette::ResizePalette(UINT nNumEntries)
{
    return m_hObject != NULL && ::ResizePalette((HPALETTE)m_hObject, nNumEntries);
}

// CRgn

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2)
{
    // The right and bottom edges are excluded: (0, 0, 10, 10) contains the point (9, 9) but not
    // (10, 10).
    return Attach(::CreateRectRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect)
{
    return lpRect != NULL && Attach(::CreateRectRgnIndirect(lpRect));
}

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2)
{
    return Attach(::CreateEllipticRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT lpRect)
{
    return lpRect != NULL && Attach(::CreateEllipticRgnIndirect(lpRect));
}

BOOL CRgn::CreatePolygonRgn(LPPOINT lpPoints, int nCount, int nMode)
{
    return lpPoints != NULL && nCount > 0 && Attach(::CreatePolygonRgn(lpPoints, nCount, nMode));
}

// The points of the polygons follow one another in lpPoints, and lpPolyCounts holds nCount sizes.
// For sizes 3 and 4, lpPoints must hold 7 points.
BOOL CRgn::CreatePolyPolygonRgn(LPPOINT lpPoints, LPINT lpPolyCounts, int nCount, int nPolyFillMode)
{
    if (lpPoints == NULL || lpPolyCounts == NULL || nCount <= 0)
        return FALSE;
    return Attach(::CreatePolyPolygonRgn(lpPoints, lpPolyCounts, nCount, nPolyFillMode));
}

// x3 and y3 are the width and height of the ellipse that rounds the corners, not a third point.
BOOL CRgn::CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return Attach(::CreateRoundRectRgn(x1, y1, x2, y2, x3, y3));
}

// The DC must hold a finished path, one ended with EndPath; the conversion removes it from the DC.
BOOL CRgn::CreateFromPath(CDC* pDC)
{
    HDC hDC = pDC->GetSafeHdc();
    return hDC != NULL && Attach(::PathToRegion(hDC));
}

// Rebuilds a region from data such as GetRegionData delivers; nCount is its size in bytes. A null
// lpXForm means no transformation.
BOOL CRgn::CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData)
{
    return pRgnData != NULL && Attach(::ExtCreateRegion(lpXForm, nCount, pRgnData));
}

// Reshapes the existing region and keeps its handle; without a region nothing happens.
void CRgn::SetRectRgn(int x1, int y1, int x2, int y2)
{
    if (m_hObject != NULL)
        ::SetRectRgn((HRGN)m_hObject, x1, y1, x2, y2);
}

void CRgn::SetRectRgn(LPCRECT lpRect)
{
    if (lpRect != NULL)
        SetRectRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

// Writes into the region this object already holds, so create one first, even an empty one. The
// second source may lack a region only for RGN_COPY, which does not read it.
int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode)
{
    HRGN hRgn1 = (HRGN)pRgn1->GetSafeHandle();
    if (m_hObject == NULL || hRgn1 == NULL)
        return ERROR;
    HRGN hRgn2 = (HRGN)pRgn2->GetSafeHandle();
    if (hRgn2 == NULL && nCombineMode != RGN_COPY)
        return ERROR;
    return ::CombineRgn((HRGN)m_hObject, hRgn1, hRgn2, nCombineMode);
}

// Copies the shape, not the handle, so the two regions stay independent. The destination must
// exist here as well.
int CRgn::CopyRgn(const CRgn* pRgnSrc)
{
    HRGN hSrc = (HRGN)pRgnSrc->GetSafeHandle();
    if (m_hObject == NULL || hSrc == NULL)
        return ERROR;
    return ::CombineRgn((HRGN)m_hObject, hSrc, NULL, RGN_COPY);
}

// Two wrappers without a region do not count as equal; the result is FALSE.
BOOL CRgn::EqualRgn(const CRgn* pRgn) const
{
    HRGN hOther = (HRGN)pRgn->GetSafeHandle();
    return m_hObject != NULL && hOther != NULL && ::EqualRgn((HRGN)m_hObject, hOther);
}

int CRgn::OffsetRgn(int x, int y)
{
    return m_hObject == NULL ? ERROR : ::OffsetRgn((HRGN)m_hObject, x, y);
}

// The return value tells the kind of region: empty, one rectangle or complex. On the early ERROR
// return lpRect is left unchanged.
int CRgn::GetRgnBox(LPRECT lpRect) const
{
    if (m_hObject == NULL || lpRect == NULL)
        return ERROR;
    return ::GetRgnBox((HRGN)m_hObject, lpRect);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return m_hObject != NULL && ::PtInRegion((HRGN)m_hObject, x, y);
}

BOOL CRgn::RectInRegion(LPCRECT lpRect) const
{
    return m_hObject != NULL && lpRect != NULL && ::RectInRegion((HRGN)m_hObject, lpRect);
}

// Meant to be called twice: a null lpRgnData returns the bytes needed, and a buffer of that size
// then receives the data. For this reason null is not refused here.
int CRgn::GetRegionData(LPRGNDATA lpRgnData, int nCount) const
{
    if (m_hObject == NULL)
        return 0;
    return (int)::GetRegionData((HRGN)m_hObject, nCount, lpRgnData);
}
