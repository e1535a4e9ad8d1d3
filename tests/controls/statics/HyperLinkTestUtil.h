// Shared pieces of the hyperlink tests: a link exposing its internals, and a fixed test font.
#pragma once
#include "controls/statics/HyperLink.h"
#include "controls/statics/HyperLinkSeam.h"

class TestLink : public CHyperLink
{
public:
    using CHyperLink::m_ToolTip;
    using CHyperLink::m_Font;
    using CHyperLink::ReportError;
    using CHyperLink::GetRegKey;
};

// A font without anti-aliasing, so that text pixels have exactly the text colour.
inline void MakeTestFont(CFont& font, BOOL bUnderline = FALSE, LPCTSTR lpszFace = _T("Tahoma"),
                         int nHeight = -16)
{
    font.CreateFont(nHeight, 0, 0, 0, FW_NORMAL, FALSE, bUnderline, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                    DEFAULT_PITCH, lpszFace);
}

// Extent of text in font, measured on the screen.
inline CSize TextExtentIn(CFont& font, const CString& text)
{
    CClientDC dc(NULL);
    CFont* pOld = dc.SelectObject(&font);
    CSize size = dc.GetTextExtent(text);
    dc.SelectObject(pOld);
    return size;
}

// Line height of font as the multi-line layout counts it.
inline int LineHeightOf(CFont& font)
{
    CClientDC dc(NULL);
    CFont* pOld = dc.SelectObject(&font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOld);
    return tm.tmHeight + tm.tmExternalLeading;
}
