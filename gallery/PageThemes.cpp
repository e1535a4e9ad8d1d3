// The three built-in themes side by side: title bar, content and bottom-bar colours, the
// frame line, title font and colour, link colours and the fonts of the common specifications.
#include "stdafx.h"
#include "GalleryPage.h"
#include "core/ThemeBigRedPainter.h"
#include "core/ThemeDefaultPainter.h"
#include "core/ThemeSkyBluePainter.h"
#include "core/ThemePainterProbeSeam.h"
#include "core/GdiToolBox.h"

namespace
{
// Each string is both the key passed to GetFont and the sample text drawn, so a row shows a
// specification in the font it yields. An entry for which GetFont returns null is left out without
// a gap.
const char* const kFontSpecs[] = { "default=12=0", "default=12=1", "default=14=0", "default=12=0=1",
                                   "宋体=12=0", "微软雅黑=12=0" };

class CThemesPage : public CGalleryPage
{
protected:
    // Empty because the page has no child controls; its whole content is painted by DrawPage.
    virtual void CreateControls() {}

    // The painters are created anew for each paint and handed to ThemePainterProbe::Delete as soon
    // as their column is drawn. DrawTheme keeps no pointer or font from a painter after it
    // returns, and that must stay so.
    virtual void DrawPage(CDC* pDC, const CRect& rcClient)
    {
        IThemePainter* painters[3] = { new ThemeDefaultPainter, new ThemeSkyBluePainter, new ThemeBigRedPainter };
        const char* names[3] = { "0 默认 (default)", "1 天蓝 (sky blue)", "2 大红 (big red)" };
        // Integer division: a client width of 1000 gives columns of 333, drawn at 10 to 323, 343
        // to 656 and 676 to 989, and the odd pixel stays unused on the right.
        int colWidth = rcClient.Width() / 3;
        for (int i = 0; i < 3; ++i)
        {
            CRect rc(i * colWidth + 10, 10, (i + 1) * colWidth - 10, rcClient.bottom - 10);
            DrawTheme(pDC, rc, painters[i], names[i]);
            ThemePainterProbe::Delete(painters[i]);
        }
    }

    void DrawTheme(CDC* pDC, const CRect& rc, IThemePainter* p, const char* name)
    {
        // Zeroed first, so that a colour a painter does not set would show as black instead of a
        // random value.
        DWORD title1 = 0, title2 = 0, border = 0, content1 = 0, content2 = 0, bar1 = 0, bar2 = 0, bar3 = 0;
        DWORD titleText = 0, link = 0, hover = 0, visited = 0, disabled = 0;
        ThemePainterProbe::SkinDlgBase_GetTitleBarColor(p, title1, title2);
        ThemePainterProbe::SkinDlgBase_GetBoderLineColor(p, border);
        ThemePainterProbe::SkinDlgBase_GetContentColor(p, content1, content2);
        ThemePainterProbe::SkinDlgBase_GetBottomBarColor(p, bar1, bar2, bar3);
        ThemePainterProbe::SkinDlgBase_GetTitleFontColor(p, titleText);
        ThemePainterProbe::HyperLink_CfgColor(p, link, hover, visited, disabled);

        DrawLabel(pDC, rc.left, rc.top, name);

        // A miniature dialog: title bar, content, bottom bar and frame line.
        CRect dlg(rc.left, rc.top + 26, rc.right, rc.top + 26 + 220);
        // The parts stack without gaps inside the 220-pixel dialog. With rc.top at 10 the dialog
        // spans 36 to 256, the title 36 to 66, the content 66 to 216 and the bottom bar 216 to
        // 256.
        CRect title(dlg.left, dlg.top, dlg.right, dlg.top + 30);
        CRect bottom(dlg.left, dlg.bottom - 40, dlg.right, dlg.bottom);
        CRect content(dlg.left, title.bottom, dlg.right, bottom.top);
        CGdiToolBox::DrawGraduateRect(pDC, title, title1, title2);
        CGdiToolBox::DrawGraduateRect(pDC, content, content1, content2);
        // The separator takes the top pixel row of the bottom bar; the gradient starts one pixel
        // lower so that it does not paint over it.
        pDC->FillSolidRect(bottom.left, bottom.top, bottom.Width(), 1, bar1);
        CGdiToolBox::DrawGraduateRect(pDC, CRect(bottom.left, bottom.top + 1, bottom.right, bottom.bottom), bar2, bar3);
        // The frame line comes after the fills, because they reach the dialog's edges and would
        // cover it.
        CBrush frame(border);
        pDC->FrameRect(&dlg, &frame);

        CFont titleFont;
        ThemePainterProbe::SkinDlgBase_CreateTitleFont(p, &titleFont);
        CFont* pOld = pDC->SelectObject(&titleFont);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(titleText);
        CRect titleText_rc(title.left + 10, title.top, title.right, title.bottom);
        pDC->DrawText("标题栏 Title", -1, &titleText_rc, DT_SINGLELINE | DT_VCENTER);
        // The old font goes back in before titleFont is destroyed at the end of the function; a
        // font should not be deleted while a DC still has it selected.
        pDC->SelectObject(pOld);

        // Colour swatches with their values.
        struct Swatch { const char* label; DWORD color; } swatches[] = {
            { "title 1", title1 }, { "title 2", title2 }, { "border", border }, { "content 1", content1 },
            { "content 2", content2 }, { "bar line", bar1 }, { "bar top", bar2 }, { "bar bottom", bar3 },
            { "title text", titleText }, { "link", link }, { "hover", hover }, { "visited", visited },
            { "disabled", disabled } };
        IFontMgr* fonts = ThemePainterProbe::GetFontMgr(p);
        // Without a font manager or this font, the swatch labels use whatever font the DC already
        // has, and pOld stays null so nothing is restored later.
        CFont* small = fonts ? fonts->GetFont("default=12=0") : NULL;
        pOld = small ? pDC->SelectObject(small) : NULL;
        pDC->SetTextColor(RGB(40, 40, 40));
        int y = dlg.bottom + 10;
        // A 13-pixel patch in a 16-pixel step leaves 3 pixels between rows; the 13 rows take 208
        // pixels in all.
        for (size_t i = 0; i < sizeof(swatches) / sizeof(swatches[0]); ++i, y += 16)
        {
            pDC->FillSolidRect(rc.left, y, 24, 13, swatches[i].color);
            CString s;
            // The value is printed as a COLORREF, with blue in the high byte and red in the low
            // one: RGB(40, 80, 120) reads 0x785028.
            s.Format("%-10s 0x%06X", swatches[i].label, (unsigned)swatches[i].color);
            pDC->TextOut(rc.left + 30, y, s);
        }
        if (pOld)
            pDC->SelectObject(pOld);

        // The fonts the common specifications give in this theme.
        y += 8;
        // A null font manager ends the loop before its first pass.
        for (size_t i = 0; fonts && i < sizeof(kFontSpecs) / sizeof(kFontSpecs[0]); ++i)
        {
            CFont* f = fonts->GetFont(kFontSpecs[i]);
            if (f == NULL)
                continue;
            pOld = pDC->SelectObject(f);
            CString s;
            s.Format("%s 字体", kFontSpecs[i]);
            pDC->TextOut(rc.left, y, s);
            // Measured while f is still selected, since the row height depends on the font just
            // used.
            y += pDC->GetTextExtent(s).cy + 4;
            pDC->SelectObject(pOld);
        }
    }
};
}

GALLERY_PAGE(CThemesPage, "themes", "Themes", 10);
