/*
 * Draws a dialog's whole window itself and replaces the system's title bar, borders and caption
 * buttons. The constructor sets defaults and lets the current painter adjust them; window creation
 * then adds the region and buttons, and each size change rebuilds region, hit rectangles and
 * button positions. Painting goes into a memory DC that is kept, because child controls ask for
 * their background from it. Mouse presses are matched against the stored rectangles and turned
 * into system commands, so moving, sizing and maximising still run through Windows. Without a
 * painter, the class falls back on its own drawing and layout.
 */
#include "stdafx.h"
#include "dialogs/SkinDlgBase.h"
#include <algorithm>
#include "core/GdiToolBox.h"
#include "core/IThemePainter.h"
#include "core/ThemeDefaultPainter.h"
#include "core/VelaSkinApi.h"
#include "core/VlSkinThemeMgr.h"

namespace
{

// Sizing code of each border for SC_SIZE, by BORDER_INDEX.
const UINT kBorderSizeCodes[] = {
    WMSZ_LEFT, WMSZ_RIGHT, WMSZ_TOP, WMSZ_BOTTOM,
    WMSZ_TOPLEFT, WMSZ_TOPRIGHT, WMSZ_BOTTOMLEFT, WMSZ_BOTTOMRIGHT,
};

// Cursor shown over each border, by BORDER_INDEX.
LPCTSTR const kBorderCursors[] = {
    IDC_SIZEWE, IDC_SIZEWE, IDC_SIZENS, IDC_SIZENS,
    IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENESW, IDC_SIZENWSE,
};

const UINT kCaptionBtnStyle = WS_CHILD | WS_VISIBLE | BS_NOTIFY | BS_OWNERDRAW;
// The number of state cells expected in a caption picture. SetBtnPicID measures with it and the
// buttons are loaded with it, so both must agree with the pictures.
const int kCaptionBtnStates = 5;
// Move by the title: SC_MOVE with the caption hit code, as the system's own title bar does.
const UINT kMoveByCaption = SC_MOVE | HTCAPTION;

} // namespace

IMPLEMENT_DYNAMIC(CSkinDlgBase, CVlDlgBase)

BEGIN_MESSAGE_MAP(CSkinDlgBase, CVlDlgBase)
    ON_WM_CREATE()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_GETMINMAXINFO()
    ON_WM_SYSCOMMAND()
    ON_WM_HELPINFO()
    ON_COMMAND(IDC_SKINDLG_BTN_CLOSE, &CSkinDlgBase::OnBtnClose)
    ON_COMMAND(IDC_SKINDLG_BTN_MAX, &CSkinDlgBase::OnBtnMax)
    ON_COMMAND(IDC_SKINDLG_BTN_MIN, &CSkinDlgBase::OnBtnMin)
    ON_COMMAND(IDC_SKINDLG_BTN_HELP, &CSkinDlgBase::OnBtnHelp)
    ON_MESSAGE(WM_VLSKIN_CHILDBKGND, &CSkinDlgBase::OnChildBkgnd)
    ON_MESSAGE(WM_VLSKIN_SWITCHTHEME, &CSkinDlgBase::OnSwitchTheme)
END_MESSAGE_MAP()

CSkinDlgBase::CSkinDlgBase(UINT nIDTemplate, CWnd* pParent, CString strTitle, int nMinWidth,
                           int nMinHeight, int nBottomBarHeight, DWORD dwBtnStyle)
    : CVlDlgBase(nIDTemplate, pParent)
{
    CommonConstruct(strTitle, nMinWidth, nMinHeight, nBottomBarHeight, dwBtnStyle);
}

CSkinDlgBase::CSkinDlgBase(HINSTANCE hResource, UINT nIDTemplate, CWnd* pParent, CString strTitle,
                           int nMinWidth, int nMinHeight, int nBottomBarHeight, DWORD dwBtnStyle)
    : CVlDlgBase(nIDTemplate, pParent)
{
    SetDlgResHandle(hResource);
    CommonConstruct(strTitle, nMinWidth, nMinHeight, nBottomBarHeight, dwBtnStyle);
}

