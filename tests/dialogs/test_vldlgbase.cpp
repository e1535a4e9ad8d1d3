/*
 * Checks the modal loop of CVlDlgBase, its choice of resource module and its decision to centre
 * itself. Most tests run a probe dialog: DoModal leads to OnInitDialog, which ends the dialog at
 * once, starts a timer or posts a message, and the window procedure then notes the enabled states
 * and ends the loop with 42. A test reads the probe's fields after DoModal returns, so the early
 * result, the timer period, the watched window and the module handle must be set before that call.
 * The centring tests run no dialog; they ask CheckAutoCenter directly, first about resource
 * templates and then about templates built in memory.
 */
#include "testpch.h"
#include <vector>
#include "dialogs/VlDlgBase.h"
#include "core/VelaSkinApi.h"
#include "test_dialogs_res.h"

namespace
{

const UINT WM_TEST_END = WM_APP + 1;
// Id of a control that the library's template 50090 has and the executable's lacks, so finding it
// tells which module supplied the dialog.
const int IDC_LIBRARY_MSGBOX_TEXT = 50037;

// Ends itself from inside its modal loop (on a posted message, or after a timer so the loop
// goes idle first) and notes what it saw meanwhile.
class CProbeDialog : public CVlDlgBase
{
public:
    CProbeDialog(UINT nID, CWnd* pParent) : CVlDlgBase(nID, pParent) {}

    virtual BOOL OnInitDialog()
    {
        CVlDlgBase::OnInitDialog();
        m_bInitialised = true;
        m_bHasShadowLabel = GetDlgItem(IDC_TEST_SHADOW_LABEL) != NULL;
        m_bHasLibraryText = GetDlgItem(IDC_LIBRARY_MSGBOX_TEXT) != NULL;
        // Zero counts as a result to end with; a negative value lets the loop run. An early end
        // takes precedence over the timer.
        if (m_nEndInInit >= 0)
            EndDialog(m_nEndInInit);
        else if (m_nTimerMs > 0)
            SetTimer(1, m_nTimerMs, NULL);
        else
            PostMessage(WM_TEST_END);
        return TRUE;
    }

    int m_nEndInInit = -1;
    UINT m_nTimerMs = 0;
    HWND m_hWatch = NULL;  // a window whose enabled state is recorded inside the loop
    bool m_bInitialised = false;
    bool m_bHasShadowLabel = false;
    bool m_bHasLibraryText = false;
    bool m_bEndedInLoop = false;
    // The enabled flags start at true, the failing value, so a loop that never reaches the end
    // branch cannot satisfy the EXPECT_FALSE checks.
    bool m_bParentEnabledInLoop = true;
    bool m_bWatchEnabledInLoop = true;
    bool m_bShown = false;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // wParam is nonzero when the window is being shown. The message still goes on to the base
        // class.
        if (message == WM_SHOWWINDOW && wParam)
            m_bShown = true;
        if (message == WM_TEST_END || (message == WM_TIMER && wParam == 1))
        {
            // Also runs on the posted-message path, where no timer exists and the call merely
            // fails.
            KillTimer(1);
            m_bEndedInLoop = true;
            // The enabled states are read before EndDialog, while the loop still holds the other
            // windows disabled.
            if (m_pParentWnd != NULL)
                m_bParentEnabledInLoop = m_pParentWnd->IsWindowEnabled() != FALSE;
            if (m_hWatch != NULL)
                m_bWatchEnabledInLoop = ::IsWindowEnabled(m_hWatch) != FALSE;
            // 42 differs from IDOK, IDCANCEL and the failure value -1, so the result can be traced
            // to this call.
            EndDialog(42);
            return 0;
        }
        return CVlDlgBase::WindowProc(message, wParam, lParam);
    }
};

class VlDlgBaseTest : public HostWindowTest
{
};

} // namespace

TEST_F(VlDlgBaseTest, ModalLoopEndsFromInsideWithTheResult)
{
    CProbeDialog dlg(IDD_TEST_PLAIN, &m_host);
    EXPECT_EQ(42, dlg.DoModal());
    EXPECT_TRUE(dlg.m_bEndedInLoop);
    EXPECT_FALSE(dlg.m_bParentEnabledInLoop) << "the parent stays enabled during the loop";
    EXPECT_TRUE(m_host.IsWindowEnabled());
    EXPECT_TRUE(dlg.m_hWnd == NULL);
}

