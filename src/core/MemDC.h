// Off-screen drawing surface: the caller draws with the target's coordinates and the whole
// rectangle reaches the target in one BitBlt when the object goes out of scope.
#pragma once
#include <afxwin.h>

class AFX_EXT_CLASS CMemDC : public CDC
{
public:
    // pRect null: the clip box of pDC. bUseMemory false, or a printer DC: draws directly.
    CMemDC(CDC* pDC, const CRect* pRect = NULL, bool bUseMemory = true);
    virtual ~CMemDC();

    CMemDC* operator->() { return this; }
    operator CMemDC*() { return this; }

private:
    CMemDC(const CMemDC&);
    CMemDC& operator=(const CMemDC&);

    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap;
    CDC* m_pDC;
    CRect m_rect;
    BOOL m_bMemDC;
};
