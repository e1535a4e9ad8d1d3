/*
 * Paints a row of text runs into a rectangle and handles hovering and clicking of the links among
 * them. The Add methods append runs, OnDrawText places them and records where each one landed, and
 * the mouse methods look the pointer up in those recorded areas, so nothing can be hit before the
 * first painting. Hover and visited changes set a flag on the run and repaint through the owner
 * window at once. That repaint runs the owner's code, which may replace the runs, so indexes are
 * checked again after it.
 */
#include "stdafx.h"
#include "text/SRTextPainter.h"
#include "controls/statics/HyperLink.h"
#include <algorithm>

// Colours are COLORREF values, so the default hover colour 0x0000FF is red. The visited colour
// equals the normal one, so by default a visited link looks unchanged.
SR_TEXT_INFO::SR_TEXT_INFO()
    : clrText(0x444444), nSize(12), nWeight(400), nUnderline(0), nSpacing(1), rcText(0, 0, 0, 0),
      bLink(FALSE), bHover(FALSE), bVisited(FALSE), clrHover(0x0000FF), clrVisited(0x444444)
{
}

// A zero m_size means not measured yet, and a hot index of -1 means no run under the pointer.
SRTextPainter::SRTextPainter() : m_pOwnerWnd(NULL), m_size(0, 0), m_nHotIndex(-1), m_nVAlign(DT_VCENTER)
{
}

SRTextPainter::~SRTextPainter()
{
}

void SRTextPainter::SetOwnerWnd(CWnd* wnd)
{
    m_pOwnerWnd = wnd;
}

void SRTextPainter::AddText(CString text, DWORD color, UINT size, int weight, int underline, int spacing,
                            CString face)
{
    SR_TEXT_INFO run;
    run.strText = text;
    run.clrText = color;
    run.nSize = (int)size;
    run.nWeight = weight;
    run.nUnderline = underline;
    run.nSpacing = spacing;
    run.strFace = face;
    m_vecText.push_back(run);
    // A size measured before this run no longer holds.
    m_size = CSize(0, 0);
}

void SRTextPainter::AddLinkText(CString text, CString url, DWORD linkColor, DWORD hoverColor, DWORD visitedColor,
                                UINT size, int weight, int underline, int spacing)
{
    // strFace stays empty, so CreateRunFont passes no face name for links and GDI chooses the
    // font.
    SR_TEXT_INFO run;
    run.strText = text;
    run.strURL = url;
    run.bLink = TRUE;
    run.clrText = linkColor;
    run.clrHover = hoverColor;
    run.clrVisited = visitedColor;
    run.nSize = (int)size;
    run.nWeight = weight;
    run.nUnderline = underline;
    run.nSpacing = spacing;
    m_vecText.push_back(run);
    m_size = CSize(0, 0);
}

// The runs are copied with all their fields, including hit area, hover and visited state.
void SRTextPainter::AddText(const std::vector<SR_TEXT_INFO>& runs)
{
    m_vecText.insert(m_vecText.end(), runs.begin(), runs.end());
    m_size = CSize(0, 0);
}

void SRTextPainter::Clear()
{
    m_size = CSize(0, 0);
    m_vecText.clear();
    // The index would otherwise point at a run that is gone or at an unrelated new one.
    m_nHotIndex = -1;
}

void SRTextPainter::SetVAlignt(int align)
{
    m_nVAlign = align;
}

BOOL SRTextPainter::IsTextSame(const std::vector<SR_TEXT_INFO>& runs)
{
    if (runs.size() != m_vecText.size())
        return FALSE;
    for (size_t i = 0; i < runs.size(); ++i)
        if (runs[i].strText != m_vecText[i].strText)
            return FALSE;
    return TRUE;
}

// An empty rectangle contains no point, so HiTest finds nothing until the next painting.
void SRTextPainter::ResetTextRect()
{
    for (size_t i = 0; i < m_vecText.size(); ++i)
        m_vecText[i].rcText.SetRectEmpty();
}

