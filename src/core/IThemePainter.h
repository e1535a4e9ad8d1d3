// The theme painter: one operation per place in the library where the theme decides something.
// The slot order of the operations is part of the binary interface (host painters derive from
// this class or from a built-in painter), so new operations may only be appended.
#pragma once
#include <afxwin.h>
#include "core/IFontMgr.h"
#include "core/SkinTypes.h"

class CSkinDlgBase;
class CVlCloudFunDlgBase;
class CVLMsgBoxDlg;
class CDlgMessageBox;
class CDlgMulBtnMessageBox;
class CVlMenuWnd;
class CVlMenuButton;
class CVlIconMenuButton;
class CVlComboBox;
class CInnerListBox;
class CListOnwer;
class CSkinButton;
class CVlIconButtonV2;
class CVLRgnButton;
class CVlColourButton;
class CtransparentCheckBox;
class CTransparentStatic;
class CRichStatic;
class CRichStaticEx;
class CHyperLink;
class CMultiLineText;
class CRichListBox;
class CVLTextCtrl;
class CVlListCtrl;
class CVlHeaderCtrl;
class CVlTreeCtrl;
class CVlEdit;
class CVlAdvEdit;
class CVlTabCtrl;
class CVlTabCtrlItem;
class CToolTipCtrl;
class VlSkinThemeMgr;
class ThemeDefaultPainter;
class ThemeSkyBluePainter;
class ThemeBigRedPainter;
class ThemePainterProbe;

class AFX_EXT_CLASS IThemePainter
{
protected:
    IThemePainter() {}

    // 1: the painter's font manager, created on first use and owned by the painter.
    virtual IFontMgr* GetFontMgr() = 0;

    // 2-11: skinned dialog frame.
    virtual void SkinDlgBase_GetTitleBarColor(DWORD& first, DWORD& second) = 0;
    virtual void SkinDlgBase_GetBoderLineColor(DWORD& border) = 0;
    virtual void SkinDlgBase_GetContentColor(DWORD& first, DWORD& second) = 0;
    virtual void SkinDlgBase_GetBottomBarColor(DWORD& line, DWORD& top, DWORD& bottom) = 0;
    virtual void SkinDlgBase_CreateTitleFont(CFont* font) = 0;
    virtual void SkinDlgBase_GetTitleFontColor(DWORD& color) = 0;
    virtual void SkinDlgBase_GetBtnPicIDList(BTN_PICID_LIST& list) = 0;
    virtual void SkinDlgBase_UIInit(CSkinDlgBase* dlg) = 0;
    virtual void SkinDlgBase_AdjustTitleBarBtns(CSkinDlgBase* dlg) = 0;
    virtual void SkinDlgBase_OnDrawBkgnd(CSkinDlgBase* dlg, CDC* dc, CRect rect) = 0;

    // 12-14: pop-up menu window; item points to the menu's VlMenuItem.
    virtual void VlMenuWnd_Init(CVlMenuWnd* menu) = 0;
    virtual void VlMenuWnd_GetBorderLineColor(DWORD& color) = 0;
    virtual void VlMenuWnd_OnDrawItem(CVlMenuWnd* menu, CDC* dc, const CRect& rect, int state,
                                      const void* item) = 0;

    // 15-17: combo box and its drop-down list.
    virtual void VlComboBox_UIInit(CVlComboBox* combo) = 0;
    virtual void VlComboBox_OnDraw(CDC* dc, const CRect& rect, CVlComboBox* combo) = 0;
    virtual void InnerListBox_OnDrawItem(CInnerListBox* list, DRAWITEMSTRUCT* dis) = 0;

    // 18-21: buttons; state is a BUTTON_STATE.
    virtual void VlColourButton_Init(CVlColourButton* button) = 0;
    virtual void VlColourButton_OnDraw(CVlColourButton* button, CDC* dc, const CRect& rect,
                                       int state) = 0;
    virtual void VlIconMenuButton_Init(CVlIconMenuButton* button) = 0;
    virtual void VlIconButtonV2_Init(CVlIconButtonV2* button) = 0;

    // 22-26: message box, hyperlink, edit, tab item, tool tip.
    virtual void VLMsgBoxDlg_Init(CVLMsgBoxDlg* dlg) = 0;
    virtual void HyperLink_CfgColor(DWORD& link, DWORD& hover, DWORD& visited, DWORD& disabled) = 0;
    virtual void VlEdit_Init(CVlEdit* edit) = 0;
    virtual void VlTabCtrlItem_OnDraw(CVlTabCtrlItem* item, CDC* dc, CRect& rect) = 0;
    virtual void ToolTipCtrl_Init(CToolTipCtrl* tip) = 0;

    // 27: deleting a painter deletes its font manager.
    virtual ~IThemePainter() {}

    // The callers of the operations.
    friend class VlSkinThemeMgr;
    friend class ThemeDefaultPainter;
    friend class ThemeSkyBluePainter;
    friend class ThemeBigRedPainter;
    friend class CSkinDlgBase;
    friend class CVlCloudFunDlgBase;
    friend class CVLMsgBoxDlg;
    friend class CDlgMessageBox;
    friend class CDlgMulBtnMessageBox;
    friend class CVlMenuWnd;
    friend class CVlMenuButton;
    friend class CVlIconMenuButton;
    friend class CVlComboBox;
    friend class CInnerListBox;
    friend class CListOnwer;
    friend class CSkinButton;
    friend class CVlIconButtonV2;
    friend class CVLRgnButton;
    friend class CVlColourButton;
    friend class CtransparentCheckBox;
    friend class CTransparentStatic;
    friend class CRichStatic;
    friend class CRichStaticEx;
    friend class CHyperLink;
    friend class CMultiLineText;
    friend class CRichListBox;
    friend class CVLTextCtrl;
    friend class CVlListCtrl;
    friend class CVlHeaderCtrl;
    friend class CVlTreeCtrl;
    friend class CVlEdit;
    friend class CVlAdvEdit;
    friend class CVlTabCtrl;
    friend class CVlTabCtrlItem;
    // Read-only access to a painter's answers for diagnostics and tests.
    friend class ThemePainterProbe;

private:
    IThemePainter(const IThemePainter&);
    IThemePainter& operator=(const IThemePainter&);
};
