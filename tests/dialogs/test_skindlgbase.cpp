/*
 * Drives real skinned dialogs and checks where the caption buttons sit, what the background shows,
 * which system commands a press starts, and how keys, theme switches and closing behave. A test
 * picks its theme first and then constructs a CTestSkinDlg, because the dialog takes its look at
 * construction. CreateShown turns it into a modeless window owned by the fixture's host window and
 * pumps messages. Painting goes into a capture bitmap whose pixels are compared with tables. Mouse
 * input is sent straight to the dialog, whose WindowProc records move and size commands instead of
 * running them.
 */
#include "testpch.h"
#include <memory>
#include <vector>
#include "dialogs/SkinDlgBase.h"
#include "core/GdiToolBox.h"
#include "core/VlSkinThemeMgr.h"
#include "core/VelaSkinApi.h"
#include "test_skindlg_res.h"

namespace
{

// The tables below are worked out for this size: the default close button ends at 400 - 6 = 394,
// for example. Changing either value means recalculating them.
const int kWidth = 400;
const int kHeight = 300;
const DWORD kAllButtons = VLSKIN_DLG_BTN_CLOSE | VLSKIN_DLG_BTN_MAX | VLSKIN_DLG_BTN_MIN | VLSKIN_DLG_BTN_HELP;

// A skinned dialog that notes what the frame asks of its overridable steps, and holds back the
// system's move and size loops (they would wait for the mouse) after noting the command.
class CTestSkinDlg : public CSkinDlgBase
{
public:
    // Zero minimum sizes give a dialog that cannot be resized; the press and cursor tests pass 100
    // to get sizing borders.
    CTestSkinDlg(DWORD dwBtnStyle = VLSKIN_DLG_BTN_CLOSE, int nMinWidth = 0, int nMinHeight = 0,
                 int nBottomBarHeight = 0, CString strTitle = CString(), UINT nID = IDD_TEST_SKIN)
        : CSkinDlgBase(nID, NULL, strTitle, nMinWidth, nMinHeight, nBottomBarHeight, dwBtnStyle), m_nID(nID)
    {
    }
    // Destroying the window here, while the object is still a CTestSkinDlg, lets the messages of
    // the destruction reach its overrides and live members. A closed modeless dialog may merely be
    // hidden, so the handle is checked and not the visibility.
    ~CTestSkinDlg()
    {
        if (m_hWnd != NULL)
            DestroyWindow();
    }