void CSkinDlgBase::CommonConstruct(CString strTitle, int nMinWidth, int nMinHeight,
                                   int nBottomBarHeight, DWORD dwBtnStyle)
{
    // All members get a value before the painter is asked, so a theme needs to set only what
    // differs. No window exists yet, which is why the setters called from here must work without
    // one.
    m_dwBtnStyle = dwBtnStyle;
    m_nRoundWidth = 6;
    m_nRoundHeight = 6;
    m_nFrameWidth = 1;
    m_nTitleHeight = 50;
    // A negative height would wrap to a huge value in the unsigned member, so it becomes 0,
    // meaning no bar.
    m_nBottomBarHeight = nBottomBarHeight > 0 ? (UINT)nBottomBarHeight : 0;
    // Button pictures come from the library's resource module, even when the dialog template is
    // given its own through hResource.
    m_hPicInstance = VelaSkinGetResourceHandle();
    m_strPicType = "PNG";
    m_clrBorder = m_clrTitleTop = m_clrTitleBottom = 0;
    m_clrContentTop = m_clrContentBottom = 0;
    m_clrBottomLine = m_clrBottomTop = m_clrBottomBottom = 0;
    m_strTitle = strTitle;
    m_clrTitleText = RGB(255, 255, 255);
    m_bTitleBarDrag = TRUE;
    m_bResizable = FALSE;
    m_nMinTrackWidth = 450;
    m_nMinTrackHeight = 450;
    m_nResizeBorder = 12;
    m_bMouseTracked = FALSE;
    SetBtnPicID(m_hPicInstance, NULL, m_strPicType);
    // Both sizes must be positive to make the dialog resizable. Otherwise m_bResizable stays FALSE
    // and the 450 by 450 minimum is kept.
    if (nMinWidth > 0 && nMinHeight > 0)
        SetResetWindowSize(nMinWidth, nMinHeight);

    IThemePainter* pPainter = VlSkinThemeMgr::Instance()->GetPainter();
    if (pPainter != NULL)
    {
        // Runs last, so the theme's choices override the defaults and the constructor arguments
        // where both set the same value.
        pPainter->SkinDlgBase_UIInit(this);
        return;
    }
    // Without a current painter the frame takes the default theme's look.
    IThemePainter* pDefault = new ThemeDefaultPainter;
    // The temporary painter only writes settings into the dialog and can be deleted straight away.
    // Later drawing checks for a current painter again.
    pDefault->SkinDlgBase_UIInit(this);
    delete pDefault;
}

CSkinDlgBase::~CSkinDlgBase()
{
    // The bitmap is still selected in the background DC: the DC goes first.
    if (m_dcBkgnd.GetSafeHdc() != NULL)
        m_dcBkgnd.DeleteDC();
    m_bmpBkgnd.DeleteObject();
}

// ---------------------------------------------------------------------------------------------
// Settings

void CSkinDlgBase::SetBottomBarHeight(UINT nHeight)
{
    m_nBottomBarHeight = nHeight;
    CalWindowRects();
}

void CSkinDlgBase::SetTitleHeight(UINT nHeight)
{
    m_nTitleHeight = nHeight;
    CalWindowRects();
}

void CSkinDlgBase::SetShowTitleBarPic(HINSTANCE hInstance, UINT nLeftID, UINT nMiddleID,
                                      UINT nRightID, const CString& strType)
{
    // A piece that fails to load leaves none, so the plain title bar is drawn instead.
    m_bmpTitleLeft.DeleteObject();
    m_bmpTitleMiddle.DeleteObject();
    m_bmpTitleRight.DeleteObject();
    CGdiToolBox::LoadImageFromResource(&m_bmpTitleLeft, hInstance, nLeftID, strType);
    CGdiToolBox::LoadImageFromResource(&m_bmpTitleMiddle, hInstance, nMiddleID, strType);
    CGdiToolBox::LoadImageFromResource(&m_bmpTitleRight, hInstance, nRightID, strType);
    // The title bar takes the height of the left piece: a picture 40 pixels high gives a title
    // height of 40. If that piece did not load, the previous height stays.
    BITMAP bm;
    if (m_bmpTitleLeft.GetSafeHandle() != NULL && m_bmpTitleLeft.GetBitmap(&bm) && bm.bmHeight > 0)
        SetTitleHeight((UINT)bm.bmHeight);
}

void CSkinDlgBase::SetBtnStyle(DWORD dwStyle)
{
    // Read when the window and its buttons are created, so it has to be set before then. Buttons
    // that already exist are not added to or removed by this call.
    m_dwBtnStyle = dwStyle;
}

void CSkinDlgBase::SetResetWindowSize(int nWidth, int nHeight)
{
    // Setting a minimum size also switches border sizing on.
    m_bResizable = TRUE;
    m_nMinTrackWidth = nWidth;
    m_nMinTrackHeight = nHeight;
}

void CSkinDlgBase::SetRoundRectSize(UINT nWidth, UINT nHeight)
{
    // Only stores the values. The window takes the new shape the next time SetRoundRectWnd runs,
    // in OnInitDialog or OnSize.
    m_nRoundWidth = nWidth;
    m_nRoundHeight = nHeight;
}

void CSkinDlgBase::SetTitleTextFont(const LOGFONT* pLogFont)
{
    if (pLogFont == NULL)
        return;
    // A CFont holds one handle, so the old font must be deleted before a new one is created in it.
    // A null pLogFont returns earlier and keeps the current font.
    m_fontTitle.DeleteObject();
    m_fontTitle.CreateFontIndirect(pLogFont);
}

void CSkinDlgBase::SetTitleTextColor(COLORREF clr)
{
    m_clrTitleText = clr;
}

