// GDI objects, device contexts and image lists of the platform layer.
// Included by afxwin.h after afx.h; needs nothing else before it.
#pragma once
#include <afx.h>
#include <afxhandlemap.h>
#include <commctrl.h>

// Wraps GDI objects, device contexts and image lists in classes that own a handle and forward to
// the Win32 calls. Pens, brushes, fonts, bitmaps, palettes and regions share one handle field in
// CGdiObject, and reach a device context through the SelectObject overloads of CDC. The usual
// order is to create or attach an object, select it, draw, select the previous object back, and
// then let the new one be destroyed, because GDI does not properly delete an object that is still
// selected. Pointers obtained from a handle may be temporary wrappers, so code that needs the
// object later should store the handle instead.
class CWnd;

// An object created or attached through a wrapper belongs to it and is deleted by its
// destructor unless it is detached first. FromHandle gives the permanent wrapper when the
// handle is attached (on any thread: GDI handles belong to the process), otherwise a
// temporary one of the handle's own class, kept per thread and deleted (without the
// handle) by AfxDeleteTempMaps or when the thread ends.
class AFX_CORE_CLASS CGdiObject : public CObject
{
    // DYNCREATE lets an object be made from its run-time class, which needs the default
    // constructor below. The derived classes use DECLARE_DYNAMIC, which gives them type
    // information alone.
    DECLARE_DYNCREATE(CGdiObject)
public:
    // The single handle behind every derived class below; none of them adds a field. NULL means
    // that the wrapper is empty. Writing it directly bypasses the ownership steps of Attach and
    // Detach.
    HGDIOBJ m_hObject;

    CGdiObject();
    virtual ~CGdiObject();

    // The NULL test lets a call through a NULL wrapper pointer give a NULL handle, so an optional
    // object can be passed straight on to a Win32 call.
    operator HGDIOBJ() const { return AfxIsNullThis(this) ? NULL : m_hObject; }
    HGDIOBJ GetSafeHandle() const { return AfxIsNullThis(this) ? NULL : m_hObject; }

    static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
    static void PASCAL DeleteTempMap();

    // Takes ownership of hObject; an object held before is deleted first.
    BOOL Attach(HGDIOBJ hObject);
    // Gives up ownership without deleting: the caller receives the handle and has to delete it or
    // attach it elsewhere.
    HGDIOBJ Detach();
    // Select the object out of any device context first; GDI refuses to delete a pen, brush, font
    // or bitmap that is in use there.
    BOOL DeleteObject();

    // Returns the number of bytes stored, 0 on failure. What lpObject receives depends on the kind
    // of object, so nCount must match that structure.
    int GetObject(int nCount, LPVOID lpObject) const;
    UINT GetObjectType() const;
    // Stock objects belong to the system; they need no deletion, and deleting one does no harm.
    BOOL CreateStockObject(int nIndex);
    BOOL UnrealizeObject();

    // Compares handles, not attributes: two pens created alike differ, while two empty wrappers
    // are equal.
    BOOL operator==(const CGdiObject& obj) const { return m_hObject == obj.m_hObject; }
    BOOL operator!=(const CGdiObject& obj) const { return m_hObject != obj.m_hObject; }
};

class AFX_CORE_CLASS CPen : public CGdiObject
{
    DECLARE_DYNAMIC(CPen)
public:
    // The cast has no run-time check. It holds for a temporary wrapper, which is made in the
    // handle's own class; a permanent one comes back as whatever class it was attached through.
    static CPen* PASCAL FromHandle(HPEN hPen) { return (CPen*)CGdiObject::FromHandle(hPen); }

    // Leaves the wrapper empty. Following it with one of the Create functions reports failure as a
    // BOOL, which a creating constructor cannot return.
    CPen() {}
    CPen(int nPenStyle, int nWidth, COLORREF crColor);
    // nStyleCount and lpStyle matter for PS_USERSTYLE and stay 0 and NULL otherwise. The array
    // alternates dash and gap lengths: {6, 2} with a count of 2 draws 6 units and skips 2.
    CPen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0, const DWORD* lpStyle = NULL);

    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0, const DWORD* lpStyle = NULL);
    BOOL CreatePenIndirect(LPLOGPEN lpLogPen);

    operator HPEN() const { return (HPEN)GetSafeHandle(); }
    int GetLogPen(LOGPEN* pLogPen) { return GetObject(sizeof(LOGPEN), pLogPen); }
    // EXTLOGPEN has room for one style entry. A user-styled pen with more entries needs GetObject
    // with a larger buffer.
    int GetExtLogPen(EXTLOGPEN* pLogPen) { return GetObject(sizeof(EXTLOGPEN), pLogPen); }
};

