// Every embedded picture of the library with its state cells outlined, the icons, the
// animation and the bitmap.
#include "stdafx.h"
#include "GalleryPage.h"
#include "core/GdiToolBox.h"
#include "core/Icon.h"
#include "core/VelaSkinApi.h"
#include "res/resource.h"
#include <algorithm>

namespace
{
// Lays out the library's pictures in rows that wrap at the client width, then a line with the
// icons, a bitmap and a GIF. The two tables drive the loops in DrawPage: the picture table adds
// the cell counts used to outline the states, the icon table holds bare ids. DrawPage loads the
// resources again on each call and keeps none of them between paints. Pictures and icons that fail
// to load are skipped without leaving a gap.
struct PictureInfo
{
    UINT id;
    int columns;
    int rows;
};

// Each entry is id, columns, rows. DrawPage divides the picture's size by both counts, so neither
// may be zero, and a wrong count shows up as outlines that cut through the glyphs.
const PictureInfo kPngs[] = {
    { IDB_PNG_REFRESH, 5, 1 }, { IDB_PNG_SCROLLBAR_LARGE, 9, 3 }, { IDB_PNG_SCROLLBAR, 9, 3 },
    { IDB_PNG_SCROLLBAR_SMALL, 9, 3 }, { IDB_PNG_PROGRESS_HEAD_GREEN, 1, 1 }, { IDB_PNG_PROGRESS_FRAME_GREEN, 1, 1 },
    { IDB_PNG_PROGRESS_ANIM_GREEN, 1, 30 }, { IDB_PNG_PROGRESS_FILL_GREEN, 1, 1 }, { IDB_PNG_SKYBLUE_CLOSE, 5, 1 },
    { IDB_PNG_SKYBLUE_MAX, 5, 1 }, { IDB_PNG_SKYBLUE_MIN, 5, 1 }, { IDB_PNG_SKYBLUE_RESTORE, 5, 1 },
    { IDB_PNG_PAGE_FIRST, 2, 1 }, { IDB_PNG_PAGE_LAST, 2, 1 }, { IDB_PNG_CHECK_CHECKED, 1, 1 },
    { IDB_PNG_CHECK_PARTIAL, 1, 1 }, { IDB_PNG_CHECK_UNCHECKED, 1, 1 }, { IDB_PNG_DEFAULT_CLOSE, 5, 1 },
    { IDB_PNG_DEFAULT_MIN, 5, 1 }, { IDB_PNG_DEFAULT_MAX, 5, 1 }, { IDB_PNG_DEFAULT_RESTORE, 5, 1 },
    { IDB_PNG_HELP, 5, 1 }, { IDB_PNG_BIGRED_RESTORE, 5, 1 }, { IDB_PNG_BIGRED_MIN, 5, 1 },
    { IDB_PNG_BIGRED_MAX, 5, 1 }, { IDB_PNG_BIGRED_CLOSE, 5, 1 }, { IDB_PNG_PROGRESS_FRAME_RED, 1, 1 },
    { IDB_PNG_PROGRESS_ANIM_RED, 1, 30 }, { IDB_PNG_PROGRESS_FILL_RED, 1, 1 }, { IDB_PNG_PROGRESS_HEAD_RED, 1, 1 },
};

const UINT kIcons[] = { IDI_TREE_DOT_BLUE, IDI_TREE_EXPANDED, IDI_TREE_EXPANDED_SEL, IDI_TREE_COLLAPSED,
                        IDI_TREE_COLLAPSED_SEL, IDI_TREE_DOT_GREY, IDI_EDIT_CLEAR, IDI_EDIT_SEARCH, IDI_MSGBOX_INFO };

class CPicturesPage : public CGalleryPage
{
protected:
    virtual void CreateControls() {}

