/*
 * Turns a push button into an owner-drawn one that shows one frame of a picture strip for its
 * current state. A load releases the old strip, fills m_image and ends in OnPictureLoaded, which
 * derives the frame size and asks AdjustButtonSize to fit the window to it. Painting starts in
 * OnPaint, which lays the background into a memory DC and lets the system's button painting come
 * back through DrawItem; ComposeDrawItem then picks the state and runs the virtual drawing steps.
 * The mouse handlers maintain m_bHover, which ChooseState reads. Text, colours and pictures may be
 * set before the window exists, because the steps that need a window check for it.
 */
#include "stdafx.h"
#include "controls/buttons/SkinButton.h"
#include "core/GdiToolBox.h"
#include "core/MemDC.h"
#include "core/CLog4C.h"
#include "core/VelaSkinApi.h"
#include "core/VlSkinThemeMgr.h"

namespace
{

// A marker rather than a colour: an RGB COLORREF has a zero high byte, so even white, 0x00FFFFFF,
// does not collide with it.
const COLORREF kParentBackground = 0xFFFFFFFF;
// Caption margin on the left and on the right.
const int kTextMargin = 4;

} // namespace

IMPLEMENT_DYNAMIC(CSkinButton, CButton)

BEGIN_MESSAGE_MAP(CSkinButton, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEHOVER()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

CSkinButton::CSkinButton()
    : m_pBitmap(NULL),
      m_clrBackground(kParentBackground),
      m_nStripWidth(0),
      m_nStripHeight(0),
      m_nFrameWidth(0),
      m_bUseButtonText(FALSE),
      m_clrText(0x444444),
      m_clrDisabledText(0x646464),
      m_bCustomCursor(FALSE),
      m_hCursor(NULL),
      m_bTracking(FALSE),
      m_bHover(FALSE),
      m_nAdjustedWidth(0),
      m_nAdjustedHeight(0),
      m_hPaintDC(NULL)
{
    // The caption font until SetFont replaces it. A positive height is the cell height, so 12
    // includes the internal leading.
    m_font.CreateFont(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY,
                      DEFAULT_PITCH | FF_DONTCARE, NULL);
}

CSkinButton::~CSkinButton()
{
    ReleasePicture();
    if (::IsWindow(m_toolTip.GetSafeHwnd()))
        m_toolTip.DestroyWindow();
}

void CSkinButton::ReleasePicture()
{
    if (m_pBitmap != NULL)
    {
        // The wrapper only names the handle; the picture owns and deletes it.
        m_pBitmap->Detach();
        // With the handle detached, the destructor has nothing to free. Left attached, it would
        // delete the bitmap that m_image.Destroy releases just below.
        delete m_pBitmap;
        m_pBitmap = NULL;
    }
    m_image.Destroy();
    m_nStripWidth = 0;
    m_nStripHeight = 0;
    m_nFrameWidth = 0;
}

// Common end of the loaders. It expects a filled m_image, no earlier wrapper in m_pBitmap and a
// positive count, which the loaders check before they touch the old strip, so the division below
// cannot be by zero.
void CSkinButton::OnPictureLoaded(int count, BOOL bPreMultiply)
{
    m_nStripWidth = m_image.GetWidth();
    m_nStripHeight = m_image.GetHeight();
    // Rounds down: a strip 400 wide with 5 frames gives 80 each, while one 403 wide also gives 80
    // and its last 3 columns are not used.
    m_nFrameWidth = m_nStripWidth / count;
    // Changes the pixels in place, so it must run just once per load; a second pass would darken
    // the translucent pixels again.
    if (bPreMultiply)
        CGdiToolBox::PreMultiplyAlpha((HBITMAP)m_image);
    m_pBitmap = new CGdiObject;
    m_pBitmap->Attach((HBITMAP)m_image);
    // Virtual, so a derived class can decline the resize, as CVlIconButtonV2 does.
    AdjustButtonSize();
}

BOOL CSkinButton::SetButtonBitmaps(HINSTANCE hInst, UINT id, CString type, int count)
{
    if (count <= 0)
        return FALSE;
    ReleasePicture();
    if (type == "Bitmap")
    {
        HBITMAP hBitmap = (HBITMAP)::LoadImage(hInst, MAKEINTRESOURCE(id), IMAGE_BITMAP, 0, 0,
                                               LR_CREATEDIBSECTION);
        if (hBitmap == NULL)
            return FALSE;
        // From here m_image owns the bitmap, and ReleasePicture deletes it through
        // m_image.Destroy.
        m_image.Attach(hBitmap);
    }
    else if (!CGdiToolBox::LoadImageFromResource(&m_image, hInst, id, type))
    {
        return FALSE;
    }
    OnPictureLoaded(count, FALSE);
    return TRUE;
}

BOOL CSkinButton::SetButtonBitmaps(const CString& path, int count)
{
    if (count <= 0)
        return FALSE;
    ReleasePicture();
    if (!CGdiToolBox::LoadImageFromDisk(&m_image, path))
    {
        CString message;
        message.Format("[ERROR]: Load image from disk failed!Error code:%d.", (int)::GetLastError());
        CLog4C::GetInstance()->WriteLog(message, 3);
        return FALSE;
    }
    OnPictureLoaded(count, FALSE);
    return TRUE;
}

BOOL CSkinButton::SetPngPictures(HINSTANCE hInst, UINT id, CString type, int count)
{
    if (count <= 0)
        return FALSE;
    ReleasePicture();
    if (!CGdiToolBox::LoadImageFromResource(&m_image, hInst, id, type))
        return FALSE;
    OnPictureLoaded(count, TRUE);
    return TRUE;
}

// Unlike the file version of SetButtonBitmaps, a failed load is reported through the return value
// alone and not logged here.
BOOL CSkinButton::SetPngPictures(const CString& path, int count)
{
    if (count <= 0)
        return FALSE;
    ReleasePicture();
    if (!CGdiToolBox::LoadImageFromDisk(&m_image, path))
        return FALSE;
    OnPictureLoaded(count, TRUE);
    return TRUE;
}

BOOL CSkinButton::LoadVlSkinBtnPic(VLSKIN_SKBTN_PIC pic)
{
    if (pic == VLSKIN_SKBTN_REFRESH)
        return SetPngPictures(VelaSkinGetResourceHandle(), VlGetSkinBtnPicID(pic), "PNG", 5);
    // No such picture: the load fails and leaves the button without one.
    return SetButtonBitmaps(VelaSkinGetResourceHandle(), 0, "Bitmap", 5);
}

// Before the window exists only the text is stored, since there is no client width to compare it
// with. Call SetFont first where both are used: the width is measured with the font held at this
// moment.
void CSkinButton::SetButtonText(CString text)
{
    m_strButtonText = text;
    m_bUseButtonText = TRUE;
    if (!::IsWindow(GetSafeHwnd()))
        return;

    // Measured in m_font, the font OnDrawText uses, against the client width less both margins. A
    // client 80 wide leaves 72, so a caption of 73 goes to the tool tip. A caption that fits sends
    // an empty text, which replaces any tip text set earlier.
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&m_font);
    CSize size = dc.GetTextExtent(text);
    dc.SelectObject(pOldFont);
    CRect rcClient;
    GetClientRect(&rcClient);
    // A caption cut by the ellipsis is shown whole in the tool tip.
    SetToolTipText(size.cx > rcClient.Width() - 2 * kTextMargin ? text : CString());
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// The control is created once, and only after the button has a window. The text itself is kept in
// m_strToolTip, and OnMouseHover hands it to the control, so later calls need only store it.
void CSkinButton::SetToolTipText(CString text)
{
    if (!::IsWindow(m_toolTip.GetSafeHwnd()) && ::IsWindow(GetSafeHwnd()))
    {
        EnableToolTips(TRUE);
        if (m_toolTip.Create(this, 0))
        {
            m_toolTip.AddTool(this, text);
            m_toolTip.Activate(TRUE);
            IThemePainter* pPainter = VlSkinThemeMgr::Instance()->GetPainter();
            if (pPainter != NULL)
                pPainter->ToolTipCtrl_Init(&m_toolTip);
        }
    }
    m_strToolTip = text;
}

void CSkinButton::SetTextColor(DWORD normal, DWORD disabled)
{
    m_clrText = normal;
    m_clrDisabledText = disabled;
}

void CSkinButton::SetBackgroundColor(DWORD color)
{
    m_clrBackground = color;
}

// Any call switches to the custom cursor, even one with a null handle; OnSetCursor then passes
// null to the system, which hides the pointer over the button.
void CSkinButton::SetCursor(HICON cursor)
{
    m_bCustomCursor = TRUE;
    m_hCursor = cursor;
}

// Replaces the font object held by m_font, so it must not be called while a drawing step has that
// font selected. A positive height is a cell height, a negative one a character height. A face
// name longer than 31 characters is cut to fit the LOGFONT field.
void CSkinButton::SetFont(CString face, int height)
{
    m_font.DeleteObject();
    LOGFONT lf;
    ::ZeroMemory(&lf, sizeof(lf));
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    ::lstrcpyn(lf.lfFaceName, face, LF_FACESIZE);
    m_font.CreateFontIndirect(&lf);
}

void CSkinButton::AdjustButtonSize()
{
    // Remembered first: the move below comes back through WM_SIZE.
    m_nAdjustedWidth = m_nFrameWidth;
    m_nAdjustedHeight = m_nStripHeight;
    // Without a window only the target size is recorded; a later WM_SIZE with a different size
    // makes OnSize call here again and apply it.
    if (!::IsWindow(GetSafeHwnd()))
        return;
    // GetWindowRect answers in screen coordinates, but MoveWindow places a child relative to its
    // parent's client area. Without the conversion the button would jump by the parent's position
    // on the screen.
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    CWnd* pParent = GetParent();
    if (pParent != NULL)
        pParent->ScreenToClient(&rcWindow);
    MoveWindow(rcWindow.left, rcWindow.top, m_nAdjustedWidth, m_nAdjustedHeight, TRUE);
}

// The order of the tests is the priority. A disabled button under the mouse stays disabled, a
// pressed one looks pressed although it is also hovered, and focus shows only when none of the
// others applies. Hover comes from m_bHover, which the mouse handlers maintain, and not from
// itemState.
CSkinButton::BUTTON_STATE CSkinButton::ChooseState(UINT itemState) const
{
    if (itemState & ODS_DISABLED)
        return BTN_STATE_DISABLED;
    if (itemState & ODS_SELECTED)
        return BTN_STATE_PRESSED;
    if (m_bHover)
        return BTN_STATE_HOVER;
    if (itemState & ODS_FOCUS)
        return BTN_STATE_FOCUSED;
    return BTN_STATE_NORMAL;
}

// The flag decides, not the text: after SetButtonText with an empty string the caption is empty,
// even if the window text is not.
CString CSkinButton::GetCaption() const
{
    if (m_bUseButtonText)
        return m_strButtonText;
    CString text;
    if (::IsWindow(GetSafeHwnd()))
        GetWindowText(text);
    return text;
}

void CSkinButton::DrawBackground(CDC* pDC, const CRect& rect)
{
    // In the parent case rect plays no part, as only the button and the DC are passed on; rect
    // limits just the solid fill.
    if (m_clrBackground == kParentBackground)
        CGdiToolBox::DrawParentBackground(this, pDC);
    else
        pDC->FillSolidRect(&rect, m_clrBackground);
}

void CSkinButton::DrawBackground(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    DrawBackground(pDC, rcClient);
}

void CSkinButton::DrawFrame(CDC* pDC, const CRect& rect, int nFrame)
{
    // Frames lie side by side, so frame 2 of 80-pixel frames starts at x = 160. In a strip of 240,
    // index 4 would start at 320, past the end, and falls back to the first frame.
    int x = nFrame * m_nFrameWidth;
    if (x >= m_nStripWidth)
        x = 0;
    m_image.Draw(pDC->GetSafeHdc(), rect, CRect(x, 0, x + m_nFrameWidth, m_nStripHeight));
}

// Puts the text colour and background mode back afterwards, so a caller sharing the DC for further
// drawing finds them unchanged.
void CSkinButton::DrawCaption(CDC* pDC, const CString& caption, const CRect& rect, UINT nFormat,
                              BUTTON_STATE state)
{
    CRect rcText(rect);
    int nOldMode = pDC->SetBkMode(TRANSPARENT);
    COLORREF clrOld = pDC->SetTextColor(state == BTN_STATE_DISABLED ? m_clrDisabledText : m_clrText);
    pDC->DrawText(caption, &rcText, nFormat);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
}

void CSkinButton::ComposeDrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct, BOOL bFillBackground,
                                  const std::function<void(CDC*, const CRect&, BUTTON_STATE)>& draw)
{
    if (lpDrawItemStruct == NULL || lpDrawItemStruct->hDC == NULL)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rcItem(lpDrawItemStruct->rcItem);
    BUTTON_STATE state = ChooseState(lpDrawItemStruct->itemState);
    // The request belongs to the paint in progress when its DC is the one OnPaint published. The
    // background is already in that memory DC, so the drawing goes straight in; a second buffer
    // would be wasted. Any other DC gets its own CMemDC, with the background filled here if the
    // caller does not paint one.
    if (lpDrawItemStruct->hDC == m_hPaintDC)
    {
        draw(pDC, rcItem, state);
        return;
    }
    CMemDC memDC(pDC, &rcItem);
    if (bFillBackground)
        DrawBackground(&memDC);
    draw(&memDC, rcItem, state);
}

void CSkinButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // Picture first, caption over it. Both steps are virtual, so a derived class can replace one
    // and keep the buffering and state choice.
    ComposeDrawItem(lpDrawItemStruct, TRUE, [this](CDC* pDC, const CRect& rect, BUTTON_STATE state) {
        OnDrawPicture(pDC, rect, state);
        OnDrawText(pDC, rect, state);
    });
}

void CSkinButton::OnDrawPicture(CDC* pDC, const CRect& rect, BUTTON_STATE state)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL || m_image.IsNull() || m_pBitmap == NULL)
        return;
    // The state's numeric value serves as the frame index, so the order of frames in the strip
    // must match BUTTON_STATE.
    DrawFrame(pDC, rect, (int)state);
}

void CSkinButton::OnDrawText(CDC* pDC, const CRect& rect, BUTTON_STATE state)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL)
        return;
    CString caption = GetCaption();
    if (caption.IsEmpty())
        return;
    CRect rcText(rect);
    // The same margin SetButtonText subtracts; if they differed, a caption could be cut without
    // appearing in the tool tip.
    rcText.DeflateRect(kTextMargin, 0);
    CFont* pOldFont = pDC->SelectObject(&m_font);
    DrawCaption(pDC, caption, rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, state);
    pDC->SelectObject(pOldFont);
}

