/*
 * Turns marked-up text into a list of elements, then measures and paints that list in rows of one
 * height. Parsing searches the text for every tag of the table, sorts the occurrences by start and
 * walks the text once, handing each occurrence to the parser of its type and making elements of
 * the characters between. CalcItemsSize and DrawItems wrap by the same rule; DrawItems also looks
 * ahead through CanPlace to learn whether the rest fits or an ellipsis must end the text. Elements
 * go into the caller's vector but borrow fonts cached here, so the processor must outlive their
 * last painting.
 */
#include "stdafx.h"
#include "text/CustomTagProcessor.h"
#include "text/TagMatcher.h"
#include <algorithm>
#include <stdlib.h>

namespace NS_UI_CUSTOM_TAG
{

namespace
{
const int kDefaultRowHeight = 18;
// Measured text is never narrower than this.
const int kMinMeasuredWidth = 6;

// Bytes of the character at p[i] in a text of n bytes: a byte of 0x80 or more starts a
// two-byte character, except as the last byte.
inline int CharBytes(LPCSTR p, int i, int n)
{
    // Without the cast, a signed char of 0x80 or more would be negative and never reach the limit.
    // i must be the first byte of a character, since a second byte can lie in the same range.
    return ((BYTE)p[i] >= 0x80 && i + 1 < n) ? 2 : 1;
}

bool StartsBefore(const TagRange& a, const TagRange& b)
{
    // Starts only: occurrences with equal starts stay in table order under stable_sort, and the
    // first of them wins.
    return a.nStart < b.nStart;
}

// Value of one hexadecimal digit, or -1.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// One colour component of two hexadecimal digits; anything else reads as 0.
int HexComponent(char hi, char lo)
{
    int h = HexDigit(hi);
    int l = HexDigit(lo);
    // "8B" gives 8 * 16 + 11 = 139; "8G" gives 0, not 128.
    return (h < 0 || l < 0) ? 0 : h * 16 + l;
}
}

TagInfo::TagInfo()
    : nType(0)
{
}

TagRange::TagRange()
    : nStart(0), nEnd(0), nType(0)
{
}

TagRange::TagRange(int start, int end, int type)
    : nStart(start), nEnd(end), nType(type)
{
}

// ---------------------------------------------------------------------------------------------

ICustomTagProcessor::ICustomTagProcessor()
{
}

ICustomTagProcessor::ICustomTagProcessor(const ICustomTagProcessor& /*other*/)
{
}

ICustomTagProcessor& ICustomTagProcessor::operator=(const ICustomTagProcessor& /*other*/)
{
    return *this;
}

ICustomTagProcessor::~ICustomTagProcessor()
{
}

// ---------------------------------------------------------------------------------------------

// Layout state shared by the painting loop and its look-ahead.
struct CustomTagProcessorImpl::LayoutContext
{
    CRect rect;
    int nWidth;       // W: width of the rectangle
    int nRow;         // R: row height
    int nEllipsis;    // E: ellipsis width
    // The last look-ahead was answered by the element at nSettledAt (items.size() for the end
    // of the list); every element up to there gets the same answer.
    size_t nSettledAt;
    BOOL bSettled;
    BOOL bAnswer;

