// The markup processor: turns a marked-up text ("<text ...>", "<hyperlink ...>", "<hl>" tags
// in plain text) into display elements, measures them and paints them into a rectangle with
// wrapping between characters and "..." where the rectangle is too small.
#pragma once
#include <afxwin.h>
#include <map>
#include <vector>
#include "text/CustomTagElements.h"

namespace NS_UI_CUSTOM_TAG
{

enum TAG_TYPE
{
    TAG_TYPE_HL = 1,
    TAG_TYPE_TEXT = 2,
    TAG_TYPE_HYPERLINK = 3
};

// One registered tag.
struct AFX_EXT_CLASS TagInfo
{
    CString strStartTag;                 // also the key of the tag table
    CString strEndTag;
    std::vector<CString> vecAttributes;
    int nType;

    TagInfo();
};

// One occurrence of a tag in the parsed text, in byte offsets.
struct AFX_EXT_CLASS TagRange
{
    int nStart;
    int nEnd;       // one past the last byte
    int nType;

    TagRange();
    TagRange(int start, int end, int type);
};

// An occurrence taken apart.
struct AFX_EXT_CLASS ParsedTag
{
    CString strStartTag;
    CString strEndTag;
    CString strContent;
    std::map<CString, CString> mapAttributes;
};

class AFX_EXT_CLASS ICustomTagProcessor
{
public:
    ICustomTagProcessor();
    ICustomTagProcessor(const ICustomTagProcessor& other);
    ICustomTagProcessor& operator=(const ICustomTagProcessor& other);
    virtual ~ICustomTagProcessor();

    // Appends the elements of text to items (allocated with new; the caller deletes them).
    virtual void ParseTagText(const CString& text, std::vector<DEBase*>& items) = 0;
    // Lays the elements out into rect and paints them; sets their cell and hit rectangles and
    // empties those of the elements it hides.
    virtual void DrawItems(CDC* pDC, const CRect& rect, std::vector<DEBase*>& items) = 0;
    // The size the elements need when wrapped at nMaxWidth.
    virtual CSize CalcItemsSize(CDC* pDC, std::vector<DEBase*>& items, int nMaxWidth) = 0;
    // The shared font of a style, owned by the processor: select it, never delete it.
    virtual CFont* GetStyleFont(const DTFontStyle& style) = 0;
    // Style and colour of plain text and of the ellipsis, for elements created afterwards.
    virtual void SetNormalStyle(const DTFontStyle& style, COLORREF color) = 0;
};

class AFX_EXT_CLASS CustomTagProcessorImpl : public ICustomTagProcessor
{
public:
    // pOwner: the window whose cursor the hyperlinks change and which they repaint (the
    // rich-text pane); may be null. Not owned.
    explicit CustomTagProcessorImpl(CWnd* pOwner);
    virtual ~CustomTagProcessorImpl();

    virtual void ParseTagText(const CString& text, std::vector<DEBase*>& items);
    virtual void DrawItems(CDC* pDC, const CRect& rect, std::vector<DEBase*>& items);
    virtual CSize CalcItemsSize(CDC* pDC, std::vector<DEBase*>& items, int nMaxWidth);
    virtual CFont* GetStyleFont(const DTFontStyle& style);
    virtual void SetNormalStyle(const DTFontStyle& style, COLORREF color);

    CWnd* GetOwner() const { return m_pOwner; }
    int GetRowHeight() const { return m_nRowHeight; }
    void SetRowHeight(int nHeight) { m_nRowHeight = nHeight; }
    const DTFontStyle& GetNormalStyle() const { return m_normalStyle; }
    COLORREF GetNormalColor() const { return m_clrNormal; }
    const std::map<CString, TagInfo>& GetTagTable() const { return m_mapTags; }

protected:
    virtual void InitTags();
    virtual void ParseHlTag(const CString& tagText, std::vector<DEBase*>& items);
    virtual void ParseTextTag(const CString& tagText, std::vector<DEBase*>& items);
    virtual void ParseHyperlinkTag(const CString& tagText, std::vector<DEBase*>& items);
    virtual DELineBreak* CreateLineBreak();
    virtual DESingleWord* CreateSingleWord(const CString& ch);
    virtual DEHl* CreateHl(const CString& ch);
    virtual DESingleWord* CreateStyledWord(const CString& ch, int size, int weight, COLORREF color, int voffset);
    virtual DEHyperlink* CreateHyperlink(const CString& text, const CString& url, int size, int weight,
                                         COLORREF linkColor, COLORREF hoverColor, COLORREF visitedColor,
                                         BOOL initUnderline);
    virtual CSize GetEllipsisSize(CDC* pDC, BOOL bRecalc);
    virtual void DrawEllipsis(CDC* pDC, const CRect& rect);

    // Takes an occurrence apart: content between the opening and the closing part, attribute
    // values found anywhere in the occurrence. FALSE when the content cannot be delimited.
    BOOL ParseTag(const CString& tagText, const TagInfo& tagInfo, ParsedTag& parsedTag);
    // The registered tag of a type that opens tagText (else the first of that type); null
    // when the table has none of that type.
    const TagInfo* FindTag(int nType, const CString& tagText) const;
    // Attribute value helpers; a value that is absent or unusable leaves *pValue unchanged.
    static void ReadNumber(const ParsedTag& tag, LPCSTR lpszName, int* pValue);
    static void ReadColor(const ParsedTag& tag, LPCSTR lpszName, COLORREF* pValue);

    std::map<CString, TagInfo> m_mapTags;
    CWnd* m_pOwner;
    std::map<CString, CFont*> m_mapFonts;
    int m_nRowHeight;
    CString m_strEllipsis;
    CSize m_sizeEllipsis;
    DTFontStyle m_normalStyle;
    COLORREF m_clrNormal;

private:
    // Fonts are owned by the object: copies would delete them twice.
    CustomTagProcessorImpl(const CustomTagProcessorImpl&);
    CustomTagProcessorImpl& operator=(const CustomTagProcessorImpl&);

    struct LayoutContext;
    // Whether element i, reached with the pen at (x, y), may be painted: from it on the
    // content either ends inside the rectangle or reaches a place where "..." still fits.
    BOOL CanPlace(CDC* pDC, std::vector<DEBase*>& items, size_t i, int x, int y, LayoutContext& ctx);
};

}