void CSkinButton::PreSubclassWindow()
{
    // Only the type bits change: OR-ing BS_OWNERDRAW into them would make other types.
    UINT nStyle = (UINT)(GetStyle() & 0xFFFF);
    // A group box has type 7, and 7 OR 0xB gives 0xF, not BS_OWNERDRAW. Clearing the type bits
    // first gives 0xB, while other button style bits are kept.
    SendMessage(BM_SETSTYLE, (nStyle & ~(UINT)BS_TYPEMASK) | BS_OWNERDRAW, TRUE);
    CButton::PreSubclassWindow();
}

// The tool tip has no view of the button's mouse messages unless they are relayed here. Returning
// TRUE for the space key ends its handling before it reaches the button; other messages go on to
// the base class.
BOOL CSkinButton::PreTranslateMessage(MSG* pMsg)
{
    if (::IsWindow(m_toolTip.GetSafeHwnd()))
        m_toolTip.RelayEvent(pMsg);
    // The space bar never presses an image button.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_SPACE)
        return TRUE;
    return CButton::PreTranslateMessage(pMsg);
}

// Windows reports hover and leave only on request, and a request ends with the leave. m_bTracking
// keeps further moves from asking again; if the request fails it stays FALSE and the next move
// retries. The 1 ms hover time makes the hover look appear almost at once.
void CSkinButton::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bTracking)
    {
        TRACKMOUSEEVENT tme;
        tme.cbSize = sizeof(tme);
        tme.dwFlags = TME_HOVER | TME_LEAVE;
        tme.hwndTrack = m_hWnd;
        tme.dwHoverTime = 1;
        m_bTracking = ::_TrackMouseEvent(&tme);
    }
    CButton::OnMouseMove(nFlags, point);
}

