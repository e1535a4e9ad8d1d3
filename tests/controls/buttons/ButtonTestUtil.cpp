/*
 * Writes picture strips pixel by pixel and gives the button tests a host window of known colour.
 * SetUp repaints the host at once, so a captured button has kHostColor behind it from the start.
 * Grab forces a full paint before it reads the screen, so a test can change a button's state and
 * capture it without pumping messages in between.
 */
#include "testpch.h"
#include "ButtonTestUtil.h"
#include "core/VlSkinThemeMgr.h"

bool WriteStripPng(const CString& path, int frames, int cx, int cy, int tail, BYTE tailAlpha)
{
    CImage image;
    if (!image.Create(frames * cx, cy, 32, CImage::createAlphaChannel))
        return false;
    for (int y = 0; y < cy; ++y)
    {
        for (int x = 0; x < frames * cx; ++x)
        {
            COLORREF color = kFrameColors[(x / cx) % 5];
            BYTE* p = (BYTE*)image.GetPixelAddress(x, y);
            // The bytes of a 32-bit pixel run blue, green, red, alpha.
            p[0] = GetBValue(color);
            p[1] = GetGValue(color);
            p[2] = GetRValue(color);
            // With cx 8 and tail 2, columns 6 and 7 of each frame get tailAlpha.
            p[3] = (x % cx) >= cx - tail ? tailAlpha : 255;
        }
    }
    return SUCCEEDED(image.Save(path));
}

void ButtonTest::SetUp()
{
    HostWindowTest::SetUp();
    m_host.m_clrBackground = kHostColor;
    m_host.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void ButtonTest::TearDown()
{
    HostWindowTest::TearDown();
    // Every test leaves the library in the default theme.
    VlSkinThemeMgr::Instance()->SetSkinTheme(0, NULL);
}

void ButtonTest::Grab(CWnd& wnd, CDibCapture& capture)
{
    wnd.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ASSERT_TRUE(capture.GrabScreen(wnd.m_hWnd));
}

CSize ButtonTest::ClientSize(CWnd& wnd)
{
    CRect rect;
    wnd.GetClientRect(&rect);
    return rect.Size();
}

BOOL ButtonTest::CreateButton(CSkinButton& button, int x, int y, int cx, int cy, DWORD dwType,
                              LPCTSTR lpszText)
{
    return button.Create(lpszText, WS_CHILD | WS_VISIBLE | dwType, CRect(x, y, x + cx, y + cy),
                         &m_host, 1001);
}
