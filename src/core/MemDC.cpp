#include "stdafx.h"
#include "core/MemDC.h"
#include <algorithm>

CMemDC::CMemDC(CDC* pDC, const CRect* pRect, bool bUseMemory)
    : m_pOldBitmap(NULL), m_pDC(pDC), m_rect(0, 0, 0, 0), m_bMemDC(FALSE)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL)
        return;
    if (pRect != NULL)
        m_rect = *pRect;
    else
        pDC->GetClipBox(&m_rect);

    m_bMemDC = bUseMemory && !pDC->IsPrinting();
    if (m_bMemDC)
    {
        CRect rcDevice = m_rect;
        pDC->LPtoDP(&rcDevice);
        rcDevice.NormalizeRect();
        if (CreateCompatibleDC(pDC) &&
            m_bitmap.CreateCompatibleBitmap(pDC, std::max(1, rcDevice.Width()), std::max(1, rcDevice.Height())))
        {
            m_pOldBitmap = SelectObject(&m_bitmap);
            SetMapMode(pDC->GetMapMode());
            SetWindowOrg(m_rect.left, m_rect.top);
        }
        else
        {
            // Too large for an off-screen bitmap: draw directly rather than not at all.
            if (GetSafeHdc() != NULL)
                DeleteDC();
            m_bMemDC = FALSE;
        }
    }
    if (!m_bMemDC)
    {
        m_bPrinting = pDC->m_bPrinting;
        m_hDC = pDC->m_hDC;
        m_hAttribDC = pDC->m_hAttribDC;
    }
    // Untouched parts of the rectangle show the target's background colour.
    FillSolidRect(m_rect, pDC->GetBkColor());
}

CMemDC::~CMemDC()
{
    if (m_bMemDC)
    {
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                      SRCCOPY);
        SelectObject(m_pOldBitmap);
    }
    else
    {
        // The handles are the target's: nothing of them is released here.
        m_hDC = NULL;
        m_hAttribDC = NULL;
    }
}
