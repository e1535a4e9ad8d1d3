/*
 * Sets up the light blue look of dialogs and icon buttons, and draws combo boxes, list rows, menu
 * rows and colour buttons from plain value structs. The drawing steps are static and keep no state
 * between calls: what they need comes in through the struct, and only the combo drawing writes
 * results back. A menu row starts in BeginMenuItem, which finishes separators itself and tells
 * DrawMenuItem whether to go on. Colours are COLORREF values in blue-green-red order, so 0xFFF2E5
 * is red E5, green F2, blue FF, a pale blue.
 */
#include "stdafx.h"
#include "core/ThemeSkyBluePainter.h"
#include "core/GdiToolBox.h"
#include "dialogs/SkinDlgBase.h"
#include "controls/buttons/VlIconButtonV2.h"

ThemeSkyBluePainter::ThemeSkyBluePainter()
{
    // The same id makes CreateBuiltInPainter build this class. The field is inherited, so it is
    // assigned here, after the base constructor has run.
    m_nThemeId = 1;
}

void ThemeSkyBluePainter::SkinDlgBase_UIInit(CSkinDlgBase* dlg)
{
    if (!dlg)
        return;
    // The base goes first, so whatever it sets for corners or title height is replaced by the two
    // calls below.
    ThemeDefaultPainter::SkinDlgBase_UIInit(dlg);
    // Square window and frame, lower title bar.
    dlg->SetRoundRectSize(0, 0);
    // Replaces the 50 that CommonConstruct starts with.
    dlg->SetTitleHeight(36);
}

void ThemeSkyBluePainter::SkinDlgBase_AdjustTitleBarBtns(CSkinDlgBase* dlg)
{
    // Places the buttons 3 pixels below the top edge, where the dialog's own AdjustTitleBarBtns
    // uses 1.
    if (dlg)
        dlg->PlaceTitleBarBtns(3);
}

void ThemeSkyBluePainter::VlMenuWnd_Init(CVlMenuWnd* menu)
{
}

void ThemeSkyBluePainter::VlMenuWnd_OnDrawItem(CVlMenuWnd* menu, CDC* dc, const CRect& rect,
                                               int state, const void* item)
{
}

void ThemeSkyBluePainter::VlComboBox_UIInit(CVlComboBox* combo)
{
}

void ThemeSkyBluePainter::VlComboBox_OnDraw(CDC* dc, const CRect& rect, CVlComboBox* combo)
{
}

void ThemeSkyBluePainter::InnerListBox_OnDrawItem(CInnerListBox* list, DRAWITEMSTRUCT* dis)
{
}

void ThemeSkyBluePainter::VlColourButton_Init(CVlColourButton* button)
{
}

void ThemeSkyBluePainter::VlColourButton_OnDraw(CVlColourButton* button, CDC* dc,
                                                const CRect& rect, int state)
{
}

void ThemeSkyBluePainter::VlIconMenuButton_Init(CVlIconMenuButton* button)
{
}

void ThemeSkyBluePainter::VlIconButtonV2_Init(CVlIconButtonV2* button)
{
    if (button == NULL)
        return;
    // The three tints deepen from hover to clicked to border: the red part falls from F4 to EB to
    // E5 while blue stays FF.
    button->SetBorderColor(0xFFF2E5);
    button->SetHoverBackgroundColor(0xFFFAF4, 0xFFFAF4);
    button->SetClickedBackgroundColor(0xFFF6EB, 0xFFF6EB);
}

void ThemeSkyBluePainter::VlTabCtrlItem_OnDraw(CVlTabCtrlItem* item, CDC* dc, CRect& rect)
{
}

const VL_TAB_ITEM_FILL& ThemeSkyBluePainter::GetTabItemFill()
{
    // A function-local static, so the returned reference stays valid after the call and all
    // callers share one object.
    static const VL_TAB_ITEM_FILL fill = {
        { 0xEBB37C, 0xFFF8E3, 0xF1EAE6 },
        { 0xEBB37C, 0xFFF8E3, 0xF1EAE6 },
    };
    return fill;
}

