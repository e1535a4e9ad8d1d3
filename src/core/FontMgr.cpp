/*
 * Turns text specifications into GDI fonts and keeps them in a table. GetFont looks the text up
 * and, on a miss, has CreateFontByStyle parse it and build the font. The key is the raw text, so
 * two spellings of the same style give two fonts.
 */
#include "stdafx.h"
#include "core/FontMgr.h"
#include <stdlib.h>
#include <vector>

namespace
{
const char* const kYaHei = "微软雅黑";
const int kMinHeight = 6;
const int kYaHeiExtra = 6;
}

FontMgrDefault::FontMgrDefault(const CString& defaultFaceName)
    : m_strDefaultFaceName(defaultFaceName)
{
}

FontMgrDefault::~FontMgrDefault()
{
    // The fonts are deliberately not deleted: controls keep using them after a theme switch.
    m_mapFonts.clear();
}

CFont* FontMgrDefault::GetFont(const CString& spec)
{
    std::map<CString, CFont*, SpecLess>::iterator it = m_mapFonts.find(spec);
    if (it != m_mapFonts.end())
        return it->second;
    CFont* pFont = CreateFontByStyle(spec);
    m_mapFonts.insert(std::make_pair(spec, pFont));
    return pFont;
}

CString FontMgrDefault::GetDefaultFontName()
{
    return m_strDefaultFaceName;
}

CFont* FontMgrDefault::CreateFontByStyle(const CString& spec)
{
    // Starts at height 12, normal weight, no underline; fields absent from the specification keep
    // these values.
    FONT_STYLE style;
    ParseFontStyle(spec, style);
    CFont* pFont = new CFont;
    pFont->CreateFont(style.nHeight, 0, 0, 0, style.nWeight, FALSE, style.bUnderline ? TRUE : FALSE,
                      FALSE, DEFAULT_CHARSET, OUT_STRING_PRECIS, CLIP_CHARACTER_PRECIS,
                      DEFAULT_QUALITY, 0, (LPCTSTR)style.strFaceName);
    return pFont;
}

void FontMgrDefault::ParseFontStyle(const CString& spec, FONT_STYLE& out)
{
    std::vector<CString> fields;
    CString rest = spec;
    int pos;
    // Splits at each '=': "Arial=14=1" gives Arial, 14 and 1, hence a bold font of height 14
    // without underline.
    while ((pos = rest.Find('=')) >= 0)
    {
        fields.push_back(rest.Left(pos));
        rest = rest.Mid(pos + 1);
    }
    if (!rest.IsEmpty())
        fields.push_back(rest);

    if (fields.size() >= 1)
    {
        if (!fields[0].IsEmpty() && fields[0].CompareNoCase("default") != 0)
            out.strFaceName = fields[0];
        else
            out.strFaceName = m_strDefaultFaceName;
    }
    if (fields.size() >= 2)
    {
        int height = atoi(fields[1]);
        out.nHeight = height > kMinHeight ? height : kMinHeight;
        // Tests the resolved face, so a default face of this name is enlarged too: 12 becomes 18.
        if (out.strFaceName.CompareNoCase(kYaHei) == 0)
            out.nHeight += kYaHeiExtra;
    }
    if (fields.size() >= 3)
        out.nWeight = atoi(fields[2]) != 0 ? FW_BOLD : FW_NORMAL;
    if (fields.size() >= 4)
        out.bUnderline = atoi(fields[3]) != 0;
}
