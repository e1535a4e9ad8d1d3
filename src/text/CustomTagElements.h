// Display elements of the markup: the flat list a marked-up text is parsed into. Plain and
// styled text gives one element per character (so lines wrap between any two characters), a
// hyperlink one element for its whole text, and every line break one element.
#pragma once
#include <afxwin.h>

namespace NS_UI_CUSTOM_TAG
{

class CustomTagProcessorImpl;

struct AFX_EXT_CLASS DTFontStyle
{
    int nSize;          // CreateFont height (positive: cell height in pixels)
    int nWeight;        // 400 normal, 700 bold
    BYTE bItalic;
    BYTE bUnderline;
    CString strFace;    // "" lets the system choose

    DTFontStyle();
    DTFontStyle(int size, int weight, BYTE italic = 0, BYTE underline = 0, const CString& face = CString());
};

enum DE_TYPE
{
    DE_TYPE_LINEBREAK = 1,
    DE_TYPE_SINGLEWORD = 2,
    DE_TYPE_HL = 3,
    DE_TYPE_HYPERLINK = 4
};

// Default colours of text elements and of hyperlinks.
const COLORREF DE_DEFAULT_TEXT_COLOR = 0x444444;
const COLORREF DE_DEFAULT_LINK_COLOR = 0xEE0000;
const COLORREF DE_DEFAULT_VISITED_COLOR = 0x8B1A55;

class AFX_EXT_CLASS DEBase
{
public:
    explicit DEBase(CustomTagProcessorImpl* pProcessor);
    virtual ~DEBase();

    // Extent of the element in its font, cached after the first measurement.
    virtual CSize GetSize(CDC* pDC);
    // Paints the element into cell and remembers the cell and the hit area.
    virtual void Draw(CDC* pDC, const CRect& cell) = 0;
    virtual void OnLButtonDown(CPoint pt);
    virtual void OnLButtonUp(CPoint pt);
    virtual void OnDbClicked(CPoint pt);
    virtual void OnMouseMove(CPoint pt);
    virtual void OnMouseLeave();

    int GetType() const { return m_nType; }
    const CRect& GetCellRect() const { return m_rcCell; }
    // The element's hit area; empty while the element is not shown.
    const CRect& GetTextRect() const { return m_rcText; }
    void SetCellRect(const CRect& rect) { m_rcCell = rect; }
    void SetTextRect(const CRect& rect) { m_rcText = rect; }
    // Empties the cell and the hit area.
    void ResetRects();
    int GetState() const { return m_nState; }
    void SetState(int nState) { m_nState = nState; }
    CustomTagProcessorImpl* GetProcessor() const { return m_pProcessor; }
    // The window a hyperlink invalidates and whose class cursor it changes; not owned.
    CWnd* GetOwner() const { return m_pOwner; }
    void SetOwner(CWnd* pOwner) { m_pOwner = pOwner; }

protected:
    int m_nType;
    CRect m_rcCell;
    CRect m_rcText;
    CSize m_size;
    int m_nState;
    CustomTagProcessorImpl* m_pProcessor;
    CWnd* m_pOwner;
};

class AFX_EXT_CLASS DELineBreak : public DEBase
{
public:
    explicit DELineBreak(CustomTagProcessorImpl* pProcessor);

    virtual CSize GetSize(CDC* pDC);
    virtual void Draw(CDC* pDC, const CRect& cell);
};

class AFX_EXT_CLASS DESingleWord : public DEBase
{
public:
    DESingleWord(CustomTagProcessorImpl* pProcessor, const CString& text);

    virtual CSize GetSize(CDC* pDC);
    virtual void Draw(CDC* pDC, const CRect& cell);

    const CString& GetText() const { return m_strText; }
    void SetText(const CString& text) { m_strText = text; m_size = CSize(0, 0); }
    const DTFontStyle& GetStyle() const { return m_style; }
    void SetStyle(const DTFontStyle& style) { m_style = style; m_size = CSize(0, 0); }
    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color) { m_color = color; }
    // Pixels the text is moved down inside its cell.
    int GetVOffset() const { return m_nVOffset; }
    void SetVOffset(int nOffset) { m_nVOffset = nOffset; }

    // Draws text into rect in pFont (null: the DC's font) and color over a transparent
    // background; the DC's font, colour and background mode are restored.
    static void PaintText(CDC* pDC, CFont* pFont, COLORREF color, const CString& text, const CRect& rect, UINT nFormat);
    // Extent of text in pFont (null: the DC's font); 0 x 0 without a DC.
    static CSize TextExtent(CDC* pDC, CFont* pFont, const CString& text);

protected:
    // The measured extent of the text in the element's font.
    CSize MeasureText(CDC* pDC);
    // After painting: the hit area shrinks from text rectangle to the text's own box.
    void NarrowTextRect(CDC* pDC);

    CString m_strText;
    DTFontStyle m_style;
    COLORREF m_color;
    int m_nVOffset;
};

class AFX_EXT_CLASS DEHl : public DESingleWord
{
public:
    DEHl(CustomTagProcessorImpl* pProcessor, const CString& text);
};

class AFX_EXT_CLASS DEHyperlink : public DESingleWord
{
public:
    DEHyperlink(CustomTagProcessorImpl* pProcessor, const CString& text);

    virtual CSize GetSize(CDC* pDC);
    virtual void Draw(CDC* pDC, const CRect& cell);
    // Marks the link visited and opens its URL: web (http, https) and mail addresses only.
    virtual void OnLButtonDown(CPoint pt);
    // Starts the hover: hover colour, underline and the hand cursor.
    virtual void OnMouseMove(CPoint pt);
    virtual void OnMouseLeave();

    const CString& GetURL() const { return m_strURL; }
    void SetURL(const CString& url) { m_strURL = url; }
    COLORREF GetLinkColor() const { return m_clrLink; }
    void SetLinkColor(COLORREF color) { m_clrLink = color; }
    COLORREF GetVisitedColor() const { return m_clrVisited; }
    void SetVisitedColor(COLORREF color) { m_clrVisited = color; }
    COLORREF GetHoverColor() const { return m_clrHover; }
    void SetHoverColor(COLORREF color) { m_clrHover = color; }
    BOOL GetInitUnderline() const { return m_bInitUnderline; }
    void SetInitUnderline(BOOL bUnderline) { m_bInitUnderline = bUnderline; }
    BOOL GetVisited() const { return m_bVisited; }
    void SetVisited(BOOL bVisited) { m_bVisited = bVisited; }
    BOOL GetHovering() const { return m_bHovering; }

protected:
    // Class cursor of the owner window (a system cursor), then a repaint of the cell.
    void ShowChange(LPCSTR lpszCursor);

    CString m_strURL;
    COLORREF m_clrLink;
    COLORREF m_clrVisited;
    COLORREF m_clrHover;
    BOOL m_bInitUnderline;
    BOOL m_bVisited;
    BOOL m_bHovering;
};

}
