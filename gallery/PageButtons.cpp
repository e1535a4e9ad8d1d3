// The picture buttons in each of their states: the refresh strip, the current theme's caption
// buttons on its title-bar colour, captioned buttons from a strip written to disk, icon buttons
// and the picture-and-caption buttons of the page bars.
#include "stdafx.h"
#include "GalleryPage.h"
#include "controls/buttons/SkinButton.h"
#include "controls/buttons/VlIconButton.h"
#include "controls/buttons/VlIconButtonV2.h"
#include "core/GdiToolBox.h"
#include "core/ThemePainterProbeSeam.h"
#include "core/VelaSkinApi.h"
#include "core/VlSkinThemeMgr.h"
#include "res/resource.h"

namespace
{
const char* const kStateNames[5] = { "normal", "hover", "pressed", "focused", "disabled" };

// A button of class T drawn in one state whatever the mouse and focus do, so that every state
// can be seen at once. Disabled is real; the others are forced at drawing time.
template<class T>
class CStateButton : public T
{
public:
    explicit CStateButton(int nState) : m_nState(nState) {}

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDIS)
    {
        lpDIS->itemState &= ~(ODS_SELECTED | ODS_FOCUS);
        if (m_nState == BTN_STATE_PRESSED)
            lpDIS->itemState |= ODS_SELECTED;
        if (m_nState == BTN_STATE_FOCUSED)
            lpDIS->itemState |= ODS_FOCUS;
        this->m_bHover = m_nState == BTN_STATE_HOVER;
        T::DrawItem(lpDIS);
    }

    // Created, then disabled for state 4.
    BOOL CreateIn(CWnd* pParent, const CRect& rect, LPCTSTR lpszText = "")
    {
        if (!T::Create(lpszText, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, rect, pParent, 0))
            return FALSE;
        if (m_nState == BTN_STATE_DISABLED)
            T::EnableWindow(FALSE);
        return TRUE;
    }

private:
    int m_nState;
};

// A panel that serves its gradient to the transparent buttons on it and writes labels.
class CGradientPanel : public CLabelPanel
{
public:
    CGradientPanel(COLORREF clrTop, COLORREF clrBottom, COLORREF clrText)
        : CLabelPanel(-11, FW_NORMAL, clrText), m_clrTop(clrTop), m_clrBottom(clrBottom)
    {
    }

    virtual void OnEraseBkgndImp(CDC* pDC, CRect rect)
    {
        CGdiToolBox::DrawGraduateRect(pDC, rect, m_clrTop, m_clrBottom);
        DrawLabels(pDC);
    }

private:
    COLORREF m_clrTop, m_clrBottom;
};

// A five-state 88 x 26 strip with a frame and a fill per state, written to the temporary
// folder: the captioned buttons load it from disk.
CString WriteCaptionStrip()
{
    const int cx = 88, cy = 26;
    const COLORREF fills[5] = { RGB(246, 246, 246), RGB(228, 240, 252), RGB(196, 220, 246), RGB(246, 246, 246),
                                RGB(236, 236, 236) };
    const COLORREF frames[5] = { RGB(170, 170, 170), RGB(90, 150, 220), RGB(60, 110, 190), RGB(60, 110, 190),
                                 RGB(205, 205, 205) };
    CImage image;
    if (!image.Create(cx * 5, cy, 24))
        return "";
    CDC* pDC = CDC::FromHandle(image.GetDC());
    for (int i = 0; i < 5; ++i)
    {
        CRect rc(i * cx, 0, (i + 1) * cx, cy);
        pDC->FillSolidRect(&rc, fills[i]);
        CBrush frame(frames[i]);
        pDC->FrameRect(&rc, &frame);
        if (i == BTN_STATE_FOCUSED)
        {
            rc.DeflateRect(1, 1);
            pDC->FrameRect(&rc, &frame);
        }
    }
    image.ReleaseDC();
    char dir[MAX_PATH];
    ::GetTempPath(MAX_PATH, dir);
    CString path = CString(dir) + "vela-gallery-caption-strip.png";
    return SUCCEEDED(image.Save(path)) ? path : CString();
}