// rect is a copy on purpose of the callers' needs: they pass a run's own rcText, which the
// painting started by UpdateWindow rewrites before this returns.
void SRTextPainter::InvalidateRect(CRect rect, BOOL update)
{
    if (m_pOwnerWnd == NULL || !::IsWindow(m_pOwnerWnd->GetSafeHwnd()))
        return;
    m_pOwnerWnd->InvalidateRect(&rect, TRUE);
    if (update)
        m_pOwnerWnd->UpdateWindow();
}

// The class cursor is shared by all windows of the owner's class and stays until it is set again.
// System cursors are shared too and need no cleanup.
BOOL SRTextPainter::SetCursor(const char* cursorId)
{
    if (m_pOwnerWnd == NULL || !::IsWindow(m_pOwnerWnd->GetSafeHwnd()))
        return FALSE;
    HCURSOR hCursor = ::LoadCursor(NULL, cursorId);
    if (hCursor == NULL)
        return FALSE;
    ::SetClassLongPtr(m_pOwnerWnd->GetSafeHwnd(), GCLP_HCURSOR, (LONG_PTR)hCursor);
    return TRUE;
}

BOOL SRTextPainter::CreateRunFont(CFont& font, const SR_TEXT_INFO& run, BOOL bForceUnderline)
{
    return font.CreateFont(run.nSize, 0, 0, 0, run.nWeight, FALSE, (run.nUnderline != 0 || bForceUnderline) ? 1 : 0,
                           FALSE, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH, run.strFace.IsEmpty() ? NULL : (LPCSTR)run.strFace);
}

CSize SRTextPainter::CalTextSize(int recalc)
{
    // An empty size is not treated as cached, so a call made without an owner is measured properly
    // once there is one.
    if (recalc == 0 && m_size.cx > 0 && m_size.cy > 0)
        return m_size;

    CSize size(0, 0);
    if (m_pOwnerWnd != NULL && ::IsWindow(m_pOwnerWnd->GetSafeHwnd()))
    {
        CDC* pDC = m_pOwnerWnd->GetDC();
        if (pDC != NULL)
        {
            for (size_t i = 0; i < m_vecText.size(); ++i)
            {
                const SR_TEXT_INFO& run = m_vecText[i];
                CFont font;
                CFont* pOldFont = CreateRunFont(font, run, FALSE) ? pDC->SelectObject(&font) : NULL;
                CSize extent = pDC->GetTextExtent(run.strText);
                // The font is deleted at the end of this pass and must not be selected in the DC
                // by then.
                if (pOldFont != NULL)
                    pDC->SelectObject(pOldFont);
                // Spacing also follows the last run: texts 30 and 20 wide with spacing 1 give 52.
                size.cx += extent.cx + run.nSpacing;
                size.cy = std::max(size.cy, extent.cy);
            }
            m_pOwnerWnd->ReleaseDC(pDC);
        }
    }
    m_size = size;
    return m_size;
}

