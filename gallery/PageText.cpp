// Rich text: marked-up text with styled runs, highlights and links in panes of several sizes
// (wrapping and the ellipsis), a line of styled runs, and the highlight text controls.
#include "stdafx.h"
#include <vector>
#include "GalleryPage.h"
#include "core/GdiToolBox.h"
#include "core/MemDC.h"
#include "text/MultiLineText.h"
#include "text/SRTextPainter.h"
#include "text/VlRichTextPane.h"

namespace
{

// Fills two panels with text controls and shows how the same text behaves as the space changes.
// The left panel gives one marked-up string to several VlRichTextPane windows; the right one holds
// strips of runs drawn by SRTextPainter and a column of CMultiLineText controls. The Add helpers
// place a control and record its caption, and usually its frame, in the panel, which paints both
// in OnEraseBkgndImp. Positions are fixed in panel coordinates, so a control that grows needs the
// ones below it moved by hand.
const char kMarkup[] =
    "VelaSkin 富文本: <text size=\"16\" weight=\"700\" color=\"#C03000\">styled runs</text>, "
    "<hl>高亮 highlights</hl> and <hyperlink url=\"http://www.example.com/\">links</hyperlink>.\n"
    "第二行 A second line wraps between any two characters when the pane is narrow, and "
    "<text color=\"#008040\" voffest=\"2\">ends with the ellipsis</text> when it is too low. "
    "<hyperlink url=\"http://www.example.com/help\" lcolor=\"#7030A0\">帮助 Help</hyperlink>";

// A panel serving its background to the controls on it, with thin frames around some of them.
class CTextPanel : public CLabelPanel
{
public:
    CTextPanel() : CLabelPanel(-12, FW_BOLD, RGB(90, 90, 90)) {}

    // A thin frame drawn around a control, so that its size shows.
    void AddFrame(const CRect& rect) { m_frames.push_back(rect); }

    // The fill covers the whole panel, so it comes first and the border, frames and captions go
    // over it.
    virtual void OnEraseBkgndImp(CDC* pDC, CRect rect)
    {
        pDC->FillSolidRect(rect, RGB(255, 255, 255));
        pDC->Draw3dRect(rect, RGB(200, 200, 200), RGB(200, 200, 200));
        for (size_t i = 0; i < m_frames.size(); ++i)
        {
            CRect rc(m_frames[i]);
            // Moves the line one pixel outside the control, where its window does not cover it: a
            // control at (12, 176, 312, 238) gets the frame (11, 175, 313, 239).
            rc.InflateRect(1, 1);
            pDC->Draw3dRect(rc, RGB(215, 222, 235), RGB(215, 222, 235));
        }
        DrawLabels(pDC);
    }

private:
    // Control rectangles as passed to AddFrame, in panel coordinates and not yet enlarged.
    std::vector<CRect> m_frames;
};

// A window that hosts a line of styled runs and forwards the mouse to it.
class CRunStrip : public CWnd
{
public:
    // Public so that FillRuns can add runs to it directly; this window contributes the device
    // context and the mouse events.
    SRTextPainter m_painter;

