// Plain child window that paints a solid background, keeps it, and hands the part behind a
// child to that child on request, so the library's controls look transparent on it.
#pragma once
#include <afxwin.h>

class AFX_EXT_CLASS ContainerWnd : public CWnd
{
public:
    ContainerWnd();
    virtual ~ContainerWnd();

    virtual BOOL Create(CWnd* pParentWnd, CRect rect, UINT nID, DWORD dwStyle = WS_CHILD | WS_VISIBLE);
    // Called after every size change with the new client rectangle.
    virtual void AdjustLayout(const CRect& rcClient);
    // Paints the background; the default fills it with the background colour.
    virtual void OnEraseBkgndImp(CDC* pDC, CRect rect);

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