    virtual void DrawPage(CDC* pDC, const CRect& rcClient)
    {
        HINSTANCE res = VelaSkinGetResourceHandle();
        DrawLabel(pDC, 10, 6, "内嵌图片 Embedded pictures (cells outlined)");
        // This font is local, so the old one goes back into the DC at the end of the method,
        // before the destructor deletes it. GDI does not delete a font that is still selected.
        CFont font;
        font.CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma");
        CFont* pOldFont = pDC->SelectObject(&font);
        pDC->SetTextColor(RGB(90, 90, 90));
        int x = 10, y = 30, rowHeight = 0;
        for (size_t i = 0; i < sizeof(kPngs) / sizeof(kPngs[0]); ++i)
        {
            CImage img;
            if (!CGdiToolBox::LoadImageFromResource(&img, res, kPngs[i].id, "PNG"))
                continue;
            int w = img.GetWidth(), h = img.GetHeight();
            // Wraps when the picture and a 10 px margin would pass the right edge: in a client 960
            // px wide, a 200 px picture at x = 760 needs 970 and moves down.
            if (x + w + 10 > rcClient.right)
            {
                x = 10;
                y += rowHeight + 22;
                rowHeight = 0;
            }
            // Caption glyphs are light on a transparent ground: show them on a title-bar tone.
            pDC->FillSolidRect(x, y + 14, w, h, RGB(96, 128, 176));
            // Alpha blending expects colours already multiplied by their alpha, so white at alpha
            // 128 has to be stored as 128. This must happen once, before Draw; without it
            // half-transparent edges come out too bright.
            if (img.GetBPP() == 32)
                CGdiToolBox::PreMultiplyAlpha((HBITMAP)img);
            img.Draw(pDC->GetSafeHdc(), x, y + 14);
            CSize cell(w / kPngs[i].columns, h / kPngs[i].rows);
            CBrush outline(RGB(255, 0, 255));
            // The row test does not change inside the loop; it turns outlining off for tall
            // sheets. The animation strips have 30 rows and get no outline, the scrollbars with 3
            // rows do.
            for (int r = 0; r < kPngs[i].rows && kPngs[i].rows <= 5; ++r)
                for (int c = 0; c < kPngs[i].columns; ++c)
                {
                    CRect rc(x + c * cell.cx, y + 14 + r * cell.cy, x + (c + 1) * cell.cx, y + 14 + (r + 1) * cell.cy);
                    pDC->FrameRect(&rc, &outline);
                }
            CString label;
            label.Format("%u  %dx%d", kPngs[i].id, w, h);
            pDC->TextOut(x, y, label);
            // Advances by the wider of picture and label, so a long label over a small picture
            // does not run into the next one: 16 px under a 70 px label moves x by 86.
            x += std::max<int>(w, pDC->GetTextExtent(label).cx) + 16;
            // The extra 14 is the label strip above the picture, so the row height counts from the
            // top of the label.
            rowHeight = std::max<int>(rowHeight, h + 14);
        }

        y += rowHeight + 30;
        x = 10;
        DrawLabel(pDC, x, y, "图标 Icons, 位图 bitmap 50047, 动画 GIF 50012 (first frame)");
        y += 22;
        for (size_t i = 0; i < sizeof(kIcons) / sizeof(kIcons[0]); ++i)
        {
            CIcon icon;
            if (!icon.LoadIcon(res, kIcons[i], 16, 16))
                continue;
            ::DrawIconEx(pDC->GetSafeHdc(), x, y + 14, icon.GetSafeHandle(), 16, 16, 0, NULL, DI_NORMAL);
            CString label;
            label.Format("%u", kIcons[i]);
            pDC->TextOut(x, y, label);
            x += 46;
        }
        HBITMAP bmp = (HBITMAP)::LoadImage(res, MAKEINTRESOURCE(IDB_BMP_HEADER_CHECKBOX), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        if (bmp != NULL)
        {
            CDC mem;
            mem.CreateCompatibleDC(pDC);
            // The previous bitmap is kept so that it can be selected back before DeleteObject,
            // which fails on a bitmap still selected into a DC.
            HGDIOBJ old = ::SelectObject(mem.GetSafeHdc(), bmp);
            // Doubles the 56 x 14 source area to 112 x 28, and the step of 140 that follows clears
            // it.
            pDC->StretchBlt(x + 10, y + 14, 56 * 2, 14 * 2, &mem, 0, 0, 56, 14, SRCCOPY);
            ::SelectObject(mem.GetSafeHdc(), old);
            ::DeleteObject(bmp);
            x += 140;
        }
        CImage gif;
        if (CGdiToolBox::LoadImageFromResource(&gif, res, IDR_GIF_LOADING, "GIF"))
            gif.Draw(pDC->GetSafeHdc(), x, y + 14);
        pDC->SelectObject(pOldFont);
    }
};
}

GALLERY_PAGE(CPicturesPage, "pictures", "Embedded pictures", 20);