    BOOL Create(CWnd* pParent, const CRect& rect, UINT nID)
    {
        if (!CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rect, pParent, nID))
            return FALSE;
        // The painter gets its owner once the window exists, so a failed creation leaves it
        // without one.
        m_painter.SetOwnerWnd(this);
        return TRUE;
    }

protected:
    // Returning TRUE tells Windows that the background is done. OnPaint covers the whole client
    // area itself, and an erase in between would flicker.
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        // Declared after dc, so it is destroyed before it, while the paint DC it was built on is
        // still valid.
        CMemDC mem(&dc, &rc);
        // The parent's background goes in before the text, so the strip looks transparent on its
        // panel.
        CGdiToolBox::DrawParentBackground(this, &mem);
        m_painter.OnDrawText(&mem, rc);
    }
    afx_msg void OnMouseMove(UINT, CPoint pt)
    {
        // Windows drops a leave request once WM_MOUSELEAVE has been sent, so it is made again on
        // each move. Without it OnMouseLeave would not be called and a link could stay in its
        // hovered look. The last field is a hover time, unused without TME_HOVER.
        TRACKMOUSEEVENT tme = { sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 1 };
        ::_TrackMouseEvent(&tme);
        m_painter.OnMouseMove(pt);
    }
    afx_msg void OnMouseLeave() { m_painter.OnMouseLeave(); }
    afx_msg void OnLButtonDown(UINT, CPoint pt) { m_painter.OnLButtonDown(pt); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRunStrip, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class CTextPage : public CGalleryPage
{
protected:
    // Ids are kept apart by range: the left panel is 100 with panes 101 to 106, the right one 300
    // with strips 301 and 302 and highlight controls 311 to 317.
    virtual void CreateControls()
    {
        CTextPanel* pLeft = Own(new CTextPanel);
        pLeft->Create(this, CRect(10, 34, 470, 670), 100);
        FillPanes(pLeft);
        CTextPanel* pRight = Own(new CTextPanel);
        pRight->Create(this, CRect(480, 34, 950, 670), 300);
        FillRuns(pRight);
        FillHighlights(pRight);
    }

    virtual void DrawPage(CDC* pDC, const CRect&)
    {
        DrawLabel(pDC, 10, 8, "富文本 Marked-up text at several sizes");
        DrawLabel(pDC, 480, 8, "Styled runs and highlight text");
    }

private:
    // Puts the caption 18 px above the pane and sets the text before the window is created. Pass
    // bFrame as false when the pane will be resized afterwards, because the panel keeps the
    // rectangle as given here and does not follow the window.
    VlRichTextPane* AddPane(CTextPanel* pPanel, const CRect& rect, UINT nID, LPCTSTR lpszLabel, bool bFrame = true)
    {
        pPanel->AddLabel(rect.left, rect.top - 18, lpszLabel);
        if (bFrame)
            pPanel->AddFrame(rect);
        VlRichTextPane* pPane = Own(new VlRichTextPane);
        pPane->SetTagText(kMarkup);
        pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rect, pPanel, nID);
        return pPane;
    }

    void FillPanes(CTextPanel* pPanel)
    {
        // Sized to its text: nothing cut.
        VlRichTextPane* pFull = AddPane(pPanel, CRect(12, 32, 448, 132), 101, "Sized to the text (CalSize at 428 px)", false);
        // The pane starts 436 px wide, and 8 less gives the 428 named in its caption. The size
        // returned is used for the window and for the frame, which is why AddPane was told not to
        // add one.
        CSize size = pFull->CalSize(436 - 8);
        pFull->SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        pPanel->AddFrame(CRect(CPoint(12, 32), size));

        AddPane(pPanel, CRect(12, 176, 312, 238), 102, "300 x 62: wraps, then \"...\"");
        AddPane(pPanel, CRect(12, 276, 192, 320), 103, "180 x 44");
        AddPane(pPanel, CRect(12, 358, 112, 384), 104, "100 x 26: one row");

        // A row height and margin of the host's choice, and another normal style.
        VlRichTextPane* pRows = AddPane(pPanel, CRect(12, 422, 448, 536), 105,
                                        "Row height 24, margin 10 x 6, normal style 14 px in blue");
        pRows->SetRowHeight(24);
        pRows->SetMargin(CSize(10, 6));
        pRows->SetNormalText(NS_UI_CUSTOM_TAG::DTFontStyle(14, 400), RGB(30, 60, 150));
        // AddPane has already set this text under the earlier row height, margin and style, so it
        // is set again now that the new ones are in place.
        pRows->SetTagText(kMarkup);

        // At 14 px high this pane shows what happens when not even one row fits.
        AddPane(pPanel, CRect(12, 574, 448, 588), 106, "Lower than a row: only the background");
    }

    void FillRuns(CTextPanel* pPanel)
    {
        const char* const labels[] = { "Styled runs (SRTextPainter)", "Cut at 230 px: later runs are hidden" };
        // Both strips get the same runs and differ in width alone, so what the second one hides is
        // due to its 230 px.
        const int widths[] = { 440, 230 };
        for (int i = 0; i < 2; ++i)
        {
            // Strips are 24 px high and 56 apart: for i = 1 the rectangle is (12, 88, 242, 112),
            // with its caption 18 px higher at y = 70.
            const CRect rect(12, 32 + i * 56, 12 + widths[i], 32 + i * 56 + 24);
            pPanel->AddLabel(rect.left, rect.top - 18, labels[i]);
            pPanel->AddFrame(rect);
            CRunStrip* pStrip = Own(new CRunStrip);
            pStrip->Create(pPanel, rect, 301 + i);
            // A reference, not a copy: the runs must reach the painter that the strip draws with.
            SRTextPainter& p = pStrip->m_painter;
            p.AddText("今日 ", RGB(68, 68, 68), 12, 400, 0, 1, "");
            p.AddText("Bold 16", RGB(200, 60, 0), 16, 700, 0, 6, "");
            p.AddText("underlined", RGB(0, 120, 60), 14, 400, 1, 6, "");
            p.AddLinkText("打开链接 open a link", "http://www.example.com/", RGB(0, 0, 238), RGB(0, 160, 0),
                          RGB(85, 26, 139), 12, 400, 0, 6);
            p.AddText("the end", RGB(120, 120, 120), 12, 400, 0, 1, "");
        }
    }

    // Sets alignment, line mode and weight before the window is created, and the text after it.
    // The callers use nAlign 0 for left, 1 for centre and 2 for right; the defaults give a single
    // left-aligned line in normal weight.
    CMultiLineText* AddHighlight(CTextPanel* pPanel, const CRect& rect, UINT nID, LPCTSTR lpszLabel,
                                 LPCTSTR lpszText, int nAlign = 0, bool bMulti = false, bool bBold = false)
    {
        pPanel->AddLabel(rect.left, rect.top - 18, lpszLabel);
        pPanel->AddFrame(rect);
        CMultiLineText* pText = Own(new CMultiLineText);
        pText->SetAlignType(nAlign);
        pText->SetMultiLine(bMulti);
        pText->SetBold(bBold);
        pText->Create("", WS_CHILD | WS_VISIBLE, rect, pPanel, nID);
        pText->SetText(lpszText);
        return pText;
    }

    void FillHighlights(CTextPanel* pPanel)
    {
        const char kLine[] = "找到 <hl>3</hl> 个结果 Found <hl>3 results</hl>";
        // Starts below the second strip, which ends at 112. Five steps of 48 take y from 168 to
        // 408, where the first multi-line control sits.
        int y = 168;
        const int kRow = 48;
        AddHighlight(pPanel, CRect(12, y, 292, y + 22), 311, "Highlight text (CMultiLineText), left", kLine);
        y += kRow;
        AddHighlight(pPanel, CRect(12, y, 292, y + 22), 312, "Centre", kLine, 1);
        y += kRow;
        AddHighlight(pPanel, CRect(12, y, 292, y + 22), 313, "Right", kLine, 2);
        y += kRow;
        AddHighlight(pPanel, CRect(12, y, 292, y + 22), 314, "Bold: normal characters in the highlight font", kLine,
                     0, false, true);
        y += kRow;
        AddHighlight(pPanel, CRect(12, y, 132, y + 22), 315, "120 px: cut with \"...\"",
                     "<hl>高亮文本</hl>太长了 too long to fit");
        y += kRow;
        AddHighlight(pPanel, CRect(12, y, 232, y + 70), 316, "Multi-line, wrapped, line break honoured",
                     "删除 <hl>报告.doc</hl> 后无法恢复。The file <hl>report.doc</hl> cannot be restored.\r\n"
                     "第二段 Second paragraph.",
                     0, true);
        // The 70 is the height of the control above. The 26 matches the space between the
        // single-line rows, 48 - 22, and holds the next caption with 8 px to spare.
        y += 70 + 26;
        CMultiLineText* pCut = AddHighlight(pPanel, CRect(12, y, 232, y + 38), 317,
                                            "Multi-line, too tall: ends with \"...\"",
                                            "这段文字太长，无法全部显示。<hl>This text</hl> is too long to show "
                                            "completely, so its last visible line ends with dots.",
                                            0, true);
        // The size the whole text would need, beside it.
        CSize need = pCut->GetTextSize(220);
        CString strNeed;
        // The width of 220 is that of the control, 232 - 12, so a height above its 38 px shows how
        // much of the text is cut.
        strNeed.Format("GetTextSize(220) = %d x %d", need.cx, need.cy);
        // Placed at x = 244, just right of the control's edge at 232.
        pPanel->AddLabel(244, y + 10, strNeed);
    }
};

}

GALLERY_PAGE(CTextPage, "text", "Rich text", 70);
