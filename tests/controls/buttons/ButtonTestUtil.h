// Shared helpers of the button tests: picture strips on disk, a fixture with a coloured host
// and the screen capture of one button.
#pragma once
#include "controls/buttons/SkinButton.h"

// Frame colours of the test strips, in BUTTON_STATE order.
const COLORREF kFrameColors[5] = { RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                    RGB(255, 255, 0), RGB(255, 0, 255) };
// Background of the host window, the "parent's background" of the buttons.
const COLORREF kHostColor = RGB(0x20, 0x40, 0x60);

// Writes a 32-bit PNG of frames frames of cx x cy; frame i is kFrameColors[i] (opaque). The
// last `tail` columns of each frame get alpha tailAlpha instead.
bool WriteStripPng(const CString& path, int frames, int cx, int cy, int tail = 0, BYTE tailAlpha = 255);

// Host of kHostColor with a client area of 200 x 120.
class ButtonTest : public HostWindowTest
{
protected:
    CSize HostSize() const override { return CSize(200, 120); }
    void SetUp() override;
    void TearDown() override;

    // The window's client area as on the screen after it painted (WM_PAINT).
    static void Grab(CWnd& wnd, CDibCapture& capture);
    // The window's client size.
    static CSize ClientSize(CWnd& wnd);
    // A push button of the given type bits, child of the host at (x, y), cx x cy, id 1001.
    BOOL CreateButton(CSkinButton& button, int x = 10, int y = 10, int cx = 40, int cy = 24,
                      DWORD dwType = BS_PUSHBUTTON, LPCTSTR lpszText = _T(""));

    CTempFolder m_temp;
};
