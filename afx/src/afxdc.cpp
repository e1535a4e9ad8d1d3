// Device context wrappers. Setters apply to both the output and the attribute DC; queries
// read the attribute DC, drawing goes to the output DC.
#include <afxwin.h>
#include "afxgdimaps_.h"
#include <utility>

// Wraps GDI device contexts in objects that hold two handles, one for output and one for
// attributes, which are equal until a caller splits them. Attach fills both and enters the object
// in a handle map; Detach undoes this and hands the output handle back, so whoever takes it must
// delete or release it. The CDC destructor deletes a handle still held, so the window DC classes
// give theirs back in their own destructors, which run first. Selection and most state changes go
// through SelectIntoBoth and ApplyToBoth, which keep the two DCs in step. Calls on an empty
// wrapper mostly return a failure value without reaching GDI.
static CDC* ConstructDC(HDC hDC)
{
    CDC* pDC = new CDC;
    // The fields are set directly because Attach would enter this temporary in the permanent map.
    pDC->m_hDC = pDC->m_hAttribDC = hDC;
    return pDC;
}

// Emptying the wrapper first makes ~CDC skip its DeleteDC call.
static void DestructDC(CDC* pDC)
{
    pDC->m_hDC = pDC->m_hAttribDC = NULL;   // the handle is not the temporary's to delete
    delete pDC;
}

// Links handles to wrappers. Attach and Detach maintain the permanent entries; the two functions
// let the map build and destroy the temporaries that FromHandle gives out.
static CAfxGdiHandleMaps<CDC, HDC> s_dcMaps(&ConstructDC, &DestructDC);

// Only CDC can be created from its runtime class, since it has a default constructor; the window
// DC classes need a window and are merely identifiable at run time.
IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CDC::CDC()
    : m_hDC(NULL), m_hAttribDC(NULL), m_bPrinting(FALSE)
{
}

// Detach runs before DeleteDC receives the handle, so the map entry is gone before the system can
// give the same handle value to a new DC.
CDC::~CDC()
{
    if (m_hDC != NULL)
        ::DeleteDC(Detach());
}

CWnd* CDC::GetWindow() const
{
    // WindowFromDC answers NULL for a DC that belongs to no window, such as a memory DC.
    return m_hDC == NULL ? NULL : CWnd::FromHandle(::WindowFromDC(m_hDC));
}

// The result may be a temporary that lives only until DeleteTempMap, so callers should not store
// it. DeleteDC on a temporary empties its fields, and the map can still find it under the old
// handle value when the system issues that value again; the fields are then refilled. A permanent
// wrapper is left alone, because its output handle may be empty after ReleaseOutputDC.
CDC* PASCAL CDC::FromHandle(HDC hDC)
{
    CDC* pDC = s_dcMaps.FromHandle(hDC);
    // A temporary whose DC was deleted through it, now reused.
    if (pDC != NULL && pDC->m_hDC == NULL && s_dcMaps.LookupPermanent(hDC) != pDC)
        pDC->m_hDC = pDC->m_hAttribDC = hDC;
    return pDC;
}

// Pointers to temporaries obtained from FromHandle are invalid after this call.
void PASCAL CDC::DeleteTempMap()
{
    s_dcMaps.DeleteTemp();
}

// On FALSE nothing has changed and the handle still belongs to the caller.
BOOL CDC::Attach(HDC hDC)
{
    // A DC of unknown origin cannot be released here, so the wrapper must be empty.
    if (hDC == NULL || m_hDC != NULL)
        return FALSE;
    m_hDC = hDC;
    s_dcMaps.SetPermanent(hDC, this);
    SetAttribDC(hDC);
    return TRUE;
}

// Returns the output handle without deleting it. An attribute handle set separately through
// SetAttribDC is only forgotten, not returned, so whoever set it must keep track of it.
HDC CDC::Detach()
{
    // Saved first, because ReleaseOutputDC clears the field.
    HDC hDC = m_hDC;
    if (hDC != NULL)
        s_dcMaps.RemovePermanent(hDC, this);
    ReleaseAttribDC();
    ReleaseOutputDC();
    return hDC;
}

// Makes queries and text measurement answer for another DC while drawing still goes to m_hDC. The
// handle is neither entered in the map nor owned by the wrapper.
void CDC::SetAttribDC(HDC hDC)
{
    m_hAttribDC = hDC;
}

// Only the field changes: the previous handle is not released and the map is not updated.
void CDC::SetOutputDC(HDC hDC)
{
    m_hDC = hDC;
}

void CDC::ReleaseAttribDC()
{
    m_hAttribDC = NULL;
}

// Forgets the handle without deleting it. Until a new one is set, drawing calls return their
// failure values while attribute queries keep working.
void CDC::ReleaseOutputDC()
{
    m_hDC = NULL;
}

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    // Tested before creating, because Attach refuses a filled wrapper and the new DC would then be
    // left without an owner.
    if (m_hDC != NULL)
        return FALSE;
    HDC hDC = ::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODE*)lpInitData);
    return hDC != NULL && Attach(hDC);
}

// An information context answers queries such as GetDeviceCaps but cannot be drawn on. Ownership
// is the same as for CreateDC.
BOOL CDC::CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    if (m_hDC != NULL)
        return FALSE;
    HDC hDC = ::CreateIC(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODE*)lpInitData);
    return hDC != NULL && Attach(hDC);
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    if (m_hDC != NULL)
        return FALSE;
    // A NULL source handle asks GDI for a memory DC compatible with the screen. A new memory DC
    // holds a one by one monochrome bitmap, so a real bitmap must be selected before drawing.
    HDC hDC = ::CreateCompatibleDC(pDC->GetSafeHdc());
    return hDC != NULL && Attach(hDC);
}

// The wrapper is emptied before the handle is deleted, so it can be attached again whatever
// DeleteDC returns. DCs obtained from GetDC or GetWindowDC must go back through ReleaseDC instead.
BOOL CDC::DeleteDC()
{
    if (m_hDC == NULL)
        return FALSE;
    return ::DeleteDC(Detach());
}

// With one shared handle the result is GDI's own level, for example 1 for the first save. With the
// attribute DC at level 3 and the output DC at level 1 the result is -1 rather than 3, and
// RestoreDC passes it to both. Since -1 means the latest save, nested saves must be restored in
// reverse order.
int CDC::SaveDC()
{
    int nSaved = 0;
    if (m_hAttribDC != NULL)
        nSaved = ::SaveDC(m_hAttribDC);
    // Two DCs may be at different depths: -1 restores the latest state of each.
    if (m_hDC != m_hAttribDC && m_hDC != NULL && ::SaveDC(m_hDC) != 0 && nSaved != 0)
        nSaved = -1;
    return nSaved;
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    BOOL bResult = TRUE;
    if (m_hDC != m_hAttribDC && m_hDC != NULL)
        bResult = ::RestoreDC(m_hDC, nSavedDC);
    // The GDI call stands before bResult in the && so that the attribute DC is restored even if
    // the output DC failed; the other order would skip it.
    if (m_hAttribDC != NULL)
        bResult = ::RestoreDC(m_hAttribDC, nSavedDC) && bResult;
    return bResult;
}

