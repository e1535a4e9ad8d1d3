// CImageList: ownership and per-thread map of HIMAGELIST wrappers, over comctl32.
#include <afxwin.h>
#include "afxgdimaps_.h"

// Wraps comctl32 image lists so that a CImageList owns its HIMAGELIST until it is detached. The
// Create overloads make a new list and hand it to Attach, which registers the wrapper in
// s_imageListMaps. Detach takes that entry out again, and DeleteImageList and the destructor go
// through it. FromHandle turns a bare handle back into its owning wrapper, or into a temporary of
// the calling thread that DeleteTempMap discards. The image and drawing methods check the handle,
// and often the index, before calling comctl32.
static CImageList* ConstructImageList(HIMAGELIST hImageList)
{
    CImageList* pList = new CImageList;
    pList->m_hImageList = hImageList;
    return pList;
}

// With the handle cleared, DeleteImageList in the destructor returns early instead of destroying a
// list that somebody else owns.
static void DestructImageList(CImageList* pList)
{
    pList->m_hImageList = NULL;   // the list is not the temporary's to destroy
    delete pList;
}

static CAfxGdiHandleMaps<CImageList, HIMAGELIST> s_imageListMaps(&ConstructImageList, &DestructImageList);

IMPLEMENT_DYNCREATE(CImageList, CObject)

CImageList::CImageList()
    : m_hImageList(NULL)
{
}

// Destroys the list along with the wrapper. Call Detach first if the list must outlive this
// object.
CImageList::~CImageList()
{
    DeleteImageList();
}

// Don't store the result unless a permanent wrapper is known to exist: a temporary is gone after
// the thread's next DeleteTempMap.
CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList)
{
    CImageList* pList = s_imageListMaps.FromHandle(hImageList);
    // A temporary whose list was destroyed through it, now reused.
    if (pList != NULL && pList->m_hImageList != hImageList)
        pList->m_hImageList = hImageList;
    return pList;
}

CImageList* PASCAL CImageList::FromHandlePermanent(HIMAGELIST hImageList)
{
    return hImageList == NULL ? NULL : s_imageListMaps.LookupPermanent(hImageList);
}

void PASCAL CImageList::DeleteTempMap()
{
    s_imageListMaps.DeleteTemp();
}

// Takes ownership of hImageList. NULL returns FALSE before anything is touched, so a failed Create
// leaves the wrapper with the list it had.
BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (hImageList == NULL)
        return FALSE;
    // Without this test, attaching the list already held would destroy it in DeleteImageList and
    // then store a dead handle.
    if (hImageList == m_hImageList)
        return TRUE;
    // Re-creating through the same wrapper must not leak the list it held.
    DeleteImageList();
    s_imageListMaps.SetPermanent(hImageList, this);
    m_hImageList = hImageList;
    return TRUE;
}

// Passes ownership to the caller. The map entry has to go too, since a later list may get the same
// handle value and would otherwise be resolved to this wrapper. For a temporary there is no
// matching entry and the map stays as it is.
HIMAGELIST CImageList::Detach()
{
    HIMAGELIST hImageList = m_hImageList;
    if (hImageList != NULL)
        s_imageListMaps.RemovePermanent(hImageList, this);
    m_hImageList = NULL;
    return hImageList;
}

// Detach runs before the destroy, so the handle is out of the map by the time comctl32 can give
// its value to a new list, perhaps on another thread.
BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == NULL)
        return FALSE;
    return ImageList_Destroy(Detach());
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    return Create(MAKEINTRESOURCE(nBitmapID), cx, nGrow, crMask);
}

// cx is the width of one image, and comctl32 derives the count from the bitmap: 64 pixels wide
// with cx 16 gives 4 images.
BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask)
{
    if (lpszBitmapID == NULL)
        return FALSE;
    HINSTANCE hInst = AfxFindResourceHandle(lpszBitmapID, RT_BITMAP);
    return Attach(ImageList_LoadImage(hInst, lpszBitmapID, cx, nGrow, crMask, IMAGE_BITMAP, LR_DEFAULTCOLOR));
}

// The merge is finished before Attach drops the old list, so either source may be this same
// object.
BOOL CImageList::Create(CImageList& imagelist1, int nImage1, CImageList& imagelist2, int nImage2, int dx, int dy)
{
    if (imagelist1.m_hImageList == NULL || imagelist2.m_hImageList == NULL)
        return FALSE;
    return Attach(ImageList_Merge(imagelist1.m_hImageList, nImage1, imagelist2.m_hImageList, nImage2, dx, dy));
}

