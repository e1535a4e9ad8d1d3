/*
 * Tests how font specifications of the form face=size=bold=underline become GDI fonts, and how the
 * manager caches them. A table drives both the parser and the finished font, so the two must
 * agree. Further tests cover the cache key, the lifetime of fonts, the formatting of
 * specifications and the default face that goes with each theme.
 */
#include <gtest/gtest.h>
#include <afxwin.h>
#include "core/FontMgr.h"
#include "core/VlSkinThemeMgr.h"
#include "core/ThemeDefaultPainter.h"
#include "core/ThemePainterProbeSeam.h"

namespace
{
struct FontCase
{
    const char* defaultFace;
    const char* spec;
    const char* face;
    // A size below 6 or unreadable becomes 6, as in "default=3" and "Tahoma=abc". The face 微软雅黑
    // then gets 6 more: 14 gives 20, and 3 gives 6 + 6 = 12. With no size at all the height is 12
    // for either kind of face, without the extra 6.
    int height;
    // Any non-zero bold value gives 700, as "=16=5" shows; zero or a missing value gives 400.
    int weight;
    bool underline;
};

// Face, size, bold and underline rules of font specification strings.
const FontCase kFontCases[] = {
    { "", "default", "", 12, 400, false },
    { "", "DeFault", "", 12, 400, false },
    { "", "", "", 12, 400, false },
    { "", "宋体=9=1=1", "宋体", 9, 700, true },
    { "", "default=3", "", 6, 400, false },
    { "", "default=7=0", "", 7, 400, false },
    { "", "Tahoma=abc", "Tahoma", 6, 400, false },
    { "", "宋体=", "宋体", 12, 400, false },
    { "", "=16=5", "", 16, 700, false },
    { "", "Arial=12=0=1=junk=9", "Arial", 12, 400, true },
    { "", "Arial==1", "Arial", 6, 700, false },
    { "", "微软雅黑=14=1", "微软雅黑", 20, 700, false },
    { "", "微软雅黑=3", "微软雅黑", 12, 400, false },
    { "", "微软雅黑", "微软雅黑", 12, 400, false },
    { "微软雅黑", "default=12=0", "微软雅黑", 18, 400, false },
    { "微软雅黑", "default", "微软雅黑", 12, 400, false },
    { "微软雅黑", "default=14=1", "微软雅黑", 20, 700, false },
    { "微软雅黑", "宋体=12=0=0", "宋体", 12, 400, false },
    { "微软雅黑", "=12", "微软雅黑", 18, 400, false },
};

LOGFONTA LogFontOf(CFont* font)
{
    LOGFONTA lf;
    memset(&lf, 0, sizeof(lf));
    EXPECT_EQ((int)sizeof(lf), ::GetObjectA(font->GetSafeHandle(), sizeof(lf), &lf));
    return lf;
}
}

TEST(FontMgr, SpecificationTable)
{
    for (const FontCase& c : kFontCases)
    {
        SCOPED_TRACE(testing::Message() << "default face '" << c.defaultFace << "', spec '" << c.spec << "'");
        // A new manager for each row, because the default face is set at construction.
        FontMgrDefault mgr(c.defaultFace);

        FONT_STYLE style;
        mgr.ParseFontStyle(c.spec, style);
        EXPECT_STREQ(c.face, (LPCTSTR)style.strFaceName);
        EXPECT_EQ(c.height, style.nHeight);
        EXPECT_EQ(c.weight, style.nWeight);
        EXPECT_EQ(c.underline, style.bUnderline);

        CFont* font = mgr.GetFont(c.spec);
        ASSERT_TRUE(font != NULL && font->GetSafeHandle() != NULL);
        LOGFONTA lf = LogFontOf(font);
        EXPECT_STREQ(c.face, lf.lfFaceName);
        // The height stays positive, which GDI reads as cell height and not as character height.
        EXPECT_EQ(c.height, lf.lfHeight);
        EXPECT_EQ(c.weight, lf.lfWeight);
        EXPECT_EQ(c.underline ? 1 : 0, lf.lfUnderline);
        EXPECT_EQ(0, lf.lfItalic);
        EXPECT_EQ(0, lf.lfStrikeOut);
        EXPECT_EQ(DEFAULT_CHARSET, lf.lfCharSet);
        EXPECT_EQ(OUT_STRING_PRECIS, lf.lfOutPrecision);
        EXPECT_EQ(CLIP_CHARACTER_PRECIS, lf.lfClipPrecision);
    }
}