class CBitmap;

class AFX_CORE_CLASS CBrush : public CGdiObject
{
    DECLARE_DYNAMIC(CBrush)
public:
    static CBrush* PASCAL FromHandle(HBRUSH hBrush) { return (CBrush*)CGdiObject::FromHandle(hBrush); }

    CBrush() {}
    // Explicit because COLORREF is a plain integer type, and any number could otherwise turn into
    // a brush unnoticed.
    explicit CBrush(COLORREF crColor);
    CBrush(int nIndex, COLORREF crColor);
    explicit CBrush(CBitmap* pBitmap);

    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
    BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush);
    // The brush does not depend on the bitmap afterwards, so pBitmap may be deleted while the
    // brush lives on.
    BOOL CreatePatternBrush(CBitmap* pBitmap);
    // HGLOBAL is itself a void pointer, so a non-const void pointer selects this overload and is
    // taken as a memory handle. Pass a const void pointer to reach the one below.
    BOOL CreateDIBPatternBrush(HGLOBAL hPackedDIB, UINT nUsage);
    BOOL CreateDIBPatternBrush(const void* lpPackedDIB, UINT nUsage);
    // A system colour brush belongs to the system; deleting it is harmless.
    BOOL CreateSysColorBrush(int nIndex);

    operator HBRUSH() const { return (HBRUSH)GetSafeHandle(); }
    int GetLogBrush(LOGBRUSH* pLogBrush) { return GetObject(sizeof(LOGBRUSH), pLogBrush); }
};

class CDC;

class AFX_CORE_CLASS CFont : public CGdiObject
{
    DECLARE_DYNAMIC(CFont)
public:
    static CFont* PASCAL FromHandle(HFONT hFont) { return (CFont*)CGdiObject::FromHandle(hFont); }

    CFont() {}

    // Success does not prove that the named face exists: GDI picks the closest match when the font
    // is selected. lfHeight is in logical units here, unlike in CreatePointFontIndirect.
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    // A positive nHeight is the cell height, a negative one the character height without internal
    // leading, and 0 asks for a default size.
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                    BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                    BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                    BYTE nPitchAndFamily, LPCTSTR lpszFacename);
    // nPointSize and lfHeight are in tenths of a point, converted for pDC (the screen when NULL).
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = NULL);
    // For example, lfHeight 120 means 12 points, which is 120 * 96 / 720 = 16 pixels on a device
    // with 96 dots per inch.
    BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC = NULL);

    operator HFONT() const { return (HFONT)GetSafeHandle(); }
    int GetLogFont(LOGFONT* pLogFont) { return GetObject(sizeof(LOGFONT), pLogFont); }
};

class AFX_CORE_CLASS CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)
public:
    static CBitmap* PASCAL FromHandle(HBITMAP hBitmap) { return (CBitmap*)CGdiObject::FromHandle(hBitmap); }

    CBitmap() {}

    // Looked up with AfxFindResourceHandle(name, RT_BITMAP).
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadOEMBitmap(UINT nIDBitmap);
    // Replaces colours while loading; without a colour map, the standard button greys become the
    // current system colours. The result is fixed at load time, so reload it when the system
    // colours change.
    BOOL LoadMappedBitmap(UINT nIDBitmap, UINT nFlags = 0, LPCOLORMAP lpColorMap = NULL, int nMapSize = 0);
    // Rows in lpBits are padded to 16 bits: a monochrome row 17 pixels wide takes 4 bytes. With
    // lpBits NULL the contents are undefined.
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
    BOOL CreateBitmapIndirect(LPBITMAP lpBitmap);
    // The bitmap takes its colour format from pDC. A new memory DC holds a 1 by 1 monochrome
    // bitmap, so pass the window or screen DC to get a colour bitmap.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    BOOL CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight);

    operator HBITMAP() const { return (HBITMAP)GetSafeHandle(); }
    int GetBitmap(BITMAP* pBitMap) { return GetObject(sizeof(BITMAP), pBitMap); }
    DWORD SetBitmapBits(DWORD dwCount, const void* lpBits);
    DWORD GetBitmapBits(DWORD dwCount, LPVOID lpBits) const;
    // Stores a size in units of 0.1 millimetre for GetBitmapDimension to return; the pixels and
    // their number do not change.
    CSize SetBitmapDimension(int nWidth, int nHeight);
    CSize GetBitmapDimension() const;
};

