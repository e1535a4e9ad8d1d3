/*
 * Draws a static control's text character by character in two fonts and colours, on one line or
 * wrapped, and cuts it with dots when the client area is too small. The text is parsed into a list
 * of characters with highlight flags, and drawing and measuring both walk that list. A cut edits
 * the list, not the stored text, so it lasts until the text is parsed again. The setters store
 * values without repainting, so they belong before SetText, which parses and invalidates.
 * Measuring repeats the break and wrap rules of multi-line drawing, so the two loops have to
 * change together.
 */
#include "stdafx.h"
#include "text/MultiLineText.h"
#include "core/VlSkinThemeMgr.h"
#include "core/GdiToolBox.h"
#include "core/MemDC.h"
#include <algorithm>

namespace
{
// The ellipsis is three list entries of one dot, so the drawing loops measure and place it like
// ordinary characters.
const char kEllipsisChar[] = ".";
// A line break left less than this of its line: the cut steps back over it.
const int kFullLineSlack = 10;

// Just these two spellings count; a tag in mixed case stays visible text.
bool IsOpenTag(LPCSTR p)
{
    return strncmp(p, "<hl>", 4) == 0 || strncmp(p, "<HL>", 4) == 0;
}

bool IsCloseTag(LPCSTR p)
{
    return strncmp(p, "</hl>", 5) == 0 || strncmp(p, "</HL>", 5) == 0;
}

// dst becomes a copy of src, or of the library's standard small font when src is unusable.
void CopyFont(CFont& dst, CFont* src, bool bBold)
{
    LOGFONT lf;
    if (src != NULL && src->GetSafeHandle() != NULL && src->GetLogFont(&lf) != 0)
    {
        // MFC expects a CFont without a handle when a font is created in it, so the old one goes
        // first.
        if (dst.GetSafeHandle() != NULL)
            dst.DeleteObject();
        dst.CreateFontIndirect(&lf);
        return;
    }
    // Without a usable source an existing font is kept; the fallback is made just for a dst that
    // has none yet.
    if (dst.GetSafeHandle() != NULL)
        return;
    dst.CreateFont(12, 0, 0, 0, bBold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                   OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, NULL);
}

// Keeps one of two fonts selected, switching only when the kind of character changes.
class CFontSwitch
{
public:
    explicit CFontSwitch(CDC* pDC) : m_pDC(pDC), m_pCurrent(NULL), m_pOld(NULL) {}
    ~CFontSwitch()
    {
        // Puts back the font found at the first switch, so that neither control font stays
        // selected in the DC.
        if (m_pOld != NULL)
            m_pDC->SelectObject(m_pOld);
    }
    void Select(CFont* pFont)
    {
        // A font without a handle is skipped, which leaves the previous one selected.
        if (pFont == m_pCurrent || pFont->GetSafeHandle() == NULL)
            return;
        CFont* pPrev = m_pDC->SelectObject(pFont);
        if (m_pOld == NULL)
            m_pOld = pPrev;
        m_pCurrent = pFont;
    }

private:
    CDC* m_pDC;
    CFont* m_pCurrent;
    CFont* m_pOld;
};
}

// The same defaults as in the control's constructor, so an untouched item leaves a new control's
// layout as it was.
TIP_TEXT_ITEM::TIP_TEXT_ITEM() : bMultiLine(false), bBold(false), nLineDistance(7), nAlign(0)
{
}

IMPLEMENT_DYNAMIC(CMultiLineText, CStatic)

BEGIN_MESSAGE_MAP(CMultiLineText, CStatic)
    ON_WM_ERASEBKGND()
    ON_WM_WINDOWPOSCHANGED()
    ON_CONTROL_REFLECT(STN_CLICKED, &CMultiLineText::OnStnClicked)
END_MESSAGE_MAP()

CMultiLineText::CMultiLineText()
    : m_nHighlightCount(0), m_clrHighlight(0x0060F0), m_clrNormal(0x984D02), m_nLineDistance(7), m_nAlign(0),
      m_bBold(false), m_bMultiLine(false), m_bTruncated(false)
{
    // With no font manager, or no usable font from it, CopyFont creates its own fallback fonts,
    // bold for the highlight. The members are copies either way.
    IFontMgr* pFontMgr = VlSkinThemeMgr::GetFontMgr();
    CopyFont(m_fontHighlight, pFontMgr != NULL ? pFontMgr->GetFont("default=12=1") : NULL, true);
    CopyFont(m_fontNormal, pFontMgr != NULL ? pFontMgr->GetFont("default=12=0") : NULL, false);
}

CMultiLineText::~CMultiLineText()
{
}

