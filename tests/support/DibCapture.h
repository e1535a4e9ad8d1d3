// Drawing into a 32-bit top-down DIB section and reading the pixels back, with checks that
// save the picture as PNG when they fail.
#pragma once
#include <functional>
#include <initializer_list>

// Per-channel difference of at most tolerance.
bool ColorNear(COLORREF a, COLORREF b, int tolerance = 0);

struct PixelExpect
{
    int x;
    int y;
    COLORREF color;
};

class CDibCapture
{
public:
    // A cx x cy picture filled with clrFill.
    CDibCapture(int cx, int cy, COLORREF clrFill = RGB(255, 255, 255));
    ~CDibCapture();
    CDibCapture(const CDibCapture&) = delete;
    CDibCapture& operator=(const CDibCapture&) = delete;

    int Width() const { return m_cx; }
    int Height() const { return m_cy; }
    // A DC with the picture selected, valid while the capture lives.
    CDC* GetDC() { return &m_dc; }
    HDC GetSafeHdc() const { return m_dc.m_hDC; }
    HBITMAP GetBitmap() const { return m_hBitmap; }

    void Fill(COLORREF clr);
    // Calls draw with the picture's DC; state the drawing changes is restored afterwards.
    void Draw(const std::function<void(CDC* pDC)>& draw);
    // The window paints itself into the picture: WM_PRINT with flags (PRF_NONCLIENT adds the
    // frame; PRF_CHILDREN prints each visible child at its place). Works for windows whose
    // painting handles a DC given in wParam; one that paints only in WM_PAINT through
    // BeginPaint shows nothing, so use GrabScreen for those.
    BOOL PrintWindow(HWND hWnd, UINT flags = PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    // WM_PRINTCLIENT only (the client area, as the window's own painting draws it).
    BOOL PrintClient(HWND hWnd, UINT flags = PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    // The client area's pixels as on the screen, after the window and its children painted
    // (UpdateWindow with RDW_ALLCHILDREN, then BitBlt from the window's DC).
    BOOL GrabScreen(HWND hWnd);

    // 0x00BBGGRR; CLR_INVALID outside the picture.
    COLORREF At(int x, int y) const;
    // The stored pixel as 0xAARRGGBB (bytes B, G, R, A); 0 outside the picture.
    DWORD RawAt(int x, int y) const;
    BYTE AlphaAt(int x, int y) const { return (BYTE)(RawAt(x, y) >> 24); }
    const BYTE* Bits() const;
    BYTE* Bits();
    int Stride() const { return m_cx * 4; }

    // Checks; a failure saves the picture (see SavePng) and names the path and the pixel.
    ::testing::AssertionResult PixelIs(int x, int y, COLORREF expected, int tolerance = 0) const;
    ::testing::AssertionResult PixelsAre(std::initializer_list<PixelExpect> expected, int tolerance = 0) const;
    // Every pixel of rect (clipped to the picture).
    ::testing::AssertionResult RectIs(const RECT& rect, COLORREF expected, int tolerance = 0) const;
    // Number of pixels of rect within tolerance of color.
    int CountColor(const RECT& rect, COLORREF color, int tolerance = 0) const;

    // Saves as <VELA_TEST_OUT or ./test-out>/<Suite>.<Test>[-suffix].png; the path, or an
    // empty string when it could not be written.
    CString SavePng(LPCTSTR lpszSuffix = NULL) const;

private:
    ::testing::AssertionResult Fail(const CString& what) const;

    int m_cx;
    int m_cy;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOldBitmap;
    DWORD* m_pBits;
    CDC m_dc;
};
