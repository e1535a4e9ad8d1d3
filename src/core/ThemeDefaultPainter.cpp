/*
 * Gives the dialogs, menus, links, tabs and tooltips their theme values, most of them chosen by
 * m_nThemeId, and holds the drawing helpers that descendants share. SkinDlgBase_UIInit gathers the
 * dialog values: it calls the virtual getters one after another and copies each answer into the
 * dialog. The painter owns a font manager created on first request, but shared fonts are taken
 * from the current theme's manager when there is one. Tabs are built from a region, a gradient, a
 * frame and finally the common text helper.
 */
#include "stdafx.h"
#include "core/ThemeDefaultPainter.h"
#include "core/FontMgr.h"
#include "core/GdiToolBox.h"
#include "core/VlSkinThemeMgr.h"
#include "core/VelaSkinApi.h"
#include "dialogs/SkinDlgBase.h"

ThemeDefaultPainter::ThemeDefaultPainter()
    : m_nThemeId(0), m_pFontMgr(NULL)
{
}

ThemeDefaultPainter::~ThemeDefaultPainter()
{
    // Still null when GetFontMgr was never called, which delete accepts.
    delete m_pFontMgr;
}

IFontMgr* ThemeDefaultPainter::GetFontMgr()
{
    // Descendants may override this with another manager but store it in the same member, so one
    // destructor serves them all.
    if (!m_pFontMgr)
        m_pFontMgr = new FontMgrDefault(CString());
    return m_pFontMgr;
}

IFontMgr* ThemeDefaultPainter::GetCurrentFontMgr()
{
    IFontMgr* pMgr = VlSkinThemeMgr::GetFontMgr();
    // The fallback call is virtual, so a descendant's own manager is used here.
    return pMgr ? pMgr : GetFontMgr();
}

void ThemeDefaultPainter::SkinDlgBase_GetTitleBarColor(DWORD& first, DWORD& second)
{
    // Themes 1 and 2 return equal colours, giving a flat bar; the others run from 0xF7A44E at the
    // top to 0xB87C2D at the bottom.
    switch (m_nThemeId)
    {
    case 1:
        first = second = 0xEBB37C;
        break;
    case 2:
        first = second = 0x2712C4;
        break;
    default:
        first = 0xF7A44E;
        second = 0xB87C2D;
        break;
    }
}

void ThemeDefaultPainter::SkinDlgBase_GetBoderLineColor(DWORD& border)
{
    switch (m_nThemeId)
    {
    case 1:
        border = 0xEBB37C;
        break;
    case 2:
        border = 0x2712C4;
        break;
    default:
        border = 0x808080;
        break;
    }
}

void ThemeDefaultPainter::SkinDlgBase_GetContentColor(DWORD& first, DWORD& second)
{
    // Only theme 2 has a flat white content area; theme 1 shares the two default colours.
    if (m_nThemeId == 2)
    {
        first = second = 0xFFFFFF;
        return;
    }
    first = 0xF6F6F2;
    second = 0xDFDCD8;
}

void ThemeDefaultPainter::SkinDlgBase_GetBottomBarColor(DWORD& line, DWORD& top, DWORD& bottom)
{
    line = 0xDCDCDC;
    top = 0xFEFEFE;
    bottom = 0xECECEC;
}

void ThemeDefaultPainter::SkinDlgBase_CreateTitleFont(CFont* font)
{
    if (!font)
        return;
    // A CFont holds one GDI handle, so the old font must go before a new one is created. This lets
    // the same object be filled again.
    font->DeleteObject();
    if (m_nThemeId != 2)
    {
        font->CreateFont(14, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                         OUT_STRING_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, 0, NULL);
        return;
    }
    // The dialog owns its title font, so it gets a copy of the shared one.
    CFont* pShared = GetCurrentFontMgr()->GetFont("default=14=1");
    LOGFONT lf;
    // Creates an independent font from the shared one's description. If there is no shared font,
    // the dialog's font object stays empty after the deletion above.
    if (pShared && pShared->GetSafeHandle() && pShared->GetLogFont(&lf))
        font->CreateFontIndirect(&lf);
}

void ThemeDefaultPainter::SkinDlgBase_GetTitleFontColor(DWORD& color)
{
    color = 0xFFFFFF;
}