// 0 without an attribute DC looks the same as a capability whose value really is 0.
int CDC::GetDeviceCaps(int nIndex) const
{
    return m_hAttribDC == NULL ? 0 : ::GetDeviceCaps(m_hAttribDC, nIndex);
}

// Unlike most queries this reads the output DC, matching SetBrushOrg, which changes only that one.
CPoint CDC::GetBrushOrg() const
{
    POINT pt = { 0, 0 };
    if (m_hDC != NULL)
        ::GetBrushOrgEx(m_hDC, &pt);
    return CPoint(pt.x, pt.y);
}

CPoint CDC::SetBrushOrg(int x, int y)
{
    POINT pt = { 0, 0 };
    if (m_hDC != NULL)
        ::SetBrushOrgEx(m_hDC, x, y, &pt);
    return CPoint(pt.x, pt.y);
}

// Selects into both DCs; the previous object of the attribute DC wins.
static HGDIOBJ SelectIntoBoth(HDC hDC, HDC hAttribDC, HGDIOBJ hObject)
{
    // A NULL object, for instance from a failed creation, leaves both DCs as they were.
    if (hObject == NULL)
        return NULL;
    HGDIOBJ hOld = NULL;
    // Skipped for equal handles. Selecting the same object twice into one DC would make the second
    // call return hObject itself, and the object to restore later would be lost.
    if (hDC != hAttribDC && hDC != NULL)
        hOld = ::SelectObject(hDC, hObject);
    if (hAttribDC != NULL)
        hOld = ::SelectObject(hAttribDC, hObject);
    return hOld;
}

// Stock objects need no deletion. GDI takes palettes only through SelectPalette, so the stock
// palette cannot be selected this way.
CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return CGdiObject::FromHandle(SelectIntoBoth(m_hDC, m_hAttribDC, ::GetStockObject(nIndex)));
}

// Returns the previous pen, which the caller should select back before destroying its own. The
// cast relies on GDI returning an object of the same kind as the one selected; the brush, font and
// bitmap overloads rely on it too. The returned wrapper may be a temporary.
CPen* CDC::SelectObject(CPen* pPen)
{
    return (CPen*)CGdiObject::FromHandle(SelectIntoBoth(m_hDC, m_hAttribDC, pPen->GetSafeHandle()));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return (CBrush*)CGdiObject::FromHandle(SelectIntoBoth(m_hDC, m_hAttribDC, pBrush->GetSafeHandle()));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return (CFont*)CGdiObject::FromHandle(SelectIntoBoth(m_hDC, m_hAttribDC, pFont->GetSafeHandle()));
}

// GDI accepts a bitmap only in a memory DC, and in only one DC at a time.
CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return (CBitmap*)CGdiObject::FromHandle(SelectIntoBoth(m_hDC, m_hAttribDC, pBitmap->GetSafeHandle()));
}

// The result is a region type such as SIMPLEREGION, not a previous region. GDI selects a copy, so
// the caller may delete its region at once. GDI_ERROR means there was no region handle, 0 that
// there was no DC to select into.
int CDC::SelectObject(CRgn* pRgn)
{
    HGDIOBJ hRgn = pRgn->GetSafeHandle();
    if (hRgn == NULL)
        return GDI_ERROR;
    return (int)(INT_PTR)SelectIntoBoth(m_hDC, m_hAttribDC, hRgn);
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    // Selecting a region answers a region type, not an object.
    if (pObject->GetSafeHandle() != NULL && pObject->GetObjectType() == OBJ_REGION)
    {
        // The region type is dropped here; a caller that needs it must use the CRgn overload.
        SelectObject((CRgn*)pObject);
        return NULL;
    }
    return CGdiObject::FromHandle(SelectIntoBoth(m_hDC, m_hAttribDC, pObject->GetSafeHandle()));
}

// For a region handle the returned value is a region type in the form of a handle, and must not be
// selected back.
HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    return SelectIntoBoth(m_hDC, m_hAttribDC, hObject);
}

COLORREF CDC::GetNearestColor(COLORREF crColor) const
{
    return m_hAttribDC == NULL ? CLR_INVALID : ::GetNearestColor(m_hAttribDC, crColor);
}

// The palette goes to the output DC only, and its colours take effect once RealizePalette is
// called.
CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    HPALETTE hPalette = (HPALETTE)pPalette->GetSafeHandle();
    if (m_hDC == NULL || hPalette == NULL)
        return NULL;
    return CPalette::FromHandle(::SelectPalette(m_hDC, hPalette, bForceBackground));
}

UINT CDC::RealizePalette()
{
    // GDI_ERROR keeps a missing DC apart from 0, which means that no palette entries had to be
    // remapped.
    return m_hDC == NULL ? GDI_ERROR : ::RealizePalette(m_hDC);
}

// This and the getters after it read the output DC, so after a split they name the objects used
// for drawing. The wrapper returned may be a temporary.
CPen* CDC::GetCurrentPen() const
{
    return m_hDC == NULL ? NULL : (CPen*)CGdiObject::FromHandle(::GetCurrentObject(m_hDC, OBJ_PEN));
}

CBrush* CDC::GetCurrentBrush() const
{
    return m_hDC == NULL ? NULL : (CBrush*)CGdiObject::FromHandle(::GetCurrentObject(m_hDC, OBJ_BRUSH));
}

CPalette* CDC::GetCurrentPalette() const
{
    return m_hDC == NULL ? NULL : (CPalette*)CGdiObject::FromHandle(::GetCurrentObject(m_hDC, OBJ_PAL));
}

CFont* CDC::GetCurrentFont() const
{
    return m_hDC == NULL ? NULL : (CFont*)CGdiObject::FromHandle(::GetCurrentObject(m_hDC, OBJ_FONT));
}

CBitmap* CDC::GetCurrentBitmap() const
{
    return m_hDC == NULL ? NULL : (CBitmap*)CGdiObject::FromHandle(::GetCurrentObject(m_hDC, OBJ_BITMAP));
}

// Calls fn on the output DC (when distinct) and the attribute DC; the attribute DC's
// answer is returned, as it is the one queries read back.
template<class TResult, class TFn>
static TResult ApplyToBoth(HDC hDC, HDC hAttribDC, TResult failure, TFn fn)
{
    // The failure value survives only if both handles are NULL; otherwise the result is what GDI
    // returned, whether success or failure.
    TResult result = failure;
    // With equal handles fn must run once. A second run would report the value just set as the
    // previous one, and relative changes would double: OffsetViewportOrg(10, 0) would move the
    // origin by 20.
    if (hDC != hAttribDC && hDC != NULL)
        result = fn(hDC);
    // Runs last so that its result replaces the output DC's; a success result therefore speaks for
    // the attribute DC only.
    if (hAttribDC != NULL)
        result = fn(hAttribDC);
    return result;
}

