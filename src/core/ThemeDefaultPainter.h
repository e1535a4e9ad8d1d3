// The painter of the default theme, and the base of the other built-in painters: the operations
// that read the theme id give the values of theme 0, 1 or 2, so descendants override only what
// they draw differently.
#pragma once
#include <afxwin.h>
#include "core/IThemePainter.h"

// What a tab item hands to the tab drawing of VlTabCtrlItem_OnDraw.
struct VL_TAB_ITEM_DRAW
{
    CRect rcItem;     // the rectangle the tab control gives the tab
    int nState;       // 0 active, 1 hot, 2 normal
    CString strText;

    VL_TAB_ITEM_DRAW() : nState(2) {}
};

// Body fill of a tab, top to bottom, per state (0 active, 1 hot, 2 normal).
struct VL_TAB_ITEM_FILL
{
    COLORREF crTop[3];
    COLORREF crBottom[3];
};

class AFX_EXT_CLASS ThemeDefaultPainter : public IThemePainter
{
public:
    ThemeDefaultPainter();

protected:
    virtual ~ThemeDefaultPainter();

    virtual IFontMgr* GetFontMgr();

    virtual void SkinDlgBase_GetTitleBarColor(DWORD& first, DWORD& second);
    virtual void SkinDlgBase_GetBoderLineColor(DWORD& border);
    virtual void SkinDlgBase_GetContentColor(DWORD& first, DWORD& second);
    virtual void SkinDlgBase_GetBottomBarColor(DWORD& line, DWORD& top, DWORD& bottom);
    virtual void SkinDlgBase_CreateTitleFont(CFont* font);
    virtual void SkinDlgBase_GetTitleFontColor(DWORD& color);
    virtual void SkinDlgBase_GetBtnPicIDList(BTN_PICID_LIST& list);
    virtual void SkinDlgBase_UIInit(CSkinDlgBase* dlg);
    virtual void SkinDlgBase_AdjustTitleBarBtns(CSkinDlgBase* dlg);
    virtual void SkinDlgBase_OnDrawBkgnd(CSkinDlgBase* dlg, CDC* dc, CRect rect);

    virtual void VlMenuWnd_Init(CVlMenuWnd* menu);
    virtual void VlMenuWnd_GetBorderLineColor(DWORD& color);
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

    virtual void VLMsgBoxDlg_Init(CVLMsgBoxDlg* dlg);
    virtual void HyperLink_CfgColor(DWORD& link, DWORD& hover, DWORD& visited, DWORD& disabled);
    virtual void VlEdit_Init(CVlEdit* edit);
    virtual void VlTabCtrlItem_OnDraw(CVlTabCtrlItem* item, CDC* dc, CRect& rect);
    virtual void ToolTipCtrl_Init(CToolTipCtrl* tip);

    // The tab drawing of VlTabCtrlItem_OnDraw from the values a tab item holds; the frame takes
    // this painter's dialog border colour. Returns the tab's hit-test rectangle.
    CRect DrawTabItem(CDC* dc, const VL_TAB_ITEM_DRAW& tab, const VL_TAB_ITEM_FILL& fill);
    // The tab fills of the default theme.
    static const VL_TAB_ITEM_FILL& GetTabItemFill();

    // Draws text transparently in font (the DC's own one when null) and color, then selects the
    // previous font and text colour back. Returns the text's width in that font.
    static int DrawThemeText(CDC* dc, const CString& text, const CRect& rect, UINT format,
                             CFont* font, COLORREF color);

    // The font manager of the current theme, else this painter's own one.
    IFontMgr* GetCurrentFontMgr();

    int m_nThemeId;
    IFontMgr* m_pFontMgr;
};
