// Hyperlinks: the theme's colours in each state, underline settings, alignment, trimming with
// the ellipsis, wrapping and the multi-line layout, on a plain panel and on a gradient.
#include "stdafx.h"
#include "GalleryPage.h"
#include "core/GdiToolBox.h"
#include "controls/statics/HyperLink.h"

namespace
{

// A link that shows its hovered look without the mouse, for the screenshots.
class CPinnedHoverLink : public CHyperLink
{
public:
    // Call this after the link's window exists, because Invalidate needs a window handle.
    // FillPanel therefore pins the hover after AddLink has returned.
    void PinHover()
    {
        m_bOverControl = TRUE;
        Invalidate();
    }
};

// A panel serving its background to the links on it, plain or a gradient.
class CLinkPanel : public CLabelPanel
{
public:
    CLinkPanel(BOOL bGradient) : CLabelPanel(-12, FW_BOLD, RGB(90, 90, 90)), m_bGradient(bGradient) {}

    // Paints from back to front: the fill covers the whole rectangle, so the border and the
    // captions have to follow it.
    virtual void OnEraseBkgndImp(CDC* pDC, CRect rect)
    {
        if (m_bGradient)
            CGdiToolBox::DrawGraduateRect(pDC, rect, RGB(255, 244, 214), RGB(196, 226, 255));
        else
            pDC->FillSolidRect(rect, RGB(255, 255, 255));
        pDC->Draw3dRect(rect, RGB(200, 200, 200), RGB(200, 200, 200));
        DrawLabels(pDC);
    }

private:
    BOOL m_bGradient;
};

// Builds the same column of links on two panels through FillPanel, so the panels can be compared
// row by row and differ in their background.
class CLinksPage : public CGalleryPage
{
protected:
    virtual void CreateControls()
    {
        // The font must exist before FillPanel runs, because FillPanel hands its address to a link
        // on each panel.
        CreateGalleryFont(m_fontBig, -16, FW_NORMAL);
        FillPanel(Own(new CLinkPanel(FALSE)), CRect(10, 34, 470, 670), 100);
        FillPanel(Own(new CLinkPanel(TRUE)), CRect(480, 34, 950, 670), 200);
    }

    virtual void DrawPage(CDC* pDC, const CRect&)
    {
        DrawLabel(pDC, 10, 8, "超链接 Hyperlinks: plain panel");
        DrawLabel(pDC, 480, 8, "On a gradient (the parent's background shows through)");
    }

private:
    // Adds one row: a caption at x = 12 and the link at x = 170. A cx of 0 stands for the usual
    // 270 px. With pLink NULL a link is made and registered through Own here; a link passed in
    // must already have gone through Own at the caller.
    CHyperLink* AddLink(CLinkPanel* pPanel, int y, UINT nID, LPCTSTR lpszLabel, LPCTSTR lpszText,
                        DWORD dwStyle = SS_LEFT, int cx = 0, int cy = 16, CHyperLink* pLink = NULL)
    {
        pPanel->AddLabel(12, y + 1, lpszLabel);
        if (pLink == NULL)
            pLink = Own(new CHyperLink);
        pLink->SetURL("http://www.example.com/");
        const int x = 170;
        pLink->Create("", WS_CHILD | WS_VISIBLE | dwStyle, CRect(x, y, x + (cx ? cx : 270), y + cy), pPanel, nID);
        pLink->SetText(lpszText);
        return pLink;
    }

    // pLink comes with its own settings; it is laid out on lines of at most 220 px.
    CHyperLink* AddMultiLineLink(CLinkPanel* pPanel, int y, UINT nID, LPCTSTR lpszLabel, LPCTSTR lpszText,
                                 CHyperLink* pLink)
    {
        // The limit of 220 equals the width given to AddLink below, so change both together. It is
        // set before the window is created.
        pLink->ShowMultiLine(TRUE, 220);
        return AddLink(pPanel, y, nID, lpszLabel, lpszText, SS_LEFT, 220, 16, pLink);
    }