    // Modeless, owned by pOwner, shown without activation at a client size of cx x cy.
    BOOL CreateShown(CWnd* pOwner, int cx = kWidth, int cy = kHeight)
    {
        if (!CreateHidden(pOwner))
            return FALSE;
        // Sets the window size, which is also the client size because the skinned dialog has no
        // system frame.
        SetWindowPos(NULL, 40, 40, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        PumpMessages();
        return TRUE;
    }
    BOOL CreateHidden(CWnd* pOwner) { return Create(m_nID, pOwner); }

    // Takes the child's rectangle from the screen into this dialog's client coordinates, in which
    // the layout tables are written.
    CRect ClientRectOf(CWnd& wnd) const
    {
        CRect rc;
        wnd.GetWindowRect(&rc);
        ScreenToClient(&rc);
        return rc;
    }
    CWnd* Button(UINT nID) { return GetDlgItem(nID); }
    CFont& TitleFont() { return m_fontTitle; }

    // Counts and then runs the real close, so a test can check both the route taken and its
    // result.
    virtual void CloseWindow()
    {
        ++m_nCloseCalls;
        CSkinDlgBase::CloseWindow();
    }
    // Replaces the base step instead of extending it, so a click on the help button has no effect
    // beyond the count.
    virtual void DoHelp() { ++m_nHelpCalls; }
    virtual void OnSwitchThemeNotify() { ++m_nThemeNotices; }

    struct LoopCommand
    {
        // Kept unmasked: the low four bits hold the sizing direction or the hit code that the
        // tests compare.
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<LoopCommand> m_loops;
    int m_nCloseCalls = 0;
    int m_nHelpCalls = 0;
    int m_nThemeNotices = 0;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // The low four bits of a WM_SYSCOMMAND wParam are not part of the command. SC_SIZE +
        // WMSZ_TOPLEFT is 0xF004 and masks to 0xF000, which is SC_SIZE.
        const WPARAM cmd = wParam & 0xFFF0;
        if (message == WM_SYSCOMMAND && (cmd == SC_MOVE || cmd == SC_SIZE))
        {
            m_loops.push_back({ wParam, lParam });
            return 0;
        }
        // Other system commands, such as SC_MAXIMIZE and SC_RESTORE, pass through and take real
        // effect.
        return CSkinDlgBase::WindowProc(message, wParam, lParam);
    }

private:
    // The constructor hands the template id to the base; it is kept here because Create needs it
    // again.
    UINT m_nID;
};

// Switches the built-in theme for one test.
class CThemeScope
{
public:
    // Declare it before the dialog: the dialog reads the theme when constructed, and is then
    // destroyed before the theme changes back.
    explicit CThemeScope(int nTheme) { VlSkinThemeMgr::Instance()->SetSkinTheme(nTheme, NULL); }
    // Goes back to theme 0, not to the theme that was set before, so scopes do not nest.
    ~CThemeScope() { VlSkinThemeMgr::Instance()->SetSkinTheme(0, NULL); }
};

class SkinDlgBaseTest : public HostWindowTest
{
protected:
    // The dialog's background as its erase paints it.
    void PaintBackground(CTestSkinDlg& dlg, CDibCapture& cap)
    {
        // PRF_CHILDREN is left out, so buttons and labels do not cover the pixels being checked. A
        // failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(cap.PrintWindow(dlg.m_hWnd, PRF_CLIENT | PRF_ERASEBKGND));
    }
    // Presses the left button at a client point of the dialog.
    void PressAt(CTestSkinDlg& dlg, CPoint pt, UINT message = WM_LBUTTONDOWN)
    {
        // The point travels in the message itself, so the real cursor need not be there.
        dlg.SendMessage(message, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    }
};

// Where each caption button must be, per theme and button style; an empty rect for none.
struct CaptionLayoutCase
{
    int nTheme;
    DWORD dwStyle;
    // Client coordinates with exclusive right and bottom edges, in the order in which the buttons
    // follow each other from the right.
    RECT close, max, min, help;
};

// Each row is worked out from right to left. Default with four buttons: 400 - 6 = 394, close
// starts at 394 - 43 = 351, max at 351 - 25 = 326, min at 326 - 25 = 301, help at 301 - 5 - 16 =
// 280. A missing button leaves no gap: without max, the sky blue min moves up to 348.
const CaptionLayoutCase kCaptionLayouts[] = {
    // Default: 43 x 17 close, 25 x 17 max and min, round 16 x 16 help 5 pixels apart, 6 from the right.
    { 0, VLSKIN_DLG_BTN_CLOSE, { 351, 1, 394, 18 }, {}, {}, {} },
    { 0, kAllButtons, { 351, 1, 394, 18 }, { 326, 1, 351, 18 }, { 301, 1, 326, 18 }, { 280, 1, 296, 17 } },
    // Sky blue: 24 x 24 glyphs 3 below the top, square corners leave 4 on the right.
    { 1, kAllButtons, { 372, 3, 396, 27 }, { 348, 3, 372, 27 }, { 324, 3, 348, 27 }, { 303, 3, 319, 19 } },
    { 1, VLSKIN_DLG_BTN_CLOSE | VLSKIN_DLG_BTN_MIN, { 372, 3, 396, 27 }, {}, { 348, 3, 372, 27 }, {} },
    // Big red: 24 x 18 glyphs 8 below the top.
    { 2, kAllButtons, { 372, 8, 396, 26 }, { 348, 8, 372, 26 }, { 324, 8, 348, 26 }, { 303, 8, 319, 24 } },
};

} // namespace

TEST_F(SkinDlgBaseTest, CaptionButtonsSitWhereTheThemePlacesThem)
{
    for (const CaptionLayoutCase& c : kCaptionLayouts)
    {
        SCOPED_TRACE(testing::Message() << "theme " << c.nTheme << " style 0x" << std::hex << c.dwStyle);
        CThemeScope theme(c.nTheme);
        CTestSkinDlg dlg(c.dwStyle);
        ASSERT_TRUE(dlg.CreateShown(&m_host));
        const UINT ids[] = { IDC_SKINDLG_BTN_CLOSE, IDC_SKINDLG_BTN_MAX, IDC_SKINDLG_BTN_MIN, IDC_SKINDLG_BTN_HELP };
        const RECT* expected[] = { &c.close, &c.max, &c.min, &c.help };
        // ids and expected run in parallel, so both must keep the order close, max, min, help.
        for (int i = 0; i < 4; ++i)
        {
            CWnd* pButton = dlg.Button(ids[i]);
            if (::IsRectEmpty(expected[i]))
            {
                EXPECT_TRUE(pButton == NULL) << "button " << ids[i] << " should not exist";
                // An absent button has no window at all, so there is nothing further to measure.
                continue;
            }
            ASSERT_TRUE(pButton != NULL) << "button " << ids[i] << " is missing";
            CRect rc = dlg.ClientRectOf(*pButton);
            EXPECT_EQ(CRect(*expected[i]), rc) << "button " << ids[i] << " at (" << rc.left << "," << rc.top
                                               << ")-(" << rc.right << "," << rc.bottom << ")";
            EXPECT_TRUE(pButton->IsWindowVisible());
        }
        // A wider dialog moves them along with its right edge.
        dlg.SetWindowPos(NULL, 0, 0, kWidth + 100, kHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The gap to the right edge stays the same, so 100 more pixels of width move the left edge
        // by exactly 100.
        EXPECT_EQ(c.close.left + 100, dlg.ClientRectOf(*dlg.Button(IDC_SKINDLG_BTN_CLOSE)).left);
    }
}

// What the background of each theme must show, in a 400 x 300 dialog without bottom bar.
struct BackgroundCase
{
    int nTheme;
    // Also the first content row, since the title covers rows 0 to nTitleHeight - 1.
    int nTitleHeight;
    COLORREF clrTitleRow1;      // the title gradient just below the frame line
    COLORREF clrTitleMiddle;    // at row 25 of 50 (theme 0), same colour otherwise
    COLORREF clrContentTop;
    // Compared for themes 0 and 2; the gradient of theme 1 starts at row 36, so row 150 is a
    // different step there.
    COLORREF clrContentRow150;
    COLORREF clrBorder;
    bool bSquare;
};

// Gradient ends are written blue first, so 0xF7A44E is red 78, green 164, blue 247. At row 25 of
// 50, red has moved 33 * 25 / 50 = 16 towards 45 and is 62. Content row 150 is step 100 of 250:
// red 242 - 26 * 100 / 250 = 232, fractions dropped.
const BackgroundCase kBackgrounds[] = {
    // 0xF7A44E to 0xB87C2D over 50 rows; content 0xF6F6F2 to 0xDFDCD8 over 250 rows.
    { 0, 50, RGB(78, 164, 246), RGB(62, 144, 216), RGB(242, 246, 246), RGB(232, 236, 237), RGB(128, 128, 128), false },
    { 1, 36, RGB(124, 179, 235), RGB(124, 179, 235), RGB(242, 246, 246), RGB(232, 236, 237), RGB(124, 179, 235), true },
    // White content; content rows start at 36 here, the colour does not change.
    { 2, 36, RGB(196, 18, 39), RGB(196, 18, 39), RGB(255, 255, 255), RGB(255, 255, 255), RGB(196, 18, 39), true },
};

TEST_F(SkinDlgBaseTest, BackgroundShowsTitleContentAndFrameOfTheTheme)
{
    for (const BackgroundCase& c : kBackgrounds)
    {
        SCOPED_TRACE(testing::Message() << "theme " << c.nTheme);
        CThemeScope theme(c.nTheme);
        CTestSkinDlg dlg;
        ASSERT_TRUE(dlg.CreateShown(&m_host));
        // RGB(1, 2, 3) is none of the expected colours, so a pixel the dialog leaves unpainted
        // cannot pass for a painted one.
        CDibCapture cap(kWidth, kHeight, RGB(1, 2, 3));
        PaintBackground(dlg, cap);
        EXPECT_TRUE(cap.PixelIs(200, 1, c.clrTitleRow1));
        EXPECT_TRUE(cap.PixelIs(200, 25, c.clrTitleMiddle));
        EXPECT_TRUE(cap.PixelIs(200, c.nTitleHeight, c.clrContentTop));
        // Together with the check before it, this pins the title height to the row: for theme 0,
        // row 49 is still title and row 50 is content.
        EXPECT_NE(c.clrContentTop, cap.At(200, c.nTitleHeight - 1)) << "the title is " << c.nTitleHeight << " high";
        // Row 150 of a 250-row content gradient (theme 0); themes 1 and 2 start it at 36.
        if (c.nTheme != 1)
        {
            EXPECT_TRUE(cap.PixelIs(200, 150, c.clrContentRow150));
        }
        // The frame line runs along every edge of the window's region, which (as round-rectangle
        // regions do) leaves out the last column and row.
        EXPECT_TRUE(cap.PixelsAre({ { 0, 150, c.clrBorder }, { 200, 0, c.clrBorder },
                                    { kWidth - 2, 150, c.clrBorder }, { 200, kHeight - 2, c.clrBorder } }));
        // The corner is on the frame only when the corners are square.
        EXPECT_EQ(c.bSquare, cap.At(0, 0) == c.clrBorder);
    }
}

TEST_F(SkinDlgBaseTest, BottomBarHasSeparatorAndGradient)
{
    CTestSkinDlg dlg(VLSKIN_DLG_BTN_CLOSE, 0, 0, 40);
    ASSERT_TRUE(dlg.CreateShown(&m_host));
    CDibCapture cap(kWidth, kHeight, RGB(1, 2, 3));
    // The bar covers the foot of the content gradient and does not squeeze it: row 258 is step 208
    // of the usual 250, so red is 242 - 26 * 208 / 250 = 221. In the bar, row 297 is step 37 of
    // 39: 254 - 18 * 37 / 39 = 237.
    PaintBackground(dlg, cap);
    // Separator on row 300 - 40 - 1, then 0xFEFEFE to 0xECECEC over rows 260 to 298, the last of
    // them under the frame line.
    EXPECT_TRUE(cap.PixelsAre({ { 200, 258, RGB(221, 225, 227) },
                                { 200, 259, RGB(220, 220, 220) },
                                { 200, 260, RGB(254, 254, 254) },
                                { 200, 297, RGB(237, 237, 237) },
                                { 200, 298, RGB(128, 128, 128) } }));
}

TEST_F(SkinDlgBaseTest, TitleTextIsDrawnInTheTitleColourFromTwelvePixelsIn)
{
    CTestSkinDlg dlg(VLSKIN_DLG_BTN_CLOSE, 0, 0, 0, "Frame title");
    ASSERT_TRUE(dlg.CreateShown(&m_host));
    CString text;
    dlg.GetWindowText(text);
    EXPECT_STREQ("Frame title", text);
    CDibCapture cap(kWidth, kHeight);
    PaintBackground(dlg, cap);
    // Glyph edges are blended with the background, so the test asks for a minimum of nearly white
    // pixels and not for an exact picture.
    EXPECT_GT(cap.CountColor(CRect(12, 1, 200, 49), RGB(255, 255, 255), 8), 20);
    // The strip starts at 1 to leave out the frame line; no white in it means the text begins at
    // column 12 or later.
    EXPECT_EQ(0, cap.CountColor(CRect(1, 1, 12, 49), RGB(255, 255, 255), 8));
}

TEST_F(SkinDlgBaseTest, BigRedTitleFontIsTwentyPixelYaHei)
{
    CThemeScope theme(2);
    // No window is created in this test: the title font must exist as soon as the dialog object is
    // constructed.
    CTestSkinDlg dlg;
    LOGFONT lf;
    ASSERT_TRUE(dlg.TitleFont().GetSafeHandle() != NULL);
    ASSERT_TRUE(dlg.TitleFont().GetLogFont(&lf));
    // A LOGFONT height is negative when it gives the character height and positive for the cell
    // height; either form is accepted.
    EXPECT_EQ(20, abs(lf.lfHeight));
    EXPECT_STREQ("微软雅黑", lf.lfFaceName);
    EXPECT_EQ(FW_BOLD, lf.lfWeight);
}

TEST_F(SkinDlgBaseTest, TitleBarPicturesReplaceGradientAndText)
{
    CTestSkinDlg dlg(VLSKIN_DLG_BTN_CLOSE, 0, 0, 0, "hidden by the pictures");
    // Set before the window is created, so that the first layout and paint already use the
    // pictures.
    dlg.SetShowTitleBarPic(::GetModuleHandle(NULL), IDB_TEST_TITLE_LEFT, IDB_TEST_TITLE_MIDDLE,
                           IDB_TEST_TITLE_RIGHT, "PNG");
    ASSERT_TRUE(dlg.CreateShown(&m_host));
    CDibCapture cap(kWidth, kHeight);
    PaintBackground(dlg, cap);
    // A middle tile is two green columns, then two blue ones. Tiles start at 20 + 4n: 24 begins
    // the second, and 388 begins the last, which is cut after its two green columns because the
    // right piece starts at 390.
    const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255), yellow = RGB(255, 255, 0);
    // Left piece 20 wide, the 4-wide middle tiled from x 20 to 390 (the last tile cut), right piece 10 wide.
    EXPECT_TRUE(cap.PixelsAre({ { 10, 15, red }, { 19, 15, red }, { 20, 15, green }, { 21, 15, green },
                                { 22, 15, blue }, { 23, 15, blue }, { 24, 15, green }, { 388, 15, green },
                                { 389, 15, green }, { 390, 15, yellow }, { 397, 15, yellow } }));
    // The title takes the left piece's height.
    EXPECT_TRUE(cap.PixelIs(200, 29, green));
    // Row 30 already shows the top content colour, so the content gradient starts below the
    // shorter title.
    EXPECT_TRUE(cap.PixelIs(200, 30, RGB(242, 246, 246)));
    // The dialog has a title text, but no white pixel appears, so the text is not drawn over the
    // pictures.
    EXPECT_EQ(0, cap.CountColor(CRect(1, 1, kWidth - 1, 30), RGB(255, 255, 255), 8));
}

TEST_F(SkinDlgBaseTest, RegionIsRoundedUnlessMaximisedOrSquare)
{
    {
        CTestSkinDlg dlg(kAllButtons);
        ASSERT_TRUE(dlg.CreateShown(&m_host));
        CRgn rgn;
        // GetWindowRgn copies into an existing region, so a handle has to be created first; its
        // initial shape does not matter.
        rgn.CreateRectRgn(0, 0, 0, 0);
        // COMPLEXREGION means more than one rectangle, which rounded corners need. A plain
        // rectangle would report SIMPLEREGION.
        ASSERT_EQ(COMPLEXREGION, dlg.GetWindowRgn(rgn));
        EXPECT_FALSE(rgn.PtInRegion(0, 0));
        EXPECT_FALSE(rgn.PtInRegion(kWidth - 1, 0));
        EXPECT_FALSE(rgn.PtInRegion(0, kHeight - 1));
        EXPECT_TRUE(rgn.PtInRegion(6, 6));
        EXPECT_TRUE(rgn.PtInRegion(200, 0));
        EXPECT_TRUE(rgn.PtInRegion(0, 150));
        EXPECT_TRUE(rgn.PtInRegion(kWidth - 2, 150));
        // The last column lies outside the region, which is why the frame line is expected at
        // kWidth - 2.
        EXPECT_FALSE(rgn.PtInRegion(kWidth - 1, 150));

        // Works as a toggle: this call maximises, and the second one further down restores the
        // size and with it the rounded region.
        dlg.MaxWindow();
        ASSERT_TRUE(dlg.IsZoomed());
        CRect rcClient;
        dlg.GetClientRect(&rcClient);
        ASSERT_EQ(SIMPLEREGION, dlg.GetWindowRgn(rgn));
        CRect box;
        rgn.GetRgnBox(&box);
        EXPECT_EQ(rcClient, box);
        // No frame line while maximised.
        CDibCapture cap(rcClient.Width(), rcClient.Height(), RGB(1, 2, 3));
        PaintBackground(dlg, cap);
        EXPECT_NE(RGB(128, 128, 128), cap.At(0, 150));

        dlg.MaxWindow();
        EXPECT_FALSE(dlg.IsZoomed());
        EXPECT_EQ(COMPLEXREGION, dlg.GetWindowRgn(rgn));
        EXPECT_FALSE(rgn.PtInRegion(0, 0));
    }
    {
        CThemeScope theme(1);
        CTestSkinDlg dlg;
        ASSERT_TRUE(dlg.CreateShown(&m_host));
        CRgn rgn;
        rgn.CreateRectRgn(0, 0, 0, 0);
        // ERROR would mean that no region is set. Other results are accepted, since the points
        // below decide whether the corners are square.
        ASSERT_NE(ERROR, dlg.GetWindowRgn(rgn));
        EXPECT_TRUE(rgn.PtInRegion(0, 0)) << "sky blue has square corners";
        EXPECT_TRUE(rgn.PtInRegion(kWidth - 2, kHeight - 2));
    }
}

TEST_F(SkinDlgBaseTest, NullPictureListSelectsTheDefaultThemePictures)
{
    CThemeScope theme(2);
    CTestSkinDlg dlg;
    BTN_PICID_LIST ids = dlg.GetBtnPicID();
    // The picture id that the dialog took from big red at construction.
    EXPECT_EQ(50094u, ids.uCloseID);
    // The NULL list asks for the default pictures even though big red is the current theme; the
    // placement rules stay those of big red.
    dlg.SetBtnPicID(VelaSkinGetResourceHandle(), NULL, "PNG");
    ids = dlg.GetBtnPicID();
    const UINT expected[] = { 50044, 50049, 50050, 50048, 50051 };
    const UINT got[] = { ids.uCloseID, ids.uMaxID, ids.uRestoreID, ids.uMinID, ids.uHelpID };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(expected[i], got[i]) << "picture " << i;

    // The cells now come from the default pictures: a 43 x 17 close button, placed by big red.
    ASSERT_TRUE(dlg.CreateShown(&m_host));
    CWnd* pClose = dlg.Button(IDC_SKINDLG_BTN_CLOSE);
    ASSERT_TRUE(pClose != NULL);
    // With a 4-pixel margin on the right and 8 above, the cell runs from 353 to 396 across and
    // from 8 to 25 down.
    EXPECT_EQ(CRect(kWidth - 4 - 43, 8, kWidth - 4, 8 + 17), dlg.ClientRectOf(*pClose));
}

TEST_F(SkinDlgBaseTest, MaximiseAndRestoreSwapTheCaptionPicture)
{
    // Big red's restore glyph (24 x 20) is higher than its maximise glyph (24 x 18).
    CThemeScope theme(2);
    CTestSkinDlg dlg(kAllButtons);
    ASSERT_TRUE(dlg.CreateShown(&m_host));
    CWnd* pMax = dlg.Button(IDC_SKINDLG_BTN_MAX);
    ASSERT_TRUE(pMax != NULL);
    // BM_CLICK acts as a press and release, so the command takes the same way as a user's click.
    pMax->SendMessage(BM_CLICK);
    PumpMessages();
    ASSERT_TRUE(dlg.IsZoomed());
    CRect rc = dlg.ClientRectOf(*pMax);
    EXPECT_EQ(CSize(24, 20), rc.Size());
    CRect rcClient;
    dlg.GetClientRect(&rcClient);
    // Counted from the right edge: the margin of 4, the 24-wide close button, then this button's
    // own 24.
    EXPECT_EQ(rcClient.right - 4 - 24 - 24, rc.left) << "placed again for the new width";
    EXPECT_EQ(8, rc.top);

    // The same button now restores, and must go back to the lower maximise glyph.
    pMax->SendMessage(BM_CLICK);
    PumpMessages();
    EXPECT_FALSE(dlg.IsZoomed());
    EXPECT_EQ(CSize(24, 18), dlg.ClientRectOf(*pMax).Size());
}

// A press on the dialog and the system command it must start (0: none).
struct PressCase
{
    POINT pt;
    WPARAM command;
};

// Where border and title overlap, the border wins if the dialog can be resized: a press at (2, 2)
// sizes the first dialog but moves the fixed one. Borders cover x 0 to 11 and 388 to 399, so 11
// and 388 size while 12 and 387 do nothing.
TEST_F(SkinDlgBaseTest, PressOnBordersAndTitleStartsTheSystemLoops)
{
    // Resizable 400 x 300, 12-pixel borders, 50-pixel title.
    const PressCase resizable[] = {
        { { 2, 2 }, SC_SIZE + WMSZ_TOPLEFT },
        { { 397, 2 }, SC_SIZE + WMSZ_TOPRIGHT },
        { { 2, 297 }, SC_SIZE + WMSZ_BOTTOMLEFT },
        { { 397, 297 }, SC_SIZE + WMSZ_BOTTOMRIGHT },
        { { 399, 299 }, SC_SIZE + WMSZ_BOTTOMRIGHT },
        { { 200, 2 }, SC_SIZE + WMSZ_TOP },
        { { 200, 297 }, SC_SIZE + WMSZ_BOTTOM },
        { { 2, 150 }, SC_SIZE + WMSZ_LEFT },
        { { 397, 150 }, SC_SIZE + WMSZ_RIGHT },
        { { 11, 150 }, SC_SIZE + WMSZ_LEFT },
        { { 12, 150 }, 0 },
        { { 388, 150 }, SC_SIZE + WMSZ_RIGHT },
        { { 387, 150 }, 0 },
        { { 200, 288 }, SC_SIZE + WMSZ_BOTTOM },
        { { 200, 287 }, 0 },
        { { 100, 30 }, SC_MOVE | HTCAPTION },
        { { 200, 150 }, 0 },
    };
    // The same presses on a dialog that cannot be resized: the title moves, the rest does nothing.
    const PressCase fixed[] = {
        { { 2, 2 }, SC_MOVE | HTCAPTION },
        { { 397, 2 }, SC_MOVE | HTCAPTION },
        { { 397, 297 }, 0 },
        { { 2, 150 }, 0 },
        { { 100, 30 }, SC_MOVE | HTCAPTION },
        { { 200, 150 }, 0 },
    };
    // nMin serves as both minimum width and height; 100 makes the dialog resizable and 0 fixes its
    // size. One dialog can take a whole table of presses because the withheld loops never change
    // it.
    struct
    {
        int nMin;
        const PressCase* cases;
        size_t count;
    } dialogs[] = { { 100, resizable, sizeof(resizable) / sizeof(resizable[0]) },
                    { 0, fixed, sizeof(fixed) / sizeof(fixed[0]) } };
    for (const auto& d : dialogs)
    {
        CTestSkinDlg dlg(VLSKIN_DLG_BTN_CLOSE, d.nMin, d.nMin);
        ASSERT_TRUE(dlg.CreateShown(&m_host));
        for (size_t i = 0; i < d.count; ++i)
        {
            const PressCase& c = d.cases[i];
            SCOPED_TRACE(testing::Message() << (d.nMin ? "resizable" : "fixed") << " press at (" << c.pt.x << ","
                                            << c.pt.y << ")");
            // Drops what the previous press recorded, so the counts below belong to this press.
            dlg.m_loops.clear();
            PressAt(dlg, c.pt);
            if (c.command == 0)
            {
                // The streamed text is evaluated only when the check fails, and then the list has
                // a first element to read.
                EXPECT_TRUE(dlg.m_loops.empty()) << "command 0x" << std::hex << dlg.m_loops[0].wParam;
                continue;
            }
            ASSERT_EQ(1u, dlg.m_loops.size());
            EXPECT_EQ(c.command, dlg.m_loops[0].wParam) << std::hex << "0x" << dlg.m_loops[0].wParam;
            CPoint screen = c.pt;
            dlg.ClientToScreen(&screen);
            // The press arrived in client coordinates, while WM_SYSCOMMAND carries the cursor in
            // screen coordinates, so the dialog must convert it.
            EXPECT_EQ(MAKELPARAM(screen.x, screen.y), dlg.m_loops[0].lParam) << "the cursor in screen coordinates";
        }
    }
}

TEST_F(SkinDlgBaseTest, CursorShowsTheSizingDirectionOnlyWhenResizable)
{
    const struct
    {
        POINT pt;
        LPCTSTR cursor;
    } cases[] = {
        { { 2, 150 }, IDC_SIZEWE },    { { 397, 150 }, IDC_SIZEWE },   { { 200, 2 }, IDC_SIZENS },
        { { 200, 297 }, IDC_SIZENS },  { { 2, 2 }, IDC_SIZENWSE },     { { 397, 297 }, IDC_SIZENWSE },
        { { 397, 2 }, IDC_SIZENESW },  { { 2, 297 }, IDC_SIZENESW },
    };
    CTestSkinDlg resizable(VLSKIN_DLG_BTN_CLOSE, 100, 100);
    CTestSkinDlg fixed;
    ASSERT_TRUE(resizable.CreateShown(&m_host));
    ASSERT_TRUE(fixed.CreateShown(&m_host));
    // System cursors are shared and LoadCursor returns the same handle again, so handles can be
    // compared directly. The arrow is set before each move, so a sizing cursor left by an earlier
    // case cannot make a check pass.
    const HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "at (" << c.pt.x << "," << c.pt.y << ")");
        ::SetCursor(hArrow);
        resizable.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(c.pt.x, c.pt.y));
        EXPECT_EQ(::LoadCursor(NULL, c.cursor), ::GetCursor());
        ::SetCursor(hArrow);
        fixed.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(c.pt.x, c.pt.y));
        // The fixed dialog must leave the cursor as it was.
        EXPECT_EQ(hArrow, ::GetCursor());
    }
}

