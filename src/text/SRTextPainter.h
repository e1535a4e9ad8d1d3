// A single line of differently styled text runs, some of them links, painted left to right into
// a rectangle given by an owner window that forwards its mouse events. Not a window itself: list
// items and other windowless hosts embed it.
#pragma once
#include <afxwin.h>
#include <vector>

// One run of an SRTextPainter.
struct AFX_EXT_CLASS SR_TEXT_INFO
{
    CString strText;
    COLORREF clrText;       // for a link run its normal colour
    int nSize;              // CreateFont height
    int nWeight;
    int nUnderline;         // nonzero: underlined
    int nSpacing;           // pixels after the run's text
    CRect rcText;           // where the run was last painted: its hit area
    CString strFace;
    BOOL bLink;
    CString strURL;
    BOOL bHover;
    BOOL bVisited;
    COLORREF clrHover;
    COLORREF clrVisited;

    SR_TEXT_INFO();
};

class AFX_EXT_CLASS SRTextPainter
{
public:
    SRTextPainter();
    virtual ~SRTextPainter();

    // Width (runs plus their spacing) and height (tallest run) of the runs on the owner
    // window's DC; cached, and measured again when recalc is nonzero. 0 x 0 without an owner.
    virtual CSize CalTextSize(int recalc);
    // Paints the runs into rect and records each run's hit area.
    virtual void OnDrawText(CDC* pDC, const CRect& rect);
    // Makes the system cursor cursorId the class cursor of the owner window.
    virtual BOOL SetCursor(const char* cursorId);
    // Index of the run under pt, -1 for none.
    virtual int HiTest(CPoint pt);
    virtual void OnLButtonDown(CPoint pt);
    virtual void OnLButtonUp(CPoint pt);
    virtual void OnDbClicked(CPoint pt);
    virtual void OnMouseMove(CPoint pt);
    virtual void OnMouseLeave();

    // The window used for measuring, cursor changes and repainting; not owned.
    void SetOwnerWnd(CWnd* wnd);
    void AddText(CString text, DWORD color, UINT size, int weight, int underline, int spacing, CString face);
    void AddLinkText(CString text, CString url, DWORD linkColor, DWORD hoverColor, DWORD visitedColor,
                     UINT size, int weight, int underline, int spacing);
    void AddText(const std::vector<SR_TEXT_INFO>& runs);
    void Clear();
    // DT_TOP, DT_VCENTER or DT_BOTTOM.
    void SetVAlignt(int align);
    // Same number of runs with pairwise equal texts; other fields are not compared.
    BOOL IsTextSame(const std::vector<SR_TEXT_INFO>& runs);
    void ResetTextRect();
    void InvalidateRect(CRect rect, BOOL update);

protected:
    // The run's font as painted; underline forced on while a link run is hovered.
    static BOOL CreateRunFont(CFont& font, const SR_TEXT_INFO& run, BOOL bForceUnderline);
    // Link hover on or off: cursor, flag and repaint of the run.
    void SetLinkHover(int nIndex, BOOL bHover);
    BOOL IsValidIndex(int nIndex) const { return nIndex >= 0 && nIndex < (int)m_vecText.size(); }

    CWnd* m_pOwnerWnd;
    CSize m_size;
    std::vector<SR_TEXT_INFO> m_vecText;
    int m_nHotIndex;
    int m_nVAlign;
};
