/*
 * Implements the elements that marked-up text is shown with: each one measures itself, paints into
 * the cell the layout hands it and keeps that cell and its hit area for later mouse messages. Text
 * sizes are cached, but fonts are fetched from the processor at each measuring and painting, so
 * the processor has to outlive that use. A link's mouse handlers change its state first and then
 * repaint the cell recorded by the last Draw. A click also checks the address before CHyperLink
 * gets it.
 */
#include "stdafx.h"
#include "text/CustomTagElements.h"
#include "text/CustomTagProcessor.h"
#include "controls/statics/HyperLink.h"
#include <string.h>

namespace NS_UI_CUSTOM_TAG
{

namespace
{
const int kDefaultSize = 12;
const int kHlWeight = 700;
const COLORREF kHlColor = 0x0000DC;
// Added to a link's measured width; as the link is drawn centred, this leaves about one pixel on
// each side.
const int kLinkExtraWidth = 2;

// Marked-up text often comes from elsewhere (a server, a message), so its links open web and
// mail addresses only: the shell would run a program or open a file for any other target.
bool IsOpenableAddress(const CString& url)
{
    static const char* const kSchemes[] = { "http://", "https://", "mailto:" };
    for (size_t i = 0; i < sizeof(kSchemes) / sizeof(kSchemes[0]); ++i)
    {
        int n = (int)strlen(kSchemes[i]);
        if (url.GetLength() > n && _strnicmp(url, kSchemes[i], n) == 0)
            return true;
    }
    return false;
}
}

DTFontStyle::DTFontStyle()
    : nSize(kDefaultSize), nWeight(FW_NORMAL), bItalic(0), bUnderline(0)
{
}

DTFontStyle::DTFontStyle(int size, int weight, BYTE italic, BYTE underline, const CString& face)
    : nSize(size), nWeight(weight), bItalic(italic), bUnderline(underline), strFace(face)
{
}

// ---------------------------------------------------------------------------------------------

DEBase::DEBase(CustomTagProcessorImpl* pProcessor)
    : m_nType(0), m_rcCell(0, 0, 0, 0), m_rcText(0, 0, 0, 0), m_size(0, 0), m_nState(0),
      m_pProcessor(pProcessor), m_pOwner(NULL)
{
}

DEBase::~DEBase()
{
}

CSize DEBase::GetSize(CDC* /*pDC*/)
{
    return m_size;
}

void DEBase::OnLButtonDown(CPoint /*pt*/)
{
}

void DEBase::OnLButtonUp(CPoint /*pt*/)
{
}

void DEBase::OnDbClicked(CPoint /*pt*/)
{
}

void DEBase::OnMouseMove(CPoint /*pt*/)
{
}

void DEBase::OnMouseLeave()
{
}

void DEBase::ResetRects()
{
    m_rcCell.SetRectEmpty();
    m_rcText.SetRectEmpty();
}

// ---------------------------------------------------------------------------------------------

DELineBreak::DELineBreak(CustomTagProcessorImpl* pProcessor)
    : DEBase(pProcessor)
{
    m_nType = DE_TYPE_LINEBREAK;
}

CSize DELineBreak::GetSize(CDC* /*pDC*/)
{
    return CSize(0, 0);
}

void DELineBreak::Draw(CDC* /*pDC*/, const CRect& /*cell*/)
{
}

// ---------------------------------------------------------------------------------------------

DESingleWord::DESingleWord(CustomTagProcessorImpl* pProcessor, const CString& text)
    : DEBase(pProcessor), m_strText(text), m_color(DE_DEFAULT_TEXT_COLOR), m_nVOffset(0)
{
    m_nType = DE_TYPE_SINGLEWORD;
}

CSize DESingleWord::TextExtent(CDC* pDC, CFont* pFont, const CString& text)
{
    CSize size(0, 0);
    if (pDC == NULL || pDC->GetSafeHdc() == NULL)
        return size;
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    if (!pDC->GetTextExtentPoint32(text, text.GetLength(), &size))
        size = CSize(0, 0);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    return size;
}

CSize DESingleWord::MeasureText(CDC* pDC)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL)
        return CSize(0, 0);
    return TextExtent(pDC, m_pProcessor != NULL ? m_pProcessor->GetStyleFont(m_style) : NULL, m_strText);
}

void DESingleWord::PaintText(CDC* pDC, CFont* pFont, COLORREF color, const CString& text, const CRect& rect, UINT nFormat)
{
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    COLORREF clrOld = pDC->SetTextColor(color);
    int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CRect rcDraw = rect;
    pDC->DrawText(text, &rcDraw, nFormat);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
    // The font has to leave the DC again: the processor's cache owns it, and a font should not be
    // deleted while a DC still has it selected.
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
}

CSize DESingleWord::GetSize(CDC* pDC)
{
    // A zero side means not measured yet, so a call without a DC is made good by a later one;
    // SetText and SetStyle go back to 0 x 0 to force a new measurement.
    if (m_size.cx == 0 || m_size.cy == 0)
        m_size = MeasureText(pDC);
    return m_size;
}

