// A borderless, themed dialog: it paints its own title bar, content area, optional bottom bar and
// frame line from the current painter's colours, places skinned caption buttons at the top right,
// rounds its corners, is dragged by its title bar and resized by invisible borders through the
// system's own move and size loops, keeps its painted background for transparent children and
// reacts to a run-time theme switch. Host dialogs derive from it.
#pragma once
#include <afxwin.h>
#include "dialogs/VlDlgBase.h"
#include "controls/buttons/SkinButton.h"
#include "core/SkinTypes.h"

// Caption button styles (the window style bits they stand for, and help).
#define VLSKIN_DLG_BTN_CLOSE    WS_SYSMENU
#define VLSKIN_DLG_BTN_MAX      WS_MAXIMIZEBOX
#define VLSKIN_DLG_BTN_MIN      WS_MINIMIZEBOX
#define VLSKIN_DLG_BTN_HELP     0x400

// Command ids of the caption buttons.
#define IDC_SKINDLG_BTN_CLOSE   20802
#define IDC_SKINDLG_BTN_MAX     20803
#define IDC_SKINDLG_BTN_MIN     20804
#define IDC_SKINDLG_BTN_HELP    20805

class AFX_EXT_CLASS CSkinDlgBase : public CVlDlgBase
{
    DECLARE_DYNAMIC(CSkinDlgBase)

public:
    // minWidth and minHeight both greater than 0 make the dialog resizable with that minimum size.
    CSkinDlgBase(UINT nIDTemplate, CWnd* pParent = NULL, CString strTitle = CString(),
                 int nMinWidth = 0, int nMinHeight = 0, int nBottomBarHeight = 0,
                 DWORD dwBtnStyle = VLSKIN_DLG_BTN_CLOSE);
    // The template is taken from hResource.
    CSkinDlgBase(HINSTANCE hResource, UINT nIDTemplate, CWnd* pParent = NULL,
                 CString strTitle = CString(), int nMinWidth = 0, int nMinHeight = 0,
                 int nBottomBarHeight = 0, DWORD dwBtnStyle = VLSKIN_DLG_BTN_CLOSE);
    virtual ~CSkinDlgBase();

    // Settings; none of them repaints by itself.
    void SetBottomBarHeight(UINT nHeight);
    void SetTitleHeight(UINT nHeight);
    // Left piece, tiled middle piece and right piece of a pictured title bar (no title text is
    // drawn then); the title takes the left piece's height.
    void SetShowTitleBarPic(HINSTANCE hInstance, UINT nLeftID, UINT nMiddleID, UINT nRightID,
                            const CString& strType);
    // Effective for caption buttons created later.
    void SetBtnStyle(DWORD dwStyle);
    void SetResetWindowSize(int nWidth, int nHeight);
    void SetRoundRectSize(UINT nWidth, UINT nHeight);
    void SetTitleTextFont(const LOGFONT* pLogFont);
    void SetTitleTextColor(COLORREF clr);
    void SetBtnPicID(HINSTANCE hInstance, UINT nCloseID, UINT nMaxID, UINT nRestoreID, UINT nMinID,
                     UINT nHelpID, const CString& strType);
    // A null list selects the default theme's pictures.
    void SetBtnPicID(HINSTANCE hInstance, BTN_PICID_LIST* pList, const CString& strType);
    BTN_PICID_LIST GetBtnPicID() const;
    void EnableTitleBarDrag(BOOL bEnable);
    void DisableMinBtn();
    void DisableMaxBtn();
    // Toggles between maximised and restored.
    void MaxWindow();
    void MinWindow();

    // Overridable steps.
    virtual void CloseWindow();
    virtual void DoHelp();
    virtual void CreateTitleBarBtns();
    // The dialog's own caption-button placement, one pixel below the client top.
    virtual void AdjustTitleBarBtns();
    virtual BOOL OnEraseBkgndImpl(CDC* pDC, CRect rect);
    // Called on a theme switch; derived dialogs re-read the painter here.
    virtual void OnSwitchThemeNotify();
    // Title bar, content, bottom bar and frame line, in this order.
    virtual void DoEraseBkgndImpl(CDC* pDC, CRect rect);
    virtual void OnDrawBkgnd(CDC* pDC, const CRect& rect);
    virtual void OnDrawBoder(CDC* pDC, const CRect& rect);
    virtual void OnDrawBottomBar(CDC* pDC, const CRect& rect);

