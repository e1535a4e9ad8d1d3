/*
 * Lets tests draw into an in-memory 32-bit picture and check its pixels. The constructor selects a
 * DIB section into a memory DC, so GDI calls through the DC and reads through m_pBits reach the
 * same memory; GDI is flushed before the memory is read. Content comes from a callback, from a
 * window asked to print itself, or from the screen. The checks read it back through At, and one
 * that finds wrong pixels passes its message to Fail, which saves the picture as a PNG named after
 * the running test.
 */
#include "testpch.h"
#include <stdlib.h>

// The top byte is ignored, so CLR_INVALID would compare as white; callers whose point may lie
// outside the picture test for it first.
bool ColorNear(COLORREF a, COLORREF b, int tolerance)
{
    return abs((int)GetRValue(a) - (int)GetRValue(b)) <= tolerance &&
           abs((int)GetGValue(a) - (int)GetGValue(b)) <= tolerance &&
           abs((int)GetBValue(a) - (int)GetBValue(b)) <= tolerance;
}

namespace
{

CString ColorText(COLORREF clr)
{
    CString text;
    text.Format(_T("RGB(%u,%u,%u)"), GetRValue(clr), GetGValue(clr), GetBValue(clr));
    return text;
}

// Creates every missing folder of a path written with either slash.
void CreateFolders(const CString& path)
{
    CString partial;
    for (int i = 0; i < path.GetLength(); ++i)
    {
        TCHAR ch = path[i];
        // For "out/a/b" this creates "out" and "out/a", and the call after the loop the last
        // folder. A leading slash and a drive such as "C:" are passed over. Results are ignored,
        // since an existing folder also fails; a real failure shows when the file is saved.
        if ((ch == '\\' || ch == '/') && !partial.IsEmpty() && partial[partial.GetLength() - 1] != ':')
            ::CreateDirectory(partial, NULL);
        partial += ch;
    }
    ::CreateDirectory(partial, NULL);
}

} // namespace

// A size of zero or less becomes 1. If the bitmap cannot be created, m_pBits stays null, which At,
// RawAt and SavePng test for.
CDibCapture::CDibCapture(int cx, int cy, COLORREF clrFill)
    : m_cx(cx > 0 ? cx : 1), m_cy(cy > 0 ? cy : 1), m_hBitmap(NULL), m_hOldBitmap(NULL), m_pBits(NULL)
{
    BITMAPINFO info;
    ::ZeroMemory(&info, sizeof(info));
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = m_cx;
    // A negative height makes the rows run top-down, so pixel (x, y) is at m_pBits[y * m_cx + x];
    // rows of 32-bit pixels have no padding.
    info.bmiHeader.biHeight = -m_cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = NULL;
    m_hBitmap = ::CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &pBits, NULL, 0);
    m_pBits = static_cast<DWORD*>(pBits);
    m_dc.CreateCompatibleDC(NULL);
    if (m_hBitmap != NULL && m_dc.m_hDC != NULL)
        m_hOldBitmap = ::SelectObject(m_dc.m_hDC, m_hBitmap);
    Fill(clrFill);
}

CDibCapture::~CDibCapture()
{
    // A bitmap cannot be deleted while a DC has it selected, so the old one goes back first.
    if (m_hOldBitmap != NULL)
        ::SelectObject(m_dc.m_hDC, m_hOldBitmap);
    m_dc.DeleteDC();
    if (m_hBitmap != NULL)
        ::DeleteObject(m_hBitmap);
}

void CDibCapture::Fill(COLORREF clr)
{
    RECT rect = { 0, 0, m_cx, m_cy };
    m_dc.FillSolidRect(&rect, clr);
}

void CDibCapture::Draw(const std::function<void(CDC* pDC)>& draw)
{
    int nSaved = m_dc.SaveDC();
    draw(&m_dc);
    m_dc.RestoreDC(nSaved);
}

