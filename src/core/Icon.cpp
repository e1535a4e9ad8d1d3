/*
 * Keeps one icon handle and destroys it when another takes its place, on DeleteObject or when the
 * object ends. The loading methods go through Attach, so a failed load leaves the icon held
 * untouched. Detach passes the handle, and the duty to destroy it, to the caller.
 */
#include "stdafx.h"
#include "core/Icon.h"
#include "core/GdiToolBox.h"

CIcon::CIcon() : m_hIcon(NULL)
{
}

CIcon::~CIcon()
{
    DeleteObject();
}

BOOL CIcon::LoadIcon(HINSTANCE hInstance, UINT nID, int cx, int cy)
{
    return LoadIcon(hInstance, MAKEINTRESOURCE(nID), cx, cy);
}

BOOL CIcon::LoadIcon(HINSTANCE hInstance, LPCSTR lpszName, int cx, int cy)
{
    if (lpszName == NULL)
        return FALSE;
    HICON hIcon = (HICON)::LoadImage(hInstance, lpszName, IMAGE_ICON, cx, cy, LR_DEFAULTCOLOR);
    if (hIcon != NULL && Attach(hIcon))
        return TRUE;
    // Attach refused the handle, so it has no owner and must be freed here.
    if (hIcon != NULL)
        ::DestroyIcon(hIcon);
    return FALSE;
}

BOOL CIcon::LoadIcon(const CString& strPath, int cx, int cy)
{
    if (strPath.IsEmpty())
        return FALSE;
    HICON hIcon = (HICON)::LoadImage(NULL, strPath, IMAGE_ICON, cx, cy, LR_LOADFROMFILE);
    if (hIcon != NULL && Attach(hIcon))
        return TRUE;
    if (hIcon != NULL)
        ::DestroyIcon(hIcon);
    return FALSE;
}

BOOL CIcon::Attach(HICON hIcon)
{
    ICONINFO info;
    if (hIcon == NULL || !::GetIconInfo(hIcon, &info))
        return FALSE;
    // GetIconInfo creates both bitmaps for the caller, who must delete them; hbmColor is null for
    // a monochrome icon.
    if (info.hbmColor != NULL)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask != NULL)
        ::DeleteObject(info.hbmMask);
    // Attaching the icon already held must not destroy it.
    if (hIcon != m_hIcon)
    {
        DeleteObject();
        m_hIcon = hIcon;
    }
    return TRUE;
}

HICON CIcon::Detach()
{
    HICON hIcon = m_hIcon;
    m_hIcon = NULL;
    return hIcon;
}

HICON CIcon::GetSafeHandle() const
{
    return AfxIsNullThis(this) ? NULL : m_hIcon;
}

BOOL CIcon::DeleteObject()
{
    if (m_hIcon == NULL)
        return FALSE;
    BOOL bResult = ::DestroyIcon(m_hIcon);
    m_hIcon = NULL;
    return bResult;
}

CSize CIcon::GetSize() const
{
    return CGdiToolBox::GetIconSize(m_hIcon);
}