TEST_F(VlDlgBaseTest, EndDialogDuringInitSkipsTheLoop)
{
    CProbeDialog dlg(IDD_TEST_PLAIN, &m_host);
    dlg.m_nEndInInit = 7;
    EXPECT_EQ(7, dlg.DoModal());
    EXPECT_TRUE(dlg.m_bInitialised);
    // No WM_SHOWWINDOW with a nonzero wParam arrived, so the dialog ended without ever appearing.
    EXPECT_FALSE(dlg.m_bShown);
    EXPECT_TRUE(m_host.IsWindowEnabled());
}

TEST_F(VlDlgBaseTest, MainFrameIsDisabledDuringTheLoop)
{
    // An application object for this test only, with a frame as its main window.
    CWinApp app("VlDlgBaseTest");
    // On the heap because a CFrameWnd deletes itself when its window is destroyed; there must be
    // no delete here.
    CFrameWnd* pFrame = new CFrameWnd;
    ASSERT_TRUE(pFrame->Create(NULL, "main"));
    app.m_pMainWnd = pFrame;
    ASSERT_EQ(pFrame, AfxGetMainWnd());
    HWND hFrame = pFrame->GetSafeHwnd();

    // The dialog's parent is m_host, not the frame, so disabling the parent alone would leave the
    // watched window enabled and fail the test.
    CProbeDialog dlg(IDD_TEST_PLAIN, &m_host);
    dlg.m_hWatch = hFrame;
    EXPECT_EQ(42, dlg.DoModal());
    EXPECT_FALSE(dlg.m_bWatchEnabledInLoop);
    EXPECT_TRUE(::IsWindowEnabled(hFrame));

    // Detached before the frame goes: MFC posts a quit message when the main window is destroyed,
    // and the application object would be left with a dangling pointer.
    app.m_pMainWnd = NULL;
    pFrame->DestroyWindow();
}

TEST_F(VlDlgBaseTest, ModuleWithoutTheTemplateGivesMinusOne)
{
    CProbeDialog dlg(IDD_TEST_PLAIN, &m_host);
    dlg.SetDlgResHandle(VelaSkinGetResourceHandle());
    EXPECT_EQ(-1, dlg.DoModal());
    // OnInitDialog never ran, so the failure came before a dialog was set up, and the parent must
    // not be left disabled.
    EXPECT_FALSE(dlg.m_bInitialised);
    EXPECT_TRUE(m_host.IsWindowEnabled());

    CProbeDialog missing(49999, &m_host);
    EXPECT_EQ(-1, missing.DoModal());
    EXPECT_FALSE(missing.Create(49999, &m_host));
    EXPECT_TRUE(missing.m_hWnd == NULL);
}

TEST_F(VlDlgBaseTest, TemplateComesFromTheChosenModule)
{
    // The executable and the library both carry a template 50090.
    CProbeDialog fromLookup(IDD_TEST_SHADOW_MSGBOX, &m_host);
    fromLookup.m_nEndInInit = 1;
    EXPECT_EQ(1, fromLookup.DoModal());
    EXPECT_TRUE(fromLookup.m_bHasShadowLabel);
    EXPECT_FALSE(fromLookup.m_bHasLibraryText);

    CProbeDialog fromLibrary(IDD_TEST_SHADOW_MSGBOX, &m_host);
    // Same template id as above; the module handle alone changes which controls appear.
    fromLibrary.SetDlgResHandle(VelaSkinGetResourceHandle());
    fromLibrary.m_nEndInInit = 1;
    EXPECT_EQ(1, fromLibrary.DoModal());
    EXPECT_FALSE(fromLibrary.m_bHasShadowLabel);
    EXPECT_TRUE(fromLibrary.m_bHasLibraryText);
}

TEST_F(VlDlgBaseTest, ModelessCreateUsesTheChosenModule)
{
    CVlDlgBase dlg;
    dlg.SetDlgResHandle(VelaSkinGetResourceHandle());
    ASSERT_TRUE(dlg.Create(IDD_TEST_SHADOW_MSGBOX, &m_host));
    EXPECT_TRUE(dlg.GetDlgItem(IDC_LIBRARY_MSGBOX_TEXT) != NULL);
    EXPECT_TRUE(dlg.GetDlgItem(IDC_TEST_SHADOW_LABEL) == NULL);
    // Create also records the template id as the help id.
    EXPECT_EQ((UINT)IDD_TEST_SHADOW_MSGBOX, dlg.m_nIDHelp);
    dlg.DestroyWindow();

    CVlDlgBase named;
    EXPECT_FALSE(named.Create((LPCSTR)NULL, &m_host));
}

