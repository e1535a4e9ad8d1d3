/*
 * Provides a plain popup parent for controls, whose messages a test can intercept before MFC
 * handles them. HostWindowTest creates it before each test and destroys it afterwards, pumping the
 * queue both times so that pending messages are dispatched.
 */
#include "testpch.h"

CTestHostWnd::CTestHostWnd()
    : m_clrBackground(RGB(255, 255, 255))
{
}

CTestHostWnd::~CTestHostWnd()
{
    // Must happen here, while m_onMessage and this class's WindowProc still exist to receive the
    // destruction messages.
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CTestHostWnd::Create(int cx, int cy, int x, int y, DWORD dwStyle)
{
    // Starts as the wanted client area; AdjustWindowRectEx then grows it by whatever frame dwStyle
    // brings.
    RECT rect = { x, y, x + cx, y + cy };
    ::AdjustWindowRectEx(&rect, dwStyle, FALSE, WS_EX_TOOLWINDOW);
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));
    // Shown without activation so that tests do not fight over the foreground.
    if (!CreateEx(WS_EX_TOOLWINDOW, lpszClass, _T("VelaTestHost"), dwStyle & ~WS_VISIBLE, rect.left,
                  rect.top, rect.right - rect.left, rect.bottom - rect.top, NULL, NULL))
        return FALSE;
    if (dwStyle & WS_VISIBLE)
        ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    UpdateWindow();
    return TRUE;
}

LRESULT CTestHostWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // A true answer skips both the background fill and CWnd; result stays 0 unless the callback
    // sets it.
    if (m_onMessage && m_onMessage(message, wParam, lParam, &result))
        return result;
    if (message == WM_ERASEBKGND)
    {
        RECT rect;
        ::GetClientRect(m_hWnd, &rect);
        CDC* pDC = CDC::FromHandle((HDC)wParam);
        pDC->FillSolidRect(&rect, m_clrBackground);
        return TRUE;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void HostWindowTest::SetUp()
{
    CSize size = HostSize();
    ASSERT_TRUE(m_host.Create(size.cx, size.cy)) << "the host window could not be created";
    PumpMessages();
}

void HostWindowTest::TearDown()
{
    if (m_host.m_hWnd != NULL)
        m_host.DestroyWindow();
    PumpMessages();
}