// CLR_INVALID marks a missing DC because 0 is a real colour, black.
COLORREF CDC::GetBkColor() const
{
    return m_hAttribDC == NULL ? CLR_INVALID : ::GetBkColor(m_hAttribDC);
}

// 0 is unambiguous here, as the background modes start at 1. The same holds for the fill, raster
// and stretch modes below.
int CDC::GetBkMode() const
{
    return m_hAttribDC == NULL ? 0 : ::GetBkMode(m_hAttribDC);
}

int CDC::GetPolyFillMode() const
{
    return m_hAttribDC == NULL ? 0 : ::GetPolyFillMode(m_hAttribDC);
}

int CDC::GetROP2() const
{
    return m_hAttribDC == NULL ? 0 : ::GetROP2(m_hAttribDC);
}

int CDC::GetStretchBltMode() const
{
    return m_hAttribDC == NULL ? 0 : ::GetStretchBltMode(m_hAttribDC);
}

COLORREF CDC::GetTextColor() const
{
    return m_hAttribDC == NULL ? CLR_INVALID : ::GetTextColor(m_hAttribDC);
}

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    // The template takes its result type from the failure argument, so the cast fixes it to
    // COLORREF whatever type the macro has.
    return ApplyToBoth(m_hDC, m_hAttribDC, (COLORREF)CLR_INVALID,
                       [=](HDC h) { return ::SetBkColor(h, crColor); });
}

int CDC::SetBkMode(int nBkMode)
{
    return ApplyToBoth(m_hDC, m_hAttribDC, 0, [=](HDC h) { return ::SetBkMode(h, nBkMode); });
}

int CDC::SetPolyFillMode(int nPolyFillMode)
{
    return ApplyToBoth(m_hDC, m_hAttribDC, 0, [=](HDC h) { return ::SetPolyFillMode(h, nPolyFillMode); });
}

int CDC::SetROP2(int nDrawMode)
{
    return ApplyToBoth(m_hDC, m_hAttribDC, 0, [=](HDC h) { return ::SetROP2(h, nDrawMode); });
}

int CDC::SetStretchBltMode(int nStretchMode)
{
    return ApplyToBoth(m_hDC, m_hAttribDC, 0, [=](HDC h) { return ::SetStretchBltMode(h, nStretchMode); });
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    return ApplyToBoth(m_hDC, m_hAttribDC, (COLORREF)CLR_INVALID,
                       [=](HDC h) { return ::SetTextColor(h, crColor); });
}

int CDC::GetGraphicsMode() const
{
    return m_hAttribDC == NULL ? 0 : ::GetGraphicsMode(m_hAttribDC);
}

// World transforms need GM_ADVANCED, and GDI refuses to go back to GM_COMPATIBLE until the
// transform is the identity again.
int CDC::SetGraphicsMode(int iMode)
{
    return ApplyToBoth(m_hDC, m_hAttribDC, 0, [=](HDC h) { return ::SetGraphicsMode(h, iMode); });
}

// Fails unless SetGraphicsMode has put the DC into GM_ADVANCED.
BOOL CDC::SetWorldTransform(const XFORM* pXform)
{
    if (pXform == NULL)
        return FALSE;
    return ApplyToBoth(m_hDC, m_hAttribDC, FALSE, [=](HDC h) { return ::SetWorldTransform(h, pXform); });
}

// pXform is not tested for NULL because the MWT_IDENTITY mode ignores it.
BOOL CDC::ModifyWorldTransform(const XFORM* pXform, DWORD iMode)
{
    return ApplyToBoth(m_hDC, m_hAttribDC, FALSE,
                       [=](HDC h) { return ::ModifyWorldTransform(h, pXform, iMode); });
}

BOOL CDC::GetWorldTransform(XFORM* pXform) const
{
    return m_hAttribDC != NULL && pXform != NULL && ::GetWorldTransform(m_hAttribDC, pXform);
}

int CDC::GetMapMode() const
{
    return m_hAttribDC == NULL ? 0 : ::GetMapMode(m_hAttribDC);
}

int CDC::SetMapMode(int nMapMode)
{
    return ApplyToBoth(m_hDC, m_hAttribDC, 0, [=](HDC h) { return ::SetMapMode(h, nMapMode); });
}

CPoint CDC::GetViewportOrg() const
{
    POINT pt = { 0, 0 };
    if (m_hAttribDC != NULL)
        ::GetViewportOrgEx(m_hAttribDC, &pt);
    return CPoint(pt.x, pt.y);
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT pt = { 0, 0 };
    // The lambda captures pt by reference. Each call overwrites it, so with two DCs the attribute
    // DC's previous origin is the one left. Without a DC it stays (0, 0), which also is an
    // ordinary origin.
    ApplyToBoth(m_hDC, m_hAttribDC, FALSE, [&](HDC h) { return ::SetViewportOrgEx(h, x, y, &pt); });
    return CPoint(pt.x, pt.y);
}

// Returns the origin before the move, not the new one.
CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    POINT pt = { 0, 0 };
    ApplyToBoth(m_hDC, m_hAttribDC, FALSE, [&](HDC h) { return ::OffsetViewportOrgEx(h, nWidth, nHeight, &pt); });
    return CPoint(pt.x, pt.y);
}

CSize CDC::GetViewportExt() const
{
    SIZE size = { 0, 0 };
    if (m_hAttribDC != NULL)
        ::GetViewportExtEx(m_hAttribDC, &size);
    return CSize(size.cx, size.cy);
}

// GDI ignores extents in MM_TEXT and the other fixed mapping modes, so SetMapMode must choose
// MM_ISOTROPIC or MM_ANISOTROPIC first. For MM_ISOTROPIC, set the window extent before the
// viewport extent, because GDI adjusts the latter to keep the units square.
CSize CDC::SetViewportExt(int cx, int cy)
{
    SIZE size = { 0, 0 };
    ApplyToBoth(m_hDC, m_hAttribDC, FALSE, [&](HDC h) { return ::SetViewportExtEx(h, cx, cy, &size); });
    return CSize(size.cx, size.cy);
}

// Each extent is multiplied by its numerator and then divided by its denominator: 100 with 3 and 2
// becomes 150. The previous extent is returned, and a denominator must not be 0.
CSize CDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE size = { 0, 0 };
    ApplyToBoth(m_hDC, m_hAttribDC, FALSE,
                [&](HDC h) { return ::ScaleViewportExtEx(h, xNum, xDenom, yNum, yDenom, &size); });
    return CSize(size.cx, size.cy);
}

CPoint CDC::GetWindowOrg() const
{
    POINT pt = { 0, 0 };
    if (m_hAttribDC != NULL)
        ::GetWindowOrgEx(m_hAttribDC, &pt);
    return CPoint(pt.x, pt.y);
}