TEST_F(SkinDlgBaseTest, NoLoopWhileMaximisedOrOnADisabledCaptionButton)
{
    CTestSkinDlg dlg(kAllButtons, 100, 100);
    ASSERT_TRUE(dlg.CreateShown(&m_host));
    dlg.DisableMaxBtn();
    // Windows gives mouse input over a disabled child to its parent, so a click on the greyed
    // button arrives at the dialog with this point. The dialog has to recognise the button's area
    // and not treat it as title.
    CRect rcMax = dlg.ClientRectOf(*dlg.Button(IDC_SKINDLG_BTN_MAX));
    PressAt(dlg, rcMax.CenterPoint());
    EXPECT_TRUE(dlg.m_loops.empty());
    PressAt(dlg, rcMax.CenterPoint(), WM_LBUTTONDBLCLK);
    EXPECT_FALSE(dlg.IsZoomed());

    // A disabled minimise button in the title takes no double click either; beside it the title does.
    CTestSkinDlg minOff(kAllButtons);
    ASSERT_TRUE(minOff.CreateShown(&m_host));
    minOff.DisableMinBtn();
    PressAt(minOff, minOff.ClientRectOf(*minOff.Button(IDC_SKINDLG_BTN_MIN)).CenterPoint(), WM_LBUTTONDBLCLK);
    EXPECT_FALSE(minOff.IsZoomed());
    PressAt(minOff, CPoint(100, 30), WM_LBUTTONDBLCLK);
    EXPECT_TRUE(minOff.IsZoomed());

    // Goes through the real window procedure, since the test class holds back just moving and
    // sizing.
    dlg.SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
    ASSERT_TRUE(dlg.IsZoomed());
    // On a restored resizable dialog these two points would start sizing and moving.
    PressAt(dlg, CPoint(2, 2));
    PressAt(dlg, CPoint(100, 30));
    EXPECT_TRUE(dlg.m_loops.empty());
}