void SRTextPainter::OnDrawText(CDC* pDC, const CRect& rect)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL)
        return;

    // Any other value would smuggle unrelated DrawText flags in.
    const UINT nVAlign = m_nVAlign == DT_BOTTOM ? DT_BOTTOM : (m_nVAlign == DT_VCENTER ? DT_VCENTER : DT_TOP);
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOldText = pDC->GetTextColor();

    int x = 0;
    size_t i = 0;
    for (; i < m_vecText.size() && rect.left + x < rect.right; ++i)
    {
        SR_TEXT_INFO& run = m_vecText[i];
        const BOOL bHovered = run.bLink && run.bHover;
        CFont font;
        CFont* pOldFont = CreateRunFont(font, run, bHovered) ? pDC->SelectObject(&font) : NULL;
        CSize extent = pDC->GetTextExtent(run.strText);
        const int c = extent.cx + run.nSpacing;

        CRect rc(rect);
        rc.left = rect.left + x;
        // The run is clipped to the rectangle, and DT_END_ELLIPSIS shortens its text. A run
        // needing 40 pixels at x = 80 of 100 gets 20; x then passes the edge and the loop ends.
        rc.right = std::min((int)rc.left + c, (int)rect.right);
        // Capping the height keeps the cell from turning inside out in a low rectangle. Centred, a
        // 12-pixel text in 30 pixels gets the band from 9 to 21.
        const int nTextHeight = std::min((int)extent.cy, (int)rect.Height());
        if (nVAlign == DT_BOTTOM)
            rc.top = rc.bottom - nTextHeight;
        else if (nVAlign == DT_VCENTER)
            rc.DeflateRect(0, (rect.Height() - nTextHeight) / 2);
        else
            rc.bottom = rc.top + nTextHeight;
        // This is the hit area, so the spacing behind the text reacts to the mouse as well.
        run.rcText = rc;

        COLORREF clr = run.clrText;
        if (bHovered)
            clr = run.clrHover;
        else if (run.bLink && run.bVisited)
            clr = run.clrVisited;
        pDC->SetTextColor(clr);
        // DT_NOPREFIX: an "&" is text here, as it was when the run was measured.
        pDC->DrawText(run.strText, &rc, nVAlign | DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
        if (pOldFont != NULL)
            pDC->SelectObject(pOldFont);
        x += c;
    }
    // Runs past the right edge are not shown and cannot be hovered.
    for (; i < m_vecText.size(); ++i)
        m_vecText[i].rcText.SetRectEmpty();

    pDC->SetTextColor(clrOldText);
    pDC->SetBkMode(nOldBkMode);
}

int SRTextPainter::HiTest(CPoint pt)
{
    for (size_t i = 0; i < m_vecText.size(); ++i)
        if (m_vecText[i].rcText.PtInRect(pt))
            return (int)i;
    return -1;
}

// nIndex must be valid. The flag is set before the repaint, because that happens inside
// InvalidateRect and reads it.
void SRTextPainter::SetLinkHover(int nIndex, BOOL bHover)
{
    SetCursor(bHover ? IDC_HAND : IDC_ARROW);
    m_vecText[nIndex].bHover = bHover;
    InvalidateRect(m_vecText[nIndex].rcText, TRUE);
}

// Nothing happens while the pointer stays on one run. Going from link 0 to link 2 turns 0 off,
// then 2 on, each with its own repaint.
void SRTextPainter::OnMouseMove(CPoint pt)
{
    const int nHit = HiTest(pt);
    if (nHit == m_nHotIndex)
        return;
    if (IsValidIndex(m_nHotIndex) && m_vecText[m_nHotIndex].bLink)
        SetLinkHover(m_nHotIndex, FALSE);
    m_nHotIndex = -1;
    // The repaint above ran the owner's painting, which may have changed the runs.
    if (IsValidIndex(nHit) && m_vecText[nHit].bLink)
        SetLinkHover(nHit, TRUE);
    // Plain runs are remembered too, and the repaint may have removed the run, so users of this
    // index check it and bLink first.
    m_nHotIndex = nHit;
}

// A plain run stays recorded as hot, since it has no hover state to undo.
void SRTextPainter::OnMouseLeave()
{
    if (IsValidIndex(m_nHotIndex) && m_vecText[m_nHotIndex].bLink)
    {
        SetLinkHover(m_nHotIndex, FALSE);
        m_nHotIndex = -1;
    }
}

void SRTextPainter::OnLButtonDown(CPoint pt)
{
    const int nHit = HiTest(pt);
    if (!IsValidIndex(nHit) || !m_vecText[nHit].bLink || m_vecText[nHit].strURL.IsEmpty())
        return;
    // Copied because the run holding the address may be replaced while OpenLink is running.
    const CString strURL = m_vecText[nHit].strURL;
    CHyperLink::OpenLink(strURL);
    // A failure message box runs a modal loop in which the owner may have replaced the runs.
    if (!IsValidIndex(nHit))
        return;
    // Set whatever the outcome of OpenLink, whose result is not looked at.
    m_vecText[nHit].bVisited = TRUE;
    InvalidateRect(m_vecText[nHit].rcText, TRUE);
}

// Links open on button down, which leaves nothing to do on release.
void SRTextPainter::OnLButtonUp(CPoint)
{
}

void SRTextPainter::OnDbClicked(CPoint)
{
}
