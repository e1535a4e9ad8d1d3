// Dialogs: creation from templates, the modal sequence, the dialog keyboard interface and
// dialog data exchange.
#include <afxwin.h>
#include <errno.h>
#include <limits.h>

// ---------------------------------------------------------------------------------------------
// Templates

// The leading fields of an extended dialog template (signature 0xFFFF), packed as stored, so
// that reading it never goes past a template just large enough to hold it.
#pragma pack(push, 1)
struct DialogTemplateExHead
{
    // The fields add up to 26 bytes. Without the packing, sizeof would round up to 28 and
    // ReadTemplateHead would refuse a template of exactly 26 bytes.
    WORD dlgVer;
    WORD signature;
    DWORD helpID;
    DWORD exStyle;
    DWORD style;
    WORD cDlgItems;
    short x;
    short y;
    short cx;
    short cy;
};
#pragma pack(pop)

// Style and position of a classic or extended template; false when dwSize (0: unknown, for
// in-memory templates) is too small to hold the header that is read.
static bool ReadTemplateHead(LPCDLGTEMPLATE lpTemplate, DWORD dwSize, DWORD& dwStyle, int& x, int& y)
{
    // The first two words tell the formats apart. They are copied out rather than read through a
    // cast, so the template needs no particular alignment.
    WORD header[2];
    if (dwSize != 0 && dwSize < sizeof(header))
        return false;
    memcpy(header, lpTemplate, sizeof(header));
    // In a classic template these two words are the halves of the style, so only a style of
    // 0xFFFF0001 would be taken for the extended form.
    if (header[0] == 1 && header[1] == 0xFFFF)
    {
        DialogTemplateExHead head;
        if (dwSize != 0 && dwSize < sizeof(head))
            return false;
        memcpy(&head, lpTemplate, sizeof(head));
        dwStyle = head.style;
        x = head.x;
        y = head.y;
        return true;
    }
    DLGTEMPLATE head;
    if (dwSize != 0 && dwSize < sizeof(head))
        return false;
    memcpy(&head, lpTemplate, sizeof(head));
    dwStyle = head.style;
    x = head.x;
    y = head.y;
    return true;
}

// Tells whether the framework should centre the dialog. A template at 0,0 with none of the three
// positioning styles gives TRUE; one at x = 10, or one with DS_CENTER, gives FALSE because its
// position is already decided. A NULL or too short template counts as wanting to be centred.
BOOL CDialog::TemplateWantsCenter_(LPCDLGTEMPLATE lpTemplate, DWORD dwSize)
{
    DWORD dwStyle = 0;
    int x = 0, y = 0;
    if (lpTemplate == NULL || !ReadTemplateHead(lpTemplate, dwSize, dwStyle, x, y))
        return TRUE;
    return (dwStyle & (DS_ABSALIGN | DS_CENTER | DS_CENTERMOUSE)) == 0 && x == 0 && y == 0;
}

// Nothing is done for the dialog manager's own calls: the message map handles everything.
static INT_PTR CALLBACK AfxDlgProc(HWND, UINT message, WPARAM, LPARAM)
{
    // Nonzero for WM_INITDIALOG lets the dialog manager set the initial focus; zero for other
    // messages leaves them to its default handling.
    return message == WM_INITDIALOG;
}

// Modeless and modal dialogs are both created here. The object must not have a window yet; a
// second creation is refused, not replaced.
BOOL CWnd::CreateDlgIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst)
{
    if (lpDialogTemplate == NULL || m_hWnd != NULL)
        return FALSE;
    if (hInst == NULL)
        hInst = AfxGetResourceHandle();
    // The hook ties the new window to this object while it is being created, so that
    // WM_INITDIALOG, sent before the creation call returns, already reaches the message map.
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogIndirectParam(hInst, lpDialogTemplate, pParentWnd->GetSafeHwnd(),
                                            &AfxDlgProc, 0);
    // A FALSE result means that the hook was never used up, so this object is not attached and a
    // window that exists anyway has to be destroyed by its handle.
    if (!AfxUnhookWindowCreate())
    {
        // The dialog window never reached the hook.
        if (hWnd != NULL)
            ::DestroyWindow(hWnd);
        return FALSE;
    }
    // A failure after the hook destroyed the window again: WM_NCDESTROY detached us.
    return hWnd != NULL;
}

