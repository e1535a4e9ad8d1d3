// Owner of one HICON: replacing the icon or destroying the object destroys the icon held.
#pragma once
#include <afxwin.h>

class AFX_EXT_CLASS CIcon
{
public:
    CIcon();
    virtual ~CIcon();

    BOOL LoadIcon(HINSTANCE hInstance, UINT nID, int cx, int cy);
    BOOL LoadIcon(HINSTANCE hInstance, LPCSTR lpszName, int cx, int cy);
    BOOL LoadIcon(const CString& strPath, int cx, int cy);

    // Accepts only a valid icon; FALSE for null or invalid handles, keeping the icon held.
    BOOL Attach(HICON hIcon);
    HICON Detach();
    // Null also when called through a null object pointer.
    HICON GetSafeHandle() const;
    BOOL DeleteObject();
    CSize GetSize() const;

private:
    CIcon(const CIcon&);
    CIcon& operator=(const CIcon&);

    HICON m_hIcon;
};
