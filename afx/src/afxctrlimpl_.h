// Pieces shared by the control wrappers of afxctrls.cpp, afxcmnctrls.cpp and afxrich.cpp.
#pragma once
#include <afxwin.h>

// EM_GETLINE for edit and rich edit controls: the line's length in characters, terminated
// when it fits; 0 when the buffer cannot hold the size the message reads from it.
int AfxGetEditLine_(HWND hWnd, int nIndex, LPTSTR lpszBuffer, int nMaxLength);

// The owner-draw messages a parent reflects to its child control, dispatched to the child's
// virtuals: TRUE when the message was one of them and is handled (*pResult set).

// Controls whose only owner-draw step is DrawItem (statics, buttons, headers, list views).
template<class TCtrl>
inline BOOL DispatchDrawItem(TCtrl* pCtrl, UINT message, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM || lParam == 0)
        return FALSE;
    pCtrl->DrawItem((LPDRAWITEMSTRUCT)lParam);
    if (pResult != NULL)
        *pResult = TRUE;
    return TRUE;
}

// List boxes and combo boxes, which also measure, compare and delete their items.
template<class TCtrl>
inline BOOL DispatchOwnerDraw(TCtrl* pCtrl, UINT message, LPARAM lParam, LRESULT* pResult)
{
    if (lParam == 0)
        return FALSE;
    LRESULT lResult = TRUE;
    switch (message)
    {
    case WM_DRAWITEM:
        pCtrl->DrawItem((LPDRAWITEMSTRUCT)lParam);
        break;
    case WM_MEASUREITEM:
        pCtrl->MeasureItem((LPMEASUREITEMSTRUCT)lParam);
        break;
    case WM_COMPAREITEM:
        lResult = pCtrl->CompareItem((LPCOMPAREITEMSTRUCT)lParam);
        break;
    case WM_DELETEITEM:
        pCtrl->DeleteItem((LPDELETEITEMSTRUCT)lParam);
        break;
    default:
        return FALSE;
    }
    if (pResult != NULL)
        *pResult = lResult;
    return TRUE;
}