void ThemeSkyBluePainter::DrawComboBox(CDC* dc, const CRect& rect, VL_COMBO_DRAW& combo)
{
    if (!dc || !dc->GetSafeHdc() || rect.IsRectEmpty())
        return;

    // Stays FALSE for a disabled combo even when bArrowHot is set, so a disabled button shows no
    // highlight.
    BOOL bHot = FALSE;
    if (combo.bEnabled)
    {
        dc->FillSolidRect(rect, 0xFFFFFF);
        bHot = combo.bArrowHot;
    }
    else if (combo.pCombo)
    {
        CGdiToolBox::DrawParentBackground(combo.pCombo, dc);
    }

    const COLORREF crHot = 0xEAB37B;
    dc->Draw3dRect(rect, bHot ? crHot : 0xFEDEC0, bHot ? crHot : 0xFEDEC0);

    // One pixel in from each side keeps the later fills off the frame. For a rect of (0,0,100,24)
    // and a button width of 16, rcInner is (1,1,99,23) and rcButton is (83,1,99,23).
    CRect rcInner = rect;
    rcInner.DeflateRect(1, 1);
    combo.rcButton.SetRect(rcInner.right - combo.nButtonWidth, rcInner.top, rcInner.right,
                           rcInner.bottom);

    CRect rcArrowArea = combo.rcButton;
    CPen pen(PS_SOLID, 1, crHot);
    CPen* pOldPen = dc->SelectObject(&pen);
    if (bHot)
    {
        // LineTo leaves out its end point, so the divider runs from the frame row down to the last
        // row inside the frame.
        dc->MoveTo(combo.rcButton.left, rcInner.top - 1);
        dc->LineTo(combo.rcButton.left, rcInner.bottom);
        // The highlight starts right of the divider and stops one pixel short on the right and at
        // the bottom: (84,1,98,22) in the example above.
        rcArrowArea.SetRect(combo.rcButton.left + 1, combo.rcButton.top,
                            combo.rcButton.right - 1, combo.rcButton.bottom - 1);
        dc->FillSolidRect(rcArrowArea, 0xFFF2E5);
    }

    // Taken from rcInner and not from rcArrowArea, whose bottom shrinks when hot. In the example
    // y0 = 1 + (22 - 1 - 6) / 2 + 2 = 10 and x0 = 88 in both states, so the arrow does not jump
    // when the mouse enters.
    const int nBottom = rcInner.bottom - 1;
    const int x0 = rcArrowArea.left + (rcArrowArea.Width() - 6) / 2;
    const int y0 = rcArrowArea.top + (nBottom - rcArrowArea.top - 6) / 2 + 2;
    const POINT arrow[3] = { { x0, y0 }, { x0 + 6, y0 }, { x0 + 3, y0 + 3 } };
    CBrush brush;
    brush.CreateSolidBrush(crHot);
    CBrush* pOldBrush = dc->SelectObject(&brush);
    dc->Polygon(arrow, 3);
    // The brush and pen must leave the DC before their destructors delete them at the end of the
    // function.
    dc->SelectObject(pOldBrush);
    dc->SelectObject(pOldPen);

    if (!combo.bDrawText)
        return;
    CRect rcText(rcInner.left + 6, rcInner.top, combo.rcButton.left, rcInner.bottom);
    const int cx = DrawThemeText(dc, combo.strText, rcText,
                                 DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, combo.pFont,
                                 combo.bEnabled ? 0x444444 : 0xB4B4B4);
    // With a text space of 76 pixels, a width of 80 sets the flag and a width of exactly 76 does
    // not.
    combo.bTextCut = cx > rcText.Width();
}