BOOL CImageList::Create(CImageList* pImageList)
{
    HIMAGELIST hSource = pImageList->GetSafeHandle();
    return hSource != NULL && Attach(ImageList_Duplicate(hSource));
}

// Returns 0 without a list, so the index checks of the other methods reject every image number in
// that case.
int CImageList::GetImageCount() const
{
    return m_hImageList == NULL ? 0 : ImageList_GetImageCount(m_hImageList);
}

BOOL CImageList::SetImageCount(UINT uNewCount)
{
    return m_hImageList != NULL && ImageList_SetImageCount(m_hImageList, uNewCount);
}

// CLR_NONE is also the ordinary value for "no background colour", so the result doesn't tell a
// missing list from a transparent one.
COLORREF CImageList::SetBkColor(COLORREF cr)
{
    return m_hImageList == NULL ? CLR_NONE : ImageList_SetBkColor(m_hImageList, cr);
}

COLORREF CImageList::GetBkColor() const
{
    return m_hImageList == NULL ? CLR_NONE : ImageList_GetBkColor(m_hImageList);
}

// The bitmaps returned in pImageInfo still belong to the image list, and the caller must not
// delete them.
BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
{
    if (m_hImageList == NULL || pImageInfo == NULL || nImage < 0 || nImage >= GetImageCount())
        return FALSE;
    return ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
}

BOOL CImageList::GetIconSize(int* pcx, int* pcy) const
{
    if (m_hImageList == NULL || pcx == NULL || pcy == NULL)
        return FALSE;
    return ImageList_GetIconSize(m_hImageList, pcx, pcy);
}

// Returns the index of the first new image, or -1. One bitmap can add several: 48 pixels wide in a
// list of 16-pixel images adds 3. comctl32 copies the pixels, so the caller still owns both
// bitmaps.
int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    HBITMAP hImage = (HBITMAP)pbmImage->GetSafeHandle();
    if (m_hImageList == NULL || hImage == NULL)
        return -1;
    return ImageList_Add(m_hImageList, hImage, (HBITMAP)pbmMask->GetSafeHandle());
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    HBITMAP hImage = (HBITMAP)pbmImage->GetSafeHandle();
    if (m_hImageList == NULL || hImage == NULL)
        return -1;
    return ImageList_AddMasked(m_hImageList, hImage, crMask);
}

int CImageList::Add(HICON hIcon)
{
    if (m_hImageList == NULL || hIcon == NULL)
        return -1;
    // Index -1 asks ImageList_ReplaceIcon to append rather than replace.
    return ImageList_ReplaceIcon(m_hImageList, -1, hIcon);
}

// Later images move down by one: after removing 1 from images 0 to 3, the old 2 and 3 are 1 and 2,
// so stored indexes have to be adjusted.
BOOL CImageList::Remove(int nImage)
{
    // -1 removes every image, as in comctl32.
    return m_hImageList != NULL && nImage >= -1 && ImageList_Remove(m_hImageList, nImage);
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
{
    HBITMAP hImage = (HBITMAP)pbmImage->GetSafeHandle();
    if (m_hImageList == NULL || hImage == NULL || nImage < 0 || nImage >= GetImageCount())
        return FALSE;
    return ImageList_Replace(m_hImageList, nImage, hImage, (HBITMAP)pbmMask->GetSafeHandle());
}

// Unlike the bitmap overload this accepts -1, which appends. With 3 images, 2 replaces the last
// one, -1 adds image 3, and 3 is refused.
int CImageList::Replace(int nImage, HICON hIcon)
{
    if (m_hImageList == NULL || hIcon == NULL || nImage < -1 || nImage >= GetImageCount())
        return -1;
    return ImageList_ReplaceIcon(m_hImageList, nImage, hIcon);
}

// The icon is a new one that the caller must free with DestroyIcon.
HICON CImageList::ExtractIcon(int nImage)
{
    if (m_hImageList == NULL || nImage < 0 || nImage >= GetImageCount())
        return NULL;
    return ImageList_GetIcon(m_hImageList, nImage, ILD_NORMAL);
}

BOOL CImageList::SetOverlayImage(int nImage, int nOverlay)
{
    return m_hImageList != NULL && ImageList_SetOverlayImage(m_hImageList, nImage, nOverlay);
}

BOOL CImageList::Copy(int iDst, int iSrc, UINT uFlags)
{
    return m_hImageList != NULL && ImageList_Copy(m_hImageList, iDst, m_hImageList, iSrc, uFlags);
}

BOOL CImageList::Copy(int iDst, CImageList* pSrc, int iSrc, UINT uFlags)
{
    HIMAGELIST hSource = pSrc->GetSafeHandle();
    return m_hImageList != NULL && hSource != NULL && ImageList_Copy(m_hImageList, iDst, hSource, iSrc, uFlags);
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    HDC hDC = pDC->GetSafeHdc();
    if (m_hImageList == NULL || hDC == NULL || nImage < 0 || nImage >= GetImageCount())
        return FALSE;
    return ImageList_Draw(m_hImageList, nImage, hDC, pt.x, pt.y, nStyle);
}

BOOL CImageList::DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg, UINT nStyle)
{
    HDC hDC = pDC->GetSafeHdc();
    if (m_hImageList == NULL || hDC == NULL || nImage < 0 || nImage >= GetImageCount())
        return FALSE;
    return ImageList_DrawEx(m_hImageList, nImage, hDC, pt.x, pt.y, sz.cx, sz.cy, clrBk, clrFg, nStyle);
}

