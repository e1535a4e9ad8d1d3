// Helpers of the rich-text and highlight-text tests: a recorder of opened links through the
// hyperlink seam, a recorder of repainted rectangles, and pixel scans of painted text.
#pragma once
#include <string>
#include <vector>
#include "controls/statics/HyperLinkSeam.h"

namespace richtest
{

// While alive, opening a link records the URL instead of starting anything.
class CLinkRecorder
{
public:
    CLinkRecorder()
    {
        Urls().clear();
        Boxes().clear();
        HYPERLINK_SEAM seam = { &ShellExecute, &StartProcess, &MessageBox };
        HyperLinkSeam_Set(&seam);
    }
    ~CLinkRecorder() { HyperLinkSeam_Set(NULL); }
    CLinkRecorder(const CLinkRecorder&) = delete;
    CLinkRecorder& operator=(const CLinkRecorder&) = delete;

    static std::vector<std::string>& Urls()
    {
        static std::vector<std::string> urls;
        return urls;
    }
    static std::vector<std::string>& Boxes()
    {
        static std::vector<std::string> boxes;
        return boxes;
    }

private:
    static HINSTANCE ShellExecute(HWND, LPCSTR, LPCSTR file, LPCSTR, LPCSTR, INT)
    {
        Urls().push_back(file != NULL ? file : "");
        return (HINSTANCE)42;
    }
    static BOOL StartProcess(LPCSTR, LPCSTR, int) { return FALSE; }
    static int MessageBox(LPCSTR text, UINT)
    {
        Boxes().push_back(text != NULL ? text : "");
        return IDOK;
    }
};

// On WM_PAINT, appends the rectangle hWnd is about to repaint to paints; call it before the
// window's own handler validates that rectangle.
inline void RecordPaint(HWND hWnd, UINT message, std::vector<CRect>& paints)
{
    if (message != WM_PAINT)
        return;
    CRect rc;
    ::GetUpdateRect(hWnd, &rc, FALSE);
    paints.push_back(rc);
}

// Bounding box of the pixels in rect within tolerance of color; empty when there are none.
inline CRect InkBox(const CDibCapture& cap, const CRect& rect, COLORREF color, int tolerance = 40)
{
    CRect box(0, 0, 0, 0);
    bool bAny = false;
    for (int y = std::max(0L, rect.top); y < std::min((LONG)cap.Height(), rect.bottom); ++y)
        for (int x = std::max(0L, rect.left); x < std::min((LONG)cap.Width(), rect.right); ++x)
        {
            if (!ColorNear(cap.At(x, y), color, tolerance))
                continue;
            if (!bAny)
                box = CRect(x, y, x + 1, y + 1);
            box.left = std::min((int)box.left, x);
            box.top = std::min((int)box.top, y);
            box.right = std::max((int)box.right, x + 1);
            box.bottom = std::max((int)box.bottom, y + 1);
            bAny = true;
        }
    return box;
}

// The longest horizontal run of pixels within tolerance of color on row y of rect.
inline int LongestRow(const CDibCapture& cap, const CRect& rect, int y, COLORREF color, int tolerance = 40)
{
    int nBest = 0;
    int nRun = 0;
    for (int x = rect.left; x < rect.right; ++x)
    {
        nRun = ColorNear(cap.At(x, y), color, tolerance) ? nRun + 1 : 0;
        nBest = std::max(nBest, nRun);
    }
    return nBest;
}

// Bounding box of the pixels in rect that differ from the background.
inline CRect InkExtent(const CDibCapture& cap, const CRect& rect, COLORREF background)
{
    CRect box(0, 0, 0, 0);
    for (int y = std::max(0L, rect.top); y < std::min((LONG)cap.Height(), rect.bottom); ++y)
        for (int x = std::max(0L, rect.left); x < std::min((LONG)cap.Width(), rect.right); ++x)
            if (cap.At(x, y) != background)
                box.UnionRect(&box, CRect(x, y, x + 1, y + 1));
    return box;
}

// Pixels of rect that differ from the background (antialiased ink included).
inline int InkCount(const CDibCapture& cap, const CRect& rect, COLORREF background)
{
    CRect rc(rect);
    rc.IntersectRect(&rc, CRect(0, 0, cap.Width(), cap.Height()));
    return rc.Width() * rc.Height() - cap.CountColor(rc, background, 0);
}

inline std::string RectString(const CRect& rc)
{
    char buf[80];
    sprintf(buf, "(%ld,%ld,%ld,%ld)", rc.left, rc.top, rc.right, rc.bottom);
    return buf;
}

}
