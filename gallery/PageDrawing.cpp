// The drawing toolbox: gradients in each direction and angle, tiles, the expander box, and the
// nine-grid progress renderer in both styles.
#include "stdafx.h"
#include "GalleryPage.h"
#include "core/GdiToolBox.h"
#include "core/SkinImages.h"

namespace
{
// Paints samples of the CGdiToolBox helpers straight onto the page, with no child controls.
// DrawPage works from constants alone, so a repaint gives the same picture again. Gradients come
// first, then two expander boxes, then a grid with one row per progress style and one column per
// percentage.
class CDrawingPage : public CGalleryPage
{
protected:
    virtual void CreateControls() {}

    virtual void DrawPage(CDC* pDC, const CRect&)
    {
        DrawLabel(pDC, 10, 6, "渐变 Gradients");
        CGdiToolBox::DrawGraduateRect(pDC, CRect(10, 30, 210, 90), RGB(40, 110, 200), RGB(220, 235, 255));
        CGdiToolBox::DrawGraduateRectH(pDC, CRect(220, 30, 420, 90), RGB(196, 18, 39), RGB(255, 220, 200));
        CGdiToolBox::FillGradient(pDC, CRect(430, 30, 630, 90), RGB(0, 120, 60), RGB(200, 255, 220), 1, 20, 80);
        CGdiToolBox::FillGradient(pDC, CRect(640, 30, 840, 90), RGB(80, 80, 80), RGB(240, 240, 240), 0, 0, 100);
        const int angles[] = { 0, 45, 90, 135, 180, 270 };
        for (int i = 0; i < 6; ++i)
        {
            // Boxes are 130 px wide at a pitch of 140, which leaves gaps of 10. For i = 5 the box
            // runs from 710 to 840, ending level with the row of gradients above.
            CRect rc(10 + i * 140, 120, 140 + i * 140, 190);
            CGdiToolBox::DrawGradient(pDC, rc, RGB(30, 60, 160), RGB(250, 200, 60), angles[i]);
            CString s;
            s.Format("%d°", angles[i]);
            DrawLabel(pDC, rc.left, rc.bottom + 2, s);
        }

        DrawLabel(pDC, 10, 220, "展开框 Expander boxes");
        CGdiToolBox::OnDrawExpandingBox(pDC, CRect(10, 246, 19, 255), 0, RGB(80, 80, 80));
        CGdiToolBox::OnDrawExpandingBox(pDC, CRect(30, 246, 39, 255), 1, RGB(80, 80, 80));

        DrawLabel(pDC, 10, 280, "进度条 Progress renderer: green set and big-red set");
        const int percents[] = { 0, 10, 35, 60, 100 };
        const int styles[] = { VL_SKIN_THEME_DEFAULT, VL_SKIN_THEME_BIGRED };
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < 5; ++i)
            {
                int style = styles[s];
                CRect frame(10 + i * 180, 310 + s * 40, 170 + i * 180, 322 + s * 40);
                // Multiplying before dividing keeps the integer result: the frame is 160 px wide,
                // so 35 percent gives 160 * 35 / 100 = 56 px. At 0 the rectangle is empty, at 100
                // it equals the frame.
                CRect progress(frame.left, frame.top, frame.left + frame.Width() * percents[i] / 100, frame.bottom);
                CGdiToolBox::OnDrawAnimalProgressBar(pDC, frame, progress, style);
                CString label;
                label.Format("%d%%", percents[i]);
                DrawLabel(pDC, frame.left, frame.bottom + 2, label);
            }
    }
};
}

GALLERY_PAGE(CDrawingPage, "drawing", "Drawing toolbox", 30);
