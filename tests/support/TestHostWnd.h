// A visible top-level popup window that parents the controls of a test.
#pragma once
#include <functional>

class CTestHostWnd : public CWnd
{
public:
    CTestHostWnd();
    virtual ~CTestHostWnd();

    // A popup with a client area of cx x cy at (x, y) on the screen, shown without activation.
    BOOL Create(int cx, int cy, int x = 0, int y = 0,
                DWORD dwStyle = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);

    // Painted over the whole client area on WM_ERASEBKGND.
    COLORREF m_clrBackground;
    // Offered every message first: return true with *pResult set to answer it here.
    std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)> m_onMessage;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
};

// Fixture with a host window created before each test and destroyed after it.
class HostWindowTest : public ::testing::Test
{
protected:
    // Client size of the host.
    virtual CSize HostSize() const { return CSize(320, 240); }
    void SetUp() override;
    void TearDown() override;

    CTestHostWnd m_host;
};