void CSkinDlgBase::SetBtnPicID(HINSTANCE hInstance, UINT nCloseID, UINT nMaxID, UINT nRestoreID,
                               UINT nMinID, UINT nHelpID, const CString& strType)
{
    BTN_PICID_LIST list = { nCloseID, nMaxID, nRestoreID, nMinID, nHelpID };
    SetBtnPicID(hInstance, &list, strType);
}

void CSkinDlgBase::SetBtnPicID(HINSTANCE hInstance, BTN_PICID_LIST* pList, const CString& strType)
{
    static const BTN_PICID_LIST kDefaultList = { 50044, 50049, 50050, 50048, 50051 };
    m_hPicInstance = hInstance;
    m_strPicType = strType;
    // A null list selects the built-in picture ids. The list is copied, so the caller's struct
    // need not outlive the call.
    m_btnPicIDs = pList != NULL ? *pList : kDefaultList;
    // The order must match the PIC_ indices, since PlaceTitleBarBtns looks up each button's size
    // by them.
    const UINT ids[PIC_COUNT] = { m_btnPicIDs.uCloseID, m_btnPicIDs.uMaxID, m_btnPicIDs.uRestoreID,
                                  m_btnPicIDs.uMinID, m_btnPicIDs.uHelpID };
    for (int i = 0; i < PIC_COUNT; ++i)
        m_szPicCell[i] = CGdiToolBox::GetPictureSize(hInstance, ids[i], strType, kCaptionBtnStates, 1);
}

BTN_PICID_LIST CSkinDlgBase::GetBtnPicID() const
{
    return m_btnPicIDs;
}

void CSkinDlgBase::EnableTitleBarDrag(BOOL bEnable)
{
    m_bTitleBarDrag = bEnable;
}

void CSkinDlgBase::DisableMinBtn()
{
    // Works only once the button exists, so a call before OnInitDialog has no effect.
    if (m_btnMin.GetSafeHwnd() == NULL)
        return;
    m_btnMin.EnableWindow(FALSE);
    ModifyStyle(WS_MINIMIZEBOX, 0);
    // Takes back the task-bar style that OnCreate adds for dialogs with a minimise button.
    ModifyStyleEx(WS_EX_APPWINDOW, 0);
}

void CSkinDlgBase::DisableMaxBtn()
{
    if (m_btnMax.GetSafeHwnd() != NULL)
        m_btnMax.EnableWindow(FALSE);
}

void CSkinDlgBase::MaxWindow()
{
    // One call toggles between maximised and normal. Going through WM_SYSCOMMAND leads to
    // OnSysCommand, which also swaps the button's picture and tip.
    SendMessage(WM_SYSCOMMAND, IsZoomed() ? SC_RESTORE : SC_MAXIMIZE);
}

void CSkinDlgBase::MinWindow()
{
    SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
}

// ---------------------------------------------------------------------------------------------
// Overridable steps

void CSkinDlgBase::CloseWindow()
{
    // Sent as WM_CLOSE, so the close button and Escape end the dialog through the same handler as
    // any other close request.
    SendMessage(WM_CLOSE);
}

void CSkinDlgBase::DoHelp()
{
}

void CSkinDlgBase::CreateTitleBarBtns()
{
    // A dialog can already be maximised when its buttons are made, so the middle button starts
    // with the picture and tip that fit the current state.
    const BOOL bZoomed = IsZoomed();
    if (m_dwBtnStyle & VLSKIN_DLG_BTN_CLOSE)
        CreateTitleBarBtn(m_btnClose, IDC_SKINDLG_BTN_CLOSE, m_btnPicIDs.uCloseID, "关闭");
    if (m_dwBtnStyle & VLSKIN_DLG_BTN_MAX)
        CreateTitleBarBtn(m_btnMax, IDC_SKINDLG_BTN_MAX,
                          bZoomed ? m_btnPicIDs.uRestoreID : m_btnPicIDs.uMaxID,
                          bZoomed ? "还原" : "最大化");
    if (m_dwBtnStyle & VLSKIN_DLG_BTN_MIN)
        CreateTitleBarBtn(m_btnMin, IDC_SKINDLG_BTN_MIN, m_btnPicIDs.uMinID, "最小化");
    if (m_dwBtnStyle & VLSKIN_DLG_BTN_HELP)
        CreateTitleBarBtn(m_btnHelp, IDC_SKINDLG_BTN_HELP, m_btnPicIDs.uHelpID, "帮助");

    // The buttons are created with empty rectangles and become visible only through this
    // placement.
    IThemePainter* pPainter = VlSkinThemeMgr::Instance()->GetPainter();
    if (pPainter != NULL)
        pPainter->SkinDlgBase_AdjustTitleBarBtns(this);
    else
        AdjustTitleBarBtns();
}