// ---------------------------------------------------------------------------------------------
// CDialog

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_MESSAGE(WM_SETFONT, &CDialog::HandleSetFont)
END_MESSAGE_MAP()

void CDialog::CommonConstruct()
{
    // LoadTemplate tests the name, then the handle, then the pointer, so all three must start as
    // NULL for the right one to be picked.
    m_lpszTemplateName = NULL;
    m_hDialogTemplate = NULL;
    m_lpDialogTemplate = NULL;
    m_lpDialogInit = NULL;
    m_pParentWnd = NULL;
    m_hWndTop = NULL;
    m_nIDHelp = 0;
    m_hTemplateInstance = NULL;
}

// Leaves the dialog without a template: DoModal returns -1 until InitModalIndirect has supplied
// one.
CDialog::CDialog()
{
    CommonConstruct();
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    CommonConstruct();
    m_pParentWnd = pParentWnd;
    SetTemplateName(lpszTemplateName);
    // A numeric name doubles as the help ID, so template 100 gets help ID 100; a text name leaves
    // it 0.
    if (IS_INTRESOURCE(lpszTemplateName))
        m_nIDHelp = LOWORD((UINT_PTR)lpszTemplateName);
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
{
    CommonConstruct();
    m_pParentWnd = pParentWnd;
    m_lpszTemplateName = MAKEINTRESOURCE(nIDTemplate);
    m_nIDHelp = nIDTemplate;
}

CDialog::~CDialog()
{
}

// A text name is copied, so the caller's buffer may go away afterwards. m_lpszTemplateName then
// points into m_strTemplateName, which must not be changed without setting the pointer again. A
// numeric name is not an address and is kept as it is.
void CDialog::SetTemplateName(LPCTSTR lpszTemplateName)
{
    if (lpszTemplateName == NULL || IS_INTRESOURCE(lpszTemplateName))
    {
        m_lpszTemplateName = lpszTemplateName;
        return;
    }
    m_strTemplateName = lpszTemplateName;
    m_lpszTemplateName = m_strTemplateName;
}

// Finds the template by name, by memory handle or by pointer, in that order, so a name hides the
// other two. Returns NULL when there is none. *phInst receives the module to create the dialog
// with, which for handles and pointers is the default resource module.
LPCDLGTEMPLATE CDialog::LoadTemplate(HINSTANCE* phInst) const
{
    HINSTANCE hInst = AfxGetResourceHandle();
    LPCDLGTEMPLATE lpTemplate = NULL;
    if (m_lpszTemplateName != NULL)
    {
        // An explicitly set template instance skips the search through the modules.
        hInst = m_hTemplateInstance != NULL ? m_hTemplateInstance
                                            : AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
        HRSRC hResource = ::FindResource(hInst, m_lpszTemplateName, RT_DIALOG);
        HGLOBAL hTemplate = hResource != NULL ? ::LoadResource(hInst, hResource) : NULL;
        if (hTemplate != NULL)
            lpTemplate = static_cast<LPCDLGTEMPLATE>(::LockResource(hTemplate));
    }
    else if (m_hDialogTemplate != NULL)
        lpTemplate = static_cast<LPCDLGTEMPLATE>(::LockResource(m_hDialogTemplate));
    else
        lpTemplate = m_lpDialogTemplate;
    // CheckAutoCenter passes NULL because it needs only the template.
    if (phInst != NULL)
        *phInst = hInst;
    return lpTemplate;
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    SetTemplateName(lpszTemplateName);
    // A help ID that is already set, for example by a constructor, is kept.
    if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0)
        m_nIDHelp = LOWORD((UINT_PTR)lpszTemplateName);
    HINSTANCE hInst = NULL;
    LPCDLGTEMPLATE lpTemplate = LoadTemplate(&hInst);
    if (lpTemplate == NULL)
        return FALSE;
    return CreateIndirect(lpTemplate, pParentWnd, NULL, hInst);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit)
{
    return CreateIndirect(lpDialogTemplate, pParentWnd, lpDialogInit, AfxGetResourceHandle());
}

BOOL CDialog::CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    return CreateIndirect(hDialogTemplate, pParentWnd, AfxGetResourceHandle());
}

