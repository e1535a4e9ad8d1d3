// The shared test helpers against real windows: recording, pumping and capture.
#include "testpch.h"

// Drives real controls in the fixture's host window and checks that recorders, pump and captures
// report what really happened. Two recorders watch the same host, one by hook and one by
// subclassing, so their lists can be compared after a click and a posted message. The capture test
// reads the same pixels from the screen and from a printed copy, using the screen's colour as the
// reference for the print.
class TestSupport : public HostWindowTest
{
};

TEST_F(TestSupport, RecordersSeeTheNotificationsOfAChild)
{
    const UINT kButtonId = 1234;
    HWND hButton = ::CreateWindow(_T("BUTTON"), _T("Go"), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 60, 24,
                                  m_host, (HMENU)(UINT_PTR)kButtonId, NULL, NULL);
    ASSERT_NE(nullptr, hButton);

    CMessageRecorder hooked, subclassed;
    ASSERT_TRUE(hooked.Hook(m_host));
    ASSERT_TRUE(subclassed.Subclass(m_host));
    hooked.SetFilter({ WM_COMMAND, WM_NOTIFY });
    subclassed.SetFilter({ WM_COMMAND, WM_USER + 7 });

    ::SendMessage(hButton, BM_CLICK, 0, 0);
    m_host.PostMessage(WM_USER + 7, 1, 2);
    // A posted message waits in the queue until something pumps it, so the count can't be checked
    // straight after PostMessage.
    EXPECT_TRUE(PumpUntil([&] { return subclassed.Count(WM_USER + 7) == 1; }, 1000));

    EXPECT_TRUE(hooked.Matches({ ExpectedMsg(WM_COMMAND, BN_CLICKED, kButtonId, m_host) }));
    EXPECT_EQ(hButton, hooked.Messages()[0].hWndFrom);
    EXPECT_TRUE(subclassed.Matches({ { WM_COMMAND, BN_CLICKED, kButtonId }, { WM_USER + 7 } }))
        << "a subclass also sees posted messages";
    EXPECT_TRUE(subclassed.Contains({ { WM_USER + 7 } }));
    EXPECT_FALSE(subclassed.Contains({ { WM_USER + 7 }, { WM_COMMAND } })) << "order counts";
    EXPECT_FALSE(hooked.Matches({})) << "a message too many";

    hooked.Stop();
    hooked.Clear();
    ::SendMessage(hButton, BM_CLICK, 0, 0);
    EXPECT_EQ(0u, hooked.Count(WM_COMMAND));
    // This recorder was neither stopped nor cleared, so it holds both clicks.
    EXPECT_EQ(2u, subclassed.Count(WM_COMMAND));
}

TEST_F(TestSupport, PumpUntilGivesUpAtItsTimeout)
{
    DWORD start = ::GetTickCount();
    EXPECT_FALSE(PumpUntil([] { return false; }, 100));
    DWORD elapsed = ::GetTickCount() - start;
    // GetTickCount advances in steps of roughly 10 to 16 ms, so a 100 ms wait can measure a little
    // short.
    EXPECT_GE(elapsed, 90u);
    EXPECT_LT(elapsed, 1000u);
}

TEST_F(TestSupport, CapturesOfAChildControl)
{
    m_host.m_clrBackground = RGB(0, 128, 128);
    HWND hStatic = ::CreateWindow(_T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE | SS_BLACKRECT, 20, 20, 30, 30,
                                  m_host, NULL, NULL, NULL);
    ASSERT_NE(nullptr, hStatic);
    m_host.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);

    CDibCapture screen(80, 80, RGB(1, 2, 3));
    ASSERT_TRUE(screen.GrabScreen(m_host));
    // SS_BLACKRECT paints in the system's window frame colour, which need not be black, so the
    // colour is read rather than assumed.
    COLORREF rectColor = screen.At(30, 30);
    EXPECT_FALSE(ColorNear(rectColor, RGB(0, 128, 128), 10)) << "the child is not on the screen";
    // The child starts at 20 and is 30 wide and high, so it covers 20 to 49; pixel 50 is
    // background again.
    EXPECT_TRUE(screen.PixelsAre({ { 5, 5, RGB(0, 128, 128) }, { 20, 20, rectColor }, { 49, 49, rectColor },
                                   { 50, 50, RGB(0, 128, 128) } }));

    CDibCapture printed(80, 80, RGB(1, 2, 3));
    ASSERT_TRUE(printed.PrintWindow(m_host, PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN));
    EXPECT_TRUE(printed.PixelsAre({ { 5, 5, RGB(0, 128, 128) }, { 20, 20, rectColor }, { 49, 49, rectColor },
                                    { 50, 50, RGB(0, 128, 128) } }));
    EXPECT_FALSE(printed.PrintWindow(NULL));
}
