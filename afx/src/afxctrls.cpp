// Standard user32 control wrappers: creation, the members that need more than one message,
// and the owner-draw virtuals reached through reflected parent notifications.
#include <afxwin.h>
#include "afxctrlimpl_.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

// ---------------------------------------------------------------------------------------------
BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("STATIC"), lpszText, dwStyle, rect, pParentWnd, nID);
}

void CStatic::DrawItem(LPDRAWITEMSTRUCT)
{
    // An owner-drawn static class overrides this; the plain wrapper has nothing to paint.
}

BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (DispatchDrawItem(this, message, lParam, pResult))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// ---------------------------------------------------------------------------------------------
BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("BUTTON"), lpszCaption, dwStyle, rect, pParentWnd, nID);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT)
{
    // An owner-drawn button class overrides this; the plain wrapper has nothing to paint.
}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (DispatchDrawItem(this, message, lParam, pResult))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// ---------------------------------------------------------------------------------------------
BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("EDIT"), NULL, dwStyle, rect, pParentWnd, nID);
}

int AfxGetEditLine_(HWND hWnd, int nIndex, LPTSTR lpszBuffer, int nMaxLength)
{
    // EM_GETLINE reads the size from the buffer's first WORD, so the buffer must hold one.
    if (lpszBuffer == NULL || nMaxLength < (int)(sizeof(WORD) / sizeof(TCHAR)))
        return 0;
    *(LPWORD)lpszBuffer = (WORD)(nMaxLength > 0xffff ? 0xffff : nMaxLength);
    int nLen = (int)::SendMessage(hWnd, EM_GETLINE, nIndex, (LPARAM)lpszBuffer);
    // The control copies no terminator; add one when it fits.
    if (nLen >= 0 && nLen < nMaxLength)
        lpszBuffer[nLen] = 0;
    return nLen;
}

int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    return AfxGetEditLine_(m_hWnd, nIndex, lpszBuffer, nMaxLength);
}

// ---------------------------------------------------------------------------------------------
// Reads item text of a list box or combo box into rString. An owner-drawn control without
// LBS_HASSTRINGS/CBS_HASSTRINGS copies its item data instead, so the buffer is never smaller
// than that.
static void GetItemString(HWND hWnd, UINT nLenMsg, UINT nTextMsg, int nIndex, CString& rString)
{
    rString.Empty();
    int nLen = (int)::SendMessage(hWnd, nLenMsg, nIndex, 0);
    if (nLen < 0)
        return;
    int nAlloc = nLen > (int)sizeof(ULONG_PTR) ? nLen : (int)sizeof(ULONG_PTR);
    LPTSTR pBuf = rString.GetBuffer(nAlloc + 1);
    int nGot = (int)::SendMessage(hWnd, nTextMsg, nIndex, (LPARAM)pBuf);
    if (nGot < 0)
        nGot = 0;
    pBuf[nGot <= nLen ? nGot : nLen] = 0;
    rString.ReleaseBuffer();
}

// ---------------------------------------------------------------------------------------------
BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("LISTBOX"), NULL, dwStyle, rect, pParentWnd, nID);
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    GetItemString(m_hWnd, LB_GETTEXTLEN, LB_GETTEXT, nIndex, rString);
}

void CListBox::DrawItem(LPDRAWITEMSTRUCT)
{
    // Owner-drawn list boxes override this; the plain wrapper has nothing to paint.
}

void CListBox::MeasureItem(LPMEASUREITEMSTRUCT)
{
    // Keeps the height the control proposed.
}

int CListBox::CompareItem(LPCOMPAREITEMSTRUCT)
{
    // Without an override every pair compares equal, so new items keep their insertion order.
    return 0;
}

void CListBox::DeleteItem(LPDELETEITEMSTRUCT)
{
    // The item data belongs to whoever set it; nothing to free here.
}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (DispatchOwnerDraw(this, message, lParam, pResult))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// ---------------------------------------------------------------------------------------------
BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("COMBOBOX"), NULL, dwStyle, rect, pParentWnd, nID);
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    GetItemString(m_hWnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex, rString);
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT)
{
    // Owner-drawn combo boxes override this; the plain wrapper has nothing to paint.
}

void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT)
{
    // Keeps the height the control proposed.
}

int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT)
{
    return 0;
}

void CComboBox::DeleteItem(LPDELETEITEMSTRUCT)
{
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (DispatchOwnerDraw(this, message, lParam, pResult))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// ---------------------------------------------------------------------------------------------
BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(_T("SCROLLBAR"), NULL, dwStyle, rect, pParentWnd, nID);
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    // ::SetScrollInfo answers the new position, never a failure; only a missing bar is one.
    if (lpScrollInfo == NULL || !::IsWindow(m_hWnd))
        return FALSE;
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo, bRedraw);
    return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    if (lpScrollInfo == NULL)
        return FALSE;
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo);
}

int CScrollBar::GetScrollLimit()
{
    SCROLLINFO info = {};
    if (!GetScrollInfo(&info, SIF_RANGE | SIF_PAGE))
        return 0;
    return info.nPage > 1 ? info.nMax - (int)(info.nPage - 1) : info.nMax;
}
