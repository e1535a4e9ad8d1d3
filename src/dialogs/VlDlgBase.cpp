#include "stdafx.h"
#include "dialogs/VlDlgBase.h"

namespace
{

// Head of the extended template layout (DLGTEMPLATEEX), which the SDK headers do not declare.
#pragma pack(push, 1)
struct DlgTemplateExHead
{
    WORD dlgVer;
    WORD signature;  // 0xFFFF marks the extended layout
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

// Style and position of a template of either layout; false when dwSize (0: unknown, for
// in-memory templates) is too small to hold the header that is read.
bool ReadTemplateHead(LPCDLGTEMPLATE lpTemplate, DWORD dwSize, DWORD& dwStyle, int& x, int& y)
{
    if (dwSize != 0 && dwSize < 2 * sizeof(WORD))
        return false;
    const WORD* pWords = reinterpret_cast<const WORD*>(lpTemplate);
    if (pWords[0] == 1 && pWords[1] == 0xFFFF)
    {
        if (dwSize != 0 && dwSize < sizeof(DlgTemplateExHead))
            return false;
        const DlgTemplateExHead* pEx = reinterpret_cast<const DlgTemplateExHead*>(lpTemplate);
        dwStyle = pEx->style;
        x = pEx->x;
        y = pEx->y;
        return true;
    }
    if (dwSize != 0 && dwSize < sizeof(DLGTEMPLATE))
        return false;
    dwStyle = lpTemplate->style;
    x = lpTemplate->x;
    y = lpTemplate->y;
    return true;
}

} // namespace

IMPLEMENT_DYNAMIC(CVlDlgBase, CDialog)

CVlDlgBase::CVlDlgBase() : m_hResInstance(NULL)
{
}

CVlDlgBase::CVlDlgBase(LPCSTR lpszTemplateName, CWnd* pParentWnd)
    : CDialog(lpszTemplateName, pParentWnd), m_hResInstance(NULL)
{
}

CVlDlgBase::CVlDlgBase(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_hResInstance(NULL)
{
}

CVlDlgBase::~CVlDlgBase()
{
}

void CVlDlgBase::SetDlgResHandle(HINSTANCE hInstance)
{
    m_hResInstance = hInstance;
}

HINSTANCE CVlDlgBase::GetTemplateModule(LPCSTR lpszTemplateName) const
{
    return m_hResInstance != NULL ? m_hResInstance : AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
}

CVlDlgBase::CTemplateLock::CTemplateLock(const CVlDlgBase& dlg)
    : m_lpTemplate(NULL), m_dwSize(0), m_hModule(NULL), m_hLocked(NULL)
{
    if (dlg.m_lpszTemplateName != NULL)
    {
        m_hModule = dlg.GetTemplateModule(dlg.m_lpszTemplateName);
        HRSRC hRsrc = ::FindResource(m_hModule, dlg.m_lpszTemplateName, RT_DIALOG);
        HGLOBAL hRes = hRsrc != NULL ? ::LoadResource(m_hModule, hRsrc) : NULL;
        if (hRes != NULL)
        {
            m_lpTemplate = static_cast<LPCDLGTEMPLATE>(::LockResource(hRes));
            m_dwSize = ::SizeofResource(m_hModule, hRsrc);
        }
        if (m_dwSize == 0)
            m_lpTemplate = NULL;
        return;
    }
    m_hModule = dlg.m_hResInstance != NULL ? dlg.m_hResInstance : AfxGetResourceHandle();
    if (dlg.m_hDialogTemplate != NULL)
    {
        m_lpTemplate = static_cast<LPCDLGTEMPLATE>(::GlobalLock(dlg.m_hDialogTemplate));
        if (m_lpTemplate != NULL)
        {
            m_hLocked = dlg.m_hDialogTemplate;
            m_dwSize = (DWORD)::GlobalSize(m_hLocked);
        }
    }
    else
    {
        m_lpTemplate = dlg.m_lpDialogTemplate;
    }
}

CVlDlgBase::CTemplateLock::~CTemplateLock()
{
    if (m_hLocked != NULL)
        ::GlobalUnlock(m_hLocked);
}

BOOL CVlDlgBase::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd)
{
    if (lpszTemplateName == NULL)
        return FALSE;
    m_lpszTemplateName = lpszTemplateName;
    if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0)
        m_nIDHelp = LOWORD((DWORD_PTR)lpszTemplateName);
    CTemplateLock tmpl(*this);
    if (tmpl.m_lpTemplate == NULL)
        return FALSE;
    return CreateIndirect(tmpl.m_lpTemplate, pParentWnd, NULL, tmpl.m_hModule);
}

BOOL CVlDlgBase::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

INT_PTR CVlDlgBase::DoModal()
{
    CTemplateLock tmpl(*this);
    if (tmpl.m_lpTemplate == NULL)
        return -1;
    DWORD dwTemplateStyle = 0;
    int x = 0, y = 0;
    ReadTemplateHead(tmpl.m_lpTemplate, tmpl.m_dwSize, dwTemplateStyle, x, y);

    HWND hWndParent = PreModal();
    bool bEnableParent = false;
    if (hWndParent != NULL && hWndParent != ::GetDesktopWindow() && ::IsWindowEnabled(hWndParent))
    {
        ::EnableWindow(hWndParent, FALSE);
        bEnableParent = true;
    }
    CWnd* pMainWnd = AfxGetMainWnd();
    bool bEnableMainWnd = false;
    if (pMainWnd != NULL && pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)) &&
        pMainWnd->IsWindowEnabled())
    {
        pMainWnd->EnableWindow(FALSE);
        bEnableMainWnd = true;
    }

    try
    {
        // Set before creation so that EndDialog from OnInitDialog skips the loop.
        m_nFlags |= WF_CONTINUEMODAL;
        m_nModalResult = -1;
        if (CreateDlgIndirect(tmpl.m_lpTemplate, CWnd::FromHandle(hWndParent), tmpl.m_hModule))
        {
            if (m_nFlags & WF_CONTINUEMODAL)
            {
                DWORD dwFlags = MLF_SHOWONIDLE;
                if (dwTemplateStyle & DS_NOIDLEMSG)
                    dwFlags |= MLF_NOIDLEMSG;
                RunModalLoop(dwFlags);
            }
            if (m_hWnd != NULL)
                SetWindowPos(NULL, 0, 0, 0, 0,
                             SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        }
    }
    catch (CException* e)
    {
        e->Delete();
        m_nModalResult = -1;
    }
    m_nFlags &= ~WF_CONTINUEMODAL;

    if (bEnableMainWnd)
        pMainWnd->EnableWindow(TRUE);
    if (bEnableParent)
        ::EnableWindow(hWndParent, TRUE);
    if (hWndParent != NULL && m_hWnd != NULL && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndParent);

    DestroyWindow();
    PostModal();
    return m_nModalResult;
}

BOOL CVlDlgBase::CheckAutoCenter()
{
    CTemplateLock tmpl(*this);
    if (tmpl.m_lpTemplate == NULL)
        return TRUE;
    DWORD dwStyle = 0;
    int x = 0, y = 0;
    if (!ReadTemplateHead(tmpl.m_lpTemplate, tmpl.m_dwSize, dwStyle, x, y))
        return TRUE;
    return (dwStyle & (DS_ABSALIGN | DS_CENTER | DS_CENTERMOUSE)) == 0 && x == 0 && y == 0;
}