class CButtonsPage : public CGalleryPage
{
protected:
    virtual void CreateControls()
    {
        HINSTANCE res = VelaSkinGetResourceHandle();
        IThemePainter* pPainter = VlSkinThemeMgr::Instance()->GetPainter();

        // 1. The refresh strip over a gradient the buttons take from their parent.
        CGradientPanel* refresh = Own(new CGradientPanel(RGB(255, 255, 255), RGB(200, 214, 232), RGB(60, 60, 60)));
        refresh->Create(this, CRect(10, 34, 560, 104), 0);
        for (int s = 0; s < 5; ++s)
        {
            CStateButton<CSkinButton>* b = Own(new CStateButton<CSkinButton>(s));
            b->CreateIn(refresh, CRect(30 + s * 105, 14, 50 + s * 105, 34));
            b->LoadVlSkinBtnPic(VLSKIN_SKBTN_REFRESH);
            refresh->AddLabel(16 + s * 105, 44, kStateNames[s]);
        }

        // 2. The caption buttons of the current theme on its title-bar colours.
        DWORD title1 = 0x8080FF, title2 = 0x8080FF, titleText = 0xFFFFFF;
        BTN_PICID_LIST ids = { IDB_PNG_DEFAULT_CLOSE, IDB_PNG_DEFAULT_MAX, IDB_PNG_DEFAULT_RESTORE,
                               IDB_PNG_DEFAULT_MIN, IDB_PNG_HELP };
        if (pPainter != NULL)
        {
            ThemePainterProbe::SkinDlgBase_GetTitleBarColor(pPainter, title1, title2);
            ThemePainterProbe::SkinDlgBase_GetTitleFontColor(pPainter, titleText);
            ThemePainterProbe::SkinDlgBase_GetBtnPicIDList(pPainter, ids);
        }
        const struct
        {
            UINT id;
            const char* name;
        } glyphs[] = { { ids.uCloseID, "close" }, { ids.uMaxID, "max" }, { ids.uRestoreID, "restore" },
                       { ids.uMinID, "min" }, { ids.uHelpID, "help" } };
        CGradientPanel* caption = Own(new CGradientPanel(title1, title2, titleText));
        caption->Create(this, CRect(10, 134, 560, 334), 0);
        for (int s = 0; s < 5; ++s)
            caption->AddLabel(90 + s * 90, 6, kStateNames[s]);
        for (int g = 0; g < 5; ++g)
        {
            CString label;
            label.Format("%s %u", glyphs[g].name, glyphs[g].id);
            caption->AddLabel(8, 34 + g * 32, label);
            for (int s = 0; s < 5; ++s)
            {
                CStateButton<CSkinButton>* b = Own(new CStateButton<CSkinButton>(s));
                b->CreateIn(caption, CRect(96 + s * 90, 30 + g * 32, 140 + s * 90, 54 + g * 32));
                b->SetPngPictures(res, glyphs[g].id, "PNG", 5);
            }
        }

        // 3. Captioned buttons from a strip on disk; the last caption is too long and gets an
        // ellipsis and a tool tip.
        CString strip = WriteCaptionStrip();
        for (int s = 0; s < 5; ++s)
        {
            CStateButton<CSkinButton>* b = Own(new CStateButton<CSkinButton>(s));
            b->CreateIn(this, CRect(20 + s * 108, 384, 108 + s * 108, 410), "确定 OK");
            b->SetButtonBitmaps(strip, 5);
        }
        CSkinButton* longCaption = Own(new CSkinButton);
        longCaption->Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 420, 108, 446), this, 0);
        longCaption->SetButtonBitmaps(strip, 5);
        longCaption->SetTextColor(RGB(160, 40, 40), RGB(150, 150, 150));
        longCaption->SetButtonText("一个放不下的长标题 long caption");

        // 4. Icon buttons and the picture-and-caption buttons of the page bars, on panels that
        // hand them their background.
        CGradientPanel* iconPanel = Own(new CGradientPanel(RGB(246, 244, 240), RGB(222, 220, 216), RGB(60, 60, 60)));
        iconPanel->Create(this, CRect(10, 494, 560, 530), 0);
        const UINT icons[2] = { IDI_EDIT_SEARCH, IDI_EDIT_CLEAR };
        for (int i = 0; i < 2; ++i)
            for (int s = 0; s < 2; ++s)
            {
                CStateButton<CVlIconButton>* b = Own(new CStateButton<CVlIconButton>(s));
                b->CreateIn(iconPanel, CRect(10 + (i * 2 + s) * 60, 4, 42 + (i * 2 + s) * 60, 32));
                b->LoadIconA(res, icons[i]);
            }

        const struct
        {
            UINT id;
            const char* text;
        } pages[] = { { IDB_PNG_PAGE_FIRST, "首页" }, { IDB_PNG_PAGE_LAST, "末页" } };
        CGradientPanel* pagePanel = Own(new CGradientPanel(RGB(246, 244, 240), RGB(222, 220, 216), RGB(60, 60, 60)));
        pagePanel->Create(this, CRect(10, 578, 560, 666), 0);
        const int v2States[4] = { BTN_STATE_NORMAL, BTN_STATE_HOVER, BTN_STATE_PRESSED, BTN_STATE_DISABLED };
        for (int p = 0; p < 2; ++p)
            for (int s = 0; s < 4; ++s)
            {
                CStateButton<CVlIconButtonV2>* b = Own(new CStateButton<CVlIconButtonV2>(v2States[s]));
                b->CreateIn(pagePanel, CRect(10 + s * 90, 10 + p * 40, 82 + s * 90, 34 + p * 40), pages[p].text);
                b->SetIconPictures(res, pages[p].id, "PNG", 2);
            }
        CStateButton<CVlIconButtonV2>* textOnly = Own(new CStateButton<CVlIconButtonV2>(BTN_STATE_HOVER));
        textOnly->CreateIn(pagePanel, CRect(380, 10, 452, 34), "下一页");
        pagePanel->AddLabel(460, 16, "caption only");
    }

    virtual void DrawPage(CDC* pDC, const CRect&)
    {
        DrawLabel(pDC, 10, 10, "CSkinButton: 刷新图片条 50009, 背景取自父窗口 (parent background)");
        DrawLabel(pDC, 10, 110, "CSkinButton: 当前主题的标题栏按钮 caption buttons of the current theme");
        DrawLabel(pDC, 10, 360, "CSkinButton: 磁盘图片条 + 标题 strip from disk with caption (normal … disabled)");
        DrawLabel(pDC, 10, 468, "CVlIconButton: 图标 icons 50014 / 50013, normal + hover");
        DrawLabel(pDC, 10, 554, "CVlIconButtonV2: 图片 + 标题 picture and caption, normal / hover / pressed / disabled");
    }
};
}

GALLERY_PAGE(CButtonsPage, "buttons", "Buttons", 40);