void CSkinDlgBase::CreateTitleBarBtn(CSkinButton& button, UINT nID, UINT nPicID, LPCTSTR lpszTip)
{
    // An existing button is left as it is, so calling CreateTitleBarBtns again is harmless. If
    // Create fails, the button stays without a handle, and the other methods test for that before
    // using it.
    if (button.GetSafeHwnd() != NULL)
        return;
    if (!button.Create("", kCaptionBtnStyle, CRect(0, 0, 0, 0), this, nID))
        return;
    button.SetPngPictures(m_hPicInstance, nPicID, m_strPicType, kCaptionBtnStates);
    button.SetToolTipText(lpszTip);
    button.ShowWindow(SW_SHOWNA);
}

void CSkinDlgBase::AdjustTitleBarBtns()
{
    PlaceTitleBarBtns(1);
}

void CSkinDlgBase::PlaceTitleBarBtns(int nTopOffset)
{
    // The close button anchors the row: without it no button is placed. This also covers size
    // messages that arrive before the buttons exist.
    if (m_btnClose.GetSafeHwnd() == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    const int y = rcClient.top + nTopOffset;
    const int cy = m_szPicCell[PIC_CLOSE].cy;
    // Positions run from right to left, each button starting where the previous one began. With a
    // client width of 500, a corner of 6 and cells 30 wide, close is at 464, maximise at 434,
    // minimise at 404 and help at 404 - 30 - 5 = 369. Square corners still keep 4 pixels from the
    // edge.
    int x = rcClient.right - std::max((int)m_nRoundWidth, 4) - m_szPicCell[PIC_CLOSE].cx;
    m_btnClose.MoveWindow(x, y, m_szPicCell[PIC_CLOSE].cx, cy);
    if (m_btnMax.GetSafeHwnd() != NULL)
    {
        x -= m_szPicCell[PIC_MAX].cx;
        m_btnMax.MoveWindow(x, y, m_szPicCell[PIC_MAX].cx, cy);
    }
    if (m_btnMin.GetSafeHwnd() != NULL)
    {
        x -= m_szPicCell[PIC_MIN].cx;
        m_btnMin.MoveWindow(x, y, m_szPicCell[PIC_MIN].cx, cy);
    }
    // Help stands a little apart from the window buttons.
    if (m_btnHelp.GetSafeHwnd() != NULL)
        m_btnHelp.MoveWindow(x - m_szPicCell[PIC_HELP].cx - 5, y, m_szPicCell[PIC_HELP].cx, cy);
}

BOOL CSkinDlgBase::OnEraseBkgndImpl(CDC* pDC, CRect rect)
{
    IThemePainter* pPainter = VlSkinThemeMgr::Instance()->GetPainter();
    // A painter takes over the whole background; DoEraseBkgndImpl is the version used without one.
    if (pPainter != NULL)
        pPainter->SkinDlgBase_OnDrawBkgnd(this, pDC, rect);
    else
        DoEraseBkgndImpl(pDC, rect);
    return TRUE;
}

void CSkinDlgBase::OnSwitchThemeNotify()
{
}

void CSkinDlgBase::DoEraseBkgndImpl(CDC* pDC, CRect rect)
{
    // The order matters: the bottom bar covers the lower part of the content, and the frame goes
    // last so that neither paints over it.
    OnDrawBkgnd(pDC, rect);
    OnDrawBottomBar(pDC, rect);
    OnDrawBoder(pDC, rect);
}

void CSkinDlgBase::OnDrawBkgnd(CDC* pDC, const CRect& rect)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL)
        return;
    // Mouse handling tests this same rectangle, so painting and title dragging agree on where the
    // title is.
    m_rcTitle.SetRect(rect.left, rect.top, rect.right, rect.top + (int)m_nTitleHeight);

    // Picture mode needs all three pieces. It draws no caption text; that belongs to the gradient
    // branch.
    if (m_bmpTitleLeft.GetSafeHandle() != NULL && m_bmpTitleMiddle.GetSafeHandle() != NULL &&
        m_bmpTitleRight.GetSafeHandle() != NULL)
    {
        BITMAP bmLeft, bmMiddle, bmRight;
        m_bmpTitleLeft.GetBitmap(&bmLeft);
        m_bmpTitleMiddle.GetBitmap(&bmMiddle);
        m_bmpTitleRight.GetBitmap(&bmRight);
        CDC dcPic;
        if (dcPic.CreateCompatibleDC(pDC))
        {
            CBitmap* pOld = dcPic.SelectObject(&m_bmpTitleLeft);
            pDC->BitBlt(m_rcTitle.left, m_rcTitle.top, bmLeft.bmWidth, bmLeft.bmHeight, &dcPic, 0, 0, SRCCOPY);
            // The middle piece only shows within the title bar: the content covers the rest.
            dcPic.SelectObject(&m_bmpTitleMiddle);
            // The middle is tiled between the two end pieces. In a window narrower than both
            // together, this rectangle is empty and the tiling is skipped.
            CRect rcMiddle(m_rcTitle.left + bmLeft.bmWidth, m_rcTitle.top,
                           rect.right - bmRight.bmWidth, m_rcTitle.bottom);
            CRect rcTile(0, 0, bmMiddle.bmWidth, bmMiddle.bmHeight);
            if (!rcMiddle.IsRectEmpty())
                CGdiToolBox::TileBlt(pDC, &rcMiddle, &dcPic, &rcTile);
            dcPic.SelectObject(&m_bmpTitleRight);
            pDC->BitBlt(rect.right - bmRight.bmWidth, m_rcTitle.top, bmRight.bmWidth, bmRight.bmHeight,
                        &dcPic, 0, 0, SRCCOPY);
            // A bitmap can be selected into only one DC at a time, so the member bitmaps are
            // released here for the next paint.
            dcPic.SelectObject(pOld);
        }
    }
    else
    {
        CGdiToolBox::DrawGraduateRect(pDC, m_rcTitle, m_clrTitleTop, m_clrTitleBottom);
        CString strText;
        if (GetSafeHwnd() != NULL)
            GetWindowText(strText);
        if (!strText.IsEmpty())
        {
            CRect rcText = m_rcTitle;
            rcText.left += 12;
            // Without a title font the DC's current font is used, and the null pOldFont then marks
            // that there is nothing to restore.
            CFont* pOldFont = m_fontTitle.GetSafeHandle() != NULL ? pDC->SelectObject(&m_fontTitle) : NULL;
            COLORREF clrOld = pDC->SetTextColor(m_clrTitleText);
            int nOldMode = pDC->SetBkMode(TRANSPARENT);
            pDC->DrawText(strText, &rcText, DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
            pDC->SetBkMode(nOldMode);
            pDC->SetTextColor(clrOld);
            if (pOldFont != NULL)
                pDC->SelectObject(pOldFont);
        }
    }

    // Reaches down to the window's bottom edge, so the content gradient also lies beneath the
    // bottom bar.
    m_rcContent.SetRect(rect.left, m_rcTitle.bottom, rect.right, rect.bottom);
    CGdiToolBox::DrawGraduateRect(pDC, m_rcContent, m_clrContentTop, m_clrContentBottom);
}

