#include "stdafx.h"
#include "core/ContainerWnd.h"
#include "core/GdiToolBox.h"

BEGIN_MESSAGE_MAP(ContainerWnd, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_MESSAGE(WM_VLSKIN_CHILDBKGND, &ContainerWnd::OnChildBkgnd)
END_MESSAGE_MAP()

ContainerWnd::ContainerWnd() : m_clrBkgnd(RGB(0xF0, 0xF0, 0xF0)), m_dwCustomData(0xFFFFFFFF)
{
}

ContainerWnd::~ContainerWnd()
{
}

BOOL ContainerWnd::Create(CWnd* pParentWnd, CRect rect, UINT nID, DWORD dwStyle)
{
    return CWnd::Create(NULL, NULL, dwStyle, rect, pParentWnd, nID);
}

void ContainerWnd::AdjustLayout(const CRect&)
{
}

void ContainerWnd::OnEraseBkgndImp(CDC* pDC, CRect rect)
{
    pDC->FillSolidRect(&rect, m_clrBkgnd);
}

BOOL ContainerWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    // The background is kept so that children can copy the part behind them.
    if (CGdiToolBox::CreateBackgroundDC(&m_dcBkgnd, &m_bmpBkgnd, pDC, rcClient.Width(), rcClient.Height()))
    {
        OnEraseBkgndImp(&m_dcBkgnd, rcClient);
        pDC->BitBlt(0, 0, rcClient.Width(), rcClient.Height(), &m_dcBkgnd, 0, 0, SRCCOPY);
    }
    return TRUE;
}

void ContainerWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    CRect rcClient;
    GetClientRect(&rcClient);
    AdjustLayout(rcClient);
}

LRESULT ContainerWnd::OnChildBkgnd(WPARAM wParam, LPARAM lParam)
{
    return CGdiToolBox::AnswerChildBackground(&m_dcBkgnd, wParam, lParam);
}