// DefWindowProc does not print the children for PRF_CHILDREN everywhere (not under Wine), so
// each visible child prints itself, bottom of the z-order first. A child prints into a picture
// of its own at (0, 0), seeded with what lies below it, because window procedures do not all
// honour a moved DC origin.
static void PrintTree(HWND hWnd, HDC hDC, UINT flags)
{
    ::SendMessage(hWnd, WM_PRINT, (WPARAM)hDC, flags & ~PRF_CHILDREN);
    // The window printed itself without PRF_CHILDREN above, so a procedure that does print
    // children cannot paint them a second time.
    if ((flags & PRF_CHILDREN) == 0)
        return;
    // The screen point that matches (0, 0) of hDC. With a window at 100, its client area at 108
    // and a child at 118, the child goes to x = 18 when the frame is printed and to x = 10 when it
    // is not.
    POINT origin = { 0, 0 };
    if (flags & PRF_NONCLIENT)
    {
        RECT window;
        ::GetWindowRect(hWnd, &window);
        origin.x = window.left;
        origin.y = window.top;
    }
    else
        ::ClientToScreen(hWnd, &origin);
    // Walks from the bottom of the z-order up, so an upper sibling covers a lower one. Without
    // children GetWindow returns null and the loop does not run.
    for (HWND hChild = ::GetWindow(::GetWindow(hWnd, GW_CHILD), GW_HWNDLAST); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDPREV))
    {
        if (!::IsWindowVisible(hChild))
            continue;
        RECT rect;
        ::GetWindowRect(hChild, &rect);
        ::OffsetRect(&rect, -origin.x, -origin.y);
        int cx = rect.right - rect.left, cy = rect.bottom - rect.top;
        if (cx <= 0 || cy <= 0)
            continue;
        HDC hChildDC = ::CreateCompatibleDC(hDC);
        HBITMAP hBitmap = ::CreateCompatibleBitmap(hDC, cx, cy);
        HGDIOBJ hOld = ::SelectObject(hChildDC, hBitmap);
        ::BitBlt(hChildDC, 0, 0, cx, cy, hDC, rect.left, rect.top, SRCCOPY);
        // The child's frame is printed whatever flags the caller gave, because cx and cy come from
        // its whole window rectangle. The recursion finishes its own children before the result is
        // copied back.
        PrintTree(hChild, hChildDC, PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
        ::BitBlt(hDC, rect.left, rect.top, cx, cy, hChildDC, 0, 0, SRCCOPY);
        ::SelectObject(hChildDC, hOld);
        ::DeleteObject(hBitmap);
        ::DeleteDC(hChildDC);
    }
}

BOOL CDibCapture::PrintWindow(HWND hWnd, UINT flags)
{
    if (!::IsWindow(hWnd))
        return FALSE;
    // TRUE means that the messages were sent, not that the window painted anything.
    PrintTree(hWnd, m_dc.m_hDC, flags);
    return TRUE;
}

BOOL CDibCapture::PrintClient(HWND hWnd, UINT flags)
{
    if (!::IsWindow(hWnd))
        return FALSE;
    ::SendMessage(hWnd, WM_PRINTCLIENT, (WPARAM)m_dc.m_hDC, flags);
    return TRUE;
}