TEST_F(SkinDlgBaseTest, DoubleClickOnTheTitleMaximisesOnlyWithTheMaximiseBit)
{
    // The second row hits the content below the 50-pixel title; the third hits the title of a
    // dialog without the maximise bit.
    struct
    {
        DWORD dwStyle;
        POINT pt;
        bool bZoomed;
    } cases[] = {
        { kAllButtons, { 100, 30 }, true },
        { kAllButtons, { 100, 150 }, false },
        { VLSKIN_DLG_BTN_CLOSE, { 100, 30 }, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "style 0x" << std::hex << c.dwStyle << " at y " << std::dec << c.pt.y);
        CTestSkinDlg dlg(c.dwStyle);
        ASSERT_TRUE(dlg.CreateShown(&m_host));
        PressAt(dlg, c.pt, WM_LBUTTONDBLCLK);
        EXPECT_EQ(c.bZoomed, dlg.IsZoomed() != FALSE);
    }
}

TEST_F(SkinDlgBaseTest, EnterIsSwallowedAndEscapeClosesThroughCloseWindow)
{
    CTestSkinDlg dlg;
    ASSERT_TRUE(dlg.CreateShown(&m_host));
    CMessageRecorder recorder;
    // Other messages are left out, so the later checks are about WM_CLOSE alone.
    recorder.SetFilter({ WM_CLOSE });
    ASSERT_TRUE(recorder.Hook(dlg.m_hWnd));
    HWND hLabel = dlg.GetDlgItem(IDC_TEST_SKIN_LABEL)->GetSafeHwnd();

    // Built by hand and addressed to a child, as when the focus is on a control.
    // PreTranslateMessage returning TRUE means that the key is used up and must not be dispatched.
    MSG enter = { hLabel, WM_KEYDOWN, VK_RETURN, 0 };
    EXPECT_TRUE(dlg.PreTranslateMessage(&enter));
    PumpMessages();
    EXPECT_EQ(0, dlg.m_nCloseCalls);
    EXPECT_TRUE(dlg.IsWindowVisible()) << "Enter must not end the dialog";
    EXPECT_EQ(0u, recorder.Count(WM_CLOSE));

    MSG escape = { hLabel, WM_KEYDOWN, VK_ESCAPE, 0 };
    EXPECT_TRUE(dlg.PreTranslateMessage(&escape));
    PumpMessages();
    EXPECT_EQ(1, dlg.m_nCloseCalls);
    // Escape does not call CloseWindow directly: the dialog receives a WM_CLOSE first, the same
    // message that other ways of closing a window use.
    EXPECT_TRUE(recorder.Matches({ ExpectedMsg(WM_CLOSE, ExpectedMsg::kAnyCode, ExpectedMsg::kAnyId, dlg.m_hWnd) }));
    EXPECT_FALSE(dlg.IsWindowVisible()) << "the close ends the dialog";
}