// Names the logical point that falls on the viewport origin, so moving it right shifts the drawing
// left in MM_TEXT.
CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT pt = { 0, 0 };
    ApplyToBoth(m_hDC, m_hAttribDC, FALSE, [&](HDC h) { return ::SetWindowOrgEx(h, x, y, &pt); });
    return CPoint(pt.x, pt.y);
}

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight)
{
    POINT pt = { 0, 0 };
    ApplyToBoth(m_hDC, m_hAttribDC, FALSE, [&](HDC h) { return ::OffsetWindowOrgEx(h, nWidth, nHeight, &pt); });
    return CPoint(pt.x, pt.y);
}

CSize CDC::GetWindowExt() const
{
    SIZE size = { 0, 0 };
    if (m_hAttribDC != NULL)
        ::GetWindowExtEx(m_hAttribDC, &size);
    return CSize(size.cx, size.cy);
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    SIZE size = { 0, 0 };
    ApplyToBoth(m_hDC, m_hAttribDC, FALSE, [&](HDC h) { return ::SetWindowExtEx(h, cx, cy, &size); });
    return CSize(size.cx, size.cy);
}

CSize CDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom)
{
    SIZE size = { 0, 0 };
    ApplyToBoth(m_hDC, m_hAttribDC, FALSE,
                [&](HDC h) { return ::ScaleWindowExtEx(h, xNum, xDenom, yNum, yDenom, &size); });
    return CSize(size.cx, size.cy);
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const
{
    if (m_hAttribDC != NULL && lpPoints != NULL && nCount > 0)
        ::DPtoLP(m_hAttribDC, lpPoints, nCount);
}

// Treats the RECT as two adjacent POINTs, left-top and right-bottom; the NULL test is in the point
// overload. In mapping modes where y grows upward the result has top greater than bottom.
void CDC::DPtoLP(LPRECT lpRect) const
{
    DPtoLP((LPPOINT)lpRect, 2);
}

// Sizes are lengths, so only the scale of the mapping applies, never its origin.
void CDC::DPtoLP(LPSIZE lpSize) const
{
    if (lpSize == NULL)
        return;
    CSize sizeWinExt = GetWindowExt();
    CSize sizeVpExt = GetViewportExt();
    // Zero extents are what the two getters return without an attribute DC. They would be divisors
    // below, so the size is left unchanged.
    if (sizeVpExt.cx == 0 || sizeVpExt.cy == 0)
        return;
    // With a window extent of 200 and a viewport extent of 100, 50 device units become 50 * 200 /
    // 100 = 100 logical ones. Extents can be negative to flip an axis, and abs keeps that from
    // changing the sign of a length. MulDiv multiplies in 64 bits and rounds to nearest.
    lpSize->cx = ::MulDiv(lpSize->cx, abs(sizeWinExt.cx), abs(sizeVpExt.cx));
    lpSize->cy = ::MulDiv(lpSize->cy, abs(sizeWinExt.cy), abs(sizeVpExt.cy));
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const
{
    if (m_hAttribDC != NULL && lpPoints != NULL && nCount > 0)
        ::LPtoDP(m_hAttribDC, lpPoints, nCount);
}

void CDC::LPtoDP(LPRECT lpRect) const
{
    LPtoDP((LPPOINT)lpRect, 2);
}

// The inverse of the size conversion above, with the window extent now the divisor and so the one
// tested for 0. Rounding means a round trip can change a value: with window 200 and viewport 100,
// 3 becomes 2, and 2 goes back to 4.
void CDC::LPtoDP(LPSIZE lpSize) const
{
    if (lpSize == NULL)
        return;
    CSize sizeWinExt = GetWindowExt();
    CSize sizeVpExt = GetViewportExt();
    if (sizeWinExt.cx == 0 || sizeWinExt.cy == 0)
        return;
    lpSize->cx = ::MulDiv(lpSize->cx, abs(sizeVpExt.cx), abs(sizeWinExt.cx));
    lpSize->cy = ::MulDiv(lpSize->cy, abs(sizeVpExt.cy), abs(sizeWinExt.cy));
}

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush)
{
    HRGN hRgn = (HRGN)pRgn->GetSafeHandle();
    HBRUSH hBrush = (HBRUSH)pBrush->GetSafeHandle();
    // A missing DC, region or brush gives FALSE before GDI is called.
    return m_hDC != NULL && hRgn != NULL && hBrush != NULL && ::FillRgn(m_hDC, hRgn, hBrush);
}

// nWidth is the thickness of the vertical strokes and nHeight that of the horizontal ones.
BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight)
{
    HRGN hRgn = (HRGN)pRgn->GetSafeHandle();
    HBRUSH hBrush = (HBRUSH)pBrush->GetSafeHandle();
    return m_hDC != NULL && hRgn != NULL && hBrush != NULL && ::FrameRgn(m_hDC, hRgn, hBrush, nWidth, nHeight);
}

BOOL CDC::InvertRgn(CRgn* pRgn)
{
    HRGN hRgn = (HRGN)pRgn->GetSafeHandle();
    return m_hDC != NULL && hRgn != NULL && ::InvertRgn(m_hDC, hRgn);
}

// Fills with the brush currently selected in the output DC, hence no brush parameter.
BOOL CDC::PaintRgn(CRgn* pRgn)
{
    HRGN hRgn = (HRGN)pRgn->GetSafeHandle();
    return m_hDC != NULL && hRgn != NULL && ::PaintRgn(m_hDC, hRgn);
}

// Reads the output DC, where the drawing is clipped. ERROR is 0, so an empty clipping area,
// reported as NULLREGION, can be told from a failure.
int CDC::GetClipBox(LPRECT lpRect) const
{
    if (m_hDC == NULL || lpRect == NULL)
        return ERROR;
    return ::GetClipBox(m_hDC, lpRect);
}

BOOL CDC::PtVisible(int x, int y) const
{
    // The API can return -1 for an invalid DC, which a plain truth test would take for visible.
    return m_hDC != NULL && ::PtVisible(m_hDC, x, y) > 0;
}

BOOL CDC::RectVisible(LPCRECT lpRect) const
{
    return m_hDC != NULL && lpRect != NULL && ::RectVisible(m_hDC, lpRect) > 0;
}

// GDI clips with a copy of the region, so the caller keeps its own and may delete it. Region
// coordinates are device units, not logical ones.
int CDC::SelectClipRgn(CRgn* pRgn)
{
    HRGN hRgn = (HRGN)pRgn->GetSafeHandle();   // NULL removes the clipping region
    return ApplyToBoth(m_hDC, m_hAttribDC, (int)ERROR, [=](HDC h) { return ::SelectClipRgn(h, hRgn); });
}

