// The sky-blue theme (id 1): light blue accents, flat menus, a hand-drawn combo box.
#pragma once
#include "core/ThemeDefaultPainter.h"

// What a combo box hands to the sky-blue combo drawing, and what the drawing gives back.
struct VL_COMBO_DRAW
{
    CWnd* pCombo;       // the combo window; its parent's background shows when disabled
    BOOL bEnabled;
    BOOL bArrowHot;     // the mouse is over the drop-down button
    int nButtonWidth;
    BOOL bDrawText;     // FALSE while an editable combo shows its inner edit
    CString strText;
    CFont* pFont;
    CRect rcButton;     // out: where the drop-down button was drawn
    BOOL bTextCut;      // out: the text was wider than its space (unchanged when not drawn)

    VL_COMBO_DRAW()
        : pCombo(NULL), bEnabled(TRUE), bArrowHot(FALSE), nButtonWidth(16), bDrawText(TRUE),
          pFont(NULL), bTextCut(FALSE)
    {
    }
};

// One row of a combo box's drop-down list.
struct VL_LIST_ITEM_DRAW
{
    CRect rcItem;
    BOOL bSelected;
    int nClientBottom;  // rows ending above it get a separator line on their last pixel row
    CString strText;
    CFont* pFont;

    VL_LIST_ITEM_DRAW() : bSelected(FALSE), nClientBottom(0), pFont(NULL) {}
};

// One row of a pop-up menu window.
struct VL_MENU_ITEM_DRAW
{
    CRect rcItem;
    BOOL bHover;
    BOOL bSeparator;
    BOOL bEnabled;
    int nIconColumnWidth;
    COLORREF crBackground;
    COLORREF crText;    // text of enabled rows
    CFont* pFont;
    CString strText;

    VL_MENU_ITEM_DRAW()
        : bHover(FALSE), bSeparator(FALSE), bEnabled(TRUE), nIconColumnWidth(25),
          crBackground(0xFFFFFF), crText(0x444444), pFont(NULL)
    {
    }
};

// The colour set and caption of a colour button; pairs are indexed by BUTTON_STATE.
struct VL_COLOURBTN_DRAW
{
    CSize szCorner;
    int nColorTheme;
    COLORREF crBorder;
    COLORREF crDisabledBorder;
    COLORREF crFrom[5];
    COLORREF crTo[5];
    COLORREF crText;
    COLORREF crDisabledText;
    CString strText;
    CFont* pFont;

    VL_COLOURBTN_DRAW()
        : szCorner(0, 0), nColorTheme(0), crBorder(0), crDisabledBorder(0), crText(0xFFFFFF),
          crDisabledText(0), pFont(NULL)
    {
        for (int i = 0; i < 5; ++i)
            crFrom[i] = crTo[i] = 0;
    }
};

class AFX_EXT_CLASS ThemeSkyBluePainter : public ThemeDefaultPainter
{
public:
    ThemeSkyBluePainter();

protected:
    virtual void SkinDlgBase_UIInit(CSkinDlgBase* dlg);
    virtual void SkinDlgBase_AdjustTitleBarBtns(CSkinDlgBase* dlg);

    virtual void VlMenuWnd_Init(CVlMenuWnd* menu);
    virtual void VlMenuWnd_OnDrawItem(CVlMenuWnd* menu, CDC* dc, const CRect& rect, int state,
                                      const void* item);

    virtual void VlComboBox_UIInit(CVlComboBox* combo);
    virtual void VlComboBox_OnDraw(CDC* dc, const CRect& rect, CVlComboBox* combo);
    virtual void InnerListBox_OnDrawItem(CInnerListBox* list, DRAWITEMSTRUCT* dis);

    virtual void VlColourButton_Init(CVlColourButton* button);
    virtual void VlColourButton_OnDraw(CVlColourButton* button, CDC* dc, const CRect& rect,
                                       int state);
    virtual void VlIconMenuButton_Init(CVlIconMenuButton* button);
    virtual void VlIconButtonV2_Init(CVlIconButtonV2* button);

    virtual void VlTabCtrlItem_OnDraw(CVlTabCtrlItem* item, CDC* dc, CRect& rect);

    // The drawing steps of the overrides above, from the values the controls hold.
    static void DrawComboBox(CDC* dc, const CRect& rect, VL_COMBO_DRAW& combo);
    static void DrawInnerListItem(CDC* dc, const VL_LIST_ITEM_DRAW& item);
    // Draws all but the icon; TRUE when the menu should draw the row's icon in its icon column.
    static BOOL DrawMenuItem(CDC* dc, const VL_MENU_ITEM_DRAW& item);
    static void DrawColourButton(CDC* dc, const CRect& rect, int state,
                                 const VL_COLOURBTN_DRAW& button);
    // The separator row shared with the big-red menus.
    static void DrawMenuSeparator(CDC* dc, const CRect& rect);
    // The start of a menu row shared with the big-red menus: the icon column's fill, and the whole
    // of a separator row. FALSE when the row is finished (a separator, or nothing to draw on).
    static BOOL BeginMenuItem(CDC* dc, const VL_MENU_ITEM_DRAW& item);

    // Solid tab fills of the sky-blue look (also used by the big-red theme).
    static const VL_TAB_ITEM_FILL& GetTabItemFill();
};