TEST(FontMgr, CacheHandsOutOneFontPerString)
{
    FontMgrDefault mgr("");
    CFont* a = mgr.GetFont("default=12=0");
    EXPECT_EQ(a, mgr.GetFont("default=12=0"));
    // The key is the string unchanged: other spellings are other entries with equal fonts.
    CFont* b = mgr.GetFont("DEFAULT=12=0");
    // Both fonts are alive, so different pointers mean two separate cache entries.
    EXPECT_NE(a, b);
    LOGFONTA la = LogFontOf(a), lb = LogFontOf(b);
    EXPECT_EQ(0, memcmp(&la, &lb, sizeof(LOGFONTA)));
    EXPECT_NE(a, mgr.GetFont("default=12=1"));
    // CreateFontByStyle goes past the cache and makes a new font even for a known string.
    EXPECT_NE(a, mgr.CreateFontByStyle("default=12=0"));
}

TEST(FontMgr, FontsOutliveTheirManager)
{
    FontMgrDefault* mgr = new FontMgrDefault("");
    CFont* font = mgr->GetFont("default=13=1");
    // Taken before the manager is deleted, so that GDI itself can be asked afterwards whether the
    // font still exists.
    HGDIOBJ handle = font->GetSafeHandle();
    delete mgr;
    LOGFONTA lf;
    ASSERT_EQ((int)sizeof(lf), ::GetObjectA(handle, sizeof(lf), &lf));
    EXPECT_EQ(13, lf.lfHeight);
    EXPECT_EQ(handle, font->GetSafeHandle());
}

TEST(FontMgr, FormatFontStyle)
{
    // Flags are reduced to 0 or 1: the bold value 5 is written as 1, and so is the underline value
    // -3 below.
    EXPECT_STREQ("宋体=9=1=0", (LPCTSTR)IFontMgr::FormatFontStyle("宋体", 9, 5, 0));
    EXPECT_STREQ("default=12=0=1", (LPCTSTR)IFontMgr::FormatFontStyle("default", 12, 0, -3));
    EXPECT_STREQ("=0=0=0", (LPCTSTR)IFontMgr::FormatFontStyle("", 0, 0, 0));
}

TEST(FontMgr, DefaultFacePerTheme)
{
    VlSkinThemeMgr* mgr = VlSkinThemeMgr::Instance();
    const struct { int id; const char* face; } kThemes[] = { { 0, "" }, { 1, "" }, { 2, "微软雅黑" } };
    for (const auto& t : kThemes)
    {
        SCOPED_TRACE(t.id);
        mgr->SetSkinTheme(t.id, NULL);
        IFontMgr* fonts = VlSkinThemeMgr::GetFontMgr();
        ASSERT_TRUE(fonts != NULL);
        // The painter and the theme manager must share one font manager, or text could be measured
        // and drawn with different fonts.
        EXPECT_EQ(fonts, ThemePainterProbe::GetFontMgr(mgr->GetPainter()));
        EXPECT_EQ(fonts, VlSkinThemeMgr::GetFontMgr());
        EXPECT_STREQ(t.face, (LPCTSTR)fonts->GetDefaultFontName());
        // Theme 2 has 微软雅黑 as its default face, so 12 becomes 12 + 6 = 18.
        EXPECT_EQ(t.id == 2 ? 18 : 12, LogFontOf(fonts->GetFont("default=12=0")).lfHeight);
    }
    // The theme manager is shared by the whole process, so theme 0 is set again for the tests that
    // follow.
    mgr->SetSkinTheme(0, NULL);
}