BOOL CDibCapture::GrabScreen(HWND hWnd)
{
    if (!::IsWindow(hWnd))
        return FALSE;
    ::RedrawWindow(hWnd, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // The redraw comes before the copy. Without RDW_INVALIDATE it only carries out paints that are
    // already pending.
    HDC hWindowDC = ::GetDC(hWnd);
    if (hWindowDC == NULL)
        return FALSE;
    BOOL bResult = ::BitBlt(m_dc.m_hDC, 0, 0, m_cx, m_cy, hWindowDC, 0, 0, SRCCOPY);
    ::ReleaseDC(hWnd, hWindowDC);
    return bResult;
}

DWORD CDibCapture::RawAt(int x, int y) const
{
    if (m_pBits == NULL || x < 0 || y < 0 || x >= m_cx || y >= m_cy)
        return 0;
    ::GdiFlush();
    return m_pBits[(size_t)y * m_cx + x];
}

COLORREF CDibCapture::At(int x, int y) const
{
    // Tested here as well, because the 0 from RawAt would read as a black pixel.
    if (m_pBits == NULL || x < 0 || y < 0 || x >= m_cx || y >= m_cy)
        return CLR_INVALID;
    DWORD raw = RawAt(x, y);
    // The DIB keeps red in the higher byte, COLORREF in the lowest: raw 0x00FF8000 becomes
    // RGB(255, 128, 0).
    return RGB((raw >> 16) & 0xFF, (raw >> 8) & 0xFF, raw & 0xFF);
}

// The flush covers drawing done before this call; after more drawing, call it again before reading
// through the pointer.
const BYTE* CDibCapture::Bits() const
{
    ::GdiFlush();
    return reinterpret_cast<const BYTE*>(m_pBits);
}

BYTE* CDibCapture::Bits()
{
    ::GdiFlush();
    return reinterpret_cast<BYTE*>(m_pBits);
}

CString CDibCapture::SavePng(LPCTSTR lpszSuffix) const
{
    CString folder;
    const char* pszOut = getenv("VELA_TEST_OUT");
    folder = pszOut != NULL && *pszOut != 0 ? pszOut : "test-out";
    CreateFolders(folder);

    CString name = _T("capture");
    if (const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info())
        name.Format(_T("%s.%s"), pInfo->test_suite_name(), pInfo->name());
    if (lpszSuffix != NULL && *lpszSuffix != 0)
        name += CString(_T("-")) + lpszSuffix;
    // Parameterised test names hold '/', which is no file name character.
    for (int i = 0; i < name.GetLength(); ++i)
        if (strchr("/\\:*?\"<>|", name[i]) != NULL)
            name.SetAt(i, '_');
    // A second save in the same test with the same suffix gets the same path and replaces the
    // first picture.
    CString path = folder + _T("/") + name + _T(".png");

    CImage image;
    if (m_pBits == NULL || !image.Create(m_cx, -m_cy, 32))
        return CString();
    ::GdiFlush();
    // Copies row by row, as the image's pitch may differ from m_cx * 4; both bitmaps are top-down,
    // so the row numbers match.
    for (int y = 0; y < m_cy; ++y)
        memcpy(image.GetPixelAddress(0, y), m_pBits + (size_t)y * m_cx, (size_t)m_cx * 4);
    return SUCCEEDED(image.Save(path)) ? path : CString();
}

::testing::AssertionResult CDibCapture::Fail(const CString& what) const
{
    CString path = SavePng();
    return ::testing::AssertionFailure() << (LPCTSTR)what << "; picture "
                                         << (path.IsEmpty() ? "could not be saved" : (LPCTSTR)path);
}

::testing::AssertionResult CDibCapture::PixelIs(int x, int y, COLORREF expected, int tolerance) const
{
    COLORREF actual = At(x, y);
    if (actual != CLR_INVALID && ColorNear(actual, expected, tolerance))
        return ::testing::AssertionSuccess();
    CString what;
    if (actual == CLR_INVALID)
        what.Format(_T("pixel (%d,%d) is outside the %dx%d picture"), x, y, m_cx, m_cy);
    else
        what.Format(_T("pixel (%d,%d) is %s, expected %s (tolerance %d)"), x, y, (LPCTSTR)ColorText(actual),
                    (LPCTSTR)ColorText(expected), tolerance);
    return Fail(what);
}

::testing::AssertionResult CDibCapture::PixelsAre(std::initializer_list<PixelExpect> expected, int tolerance) const
{
    CString what;
    int nBad = 0;
    // Goes through the whole list, so one failure reports all wrong pixels with a single picture.
    // An empty list succeeds.
    for (const PixelExpect& e : expected)
    {
        COLORREF actual = At(e.x, e.y);
        if (actual != CLR_INVALID && ColorNear(actual, e.color, tolerance))
            continue;
        CString line;
        line.Format(_T("\n  pixel (%d,%d) is %s, expected %s"), e.x, e.y,
                    actual == CLR_INVALID ? _T("outside") : (LPCTSTR)ColorText(actual), (LPCTSTR)ColorText(e.color));
        what += line;
        ++nBad;
    }
    if (nBad == 0)
        return ::testing::AssertionSuccess();
    CString head;
    head.Format(_T("%d of %d pixels differ (tolerance %d):"), nBad, (int)expected.size(), tolerance);
    return Fail(head + what + _T("\n"));
}

::testing::AssertionResult CDibCapture::RectIs(const RECT& rect, COLORREF expected, int tolerance) const
{
    RECT bounds = { 0, 0, m_cx, m_cy };
    RECT area;
    // A rectangle without any pixel in the picture fails, so a mistyped one cannot pass unnoticed;
    // CountColor returns 0 for it. A partly outside one is clipped: (-5, 0)-(3, 2) checks 3 * 2 =
    // 6 pixels.
    if (!::IntersectRect(&area, &rect, &bounds))
        return ::testing::AssertionFailure() << "the rectangle lies outside the picture";
    int nBad = 0;
    int xFirst = 0, yFirst = 0;
    COLORREF first = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
        {
            COLORREF actual = At(x, y);
            if (ColorNear(actual, expected, tolerance))
                continue;
            // Keeps only the first mismatch in row order for the message, while nBad goes on
            // counting.
            if (nBad++ == 0)
            {
                xFirst = x;
                yFirst = y;
                first = actual;
            }
        }
    if (nBad == 0)
        return ::testing::AssertionSuccess();
    CString what;
    what.Format(_T("%d pixels of (%d,%d)-(%d,%d) differ from %s (tolerance %d), first (%d,%d) is %s"), nBad,
                area.left, area.top, area.right, area.bottom, (LPCTSTR)ColorText(expected), tolerance, xFirst,
                yFirst, (LPCTSTR)ColorText(first));
    return Fail(what);
}

int CDibCapture::CountColor(const RECT& rect, COLORREF color, int tolerance) const
{
    RECT bounds = { 0, 0, m_cx, m_cy };
    RECT area;
    if (!::IntersectRect(&area, &rect, &bounds))
        return 0;
    int nCount = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (ColorNear(At(x, y), color, tolerance))
                ++nCount;
    return nCount;
}
