#include "stdafx.h"
#include "core/ContainerDialog.h"
#include "core/ContainerBkgndSeam.h"
#include "core/GdiToolBox.h"

BEGIN_MESSAGE_MAP(ContainerDialog, CVlDlgBase)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_MESSAGE(WM_VLSKIN_CHILDBKGND, &ContainerDialog::OnChildBkgnd)
END_MESSAGE_MAP()

ContainerDialog::ContainerDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : CVlDlgBase(nIDTemplate, pParentWnd), m_clrBkgnd(RGB(0xF0, 0xF0, 0xF0)), m_dwCustomData(0xFFFFFFFF)
{
}

ContainerDialog::~ContainerDialog()
{
    // The kept bitmap is selected into the DC: release the DC first so the bitmap can be freed.
    m_dcBkgnd.DeleteDC();
}

void ContainerDialog::AdjustLayout(const CRect&)
{
}

void ContainerDialog::OnEraseBkgndImp(CDC* pDC, CRect rect)
{
    pDC->FillSolidRect(&rect, m_clrBkgnd);
}

BOOL ContainerDialog::PreTranslateMessage(MSG* pMsg)
{
    // An embedded dialog must never end itself through IDOK or IDCANCEL.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN))
        return TRUE;
    return CVlDlgBase::PreTranslateMessage(pMsg);
}

BOOL ContainerDialog::OnEraseBkgnd(CDC* pDC)
{
    return EraseContainerBkgnd(this, pDC, &m_dcBkgnd, &m_bmpBkgnd);
}

void ContainerDialog::OnSize(UINT nType, int cx, int cy)
{
    CVlDlgBase::OnSize(nType, cx, cy);
    LayoutContainer(this);
}

LRESULT ContainerDialog::OnChildBkgnd(WPARAM wParam, LPARAM lParam)
{
    return CGdiToolBox::AnswerChildBackground(&m_dcBkgnd, wParam, lParam);
}
