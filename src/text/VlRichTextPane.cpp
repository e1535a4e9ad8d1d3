/*
 * Shows marked-up text in a child window by leaving the work to a markup processor: SetTagText has
 * it parse the text into elements, CalSize has it measure them and OnPaint has it draw them. The
 * pane owns both the processor and the elements, and deletes the elements first. The mouse
 * handlers hit-test the elements' text rectangles and share one hot index, so hover and leave
 * events go to one element at a time.
 */
#include "stdafx.h"
#include "text/VlRichTextPane.h"
#include "core/GdiToolBox.h"
#include "core/MemDC.h"

using namespace NS_UI_CUSTOM_TAG;

IMPLEMENT_DYNAMIC(VlRichTextPane, CWnd)

BEGIN_MESSAGE_MAP(VlRichTextPane, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

VlRichTextPane::VlRichTextPane()
    : m_pProcessor(NULL), m_nHotIndex(-1), m_bTracking(FALSE), m_sizeMargin(4, 4)
{
    m_pProcessor = new CustomTagProcessorImpl(this);
}

VlRichTextPane::~VlRichTextPane()
{
    // Messages sent while the window goes away must not reach deleted elements.
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
    ClearDEItems();
    delete m_pProcessor;
    m_pProcessor = NULL;
}

void VlRichTextPane::ClearDEItems()
{
    // The index points into the vector emptied below. A caller that wants the hovered element to
    // get its leave event must send it before calling this.
    m_nHotIndex = -1;
    for (size_t i = 0; i < m_vecItems.size(); ++i)
        delete m_vecItems[i];
    m_vecItems.clear();
}

void VlRichTextPane::SetTagText(const CString& text)
{
    // A hovered link would otherwise leave the hand cursor behind over the new text.
    if (IsValidIndex(m_nHotIndex))
        m_vecItems[m_nHotIndex]->OnMouseLeave();
    ClearDEItems();
    if (m_pProcessor != NULL)
        m_pProcessor->ParseTagText(text, m_vecItems);
}

CSize VlRichTextPane::CalSize(int maxWidth)
{
    if (!::IsWindow(GetSafeHwnd()))
        return CSize(0, 0);
    CSize size(0, 0);
    if (m_pProcessor != NULL)
    {
        // A client DC: a paint DC here would validate the window and swallow a pending repaint.
        CClientDC dc(this);
        size = m_pProcessor->CalcItemsSize(&dc, m_vecItems, maxWidth);
    }
    // The margin counts on both sides: 100 x 20 of content with the initial 4 x 4 margin gives 108
    // x 28.
    return CSize(size.cx + 2 * m_sizeMargin.cx, size.cy + 2 * m_sizeMargin.cy);
}

void VlRichTextPane::SetCustomTagProcessor(ICustomTagProcessor* processor)
{
    // Without this test, setting the current processor again would delete it and keep the dead
    // pointer.
    if (processor == m_pProcessor)
        return;
    // The elements keep pointers into the processor that made them.
    if (IsValidIndex(m_nHotIndex))
        m_vecItems[m_nHotIndex]->OnMouseLeave();
    ClearDEItems();
    delete m_pProcessor;
    // NULL is accepted; parsing, measuring and drawing are then skipped.
    m_pProcessor = processor;
}

ICustomTagProcessor* VlRichTextPane::GetCustomTagProcessor()
{
    return m_pProcessor;
}

void VlRichTextPane::SetNormalText(const DTFontStyle& style, DWORD color)
{
    if (m_pProcessor != NULL)
        m_pProcessor->SetNormalStyle(style, color);
}

void VlRichTextPane::SetRowHeight(int height)
{
    // The cast gives NULL for another kind of processor or none, and the height is ignored.
    CustomTagProcessorImpl* pImpl = dynamic_cast<CustomTagProcessorImpl*>(m_pProcessor);
    if (pImpl != NULL)
        pImpl->SetRowHeight(height);
}

void VlRichTextPane::SetMargin(const CSize& margin)
{
    m_sizeMargin = margin;
}

int VlRichTextPane::HiTest(CPoint pt)
{
    for (size_t i = 0; i < m_vecItems.size(); ++i)
        if (m_vecItems[i] != NULL && m_vecItems[i]->GetTextRect().PtInRect(pt))
            return (int)i;
    return -1;
}

BOOL VlRichTextPane::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, which avoids flicker; OnPaint draws it into the memory DC.
    return TRUE;
}

void VlRichTextPane::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcClip;
    dc.GetClipBox(&rcClip);

    // Declared after dc and so destroyed before it, while the paint DC still exists.
    CMemDC memDC(&dc, &rcClient);
    CGdiToolBox::DrawParentBackground(this, &memDC);
    // Only the invalid part is laid out and painted; the processor stops below it.
    CRgn rgnClip;
    rgnClip.CreateRectRgnIndirect(&rcClip);
    memDC.SelectClipRgn(&rgnClip);

    CRect rcContent(rcClient);
    rcContent.DeflateRect(m_sizeMargin.cx, m_sizeMargin.cy);
    if (m_pProcessor != NULL)
        m_pProcessor->DrawItems(&memDC, rcContent, m_vecItems);
    memDC.SelectClipRgn(NULL);
}

void VlRichTextPane::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    // Windows drops the tracking request once the leave message is sent, so OnMouseLeave clears
    // the flag and the next move asks again.
    if (!m_bTracking)
    {
        TRACKMOUSEEVENT tme = { sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 1 };
        m_bTracking = ::_TrackMouseEvent(&tme);
    }
    const int nHit = HiTest(point);
    // An element gets OnMouseMove on entry, not for further moves inside it.
    if (nHit == m_nHotIndex)
        return;
    if (IsValidIndex(m_nHotIndex))
        m_vecItems[m_nHotIndex]->OnMouseLeave();
    m_nHotIndex = nHit;
    if (IsValidIndex(m_nHotIndex))
        m_vecItems[m_nHotIndex]->OnMouseMove(point);
}

void VlRichTextPane::OnMouseLeave()
{
    m_bTracking = FALSE;
    if (IsValidIndex(m_nHotIndex))
        m_vecItems[m_nHotIndex]->OnMouseLeave();
    m_nHotIndex = -1;
}

void VlRichTextPane::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    const int nHit = HiTest(point);
    if (IsValidIndex(nHit))
        m_vecItems[nHit]->OnLButtonDown(point);
}