void CSkinDlgBase::OnDrawBoder(CDC* pDC, const CRect& rect)
{
    // A maximised window has a plain rectangular region and gets no frame.
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || (GetSafeHwnd() != NULL && IsZoomed()))
        return;
    CRgn rgn;
    // Uses the same corner values as SetRoundRectWnd, so the frame follows the window's outline.
    if (!rgn.CreateRoundRectRgn(0, 0, rect.Width(), rect.Height(), (int)m_nRoundWidth, (int)m_nRoundHeight))
        return;
    CBrush brush;
    if (!brush.CreateSolidBrush(m_clrBorder))
        return;
    pDC->FrameRgn(&rgn, &brush, m_nFrameWidth, m_nFrameWidth);
}

void CSkinDlgBase::OnDrawBottomBar(CDC* pDC, const CRect& rect)
{
    const int f = (int)m_nBottomBarHeight;
    // A height of 0 means no bar. A window lower than the bar gets none either, and m_rcBottomBar
    // keeps its last value.
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || f <= 0 || rect.Height() < f)
        return;
    // In a window 300 high with a bar of 40, the line is at row 259, the gradient covers rows 260
    // to 298, and row 299 is left as it was.
    pDC->FillSolidRect(rect.left, rect.bottom - f - 1, rect.Width(), 1, m_clrBottomLine);
    CGdiToolBox::DrawGraduateRect(pDC, CRect(rect.left, rect.bottom - f, rect.right, rect.bottom - 1),
                                  m_clrBottomTop, m_clrBottomBottom);
    m_rcBottomBar.SetRect(rect.left, rect.bottom - f - 1, rect.right, rect.bottom - 1);
}

// ---------------------------------------------------------------------------------------------
// Dialog overrides

BOOL CSkinDlgBase::OnInitDialog()
{
    CVlDlgBase::OnInitDialog();
    CWnd* pMain = FindProcessMainWnd();
    // Borrows the main window's icons, unless this dialog is itself the main window.
    if (pMain != NULL && pMain->GetSafeHwnd() != NULL && pMain->GetSafeHwnd() != m_hWnd)
    {
        SetIcon(pMain->GetIcon(TRUE), TRUE);
        SetIcon(pMain->GetIcon(FALSE), FALSE);
    }
    SetRoundRectWnd();
    CreateTitleBarBtns();
    // An empty m_strTitle keeps the caption from the dialog template.
    if (!m_strTitle.IsEmpty())
        SetWindowText(m_strTitle);
    return TRUE;
}

