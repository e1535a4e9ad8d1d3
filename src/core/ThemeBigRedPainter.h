// The big-red theme (id 2): deep red title bar, white content, "微软雅黑" as the default face,
// red-framed buttons.
#pragma once
#include "core/ThemeSkyBluePainter.h"

class AFX_EXT_CLASS ThemeBigRedPainter : public ThemeSkyBluePainter
{
public:
    ThemeBigRedPainter();

    // Colour-button looks of this theme; rect is the button's client rectangle and state its
    // BUTTON_STATE. The caption uses the current theme's "default=12=0=0" font.
    static void DrawButton_RedBorder(CDC* dc, const CString& text, const CRect& rect,
                                     const int& state);
    static void DrawButton_RedGradual(CDC* dc, const CString& text, const CRect& rect,
                                      const int& state);

protected:
    virtual IFontMgr* GetFontMgr();

    virtual void SkinDlgBase_AdjustTitleBarBtns(CSkinDlgBase* dlg);

    virtual void VlMenuWnd_Init(CVlMenuWnd* menu);
    virtual void VlMenuWnd_OnDrawItem(CVlMenuWnd* menu, CDC* dc, const CRect& rect, int state,
                                      const void* item);

    virtual void VlColourButton_Init(CVlColourButton* button);
    virtual void VlColourButton_OnDraw(CVlColourButton* button, CDC* dc, const CRect& rect,
                                       int state);

    // The row drawing of VlMenuWnd_OnDrawItem from the values the menu holds; rows have no icon
    // in this theme, so the answer is always FALSE.
    static BOOL DrawMenuItem(CDC* dc, const VL_MENU_ITEM_DRAW& item);

private:
    // Clip region of both red looks: the button rectangle with 2 x 2 corners.
    static void CreateButtonRgn(CRgn& rgn, const CRect& rect);
    static void DrawButtonCaption(CDC* dc, const CString& text, const CRect& rect, int state,
                                  COLORREF color);
};
