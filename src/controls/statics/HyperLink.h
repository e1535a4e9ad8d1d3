// A static text that behaves like a web link: drawn over its parent's background in the link,
// hover, visited or disabled colour of the theme, with a hand cursor and a tool tip; a click opens
// its URL with the shell, or tells the parent (WM_NOTIFY, code 0) when it has no URL.
// The static members GotoURL and OpenLink are the library's one way of opening a link.
#pragma once
#include <afxwin.h>
#include <afxcmn.h>

class AFX_EXT_CLASS CHyperLink : public CStatic
{
    DECLARE_DYNAMIC(CHyperLink)
public:
    // What the tool tip shows.
    enum
    {
        TOOLTIP_NONE = 0,     // nothing is updated and no mouse message is relayed
        TOOLTIP_URL = 1,      // the URL, or the text when the URL is empty
        TOOLTIP_TEXT = 2,     // the text
        TOOLTIP_CUSTOM = 3    // the text given to SetToolTipText
    };

    CHyperLink();
    virtual ~CHyperLink();

    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        UINT nID = 0xffff);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                          DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                          LPVOID lpParam = NULL);
    using CStatic::CreateEx;

    // Text and URL. The displayed text is the control's own: it starts as the creation text (or a
    // subclassed static's caption) and later changes of the window text do not reach it.
    void SetText(const CString& strText);
    void SetURL(CString strURL);
    CString GetURL() const { return m_strURL; }
    // Extent of the text in the control's font; 0 x 0 without a window.
    CSize CalSize();

    // Look. A hover colour of 0xFFFFFFFF means the system highlight colour.
    void SetColours(DWORD crLinkColour, DWORD crVisitedColour, DWORD crHoverColour = 0xFFFFFFFF);
    COLORREF GetLinkColour() const { return m_crLinkColour; }
    COLORREF GetVisitedColour() const { return m_crVisitedColour; }
    COLORREF GetHoverColour() const { return m_crHoverColour; }
    void SetDisableColour(DWORD crDisableColour) { m_crDisableColour = crDisableColour; }
    COLORREF GetDisableColour() const { return m_crDisableColour; }
    void SetVisited(BOOL bVisited = TRUE);
    BOOL GetVisited() const { return m_bVisited; }
    // The underline while hovered; also rebuilds the font from the parent's (or the library's
    // standard small font when the parent has none).
    void SetUnderline(BOOL bUnderline = TRUE);
    BOOL GetUnderline() const { return m_bUnderline; }
    // The underline in the normal and visited states.
    void SetUnderLineWhenInit(BOOL bUnderline) { m_bUnderlineWhenInit = bUnderline; }
    // The font becomes a copy of pFont (null is ignored).
    void SetTextFont(CFont* pFont);
    // A null cursor restores the system hand cursor.
    void SetLinkCursor(HCURSOR hCursor);
    HCURSOR GetLinkCursor() const { return m_hLinkCursor; }
    // 0 left, 1 centre, 2 right; other values mean left.
    void SetAlignment(UINT nAlign);
    UINT GetAlignment() const { return (UINT)m_nAlign; }

    // Layout.
    void SetAutoSize(BOOL bAutoSize = TRUE);
    BOOL GetAutoSize() const { return m_bAdjustToFit; }
    void SetLineWrap(BOOL bLineWrap) { m_bLineWrap = bLineWrap; }
    BOOL GetLineWrap() const { return m_bLineWrap; }
    // Multi-line layout with lines of nWidth pixels (the client width when painting); turning it
    // on turns line wrap off.
    void ShowMultiLine(BOOL bMultiLine, int nWidth);
    void GetMultiLineSettings(int& nMultiLine, int& nWidth) const;
    void SetLineDistance(int nDistance) { m_nLineDistance = nDistance; }
    int GetLineDistance() const { return m_nLineDistance; }
    // Limit of the automatic height; 0 = none.
    void SetMaxHeight(UINT nMaxHeight) { m_nMaxHeight = (int)nMaxHeight; }
    UINT GetMaxHeight() const { return (UINT)m_nMaxHeight; }

    // Tool tip.
    void SetToolTipType(int nType) { m_nToolTipType = nType; }
    int GetToolTipType() const { return m_nToolTipType; }
    void SetToolTipText(const CString& strText) { m_strToolTipText = strText; }
    void SetToolTipMaxWidth(int nWidth);
    // Read back from the tool-tip control when it exists.
    int GetToolTipMaxWidth();

    // Opens url with the shell, falling back to the browser registered for ".htm" and then to
    // "iexplore.exe". The result is the shell's: greater than 32 means success.
    static HINSTANCE GotoURL(LPCTSTR url, int showcmd);
    // Nothing for an empty URL; a failure beeps and shows the reason in a message box.
    static void OpenLink(const CString& strURL);

protected:
    // Shows "Unable to open hyperlink:" with the message of a shell error code.
    static void ReportError(int nError);
    // Reads the default value of key\subkey (at most MAX_PATH bytes, always terminated) into
    // retdata; returns the RegOpenKeyEx result.
    static LONG GetRegKey(HKEY key, LPCTSTR subkey, LPTSTR retdata);

    virtual void PreSubclassWindow();

    // Resizes the window to its text when auto size is on.
    void PositionWindow();
    void SetDefaultCursor();
    // Creates the tool tip on first use, then refreshes its text.
    void CreateToolTip();
    void UpdateToolTip();
    // Copy of pFont (or of the standard small font when null) with the given underline.
    void RebuildFont(CFont* pFont, BOOL bUnderline);
    // Gives the control a font when it has none: the parent's, else the standard small font.
    void EnsureFont();
    // Lines of the text for the multi-line layout with lines of nWidth pixels; at most
    // nMaxLines of them when that is not negative.
    void SplitLines(CDC* pDC, int nWidth, CStringArray& lines, int nMaxLines = -1) const;
    // Enough lines to fill the maximum height and tell that the text is taller (font selected
    // in pDC); -1 when there is no maximum height.
    int MaxLinesNeeded(CDC* pDC) const;
    // Height of n lines of the font selected in pDC, with the line distance between them.
    int MultiLineHeight(CDC* pDC, int nLines) const;
    // The longest prefix of the text that fits in nWidth with a trailing ellipsis.
    CSize TrimText(CDC* pDC, int nWidth, CString& strOut) const;

    afx_msg void OnClicked();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnEnable(BOOL bEnable);
    DECLARE_MESSAGE_MAP()

protected:
    COLORREF m_crLinkColour;
    COLORREF m_crVisitedColour;
    COLORREF m_crHoverColour;
    COLORREF m_crDisableColour;
    BOOL m_bOverControl;
    BOOL m_bVisited;
    BOOL m_bUnderline;
    BOOL m_bAdjustToFit;
    BOOL m_bLineWrap;
    BOOL m_bMultiLine;
    BOOL m_bCreatedByCode;
    CFont m_Font;
    HCURSOR m_hLinkCursor;
    CToolTipCtrl m_ToolTip;
    CString m_strText;
    CString m_strURL;
    CString m_strToolTipText;
    int m_nToolTipType;
    int m_nToolTipMaxWidth;
    int m_nWidthLimit;
    int m_nMaxHeight;
    int m_nLineDistance;
    int m_nAlign;
    BOOL m_bTracking;
    BOOL m_bUnderlineWhenInit;

private:
    // The cursor loaded from winhlp32.exe is a copy this control destroys.
    BOOL m_bOwnCursor;

    CHyperLink(const CHyperLink&);
    CHyperLink& operator=(const CHyperLink&);
};