BOOL CSkinDlgBase::PreTranslateMessage(MSG* pMsg)
{
    // Key messages for child controls pass through here too, so Enter reaches none of them unless
    // a derived class handles it before calling this method.
    if (pMsg != NULL && pMsg->message == WM_KEYDOWN)
    {
        // Enter never ends the dialog; Escape closes it the same way as the close button.
        if (pMsg->wParam == VK_RETURN)
            return TRUE;
        if (pMsg->wParam == VK_ESCAPE)
        {
            CloseWindow();
            return TRUE;
        }
    }
    return CVlDlgBase::PreTranslateMessage(pMsg);
}

// ---------------------------------------------------------------------------------------------
// Layout, region, sizing

void CSkinDlgBase::CalWindowRects()
{
    // The setters also call this from the constructor. There is nothing to measure then, and
    // OnSize fills the rectangles once the window has a size.
    if (GetSafeHwnd() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    const int b = m_nResizeBorder, h = (int)m_nTitleHeight, f = (int)m_nBottomBarHeight;
    // The sides leave out the corners. With a border of 12 and a 500 by 300 client area, the left
    // side is (0,12,12,288) and the top-left corner is (0,0,12,12).
    m_rcBorders[BORDER_LEFT].SetRect(rc.left, rc.top + b, rc.left + b, rc.bottom - b);
    m_rcBorders[BORDER_RIGHT].SetRect(rc.right - b, rc.top + b, rc.right, rc.bottom - b);
    m_rcBorders[BORDER_TOP].SetRect(rc.left + b, rc.top, rc.right - b, rc.top + b);
    m_rcBorders[BORDER_BOTTOM].SetRect(rc.left + b, rc.bottom - b, rc.right - b, rc.bottom);
    m_rcBorders[BORDER_TOPLEFT].SetRect(rc.left, rc.top, rc.left + b, rc.top + b);
    m_rcBorders[BORDER_TOPRIGHT].SetRect(rc.right - b, rc.top, rc.right, rc.top + b);
    m_rcBorders[BORDER_BOTTOMLEFT].SetRect(rc.left, rc.bottom - b, rc.left + b, rc.bottom);
    m_rcBorders[BORDER_BOTTOMRIGHT].SetRect(rc.right - b, rc.bottom - b, rc.right, rc.bottom);
    // The title overlaps the top borders, so callers have to test the borders first.
    m_rcTitle.SetRect(rc.left, rc.top, rc.right, rc.top + h);
    m_rcContent.SetRect(rc.left, rc.top + h, rc.right, rc.bottom - f);
    m_rcBottomBar.SetRect(rc.left, rc.bottom - f, rc.right, rc.bottom);
}

int CSkinDlgBase::HitTestBorder(CPoint point) const
{
    // Corners come before sides, which decides the result when a small window makes the rectangles
    // overlap. At a width of 20 the bottom corners span 0 to 12 and 8 to 20, and x = 10 counts as
    // bottom right. Lists each border once.
    static const int kOrder[] = {
        BORDER_BOTTOMRIGHT, BORDER_BOTTOMLEFT, BORDER_TOPRIGHT, BORDER_TOPLEFT,
        BORDER_BOTTOM, BORDER_TOP, BORDER_RIGHT, BORDER_LEFT,
    };
    for (int i = 0; i < BORDER_COUNT; ++i)
        if (m_rcBorders[kOrder[i]].PtInRect(point))
            return kOrder[i];
    // BORDER_COUNT means no border was hit. Callers must check for it before indexing
    // kBorderCursors or kBorderSizeCodes.
    return BORDER_COUNT;
}

BOOL CSkinDlgBase::IsInDisableBtnRect(CPoint point)
{
    // Windows passes mouse input over a disabled child to its parent, so a click on a greyed
    // button arrives at the dialog. This test keeps such a click from sizing, moving or maximising
    // it.
    CSkinButton* buttons[] = { &m_btnMin, &m_btnMax };
    for (int i = 0; i < 2; ++i)
    {
        if (buttons[i]->GetSafeHwnd() == NULL || buttons[i]->IsWindowEnabled())
            continue;
        CRect rc;
        buttons[i]->GetWindowRect(&rc);
        // GetWindowRect answers in screen coordinates, while the mouse point is relative to the
        // client area.
        ScreenToClient(&rc);
        if (rc.PtInRect(point))
            return TRUE;
    }
    return FALSE;
}

void CSkinDlgBase::HandleCursorOnBorder(CPoint point)
{
    if (!m_bResizable || IsZoomed() || IsInDisableBtnRect(point))
        return;
    const int n = HitTestBorder(point);
    if (n != BORDER_COUNT)
        ::SetCursor(::LoadCursor(NULL, kBorderCursors[n]));
}

BOOL CSkinDlgBase::ProcessResize(CPoint point)
{
    if (IsZoomed() || IsInDisableBtnRect(point))
        return FALSE;
    // The system's loops take the cursor position in screen coordinates.
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    const LPARAM lParam = MAKELPARAM(ptScreen.x, ptScreen.y);
    const int n = HitTestBorder(point);
    // Borders win over the title: in a resizable dialog the top 12 pixels size the window. In a
    // fixed one they fall through to the title test and move it.
    if (n != BORDER_COUNT && m_bResizable)
    {
        ::SetCursor(::LoadCursor(NULL, kBorderCursors[n]));
        // The sizing code goes into the low bits of the command: the right edge gives 0xF000 + 2 =
        // 0xF002. The call returns only when the user has finished dragging, and the redraw
        // follows that.
        SendMessage(WM_SYSCOMMAND, SC_SIZE + kBorderSizeCodes[n], lParam);
        RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        return TRUE;
    }
    if (m_bTitleBarDrag && m_rcTitle.PtInRect(point))
    {
        SendMessage(WM_SYSCOMMAND, kMoveByCaption, lParam);
        return TRUE;
    }
    return FALSE;
}

void CSkinDlgBase::ApplyWindowRgn(HRGN hRgn)
{
    if (hRgn == NULL)
        return;
    // The system owns the region once it accepted it.
    if (SetWindowRgn(hRgn, TRUE) == 0)
        ::DeleteObject(hRgn);
}

void CSkinDlgBase::SetRoundRectWnd()
{
    CRect rc;
    // The client area equals the whole window because OnNcCalcSize reserves nothing, so its size
    // can serve for the window region.
    GetClientRect(&rc);
    ApplyWindowRgn(::CreateRoundRectRgn(0, 0, rc.Width(), rc.Height(), (int)m_nRoundWidth, (int)m_nRoundHeight));
}

void CSkinDlgBase::SetRectangleWnd()
{
    CRect rc;
    GetClientRect(&rc);
    ApplyWindowRgn(::CreateRectRgn(0, 0, rc.Width(), rc.Height()));
}

// ---------------------------------------------------------------------------------------------
// Message handlers

int CSkinDlgBase::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    int nResult = CVlDlgBase::OnCreate(lpCreateStruct);
    // m_dwBtnStyle is read both as button flags and as window style bits; only the maximise and
    // minimise box bits are passed on to the window.
    if (m_dwBtnStyle & (VLSKIN_DLG_BTN_CLOSE | VLSKIN_DLG_BTN_MAX | VLSKIN_DLG_BTN_MIN))
        ModifyStyle(0, m_dwBtnStyle & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX));
    // A dialog that can be minimised needs a task-bar button to come back from.
    if (m_dwBtnStyle & VLSKIN_DLG_BTN_MIN)
        ModifyStyleEx(0, WS_EX_APPWINDOW);
    return nResult;
}

