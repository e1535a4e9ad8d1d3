// Shared fonts handed out by a short text specification such as "default=12=0".
#pragma once
#include <afxwin.h>

class FontMgrDefault;

class AFX_EXT_CLASS IFontMgr
{
public:
    // The shared font of a specification "face=size=bold=underline"; the caller never deletes it.
    virtual CFont* GetFont(const CString& spec) = 0;
    virtual CString GetDefaultFontName() = 0;

    // Builds a specification from separate properties; bold and underline are written as 0 or 1.
    static CString FormatFontStyle(const CString& face, UINT size, int bold, int underline);

protected:
    IFontMgr() {}
    virtual ~IFontMgr() {}

    // Only the painter that created a font manager destroys it.
    friend class ThemeDefaultPainter;
    friend class ThemeSkyBluePainter;
    friend class ThemeBigRedPainter;

private:
    IFontMgr(const IFontMgr&);
    IFontMgr& operator=(const IFontMgr&);
};