    virtual BOOL OnInitDialog();
    virtual BOOL PreTranslateMessage(MSG* pMsg);

protected:
    // Where the invisible sizing borders are.
    enum BORDER_INDEX
    {
        BORDER_LEFT, BORDER_RIGHT, BORDER_TOP, BORDER_BOTTOM,
        BORDER_TOPLEFT, BORDER_TOPRIGHT, BORDER_BOTTOMLEFT, BORDER_BOTTOMRIGHT,
        BORDER_COUNT
    };
    // Index of each picture in the cell-size table.
    enum PICTURE_INDEX { PIC_CLOSE, PIC_MAX, PIC_RESTORE, PIC_MIN, PIC_HELP, PIC_COUNT };

    // The placement rule of AdjustTitleBarBtns with the buttons nTopOffset below the client top.
    void PlaceTitleBarBtns(int nTopOffset);
    void CalWindowRects();
    void HandleCursorOnBorder(CPoint point);
    BOOL ProcessResize(CPoint point);
    // The point lies on a disabled minimise or maximise button.
    BOOL IsInDisableBtnRect(CPoint point);
    void SetRoundRectWnd();
    void SetRectangleWnd();
    // The border under point (BORDER_COUNT for none), in the order a press tests them.
    int HitTestBorder(CPoint point) const;

    void CommonConstruct(CString strTitle, int nMinWidth, int nMinHeight, int nBottomBarHeight,
                         DWORD dwBtnStyle);
    void CreateTitleBarBtn(CSkinButton& button, UINT nID, UINT nPicID, LPCTSTR lpszTip);
    void ApplyWindowRgn(HRGN hRgn);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnBtnClose();
    afx_msg void OnBtnMax();
    afx_msg void OnBtnMin();
    afx_msg void OnBtnHelp();
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg LRESULT OnChildBkgnd(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSwitchTheme(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CDC m_dcBkgnd;                  // the last painted background, for transparent children
    CSkinButton m_btnClose;
    CSkinButton m_btnMax;
    CSkinButton m_btnMin;
    CSkinButton m_btnHelp;
    DWORD m_dwBtnStyle;
    UINT m_nRoundWidth;
    UINT m_nRoundHeight;
    CRect m_rcTitle;
    CRect m_rcContent;
    CRect m_rcBottomBar;
    int m_nFrameWidth;
    UINT m_nTitleHeight;
    UINT m_nBottomBarHeight;        // 0: no bottom bar
    BTN_PICID_LIST m_btnPicIDs;
    CSize m_szPicCell[PIC_COUNT];   // one state cell of each caption picture
    HINSTANCE m_hPicInstance;
    CString m_strPicType;
    COLORREF m_clrBorder;
    COLORREF m_clrTitleTop;
    COLORREF m_clrTitleBottom;
    COLORREF m_clrContentTop;
    COLORREF m_clrContentBottom;
    COLORREF m_clrBottomLine;
    COLORREF m_clrBottomTop;
    COLORREF m_clrBottomBottom;
    CString m_strTitle;
    CFont m_fontTitle;
    COLORREF m_clrTitleText;
    CBitmap m_bmpTitleLeft;
    CBitmap m_bmpTitleMiddle;
    CBitmap m_bmpTitleRight;
    BOOL m_bTitleBarDrag;
    BOOL m_bResizable;
    int m_nMinTrackWidth;
    int m_nMinTrackHeight;
    int m_nResizeBorder;
    CRect m_rcBorders[BORDER_COUNT];
    BOOL m_bMouseTracked;

    // The painters apply their theme to the fields above.
    friend class ThemeDefaultPainter;
    friend class ThemeSkyBluePainter;
    friend class ThemeBigRedPainter;

private:
    CBitmap m_bmpBkgnd;             // selected in m_dcBkgnd
};