class AFX_CORE_CLASS CPalette : public CGdiObject
{
    DECLARE_DYNAMIC(CPalette)
public:
    static CPalette* PASCAL FromHandle(HPALETTE hPalette) { return (CPalette*)CGdiObject::FromHandle(hPalette); }

    CPalette() {}

    BOOL CreatePalette(LPLOGPALETTE lpLogPalette);
    BOOL CreateHalftonePalette(CDC* pDC);

    operator HPALETTE() const { return (HPALETTE)GetSafeHandle(); }
    int GetEntryCount();
    UINT GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const;
    UINT SetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors);
    UINT GetNearestPaletteIndex(COLORREF crColor) const;
    // Entries added by growing are black until SetPaletteEntries fills them.
    BOOL ResizePalette(UINT nNumEntries);
};

class AFX_CORE_CLASS CRgn : public CGdiObject
{
    DECLARE_DYNAMIC(CRgn)
public:
    static CRgn* PASCAL FromHandle(HRGN hRgn) { return (CRgn*)CGdiObject::FromHandle(hRgn); }

    CRgn() {}

    // The right and bottom edges are excluded: (0, 0, 10, 10) contains the point (9, 9) but not
    // (10, 10).
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(LPCRECT lpRect);
    BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
    BOOL CreateEllipticRgnIndirect(LPCRECT lpRect);
    BOOL CreatePolygonRgn(LPPOINT lpPoints, int nCount, int nMode);
    BOOL CreatePolyPolygonRgn(LPPOINT lpPoints, LPINT lpPolyCounts, int nCount, int nPolyFillMode);
    BOOL CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3);
    // The path must have been finished with EndPath. Converting it removes it from pDC.
    BOOL CreateFromPath(CDC* pDC);
    BOOL CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData);

    // Changes the existing region in place, so one must have been created first; the handle stays
    // the same.
    void SetRectRgn(int x1, int y1, int x2, int y2);
    void SetRectRgn(LPCRECT lpRect);
    // The region must exist already (CreateRectRgn(0,0,0,0) for an empty one), as in GDI.
    int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode);
    // Like CombineRgn, needs an existing region as the target. The result is the region type, with
    // ERROR for failure.
    int CopyRgn(const CRgn* pRgnSrc);
    BOOL EqualRgn(const CRgn* pRgn) const;
    int OffsetRgn(int x, int y);
    int OffsetRgn(POINT point) { return OffsetRgn(point.x, point.y); }
    int GetRgnBox(LPRECT lpRect) const;
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }
    BOOL RectInRegion(LPCRECT lpRect) const;
    // Call it with a NULL buffer first to learn the number of bytes needed, as the size depends on
    // how many rectangles make up the region.
    int GetRegionData(LPRGNDATA lpRgnData, int nCount) const;

    operator HRGN() const { return (HRGN)GetSafeHandle(); }
};

// A device context. Output goes to m_hDC and queries to m_hAttribDC; they are the same
// handle except for print preview style pairs set up with SetOutputDC/SetAttribDC.
class AFX_CORE_CLASS CDC : public CObject
{
    DECLARE_DYNCREATE(CDC)
public:
    HDC m_hDC;
    HDC m_hAttribDC;
    // Has no setter here; IsPrinting reads it so that drawing code can tell printer output from
    // screen output.
    BOOL m_bPrinting;

    CDC();
    virtual ~CDC();

    HDC GetSafeHdc() const { return AfxIsNullThis(this) ? NULL : m_hDC; }
    operator HDC() const { return AfxIsNullThis(this) ? NULL : m_hDC; }
    CWnd* GetWindow() const;

    static CDC* PASCAL FromHandle(HDC hDC);
    static void PASCAL DeleteTempMap();
    // FALSE when the wrapper holds a DC already: it cannot tell how that one is released.
    BOOL Attach(HDC hDC);
    // The caller takes over the release, which depends on the origin of the handle: DeleteDC for a
    // created DC, ReleaseDC for one from GetDC.
    HDC Detach();