    // y is the bottom edge of a row counted from the top of the rectangle, and touching the edge
    // still fits: with a height of 36 and rows of 18, y = 36 fits and y = 54 does not.
    BOOL LineFits(int y) const { return rect.top + y <= rect.bottom; }
};

CustomTagProcessorImpl::CustomTagProcessorImpl(CWnd* pOwner)
    : m_pOwner(pOwner), m_nRowHeight(kDefaultRowHeight), m_strEllipsis("..."), m_sizeEllipsis(0, 0),
      m_clrNormal(DE_DEFAULT_TEXT_COLOR)
{
    InitTags();
}

CustomTagProcessorImpl::~CustomTagProcessorImpl()
{
    // The cache owns the fonts GetStyleFont hands out, so a pointer obtained from it is dead after
    // this loop.
    for (std::map<CString, CFont*>::iterator it = m_mapFonts.begin(); it != m_mapFonts.end(); ++it)
    {
        it->second->DeleteObject();
        delete it->second;
    }
    m_mapFonts.clear();
    m_mapTags.clear();
}

void CustomTagProcessorImpl::InitTags()
{
    m_mapTags.clear();

    TagInfo hl;
    hl.strStartTag = "<hl>";
    hl.strEndTag = "</hl>";
    hl.nType = TAG_TYPE_HL;
    m_mapTags[hl.strStartTag] = hl;

    TagInfo text;
    text.strStartTag = "<text>";
    text.strEndTag = "</text>";
    text.nType = TAG_TYPE_TEXT;
    // Only names listed here are searched for by ParseTag, so a Read call for any other name finds
    // nothing. The spelling must equal the one ParseTextTag asks for, and the count in assign must
    // follow the array.
    const char* const textAttributes[] = { "size", "weight", "color", "voffest" };
    text.vecAttributes.assign(textAttributes, textAttributes + 4);
    m_mapTags[text.strStartTag] = text;

    TagInfo link;
    link.strStartTag = "<hyperlink>";
    link.strEndTag = "</hyperlink>";
    link.nType = TAG_TYPE_HYPERLINK;
    const char* const linkAttributes[] = { "url", "size", "weight", "color", "lcolor", "hcolor", "vcolor", "initunderline" };
    link.vecAttributes.assign(linkAttributes, linkAttributes + 8);
    m_mapTags[link.strStartTag] = link;
}

// ---------------------------------------------------------------------------------------------
// Parsing

void CustomTagProcessorImpl::ParseTagText(const CString& text, std::vector<DEBase*>& items)
{
    LPCSTR p = text.GetString();
    const int n = text.GetLength();

    std::vector<TagRange> ranges;
    for (std::map<CString, TagInfo>::const_iterator it = m_mapTags.begin(); it != m_mapTags.end(); ++it)
    {
        // Each tag is searched on its own over the whole text, so ranges of different tags may
        // overlap; the walk below sorts that out.
        TagPattern occurrence = TagPattern::Occurrence(it->second.strStartTag, it->second.strEndTag);
        int nFrom = 0;
        int nStart = 0;
        int nEnd = 0;
        while (nFrom <= n && occurrence.Search(p, n, nFrom, nStart, nEnd))
        {
            ranges.push_back(TagRange(nStart, nEnd, it->second.nType));
            // The next search starts behind this match; an empty match moves on by one byte, or
            // the loop would find it forever.
            nFrom = nEnd > nStart ? nEnd : nStart + 1;
        }
    }
    std::stable_sort(ranges.begin(), ranges.end(), StartsBefore);

    size_t nNext = 0;
    int i = 0;
    while (i < n)
    {
        // An occurrence that starts inside an earlier one (or inside a character) is no tag.
        while (nNext < ranges.size() && ranges[nNext].nStart < i)
            ++nNext;
        if (nNext < ranges.size() && ranges[nNext].nStart == i)
        {
            const TagRange& range = ranges[nNext];
            CString tagText(p + range.nStart, range.nEnd - range.nStart);
            switch (range.nType)
            {
            case TAG_TYPE_HL:
                ParseHlTag(tagText, items);
                break;
            case TAG_TYPE_TEXT:
                ParseTextTag(tagText, items);
                break;
            case TAG_TYPE_HYPERLINK:
                ParseHyperlinkTag(tagText, items);
                break;
            }
            // The whole occurrence is consumed even if its parser made no element. Advancing nNext
            // as well keeps the walk moving if a range is empty.
            i = range.nEnd;
            ++nNext;
            continue;
        }

        DEBase* pItem = NULL;
        if (p[i] == '\n')
        {
            pItem = CreateLineBreak();
            ++i;
        }
        else if (p[i] == '\r')
        {
            // CR LF makes one break and a lone CR makes nothing, so pItem stays NULL for it.
            if (i + 1 < n && p[i + 1] == '\n')
            {
                pItem = CreateLineBreak();
                i += 2;
            }
            else
            {
                ++i;
            }
        }
        else
        {
            int nBytes = CharBytes(p, i, n);
            pItem = CreateSingleWord(CString(p + i, nBytes));
            i += nBytes;
        }
        if (pItem != NULL)
            items.push_back(pItem);
    }
}

const TagInfo* CustomTagProcessorImpl::FindTag(int nType, const CString& tagText) const
{
    // A table may hold several tags of one type: the occurrence names its own.
    const TagInfo* pFirst = NULL;
    for (std::map<CString, TagInfo>::const_iterator it = m_mapTags.begin(); it != m_mapTags.end(); ++it)
    {
        if (it->second.nType != nType)
            continue;
        int nMatchStart = 0;
        int nMatchEnd = 0;
        if (TagPattern::Opening(it->second.strStartTag).Search(tagText, 0, nMatchStart, nMatchEnd) && nMatchStart == 0)
            return &it->second;
        if (pFirst == NULL)
            pFirst = &it->second;
    }
    // No start tag matched at the beginning: the first tag of the type serves, or NULL when the
    // table has none.
    return pFirst;
}

BOOL CustomTagProcessorImpl::ParseTag(const CString& tagText, const TagInfo& tagInfo, ParsedTag& parsedTag)
{
    int nStart = 0;
    int nContentStart = 0;
    int nContentEnd = 0;
    int nEnd = 0;
    if (!TagPattern::Opening(tagInfo.strStartTag).Search(tagText, 0, nStart, nContentStart))
        return FALSE;
    // The first closing tag counts, and the content ends where it starts. One that begins before
    // the end of the opening tag would give a negative length, hence the test below.
    if (!TagPattern::Closing(tagInfo.strEndTag).Search(tagText, 0, nContentEnd, nEnd))
        return FALSE;
    if (nContentEnd < nContentStart)
        return FALSE;

    parsedTag.strStartTag = tagInfo.strStartTag;
    parsedTag.strEndTag = tagInfo.strEndTag;
    parsedTag.strContent = tagText.Mid(nContentStart, nContentEnd - nContentStart);

    // Attributes are looked for in the whole occurrence, content and closing tag included:
    // the first name="value" anywhere wins, also inside a longer name ending in this one.
    for (size_t i = 0; i < tagInfo.vecAttributes.size(); ++i)
    {
        const CString& strName = tagInfo.vecAttributes[i];
        int nMatchStart = 0;
        int nMatchEnd = 0;
        if (!TagPattern::Attribute(strName).Search(tagText, 0, nMatchStart, nMatchEnd))
            continue;
        // Skips the name, the equals sign and the opening quote; the end drops the closing quote.
        // For size="14" matched from 6 to 15, the value runs from 6 + 4 + 2 = 12 to 14. An empty
        // value is not stored, so the caller's default holds.
        int nValueStart = nMatchStart + strName.GetLength() + 2;
        int nValueEnd = nMatchEnd - 1;
        if (nValueEnd > nValueStart)
            parsedTag.mapAttributes[strName] = tagText.Mid(nValueStart, nValueEnd - nValueStart);
    }
    return TRUE;
}

void CustomTagProcessorImpl::ReadNumber(const ParsedTag& tag, LPCSTR lpszName, int* pValue)
{
    std::map<CString, CString>::const_iterator it = tag.mapAttributes.find(lpszName);
    // A missing attribute leaves the caller's default in place. atoi reads leading digits only, so
    // "12px" gives 12 and "big" gives 0.
    if (it != tag.mapAttributes.end())
        *pValue = atoi(it->second);
}

void CustomTagProcessorImpl::ReadColor(const ParsedTag& tag, LPCSTR lpszName, COLORREF* pValue)
{
    std::map<CString, CString>::const_iterator it = tag.mapAttributes.find(lpszName);
    if (it == tag.mapAttributes.end())
        return;
    CString value = it->second;
    // "#8B1A55" and "8B1A55" both give red 0x8B, green 0x1A and blue 0x55. Any other length keeps
    // the caller's colour, while a bad digit zeroes just its own component.
    value.Remove('#');
    if (value.GetLength() != 6)
        return;
    *pValue = RGB(HexComponent(value[0], value[1]), HexComponent(value[2], value[3]),
                  HexComponent(value[4], value[5]));
}

void CustomTagProcessorImpl::ParseHlTag(const CString& tagText, std::vector<DEBase*>& items)
{
    const TagInfo* pInfo = FindTag(TAG_TYPE_HL, tagText);
    ParsedTag tag;
    if (pInfo == NULL || !ParseTag(tagText, *pInfo, tag))
        return;
    LPCSTR p = tag.strContent.GetString();
    const int n = tag.strContent.GetLength();
    for (int i = 0; i < n;)
    {
        int nBytes = CharBytes(p, i, n);
        DEBase* pItem = CreateHl(CString(p + i, nBytes));
        if (pItem != NULL)
            items.push_back(pItem);
        i += nBytes;
    }
}

void CustomTagProcessorImpl::ParseTextTag(const CString& tagText, std::vector<DEBase*>& items)
{
    const TagInfo* pInfo = FindTag(TAG_TYPE_TEXT, tagText);
    ParsedTag tag;
    if (pInfo == NULL || !ParseTag(tagText, *pInfo, tag))
        return;
    int nSize = m_normalStyle.nSize;
    int nWeight = m_normalStyle.nWeight;
    COLORREF color = m_clrNormal;
    int nOffset = 0;
    ReadNumber(tag, "size", &nSize);
    ReadNumber(tag, "weight", &nWeight);
    ReadColor(tag, "color", &color);
    ReadNumber(tag, "voffest", &nOffset);

    LPCSTR p = tag.strContent.GetString();
    const int n = tag.strContent.GetLength();
    for (int i = 0; i < n;)
    {
        int nBytes = CharBytes(p, i, n);
        DEBase* pItem = CreateStyledWord(CString(p + i, nBytes), nSize, nWeight, color, nOffset);
        if (pItem != NULL)
            items.push_back(pItem);
        i += nBytes;
    }
}

void CustomTagProcessorImpl::ParseHyperlinkTag(const CString& tagText, std::vector<DEBase*>& items)
{
    const TagInfo* pInfo = FindTag(TAG_TYPE_HYPERLINK, tagText);
    ParsedTag tag;
    if (pInfo == NULL || !ParseTag(tagText, *pInfo, tag))
        return;
    CString url;
    std::map<CString, CString>::const_iterator it = tag.mapAttributes.find("url");
    if (it != tag.mapAttributes.end())
        url = it->second;
    int nSize = m_normalStyle.nSize;
    int nWeight = m_normalStyle.nWeight;
    COLORREF clrLink = DE_DEFAULT_LINK_COLOR;
    COLORREF clrHover = ::GetSysColor(COLOR_HIGHLIGHT);
    COLORREF clrVisited = DE_DEFAULT_VISITED_COLOR;
    ReadNumber(tag, "size", &nSize);
    ReadNumber(tag, "weight", &nWeight);
    ReadColor(tag, "lcolor", &clrLink);
    ReadColor(tag, "hcolor", &clrHover);
    ReadColor(tag, "vcolor", &clrVisited);
    BOOL bUnderline = TRUE;
    it = tag.mapAttributes.find("initunderline");
    // Only the exact lower-case word "false" turns the underline off; any other value leaves it
    // on.
    if (it != tag.mapAttributes.end())
        bUnderline = it->second != "false";

    // The content stays one element, so the layout moves a link to the next row as a whole and
    // never breaks inside it.
    DEBase* pItem = CreateHyperlink(tag.strContent, url, nSize, nWeight, clrLink, clrHover, clrVisited, bUnderline);
    if (pItem != NULL)
        items.push_back(pItem);
}

// ---------------------------------------------------------------------------------------------
// Elements

DELineBreak* CustomTagProcessorImpl::CreateLineBreak()
{
    return new DELineBreak(this);
}

DESingleWord* CustomTagProcessorImpl::CreateSingleWord(const CString& ch)
{
    DESingleWord* pItem = new DESingleWord(this, ch);
    pItem->SetStyle(m_normalStyle);
    pItem->SetColor(m_clrNormal);
    return pItem;
}

DEHl* CustomTagProcessorImpl::CreateHl(const CString& ch)
{
    return new DEHl(this, ch);
}

DESingleWord* CustomTagProcessorImpl::CreateStyledWord(const CString& ch, int size, int weight, COLORREF color, int voffset)
{
    DESingleWord* pItem = new DESingleWord(this, ch);
    pItem->SetStyle(DTFontStyle(size, weight));
    pItem->SetColor(color);
    pItem->SetVOffset(voffset);
    return pItem;
}

DEHyperlink* CustomTagProcessorImpl::CreateHyperlink(const CString& text, const CString& url, int size, int weight,
                                                     COLORREF linkColor, COLORREF hoverColor, COLORREF visitedColor,
                                                     BOOL initUnderline)
{
    DEHyperlink* pItem = new DEHyperlink(this, text);
    pItem->SetURL(url);
    pItem->SetStyle(DTFontStyle(size, weight, 0, 1));
    pItem->SetLinkColor(linkColor);
    pItem->SetHoverColor(hoverColor);
    pItem->SetVisitedColor(visitedColor);
    pItem->SetInitUnderline(initUnderline);
    return pItem;
}

// ---------------------------------------------------------------------------------------------
// Fonts and the ellipsis

CFont* CustomTagProcessorImpl::GetStyleFont(const DTFontStyle& style)
{
    // The key names each style field passed to CreateFont. A new field that changes the font has
    // to join it, or two styles would share one cached font.
    CString key;
    key.Format("name:%s+size:%d+Weight:%d+Italic:%d+Underline:%d", (LPCSTR)style.strFace, style.nSize,
               style.nWeight, (int)style.bItalic, (int)style.bUnderline);
    std::map<CString, CFont*>::iterator it = m_mapFonts.find(key);
    if (it != m_mapFonts.end())
        return it->second;

    CFont* pFont = new CFont;
    if (!pFont->CreateFont(style.nSize, 0, 0, 0, style.nWeight, style.bItalic, style.bUnderline, FALSE,
                           DEFAULT_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH, style.strFace))
    {
        // A failure is not cached, so the next call tries again; the text helpers take NULL to
        // mean the DC's own font.
        delete pFont;
        return NULL;
    }
    m_mapFonts[key] = pFont;
    return pFont;
}

void CustomTagProcessorImpl::SetNormalStyle(const DTFontStyle& style, COLORREF color)
{
    // Affects elements created from now on and the ellipsis. The cached ellipsis size is left as
    // it is until GetEllipsisSize measures again, which DrawItems requests at each painting.
    m_normalStyle = style;
    m_clrNormal = color;
}

CSize CustomTagProcessorImpl::GetEllipsisSize(CDC* pDC, BOOL bRecalc)
{
    if ((bRecalc || m_sizeEllipsis.cx == 0 || m_sizeEllipsis.cy == 0) && pDC != NULL && pDC->GetSafeHdc() != NULL)
        m_sizeEllipsis = DESingleWord::TextExtent(pDC, GetStyleFont(m_normalStyle), m_strEllipsis);
    return m_sizeEllipsis;
}

void CustomTagProcessorImpl::DrawEllipsis(CDC* pDC, const CRect& rect)
{
    DESingleWord::PaintText(pDC, GetStyleFont(m_normalStyle), m_clrNormal, m_strEllipsis, rect,
                            DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// ---------------------------------------------------------------------------------------------
// Measuring and painting

CSize CustomTagProcessorImpl::CalcItemsSize(CDC* pDC, std::vector<DEBase*>& items, int nMaxWidth)
{
    if (items.empty())
        return CSize(0, 0);
    int cx = kMinMeasuredWidth;
    int cy = m_nRowHeight;
    int x = 0;
    for (size_t i = 0; i < items.size(); ++i)
    {
        DEBase* pItem = items[i];
        if (pItem == NULL)
            continue;
        if (pItem->GetType() == DE_TYPE_LINEBREAK)
        {
            cy += m_nRowHeight;
            x = 0;
            continue;
        }
        // Capped at the row width, so an oversized element fits an empty row exactly and cannot
        // wrap a second time.
        int w = std::min((int)pItem->GetSize(pDC).cx, nMaxWidth);
        // With a width of 25 and elements 10 wide, the third finds only 25 - 20 = 5 left and
        // wraps; with rows of 18 the result is 20 x 36.
        if (nMaxWidth - x < w)
        {
            cy += m_nRowHeight;
            x = 0;
        }
        x += w;
        cx = std::max(cx, x);
    }
    return CSize(cx, cy);
}

// Decides whether element i may be painted with the pen at x on the row ending at y, or the
// ellipsis must take its place. It moves a copy of the pen over i and its followers until one of
// them settles the matter; reaching the end of the list means that all the rest fits.
BOOL CustomTagProcessorImpl::CanPlace(CDC* pDC, std::vector<DEBase*>& items, size_t i, int x, int y, LayoutContext& ctx)
{
    // The walk below meets every later element at the very pen position the painting loop gives
    // it, so the element that settled the question settles it for all elements before it too.
    // Reusing that answer keeps painting linear in the number of elements.
    if (ctx.bSettled && i <= ctx.nSettledAt)
        return ctx.bAnswer;

    const int W = ctx.nWidth;
    const int R = ctx.nRow;
    const int E = ctx.nEllipsis;
    size_t j = i;
    BOOL bAnswer = TRUE;
    for (; j < items.size(); ++j)
    {
        DEBase* pItem = items[j];
        if (pItem == NULL)
            continue;
        if (pItem->GetType() == DE_TYPE_LINEBREAK)
        {
            // A break needs a further row; if there is none, the text is cut at i although this
            // row may have room.
            bAnswer = ctx.LineFits(y + R);
            break;
        }
        int w = std::min((int)pItem->GetSize(pDC).cx, W);
        // The element and the ellipsis both fit, so painting it keeps room to cut later. With W =
        // 100, E = 12 and elements 10 wide, 22 < 30 passes at x = 70. At x = 80, 22 < 20 fails and
        // the walk goes on: if three elements remain and there is no next row, the ellipsis goes
        // to 80, while just two are both painted.
        if (E + w < W - x)
        {
            bAnswer = TRUE;
            break;
        }
        if (W - x < w)
        {
            y += R;
            if (!ctx.LineFits(y))
            {
                bAnswer = FALSE;
                break;
            }
            if (E + w < W)
            {
                bAnswer = TRUE;
                break;
            }
            x = w;
        }
        else
        {
            x += w;
        }
    }
    ctx.bSettled = TRUE;
    ctx.nSettledAt = j;
    ctx.bAnswer = bAnswer;
    return bAnswer;
}

void CustomTagProcessorImpl::DrawItems(CDC* pDC, const CRect& rect, std::vector<DEBase*>& items)
{
    if (pDC == NULL || pDC->GetSafeHdc() == NULL)
        return;

    LayoutContext ctx;
    ctx.rect = rect;
    ctx.nWidth = rect.Width();
    ctx.nRow = m_nRowHeight;
    ctx.nEllipsis = GetEllipsisSize(pDC, TRUE).cx;
    ctx.nSettledAt = 0;
    ctx.bSettled = FALSE;
    ctx.bAnswer = FALSE;

    // First element whose rectangles are emptied at the end; items.size() empties none.
    size_t nHidden = items.size();
    // Too small for one row or for the ellipsis: nothing is shown, so nothing may be hit.
    if (rect.Height() < ctx.nRow || ctx.nWidth < ctx.nEllipsis || ctx.nRow <= 0)
    {
        nHidden = 0;
    }
    else
    {
        CRect rcClip;
        pDC->GetClipBox(&rcClip);
        const int W = ctx.nWidth;
        const int R = ctx.nRow;
        int x = 0;
        // y is the bottom of the current row, not its top, so it starts at one row height.
        int y = R;
        for (size_t i = 0; i < items.size(); ++i)
        {
            DEBase* pItem = items[i];
            if (pItem == NULL)
                continue;
            // Rows below the clip box need no painting. nHidden is not changed, so their elements
            // keep the rectangles of an earlier painting.
            if (rect.top + y - R >= rcClip.bottom)
                break;
            if (!CanPlace(pDC, items, i, x, y, ctx))
            {
                // There is room for the ellipsis: either x is 0 and the width check above holds,
                // or an earlier look-ahead accepted the previous element together with E.
                DrawEllipsis(pDC, CRect(rect.left + x, rect.top + y - R, rect.left + x + ctx.nEllipsis, rect.top + y));
                nHidden = i;
                break;
            }
            if (pItem->GetType() == DE_TYPE_LINEBREAK)
            {
                x = 0;
                y += R;
            }
            else
            {
                int w = std::min((int)pItem->GetSize(pDC).cx, W);
                // The same wrapping test as in CanPlace and CalcItemsSize; if it differed, the
                // look-ahead's stored answer would belong to other pen positions.
                if (W - x < w)
                {
                    x = 0;
                    y += R;
                }
                CRect cell(rect.left + x, rect.top + y - R, rect.left + x + w, rect.top + y);
                // Draw sets the element's rectangles, so one outside the clip box keeps its old
                // ones.
                if (cell.left <= rcClip.right && cell.right >= rcClip.left && cell.top <= rcClip.bottom &&
                    cell.bottom >= rcClip.top)
                    pItem->Draw(pDC, cell);
                x += w;
            }
            if (!ctx.LineFits(y))
                break;
        }
    }

    // A cut text still holds its hidden elements; emptying their rectangles keeps a link behind
    // the ellipsis from being hit.
    for (size_t i = nHidden; i < items.size(); ++i)
    {
        if (items[i] != NULL)
            items[i]->ResetRects();
    }
}

}