namespace
{

const UINT WM_TEST_AFTER_ENTER = WM_APP + 7;
const UINT_PTR kGiveUpTimer = 77;

// Inside its own modal loop: Enter arrives first, then a marker, then Escape.
class CModalKeysDlg : public CTestSkinDlg
{
public:
    virtual BOOL OnInitDialog()
    {
        CTestSkinDlg::OnInitDialog();
        // Posted, because the modal loop starts only after this function returns. Posted messages
        // keep their order, so the marker is handled after Enter.
        PostMessage(WM_KEYDOWN, VK_RETURN);
        PostMessage(WM_TEST_AFTER_ENTER);
        // Never hang the test run, whatever the keys do.
        SetTimer(kGiveUpTimer, 3000, NULL);
        return TRUE;
    }
    // Stays false if Enter ends the loop before the marker is handled.
    bool m_bAliveAfterEnter = false;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_TEST_AFTER_ENTER)
        {
            m_bAliveAfterEnter = true;
            // Escape is sent off only now, so a result of IDCANCEL cannot come from a key that
            // overtook the marker.
            PostMessage(WM_KEYDOWN, VK_ESCAPE);
            return 0;
        }
        if (message == WM_TIMER && wParam == kGiveUpTimer)
        {
            KillTimer(kGiveUpTimer);
            // Neither IDOK nor IDCANCEL, so giving up shows as a failed result and not as a normal
            // close.
            EndDialog(-5);
            return 0;
        }
        return CTestSkinDlg::WindowProc(message, wParam, lParam);
    }
};

} // namespace

