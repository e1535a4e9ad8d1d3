// Dialog meant to be embedded in another window: paints and keeps a solid background like
// ContainerWnd, and never closes itself on Escape or Enter.
#pragma once
#include <afxwin.h>
#include "dialogs/VlDlgBase.h"

class AFX_EXT_CLASS ContainerDialog : public CVlDlgBase
{
public:
    ContainerDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual ~ContainerDialog();

    virtual void AdjustLayout(const CRect& rcClient);
    virtual void OnEraseBkgndImp(CDC* pDC, CRect rect);
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    void SetCustomData(DWORD dwData) { m_dwCustomData = dwData; }
    DWORD GetCustomData() const { return m_dwCustomData; }

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnChildBkgnd(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    COLORREF m_clrBkgnd;
    CDC m_dcBkgnd;
    DWORD m_dwCustomData;

private:
    CBitmap m_bmpBkgnd;
};
