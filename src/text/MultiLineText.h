// An owner-drawn static showing a text whose parts between "<hl>" and "</hl>" (or "<HL>" and
// "</HL>") are drawn in a highlight font and colour, laid out character by character on one
// line or wrapped on several, cut with "..." where the control is too small.
#pragma once
#include <afxwin.h>
#include <string>
#include <vector>

// Display settings of a tip text, as the message boxes hand them over.
struct AFX_EXT_CLASS TIP_TEXT_ITEM
{
    std::string strText;
    bool bMultiLine;
    bool bBold;
    int nLineDistance;
    int nAlign;             // 0 left, 1 centre, 2 right

    TIP_TEXT_ITEM();
};

class AFX_EXT_CLASS CMultiLineText : public CStatic
{
    DECLARE_DYNAMIC(CMultiLineText)
public:
    // One character of the parsed text: one byte, or two when the first is 0x80 or more.
    struct CHAR_ITEM
    {
        CString strChar;
        bool bHighlight;
    };

    CMultiLineText();
    virtual ~CMultiLineText();

    void SetText(const CString& text);
    // Takes the settings and the text; the next SetText or subclassing parses.
    void SetTextItem(const TIP_TEXT_ITEM& item);
    void SetColor(DWORD normal, DWORD highlight);
    // Copies of both fonts; a null font keeps the current one.
    void SetTextFont(CFont* normal, CFont* highlight);
    void SetAlignType(int align);
    // Single-line layout draws the normal characters in the highlight font too.
    void SetBold(bool bold);
    void SetMultiLine(bool multiLine);
    void SetLineDistance(int distance);
    // Size the text needs in multi-line layout at maxWidth; 0 x 0 without a window.
    CSize GetTextSize(int maxWidth);

protected:
    virtual void PreSubclassWindow();
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    // Rebuilds the character list from the text.
    void ParseString();
    void DrawSingleLine(CDC* pDC, const CRect& rcClient);
    // FALSE when the text was cut during this drawing, which then has to be done again.
    BOOL DrawMultiLine(CDC* pDC, const CRect& rcClient);
    // Cuts the list after character k and ends it with "..."; bLineWasFull steps back over
    // the character that started the hidden line.
    void BreakWordList(int k, bool bLineWasFull);
    // Line height of the normal font.
    int LineHeight(CDC* pDC);

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnStnClicked();
    DECLARE_MESSAGE_MAP()

    CString m_strText;
    std::vector<CHAR_ITEM> m_vecChars;
    int m_nHighlightCount;
    CFont m_fontHighlight;
    CFont m_fontNormal;
    COLORREF m_clrHighlight;
    COLORREF m_clrNormal;
    int m_nLineDistance;
    int m_nAlign;
    bool m_bBold;
    bool m_bMultiLine;
    bool m_bTruncated;

private:
    CMultiLineText(const CMultiLineText&);
    CMultiLineText& operator=(const CMultiLineText&);
};
