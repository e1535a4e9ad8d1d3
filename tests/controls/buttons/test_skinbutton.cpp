// CSkinButton against real windows: the frame drawn for each state, the size lock, picture
// strips from resources and files, tool tips, the parent's background and notifications.
#include "testpch.h"
#include <algorithm>
#include <fstream>
#include <sstream>
#include "ButtonTestUtil.h"
#include "test_buttons_res.h"
#include "controls/buttons/SkinButton.h"
#include "core/CLog4C.h"
#include "core/GdiToolBox.h"
#include "core/VelaSkinApi.h"
#include "core/VlSkinThemeMgr.h"

namespace
{

// Conditions a test puts a button in before it is painted.
enum StateFlags
{
    // Each condition is a bit of its own, so a case can combine several with |.
    kNone = 0,
    kHover = 1,
    kPressed = 2,
    kFocus = 4,
    kDisabled = 8
};

// The mouse is over the button: what TrackMouseEvent reports after the hover time.
void Hover(CWnd& button)
{
    // Do not pump messages between this and the capture. The button asks for mouse tracking on a
    // move, and with the real cursor elsewhere the system posts a WM_MOUSELEAVE that would end the
    // hover once it is dispatched.
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    button.SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(2, 2));
}

// The order matters: a disabled window cannot take the focus, so disabling comes last, and the
// press follows the hover as it would with a real mouse.
void ApplyState(CWnd& button, int flags)
{
    if (flags & kFocus)
        button.SetFocus();
    if (flags & kHover)
        Hover(button);
    if (flags & kPressed)
        button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    if (flags & kDisabled)
        button.EnableWindow(FALSE);
}

// The text of the button's tool tip as the tool tip holds it.
CString ToolTipText(HWND hTip)
{
    // Enumerating tool 0 fills in the window and id that name the tool, which TTM_GETTEXT then
    // needs to find it. A tool tip without tools answers 0 and yields the marker text, distinct
    // from an empty tip.
    TOOLINFO ti;
    ::ZeroMemory(&ti, sizeof(ti));
    ti.cbSize = sizeof(ti);
    if (!::SendMessage(hTip, TTM_ENUMTOOLS, 0, (LPARAM)&ti))
        return "<no tool>";
    char text[256] = "";
    // Set only after the enumeration, so that the text goes into this buffer.
    ti.lpszText = text;
    ::SendMessage(hTip, TTM_GETTEXT, sizeof(text), (LPARAM)&ti);
    return text;
}

// Tool-tip windows of this thread with a tool for hButton (a tool tip's owner is the top-level
// window, so the tool names the button).
std::vector<HWND> ToolTipsOf(HWND hButton)
{
    // The callback is a plain function pointer and its lambda can capture nothing, so the button
    // and the result list travel through lParam.
    struct Search
    {
        HWND hButton;
        std::vector<HWND> found;
    } search = { hButton, {} };
    ::EnumThreadWindows(::GetCurrentThreadId(),
                        [](HWND hWnd, LPARAM lParam) -> BOOL {
                            Search* s = (Search*)lParam;
                            char cls[64] = "";
                            ::GetClassName(hWnd, cls, sizeof(cls));
                            // Returning TRUE continues the enumeration with the next window.
                            if (lstrcmpi(cls, TOOLTIPS_CLASS) != 0)
                                return TRUE;
                            TOOLINFO ti;
                            ::ZeroMemory(&ti, sizeof(ti));
                            ti.cbSize = sizeof(ti);
                            // The message answers 0 for an index past the last tool, which ends
                            // the loop.
                            for (int i = 0; ::SendMessage(hWnd, TTM_ENUMTOOLS, i, (LPARAM)&ti); ++i)
                            {
                                // A tool names its button in one of two ways: as the window that
                                // holds the tool, or through an id that is itself a window handle.
                                if (ti.hwnd == s->hButton || ti.uId == (UINT_PTR)s->hButton)
                                {
                                    s->found.push_back(hWnd);
                                    // Leaves the tool loop after the first match, so a tool tip
                                    // with several tools for the button is listed once.
                                    break;
                                }
                            }
                            return TRUE;
                        },
                        (LPARAM)&search);
    return search.found;
}