// nMode combines the region with the current clipping; a NULL region is valid only with RGN_COPY,
// where it removes the clipping.
int CDC::SelectClipRgn(CRgn* pRgn, int nMode)
{
    HRGN hRgn = (HRGN)pRgn->GetSafeHandle();
    return ApplyToBoth(m_hDC, m_hAttribDC, (int)ERROR, [=](HDC h) { return ::ExtSelectClipRgn(h, hRgn, nMode); });
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2)
{
    return ApplyToBoth(m_hDC, m_hAttribDC, (int)ERROR, [=](HDC h) { return ::ExcludeClipRect(h, x1, y1, x2, y2); });
}

int CDC::ExcludeClipRect(LPCRECT lpRect)
{
    if (lpRect == NULL)
        return ERROR;
    return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

// Keeps drawing out of the window's invalid area. Only the output DC is changed, unlike the other
// clipping calls around it.
int CDC::ExcludeUpdateRgn(CWnd* pWnd)
{
    HWND hWnd = pWnd->GetSafeHwnd();
    if (m_hDC == NULL || hWnd == NULL)
        return ERROR;
    return ::ExcludeUpdateRgn(m_hDC, hWnd);
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    return ApplyToBoth(m_hDC, m_hAttribDC, (int)ERROR, [=](HDC h) { return ::IntersectClipRect(h, x1, y1, x2, y2); });
}

int CDC::IntersectClipRect(LPCRECT lpRect)
{
    if (lpRect == NULL)
        return ERROR;
    return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::OffsetClipRgn(int x, int y)
{
    return ApplyToBoth(m_hDC, m_hAttribDC, (int)ERROR, [=](HDC h) { return ::OffsetClipRgn(h, x, y); });
}

// Reads the attribute DC, which is why LineTo, PolylineTo and PolyBezierTo must move that DC's
// position along with the output DC's.
CPoint CDC::GetCurrentPosition() const
{
    POINT pt = { 0, 0 };
    if (m_hAttribDC != NULL)
        ::GetCurrentPositionEx(m_hAttribDC, &pt);
    return CPoint(pt.x, pt.y);
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT pt = { 0, 0 };
    ApplyToBoth(m_hDC, m_hAttribDC, FALSE, [&](HDC h) { return ::MoveToEx(h, x, y, &pt); });
    return CPoint(pt.x, pt.y);
}

// The attribute position moves even if the drawing fails or there is no output DC.
BOOL CDC::LineTo(int x, int y)
{
    // The attribute DC follows the pen position without drawing.
    if (m_hAttribDC != NULL && m_hAttribDC != m_hDC)
        ::MoveToEx(m_hAttribDC, x, y, NULL);
    return m_hDC != NULL && ::LineTo(m_hDC, x, y);
}

// GDI neither uses nor moves the current position for an arc, so there is nothing to carry over to
// the attribute DC.
BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return m_hDC != NULL && ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    return lpRect != NULL && Arc(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom,
                                 ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount)
{
    return m_hDC != NULL && lpPoints != NULL && nCount > 0 && ::Polyline(m_hDC, lpPoints, nCount);
}

BOOL CDC::PolylineTo(const POINT* lpPoints, int nCount)
{
    if (m_hDC == NULL || lpPoints == NULL || nCount <= 0)
        return FALSE;
    BOOL bResult = ::PolylineTo(m_hDC, lpPoints, nCount);
    // GDI leaves the position at the last point, for three points lpPoints[2], and the attribute
    // DC is moved there. The earlier test for nCount <= 0 keeps this index valid.
    if (m_hAttribDC != NULL && m_hAttribDC != m_hDC)
        ::MoveToEx(m_hAttribDC, lpPoints[nCount - 1].x, lpPoints[nCount - 1].y, NULL);
    return bResult;
}

// lpPolyPoints holds nCount lengths, and lpPoints must hold their sum: lengths 3 and 2 need five
// points.
BOOL CDC::PolyPolyline(const POINT* lpPoints, const DWORD* lpPolyPoints, int nCount)
{
    if (m_hDC == NULL || lpPoints == NULL || lpPolyPoints == NULL || nCount <= 0)
        return FALSE;
    return ::PolyPolyline(m_hDC, lpPoints, lpPolyPoints, nCount);
}

// The first curve takes four points and each further one three more, so valid counts are 4, 7, 10
// and so on.
BOOL CDC::PolyBezier(const POINT* lpPoints, int nCount)
{
    return m_hDC != NULL && lpPoints != NULL && nCount > 0 && ::PolyBezier(m_hDC, lpPoints, nCount);
}

// The curve starts at the current position, so the count must be a multiple of three.
BOOL CDC::PolyBezierTo(const POINT* lpPoints, int nCount)
{
    if (m_hDC == NULL || lpPoints == NULL || nCount <= 0)
        return FALSE;
    BOOL bResult = ::PolyBezierTo(m_hDC, lpPoints, nCount);
    if (m_hAttribDC != NULL && m_hAttribDC != m_hDC)
        ::MoveToEx(m_hAttribDC, lpPoints[nCount - 1].x, lpPoints[nCount - 1].y, NULL);
    return bResult;
}

// The right and bottom edges of the rectangle are not painted.
void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    HBRUSH hBrush = (HBRUSH)pBrush->GetSafeHandle();
    if (m_hDC != NULL && lpRect != NULL && hBrush != NULL)
        ::FillRect(m_hDC, lpRect, hBrush);
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush)
{
    HBRUSH hBrush = (HBRUSH)pBrush->GetSafeHandle();
    if (m_hDC != NULL && lpRect != NULL && hBrush != NULL)
        ::FrameRect(m_hDC, lpRect, hBrush);
}

// Inverting the same rectangle twice restores the original pixels.
void CDC::InvertRect(LPCRECT lpRect)
{
    if (m_hDC != NULL && lpRect != NULL)
        ::InvertRect(m_hDC, lpRect);
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    return m_hDC != NULL && hIcon != NULL && ::DrawIcon(m_hDC, x, y, hIcon);
}

// The low four bits of DrawState flags name the kind of picture; the member picks it.
static const UINT kDrawStateTypeMask = 0x000F;

BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush)
{
    if (m_hDC == NULL || hBitmap == NULL)
        return FALSE;
    // The type bits are replaced and the state bits kept. DSS_DISABLED with DST_ICON, 0x23, is
    // masked to 0x20 and becomes 0x24 with DST_BITMAP. The brush matters only with DSS_MONO.
    return ::DrawState(m_hDC, hBrush, NULL, (LPARAM)hBitmap, 0, pt.x, pt.y, size.cx, size.cy,
                       (nFlags & ~kDrawStateTypeMask) | DST_BITMAP);
}