void ThemeSkyBluePainter::DrawInnerListItem(CDC* dc, const VL_LIST_ITEM_DRAW& item)
{
    if (!dc || !dc->GetSafeHdc() || item.rcItem.IsRectEmpty())
        return;

    // A row from 0 to 20 in a client area ending at 60 is filled down to 19, and its line takes
    // pixel row 19. The row ending at 60 is filled whole.
    CRect rcFill = item.rcItem;
    if (item.rcItem.bottom < item.nClientBottom)
    {
        rcFill.bottom -= 1;
        dc->FillSolidRect(item.rcItem.left, rcFill.bottom, item.rcItem.Width(), 1, 0xDADADA);
    }
    dc->FillSolidRect(rcFill, item.bSelected ? 0xFFF2E5 : 0xFFFFFF);

    // Uses the full row, not rcFill, so the text is centred alike in rows with and without a line.
    CRect rcText = item.rcItem;
    rcText.left += 8;
    DrawThemeText(dc, item.strText, rcText, DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS,
                  item.pFont, 0x444444);
}

void ThemeSkyBluePainter::DrawMenuSeparator(CDC* dc, const CRect& rect)
{
    const int y = rect.top + rect.Height() / 2;
    if (rect.Width() > 8)
        dc->FillSolidRect(rect.left + 4, y, rect.Width() - 8, 1, 0xE9D4BA);
}

BOOL ThemeSkyBluePainter::BeginMenuItem(CDC* dc, const VL_MENU_ITEM_DRAW& item)
{
    if (!dc || !dc->GetSafeHdc() || item.rcItem.IsRectEmpty())
        return FALSE;

    const CRect& rc = item.rcItem;
    // Fills only the icon column. The rest of the row keeps what the DC already holds, so the
    // menu's background must be painted beforehand.
    dc->FillSolidRect(rc.left, rc.top, item.nIconColumnWidth, rc.Height(), item.crBackground);
    if (item.bSeparator)
    {
        DrawMenuSeparator(dc, rc);
        return FALSE;
    }
    return TRUE;
}

BOOL ThemeSkyBluePainter::DrawMenuItem(CDC* dc, const VL_MENU_ITEM_DRAW& item)
{
    if (!BeginMenuItem(dc, item))
        return FALSE;

    const CRect& rc = item.rcItem;
    // Covers the icon column as well, so it has to follow the fill in BeginMenuItem. Disabled rows
    // get no highlight.
    if (item.bHover && item.bEnabled)
        dc->FillSolidRect(rc, 0xF2E7DA);

    // The icon column and the text do not overlap, so the menu may draw the icon afterwards.
    CRect rcText(rc.left + item.nIconColumnWidth + 4, rc.top, rc.right - 4, rc.bottom);
    DrawThemeText(dc, item.strText, rcText, DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS,
                  item.pFont, item.bEnabled ? item.crText : 0x92A1A1);
    return TRUE;
}

void ThemeSkyBluePainter::DrawColourButton(CDC* dc, const CRect& rect, int state,
                                           const VL_COLOURBTN_DRAW& button)
{
    if (!dc || !dc->GetSafeHdc() || rect.IsRectEmpty())
        return;
    // The state indexes the five-entry colour arrays below, so a value outside the range is drawn
    // as normal instead of reading past them.
    if (state < BTN_STATE_NORMAL || state > BTN_STATE_DISABLED)
        state = BTN_STATE_NORMAL;
    const BOOL bDisabled = state == BTN_STATE_DISABLED;

    CRgn rgn;
    rgn.CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, button.szCorner.cx,
                           button.szCorner.cy);
    // The clip region confines the gradient to the rounded shape. RestoreDC removes it again, so
    // it affects neither the caption below nor the caller's later drawing.
    const int nSaved = dc->SaveDC();
    dc->SelectClipRgn(&rgn);
    CGdiToolBox::DrawGraduateRect(dc, rect, button.crFrom[state], button.crTo[state]);
    // Colour theme 7 is the flat look without a frame line.
    if (button.nColorTheme != 7)
    {
        CBrush frame;
        frame.CreateSolidBrush(bDisabled ? button.crDisabledBorder : button.crBorder);
        dc->FrameRgn(&rgn, &frame, 1, 1);
    }
    dc->RestoreDC(nSaved);

    CRect rcText = rect;
    rcText.DeflateRect(2, 2);
    DrawThemeText(dc, button.strText, rcText,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, button.pFont,
                  bDisabled ? button.crDisabledText : button.crText);
}
