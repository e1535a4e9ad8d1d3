// Calls the protected operations of a painter: for tests and the gallery, not for controls
// (they are friends of the interface).
#pragma once
#include "core/IThemePainter.h"

// Apart from Delete, these static forwarders hand their arguments unchanged to the painter
// operation of the same name. The call goes through an IThemePainter pointer, so virtual dispatch
// still reaches the override of the actual theme, even where the theme class declares it
// protected. The painter is dereferenced unchecked and must not be null. Colour queries answer
// through the DWORD references.
class ThemePainterProbe
{
public:
    static IFontMgr* GetFontMgr(IThemePainter* p) { return p->GetFontMgr(); }
    static void SkinDlgBase_GetTitleBarColor(IThemePainter* p, DWORD& a, DWORD& b) { p->SkinDlgBase_GetTitleBarColor(a, b); }
    static void SkinDlgBase_GetBoderLineColor(IThemePainter* p, DWORD& c) { p->SkinDlgBase_GetBoderLineColor(c); }
    static void SkinDlgBase_GetContentColor(IThemePainter* p, DWORD& a, DWORD& b) { p->SkinDlgBase_GetContentColor(a, b); }
    static void SkinDlgBase_GetBottomBarColor(IThemePainter* p, DWORD& a, DWORD& b, DWORD& c) { p->SkinDlgBase_GetBottomBarColor(a, b, c); }
    static void SkinDlgBase_CreateTitleFont(IThemePainter* p, CFont* f) { p->SkinDlgBase_CreateTitleFont(f); }
    static void SkinDlgBase_GetTitleFontColor(IThemePainter* p, DWORD& c) { p->SkinDlgBase_GetTitleFontColor(c); }
    static void SkinDlgBase_GetBtnPicIDList(IThemePainter* p, BTN_PICID_LIST& l) { p->SkinDlgBase_GetBtnPicIDList(l); }
    // CSkinDlgBase calls this from its constructor, so an implementation has to cope with a dialog
    // that has no window yet.
    static void SkinDlgBase_UIInit(IThemePainter* p, CSkinDlgBase* d) { p->SkinDlgBase_UIInit(d); }
    static void SkinDlgBase_AdjustTitleBarBtns(IThemePainter* p, CSkinDlgBase* d) { p->SkinDlgBase_AdjustTitleBarBtns(d); }
    // The rectangle travels by value here, so the painter works on its own copy.
    static void SkinDlgBase_OnDrawBkgnd(IThemePainter* p, CSkinDlgBase* d, CDC* dc, CRect r) { p->SkinDlgBase_OnDrawBkgnd(d, dc, r); }
    static void VlMenuWnd_Init(IThemePainter* p, CVlMenuWnd* m) { p->VlMenuWnd_Init(m); }
    static void VlMenuWnd_GetBorderLineColor(IThemePainter* p, DWORD& c) { p->VlMenuWnd_GetBorderLineColor(c); }
    static void VlMenuWnd_OnDrawItem(IThemePainter* p, CVlMenuWnd* m, CDC* dc, const CRect& r, int s, const void* i) { p->VlMenuWnd_OnDrawItem(m, dc, r, s, i); }
    static void VlComboBox_UIInit(IThemePainter* p, CVlComboBox* c) { p->VlComboBox_UIInit(c); }
    static void VlComboBox_OnDraw(IThemePainter* p, CDC* dc, const CRect& r, CVlComboBox* c) { p->VlComboBox_OnDraw(dc, r, c); }
    static void InnerListBox_OnDrawItem(IThemePainter* p, CInnerListBox* l, DRAWITEMSTRUCT* d) { p->InnerListBox_OnDrawItem(l, d); }
    static void VlColourButton_Init(IThemePainter* p, CVlColourButton* b) { p->VlColourButton_Init(b); }
    static void VlColourButton_OnDraw(IThemePainter* p, CVlColourButton* b, CDC* dc, const CRect& r, int s) { p->VlColourButton_OnDraw(b, dc, r, s); }
    static void VlIconMenuButton_Init(IThemePainter* p, CVlIconMenuButton* b) { p->VlIconMenuButton_Init(b); }
    static void VlIconButtonV2_Init(IThemePainter* p, CVlIconButtonV2* b) { p->VlIconButtonV2_Init(b); }
    static void VLMsgBoxDlg_Init(IThemePainter* p, CVLMsgBoxDlg* d) { p->VLMsgBoxDlg_Init(d); }
    static void HyperLink_CfgColor(IThemePainter* p, DWORD& a, DWORD& b, DWORD& c, DWORD& d) { p->HyperLink_CfgColor(a, b, c, d); }
    static void VlEdit_Init(IThemePainter* p, CVlEdit* e) { p->VlEdit_Init(e); }
    // Unlike the other drawing calls, this one takes a non-const reference, so the painter can
    // change the caller's rectangle.
    static void VlTabCtrlItem_OnDraw(IThemePainter* p, CVlTabCtrlItem* i, CDC* dc, CRect& r) { p->VlTabCtrlItem_OnDraw(i, dc, r); }
    static void ToolTipCtrl_Init(IThemePainter* p, CToolTipCtrl* t) { p->ToolTipCtrl_Init(t); }
    // Use this for a painter the caller created and still owns. One handed to VlSkinThemeMgr is
    // deleted by the manager when it is replaced or at shutdown, so deleting it here too would
    // free it twice.
    static void Delete(IThemePainter* p) { delete p; }
};