void CSkinButton::OnMouseHover(UINT, CPoint)
{
    if (::IsWindow(m_toolTip.GetSafeHwnd()))
    {
        m_toolTip.UpdateTipText(m_strToolTip, this);
        m_toolTip.Update();
    }
    m_bHover = TRUE;
    Invalidate(TRUE);
}

void CSkinButton::OnMouseLeave()
{
    if (::IsWindow(m_toolTip.GetSafeHwnd()))
    {
        // Emptied while the mouse is away; OnMouseHover puts m_strToolTip back.
        m_toolTip.UpdateTipText("", this);
        m_toolTip.Update();
    }
    // Lets the next OnMouseMove request tracking again; without this the hover look would appear
    // only on the first visit.
    m_bTracking = FALSE;
    m_bHover = FALSE;
    Invalidate(TRUE);
}

void CSkinButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    CButton::OnLButtonDown(nFlags, point);
}

void CSkinButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    CButton::OnLButtonUp(nFlags, point);
}

BOOL CSkinButton::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_bCustomCursor)
    {
        ::SetCursor(m_hCursor);
        // TRUE stops further handling, which would otherwise set the default cursor again.
        return TRUE;
    }
    return CButton::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CSkinButton::OnEraseBkgnd(CDC*)
{
    // The whole client area is painted in WM_PAINT.
    return TRUE;
}