TEST_F(SkinDlgBaseTest, InTheModalLoopEnterKeepsTheDialogAndEscapeCancelsIt)
{
    CModalKeysDlg dlg;
    // The constructor passes no parent to the base, so the owner is set here before DoModal reads
    // it.
    dlg.m_pParentWnd = &m_host;
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(dlg.m_bAliveAfterEnter);
    // One call shows that Escape took the CloseWindow route inside the modal loop as well.
    EXPECT_EQ(1, dlg.m_nCloseCalls);
}

TEST_F(SkinDlgBaseTest, CaptionButtonsRunTheirCommands)
{
    CTestSkinDlg dlg(kAllButtons);
    ASSERT_TRUE(dlg.CreateShown(&m_host));
    dlg.Button(IDC_SKINDLG_BTN_HELP)->SendMessage(BM_CLICK);
    EXPECT_EQ(1, dlg.m_nHelpCalls);
    dlg.Button(IDC_SKINDLG_BTN_MIN)->SendMessage(BM_CLICK);
    EXPECT_TRUE(dlg.IsIconic());
    // Restored before the remaining steps, which are meant to run on a normal window.
    dlg.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_FALSE(dlg.IsIconic());
    // Only the size member is given; the others become zero. TRUE as the answer to WM_HELP says
    // that the request has been dealt with.
    HELPINFO hi = { sizeof(hi) };
    EXPECT_EQ(TRUE, dlg.SendMessage(WM_HELP, 0, (LPARAM)&hi)) << "F1 does nothing";
    dlg.Button(IDC_SKINDLG_BTN_CLOSE)->SendMessage(BM_CLICK);
    PumpMessages();
    EXPECT_EQ(1, dlg.m_nCloseCalls);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

// WS_EX_APPWINDOW gives an owned window its own taskbar button. It comes with the full button set
// and goes again, together with WS_MINIMIZEBOX, once minimising is disabled.
TEST_F(SkinDlgBaseTest, ButtonStyleSetsWindowStylesAndDisableMinRemovesThem)
{
    CTestSkinDlg all(kAllButtons);
    ASSERT_TRUE(all.CreateShown(&m_host));
    EXPECT_EQ((DWORD)(WS_MAXIMIZEBOX | WS_MINIMIZEBOX), all.GetStyle() & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX));
    EXPECT_TRUE(all.GetExStyle() & WS_EX_APPWINDOW);
    all.DisableMinBtn();
    EXPECT_FALSE(all.Button(IDC_SKINDLG_BTN_MIN)->IsWindowEnabled());
    EXPECT_EQ(0u, all.GetStyle() & WS_MINIMIZEBOX);
    EXPECT_EQ(0u, all.GetExStyle() & WS_EX_APPWINDOW);

    CTestSkinDlg closeOnly;
    ASSERT_TRUE(closeOnly.CreateShown(&m_host));
    EXPECT_EQ(0u, closeOnly.GetStyle() & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX));
    EXPECT_EQ(0u, closeOnly.GetExStyle() & WS_EX_APPWINDOW);
}