void CMultiLineText::SetText(const CString& text)
{
    m_strText = text;
    // The new list is whole again and may need a cut of its own; with the flag still set it would
    // overflow without dots.
    m_bTruncated = false;
    ParseString();
    if (::IsWindow(GetSafeHwnd()))
        Invalidate();
}

void CMultiLineText::SetTextItem(const TIP_TEXT_ITEM& item)
{
    m_bBold = item.bBold;
    m_bMultiLine = item.bMultiLine;
    m_nAlign = item.nAlign;
    m_nLineDistance = item.nLineDistance;
    // The character list stays as it was, so until the next parse painting and GetTextSize still
    // work on the former text.
    m_strText = CString(item.strText.c_str(), (int)item.strText.length());
}

// Both values are in COLORREF order, 0x00bbggrr: the default highlight 0x0060F0 is red F0, green
// 60, blue 00.
void CMultiLineText::SetColor(DWORD normal, DWORD highlight)
{
    m_clrNormal = normal;
    m_clrHighlight = highlight;
}

void CMultiLineText::SetTextFont(CFont* normal, CFont* highlight)
{
    CopyFont(m_fontNormal, normal, false);
    CopyFont(m_fontHighlight, highlight, true);
}

void CMultiLineText::SetAlignType(int align)
{
    m_nAlign = align;
}

void CMultiLineText::SetBold(bool bold)
{
    m_bBold = bold;
}

void CMultiLineText::SetMultiLine(bool multiLine)
{
    m_bMultiLine = multiLine;
}

void CMultiLineText::SetLineDistance(int distance)
{
    m_nLineDistance = distance;
}

// Tags switch bOpen and are dropped; everything else becomes one entry carrying the current flag.
// For example a, opening tag, b, closing tag, c gives three entries with just b highlighted. An
// opening tag inside an open part is kept as text, while a closing tag without an opening one is
// still dropped. A zero byte ends the text.
void CMultiLineText::ParseString()
{
    m_vecChars.clear();
    m_nHighlightCount = 0;
    LPCSTR p = m_strText;
    const int n = m_strText.GetLength();
    bool bOpen = false;
    int i = 0;
    while (i < n && p[i] != 0)
    {
        // An opening tag needs at least one byte after it.
        if (!bOpen && i + 4 < n && IsOpenTag(p + i))
        {
            bOpen = true;
            ++m_nHighlightCount;
            i += 4;
        }
        // Tested right after the opening tag, so an empty highlighted part produces no characters.
        if (i + 5 <= n && IsCloseTag(p + i))
        {
            bOpen = false;
            i += 5;
            if (i >= n)
                break;
            // The rest of this pass stores whatever stands at i as a character, so an opening tag
            // directly behind the closing one must be taken here.
            if (i + 4 < n && IsOpenTag(p + i))
            {
                bOpen = true;
                ++m_nHighlightCount;
                i += 4;
            }
        }
        if (p[i] == 0)
            break;
        // The two bytes must stay in one entry, since half a character could be neither measured
        // nor drawn correctly. A lead byte at the very end is stored alone.
        const int nBytes = ((BYTE)p[i] >= 0x80 && i + 1 < n && p[i + 1] != 0) ? 2 : 1;
        CHAR_ITEM item;
        item.strChar = CString(p + i, nBytes);
        item.bHighlight = bOpen;
        m_vecChars.push_back(item);
        i += nBytes;
    }
}

// Highlighted characters share this height. The zeroed structure makes the result 0 if the metrics
// cannot be read.
int CMultiLineText::LineHeight(CDC* pDC)
{
    CFont* pOld = m_fontNormal.GetSafeHandle() != NULL ? pDC->SelectObject(&m_fontNormal) : NULL;
    TEXTMETRIC tm;
    memset(&tm, 0, sizeof(tm));
    pDC->GetTextMetrics(&tm);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
    return tm.tmHeight + tm.tmExternalLeading;
}

// k is the first character that falls below the control. With k = 10 after a wrap, k becomes 9 and
// entries 7 to 9 turn into dots. With "\r\n" at 8 and 9 behind a full line, k becomes 7 and the
// dots take 5 to 7. If that line had room, k stays 10 and the dots overwrite the break itself,
// which moves them up to the end of the visible line.
void CMultiLineText::BreakWordList(int k, bool bLineWasFull)
{
    m_bTruncated = true;
    if (bLineWasFull)
    {
        if (k >= 2 && m_vecChars[k - 2].strChar == "\r" && m_vecChars[k - 1].strChar == "\n")
            k -= 3;
        else
            k -= 1;
    }
    // Too few characters for three dots: the list stays whole, and since the flag is already set
    // the next pass simply stops at the bottom edge.
    if (k < 2 || k >= (int)m_vecChars.size())
        return;
    m_vecChars.erase(m_vecChars.begin() + k + 1, m_vecChars.end());
    for (int j = k - 2; j <= k; ++j)
        m_vecChars[j].strChar = kEllipsisChar;
}