    virtual void SetAttribDC(HDC hDC);
    virtual void SetOutputDC(HDC hDC);
    virtual void ReleaseAttribDC();
    virtual void ReleaseOutputDC();

    BOOL IsPrinting() const { return m_bPrinting; }

    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CPalette* GetCurrentPalette() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

    BOOL CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData);
    // An information context answers queries about the device but cannot be drawn on.
    BOOL CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData);
    // pDC NULL: compatible with the screen.
    BOOL CreateCompatibleDC(CDC* pDC);
    // Meant for DCs made by the Create functions above, not for those from GetDC or BeginPaint.
    // Select the original objects back beforehand.
    BOOL DeleteDC();

    virtual int SaveDC();
    // Takes the level SaveDC returned, or -1 for the latest. Restoring level 1 after two saves
    // discards level 2 as well.
    virtual BOOL RestoreDC(int nSavedDC);
    int GetDeviceCaps(int nIndex) const;
    CPoint GetBrushOrg() const;
    CPoint SetBrushOrg(int x, int y);
    CPoint SetBrushOrg(POINT point) { return SetBrushOrg(point.x, point.y); }

    // Each returns the object selected before, as a wrapper of the same class.
    CGdiObject* SelectStockObject(int nIndex);
    // Keep the result and select it back before pPen is destroyed.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    virtual CFont* SelectObject(CFont* pFont);
    // Works on memory DCs, and a bitmap can be selected into just one DC at a time; otherwise the
    // selection fails.
    CBitmap* SelectObject(CBitmap* pBitmap);
    // The exception in this group: it returns the region type, not the previous object. GDI clips
    // with a copy, so pRgn can be deleted right away.
    int SelectObject(CRgn* pRgn);
    CGdiObject* SelectObject(CGdiObject* pObject);
    HGDIOBJ SelectObject(HGDIOBJ hObject);

    COLORREF GetNearestColor(COLORREF crColor) const;
    // Follow with RealizePalette, which maps the selected entries to the system palette.
    CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
    UINT RealizePalette();

    COLORREF GetBkColor() const;
    int GetBkMode() const;
    int GetPolyFillMode() const;
    int GetROP2() const;
    int GetStretchBltMode() const;
    COLORREF GetTextColor() const;
    virtual COLORREF SetBkColor(COLORREF crColor);
    int SetBkMode(int nBkMode);
    int SetPolyFillMode(int nPolyFillMode);
    int SetROP2(int nDrawMode);
    // After choosing HALFTONE, set the brush origin again, or brush patterns may be misaligned.
    int SetStretchBltMode(int nStretchMode);
    virtual COLORREF SetTextColor(COLORREF crColor);

    int GetGraphicsMode() const;
    int SetGraphicsMode(int iMode);
    // Fails unless SetGraphicsMode has switched the DC to GM_ADVANCED.
    BOOL SetWorldTransform(const XFORM* pXform);
    BOOL ModifyWorldTransform(const XFORM* pXform, DWORD iMode);
    BOOL GetWorldTransform(XFORM* pXform) const;

    int GetMapMode() const;
    virtual int SetMapMode(int nMapMode);
    CPoint GetViewportOrg() const;
    virtual CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    virtual CPoint OffsetViewportOrg(int nWidth, int nHeight);
    CSize GetViewportExt() const;
    // Has an effect in MM_ISOTROPIC and MM_ANISOTROPIC; other modes fix the extents. With window
    // extent 1000 and viewport extent 200, logical 500 lies 100 pixels from the origin. In
    // MM_ISOTROPIC set the window extent first, since GDI adjusts the viewport to keep both axes
    // equal.
    virtual CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    // Multiplies before dividing: an extent of 200 scaled by 3 / 2 becomes 300.
    virtual CSize ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom);
    CPoint GetWindowOrg() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint OffsetWindowOrg(int nWidth, int nHeight);
    CSize GetWindowExt() const;
    virtual CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    virtual CSize ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom);

    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    // Converts the two corners in place. In a mode whose y axis points up, top can end up greater
    // than bottom, so normalize the rectangle before testing points against it.
    void DPtoLP(LPRECT lpRect) const;
    void DPtoLP(LPSIZE lpSize) const;
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPRECT lpRect) const;
    void LPtoDP(LPSIZE lpSize) const;

    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);
    BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight);
    BOOL InvertRgn(CRgn* pRgn);
    BOOL PaintRgn(CRgn* pRgn);

    virtual int GetClipBox(LPRECT lpRect) const;
    virtual BOOL PtVisible(int x, int y) const;
    BOOL PtVisible(POINT point) const { return PtVisible(point.x, point.y); }
    virtual BOOL RectVisible(LPCRECT lpRect) const;
    // The region is in device units, not logical ones, and is copied. NULL removes the clipping
    // region.
    int SelectClipRgn(CRgn* pRgn);
    int SelectClipRgn(CRgn* pRgn, int nMode);
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(LPCRECT lpRect);
    int ExcludeUpdateRgn(CWnd* pWnd);
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    int OffsetClipRgn(int x, int y);
    int OffsetClipRgn(SIZE size) { return OffsetClipRgn(size.cx, size.cy); }

    CPoint GetCurrentPosition() const;
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    // Leaves out the end point, then makes it the current position: from (0, 0) to (10, 0) draws
    // pixels 0 to 9 when units are pixels.
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    // The last two points need not lie on the ellipse; the lines from its centre through them mark
    // where the arc starts and ends.
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    BOOL Polyline(const POINT* lpPoints, int nCount);
    BOOL PolylineTo(const POINT* lpPoints, int nCount);
    BOOL PolyPolyline(const POINT* lpPoints, const DWORD* lpPolyPoints, int nCount);
    // nCount is 3 per curve plus 1 for the start: 4 points for one curve, 7 for two. PolyBezierTo
    // starts at the current position and takes 3 per curve.
    BOOL PolyBezier(const POINT* lpPoints, int nCount);
    BOOL PolyBezierTo(const POINT* lpPoints, int nCount);

    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    void InvertRect(LPCRECT lpRect);
    BOOL DrawIcon(int x, int y, HICON hIcon);
    BOOL DrawIcon(POINT point, HICON hIcon) { return DrawIcon(point.x, point.y, hIcon); }
    BOOL DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush = NULL);
    // pBrush has no default, since a call that left it out would be ambiguous with the HBRUSH
    // overload above. The text overloads below follow the same pattern.
    BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, CBrush* pBrush);
    // nTextLen 0 means that lpszText is null-terminated and gets measured. bPrefixText makes an
    // ampersand underline the next character.
    BOOL DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText = TRUE,
                   int nTextLen = 0, HBRUSH hBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText,
                   int nTextLen, CBrush* pBrush);

    BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Chord(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    // Drawn with XOR, so a second call with the same rectangle erases it.
    void DrawFocusRect(LPCRECT lpRect);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect);
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    BOOL Polygon(const POINT* lpPoints, int nCount);
    BOOL PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL RoundRect(LPCRECT lpRect, POINT point);

    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC,
                    int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, DWORD dwRop);
    BOOL TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC,
                        int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, UINT clrTransparent);
    // With AC_SRC_ALPHA the source colours must already be multiplied by their alpha: red 200 at
    // alpha 128 is stored as 200 * 128 / 255 = 100.
    BOOL AlphaBlend(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC,
                    int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, BLENDFUNCTION blend);
    // dwMode decides whether pMesh points to GRADIENT_RECT or GRADIENT_TRIANGLE elements, each
    // holding indexes into pVertices. Vertex colours are 16 bits wide, so full intensity is
    // 0xff00.
    BOOL GradientFill(TRIVERTEX* pVertices, ULONG nVertices, void* pMesh, ULONG nMeshElements, DWORD dwMode);
    BOOL MaskBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 CBitmap& maskBitmap, int xMask, int yMask, DWORD dwRop);

    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF SetPixel(POINT point, COLORREF crColor) { return SetPixel(point.x, point.y, crColor); }
    // Cheaper than SetPixel because it does not report the colour actually drawn.
    BOOL SetPixelV(int x, int y, COLORREF crColor);
    BOOL SetPixelV(POINT point, COLORREF crColor) { return SetPixelV(point.x, point.y, crColor); }
    // Here crColor is the border colour at which filling stops. ExtFloodFill can also treat it as
    // the colour of the area to replace.
    BOOL FloodFill(int x, int y, COLORREF crColor);
    BOOL ExtFloodFill(int x, int y, COLORREF crColor, UINT nFillType);

    // A derived class overrides this one; the CString overload is not virtual. Overriding one
    // overload hides the others in that class unless a using declaration brings them back.
    virtual BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    virtual BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString,
                            UINT nCount, LPINT lpDxWidths);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths);
    virtual CSize TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions,
                                LPINT lpnTabStopPositions, int nTabOrigin);
    CSize TabbedTextOut(int x, int y, const CString& str, int nTabPositions,
                        LPINT lpnTabStopPositions, int nTabOrigin);
    // nCount -1 means null-terminated text. With DT_CALCRECT nothing is drawn and lpRect is
    // resized to fit.
    virtual int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    // The text is not const because DT_MODIFYSTRING writes the shortened string back, and may need
    // room for four more characters than were passed.
    virtual int DrawTextEx(LPTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams);
    int DrawTextEx(const CString& str, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams);

    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
    // The plain version measures on m_hAttribDC, this one on m_hDC; results can differ when the
    // two handles do.
    CSize GetOutputTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetOutputTextExtent(const CString& str) const;
    CSize GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions) const;
    CSize GetTabbedTextExtent(const CString& str, int nTabPositions, LPINT lpnTabStopPositions) const;
    BOOL GetTextExtentPoint32(LPCTSTR lpszString, int nCount, LPSIZE lpSize) const;
    BOOL GetTextExtentExPoint(LPCTSTR lpszString, int nCount, int nMaxExtent, LPINT lpnFit,
                              LPINT lpDx, LPSIZE lpSize) const;
    virtual BOOL GrayString(CBrush* pBrush, BOOL (CALLBACK* lpfnOutput)(HDC, LPARAM, int),
                            LPARAM lpData, int nCount, int x, int y, int nWidth, int nHeight);
    UINT GetTextAlign() const;
    UINT SetTextAlign(UINT nFlags);
    int GetTextFace(int nCount, LPTSTR lpszFacename) const;
    int GetTextFace(CString& rString) const;
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;
    BOOL GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const;
    // Spreads nBreakExtra over nBreakCount break characters: 20 spare units over 4 spaces add 5 to
    // each. Reset with (0, 0) before measuring the next line, since rounding errors carry over.
    int SetTextJustification(int nBreakExtra, int nBreakCount);
    int GetTextCharacterExtra() const;
    int SetTextCharacterExtra(int nCharExtra);
    // lpBuffer needs nLastChar - nFirstChar + 1 entries, so 26 for 'A' to 'Z'.
    BOOL GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const;
    BOOL GetOutputCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const;

    // lpRect is not const because BF_ADJUST shrinks it to the area inside the edge.
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState);

    BOOL BeginPath();
    BOOL CloseFigure();
    BOOL EndPath();
    BOOL AbortPath();
    BOOL FillPath();
    BOOL FlattenPath();
    // Filling or stroking uses up the path finished by EndPath, so FillPath followed by StrokePath
    // finds nothing to stroke; this call does both at once.
    BOOL StrokeAndFillPath();
    BOOL StrokePath();
    BOOL WidenPath();
    BOOL SelectClipPath(int nMode);

    // Leaves the background colour as it was.
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    // Takes a width and a height, not a right and bottom edge: (10, 10, 20, 5) covers the
    // rectangle (10, 10, 30, 15).
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
};