BOOL CDC::DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush)
{
    return DrawState(pt, size, (HBITMAP)pBitmap->GetSafeHandle(), nFlags, (HBRUSH)pBrush->GetSafeHandle());
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush)
{
    if (m_hDC == NULL || hIcon == NULL)
        return FALSE;
    return ::DrawState(m_hDC, hBrush, NULL, (LPARAM)hIcon, 0, pt.x, pt.y, size.cx, size.cy,
                       (nFlags & ~kDrawStateTypeMask) | DST_ICON);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, CBrush* pBrush)
{
    return DrawState(pt, size, hIcon, nFlags, (HBRUSH)pBrush->GetSafeHandle());
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText,
                    int nTextLen, HBRUSH hBrush)
{
    if (m_hDC == NULL || lpszText == NULL)
        return FALSE;
    // A text length of 0 makes the API take the string as null-terminated and count it.
    // bPrefixText decides whether an ampersand underlines the next character or is drawn as it is.
    return ::DrawState(m_hDC, hBrush, NULL, (LPARAM)lpszText, (WPARAM)nTextLen, pt.x, pt.y,
                       size.cx, size.cy,
                       (nFlags & ~kDrawStateTypeMask) | (bPrefixText ? DST_PREFIXTEXT : DST_TEXT));
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText,
                    int nTextLen, CBrush* pBrush)
{
    return DrawState(pt, size, lpszText, nFlags, bPrefixText, nTextLen, (HBRUSH)pBrush->GetSafeHandle());
}

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return m_hDC != NULL && ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Chord(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    return lpRect != NULL && Chord(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom,
                                   ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
}

// Drawn by XOR, so a second call with the same rectangle erases it.
void CDC::DrawFocusRect(LPCRECT lpRect)
{
    if (m_hDC != NULL && lpRect != NULL)
        ::DrawFocusRect(m_hDC, lpRect);
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    return m_hDC != NULL && ::Ellipse(m_hDC, x1, y1, x2, y2);
}

BOOL CDC::Ellipse(LPCRECT lpRect)
{
    return lpRect != NULL && Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return m_hDC != NULL && ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    return lpRect != NULL && Pie(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom,
                                 ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
}

BOOL CDC::Polygon(const POINT* lpPoints, int nCount)
{
    return m_hDC != NULL && lpPoints != NULL && nCount > 0 && ::Polygon(m_hDC, lpPoints, nCount);
}

// lpPolyCounts holds one vertex count per polygon, and lpPoints their vertices one after another.
// GDI closes each polygon.
BOOL CDC::PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount)
{
    if (m_hDC == NULL || lpPoints == NULL || lpPolyCounts == NULL || nCount <= 0)
        return FALSE;
    return ::PolyPolygon(m_hDC, lpPoints, lpPolyCounts, nCount);
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    return m_hDC != NULL && ::Rectangle(m_hDC, x1, y1, x2, y2);
}

BOOL CDC::Rectangle(LPCRECT lpRect)
{
    return lpRect != NULL && Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

// x3 and y3 are the width and height of the ellipse that rounds the corners, not a point.
BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return m_hDC != NULL && ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
}

BOOL CDC::RoundRect(LPCRECT lpRect, POINT point)
{
    return lpRect != NULL && RoundRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y);
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
{
    return m_hDC != NULL && ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    // The source handle is not tested, because raster operations such as BLACKNESS use no source
    // and accept NULL.
    return m_hDC != NULL && ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC,
                     int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, DWORD dwRop)
{
    return m_hDC != NULL && ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(),
                                         xSrc, ySrc, nSrcWidth, nSrcHeight, dwRop);
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC,
                         int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, UINT clrTransparent)
{
    // There is no source-free form of this call, so unlike in BitBlt a missing source is a
    // failure.
    HDC hSrcDC = pSrcDC->GetSafeHdc();
    return m_hDC != NULL && hSrcDC != NULL &&
           ::TransparentBlt(m_hDC, xDest, yDest, nDestWidth, nDestHeight, hSrcDC, xSrc, ySrc,
                            nSrcWidth, nSrcHeight, clrTransparent);
}

// With AC_SRC_ALPHA in the blend the source colours must already be multiplied by their alpha.
BOOL CDC::AlphaBlend(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC,
                     int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, BLENDFUNCTION blend)
{
    HDC hSrcDC = pSrcDC->GetSafeHdc();
    return m_hDC != NULL && hSrcDC != NULL &&
           ::AlphaBlend(m_hDC, xDest, yDest, nDestWidth, nDestHeight, hSrcDC, xSrc, ySrc,
                        nSrcWidth, nSrcHeight, blend);
}

// dwMode decides how pMesh is read: as GRADIENT_TRIANGLE entries for the triangle mode, as
// GRADIENT_RECT entries for the rectangle modes. Their indices must lie below nVertices.
BOOL CDC::GradientFill(TRIVERTEX* pVertices, ULONG nVertices, void* pMesh, ULONG nMeshElements, DWORD dwMode)
{
    if (m_hDC == NULL || pVertices == NULL || pMesh == NULL || nVertices == 0 || nMeshElements == 0)
        return FALSE;
    return ::GradientFill(m_hDC, pVertices, nVertices, pMesh, nMeshElements, dwMode);
}

BOOL CDC::MaskBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                  CBitmap& maskBitmap, int xMask, int yMask, DWORD dwRop)
{
    return m_hDC != NULL && ::MaskBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc,
                                      (HBITMAP)maskBitmap.m_hObject, xMask, yMask, dwRop);
}

// Reads the output DC. CLR_INVALID is also GDI's answer for a point outside the clipping region.
COLORREF CDC::GetPixel(int x, int y) const
{
    return m_hDC == NULL ? CLR_INVALID : ::GetPixel(m_hDC, x, y);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    return m_hDC == NULL ? (COLORREF)-1 : ::SetPixel(m_hDC, x, y, crColor);
}

// Reports only success, where SetPixel returns the colour actually painted.
BOOL CDC::SetPixelV(int x, int y, COLORREF crColor)
{
    return m_hDC != NULL && ::SetPixelV(m_hDC, x, y, crColor);
}

// crColor is the boundary at which filling stops. ExtFloodFill can instead fill the area that has
// crColor, if nFillType is FLOODFILLSURFACE.
BOOL CDC::FloodFill(int x, int y, COLORREF crColor)
{
    return m_hDC != NULL && ::FloodFill(m_hDC, x, y, crColor);
}

BOOL CDC::ExtFloodFill(int x, int y, COLORREF crColor, UINT nFillType)
{
    return m_hDC != NULL && ::ExtFloodFill(m_hDC, x, y, crColor, nFillType);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    // The count must be the real length: -1 for null-terminated text, which DrawText accepts, is
    // refused here.
    if (m_hDC == NULL || lpszString == NULL || nCount < 0)
        return FALSE;
    return ::TextOut(m_hDC, x, y, lpszString, nCount);
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
    return TextOut(x, y, (LPCTSTR)str, str.GetLength());
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString,
                     UINT nCount, LPINT lpDxWidths)
{
    // NULL text with a count of 0 is allowed, so that a call can paint just the opaque rectangle.
    if (m_hDC == NULL || (lpszString == NULL && nCount != 0))
        return FALSE;
    return ::ExtTextOut(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths)
{
    return ExtTextOut(x, y, nOptions, lpRect, (LPCTSTR)str, (UINT)str.GetLength(), lpDxWidths);
}

// The packed answer of the tabbed-text calls: width in the low word, height in the high word.
static CSize UnpackExtent(DWORD dwExtent)
{
    // For example 0x00100064 gives a width of 100 and a height of 16.
    return CSize((short)LOWORD(dwExtent), (short)HIWORD(dwExtent));
}

// nTabOrigin is the x from which tab stops are measured, so a line drawn in several pieces keeps
// its columns if each piece passes the same origin.
CSize CDC::TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions,
                         LPINT lpnTabStopPositions, int nTabOrigin)
{
    if (m_hDC == NULL || lpszString == NULL || nCount < 0)
        return CSize(0, 0);
    return UnpackExtent((DWORD)::TabbedTextOut(m_hDC, x, y, lpszString, nCount, nTabPositions,
                                               lpnTabStopPositions, nTabOrigin));
}

