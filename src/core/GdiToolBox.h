// Static GDI helpers shared by every owner-drawn control of the library: picture loading,
// gradients, tiling, pre-multiplied alpha, the transparent-child background protocol and the
// file thumbnail writer.
#pragma once
#include <afxwin.h>
#include <atlimage.h>

// Child-background request, sent by a child to its parent: wParam is the child's CDC*, lParam a
// RECT* with the child's client rectangle in the parent's client coordinates. A parent that keeps
// its last painted background copies the matching part into the child's DC and answers 1.
// Send it only through CGdiToolBox::SendChildBackgroundRequest (or DrawParentBackground): the
// parent dereferences the two pointers only for a request made that way on its own thread.
#define WM_VLSKIN_CHILDBKGND (WM_USER + 6600)

class AFX_EXT_CLASS CGdiToolBox
{
public:
    // Picture loading. The CBitmap forms decode through a temporary CImage (GDI+) and attach
    // the resulting HBITMAP; 32-bit PNGs keep their straight (not pre-multiplied) alpha.
    static BOOL LoadImageFromResource(CImage* pImage, HINSTANCE hInstance, UINT nID, LPCSTR lpszType);
    static BOOL LoadImageFromResource(CBitmap* pBitmap, HINSTANCE hInstance, UINT nID, LPCSTR lpszType);
    static BOOL LoadImageFromDisk(CImage* pImage, const CString& strPath);
    static BOOL LoadImageFromDisk(CBitmap* pBitmap, const CString& strPath);
    static BOOL LoadImageFromMemory(CImage* pImage, void* pData, DWORD dwSize);
    static BOOL LoadImageFromMemory(CBitmap* pBitmap, void* pData, DWORD dwSize);

    // Cell size of a state strip: picture width / nColumns, height / nRows; (0,0) on failure.
    static CSize GetPictureSize(HINSTANCE hInstance, UINT nID, LPCSTR lpszType, int nColumns, int nRows);
    // Size of the icon's colour bitmap; (0,0) for a null or invalid icon.
    static CSize GetIconSize(HICON hIcon);
    // 32-bit DIB sections only: colour = colour * alpha / 255. FALSE for any other bitmap.
    static BOOL PreMultiplyAlpha(HBITMAP hBitmap);
    // Replaces pDst's bitmap by a cx x cy bitmap holding pSrc's pixels from (srcX, srcY) at (x, y).
    static BOOL CopyBitmap(CBitmap* pDst, int x, int y, int cx, int cy, CBitmap* pSrc, int srcX, int srcY);

    // Gradients and shapes.
    static void DrawGraduateRect(CDC* pDC, const CRect& rect, COLORREF clrTop, COLORREF clrBottom);
    static void DrawGraduateRectH(CDC* pDC, const CRect& rect, COLORREF clrLeft, COLORREF clrRight);
    static void FillGradient(CDC* pDC, CRect rect, COLORREF clrFrom, COLORREF clrTo, int nVertical,
                             int nStartPercent, int nEndPercent);
    static void DrawGradient(CDC* pDC, CRect rect, COLORREF clrFrom, COLORREF clrTo, int nAngle);
    static BOOL TileBlt(CDC* pDstDC, const CRect* pDstRect, CDC* pSrcDC, const CRect* pSrcRect);
    static void OnDrawExpandingBox(CDC* pDC, CRect rect, int nExpanded, COLORREF color);
    static void RectCenter(CRect& rect, int cx, int cy);
    static void OnDrawAnimalProgressBar(CDC* pDC, CRect rcFrame, CRect rcProgress, int nStyle);

    // Transparent children. DrawParentBackground paints into pDC what pChild's parent shows
    // behind it: first through the child-background request, else by letting the parent erase
    // into pDC. Returns the parent's answer (nonzero when something was painted).
    static BOOL DrawParentBackground(CWnd* pChild, CDC* pDC);
    // Sends the child-background request to pParent; the answer (1 copied, 0 not).
    static LRESULT SendChildBackgroundRequest(CWnd* pParent, CDC* pDC, const RECT* pRect);
    // The parent side: handler body of WM_VLSKIN_CHILDBKGND for a window keeping its last
    // background in pBackground. Answers 0 for requests not made on this thread through
    // SendChildBackgroundRequest, null pointers and an empty background.
    static LRESULT AnswerChildBackground(CDC* pBackground, WPARAM wParam, LPARAM lParam);
    // Makes pBackground a fresh memory DC (compatible with pRefDC) holding pBitmap of cx x cy;
    // the previous DC and bitmap are released.
    static BOOL CreateBackgroundDC(CDC* pBackground, CBitmap* pBitmap, CDC* pRefDC, int cx, int cy);

    // Writes a 16-bit BMP file showing the shell's large icon of strFile above strLabel.
    static BOOL GenerateFileThumb(const CString& strFile, const CString& strLabel,
                                  const CString& strBmpPath, int* pBmpSize);
};