// The handle is tested before it is locked; the locked template then takes the same path as one
// given by pointer.
BOOL CDialog::CreateIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst)
{
    if (hDialogTemplate == NULL)
        return FALSE;
    return CreateIndirect(static_cast<LPCDLGTEMPLATE>(::LockResource(hDialogTemplate)), pParentWnd, NULL, hInst);
}

// The other Create and CreateIndirect overloads end here. Without a parent the main window is
// used. The members are set before the window is created, so they are in place when OnInitDialog
// runs.
BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd, void* lpDialogInit,
                             HINSTANCE hInst)
{
    if (pParentWnd == NULL)
        pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    m_lpDialogInit = lpDialogInit;
    return CreateDlgIndirect(lpDialogTemplate, pParentWnd, hInst);
}

// Only stores the pointer. The template is read in DoModal and again for the centring check, so it
// must stay valid until the dialog has closed.
BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
    if (lpDialogTemplate == NULL)
        return FALSE;
    m_lpDialogTemplate = lpDialogTemplate;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

// Like the pointer form, this only remembers the template. If both forms were used, LoadTemplate
// takes the handle.
BOOL CDialog::InitModalIndirect(HGLOBAL hDialogTemplate, CWnd* pParentWnd)
{
    if (hDialogTemplate == NULL)
        return FALSE;
    m_hDialogTemplate = hDialogTemplate;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

// Returns the owner window for the modal dialog and records in m_hWndTop what PostModal clears
// again, so the two calls belong together.
HWND CDialog::PreModal()
{
    // A creation hook left over from a failed creation must not catch the dialog.
    AfxUnhookWindowCreate();
    return CWnd::GetSafeOwner_(m_pParentWnd->GetSafeHwnd(), &m_hWndTop);
}

void CDialog::PostModal()
{
    AfxUnhookWindowCreate();
    m_hWndTop = NULL;
}

// Returns -1 when there is no template, before any window has been disabled. Otherwise the result
// is the value given to EndDialog, such as IDOK or IDCANCEL.
INT_PTR CDialog::DoModal()
{
    HINSTANCE hInst = NULL;
    LPCDLGTEMPLATE lpTemplate = LoadTemplate(&hInst);
    if (lpTemplate == NULL)
        return -1;
    return DoModalIndirect_(lpTemplate, hInst);
}

// Runs a dialog that was created modeless as a modal one, so disabling the owner, running the
// message loop and restoring the owner are all done here by hand.
INT_PTR CDialog::DoModalIndirect_(LPCDLGTEMPLATE lpTemplate, HINSTANCE hInst)
{
    HWND hWndParent = PreModal();
    BOOL bEnableParent = FALSE;
    // Only a window that is enabled now is disabled and noted for later. An owner already disabled
    // by an outer modal dialog thus stays disabled when this one ends.
    if (hWndParent != NULL && hWndParent != ::GetDesktopWindow() && ::IsWindowEnabled(hWndParent))
    {
        ::EnableWindow(hWndParent, FALSE);
        bEnableParent = TRUE;
    }
    // The application's main frame is disabled too when it is not the owner already.
    HWND hWndMain = NULL;
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != NULL && pMainWnd->m_hWnd != NULL && pMainWnd->m_hWnd != hWndParent &&
        pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)) && ::IsWindowEnabled(pMainWnd->m_hWnd))
    {
        ::EnableWindow(pMainWnd->m_hWnd, FALSE);
        hWndMain = pMainWnd->m_hWnd;
    }

    // Preset so that a creation that fails returns -1.
    m_nModalResult = -1;
    // Must be set before the creation: EndDialog called from OnInitDialog tests this flag to end
    // the modal state, and the check after the creation then skips the loop altogether.
    m_nFlags |= WF_CONTINUEMODAL;
    try
    {
        if (CreateDlgIndirect(lpTemplate, CWnd::FromHandle(hWndParent), hInst))
        {
            if (m_nFlags & WF_CONTINUEMODAL)
            {
                DWORD dwFlags = MLF_SHOWONIDLE;
                // With DS_NOIDLEMSG the owner is not to get WM_ENTERIDLE messages while the loop
                // is idle.
                if (GetStyle() & DS_NOIDLEMSG)
                    dwFlags |= MLF_NOIDLEMSG;
                RunModalLoop(dwFlags);
            }
            // Hidden before the owner is enabled again, so the focus goes back to it.
            if (m_hWnd != NULL)
                SetWindowPos(NULL, 0, 0, 0, 0,
                             SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        }
    }
    catch (CException* e)
    {
        e->Delete();
        // The exception stops here, so the code below still enables the windows again and destroys
        // the dialog.
        m_nModalResult = -1;
    }
    m_nFlags &= ~(WF_CONTINUEMODAL | WF_MODALLOOP);

    // The windows are enabled before the dialog is destroyed. Otherwise Windows would find the
    // owner disabled and could activate another application's window.
    if (hWndMain != NULL)
        ::EnableWindow(hWndMain, TRUE);
    if (bEnableParent)
        ::EnableWindow(hWndParent, TRUE);
    // Activation moves to the owner only if the dialog still has it; a user who has switched
    // elsewhere is not pulled back.
    if (hWndParent != NULL && m_hWnd != NULL && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndParent);

    // The result is read from a member after the window is gone, so a dialog run this way must not
    // delete itself when its window is destroyed.
    DestroyWindow();
    PostModal();
    return m_nModalResult;
}