void CMultiLineText::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct == NULL || lpDrawItemStruct->hDC == NULL)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rcClient(lpDrawItemStruct->rcItem);
    CMemDC memDC(pDC, &rcClient);
    // A cut during multi-line drawing changes what was already drawn; the second pass draws
    // the cut text over a fresh background and cannot cut again.
    for (int nPass = 0; nPass < 2; ++nPass)
    {
        CGdiToolBox::DrawParentBackground(this, &memDC);
        memDC.SetBkMode(TRANSPARENT);
        memDC.SetTextColor(m_clrNormal);
        CFont* pOldFont = m_fontNormal.GetSafeHandle() != NULL ? memDC.SelectObject(&m_fontNormal) : NULL;
        BOOL bDone = TRUE;
        // DrawSingleLine cuts the list before it draws anything, so one pass is enough there.
        if (m_bMultiLine)
            bDone = DrawMultiLine(&memDC, rcClient);
        else
            DrawSingleLine(&memDC, rcClient);
        if (pOldFont != NULL)
            memDC.SelectObject(pOldFont);
        if (bDone)
            break;
    }
}

void CMultiLineText::DrawSingleLine(CDC* pDC, const CRect& rcClient)
{
    CFont* pBaseFont = m_bBold ? &m_fontHighlight : &m_fontNormal;
    const int nClientWidth = rcClient.Width();
    {
        CFontSwitch fonts(pDC);
        fonts.Select(pBaseFont);
        int nSum = 0;
        int p = -1;
        for (size_t j = 0; j < m_vecChars.size(); ++j)
        {
            nSum += pDC->GetTextExtent(m_vecChars[j].strChar).cx;
            // Reaching the width exactly already counts as too wide. With 6-pixel characters in
            // 100 pixels the sum gets to 102 at p = 16, so 14 characters are kept and three dots
            // follow.
            if (nSum >= nClientWidth)
            {
                p = (int)j;
                break;
            }
        }
        if (p >= 0 && !m_bTruncated)
        {
            m_bTruncated = true;
            const int nKeep = std::max(0, p - 2);
            m_vecChars.erase(m_vecChars.begin() + nKeep, m_vecChars.end());
            CHAR_ITEM dot;
            dot.strChar = kEllipsisChar;
            // The dots continue the look of the last character kept.
            dot.bHighlight = nKeep > 0 ? m_vecChars[nKeep - 1].bHighlight : false;
            m_vecChars.insert(m_vecChars.end(), 3, dot);
        }
    }

    CFontSwitch fonts(pDC);
    // The width of what is drawn, each character in its own font, places the line; a line
    // wider than the control starts at its left edge so that its beginning shows.
    int nWidth = 0;
    for (size_t j = 0; j < m_vecChars.size() && nWidth < nClientWidth; ++j)
    {
        fonts.Select(m_vecChars[j].bHighlight ? &m_fontHighlight : pBaseFont);
        nWidth += pDC->GetTextExtent(m_vecChars[j].strChar).cx;
    }
    int x = rcClient.left;
    // A 120-pixel line in a 200-pixel control starts 40 pixels in when centred and 80 when
    // right-aligned.
    if (nWidth < nClientWidth)
    {
        if (m_nAlign == 1)
            x = rcClient.left + (nClientWidth - nWidth) / 2;
        else if (m_nAlign == 2)
            x = rcClient.right - nWidth;
    }

    CRect rcCell(x, rcClient.top, x, rcClient.bottom);
    for (size_t j = 0; j < m_vecChars.size() && rcCell.right < rcClient.right; ++j)
    {
        const CHAR_ITEM& item = m_vecChars[j];
        fonts.Select(item.bHighlight ? &m_fontHighlight : pBaseFont);
        pDC->SetTextColor(item.bHighlight ? m_clrHighlight : m_clrNormal);
        // The cell's left edge stays at the line start while its right edge grows by each width;
        // DT_RIGHT then puts the character into the newly added strip.
        rcCell.right += pDC->GetTextExtent(item.strChar).cx;
        pDC->DrawText(item.strChar, &rcCell, DT_RIGHT | DT_NOPREFIX);
    }
}