void CSkinDlgBase::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*)
{
    // No default processing: the client area is the whole window.
}

void CSkinDlgBase::OnNcPaint()
{
    // Nothing is non-client.
}

BOOL CSkinDlgBase::OnEraseBkgnd(CDC* pDC)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL)
        return FALSE;
    CRect rc;
    GetClientRect(&rc);
    // If the buffer cannot be made, nothing is drawn, but TRUE still tells Windows that the
    // erasing is done.
    if (!CGdiToolBox::CreateBackgroundDC(&m_dcBkgnd, &m_bmpBkgnd, pDC, rc.Width(), rc.Height()))
        return TRUE;
    BOOL bResult = OnEraseBkgndImpl(&m_dcBkgnd, rc);
    // Drawing off screen and copying once avoids flicker. The buffer keeps its content afterwards,
    // and OnChildBkgnd answers from it.
    pDC->BitBlt(0, 0, rc.Width(), rc.Height(), &m_dcBkgnd, 0, 0, SRCCOPY);
    return bResult;
}

void CSkinDlgBase::OnSize(UINT nType, int cx, int cy)
{
    Invalidate(FALSE);
    CVlDlgBase::OnSize(nType, cx, cy);
    // Keeps the window region in step with the new size; a region left from a smaller size would
    // cut off the enlarged window.
    if (IsZoomed())
        SetRectangleWnd();
    else
        SetRoundRectWnd();
    // Borders and title are hit-tested from stored rectangles, so they must be recalculated at
    // every size change.
    CalWindowRects();
    IThemePainter* pPainter = VlSkinThemeMgr::Instance()->GetPainter();
    if (pPainter != NULL)
        pPainter->SkinDlgBase_AdjustTitleBarBtns(this);
    else
        AdjustTitleBarBtns();
}

void CSkinDlgBase::OnMouseMove(UINT nFlags, CPoint point)
{
    // A leave request is good for one notice, so it is made once per visit and again after
    // OnMouseLeave clears the flag. If the request fails, the flag stays FALSE and the next move
    // tries again.
    if (!m_bMouseTracked)
    {
        TRACKMOUSEEVENT tme = { sizeof(tme), TME_LEAVE, m_hWnd, 0 };
        m_bMouseTracked = ::_TrackMouseEvent(&tme);
    }
    HandleCursorOnBorder(point);
    CVlDlgBase::OnMouseMove(nFlags, point);
}

