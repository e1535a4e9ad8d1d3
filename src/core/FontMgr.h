// The font manager of the built-in painters: parses specifications and caches one GDI font per
// distinct specification string.
#pragma once
#include <afxwin.h>
#include <map>
#include "core/IFontMgr.h"

struct FONT_STYLE
{
    CString strFaceName;
    int nHeight;
    int nWeight;
    bool bUnderline;

    FONT_STYLE() : nHeight(12), nWeight(FW_NORMAL), bUnderline(false) {}
};

class AFX_EXT_CLASS FontMgrDefault : public IFontMgr
{
public:
    explicit FontMgrDefault(const CString& defaultFaceName);
    // Frees the table only: fonts handed out stay valid for the life of the process.
    virtual ~FontMgrDefault();

    virtual CFont* GetFont(const CString& spec);
    virtual CString GetDefaultFontName();

    virtual CFont* CreateFontByStyle(const CString& spec);
    virtual void ParseFontStyle(const CString& spec, FONT_STYLE& out);

private:
    // Case-sensitive ordering, as CString::Compare.
    struct SpecLess
    {
        bool operator()(const CString& a, const CString& b) const { return a.Compare(b) < 0; }
    };

    CString m_strDefaultFaceName;
    std::map<CString, CFont*, SpecLess> m_mapFonts;
};
