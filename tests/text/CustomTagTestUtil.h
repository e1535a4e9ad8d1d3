// Helpers of the markup processor tests: element lists owned by a test, elements of a fixed
// extent (so that layout checks do not depend on the fonts) and a processor that shows its
// protected parts.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>
#include "text/CustomTagProcessor.h"

namespace tagtest
{
using namespace NS_UI_CUSTOM_TAG;

// Deletes its elements at the end of the test.
struct ItemList
{
    std::vector<DEBase*> items;

    ItemList() {}
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;
    ~ItemList() { Clear(); }
    void Clear()
    {
        for (DEBase* p : items)
            delete p;
        items.clear();
    }
    size_t size() const { return items.size(); }
    DEBase* operator[](size_t i) const { return items[i]; }
};

// "w:a" single word, "hl:A" highlight, "a:text" hyperlink, "br" line break.
inline std::string Describe(DEBase* pItem)
{
    switch (pItem->GetType())
    {
    case DE_TYPE_LINEBREAK:
        return "br";
    case DE_TYPE_SINGLEWORD:
        return "w:" + std::string(static_cast<DESingleWord*>(pItem)->GetText());
    case DE_TYPE_HL:
        return "hl:" + std::string(static_cast<DESingleWord*>(pItem)->GetText());
    case DE_TYPE_HYPERLINK:
        return "a:" + std::string(static_cast<DESingleWord*>(pItem)->GetText());
    }
    return "?";
}

inline std::vector<std::string> DescribeAll(const ItemList& list)
{
    std::vector<std::string> out;
    for (DEBase* p : list.items)
        out.push_back(Describe(p));
    return out;
}

// A word whose extent is given instead of measured.
class FixedWord : public DESingleWord
{
public:
    FixedWord(CustomTagProcessorImpl* pProcessor, int cx, int cy = 14)
        : DESingleWord(pProcessor, "M"), m_fixed(cx, cy)
    {
    }
    virtual CSize GetSize(CDC*) { return m_fixed; }

private:
    CSize m_fixed;
};

// A processor whose ellipsis has a chosen extent (0 x 0: measured as usual) and which records
// where it painted the ellipsis.
class ProbeProcessor : public CustomTagProcessorImpl
{
public:
    explicit ProbeProcessor(CWnd* pOwner = NULL, CSize ellipsis = CSize(0, 0))
        : CustomTagProcessorImpl(pOwner), m_fixedEllipsis(ellipsis)
    {
    }

    CSize Ellipsis(CDC* pDC) { return GetEllipsisSize(pDC, TRUE); }
    const std::map<CString, CFont*>& Fonts() const { return m_mapFonts; }

    std::vector<CRect> m_ellipses;

protected:
    virtual CSize GetEllipsisSize(CDC* pDC, BOOL bRecalc)
    {
        if (m_fixedEllipsis.cx > 0)
            return m_fixedEllipsis;
        return CustomTagProcessorImpl::GetEllipsisSize(pDC, bRecalc);
    }
    virtual void DrawEllipsis(CDC* pDC, const CRect& rect)
    {
        m_ellipses.push_back(rect);
        CustomTagProcessorImpl::DrawEllipsis(pDC, rect);
    }

private:
    CSize m_fixedEllipsis;
};

// Pixels of rect that are a visible blend of the white background and color, as the smoothed
// edges of text in that colour are.
inline int CountTint(const CDibCapture& cap, const CRect& rect, COLORREF color)
{
    const int cr[3] = { GetRValue(color), GetGValue(color), GetBValue(color) };
    const int depth = (255 - cr[0]) + (255 - cr[1]) + (255 - cr[2]);
    int n = 0;
    for (int y = std::max(0, (int)rect.top); y < std::min(cap.Height(), (int)rect.bottom); ++y)
    {
        for (int x = std::max(0, (int)rect.left); x < std::min(cap.Width(), (int)rect.right); ++x)
        {
            COLORREF px = cap.At(x, y);
            const int p[3] = { GetRValue(px), GetGValue(px), GetBValue(px) };
            double a = (double)((255 - p[0]) + (255 - p[1]) + (255 - p[2])) / depth;
            if (a < 0.3)
                continue;
            bool tint = true;
            for (int k = 0; k < 3 && tint; ++k)
                tint = std::abs(p[k] - (255 - a * (255 - cr[k]))) <= 14;
            if (tint)
                ++n;
        }
    }
    return n;
}

// Pixels of rect that differ clearly from white.
inline int CountInk(const CDibCapture& cap, const CRect& rect)
{
    int n = 0;
    for (int y = std::max(0, (int)rect.top); y < std::min(cap.Height(), (int)rect.bottom); ++y)
        for (int x = std::max(0, (int)rect.left); x < std::min(cap.Width(), (int)rect.right); ++x)
            if (!ColorNear(cap.At(x, y), RGB(255, 255, 255), 40))
                ++n;
    return n;
}

inline std::string RectText(const CRect& r)
{
    char buf[80];
    sprintf(buf, "(%ld,%ld,%ld,%ld)", (long)r.left, (long)r.top, (long)r.right, (long)r.bottom);
    return buf;
}

}