void CSkinDlgBase::OnMouseLeave()
{
    m_bMouseTracked = FALSE;
    if (m_bResizable)
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
}

void CSkinDlgBase::OnLButtonDown(UINT nFlags, CPoint point)
{
    CVlDlgBase::OnLButtonDown(nFlags, point);
    // May not return until a drag has ended, since sizing and moving run inside the command it
    // sends.
    ProcessResize(point);
}

void CSkinDlgBase::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CVlDlgBase::OnLButtonDblClk(nFlags, point);
    if (!(m_dwBtnStyle & VLSKIN_DLG_BTN_MAX))
        return;
    // A disabled maximise button also turns off maximising by double-click.
    if (m_btnMax.GetSafeHwnd() != NULL && !m_btnMax.IsWindowEnabled())
        return;
    if (!IsInDisableBtnRect(point) && m_rcTitle.PtInRect(point))
        MaxWindow();
}

void CSkinDlgBase::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    CVlDlgBase::OnGetMinMaxInfo(lpMMI);
    MONITORINFO mi;
    // GetMonitorInfo requires the structure size to be filled in beforehand.
    mi.cbSize = sizeof(mi);
    HMONITOR hMonitor = ::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTOPRIMARY);
    if (hMonitor != NULL && ::GetMonitorInfo(hMonitor, &mi))
    {
        // A maximised window covers the work area; the position is relative to the monitor,
        // so a task bar at the top or the left is not covered.
        lpMMI->ptMaxSize.x = mi.rcWork.right - mi.rcWork.left;
        lpMMI->ptMaxSize.y = mi.rcWork.bottom - mi.rcWork.top;
        // For a 1920 by 1080 monitor with a 40-pixel task bar at the top, the size becomes 1920 by
        // 1040 and the position (0,40). Subtracting the monitor's origin gives the same result on
        // a second screen.
        lpMMI->ptMaxPosition.x = mi.rcWork.left - mi.rcMonitor.left;
        lpMMI->ptMaxPosition.y = mi.rcWork.top - mi.rcMonitor.top;
    }
    lpMMI->ptMinTrackSize.x = m_nMinTrackWidth;
    lpMMI->ptMinTrackSize.y = m_nMinTrackHeight;
}

void CSkinDlgBase::OnSysCommand(UINT nID, LPARAM lParam)
{
    // Windows uses the low four bits itself: 0xF032 is still SC_MAXIMIZE (0xF030), so they are
    // masked off before comparing.
    const UINT nCommand = nID & 0xFFF0;
    const BOOL bMaxOrRestore = nCommand == SC_MAXIMIZE || nCommand == SC_RESTORE;
    if (bMaxOrRestore)
        Invalidate(TRUE);
    CVlDlgBase::OnSysCommand(nID, lParam);
    // The default handling runs arbitrary message handlers, so the window and the button are
    // checked again before use.
    if (!bMaxOrRestore || GetSafeHwnd() == NULL || m_btnMax.GetSafeHwnd() == NULL)
        return;
    // Loaded as at creation, pre-multiplied, so the new picture blends with clean edges.
    const BOOL bZoomed = IsZoomed();
    m_btnMax.SetPngPictures(m_hPicInstance, bZoomed ? m_btnPicIDs.uRestoreID : m_btnPicIDs.uMaxID,
                            m_strPicType, kCaptionBtnStates);
    m_btnMax.SetToolTipText(bZoomed ? "还原" : "最大化");
    m_btnMax.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CSkinDlgBase::OnBtnClose()
{
    // The button handlers go through the overridable steps, so a derived class changes the
    // behaviour there and not in the message map.
    CloseWindow();
}

void CSkinDlgBase::OnBtnMax()
{
    MaxWindow();
}

void CSkinDlgBase::OnBtnMin()
{
    MinWindow();
}

void CSkinDlgBase::OnBtnHelp()
{
    DoHelp();
}

BOOL CSkinDlgBase::OnHelpInfo(HELPINFO*)
{
    // F1 is marked as handled and does nothing more; the help button is what leads to DoHelp.
    return TRUE;
}

LRESULT CSkinDlgBase::OnChildBkgnd(WPARAM wParam, LPARAM lParam)
{
    // Answers from the picture of the last erase, so a child sees the background as it was last
    // painted.
    return CGdiToolBox::AnswerChildBackground(&m_dcBkgnd, wParam, lParam);
}

LRESULT CSkinDlgBase::OnSwitchTheme(WPARAM, LPARAM)
{
    // Settings the previous theme made at construction are not reapplied here; an override of
    // OnSwitchThemeNotify can do that.
    OnSwitchThemeNotify();
    return 1;
}