CSize CDC::TabbedTextOut(int x, int y, const CString& str, int nTabPositions,
                         LPINT lpnTabStopPositions, int nTabOrigin)
{
    return TabbedTextOut(x, y, (LPCTSTR)str, str.GetLength(), nTabPositions, lpnTabStopPositions, nTabOrigin);
}

// nCount may be -1 for null-terminated text. With DT_CALCRECT nothing is drawn and lpRect receives
// the size needed.
int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    if (m_hDC == NULL || lpszString == NULL || lpRect == NULL)
        return 0;
    // DrawText writes into the text only with DT_MODIFYSTRING, which needs a writable buffer.
    return ::DrawText(m_hDC, lpszString, nCount, lpRect, nFormat & ~DT_MODIFYSTRING);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
    return DrawText((LPCTSTR)str, str.GetLength(), lpRect, nFormat);
}

// The caller's buffer is writable, so DT_MODIFYSTRING is let through here. GDI may then add up to
// four characters, for which the buffer must have room.
int CDC::DrawTextEx(LPTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams)
{
    if (m_hDC == NULL || lpszString == NULL || lpRect == NULL)
        return 0;
    return ::DrawTextEx(m_hDC, lpszString, nCount, lpRect, nFormat, lpDTParams);
}

int CDC::DrawTextEx(const CString& str, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams)
{
    // The string is not ours to modify.
    return DrawTextEx(const_cast<LPTSTR>((LPCTSTR)str), str.GetLength(), lpRect,
                      nFormat & ~DT_MODIFYSTRING, lpDTParams);
}

// Measures with the font of the attribute DC. NULL text is accepted only with a count of 0 and is
// then replaced by a valid pointer. A failure yields (0, 0); GetTextExtentPoint32 below reports it
// separately.
CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    SIZE size = { 0, 0 };
    if (m_hAttribDC != NULL && nCount >= 0 && (lpszString != NULL || nCount == 0))
        ::GetTextExtentPoint32(m_hAttribDC, lpszString != NULL ? lpszString : _T(""), nCount, &size);
    return CSize(size.cx, size.cy);
}

CSize CDC::GetTextExtent(const CString& str) const
{
    return GetTextExtent((LPCTSTR)str, str.GetLength());
}

// Measures with the font of the output DC, which can differ from GetTextExtent once the two
// handles differ.
CSize CDC::GetOutputTextExtent(LPCTSTR lpszString, int nCount) const
{
    SIZE size = { 0, 0 };
    if (m_hDC != NULL && nCount >= 0 && (lpszString != NULL || nCount == 0))
        ::GetTextExtentPoint32(m_hDC, lpszString != NULL ? lpszString : _T(""), nCount, &size);
    return CSize(size.cx, size.cy);
}

CSize CDC::GetOutputTextExtent(const CString& str) const
{
    return GetOutputTextExtent((LPCTSTR)str, str.GetLength());
}

CSize CDC::GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions) const
{
    if (m_hAttribDC == NULL || lpszString == NULL || nCount <= 0)
        return CSize(0, 0);
    return UnpackExtent(::GetTabbedTextExtent(m_hAttribDC, lpszString, nCount, nTabPositions, lpnTabStopPositions));
}

CSize CDC::GetTabbedTextExtent(const CString& str, int nTabPositions, LPINT lpnTabStopPositions) const
{
    return GetTabbedTextExtent((LPCTSTR)str, str.GetLength(), nTabPositions, lpnTabStopPositions);
}

BOOL CDC::GetTextExtentPoint32(LPCTSTR lpszString, int nCount, LPSIZE lpSize) const
{
    if (m_hAttribDC == NULL || lpszString == NULL || lpSize == NULL || nCount < 0)
        return FALSE;
    return ::GetTextExtentPoint32(m_hAttribDC, lpszString, nCount, lpSize);
}

// lpnFit receives how many characters fit into nMaxExtent, and lpDx, which needs room for nCount
// integers, the running widths. Either may be NULL; without lpnFit the maximum is ignored.
BOOL CDC::GetTextExtentExPoint(LPCTSTR lpszString, int nCount, int nMaxExtent, LPINT lpnFit,
                               LPINT lpDx, LPSIZE lpSize) const
{
    if (m_hAttribDC == NULL || lpszString == NULL || lpSize == NULL || nCount < 0)
        return FALSE;
    return ::GetTextExtentExPoint(m_hAttribDC, lpszString, nCount, nMaxExtent, lpnFit, lpDx, lpSize);
}

// With a NULL lpfnOutput the system draws the text with TextOut and reads lpData as a pointer to
// the string; otherwise lpData is passed to the callback as it is.
BOOL CDC::GrayString(CBrush* pBrush, BOOL (CALLBACK* lpfnOutput)(HDC, LPARAM, int),
                     LPARAM lpData, int nCount, int x, int y, int nWidth, int nHeight)
{
    if (m_hDC == NULL)
        return FALSE;
    return ::GrayString(m_hDC, (HBRUSH)pBrush->GetSafeHandle(), (GRAYSTRINGPROC)lpfnOutput, lpData,
                        nCount, x, y, nWidth, nHeight);
}

UINT CDC::GetTextAlign() const
{
    // 0 is a valid alignment, left and top without position update, so a missing DC needs
    // GDI_ERROR.
    return m_hAttribDC == NULL ? GDI_ERROR : ::GetTextAlign(m_hAttribDC);
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    return ApplyToBoth(m_hDC, m_hAttribDC, (UINT)GDI_ERROR, [=](HDC h) { return ::SetTextAlign(h, nFlags); });
}

// nCount is the buffer size in characters, including the terminating null; longer names are cut.
int CDC::GetTextFace(int nCount, LPTSTR lpszFacename) const
{
    if (m_hAttribDC == NULL || lpszFacename == NULL || nCount <= 0)
        return 0;
    return ::GetTextFace(m_hAttribDC, nCount, lpszFacename);
}