TEST_F(SkinDlgBaseTest, SystemFrameIsGoneTheClientIsTheWholeWindow)
{
    CTestSkinDlg dlg(VLSKIN_DLG_BTN_CLOSE, 0, 0, 0, CString(), IDD_TEST_SKIN_CAPTION);
    ASSERT_TRUE(dlg.CreateShown(&m_host));
    CRect rcWindow, rcClient;
    dlg.GetWindowRect(&rcWindow);
    dlg.GetClientRect(&rcClient);
    // A remaining system caption or border would make the client smaller than the window and shift
    // its origin away from the window's corner.
    EXPECT_EQ(rcWindow.Size(), rcClient.Size());
    CPoint origin(0, 0);
    dlg.ClientToScreen(&origin);
    EXPECT_EQ(rcWindow.TopLeft(), origin);
}

TEST_F(SkinDlgBaseTest, MinMaxInfoGivesTrackSizeAndWorkArea)
{
    CTestSkinDlg fixed;
    CTestSkinDlg resizable(VLSKIN_DLG_BTN_CLOSE, 320, 200);
    ASSERT_TRUE(fixed.CreateShown(&m_host));
    ASSERT_TRUE(resizable.CreateShown(&m_host));
    MONITORINFO mi = { sizeof(mi) };
    ASSERT_TRUE(::GetMonitorInfo(::MonitorFromWindow(fixed.m_hWnd, MONITOR_DEFAULTTOPRIMARY), &mi));
    struct
    {
        CTestSkinDlg* pDlg;
        // A dialog without minimum sizes reports 450 x 450; one constructed with 320 x 200 reports
        // just that.
        CSize minTrack;
    } cases[] = { { &fixed, CSize(450, 450) }, { &resizable, CSize(320, 200) } };
    for (const auto& c : cases)
    {
        // Zeroed first, so that the values checked below must have been written by the dialog.
        MINMAXINFO mmi = {};
        c.pDlg->SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&mmi);
        EXPECT_EQ(c.minTrack, CSize(mmi.ptMinTrackSize));
        EXPECT_EQ(CSize(mi.rcWork.right - mi.rcWork.left, mi.rcWork.bottom - mi.rcWork.top), CSize(mmi.ptMaxSize));
        // The maximised position is relative to the monitor, not to the desktop. A taskbar 40
        // pixels high at the top of the monitor would give (0, 40).
        EXPECT_EQ(CPoint(mi.rcWork.left - mi.rcMonitor.left, mi.rcWork.top - mi.rcMonitor.top), CPoint(mmi.ptMaxPosition));
    }
}

TEST_F(SkinDlgBaseTest, TakesTheIconsOfTheMainWindow)
{
    // Two different icons, so that mixing up the big and the small one would show. They are shared
    // system icons and must not be destroyed.
    HICON hBig = ::LoadIcon(NULL, IDI_APPLICATION);
    HICON hSmall = ::LoadIcon(NULL, IDI_INFORMATION);
    m_host.SetIcon(hBig, TRUE);
    m_host.SetIcon(hSmall, FALSE);
    VelaSkinSetCurrentProcessMainWnd(m_host.m_hWnd);
    CTestSkinDlg dlg;
    const BOOL bCreated = dlg.CreateShown(&m_host);
    // Reset before the ASSERT, which leaves the test on failure and would otherwise keep the host
    // registered as main window for later tests.
    VelaSkinSetCurrentProcessMainWnd(NULL);
    ASSERT_TRUE(bCreated);
    EXPECT_EQ(hBig, dlg.GetIcon(TRUE));
    EXPECT_EQ(hSmall, dlg.GetIcon(FALSE));
}

