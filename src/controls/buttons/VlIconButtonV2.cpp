/*
 * Draws a picture and a caption as one centred block over a background that gains a rounded
 * gradient while hovered or pressed. DrawItem passes through the base class's ComposeDrawItem to
 * OnDrawBtn, which paints the background, measures the caption and places both parts. Loading,
 * state choice and hover tracking are inherited, but the picture frame is chosen by enabled or
 * disabled alone. The window size stays with the host because AdjustButtonSize does nothing.
 */
#include "stdafx.h"
#include "controls/buttons/VlIconButtonV2.h"
#include "core/GdiToolBox.h"
#include "core/VlSkinThemeMgr.h"

namespace
{

// Space between the picture and the caption.
const int kPictureGap = 4;

} // namespace

BEGIN_MESSAGE_MAP(CVlIconButtonV2, CSkinButton)
END_MESSAGE_MAP()

CVlIconButtonV2::CVlIconButtonV2()
    : m_clrBorder(0xD9D2CA),
      m_clrHoverFrom(0xFEFBF6),
      m_clrHoverTo(0xE7E5E2),
      m_clrClickedFrom(0xE6E6E6),
      m_clrClickedTo(0xDCDCDC)
{
    // Assigned in the body because these members belong to the base class, whose constructor has
    // already given them its own defaults.
    m_clrText = 0x444444;
    m_clrDisabledText = 0xB4B4B4;
}

CVlIconButtonV2::~CVlIconButtonV2()
{
}

BOOL CVlIconButtonV2::SetIconPictures(HINSTANCE hInst, UINT id, CString type, int count)
{
    // count divides the strip, so a wrong value changes the frame width: a 32-pixel strip gives 16
    // per frame with a count of 2.
    return SetPngPictures(hInst, id, type, count);
}

BOOL CVlIconButtonV2::SetIconPictures(const CString& path, int count)
{
    return SetPngPictures(path, count);
}

void CVlIconButtonV2::SetHoverBackgroundColor(DWORD from, DWORD to)
{
    m_clrHoverFrom = from;
    m_clrHoverTo = to;
}

void CVlIconButtonV2::SetClickedBackgroundColor(DWORD from, DWORD to)
{
    m_clrClickedFrom = from;
    m_clrClickedTo = to;
}

void CVlIconButtonV2::SetBorderColor(DWORD color)
{
    m_clrBorder = color;
}

// OnPictureLoaded and the inherited OnSize both end here, so neither a new picture nor a resize by
// the host changes the window's size.
void CVlIconButtonV2::AdjustButtonSize()
{
}

void CVlIconButtonV2::PreSubclassWindow()
{
    CSkinButton::PreSubclassWindow();
    // The theme gets the button when it is attached to its window, so colours meant to override
    // the theme's should be set after that.
    IThemePainter* pPainter = VlSkinThemeMgr::Instance()->GetPainter();
    if (pPainter != NULL)
        pPainter->VlIconButtonV2_Init(this);
}

void CVlIconButtonV2::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // OnDrawBtn paints its own background.
    ComposeDrawItem(lpDrawItemStruct, FALSE, [this](CDC* pDC, const CRect& rect, BUTTON_STATE state) {
        OnDrawBtn(pDC, rect, state);
    });
}

void CVlIconButtonV2::OnDrawBtnBackground(CDC* pDC, const CRect& rect, BUTTON_STATE state)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL)
        return;
    // Filled over the whole rectangle first, since the corners outside the rounded region are not
    // covered by the gradient.
    DrawBackground(pDC, rect);
    if (state != BTN_STATE_HOVER && state != BTN_STATE_PRESSED)
        return;

    const BOOL bHover = state == BTN_STATE_HOVER;
    CRgn rgn;
    if (!rgn.CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, 2, 2))
        return;
    // The gradient fills a plain rectangle, so the clip gives it its rounded corners. The DC keeps
    // a copy of the region, which leaves rgn usable for the frame line below.
    pDC->SelectClipRgn(&rgn);
    CGdiToolBox::DrawGraduateRect(pDC, rect, bHover ? m_clrHoverFrom : m_clrClickedFrom,
                                  bHover ? m_clrHoverTo : m_clrClickedTo);
    // Drops the clip so that the picture and caption drawn next are not limited by it.
    pDC->SelectClipRgn(NULL);
    CBrush brush(m_clrBorder);
    pDC->FrameRgn(&rgn, &brush, 1, 1);
}

void CVlIconButtonV2::OnDrawBtn(CDC* pDC, const CRect& rect, BUTTON_STATE state)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL)
        return;
    OnDrawBtnBackground(pDC, rect, state);

    CRect rcContent(rect);
    rcContent.DeflateRect(2, 1);
    // The right side loses 2 more pixels than the left: a width of 100 leaves 2 to 96, which is
    // 94.
    rcContent.right -= 2;

    CString caption = GetCaption();
    CFont* pOldFont = pDC->SelectObject(&m_font);
    int nTextWidth = caption.IsEmpty() ? 0 : pDC->GetTextExtent(caption).cx;

    // Picture and caption are centred together.
    int nBlockWidth = m_nFrameWidth + (nTextWidth > 0 ? nTextWidth + kPictureGap : 0);
    // With a 16-pixel frame and a 40-pixel caption the block is 60, so d = (94 - 60) / 2 = 17. The
    // content spans 19 to 79, the picture 19 to 35 and the caption 39 to 79. A block that is too
    // wide starts at the left edge, and the caption ends in an ellipsis.
    if (rcContent.Width() > nBlockWidth)
    {
        int d = (rcContent.Width() - nBlockWidth) / 2;
        rcContent.DeflateRect(d, 0);
    }

    if (m_pBitmap != NULL && !m_image.IsNull())
    {
        CRect rcPicture(rcContent);
        rcPicture.right = rcPicture.left + m_nFrameWidth;
        // A lower strip is centred at its own height; a higher one keeps the content height, and
        // DrawFrame squeezes it to fit.
        if (m_nStripHeight < rcPicture.Height())
        {
            rcPicture.top += (rcPicture.Height() - m_nStripHeight) / 2;
            rcPicture.bottom = rcPicture.top + m_nStripHeight;
        }
        // The second frame is the disabled look; a one-frame strip has none.
        DrawFrame(pDC, rcPicture, state == BTN_STATE_DISABLED ? 1 : 0);
        rcContent.left += m_nFrameWidth + kPictureGap;
    }

    // Has no DT_CENTER, because rcContent already starts where the centred block puts the caption.
    if (!caption.IsEmpty())
        DrawCaption(pDC, caption, rcContent, DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, state);
    pDC->SelectObject(pOldFont);
}