// Ends the modal loop if one is running or about to run, and tells the dialog manager as well. The
// window is not destroyed here: DoModalIndirect_ does that after the loop, and a modeless dialog
// has to call DestroyWindow itself.
void CDialog::EndDialog(int nResult)
{
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL))
        EndModalLoop(nResult);
    if (m_hWnd != NULL)
        ::EndDialog(m_hWnd, nResult);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    // Kept in a local variable because the members cannot be read any more if OnInitDialog deletes
    // the object.
    HWND hWnd = m_hWnd;
    CRect rcBefore;
    ::GetWindowRect(hWnd, &rcBefore);
    BOOL bResult = OnInitDialog();
    // OnInitDialog may have destroyed (and deleted) the dialog.
    if (!::IsWindow(hWnd) || CWnd::FromHandlePermanent(hWnd) != this)
        return bResult;
    // A top-level dialog that OnInitDialog did not move is centred on its owner.
    CRect rcAfter;
    ::GetWindowRect(hWnd, &rcAfter);
    // The whole rectangles are compared, so a dialog that was only resized, say from 300 to 320
    // pixels wide, is not centred either. Child dialogs keep the place their parent gave them.
    if (!(GetStyle() & WS_CHILD) && rcAfter == rcBefore && CheckAutoCenter())
        CenterWindow();
    return bResult;
}

LRESULT CDialog::HandleSetFont(WPARAM wParam, LPARAM)
{
    // OnSetFont sees the font before the default handling applies it.
    OnSetFont(CFont::FromHandle(reinterpret_cast<HFONT>(wParam)));
    Default();
    return 0;
}

void CDialog::OnSetFont(CFont*)
{
}

// Fills the controls from the members. TRUE lets the dialog manager set the focus; an override
// that sets the focus itself returns FALSE.
BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // When validation fails the dialog stays open with the focus on the offending control.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::CheckAutoCenter()
{
    // The size 0 turns off the length checks, since LoadTemplate does not report a size.
    return TemplateWantsCenter_(LoadTemplate(NULL), 0);
}

// TRUE means that the message has been processed, including its dispatch, and must not be
// dispatched again. Mouse and other messages outside the keyboard range return FALSE.
BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (m_hWnd == NULL || pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    // The dialog manager's keyboard interface: Tab and arrows move the focus, Enter is the
    // default button (IDOK), Escape is IDCANCEL.
    return ::IsDialogMessage(m_hWnd, pMsg);
}

// TRUE copies from the controls to the members, FALSE the other way. A failing exchange leaves
// DoDataExchange by an exception, so members handled before the failing control already hold their
// new values. Exceptions other than CUserException pass through.
BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try
    {
        DoDataExchange(&dx);
    }
    catch (CUserException* e)
    {
        // The user has been told already; the dialog stays open.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

// Overrides list their DDX_ and DDV_ calls here. A DDV_ call belongs directly after the DDX_ call
// for its control, because it acts on the control prepared last.
void CDialog::DoDataExchange(CDataExchange*)
{
}

// The ID is in the low word of the result; the high word still holds DC_HASDEFID. Zero means that
// there is no default button.
DWORD CDialog::GetDefID() const
{
    DWORD dw = (DWORD)::SendMessage(m_hWnd, DM_GETDEFID, 0, 0);
    return HIWORD(dw) == DC_HASDEFID ? dw : 0;
}

void CDialog::SetDefID(UINT nID)
{
    ::SendMessage(m_hWnd, DM_SETDEFID, nID, 0);
}

// The message is used instead of SetFocus so that the default button is updated too. The last
// argument, 1, marks the first as a window handle; with 0, as in the next two methods, it is a
// direction.
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    HWND hWndCtrl = pWndCtrl->GetSafeHwnd();
    if (hWndCtrl != NULL)
        ::SendMessage(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hWndCtrl), 1);
}