void ThemeDefaultPainter::SkinDlgBase_GetBtnPicIDList(BTN_PICID_LIST& list)
{
    switch (m_nThemeId)
    {
    case 1:
        list.uCloseID = 50020;
        list.uMaxID = 50021;
        list.uRestoreID = 50023;
        list.uMinID = 50022;
        break;
    case 2:
        list.uCloseID = 50094;
        list.uMaxID = 50093;
        list.uRestoreID = 50091;
        list.uMinID = 50092;
        break;
    default:
        list.uCloseID = 50044;
        list.uMaxID = 50049;
        list.uRestoreID = 50050;
        list.uMinID = 50048;
        break;
    }
    // Each branch above sets the other four ids, so with this common one no field is left unset.
    list.uHelpID = 50051;
}

void ThemeDefaultPainter::SkinDlgBase_UIInit(CSkinDlgBase* dlg)
{
    if (!dlg)
        return;
    dlg->SetRoundRectSize(6, 6);
    dlg->SetTitleHeight(50);
    // Virtual calls, so that a descendant's colours take effect.
    DWORD first = 0, second = 0, third = 0;
    // The three variables are reused by the following getters, so each answer must be copied to
    // the dialog before the next call.
    SkinDlgBase_GetBoderLineColor(first);
    dlg->m_clrBorder = first;
    SkinDlgBase_GetTitleBarColor(first, second);
    dlg->m_clrTitleTop = first;
    dlg->m_clrTitleBottom = second;
    SkinDlgBase_GetContentColor(first, second);
    dlg->m_clrContentTop = first;
    dlg->m_clrContentBottom = second;
    SkinDlgBase_GetBottomBarColor(first, second, third);
    dlg->m_clrBottomLine = first;
    dlg->m_clrBottomTop = second;
    dlg->m_clrBottomBottom = third;
    SkinDlgBase_CreateTitleFont(&dlg->m_fontTitle);
    SkinDlgBase_GetTitleFontColor(first);
    dlg->SetTitleTextColor(first);
    BTN_PICID_LIST list;
    SkinDlgBase_GetBtnPicIDList(list);
    dlg->SetBtnPicID(VelaSkinGetResourceHandle(), &list, "PNG");
}

void ThemeDefaultPainter::SkinDlgBase_AdjustTitleBarBtns(CSkinDlgBase* dlg)
{
    if (dlg)
        dlg->AdjustTitleBarBtns();
}

void ThemeDefaultPainter::SkinDlgBase_OnDrawBkgnd(CSkinDlgBase* dlg, CDC* dc, CRect rect)
{
    if (dlg)
        dlg->DoEraseBkgndImpl(dc, rect);
}

void ThemeDefaultPainter::VlMenuWnd_Init(CVlMenuWnd*)
{
}

void ThemeDefaultPainter::VlMenuWnd_GetBorderLineColor(DWORD& color)
{
    // Theme 2 gets the default grey here, unlike its dialog border, which is red.
    color = m_nThemeId == 1 ? 0xEAB37F : 0x808080;
}

void ThemeDefaultPainter::VlMenuWnd_OnDrawItem(CVlMenuWnd* menu, CDC* dc, const CRect& rect,
                                               int state, const void* item)
{
}

void ThemeDefaultPainter::VlComboBox_UIInit(CVlComboBox* combo)
{
}

void ThemeDefaultPainter::VlComboBox_OnDraw(CDC* dc, const CRect& rect, CVlComboBox* combo)
{
}

void ThemeDefaultPainter::InnerListBox_OnDrawItem(CInnerListBox* list, DRAWITEMSTRUCT* dis)
{
}

void ThemeDefaultPainter::VlColourButton_Init(CVlColourButton* button)
{
}

void ThemeDefaultPainter::VlColourButton_OnDraw(CVlColourButton* button, CDC* dc,
                                                const CRect& rect, int state)
{
}

void ThemeDefaultPainter::VlIconMenuButton_Init(CVlIconMenuButton*)
{
}

void ThemeDefaultPainter::VlIconButtonV2_Init(CVlIconButtonV2*)
{
}

void ThemeDefaultPainter::VLMsgBoxDlg_Init(CVLMsgBoxDlg* dlg)
{
}

void ThemeDefaultPainter::HyperLink_CfgColor(DWORD& link, DWORD& hover, DWORD& visited,
                                             DWORD& disabled)
{
    // In theme 1 a visited link looks like an unvisited one; the other themes give it its own
    // colour.
    if (m_nThemeId == 1)
    {
        link = visited = 0xDF8000;
    }
    else
    {
        link = 0xEE0000;
        visited = 0x8B1A55;
    }
    // Read from the system at each call, so it follows the user's current highlight colour.
    hover = ::GetSysColor(COLOR_HIGHLIGHT);
    disabled = 0x808080;
}