void CSkinButton::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CMemDC memDC(&dc, &rcClient);
    // Done here because ComposeDrawItem skips the background when it draws into this DC.
    DrawBackground(&memDC);
    // The system's owner-draw painting sends WM_DRAWITEM, reflected to DrawItem with this DC.
    HDC hOuterPaintDC = m_hPaintDC;
    // Must be set before DefWindowProc, since the WM_DRAWITEM it causes arrives during that call
    // and is recognised by this handle.
    m_hPaintDC = memDC.GetSafeHdc();
    DefWindowProc(WM_PAINT, (WPARAM)memDC.GetSafeHdc(), 0);
    // Restoring the earlier value instead of NULL keeps an outer paint working if paints nest. It
    // also keeps a later request from being matched against a DC that no longer exists.
    m_hPaintDC = hOuterPaintDC;
}

// Undoes a size the host imposes. If an 80 by 24 button is stretched to 100 by 30,
// AdjustButtonSize moves it back, and the WM_SIZE from that move matches the remembered size,
// which ends the recursion.
void CSkinButton::OnSize(UINT nType, int cx, int cy)
{
    CButton::OnSize(nType, cx, cy);
    if (cx != m_nAdjustedWidth || cy != m_nAdjustedHeight)
        AdjustButtonSize();
}

void CSkinButton::OnWindowPosChanged(WINDOWPOS* lpwndpos)
{
    CButton::OnWindowPosChanged(lpwndpos);
    // A move needs a full repaint too, as another part of the parent may now lie behind the
    // button.
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