void CDialog::NextDlgCtrl() const
{
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const
{
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}

// Converts dialog units to pixels in place; the dialog window must exist because the result
// depends on its font.
void CDialog::MapDialogRect(LPRECT lpRect) const
{
    ::MapDialogRect(m_hWnd, lpRect);
}

// ---------------------------------------------------------------------------------------------
// Data exchange

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_idLastControl(NULL),
      m_bEditLastControl(FALSE)
{
}

// Fail throws, so callers always get a valid handle. The control is remembered for Fail and for
// the DDV_ functions.
HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND hWndCtrl = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
    if (hWndCtrl == NULL)
        Fail();   // no such control
    m_idLastControl = hWndCtrl;
    m_bEditLastControl = FALSE;
    return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWndCtrl = PrepareCtrl(nIDC);
    // Set after PrepareCtrl, which clears the flag.
    m_bEditLastControl = TRUE;
    return hWndCtrl;
}

// Never returns. When saving, the focus goes to the control prepared last, and the text of an edit
// control is selected so that typing replaces it.
void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_idLastControl != NULL)
    {
        ::SetFocus(m_idLastControl);
        if (m_bEditLastControl)
            ::SendMessage(m_idLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

// Attaches rControl to the control on the first exchange, whichever direction that is; later
// exchanges leave it alone.
AFX_CORE_API void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd != NULL)
        return;   // attached by an earlier exchange
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWndCtrl))
        pDX->Fail();
}

static CString GetText(HWND hWnd)
{
    CString str;
    // The length excludes the terminator, hence the + 1 below. It may exceed the real length,
    // which ReleaseBuffer determines afresh.
    int nLen = ::GetWindowTextLength(hWnd);
    if (nLen > 0)
    {
        ::GetWindowText(hWnd, str.GetBuffer(nLen), nLen + 1);
        str.ReleaseBuffer();
    }
    return str;
}

AFX_CORE_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = GetText(hWndCtrl);
    else
        ::SetWindowText(hWndCtrl, value);
}

// Parses a whole decimal number (surrounding blanks allowed) within [minVal, maxVal].
static bool ParseNumber(const CString& str, bool bSigned, long long minVal, unsigned long long maxVal,
                        long long* pSigned, unsigned long long* pUnsigned)
{
    const char* p = str;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p == 0)
        return false;
    char* pEnd = NULL;
    // strtoll and strtoull set errno on overflow but do not clear it on success, so an old value
    // would look like a failure.
    errno = 0;
    if (bSigned)
    {
        long long v = strtoll(p, &pEnd, 10);
        if (errno != 0 || pEnd == p || v < minVal || v > (long long)maxVal)
            return false;
        *pSigned = v;
    }
    else
    {
        // strtoull accepts a minus sign and wraps around: "-18446744073709551615" would come out
        // as 1 and pass the range check.
        if (*p == '-')
            return false;
        unsigned long long v = strtoull(p, &pEnd, 10);
        if (errno != 0 || pEnd == p || v > maxVal)
            return false;
        *pUnsigned = v;
    }
    // Only blanks may follow the digits: "42 " passes, "42x" fails. The result has been stored by
    // then, so callers use it only when this function returns true.
    while (*pEnd == ' ' || *pEnd == '\t')
        ++pEnd;
    return *pEnd == 0;
}

// The message comes before Fail, so the focus is set after the message box has closed. As Fail
// throws, the assignment after a failed parse in the callers is never reached and the member keeps
// its value.
static void FailParse(CDataExchange* pDX, LPCTSTR lpszPrompt)
{
    AfxMessageBox(lpszPrompt, MB_ICONEXCLAMATION);
    pDX->Fail();
}