    void FillPanel(CLinkPanel* pPanel, const CRect& rect, UINT nFirstId)
    {
        pPanel->Create(this, rect, nFirstId);
        // The panel takes nFirstId itself and its 13 links take the next numbers: 100 to 113 on
        // the first panel, 200 to 213 on the second.
        UINT id = nFirstId + 1;
        int y = 12;
        const int kRow = 34;

        AddLink(pPanel, y, id++, "Normal", "访问主页 Visit the home page");
        y += kRow;
        CPinnedHoverLink* pHover = Own(new CPinnedHoverLink);
        AddLink(pPanel, y, id++, "Hovered", "访问主页 Visit the home page", SS_LEFT, 0, 16, pHover);
        pHover->PinHover();
        y += kRow;
        AddLink(pPanel, y, id++, "Visited", "访问主页 Visit the home page")->SetVisited(TRUE);
        y += kRow;
        AddLink(pPanel, y, id++, "Disabled", "访问主页 Visit the home page")->EnableWindow(FALSE);
        y += kRow;
        AddLink(pPanel, y, id++, "Plain until hovered", "没有下划线 No underline")->SetUnderLineWhenInit(FALSE);
        y += kRow;
        CHyperLink* pBig = AddLink(pPanel, y, id++, "Own font (16 px)", "较大的字体 Larger font");
        // The link receives a pointer to a member of the page. A font local to this method would
        // be destroyed on return, while the link's window lives on.
        pBig->SetTextFont(&m_fontBig);
        y += kRow;
        CHyperLink* pColours = AddLink(pPanel, y, id++, "Custom colours", "自定义颜色 Custom colours");
        pColours->SetColours(RGB(0, 140, 70), RGB(120, 60, 0));
        y += kRow;
        AddLink(pPanel, y, id++, "Centred (SS_CENTER)", "居中 Centred", SS_CENTER, 270);
        y += kRow;
        AddLink(pPanel, y, id++, "Right (SS_RIGHT)", "靠右 Right", SS_RIGHT, 270);
        y += kRow;
        CHyperLink* pTrim = AddLink(pPanel, y, id++, "Trimmed to 150 px",
                                    "这是一个很长的链接文字 A very long link text that is cut");
        pTrim->ShowMultiLine(FALSE, 150);
        y += kRow;
        // This link and the two after it are made here rather than in AddLink, so that their
        // layout settings are in place before the window is created.
        CHyperLink* pWrap = Own(new CHyperLink);
        pWrap->SetAutoSize(FALSE);
        pWrap->SetLineWrap(TRUE);
        AddLink(pPanel, y, id++, "Line wrap (200 px box)",
                "Words wrap inside the box of the control: 自动换行的链接文字", SS_LEFT, 200, 40, pWrap);
        // The box above is 40 px high instead of 16, so the usual step of 34 would put the next
        // row on top of it.
        y += 52;
        CHyperLink* pMulti = Own(new CHyperLink);
        pMulti->SetLineDistance(4);
        AddMultiLineLink(pPanel, y, id++, "Multi-line, 220 px",
                         "多行显示的链接文字，按宽度分行。Lines of the width limit,\r\nand a line ended by CR LF.", pMulti);
        y += 86;
        CHyperLink* pMax = Own(new CHyperLink);
        pMax->SetMaxHeight(30);
        AddMultiLineLink(pPanel, y, id++, "Multi-line, max 30 px",
                         "The window takes the maximum height and lines starting below it are not drawn: 超出最大高度的行不绘制，这一行看不到。",
                         pMax);
    }

    // Shared by the "Own font" link of both panels, so it has to last as long as they do.
    CFont m_fontBig;
};

} // namespace

GALLERY_PAGE(CLinksPage, "links", "Hyperlinks", 60);