std::string ReadFile(const char* path)
{
    // Binary mode keeps line ends as they are, so the sizes compared by the log test count real
    // bytes. A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Messages go through the pre-translation of the framework's message pump first.
void PumpThroughFramework(HWND hTop)
{
    MSG msg;
    // PeekMessage does not wait, so the loop ends as soon as the queue is empty.
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
    {
        // A nonzero result means that a window on the way up to hTop consumed the message, which
        // then must not be dispatched as well.
        if (CWnd::WalkPreTranslateTree(hTop, &msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

class SkinButtonTest : public ButtonTest
{
protected:
    // A 40 x 6 strip of five frames on disk, loaded into a button at (10, 10).
    void CreateFiveFrameButton(CSkinButton& button, DWORD dwType = BS_PUSHBUTTON)
    {
        ASSERT_TRUE(WriteStripPng(m_temp.Path("five.png"), 5, 8, 6));
        // The 40 x 24 asked for here does not last: once the strip is loaded, the button measures
        // 8 x 6.
        ASSERT_TRUE(CreateButton(button, 10, 10, 40, 24, dwType));
        ASSERT_TRUE(button.SetPngPictures(m_temp.Path("five.png"), 5));
    }
};

} // namespace

TEST_F(SkinButtonTest, EachStateDrawsItsFrameOfTheStrip)
{
    // A case's frame is both the position in the strip and the index into kFrameColors. The
    // combined cases fix the precedence: disabled, pressed, hover, focus, normal.
    struct Case
    {
        const char* name;
        int flags;
        int frame;
    } const cases[] = {
        { "normal", kNone, 0 },
        { "hover", kHover, 1 },
        { "pressed", kPressed, 2 },
        { "focused", kFocus, 3 },
        { "disabled", kDisabled, 4 },
        { "hover beats focus", kHover | kFocus, 1 },
        { "pressed beats hover", kHover | kPressed, 2 },
        { "disabled beats all", kHover | kFocus | kDisabled, 4 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSkinButton button;
        CreateFiveFrameButton(button);
        // Checked first, because the colour test below covers exactly one frame.
        ASSERT_EQ(CSize(8, 6), ClientSize(button));
        ApplyState(button, c.flags);
        CDibCapture pic(8, 6, RGB(1, 2, 3));
        Grab(button, pic);
        EXPECT_TRUE(pic.RectIs(CRect(0, 0, 8, 6), kFrameColors[c.frame]));
        // Ends the press of the pressed cases, and with it the mouse capture, before the button is
        // destroyed.
        button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    }
}

TEST_F(SkinButtonTest, StripWithFewerFramesFallsBackToTheFirst)
{
    // The strip is 16 pixels wide. Frame 1 starts at 8 and lies inside it; frames 2, 3 and 4 would
    // start at 16, 24 and 32, past its end.
    ASSERT_TRUE(WriteStripPng(m_temp.Path("two.png"), 2, 8, 6));
    // Frame offsets beyond the strip show frame 0; the hover frame lies inside it.
    const struct
    {
        const char* name;
        int flags;
        int frame;
    } cases[] = {
        { "normal", kNone, 0 }, { "hover", kHover, 1 },       { "pressed", kPressed, 0 },
        { "focused", kFocus, 0 }, { "disabled", kDisabled, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSkinButton button;
        ASSERT_TRUE(CreateButton(button));
        ASSERT_TRUE(button.SetPngPictures(m_temp.Path("two.png"), 2));
        ApplyState(button, c.flags);
        CDibCapture pic(8, 6);
        Grab(button, pic);
        EXPECT_TRUE(pic.RectIs(CRect(0, 0, 8, 6), kFrameColors[c.frame]));
        button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    }
}

// Goes through the system's real mouse tracking, where the other tests send the hover message
// themselves.
TEST_F(SkinButtonTest, HoverFollowsTheMouse)
{
    CSkinButton button;
    CreateFiveFrameButton(button);
    CPoint center(4, 3);
    button.ClientToScreen(&center);
    // The real cursor has to be over the button, or the tracking request would be answered with a
    // leave instead of a hover.
    ASSERT_TRUE(::SetCursorPos(center.x, center.y));
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(4, 3));

    // TME_QUERY starts nothing; it fills the structure with the tracking request now in force.
    TRACKMOUSEEVENT tme = { sizeof(tme), TME_QUERY };
    ASSERT_TRUE(::_TrackMouseEvent(&tme));
    EXPECT_EQ(button.m_hWnd, tme.hwndTrack);
    EXPECT_EQ((DWORD)(TME_HOVER | TME_LEAVE), tme.dwFlags & (TME_HOVER | TME_LEAVE));
    // The button asks for a hover time of 1 millisecond, so the hover frame appears almost at
    // once.
    EXPECT_EQ(1u, tme.dwHoverTime);

    CDibCapture pic(8, 6);
    // The screen is read without Grab, which would force a paint. The button has to repaint itself
    // when the hover message arrives.
    EXPECT_TRUE(PumpUntil([&] {
        pic.GrabScreen(button.m_hWnd);
        return pic.At(4, 3) == kFrameColors[1];
    })) << "no hover frame after the mouse rested on the button";

    ::SetCursorPos(190, 110);
    // The leave message is posted too, so messages must be pumped until the normal frame is back.
    EXPECT_TRUE(PumpUntil([&] {
        pic.GrabScreen(button.m_hWnd);
        return pic.At(4, 3) == kFrameColors[0];
    })) << "the hover frame stayed after the mouse left";
}

TEST_F(SkinButtonTest, SizeIsLockedToOneFrame)
{
    CSkinButton button;
    // The size asked for is dropped at once, and the button stays without area until a picture
    // gives it one.
    ASSERT_TRUE(CreateButton(button, 30, 20, 60, 30));
    // Without a picture the adjusted size is 0 x 0.
    EXPECT_EQ(CSize(0, 0), ClientSize(button));

    ASSERT_TRUE(button.LoadVlSkinBtnPic(VLSKIN_SKBTN_REFRESH));
    EXPECT_EQ(CSize(20, 20), ClientSize(button));
    // A larger size is asked for on purpose, so that the move and the resize arrive in one call.
    button.MoveWindow(5, 6, 40, 40);
    EXPECT_EQ(CSize(20, 20), ClientSize(button));
    CRect rect;
    button.GetWindowRect(&rect);
    // From screen to host coordinates, the ones MoveWindow was given: (5, 6) plus a 20 x 20 frame
    // ends at (25, 26).
    m_host.ScreenToClient(&rect);
    EXPECT_EQ(CRect(5, 6, 25, 26), rect) << "the move is kept, the size is not";
}

TEST_F(SkinButtonTest, PicturesFromResourcesAndFiles)
{
    ASSERT_TRUE(WriteStripPng(m_temp.Path("five.png"), 5, 8, 6));
    HINSTANCE hExe = ::GetModuleHandle(NULL);
    const CString png = m_temp.Path("five.png");
    const struct
    {
        const char* name;
        std::function<BOOL(CSkinButton&)> load;
        BOOL loaded;
        // The client size expected after the load: the picture's width divided by the frame count.
        // The file is 40 pixels wide, so 5 frames give 8 and 1 frame gives 40. A failed load
        // leaves 0 x 0.
        CSize frame;
    } cases[] = {
        { "bitmap resource", [&](CSkinButton& b) { return b.SetButtonBitmaps(hExe, IDB_TEST_STRIP5, "Bitmap", 5); },
          TRUE, CSize(8, 6) },
        { "type is case-sensitive", [&](CSkinButton& b) { return b.SetButtonBitmaps(hExe, IDB_TEST_STRIP5, "BITMAP", 5); },
          FALSE, CSize(0, 0) },
        { "png resource", [&](CSkinButton& b) { return b.SetButtonBitmaps(VelaSkinGetResourceHandle(), 50009, "PNG", 5); },
          TRUE, CSize(20, 20) },
        { "png resource, premultiplied",
          [&](CSkinButton& b) { return b.SetPngPictures(VelaSkinGetResourceHandle(), 50009, "PNG", 5); }, TRUE,
          CSize(20, 20) },
        { "missing resource", [&](CSkinButton& b) { return b.SetPngPictures(hExe, 4999, "PNG", 5); }, FALSE,
          CSize(0, 0) },
        { "file", [&](CSkinButton& b) { return b.SetButtonBitmaps(png, 5); }, TRUE, CSize(8, 6) },
        { "file, premultiplied", [&](CSkinButton& b) { return b.SetPngPictures(png, 5); }, TRUE, CSize(8, 6) },
        { "file, counted as one frame", [&](CSkinButton& b) { return b.SetPngPictures(png, 1); }, TRUE,
          CSize(40, 6) },
        { "missing file", [&](CSkinButton& b) { return b.SetPngPictures(m_temp.Path("none.png"), 5); }, FALSE,
          CSize(0, 0) },
        { "built-in picture", [&](CSkinButton& b) { return b.LoadVlSkinBtnPic(VLSKIN_SKBTN_REFRESH); }, TRUE,
          CSize(20, 20) },
        { "unknown built-in picture", [&](CSkinButton& b) { return b.LoadVlSkinBtnPic((VLSKIN_SKBTN_PIC)1); }, FALSE,
          CSize(0, 0) },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSkinButton button;
        // Each load gets a new button, so no size left by an earlier case can pass for a success.
        ASSERT_TRUE(CreateButton(button));
        EXPECT_EQ(c.loaded, c.load(button));
        EXPECT_EQ(c.frame, ClientSize(button));
    }

    // The bitmap strip is cut like the PNG one.
    CSkinButton button;
    ASSERT_TRUE(CreateButton(button));
    ASSERT_TRUE(button.SetButtonBitmaps(hExe, IDB_TEST_STRIP5, "Bitmap", 5));
    // Disabled selects the last frame, which starts at x 32. An error in the frame width adds up
    // to its largest offset there.
    button.EnableWindow(FALSE);
    CDibCapture pic(8, 6);
    Grab(button, pic);
    EXPECT_TRUE(pic.RectIs(CRect(0, 0, 8, 6), kFrameColors[4]));
}

TEST_F(SkinButtonTest, FrameCountOfZeroOrLessIsRefused)
{
    // Zero has no frame width at all, and INT_MIN is the negative number whose sign cannot be
    // flipped within an int.
    for (int count : { 0, -1, INT_MIN })
    {
        SCOPED_TRACE(count);
        CSkinButton button;
        CreateFiveFrameButton(button);
        // The four calls cover the file and the resource form of both loaders, since each takes a
        // count of its own.
        EXPECT_FALSE(button.SetPngPictures(m_temp.Path("five.png"), count));
        EXPECT_FALSE(button.SetButtonBitmaps(m_temp.Path("five.png"), count));
        EXPECT_FALSE(button.SetPngPictures(VelaSkinGetResourceHandle(), 50009, "PNG", count));
        EXPECT_FALSE(button.SetButtonBitmaps(VelaSkinGetResourceHandle(), 50009, "PNG", count));
        // Nothing changed: same size, same picture.
        EXPECT_EQ(CSize(8, 6), ClientSize(button));
        CDibCapture pic(8, 6);
        Grab(button, pic);
        EXPECT_TRUE(pic.RectIs(CRect(0, 0, 8, 6), kFrameColors[0]));
    }
}

TEST_F(SkinButtonTest, FailedLoadLeavesNoPicture)
{
    CSkinButton button;
    CreateFiveFrameButton(button);
    // Unlike a refused frame count, which keeps the old picture, a file that fails to load costs
    // the button the one it had.
    EXPECT_FALSE(button.SetPngPictures(m_temp.Path("missing.png"), 5));
    CDibCapture pic(8, 6);
    Grab(button, pic);
    EXPECT_TRUE(pic.RectIs(CRect(0, 0, 8, 6), kHostColor)) << "only the parent's background is left";
}

TEST_F(SkinButtonTest, FileLoadFailureIsLogged)
{
    const char* logPath = CLog4C::GetInstance()->GetLogPath();
    CSkinButton button;
    ASSERT_TRUE(CreateButton(button));
    // The log may already hold lines from earlier, so only what is added after this point is
    // examined.
    size_t before = ReadFile(logPath).size();

    EXPECT_FALSE(button.SetPngPictures(m_temp.Path("missing.png"), 5));
    EXPECT_EQ(before, ReadFile(logPath).size()) << "the PNG form logs nothing";

    // Both loaders return FALSE for the missing file, but only this one writes to the log.
    EXPECT_FALSE(button.SetButtonBitmaps(m_temp.Path("missing.png"), 5));
    std::string added = ReadFile(logPath).substr(before);
    // One line end means one log entry, so a failure is not reported twice.
    EXPECT_EQ(1, std::count(added.begin(), added.end(), '\n')) << added;
    size_t at = added.find("[ERROR]: Load image from disk failed!Error code:");
    ASSERT_NE(std::string::npos, at) << added;
    int code = -1;
    char dot = 0;
    // Two conversions mean that a number was read and that some character follows it; the check
    // after this one makes sure it is a full stop. The value of the code is left open.
    EXPECT_EQ(2, sscanf(added.c_str() + at, "[ERROR]: Load image from disk failed!Error code:%d%c", &code, &dot))
        << added;
    EXPECT_EQ('.', dot);
}

TEST_F(SkinButtonTest, AlphaIsPreMultipliedOnlyByThePngLoads)
{
    // Frame 0 is red; its last two columns are half transparent over the host's colour.
    ASSERT_TRUE(WriteStripPng(m_temp.Path("alpha.png"), 5, 8, 6, 2, 128));
    // The host is not repainted after this change; the button picks up the new colour when it
    // paints its background.
    m_host.m_clrBackground = RGB(0, 0, 255);

    CSkinButton png, plain;
    ASSERT_TRUE(CreateButton(png, 10, 10));
    ASSERT_TRUE(CreateButton(plain, 30, 10));
    ASSERT_TRUE(png.SetPngPictures(m_temp.Path("alpha.png"), 5));
    ASSERT_TRUE(plain.SetButtonBitmaps(m_temp.Path("alpha.png"), 5));
    CDibCapture a(8, 6), b(8, 6);
    Grab(png, a);
    Grab(plain, b);
    EXPECT_TRUE(a.PixelIs(0, 0, RGB(255, 0, 0)));
    // Red scaled by 128 / 255 gives 128, and the blue behind it keeps 127 / 255 of 255, which is
    // 127.
    EXPECT_TRUE(a.PixelIs(7, 3, RGB(128, 0, 127), 2)) << "half red over blue";
    // Straight alpha added on top of the background saturates the red channel.
    EXPECT_TRUE(b.PixelIs(7, 3, RGB(255, 0, 127), 2));
}

TEST_F(SkinButtonTest, BackgroundComesFromTheParentOrTheColour)
{
    // Frame 0 with two fully transparent columns on the right.
    ASSERT_TRUE(WriteStripPng(m_temp.Path("hole.png"), 5, 8, 6, 2, 0));
    CSkinButton button;
    ASSERT_TRUE(CreateButton(button, 50, 40));
    ASSERT_TRUE(button.SetPngPictures(m_temp.Path("hole.png"), 5));

    CDibCapture pic(8, 6);
    Grab(button, pic);
    EXPECT_TRUE(pic.RectIs(CRect(0, 0, 6, 6), kFrameColors[0]));
    EXPECT_TRUE(pic.RectIs(CRect(6, 0, 8, 6), kHostColor)) << "erased by the parent";

    // A colour of its own takes the parent's place as the source of the background.
    button.SetBackgroundColor(RGB(9, 99, 199));
    Grab(button, pic);
    EXPECT_TRUE(pic.RectIs(CRect(6, 0, 8, 6), RGB(9, 99, 199)));

    // This value stands for no colour and hands the background back to the parent.
    button.SetBackgroundColor(0xFFFFFFFF);
    // A parent keeping its background answers the request itself; the rectangle is the
    // button's place in the parent.
    CRect asked;
    m_host.m_onMessage = [&](UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
        // Returning false leaves a message to the host's usual handling; returning true makes
        // *pResult the answer.
        if (message != WM_VLSKIN_CHILDBKGND)
            return false;
        // The rectangle is in the parent's coordinates, but the fill starts at (0, 0), because the
        // DC passed along has its origin at the button's corner.
        asked = *(const RECT*)lParam;
        ((CDC*)wParam)->FillSolidRect(0, 0, asked.Width(), asked.Height(), RGB(250, 200, 150));
        *pResult = 1;
        return true;
    };
    Grab(button, pic);
    // The handler refers to a local variable of this test and the host outlives the test body, so
    // it must be removed here.
    m_host.m_onMessage = nullptr;
    // The button's position (50, 40) plus one frame of 8 x 6.
    EXPECT_EQ(CRect(50, 40, 58, 46), asked);
    EXPECT_TRUE(pic.RectIs(CRect(6, 0, 8, 6), RGB(250, 200, 150)));
}

TEST_F(SkinButtonTest, PrintedStateChangesAreComposedOverTheBackground)
{
    // The system draws an owner-drawn button outside WM_PAINT too; a half-transparent frame
    // must still land on the parent's background, not on the previous frame.
    ASSERT_TRUE(WriteStripPng(m_temp.Path("alpha.png"), 5, 8, 6, 8, 128));
    m_host.m_clrBackground = RGB(0, 0, 0);
    CSkinButton button;
    ASSERT_TRUE(CreateButton(button));
    ASSERT_TRUE(button.SetPngPictures(m_temp.Path("alpha.png"), 5));
    CDibCapture pic(8, 6, RGB(255, 255, 255));
    ASSERT_TRUE(pic.PrintClient(button.m_hWnd, PRF_CLIENT));
    // Red at 128 / 255 over black gives 128. The white the capture was given must not shine
    // through.
    EXPECT_TRUE(pic.RectIs(CRect(0, 0, 8, 6), RGB(128, 0, 0), 2));

    // Pressing draws at once through the window's DC.
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    // Reads the window as the press left it. Grab would repaint first and hide what was drawn
    // outside WM_PAINT.
    HDC hdc = ::GetDC(button.m_hWnd);
    CDibCapture now(8, 6);
    ::BitBlt(now.GetSafeHdc(), 0, 0, 8, 6, hdc, 0, 0, SRCCOPY);
    ::ReleaseDC(button.m_hWnd, hdc);
    // Blended over the red frame instead of the background, the pixels would keep about 64 of red.
    EXPECT_TRUE(now.RectIs(CRect(0, 0, 8, 6), RGB(0, 0, 128), 2)) << "half blue over black";
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

TEST_F(SkinButtonTest, OwnerDrawReplacesTheTypeBits)
{
    // The type is a number in the low bits and not a set of flags, so it has to be replaced:
    // BS_3STATE (5) combined by | with BS_OWNERDRAW (11) would give 15, which is neither.
    const DWORD types[] = { BS_PUSHBUTTON, BS_DEFPUSHBUTTON, BS_CHECKBOX, BS_AUTOCHECKBOX, BS_RADIOBUTTON,
                            BS_3STATE, BS_GROUPBOX, BS_AUTORADIOBUTTON };
    for (DWORD type : types)
    {
        SCOPED_TRACE(type);
        CSkinButton created;
        ASSERT_TRUE(CreateButton(created, 10, 10, 40, 24, type | BS_NOTIFY));
        EXPECT_EQ((DWORD)BS_OWNERDRAW, created.GetStyle() & BS_TYPEMASK);
        EXPECT_TRUE(created.GetStyle() & BS_NOTIFY) << "other style bits stay";

        // The second way to a skin button: the window already exists as a system button with its
        // own type, and attaching the class to it has to change the style.
        HWND hPlain = ::CreateWindow(_T("BUTTON"), _T(""), WS_CHILD | WS_VISIBLE | type, 60, 10, 40, 24, m_host,
                                     (HMENU)1002, NULL, NULL);
        ASSERT_TRUE(hPlain != NULL);
        CSkinButton subclassed;
        ASSERT_TRUE(subclassed.SubclassWindow(hPlain));
        EXPECT_EQ((DWORD)BS_OWNERDRAW, subclassed.GetStyle() & BS_TYPEMASK);
        subclassed.DestroyWindow();
    }
}

TEST_F(SkinButtonTest, ClickNotifiesTheParent)
{
    CSkinButton button;
    CreateFiveFrameButton(button);
    CMessageRecorder recorder;
    // Hooked after the button is set up, so that only what the clicks cause is recorded.
    ASSERT_TRUE(recorder.Hook(m_host));
    recorder.SetFilter({ WM_COMMAND });

    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    // Released outside the button: no click.
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    // (50, 50) lies outside the 8 x 6 client area, and a system button cancels the click when the
    // mouse is released there.
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 50));
    // Exactly one entry, although the button was pressed twice.
    EXPECT_TRUE(recorder.Matches({ { WM_COMMAND, BN_CLICKED, 1001, m_host.m_hWnd } }));
}

TEST_F(SkinButtonTest, SpaceBarDoesNotPressTheButton)
{
    CSkinButton button;
    CreateFiveFrameButton(button);
    button.SetFocus();
    CMessageRecorder recorder;
    ASSERT_TRUE(recorder.Hook(m_host));
    recorder.SetFilter({ WM_COMMAND });

    // The low word is the repeat count 1 and 0x39 the space bar's scan code. The key-up messages
    // below also set the two top bits: key was down, key is being released.
    MSG space = { button.m_hWnd, WM_KEYDOWN, VK_SPACE, 0x00390001 };
    // TRUE means that the message is consumed. Only the space bar is held back; the Enter key is
    // let through.
    EXPECT_TRUE(button.PreTranslateMessage(&space));
    MSG enter = { button.m_hWnd, WM_KEYDOWN, VK_RETURN, 0x001C0001 };
    EXPECT_FALSE(button.PreTranslateMessage(&enter));

    // Posted and not sent, because a sent message goes straight to the window procedure and skips
    // the pre-translation under test.
    button.PostMessage(WM_KEYDOWN, VK_SPACE, 0x00390001);
    button.PostMessage(WM_KEYUP, VK_SPACE, 0xC0390001);
    PumpThroughFramework(m_host.m_hWnd);
    EXPECT_TRUE(recorder.Matches({}));

    // Without the pre-translation the system button would click.
    button.PostMessage(WM_KEYDOWN, VK_SPACE, 0x00390001);
    button.PostMessage(WM_KEYUP, VK_SPACE, 0xC0390001);
    PumpMessages();
    // Shows that the empty record above is the work of the pre-translation and not of key messages
    // that never had an effect.
    EXPECT_TRUE(recorder.Matches({ { WM_COMMAND, BN_CLICKED, 1001, m_host.m_hWnd } }));
}

TEST_F(SkinButtonTest, ToolTipIsCreatedOnFirstUseAndFedOnHover)
{
    // Declared outside the block, so that the handle can still be checked after the button is
    // gone.
    HWND hTip = NULL;
    {
        CSkinButton button;
        CreateFiveFrameButton(button);
        EXPECT_TRUE(ToolTipsOf(button.m_hWnd).empty());

        button.SetToolTipText("first");
        std::vector<HWND> tips = ToolTipsOf(button.m_hWnd);
        ASSERT_EQ(1u, tips.size());
        hTip = tips[0];
        EXPECT_EQ(1, (int)::SendMessage(hTip, TTM_GETTOOLCOUNT, 0, 0));

        button.SetToolTipText("second");
        // Equal lists mean the same window handle, so the second text did not create another tool
        // tip.
        EXPECT_EQ(tips, ToolTipsOf(button.m_hWnd)) << "one tool tip for the life of the button";
        EXPECT_STREQ("first", ToolTipText(hTip)) << "the text reaches the tool tip on the next hover";
        Hover(button);
        EXPECT_STREQ("second", ToolTipText(hTip));
        // Leaving empties the text, and the next hover has to supply it again.
        button.SendMessage(WM_MOUSELEAVE);
        EXPECT_STREQ("", ToolTipText(hTip));
    }
    EXPECT_FALSE(::IsWindow(hTip)) << "the button takes its tool tip with it";
}

TEST_F(SkinButtonTest, ToolTipIsThemedByThePainter)
{
    // Theme 0 is the counter-check: the grey must come from the painter of theme 2 and not be the
    // usual tip colour.
    for (int theme : { 0, 2 })
    {
        SCOPED_TRACE(theme);
        VlSkinThemeMgr::Instance()->SetSkinTheme(theme, NULL);
        CSkinButton button;
        CreateFiveFrameButton(button);
        button.SetToolTipText("tip");
        std::vector<HWND> tips = ToolTipsOf(button.m_hWnd);
        ASSERT_EQ(1u, tips.size());
        COLORREF bk = (COLORREF)::SendMessage(tips[0], TTM_GETTIPBKCOLOR, 0, 0);
        if (theme == 2)
            EXPECT_EQ(0xE6E6E6u, bk);
        else
            EXPECT_NE(0xE6E6E6u, bk);
    }
}

TEST_F(SkinButtonTest, ButtonTextTooWideBecomesTheToolTip)
{
    CSkinButton button;
    ASSERT_TRUE(CreateButton(button));
    // These frames are 20 x 20, the width the captions are measured against.
    ASSERT_TRUE(button.SetPngPictures(VelaSkinGetResourceHandle(), 50009, "PNG", 5));
    button.SetButtonText("a caption much wider than twenty pixels");
    std::vector<HWND> tips = ToolTipsOf(button.m_hWnd);
    ASSERT_EQ(1u, tips.size());
    Hover(button);
    EXPECT_STREQ("a caption much wider than twenty pixels", ToolTipText(tips[0]));

    // This caption fits, so nothing needs explaining: the tool tip stays, but the next hover gives
    // it an empty text.
    button.SetButtonText("i");
    Hover(button);
    EXPECT_STREQ("", ToolTipText(tips[0]));
}

TEST_F(SkinButtonTest, CaptionColoursFollowTheState)
{
    // A picture-less image of 60 x 20 with a solid background shows only the caption.
    ASSERT_TRUE(WriteStripPng(m_temp.Path("wide.png"), 5, 60, 20, 60, 0));
    CSkinButton button;
    ASSERT_TRUE(CreateButton(button, 10, 10, 40, 24, BS_PUSHBUTTON, _T("window text")));
    ASSERT_TRUE(button.SetPngPictures(m_temp.Path("wide.png"), 5));
    button.SetBackgroundColor(RGB(255, 255, 255));
    button.SetTextColor(RGB(200, 0, 0), RGB(0, 0, 200));
    button.SetFont("", 14);

    CDibCapture pic(60, 20);
    const CRect all(0, 0, 60, 20);
    Grab(button, pic);
    // Smoothed edges are mixtures, so only the solid core of the letters matches the colour
    // exactly. The count therefore needs to be above 0 and no more.
    EXPECT_GT(pic.CountColor(all, RGB(200, 0, 0)), 0) << "the window text in the normal colour";
    // Columns 0 to 3 over all 20 rows, 80 pixels, stay free of text.
    EXPECT_EQ(pic.CountColor(CRect(0, 0, 4, 20), RGB(255, 255, 255)), 4 * 20) << "4-pixel margin";

    button.EnableWindow(FALSE);
    Grab(button, pic);
    EXPECT_EQ(0, pic.CountColor(all, RGB(200, 0, 0)));
    EXPECT_GT(pic.CountColor(all, RGB(0, 0, 200)), 0);

    // Until this call the caption is the window text. An empty string counts as a caption too and
    // does not bring the window text back.
    button.SetButtonText("");
    Grab(button, pic);
    EXPECT_TRUE(pic.RectIs(all, RGB(255, 255, 255))) << "an empty button text hides the window text";
}

TEST_F(SkinButtonTest, CustomCursor)
{
    CSkinButton button;
    CreateFiveFrameButton(button);
    HCURSOR hCross = ::LoadCursor(NULL, IDC_CROSS);
    button.SetCursor(hCross);
    // The low word says the mouse is over the client area. TRUE tells the system that the cursor
    // is set, so that default handling does not replace it.
    EXPECT_TRUE(button.SendMessage(WM_SETCURSOR, (WPARAM)button.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(hCross, ::GetCursor());
}

TEST_F(SkinButtonTest, RunTimeClass)
{
    CSkinButton button;
    EXPECT_TRUE(button.IsKindOf(RUNTIME_CLASS(CButton)));
    EXPECT_EQ(&CSkinButton::classCSkinButton, button.GetRuntimeClass());
}

TEST_F(SkinButtonTest, NoGdiLeakOverLoadsAndPaints)
{
    {
        // One full round before counting starts: objects created once on first use and then kept
        // would otherwise look like a leak.
        CSkinButton warm;
        CreateFiveFrameButton(warm);
        warm.SetToolTipText("x");
        CDibCapture pic(8, 6);
        Grab(warm, pic);
    }
    // Must come after the warm-up block, since the object count is compared with the one at this
    // point.
    CGdiLeakCheck check;
    if (!check.IsSupported())
        GTEST_SKIP() << "no GDI object count here";
    for (int i = 0; i < 5; ++i)
    {
        CSkinButton button;
        CreateFiveFrameButton(button);
        // The second load replaces the strip from the first, so the old bitmap has to be released
        // while the button lives on.
        ASSERT_TRUE(button.SetPngPictures(VelaSkinGetResourceHandle(), 50009, "PNG", 5));
        button.SetFont("Arial", 15);
        button.SetToolTipText("x");
        CDibCapture pic(8, 6);
        Grab(button, pic);
    }
    // Two objects of slack. Even a single object lost per round would add up to 5 and fail.
    EXPECT_TRUE(check.NoLeak(2));
}