template<class T>
static void ExchangeSigned(CDataExchange* pDX, int nIDC, T& value, long long minVal, long long maxVal)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        long long v = 0;
        if (!ParseNumber(GetText(hWndCtrl), true, minVal, (unsigned long long)maxVal, &v, NULL))
            FailParse(pDX, _T("Please enter an integer."));
        // The cast loses nothing, since callers pass the limits of T as the range.
        value = (T)v;
    }
    else
    {
        // Enough for a 64-bit value: sign, 19 digits and terminator take 21 characters.
        char sz[32];
        snprintf(sz, sizeof(sz), "%lld", (long long)value);
        ::SetWindowText(hWndCtrl, sz);
    }
}

template<class T>
static void ExchangeUnsigned(CDataExchange* pDX, int nIDC, T& value, unsigned long long maxVal)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        unsigned long long v = 0;
        // Accepts 0 up to maxVal.
        if (!ParseNumber(GetText(hWndCtrl), false, 0, maxVal, NULL, &v))
            FailParse(pDX, _T("Please enter a positive integer."));
        value = (T)v;
    }
    else
    {
        char sz[32];
        snprintf(sz, sizeof(sz), "%llu", (unsigned long long)value);
        ::SetWindowText(hWndCtrl, sz);
    }
}

AFX_CORE_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeSigned(pDX, nIDC, value, INT_MIN, INT_MAX);
}

AFX_CORE_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    ExchangeSigned(pDX, nIDC, value, LONG_MIN, LONG_MAX);
}

AFX_CORE_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    ExchangeUnsigned(pDX, nIDC, value, UINT_MAX);
}

AFX_CORE_API void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value)
{
    // The largest 32-bit value: 4294967295 is accepted, 4294967296 is refused.
    ExchangeUnsigned(pDX, nIDC, value, 0xFFFFFFFFull);
}

// Saving yields 0, 1 or 2 for unchecked, checked and indeterminate. A member outside that range,
// such as 5, is shown as unchecked.
AFX_CORE_API void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = (int)::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0);
    else
        ::SendMessage(hWndCtrl, BM_SETCHECK, (value >= BST_UNCHECKED && value <= BST_INDETERMINATE) ? value : BST_UNCHECKED, 0);
}

AFX_CORE_API void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    // nIDC is the first button of a group; the group ends at the next WS_GROUP control.
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    // Stays -1 when no button of the group is checked; loading -1 likewise clears every button.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int iButton = 0;
    do
    {
        // Other controls inside the group are skipped without being counted: with a label between
        // the first two buttons, the second button is still index 1.
        if (::SendMessage(hWndCtrl, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
        {
            if (pDX->m_bSaveAndValidate)
            {
                if (::SendMessage(hWndCtrl, BM_GETCHECK, 0, 0) != BST_UNCHECKED)
                    value = iButton;
            }
            else
                ::SendMessage(hWndCtrl, BM_SETCHECK, iButton == value, 0);
            ++iButton;
        }
        // The style is tested only after moving on, so the WS_GROUP style of the first button does
        // not end the loop at once.
        hWndCtrl = ::GetWindow(hWndCtrl, GW_HWNDNEXT);
    } while (hWndCtrl != NULL && !(::GetWindowLong(hWndCtrl, GWL_STYLE) & WS_GROUP));
}

// Saving checks the length; loading instead limits what can be typed into the edit control
// prepared last.
AFX_CORE_API void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX->m_bSaveAndValidate)
    {
        // Exactly nChars characters still pass.
        if (value.GetLength() > nChars)
        {
            CString strPrompt;
            strPrompt.Format(_T("Enter no more than %d characters."), nChars);
            FailParse(pDX, strPrompt);
        }
    }
    else if (pDX->m_idLastControl != NULL && pDX->m_bEditLastControl)
        ::SendMessage(pDX->m_idLastControl, EM_LIMITTEXT, (WPARAM)nChars, 0);
}

// Both bounds are allowed values. Nothing is checked when loading, so a member that is out of
// range is still displayed.
AFX_CORE_API void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
    {
        CString strPrompt;
        strPrompt.Format(_T("Enter an integer between %d and %d."), minVal, maxVal);
        FailParse(pDX, strPrompt);
    }
}