// For use in a WM_PAINT handler: BeginPaint validates the update region, so painting with another
// kind of DC there would leave the message coming back.
class AFX_CORE_CLASS CPaintDC : public CDC
{
    DECLARE_DYNAMIC(CPaintDC)
public:
    // BeginPaint on pWnd; m_hDC stays NULL when it fails.
    explicit CPaintDC(CWnd* pWnd);
    virtual ~CPaintDC();

    // Valid after a successful BeginPaint; rcPaint bounds the area that needs drawing.
    PAINTSTRUCT m_ps;
protected:
    HWND m_hWnd;
};

class AFX_CORE_CLASS CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)
public:
    // NULL: the DC of the whole screen.
    explicit CClientDC(CWnd* pWnd);
    virtual ~CClientDC();
protected:
    HWND m_hWnd;
};

// Covers the whole window including caption and borders, with the origin at the window's top left
// corner, not that of the client area.
class AFX_CORE_CLASS CWindowDC : public CDC
{
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* pWnd);
    virtual ~CWindowDC();
protected:
    HWND m_hWnd;
};

// Not a CGdiObject, because an HIMAGELIST comes from the common controls library and DeleteObject
// cannot free it. The images of a list share one size and are addressed from index 0.
class AFX_CORE_CLASS CImageList : public CObject
{
    DECLARE_DYNCREATE(CImageList)
public:
    HIMAGELIST m_hImageList;