void DESingleWord::NarrowTextRect(CDC* pDC)
{
    CSize size = GetSize(pDC);
    // The text sits on the bottom edge, so the top moves down: with a text 14 high in a rectangle
    // 18 high it drops by 4. A text taller than the rectangle leaves the top alone.
    if (size.cy < m_rcText.Height())
        m_rcText.top = m_rcText.bottom - size.cy;
    m_rcText.right = m_rcText.left + size.cx;
}

void DESingleWord::Draw(CDC* pDC, const CRect& cell)
{
    if (pDC == NULL)
        return;
    m_rcCell = cell;
    m_rcText = cell;
    m_rcText.OffsetRect(0, m_nVOffset);

    CFont* pFont = m_pProcessor != NULL ? m_pProcessor->GetStyleFont(m_style) : NULL;
    // DT_NOPREFIX: an "&" is text here, as it was when the element was measured.
    PaintText(pDC, pFont, m_color, m_strText, m_rcText,
              DT_LEFT | DT_BOTTOM | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);

    NarrowTextRect(pDC);
}

// ---------------------------------------------------------------------------------------------

DEHl::DEHl(CustomTagProcessorImpl* pProcessor, const CString& text)
    : DESingleWord(pProcessor, text)
{
    m_nType = DE_TYPE_HL;
    m_style.nWeight = kHlWeight;
    m_color = kHlColor;
}

// ---------------------------------------------------------------------------------------------

DEHyperlink::DEHyperlink(CustomTagProcessorImpl* pProcessor, const CString& text)
    : DESingleWord(pProcessor, text), m_clrLink(DE_DEFAULT_LINK_COLOR), m_clrVisited(DE_DEFAULT_VISITED_COLOR),
      m_clrHover(::GetSysColor(COLOR_HIGHLIGHT)), m_bInitUnderline(TRUE), m_bVisited(FALSE),
      m_bHovering(FALSE)
{
    m_nType = DE_TYPE_HYPERLINK;
    m_style.bUnderline = 1;
    if (pProcessor != NULL)
        m_pOwner = pProcessor->GetOwner();
}

CSize DEHyperlink::GetSize(CDC* pDC)
{
    if (m_size.cx == 0 || m_size.cy == 0)
    {
        m_size = MeasureText(pDC);
        // Added only when freshly measured, so the cached width does not grow with each call: 40
        // becomes 42 once. Without a DC the result is 2 x 0, and the zero height makes the next
        // call measure again.
        m_size.cx += kLinkExtraWidth;
    }
    return m_size;
}

void DEHyperlink::Draw(CDC* pDC, const CRect& cell)
{
    if (pDC == NULL)
        return;
    m_rcCell = cell;
    m_rcText = cell;
    // Changed directly and not through SetStyle, so the cached size survives and hovering does not
    // shift the layout.
    m_style.bUnderline = (BYTE)((m_bHovering || m_bInitUnderline) ? 1 : 0);
    // Visited wins over hover: a visited link keeps its colour under the mouse.
    COLORREF color = m_bVisited ? m_clrVisited : (m_nState == 1 ? m_clrHover : m_clrLink);

    CFont* pFont = m_pProcessor != NULL ? m_pProcessor->GetStyleFont(m_style) : NULL;
    PaintText(pDC, pFont, color, m_strText, m_rcText, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);

    NarrowTextRect(pDC);
}

void DEHyperlink::ShowChange(LPCSTR lpszCursor)
{
    // GetSafeHwnd gives NULL for a null CWnd pointer, so a link without an owner ends here.
    HWND hWnd = m_pOwner->GetSafeHwnd();
    if (hWnd == NULL || !::IsWindow(hWnd))
        return;
    ::SetClassLongPtr(hWnd, GCLP_HCURSOR, (LONG_PTR)::LoadCursor(NULL, lpszCursor));
    m_pOwner->InvalidateRect(&m_rcCell, TRUE);
    // Paints before returning, so callers must set the state that Draw reads before they call
    // ShowChange.
    m_pOwner->UpdateWindow();
}

void DEHyperlink::OnMouseMove(CPoint /*pt*/)
{
    if (m_bHovering)
        return;
    m_nState = 1;
    m_bHovering = TRUE;
    ShowChange(IDC_HAND);
}

void DEHyperlink::OnMouseLeave()
{
    if (!m_bHovering)
        return;
    m_nState = 0;
    m_bHovering = FALSE;
    ShowChange(IDC_ARROW);
}

void DEHyperlink::OnLButtonDown(CPoint /*pt*/)
{
    // Set before the address is looked at, so a link with an empty or refused address counts as
    // visited too.
    m_bVisited = TRUE;
    ShowChange(IDC_ARROW);
    if (m_strURL.IsEmpty())
        return;
    if (!IsOpenableAddress(m_strURL))
    {
        ::MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    // OpenLink beeps and reports the shell's error itself when the link cannot be opened. Its
    // message box runs a modal loop in which the markup (and this element) may be replaced,
    // so it gets a copy of the address.
    const CString strURL = m_strURL;
    // Keep this the last statement, since a member read after it could belong to a deleted
    // element.
    CHyperLink::OpenLink(strURL);
}

}
