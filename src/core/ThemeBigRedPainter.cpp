/*
 * Supplies the font manager, title-button placement, menu rows and red buttons of theme 2, while
 * the base painter provides the values it selects by theme id. Both button looks take the same
 * path: an unusable DC or empty rectangle is rejected, drawing is clipped to a shared region, and
 * the DC is restored before the caption is drawn on top.
 */
#include "stdafx.h"
#include "core/ThemeBigRedPainter.h"
#include "core/FontMgr.h"
#include "core/GdiToolBox.h"
#include "core/VlSkinThemeMgr.h"
#include "dialogs/SkinDlgBase.h"

ThemeBigRedPainter::ThemeBigRedPainter()
{
    // Runs after the base constructor has stored 0. The inherited colour, font and picture
    // operations read this member when called, so this assignment alone switches them to theme 2.
    m_nThemeId = 2;
}

IFontMgr* ThemeBigRedPainter::GetFontMgr()
{
    // Held in the base member, so later calls return the same object and the base destructor
    // deletes it.
    if (!m_pFontMgr)
        m_pFontMgr = new FontMgrDefault("微软雅黑");
    return m_pFontMgr;
}

void ThemeBigRedPainter::SkinDlgBase_AdjustTitleBarBtns(CSkinDlgBase* dlg)
{
    if (dlg)
        dlg->PlaceTitleBarBtns(8);
}

void ThemeBigRedPainter::VlMenuWnd_Init(CVlMenuWnd* menu)
{
}

void ThemeBigRedPainter::VlMenuWnd_OnDrawItem(CVlMenuWnd* menu, CDC* dc, const CRect& rect,
                                              int state, const void* item)
{
}

void ThemeBigRedPainter::VlColourButton_Init(CVlColourButton* button)
{
}

void ThemeBigRedPainter::VlColourButton_OnDraw(CVlColourButton* button, CDC* dc,
                                               const CRect& rect, int state)
{
}

BOOL ThemeBigRedPainter::DrawMenuItem(CDC* dc, const VL_MENU_ITEM_DRAW& item)
{
    if (!BeginMenuItem(dc, item))
        return FALSE;

    const CRect& rc = item.rcItem;
    // A disabled row under the mouse gets no highlight and keeps its grey text.
    const BOOL bHot = item.bHover && item.bEnabled;
    // COLORREF is 0x00BBGGRR: 0x2712C4 means red 0xC4, green 0x12, blue 0x27.
    if (bHot)
        dc->FillSolidRect(rc, 0x2712C4);
    CRect rcText = rc;
    // Taking 4 pixels off the right moves the centred text 2 pixels left.
    rcText.right -= 4;
    DrawThemeText(dc, item.strText, rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS,
                  item.pFont, bHot ? 0xFFFFFF : (item.bEnabled ? item.crText : 0x92A1A1));
    return FALSE;
}

void ThemeBigRedPainter::CreateButtonRgn(CRgn& rgn, const CRect& rect)
{
    rgn.CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, 2, 2);
}

void ThemeBigRedPainter::DrawButtonCaption(CDC* dc, const CString& text, const CRect& rect,
                                           int state, COLORREF color)
{
    if (text.IsEmpty())
        return;
    CRect rcText = rect;
    rcText.DeflateRect(2, 2);
    // The earlier deflation leaves room for this shift: on an 80 x 24 button the text box 2..78 by
    // 2..22 becomes 4..80 by 3..23, still inside the button.
    if (state == BTN_STATE_PRESSED)
        rcText.OffsetRect(2, 1);

    // Without any theme there is no shared font; the DC's own font then serves.
    IFontMgr* pMgr = VlSkinThemeMgr::GetFontMgr();
    CFont* pFont = pMgr ? pMgr->GetFont(IFontMgr::FormatFontStyle("default", 12, 0, 0)) : NULL;
    DrawThemeText(dc, text, rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS,
                  pFont, state == BTN_STATE_DISABLED ? 0x969696 : color);
}

void ThemeBigRedPainter::DrawButton_RedBorder(CDC* dc, const CString& text, const CRect& rect,
                                              const int& state)
{
    if (!dc || !dc->GetSafeHdc() || rect.IsRectEmpty())
        return;

    // These defaults serve the normal and focused states; hover and pressed replace only the frame
    // colour.
    COLORREF crFill = 0xFFFFFF;
    COLORREF crFrame = 0x2712C4;
    switch (state)
    {
    case BTN_STATE_DISABLED:
        crFill = 0xBFBFBF;
        crFrame = 0xC8C8C8;
        break;
    case BTN_STATE_HOVER:
        crFrame = 0x210DE4;
        break;
    case BTN_STATE_PRESSED:
        crFrame = 0x10079F;
        break;
    }

    CRgn rgn;
    CreateButtonRgn(rgn, rect);
    const int nSaved = dc->SaveDC();
    // GDI clips with a copy of the region, so rgn can still be used for the frame below.
    dc->SelectClipRgn(&rgn);
    CRect rcFill = rect;
    rcFill.DeflateRect(1, 1);
    dc->FillSolidRect(rcFill, crFill);
    CBrush frame;
    frame.CreateSolidBrush(crFrame);
    dc->FrameRgn(&rgn, &frame, 1, 1);
    // Ends the region clipping before the caption is drawn.
    dc->RestoreDC(nSaved);

    DrawButtonCaption(dc, text, rect, state, 0x2712C4);
}

void ThemeBigRedPainter::DrawButton_RedGradual(CDC* dc, const CString& text, const CRect& rect,
                                               const int& state)
{
    if (!dc || !dc->GetSafeHdc() || rect.IsRectEmpty())
        return;

    CRgn rgn;
    CreateButtonRgn(rgn, rect);
    const int nSaved = dc->SaveDC();
    dc->SelectClipRgn(&rgn);
    switch (state)
    {
    case BTN_STATE_DISABLED:
        dc->FillSolidRect(rect, 0xBFBFBF);
        break;
    case BTN_STATE_HOVER:
        CGdiToolBox::DrawGradient(dc, rect, 0x2218DA, 0x5A3DFA, 215);
        break;
    case BTN_STATE_PRESSED:
        CGdiToolBox::DrawGradient(dc, rect, 0x1710A4, 0x3C29BC, 215);
        break;
    // Normal and focused share this gradient.
    default:
        CGdiToolBox::DrawGradient(dc, rect, 0x2118BB, 0x583DD7, 215);
        break;
    }
    dc->RestoreDC(nSaved);

    DrawButtonCaption(dc, text, rect, state, 0xFFFFFF);
}