void ThemeDefaultPainter::VlEdit_Init(CVlEdit*)
{
}

void ThemeDefaultPainter::VlTabCtrlItem_OnDraw(CVlTabCtrlItem* item, CDC* dc, CRect& rect)
{
}

void ThemeDefaultPainter::ToolTipCtrl_Init(CToolTipCtrl* tip)
{
    // The window must exist before a message can be sent to it; themes other than 2 keep the
    // tooltip's existing background.
    if (m_nThemeId != 2 || !tip || !::IsWindow(tip->GetSafeHwnd()))
        return;
    tip->SendMessage(TTM_SETTIPBKCOLOR, 0xE6E6E6);
}

const VL_TAB_ITEM_FILL& ThemeDefaultPainter::GetTabItemFill()
{
    // The first row is crTop and the second crBottom, each ordered active, hot, normal. The active
    // tab has 0xCC9747 in both and is therefore a solid colour.
    static const VL_TAB_ITEM_FILL fill = {
        { 0xCC9747, 0xFFF2E3, 0xF3EEEA },
        { 0xCC9747, 0xFFFFE3, 0xEFE6E2 },
    };
    return fill;
}

CRect ThemeDefaultPainter::DrawTabItem(CDC* dc, const VL_TAB_ITEM_DRAW& tab,
                                       const VL_TAB_ITEM_FILL& fill)
{
    // The top 6 pixels stay free (and out of the hit test) so neighbouring tabs look separate.
    CRect body = tab.rcItem;
    // An item spanning rows 0 to 30 gets a body from 6 to 30; one of 6 pixels or less becomes
    // empty.
    body.top += 6;
    // The body is returned even when nothing can be drawn, so the caller still has its hit-test
    // rectangle.
    if (!dc || !dc->GetSafeHdc() || body.IsRectEmpty())
        return body;

    const BOOL bActive = tab.nState == 0;
    // Any state outside 0..2 is drawn as normal, which keeps the index within the three colours of
    // each array.
    const int nState = (tab.nState >= 0 && tab.nState <= 2) ? tab.nState : 2;

    // Rounded top corners, square bottom corners reaching one row below the body.
    CRgn shape, square;
    shape.CreateRoundRectRgn(body.left, body.top, body.right, body.bottom, 2, 2);
    // With body.bottom at 30 this covers rows 26 to 30, squaring off the lower corners. The
    // frame's bottom line then falls on row 30, just below the body's last row 29.
    square.CreateRectRgn(body.left, body.bottom - 4, body.right - 1, body.bottom + 1);
    shape.CombineRgn(&shape, &square, RGN_OR);

    const int nSaved = dc->SaveDC();
    dc->SelectClipRgn(&shape);
    CGdiToolBox::DrawGraduateRect(dc, body, fill.crTop[nState], fill.crBottom[nState]);
    dc->RestoreDC(nSaved);

    DWORD dwBorder = 0;
    // A virtual call, so an overridden dialog border colour also frames the tabs.
    SkinDlgBase_GetBoderLineColor(dwBorder);
    CBrush border;
    border.CreateSolidBrush(dwBorder);
    dc->FrameRgn(&shape, &border, 1, 1);

    // This local font can be destroyed on return because DrawThemeText selects the previous font
    // back first.
    CFont font;
    font.CreateFont(12, 0, 0, 0, bActive ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                    DEFAULT_CHARSET, OUT_STRING_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, 0,
                    NULL);
    DrawThemeText(dc, tab.strText, body, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS,
                  &font, bActive ? 0xFFFFFF : 0x444444);
    return body;
}

int ThemeDefaultPainter::DrawThemeText(CDC* dc, const CString& text, const CRect& rect,
                                       UINT format, CFont* font, COLORREF color)
{
    // Null when the font is missing or has no handle; the DC's font then stays selected and the
    // restore below is skipped.
    CFont* pOldFont = (font && font->GetSafeHandle()) ? dc->SelectObject(font) : NULL;
    const COLORREF crOldText = dc->SetTextColor(color);
    dc->SetBkMode(TRANSPARENT);
    // Measured while the requested font is selected. This is the width of the whole text, so it
    // can exceed rect even where DrawText shortens the text with an ellipsis.
    const int cx = dc->GetTextExtent(text).cx;
    // DrawText takes a modifiable rectangle, so it works on a copy and the caller's stays
    // unchanged.
    CRect rcText = rect;
    dc->DrawText(text, rcText, format);
    dc->SetTextColor(crOldText);
    if (pOldFont)
        dc->SelectObject(pOldFont);
    return cx;
}