    CImageList();
    virtual ~CImageList();

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // A strip of cx-wide images from a bitmap resource; crMask CLR_NONE for no mask.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL Create(CImageList& imagelist1, int nImage1, CImageList& imagelist2, int nImage2, int dx, int dy);
    // A copy of another list.
    BOOL Create(CImageList* pImageList);

    operator HIMAGELIST() const { return AfxIsNullThis(this) ? NULL : m_hImageList; }
    HIMAGELIST GetSafeHandle() const { return AfxIsNullThis(this) ? NULL : m_hImageList; }

    static CImageList* PASCAL FromHandle(HIMAGELIST hImageList);
    // Finds attached lists and makes no temporary wrapper, so NULL means that no CImageList owns
    // the handle.
    static CImageList* PASCAL FromHandlePermanent(HIMAGELIST hImageList);
    static void PASCAL DeleteTempMap();
    // Takes ownership; a list held before is destroyed first.
    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();
    BOOL DeleteImageList();

    int GetImageCount() const;
    // Images added by growing are undefined until Replace fills them.
    BOOL SetImageCount(UINT uNewCount);
    COLORREF SetBkColor(COLORREF cr);
    COLORREF GetBkColor() const;
    BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;
    BOOL GetIconSize(int* pcx, int* pcy) const;

