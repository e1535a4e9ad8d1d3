// Painting and layout shared by ContainerWnd and ContainerDialog, which derive from different
// window classes but keep their background the same way. Internal to the library.
#pragma once
#include <afxwin.h>
#include "core/GdiToolBox.h"

// Paints the client area into the kept background (pdcKept holding pbmpKept) through the
// container's OnEraseBkgndImp, then shows it; the kept copy is what children ask for.
template<class TContainer>
BOOL EraseContainerBkgnd(TContainer* pContainer, CDC* pDC, CDC* pdcKept, CBitmap* pbmpKept)
{
    CRect rcClient;
    pContainer->GetClientRect(&rcClient);
    if (CGdiToolBox::CreateBackgroundDC(pdcKept, pbmpKept, pDC, rcClient.Width(), rcClient.Height()))
    {
        pContainer->OnEraseBkgndImp(pdcKept, rcClient);
        pDC->BitBlt(0, 0, rcClient.Width(), rcClient.Height(), pdcKept, 0, 0, SRCCOPY);
    }
    return TRUE;
}

// Hands the new client rectangle to the container's AdjustLayout.
template<class TContainer>
void LayoutContainer(TContainer* pContainer)
{
    CRect rcClient;
    pContainer->GetClientRect(&rcClient);
    pContainer->AdjustLayout(rcClient);
}