TEST_F(VlDlgBaseTest, NoIdleMessageStyleSilencesEnterIdle)
{
    int enterIdle = 0;
    // The lambda holds enterIdle by reference, so the hook has to be cleared before this test
    // returns. Returning false leaves the message to the host's normal handling.
    m_host.m_onMessage = [&](UINT message, WPARAM, LPARAM, LRESULT*) {
        if (message == WM_ENTERIDLE)
            ++enterIdle;
        return false;
    };
    CProbeDialog idle(IDD_TEST_PLAIN, &m_host);
    // The 30 ms wait empties the queue, which is when a modal loop sends WM_ENTERIDLE to its
    // owner. A message posted at once could end the loop before it went idle.
    idle.m_nTimerMs = 30;
    EXPECT_EQ(42, idle.DoModal());
    EXPECT_GT(enterIdle, 0);

    enterIdle = 0;
    CProbeDialog quiet(IDD_TEST_EX_NOIDLE, &m_host);
    quiet.m_nTimerMs = 30;
    EXPECT_EQ(42, quiet.DoModal());
    EXPECT_EQ(0, enterIdle);
    m_host.m_onMessage = nullptr;
}

TEST(VlDlgBaseCenter, ReadsBothTemplateLayouts)
{
    struct Case
    {
        UINT id;
        BOOL center;
    } cases[] = {
        { IDD_TEST_PLAIN, TRUE },         { IDD_TEST_CENTER, FALSE },
        { IDD_TEST_AT_X, FALSE },         { IDD_TEST_EX_PLAIN, TRUE },
        { IDD_TEST_EX_CENTER, FALSE },    { IDD_TEST_EX_CENTERMOUSE, FALSE },
        { IDD_TEST_EX_ABSALIGN, FALSE },  { IDD_TEST_EX_AT_Y, FALSE },
        { 49999, TRUE },  // no template
    };
    for (const Case& c : cases)
    {
        CVlDlgBase dlg(c.id, NULL);
        EXPECT_EQ(c.center, dlg.CheckAutoCenter()) << "template " << c.id;
    }
    // A module that lacks the template: nothing to read, so centre.
    CVlDlgBase dlg(IDD_TEST_CENTER, NULL);
    // IDD_TEST_CENTER gives FALSE from the default lookup in the table above, so TRUE here shows
    // that the chosen module is consulted.
    dlg.SetDlgResHandle(VelaSkinGetResourceHandle());
    EXPECT_TRUE(dlg.CheckAutoCenter());
}

TEST(VlDlgBaseCenter, ReadsInMemoryTemplates)
{
    // Extended layout: dlgVer 1, signature 0xFFFF, help id, ex-style, style, items, x, y, cx, cy
    // followed by empty menu, class and title.
    struct ExTemplate
    {
        // The fields fall on their natural boundaries, so the struct needs no packing: x is at
        // offset 18, y at 20, and the whole is 32 bytes.
        WORD dlgVer, signature;
        DWORD helpID, exStyle, style;
        WORD cDlgItems;
        short x, y, cx, cy;
        WORD menu, windowClass, title;
    };
    static_assert(sizeof(DLGTEMPLATE) == 18, "packed template header");
    std::vector<BYTE> buffer(64, 0);

    ExTemplate ex = { 1, 0xFFFF, 0, 0, WS_POPUP, 0, 0, 0, 80, 40, 0, 0, 0 };
    memcpy(buffer.data(), &ex, sizeof(ex));
    CVlDlgBase exDlg;
    ASSERT_TRUE(exDlg.InitModalIndirect((LPCDLGTEMPLATE)buffer.data()));
    EXPECT_TRUE(exDlg.CheckAutoCenter());
    ((ExTemplate*)buffer.data())->y = 3;
    // The template was changed in place after InitModalIndirect, so this result relies on the
    // caller's buffer being read again; the buffer must outlive its use by the dialog.
    EXPECT_FALSE(exDlg.CheckAutoCenter());

    // Classic layout from a global handle.
    HGLOBAL hTemplate = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 32);
    // The 18-byte header plus three empty WORDs for menu, class and title take 24 of the 32 zeroed
    // bytes.
    DLGTEMPLATE* pClassic = (DLGTEMPLATE*)::GlobalLock(hTemplate);
    pClassic->style = WS_POPUP | DS_CENTER;
    pClassic->cx = 80;
    pClassic->cy = 40;
    ::GlobalUnlock(hTemplate);
    CVlDlgBase classicDlg;
    ASSERT_TRUE(classicDlg.InitModalIndirect(hTemplate));
    EXPECT_FALSE(classicDlg.CheckAutoCenter());
    // Locked afresh because a moveable block may have moved since the unlock, which makes the
    // earlier pointer stale.
    pClassic = (DLGTEMPLATE*)::GlobalLock(hTemplate);
    pClassic->style = WS_POPUP;
    ::GlobalUnlock(hTemplate);
    EXPECT_TRUE(classicDlg.CheckAutoCenter());
    ::GlobalFree(hTemplate);
}
