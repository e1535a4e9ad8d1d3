/*
 * Child window that paints its background through a kept memory DC. An erase rebuilds that DC,
 * fills it through OnEraseBkgndImp and copies it to the screen; children's background requests are
 * then answered from the same copy.
 */
#include "stdafx.h"
#include "core/ContainerWnd.h"
#include "core/ContainerBkgndSeam.h"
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
    // The kept bitmap is selected into the DC: release the DC first so the bitmap can be freed.
    m_dcBkgnd.DeleteDC();
}

BOOL ContainerWnd::Create(CWnd* pParentWnd, CRect rect, UINT nID, DWORD dwStyle)
{
    // With no class name MFC supplies its own default window class.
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
    return EraseContainerBkgnd(this, pDC, &m_dcBkgnd, &m_bmpBkgnd);
}

void ContainerWnd::OnSize(UINT nType, int cx, int cy)
{
    // The base handles the message first; AdjustLayout then gets the current client rectangle.
    CWnd::OnSize(nType, cx, cy);
    LayoutContainer(this);
}

LRESULT ContainerWnd::OnChildBkgnd(WPARAM wParam, LPARAM lParam)
{
    return CGdiToolBox::AnswerChildBackground(&m_dcBkgnd, wParam, lParam);
}