TEST_F(SkinDlgBaseTest, ChildrenGetTheKeptBackgroundOnlyAfterTheFirstErase)
{
    CTestSkinDlg dlg(VLSKIN_DLG_BTN_CLOSE, 0, 0, 40);
    // Created without being shown, so no erase has run yet and the dialog has no background to
    // hand out.
    ASSERT_TRUE(dlg.CreateHidden(&m_host));
    dlg.SetWindowPos(NULL, 40, 40, kWidth, kHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    CWnd* pLabel = dlg.GetDlgItem(IDC_TEST_SKIN_LABEL);
    ASSERT_TRUE(pLabel != NULL);
    CRect rcLabel;
    pLabel->GetWindowRect(&rcLabel);
    dlg.ScreenToClient(&rcLabel);

    CDibCapture before(rcLabel.Width(), rcLabel.Height(), RGB(1, 2, 3));
    // The answer is 0 as long as no background is kept; a child then has to do without it.
    EXPECT_EQ(0, CGdiToolBox::SendChildBackgroundRequest(&dlg, before.GetDC(), &rcLabel));

    CDibCapture full(kWidth, kHeight, RGB(1, 2, 3));
    // This erase is the step after which the dialog can serve its children.
    PaintBackground(dlg, full);
    CDibCapture child(rcLabel.Width(), rcLabel.Height(), RGB(1, 2, 3));
    EXPECT_TRUE(CGdiToolBox::DrawParentBackground(pLabel, child.GetDC()));
    // The child's pixel (x, y) must equal the dialog's pixel at (left + x, top + y), which catches
    // a background drawn without the child's offset.
    for (int y = 0; y < child.Height(); ++y)
        for (int x = 0; x < child.Width(); ++x)
            ASSERT_TRUE(child.PixelIs(x, y, full.At(rcLabel.left + x, rcLabel.top + y)));
}

TEST_F(SkinDlgBaseTest, SwitchNoticeReachesTheHookAndKeepsTheColours)
{
    CTestSkinDlg dlg;
    ASSERT_TRUE(dlg.CreateShown(&m_host));
    // Sent directly first, which checks the handler's answer apart from the manager's
    // notification.
    EXPECT_EQ(1, dlg.SendMessage(WM_VLSKIN_SWITCHTHEME));
    EXPECT_EQ(1, dlg.m_nThemeNotices);

    VlSkinThemeMgr::Instance()->AttachSwitchThemeNotify(dlg.m_hWnd);
    {
        // Sets theme 0 at once and again at the end of the block, which undoes the switch to theme
        // 2 made inside it.
        CThemeScope restore(0);
        VlSkinThemeMgr::Instance()->DynamicSwitchTheme(2, NULL);
        // The manager posts its notice, so it arrives only while messages are pumped. The extra
        // pumping afterwards would bring in a second, unwanted one.
        EXPECT_TRUE(PumpUntil([&] { return dlg.m_nThemeNotices == 2; }));
        PumpMessages(20);
        EXPECT_EQ(2, dlg.m_nThemeNotices);
        // What the dialog took at construction stays: the default theme's title and frame.
        CDibCapture cap(kWidth, kHeight);
        PaintBackground(dlg, cap);
        EXPECT_TRUE(cap.PixelIs(200, 1, RGB(78, 164, 246)));
        EXPECT_TRUE(cap.PixelIs(0, 150, RGB(128, 128, 128)));
    }
    // Done while the window still exists, so the shared manager does not keep a dead handle.
    VlSkinThemeMgr::Instance()->RemoveSwitchThemeNotify(dlg.m_hWnd);
}

TEST_F(SkinDlgBaseTest, WithoutAPainterTheDefaultLookIsUsed)
{
    // An id the manager has no painter for leaves it without one.
    CThemeScope theme(7);
    ASSERT_TRUE(VlSkinThemeMgr::Instance()->GetPainter() == NULL);
    CTestSkinDlg dlg(kAllButtons);
    ASSERT_TRUE(dlg.CreateShown(&m_host));
    // The same rectangle as in the theme 0 rows of the caption layout table.
    EXPECT_EQ(CRect(351, 1, 394, 18), dlg.ClientRectOf(*dlg.Button(IDC_SKINDLG_BTN_CLOSE)));
    CDibCapture cap(kWidth, kHeight);
    PaintBackground(dlg, cap);
    EXPECT_TRUE(cap.PixelsAre({ { 200, 1, RGB(78, 164, 246) }, { 0, 150, RGB(128, 128, 128) } }));
}

TEST_F(SkinDlgBaseTest, PaintingAndClosingLeaveNoGdiObjects)
{
    // Warm up what GDI keeps once created (fonts, the pictures' decoder).
    {
        CTestSkinDlg dlg(kAllButtons);
        ASSERT_TRUE(dlg.CreateShown(&m_host));
        CDibCapture cap(kWidth, kHeight);
        PaintBackground(dlg, cap);
    }
    PumpMessages();
    // Started after the warm-up dialog is gone and its messages are handled, so its objects do not
    // disturb the count.
    CGdiLeakCheck leaks;
    {
        // Buttons, title text and a bottom bar together bring the different drawing steps into one
        // dialog.
        CTestSkinDlg dlg(kAllButtons, 0, 0, 30, "leak check");
        ASSERT_TRUE(dlg.CreateShown(&m_host));
        CDibCapture cap(kWidth, kHeight);
        // Repeated, so that an object lost in each paint adds up and stands out.
        for (int i = 0; i < 5; ++i)
            PaintBackground(dlg, cap);
        dlg.MaxWindow();
        // Maximising and restoring replaces the window region and the button picture, which are
        // further places where handles change owner.
        dlg.MaxWindow();
    }
    PumpMessages();
    // The comparison is made only where the checker can count GDI objects.
    if (leaks.IsSupported())
    {
        EXPECT_TRUE(leaks.NoLeak(2));
    }
}
