// Dialogs from the test executable's templates: the modal loop and its result, the owner
// disabled meanwhile, the keyboard interface, data exchange, centring and modeless use.
#include "testpch.h"
#include "AfxWndTestUtil.h"
#include "test_afx_res.h"

namespace
{

const UINT_PTR ID_STEP_TIMER = 30;

// A dialog driven from inside its own modal loop: OnInitDialog starts a timer whose first
// tick after the loop has shown the dialog runs the test's action.
class CTestDialog : public CDialog
{
public:
    CTestDialog(UINT nID, CWnd* pParent) : CDialog(nID, pParent) {}

    CString m_strName = "abc";
    int m_nNumber = 12;
    int m_nCheck = BST_CHECKED;
    CWnd m_nameCtrl;
    bool m_bExchange = true;

    std::function<void(CTestDialog*)> m_onStep;
    // Observations made inside the loop.
    BOOL m_bOwnerEnabledInLoop = TRUE;
    BOOL m_bVisibleInLoop = FALSE;
    CString m_strNameAtInit;
    CString m_strNumberAtInit;
    UINT m_nCheckAtInit = 0;
    int m_nInitCalls = 0;
    int m_nWaitTicks = 0;

    virtual void DoDataExchange(CDataExchange* pDX)
    {
        if (!m_bExchange)
            return;
        DDX_Control(pDX, IDC_TEST_NAME, m_nameCtrl);
        DDX_Text(pDX, IDC_TEST_NAME, m_strName);
        DDX_Text(pDX, IDC_TEST_NUMBER, m_nNumber);
        DDX_Check(pDX, IDC_TEST_CHECK, m_nCheck);
    }
    virtual BOOL OnInitDialog()
    {
        ++m_nInitCalls;
        CDialog::OnInitDialog();
        if (m_bExchange)
        {
            GetDlgItemText(IDC_TEST_NAME, m_strNameAtInit);
            GetDlgItemText(IDC_TEST_NUMBER, m_strNumberAtInit);
            m_nCheckAtInit = IsDlgButtonChecked(IDC_TEST_CHECK);
        }
        SetTimer(ID_STEP_TIMER, 10);
        return TRUE;
    }
    afx_msg void OnTimer(UINT_PTR nIDEvent)
    {
        if (nIDEvent != ID_STEP_TIMER)
            return;
        // The loop shows the dialog when it first goes idle, which a busy queue can delay.
        if (!IsWindowVisible() && ++m_nWaitTicks < 200)
            return;
        KillTimer(ID_STEP_TIMER);
        m_bOwnerEnabledInLoop = m_pParentWnd != NULL && m_pParentWnd->IsWindowEnabled();
        m_bVisibleInLoop = IsWindowVisible();
        if (m_onStep)
            m_onStep(this);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// Posts a key press to a control of the dialog, as the user would type it.
void PostKey(CWnd* pDlg, int nIDCtrl, UINT vk)
{
    HWND hWnd = ::GetDlgItem(pDlg->m_hWnd, nIDCtrl);
    ::PostMessage(hWnd, WM_KEYDOWN, vk, 1);
    ::PostMessage(hWnd, WM_KEYUP, vk, 0xC0000001);
}

class DialogTest : public HostWindowTest
{
};

TEST_F(DialogTest, ModalLoopEndsWithTheValueGivenToEndDialog)
{
    CTestDialog dlg(IDD_TEST_MODAL, &m_host);
    dlg.m_onStep = [](CTestDialog* p) { p->EndDialog(42); };
    EXPECT_EQ(42, dlg.DoModal());
    EXPECT_EQ(1, dlg.m_nInitCalls);
    EXPECT_FALSE(dlg.m_bOwnerEnabledInLoop);
    EXPECT_TRUE(dlg.m_bVisibleInLoop);
    EXPECT_TRUE(m_host.IsWindowEnabled());
    EXPECT_EQ(NULL, dlg.m_hWnd);
    EXPECT_EQ(NULL, dlg.m_nameCtrl.m_hWnd);   // the subclassed control went with the dialog
    // The object can run again.
    dlg.m_onStep = [](CTestDialog* p) { p->EndDialog(43); };
    EXPECT_EQ(43, dlg.DoModal());
}

TEST_F(DialogTest, DataIsLoadedIntoTheControlsAndSavedOnEnter)
{
    CTestDialog dlg(IDD_TEST_MODAL, &m_host);
    dlg.m_onStep = [](CTestDialog* p) {
        EXPECT_EQ(::GetDlgItem(p->m_hWnd, IDC_TEST_NAME), p->m_nameCtrl.m_hWnd);
        EXPECT_EQ(&p->m_nameCtrl, CWnd::FromHandlePermanent(p->m_nameCtrl.m_hWnd));
        p->SetDlgItemText(IDC_TEST_NAME, "typed");
        p->SetDlgItemText(IDC_TEST_NUMBER, " -345 ");
        p->CheckDlgButton(IDC_TEST_CHECK, BST_UNCHECKED);
        PostKey(p, IDC_TEST_NAME, VK_RETURN);
    };
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(CString("abc"), dlg.m_strNameAtInit);
    EXPECT_EQ(CString("12"), dlg.m_strNumberAtInit);
    EXPECT_EQ((UINT)BST_CHECKED, dlg.m_nCheckAtInit);
    EXPECT_EQ(CString("typed"), dlg.m_strName);
    EXPECT_EQ(-345, dlg.m_nNumber);
    EXPECT_EQ(BST_UNCHECKED, dlg.m_nCheck);
}

TEST_F(DialogTest, EscapeCancelsWithoutSaving)
{
    CTestDialog dlg(IDD_TEST_MODAL, &m_host);
    dlg.m_onStep = [](CTestDialog* p) {
        p->SetDlgItemText(IDC_TEST_NAME, "discarded");
        PostKey(p, IDC_TEST_NUMBER, VK_ESCAPE);
    };
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(CString("abc"), dlg.m_strName);
}

TEST_F(DialogTest, InvalidNumberKeepsTheDialogOpen)
{
    CMessageBoxCloser closer;
    CTestDialog dlg(IDD_TEST_MODAL, &m_host);
    int nFocusAfterFailure = 0;
    dlg.m_onStep = [&](CTestDialog* p) {
        p->SetDlgItemText(IDC_TEST_NUMBER, "12x");
        p->SendMessage(WM_COMMAND, IDOK);
        // Still running: the failed exchange put the focus on the bad field.
        nFocusAfterFailure = ::GetDlgCtrlID(::GetFocus());
        p->EndDialog(99);
    };
    EXPECT_EQ(99, dlg.DoModal());
    EXPECT_EQ(12, dlg.m_nNumber);
    ASSERT_EQ(1u, closer.m_texts.size());
    EXPECT_EQ(CString("Please enter an integer."), closer.m_texts[0]);
    EXPECT_EQ(IDC_TEST_NUMBER, nFocusAfterFailure);
}

TEST_F(DialogTest, MissingTemplateFailsWithoutTouchingTheOwner)
{
    CTestDialog dlg(IDD_TEST_MISSING, &m_host);
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_EQ(0, dlg.m_nInitCalls);
    EXPECT_TRUE(m_host.IsWindowEnabled());
    EXPECT_FALSE(dlg.Create(IDD_TEST_MISSING, &m_host));
}

TEST_F(DialogTest, QuitDuringTheModalLoopEndsItAndIsKept)
{
    CTestDialog dlg(IDD_TEST_MODAL, &m_host);
    dlg.m_onStep = [](CTestDialog*) { ::PostQuitMessage(3); };
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_TRUE(m_host.IsWindowEnabled());
    MSG msg;
    ASSERT_TRUE(::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(DialogTest, TemplatePositionDecidesAutomaticCentring)
{
    struct Case { UINT nID; BOOL bCentre; } cases[] = {
        { IDD_TEST_MODAL, TRUE },      // at (0, 0) without a centring style
        { IDD_TEST_CENTERED, FALSE },  // DS_CENTER: the system centres it
        { IDD_TEST_PLACED, FALSE },    // a position of its own
        { IDD_TEST_MISSING, TRUE },
    };
    for (const Case& c : cases)
    {
        CDialog dlg(c.nID, &m_host);
        EXPECT_EQ(c.bCentre, dlg.CheckAutoCenter()) << "template " << c.nID;
    }

    // The modal dialog ends up centred on its owner.
    m_host.MoveWindow(100, 80, 400, 300);
    CTestDialog dlg(IDD_TEST_MODAL, &m_host);
    dlg.m_bExchange = false;
    CRect rcDlg;
    dlg.m_onStep = [&](CTestDialog* p) {
        p->GetWindowRect(&rcDlg);
        p->EndDialog(IDOK);
    };
    ASSERT_EQ(IDOK, dlg.DoModal());
    CRect rcOwner;
    m_host.GetWindowRect(&rcOwner);
    EXPECT_NEAR(rcOwner.CenterPoint().x, rcDlg.CenterPoint().x, 1);
    EXPECT_NEAR(rcOwner.CenterPoint().y, rcDlg.CenterPoint().y, 1);
}

TEST_F(DialogTest, ModelessDialogHidesOnEndDialogAndLivesUntilDestroyed)
{
    CTestDialog dlg(IDD_TEST_MODAL, &m_host);
    dlg.m_bExchange = false;
    ASSERT_TRUE(dlg.Create(IDD_TEST_MODAL, &m_host));
    EXPECT_EQ(1, dlg.m_nInitCalls);
    EXPECT_EQ(&dlg, CWnd::FromHandlePermanent(dlg.m_hWnd));
    EXPECT_EQ(m_host.m_hWnd, ::GetWindow(dlg.m_hWnd, GW_OWNER));
    dlg.ShowWindow(SW_SHOW);
    EXPECT_TRUE(m_host.IsWindowEnabled());   // modeless: the owner stays usable

    EXPECT_EQ((DWORD)MAKELONG(IDOK, DC_HASDEFID), dlg.GetDefID());
    dlg.SetDefID(IDCANCEL);
    EXPECT_EQ((DWORD)MAKELONG(IDCANCEL, DC_HASDEFID), dlg.GetDefID());
    CRect rc(0, 0, 4, 8);
    dlg.MapDialogRect(&rc);
    EXPECT_GT(rc.right, 0);

    dlg.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_EQ(NULL, dlg.m_hWnd);
}

} // namespace