    // Returns the index of the first new image, or -1. The bitmap is copied and cut by the list's
    // image width: 80 pixels at width 16 add 5 images.
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    int Add(CBitmap* pbmImage, COLORREF crMask);
    int Add(HICON hIcon);
    // Later images move down by one, so stored indexes change; -1 removes the whole contents.
    BOOL Remove(int nImage);
    BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask);
    int Replace(int nImage, HICON hIcon);
    // Creates a new icon that the caller must free with DestroyIcon.
    HICON ExtractIcon(int nImage);
    // nOverlay counts from 1; to draw it, put INDEXTOOVERLAYMASK(nOverlay) into the draw style.
    BOOL SetOverlayImage(int nImage, int nOverlay);
    BOOL Copy(int iDst, int iSrc, UINT uFlags = ILCF_MOVE);
    BOOL Copy(int iDst, CImageList* pSrc, int iSrc, UINT uFlags = ILCF_MOVE);

    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
    BOOL DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg, UINT nStyle);
    BOOL DrawIndirect(IMAGELISTDRAWPARAMS* pimldp);
    BOOL DrawIndirect(CDC* pDC, int nImage, POINT pt, SIZE sz, POINT ptOrigin, UINT fStyle = ILD_NORMAL,
                      DWORD dwRop = SRCCOPY, COLORREF rgbBack = CLR_DEFAULT, COLORREF rgbFore = CLR_DEFAULT,
                      DWORD fState = ILS_NORMAL, DWORD Frame = 0, COLORREF crEffect = CLR_DEFAULT);

    BOOL SetDragCursorImage(int nDrag, CPoint ptHotSpot);
    // Starts a drag that DragEnter shows, DragMove moves and EndDrag finishes. Those are static
    // because the library keeps a single drag image at a time, not one per list.
    BOOL BeginDrag(int nImage, CPoint ptHotSpot);
    static void PASCAL EndDrag();
    static BOOL PASCAL DragMove(CPoint pt);
    // Hide the image before repainting beneath it and show it afterwards, or the drag leaves
    // traces.
    static BOOL PASCAL DragShowNolock(BOOL bShow);
    static CImageList* PASCAL GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot);
    // point is relative to the window's top left corner, not to its client area. Updates to the
    // window stay locked until the matching DragLeave.
    static BOOL PASCAL DragEnter(CWnd* pWndLock, CPoint point);
    static BOOL PASCAL DragLeave(CWnd* pWndLock);
};
