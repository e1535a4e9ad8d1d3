// Root of the library's dialogs: a CDialog that can take its template from a chosen module
// instead of MFC's resource search.
#pragma once
#include <afxwin.h>

class AFX_EXT_CLASS CVlDlgBase : public CDialog
{
    DECLARE_DYNAMIC(CVlDlgBase)

public:
    CVlDlgBase();
    CVlDlgBase(LPCSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    CVlDlgBase(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual ~CVlDlgBase();

    // Module the template is loaded from; null means MFC's own lookup.
    void SetDlgResHandle(HINSTANCE hInstance);

    virtual BOOL CheckAutoCenter();
    virtual BOOL Create(LPCSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual INT_PTR DoModal();

protected:
    HINSTANCE m_hResInstance;

private:
    // Module holding the named template: the chosen one, or MFC's lookup.
    HINSTANCE GetTemplateModule(LPCSTR lpszTemplateName) const;

    // The dialog's template while the object lives: the named resource, else the in-memory
    // handle or pointer. m_lpTemplate is null when none is found; m_dwSize is 0 when unknown.
    class CTemplateLock
    {
    public:
        explicit CTemplateLock(const CVlDlgBase& dlg);
        ~CTemplateLock();

        LPCDLGTEMPLATE m_lpTemplate;
        DWORD m_dwSize;
        HINSTANCE m_hModule;

    private:
        CTemplateLock(const CTemplateLock&);
        CTemplateLock& operator=(const CTemplateLock&);

        HGLOBAL m_hLocked;
    };
};
