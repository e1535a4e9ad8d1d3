/*
 * Finds a dialog template and feeds it to modeless creation, the modal run and the auto-centre
 * check. Each of these builds its own CTemplateLock, which searches the chosen module, or MFC's
 * lookup if none is set, and keeps in-memory templates locked until it goes out of scope. The
 * module must therefore be set before creation and stay the same afterwards.
 */
#include "stdafx.h"
#include "dialogs/VlDlgBase.h"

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
    // A chosen module replaces MFC's search entirely: if it lacks the template, the lookup fails
    // without trying other modules.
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
        // Size 0 here is a failed query, so the template counts as not found; for a plain memory
        // pointer it only means unknown.
        if (m_dwSize == 0)
            m_lpTemplate = NULL;
        // A named template that is not found never falls back to an in-memory one.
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
    // Stored before the lock, which reads it. Only the pointer is kept, so a string name must
    // outlive the dialog.
    m_lpszTemplateName = lpszTemplateName;
    // Only integer ids can serve as help id, and one already set wins: template 50002 gives help
    // id 50002.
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
    return DoModalIndirect_(tmpl.m_lpTemplate, tmpl.m_hModule);
}

BOOL CVlDlgBase::CheckAutoCenter()
{
    CTemplateLock tmpl(*this);
    return TemplateWantsCenter_(tmpl.m_lpTemplate, tmpl.m_dwSize);
}