int CDC::GetTextFace(CString& rString) const
{
    // Zeroed so that rString becomes empty if no name is retrieved.
    TCHAR szFace[LF_FACESIZE] = { 0 };
    int nResult = GetTextFace(LF_FACESIZE, szFace);
    rString = szFace;
    return nResult;
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    return m_hAttribDC != NULL && lpMetrics != NULL && ::GetTextMetrics(m_hAttribDC, lpMetrics);
}

BOOL CDC::GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    return m_hDC != NULL && lpMetrics != NULL && ::GetTextMetrics(m_hDC, lpMetrics);
}

// Spreads nBreakExtra over nBreakCount break characters in the text drawn next. GDI carries the
// rounding error from call to call; passing 0 for nBreakExtra clears it, which is due before each
// new line.
int CDC::SetTextJustification(int nBreakExtra, int nBreakCount)
{
    return ApplyToBoth(m_hDC, m_hAttribDC, 0,
                       [=](HDC h) { return ::SetTextJustification(h, nBreakExtra, nBreakCount); });
}

int CDC::GetTextCharacterExtra() const
{
    // 0 is the ordinary spacing, so the API's own failure value marks a missing DC.
    return m_hAttribDC == NULL ? (int)0x80000000 : ::GetTextCharacterExtra(m_hAttribDC);
}

int CDC::SetTextCharacterExtra(int nCharExtra)
{
    return ApplyToBoth(m_hDC, m_hAttribDC, (int)0x80000000,
                       [=](HDC h) { return ::SetTextCharacterExtra(h, nCharExtra); });
}

// lpBuffer needs nLastChar - nFirstChar + 1 integers: 26 for 65 to 90. A reversed range is
// refused.
BOOL CDC::GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const
{
    if (m_hAttribDC == NULL || lpBuffer == NULL || nLastChar < nFirstChar)
        return FALSE;
    return ::GetCharWidth(m_hAttribDC, nFirstChar, nLastChar, lpBuffer);
}

BOOL CDC::GetOutputCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const
{
    if (m_hDC == NULL || lpBuffer == NULL || nLastChar < nFirstChar)
        return FALSE;
    return ::GetCharWidth(m_hDC, nFirstChar, nLastChar, lpBuffer);
}

// lpRect is not only read: with BF_ADJUST it is shrunk to the area inside the edge.
BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags)
{
    return m_hDC != NULL && lpRect != NULL && ::DrawEdge(m_hDC, lpRect, nEdge, nFlags);
}

BOOL CDC::DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState)
{
    return m_hDC != NULL && lpRect != NULL && ::DrawFrameControl(m_hDC, lpRect, nType, nState);
}

// Paths exist on the output DC only. Drawing between BeginPath and EndPath is recorded instead of
// shown, and EndPath must come before the path is filled, stroked, changed or used for clipping.
BOOL CDC::BeginPath() { return m_hDC != NULL && ::BeginPath(m_hDC); }
BOOL CDC::CloseFigure() { return m_hDC != NULL && ::CloseFigure(m_hDC); }
BOOL CDC::EndPath() { return m_hDC != NULL && ::EndPath(m_hDC); }
BOOL CDC::AbortPath() { return m_hDC != NULL && ::AbortPath(m_hDC); }
// Filling uses the path up, so a following StrokePath would find none.
BOOL CDC::FillPath() { return m_hDC != NULL && ::FillPath(m_hDC); }
BOOL CDC::FlattenPath() { return m_hDC != NULL && ::FlattenPath(m_hDC); }
// Needed because filling and stroking in separate calls would require the path to be built twice.
BOOL CDC::StrokeAndFillPath() { return m_hDC != NULL && ::StrokeAndFillPath(m_hDC); }
BOOL CDC::StrokePath() { return m_hDC != NULL && ::StrokePath(m_hDC); }
// Replaces the path by the outline the current pen would paint along it, so the pen must be
// selected beforehand.
BOOL CDC::WidenPath() { return m_hDC != NULL && ::WidenPath(m_hDC); }
// Unlike SelectClipRgn this clips the output DC alone, and it uses up the path.
BOOL CDC::SelectClipPath(int nMode) { return m_hDC != NULL && ::SelectClipPath(m_hDC, nMode); }

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    if (m_hDC == NULL || lpRect == NULL)
        return;
    // An opaque text call without text fills the rectangle with the background colour, so no brush
    // has to be created. The colour is changed directly on the output DC and put back, leaving the
    // attribute DC untouched.
    COLORREF clrOld = ::SetBkColor(m_hDC, clr);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, lpRect, NULL, 0, NULL);
    ::SetBkColor(m_hDC, clrOld);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    // A negative extent runs left or up from (x, y), as Draw3dRect uses it.
    RECT rect = { x, y, x + cx, y + cy };
    // With x = 10 and cx = -1 the edges are 10 and 9; the swap makes them 9 and 10, the column
    // just left of x.
    if (rect.left > rect.right)
        std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom)
        std::swap(rect.top, rect.bottom);
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    if (lpRect == NULL)
        return;
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
               clrTopLeft, clrBottomRight);
}

// Draws a frame one unit thick inside the rectangle and leaves the interior alone.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    // Stopping one unit short leaves the top right corner to the other colour. For a 10 by 10
    // frame at 0 this covers columns 0 to 8 of row 0, and the next call rows 0 to 8 of column 0.
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    // The negative width runs left from the outer edge, so the same frame gets column 9. The last
    // call fills row 9 in the same way, and both run the full length, taking the corners.
    FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
    FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}

// Window DCs

CPaintDC::CPaintDC(CWnd* pWnd)
    : m_hWnd(pWnd->GetSafeHwnd())
{
    ::ZeroMemory(&m_ps, sizeof(m_ps));
    // BeginPaint validates the update region, so this class belongs in a WM_PAINT handler. If it
    // returns NULL, Attach refuses it, the wrapper stays empty and the destructor makes no
    // EndPaint call.
    if (m_hWnd != NULL)
        Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    if (m_hDC != NULL)
    {
        ::EndPaint(m_hWnd, &m_ps);
        // EndPaint has already released the DC; without this ~CDC would call DeleteDC on it.
        Detach();
    }
}

CClientDC::CClientDC(CWnd* pWnd)
    : m_hWnd(pWnd->GetSafeHwnd())
{
    // For a NULL window GetDC returns a DC for the whole screen, so no test is made here as it is
    // in CPaintDC.
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    // ReleaseDC needs the window the DC came from, hence m_hWnd, and must run on the thread that
    // obtained it. Detach empties the wrapper, leaving ~CDC nothing to delete.
    if (m_hDC != NULL)
        ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* pWnd)
    : m_hWnd(pWnd->GetSafeHwnd())
{
    // This DC covers the whole window including caption and borders, with its origin at the
    // window's top left corner rather than the client area's.
    Attach(::GetWindowDC(m_hWnd));
}

// Follows the same release rule as CClientDC, as ReleaseDC also takes back DCs from GetWindowDC.
CWindowDC::~CWindowDC()
{
    if (m_hDC != NULL)
        ::ReleaseDC(m_hWnd, Detach());
}