BOOL CImageList::DrawIndirect(IMAGELISTDRAWPARAMS* pimldp)
{
    if (m_hImageList == NULL || pimldp == NULL)
        return FALSE;
    // Fills in the caller's structure, which keeps this handle afterwards. A list already named
    // there is drawn instead of this one.
    if (pimldp->himl == NULL)
        pimldp->himl = m_hImageList;
    return ImageList_DrawIndirect(pimldp);
}

BOOL CImageList::DrawIndirect(CDC* pDC, int nImage, POINT pt, SIZE sz, POINT ptOrigin, UINT fStyle,
                              DWORD dwRop, COLORREF rgbBack, COLORREF rgbFore, DWORD fState,
                              DWORD Frame, COLORREF crEffect)
{
    HDC hDC = pDC->GetSafeHdc();
    if (m_hImageList == NULL || hDC == NULL || nImage < 0 || nImage >= GetImageCount())
        return FALSE;
    IMAGELISTDRAWPARAMS params;
    ::ZeroMemory(&params, sizeof(params));
    params.cbSize = sizeof(params);
    params.himl = m_hImageList;
    params.i = nImage;
    params.hdcDst = hDC;
    params.x = pt.x;
    params.y = pt.y;
    params.cx = sz.cx;
    params.cy = sz.cy;
    params.xBitmap = ptOrigin.x;
    params.yBitmap = ptOrigin.y;
    params.rgbBk = rgbBack;
    params.rgbFg = rgbFore;
    params.fStyle = fStyle;
    params.dwRop = dwRop;
    params.fState = fState;
    params.Frame = Frame;
    params.crEffect = crEffect;
    return ImageList_DrawIndirect(&params);
}

BOOL CImageList::SetDragCursorImage(int nDrag, CPoint ptHotSpot)
{
    return m_hImageList != NULL && ImageList_SetDragCursorImage(m_hImageList, nDrag, ptHotSpot.x, ptHotSpot.y);
}

// Starts the drag that the static methods below continue: DragEnter shows the image over a window,
// DragMove follows the mouse, then DragLeave and EndDrag finish. ptHotSpot is relative to the
// image's upper left corner.
BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot)
{
    if (m_hImageList == NULL || nImage < 0 || nImage >= GetImageCount())
        return FALSE;
    return ImageList_BeginDrag(m_hImageList, nImage, ptHotSpot.x, ptHotSpot.y);
}

void PASCAL CImageList::EndDrag()
{
    ImageList_EndDrag();
}

BOOL PASCAL CImageList::DragMove(CPoint pt)
{
    return ImageList_DragMove(pt.x, pt.y);
}

BOOL PASCAL CImageList::DragShowNolock(BOOL bShow)
{
    return ImageList_DragShowNolock(bShow);
}

// The list belongs to comctl32, so this normally yields a temporary wrapper. It is NULL when there
// is no drag image.
CImageList* PASCAL CImageList::GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot)
{
    return FromHandle(ImageList_GetDragImage(lpPoint, lpPointHotSpot));
}

// point is relative to the window's upper left corner, not to its client area. Pair the call with
// DragLeave for the same window.
BOOL PASCAL CImageList::DragEnter(CWnd* pWndLock, CPoint point)
{
    return ImageList_DragEnter(pWndLock->GetSafeHwnd(), point.x, point.y);
}

BOOL PASCAL CImageList::DragLeave(CWnd* pWndLock)
{
    return ImageList_DragLeave(pWndLock->GetSafeHwnd());
}