// Wraps between any two characters, from the left edge; m_nAlign and m_bBold have no effect here.
BOOL CMultiLineText::DrawMultiLine(CDC* pDC, const CRect& rcClient)
{
    const int H = LineHeight(pDC);
    CRect rcCell(rcClient.left, rcClient.top, rcClient.left, rcClient.top + H);
    bool bLineWasFull = false;
    CFontSwitch fonts(pDC);
    const int n = (int)m_vecChars.size();
    for (int k = 0; k < n; ++k)
    {
        const CHAR_ITEM& item = m_vecChars[k];
        const bool bCR = item.strChar == "\r";
        // "\r\n" and a lone "\n" each make one break; a lone "\r" is skipped without drawing.
        if (item.strChar == "\n" || (bCR && k + 1 < n && m_vecChars[k + 1].strChar == "\n"))
        {
            // Must be read before the cell is reset, because BreakWordList needs to know whether
            // the line just left has room for the dots.
            bLineWasFull = rcClient.right - rcCell.right < kFullLineSlack;
            rcCell.OffsetRect(0, H + m_nLineDistance);
            rcCell.right = rcCell.left = rcClient.left;
            if (bCR)
                ++k;
            continue;
        }
        if (bCR)
            continue;

        fonts.Select(item.bHighlight ? &m_fontHighlight : &m_fontNormal);
        pDC->SetTextColor(item.bHighlight ? m_clrHighlight : m_clrNormal);
        const int w = pDC->GetTextExtent(item.strChar).cx;
        rcCell.right += w;
        // An exact fit stays on the line. At width 100, sixteen 6-pixel characters fill 96 and the
        // next, ending at 102, opens a new line as its first cell.
        if (rcCell.Width() > rcClient.Width())
        {
            rcCell.OffsetRect(0, H + m_nLineDistance);
            rcCell.left = rcClient.left;
            rcCell.right = rcClient.left + w;
            bLineWasFull = true;
        }
        // With H = 14 and a distance of 7 the lines end at 14, 35 and 56, so a control 40 high
        // shows two.
        if (rcCell.bottom > rcClient.bottom)
        {
            if (m_bTruncated)
                return TRUE;
            // The cut shortens the list, which leaves n and item stale, so the loop must not go on
            // after it.
            BreakWordList(k, bLineWasFull);
            CWnd* pParent = GetParent();
            if (pParent != NULL)
                pParent->Invalidate();
            return FALSE;
        }
        pDC->DrawText(item.strChar, &rcCell, DT_RIGHT | DT_NOPREFIX);
    }
    return TRUE;
}

// For example twenty 6-pixel characters at maxWidth 100, H = 14 and distance 7 wrap once and give
// 100 x 35.
CSize CMultiLineText::GetTextSize(int maxWidth)
{
    if (!::IsWindow(GetSafeHwnd()))
        return CSize(0, 0);
    CClientDC dc(this);
    const int H = LineHeight(&dc);
    CFontSwitch fonts(&dc);
    int x = 0;
    int nTop = 0;
    int nLines = 1;
    int nCandidate = 0;
    const int n = (int)m_vecChars.size();
    for (int k = 0; k < n; ++k)
    {
        const CHAR_ITEM& item = m_vecChars[k];
        const bool bCR = item.strChar == "\r";
        if (item.strChar == "\n" || (bCR && k + 1 < n && m_vecChars[k + 1].strChar == "\n"))
        {
            nCandidate = std::max(nCandidate, x);
            x = 0;
            nTop += H + m_nLineDistance;
            ++nLines;
            if (bCR)
                ++k;
            continue;
        }
        if (bCR)
            continue;
        fonts.Select(item.bHighlight ? &m_fontHighlight : &m_fontNormal);
        const int w = dc.GetTextExtent(item.strChar).cx;
        x += w;
        if (x > maxWidth)
        {
            nTop += H + m_nLineDistance;
            ++nLines;
            x = w;
            // A wrapped line counts with the full maxWidth, not with the slightly smaller width
            // its characters take.
            nCandidate = std::max(nCandidate, maxWidth);
        }
    }
    if (nLines > 1)
        return CSize(std::max(nCandidate, x), nTop + H);
    return CSize(x, H);
}

void CMultiLineText::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    // SS_OWNERDRAW is a type, not a flag: OR-ed onto SS_RIGHT it would make an etched frame.
    ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW);
    // Picks up text stored before the window existed; the window's own caption is not read.
    ParseString();
}

BOOL CMultiLineText::OnEraseBkgnd(CDC*)
{
    // DrawItem paints the background itself, so erasing here would just add flicker.
    return TRUE;
}

void CMultiLineText::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CStatic::OnWindowPosChanged(lpwndpos);
    // Wrapping and cutting are worked out from the client rectangle while painting, so a new size
    // needs a full repaint.
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Even with an empty body the reflected click counts as handled, so MFC does not go on to the
// parent's handler for it.
void CMultiLineText::OnStnClicked()
{
}
