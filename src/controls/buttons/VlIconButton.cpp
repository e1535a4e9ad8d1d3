/*
 * Draws a single icon centred in the button in place of the base class's picture strip, and owns
 * that icon. AttachIcon measures the icon once, and OnDrawPicture uses the stored size at each
 * paint. State, hover tracking and buffering come from CSkinButton; the caption and the size lock
 * are overridden away.
 */
#include "stdafx.h"
#include "controls/buttons/VlIconButton.h"

namespace
{

// Fill of the square behind the icon while the mouse is over the button.
const COLORREF kHoverFill = 0xD2BDB6;
// Added on each side, so a 16 by 16 icon gets a 24 by 24 square.
const int kHoverMargin = 4;

} // namespace

IMPLEMENT_DYNAMIC(CVlIconButton, CSkinButton)

BEGIN_MESSAGE_MAP(CVlIconButton, CSkinButton)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CVlIconButton::CVlIconButton()
    : m_hIcon(NULL),
      m_szIcon(0, 0)
{
}

CVlIconButton::~CVlIconButton()
{
    if (m_hIcon != NULL)
        ::DestroyIcon(m_hIcon);
}

BOOL CVlIconButton::LoadIconA(HINSTANCE hInst, UINT id)
{
    HICON hIcon = (HICON)::LoadImage(hInst, MAKEINTRESOURCE(id), IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR);
    if (hIcon == NULL)
        return FALSE;
    AttachIcon(hIcon);
    return TRUE;
}

void CVlIconButton::AttachIcon(HICON icon)
{
    // Attaching the icon already held must not destroy it.
    if (m_hIcon != NULL && m_hIcon != icon)
        ::DestroyIcon(m_hIcon);
    m_hIcon = icon;
    m_szIcon = CSize(0, 0);
    if (icon == NULL)
        return;

    // If the icon cannot be queried, its size stays 0 by 0.
    ICONINFO info;
    if (!::GetIconInfo(icon, &info))
        return;
    BITMAP bm;
    if (info.hbmColor != NULL && ::GetObject(info.hbmColor, sizeof(bm), &bm))
        m_szIcon = CSize(bm.bmWidth, bm.bmHeight);
    else if (info.hbmMask != NULL && ::GetObject(info.hbmMask, sizeof(bm), &bm))
        m_szIcon = CSize(bm.bmWidth, bm.bmHeight / 2);  // monochrome: AND and XOR masks stacked
    // GetIconInfo creates both bitmaps for the caller, so they must be deleted here or each
    // attached icon would leak them.
    if (info.hbmColor != NULL)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask != NULL)
        ::DeleteObject(info.hbmMask);
}

HICON CVlIconButton::DetachIcon()
{
    HICON hIcon = m_hIcon;
    m_hIcon = NULL;
    m_szIcon = CSize(0, 0);
    return hIcon;
}

void CVlIconButton::OnDrawPicture(CDC* pDC, const CRect& rect, BUTTON_STATE state)
{
    if (m_hIcon == NULL || pDC == NULL || pDC->GetSafeHdc() == NULL)
        return;
    CRect rcIcon(rect);
    if (m_szIcon.cy < rcIcon.Height())
    {
        // A 16-pixel icon in a height of 40 gives d = 12 and starts 12 below the top. A dimension
        // larger than the button is not centred: drawing starts at that edge, unscaled.
        int d = (rcIcon.Height() - m_szIcon.cy) / 2;
        rcIcon.DeflateRect(0, d);
    }
    if (m_szIcon.cx < rcIcon.Width())
    {
        int d = (rcIcon.Width() - m_szIcon.cx) / 2;
        rcIcon.DeflateRect(d, 0);
    }
    // A pressed button shows no square, because ChooseState puts pressed before hover.
    if (state == BTN_STATE_HOVER)
    {
        CRect rcHover(rcIcon);
        rcHover.InflateRect(kHoverMargin, kHoverMargin);
        pDC->FillSolidRect(&rcHover, kHoverFill);
    }
    ::DrawIconEx(pDC->GetSafeHdc(), rcIcon.left, rcIcon.top, m_hIcon, m_szIcon.cx, m_szIcon.cy, 0,
                 NULL, DI_NORMAL);
}

// Empty so that the base class does not draw the window text over the icon.
void CVlIconButton::OnDrawText(CDC*, const CRect&, BUTTON_STATE)
{
}

void CVlIconButton::OnSize(UINT nType, int cx, int cy)
{
    // Goes past CSkinButton::OnSize on purpose: with no strip loaded its target size is 0 by 0,
    // and it would shrink the button to nothing.
    CButton::OnSize(nType, cx, cy);
}
