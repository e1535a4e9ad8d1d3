/*
 * Exercises the one theme manager of the process: the painter and id it holds after a switch, who
 * deletes a painter, and which windows hear of a dynamic switch. The two load-time globals are
 * filled during static initialisation, before a test can change the singleton. The tests share
 * that manager, so the fixture puts theme 0 back after each one. The notification test builds real
 * windows, lets DynamicSwitchTheme post to them, then drains the thread's queue and compares the
 * receivers, in order, with an expected list.
 */
#include <gtest/gtest.h>
#include <afxwin.h>
#include <algorithm>
#include <typeinfo>
#include <vector>
#include "core/VlSkinThemeMgr.h"
#include "core/ThemeDefaultPainter.h"
#include "core/ThemeSkyBluePainter.h"
#include "core/ThemeBigRedPainter.h"
#include "core/VelaSkinApi.h"
#include "core/ThemePainterProbeSeam.h"

namespace
{
// Read before any test runs: the state the library's static initialisation left.
const int g_loadThemeId = VlSkinThemeMgr::Instance()->GetSkinTheme();
// The dereferenced pointer gives the dynamic type. A type_info lives until the program ends, so
// this stays valid after a later switch has deleted the painter.
const std::type_info* const g_loadPainterType =
    VlSkinThemeMgr::Instance()->GetPainter() ? &typeid(*VlSkinThemeMgr::Instance()->GetPainter()) : NULL;

// A host's own painter; counts its destruction.
class HostPainter : public ThemeDefaultPainter
{
public:
    explicit HostPainter(int* destroyed) : m_pDestroyed(destroyed) {}

protected:
    // Being protected, it keeps a test from deleting the painter or putting it on the stack, so
    // the count shows the library's delete.
    virtual ~HostPainter() { ++*m_pDestroyed; }
    // Differs from the three built-in border colours, so reading it back proves that this override
    // ran.
    virtual void SkinDlgBase_GetBoderLineColor(DWORD& border) { border = 0x123456; }

private:
    // Not owned; the counter is a local of the test and must outlive the painter.
    int* m_pDestroyed;
};

class ThemeMgrTest : public testing::Test
{
protected:
    void TearDown() override { VlSkinThemeMgr::Instance()->SetSkinTheme(0, NULL); }

    static DWORD BorderOf(IThemePainter* painter)
    {
        // Matches no expected colour, so a painter that leaves the reference untouched fails the
        // comparison.
        DWORD border = 0xFFFFFFFF;
        ThemePainterProbe::SkinDlgBase_GetBoderLineColor(painter, border);
        return border;
    }
};
}

TEST_F(ThemeMgrTest, DefaultPainterAfterLoad)
{
    EXPECT_EQ(0, g_loadThemeId);
    ASSERT_TRUE(g_loadPainterType != NULL);
    EXPECT_TRUE(*g_loadPainterType == typeid(ThemeDefaultPainter)) << g_loadPainterType->name();
    EXPECT_EQ(VlSkinThemeMgr::Instance(), VlSkinThemeMgr::Instance());
}

TEST_F(ThemeMgrTest, BuiltInPaintersById)
{
    VlSkinThemeMgr* mgr = VlSkinThemeMgr::Instance();
    // Theme 0 comes last because the test starts in it; this way the first step is a real change.
    // Borders are COLORREF values, blue first: 0x2712C4 is red 196, green 18, blue 39.
    const struct { int id; const std::type_info* type; DWORD border; } kCases[] = {
        { 2, &typeid(ThemeBigRedPainter), 0x2712C4 },
        { 1, &typeid(ThemeSkyBluePainter), 0xEBB37C },
        { 0, &typeid(ThemeDefaultPainter), 0x808080 },
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.id);
        mgr->SetSkinTheme(c.id, NULL);
        EXPECT_EQ(c.id, mgr->GetSkinTheme());
        ASSERT_TRUE(mgr->GetPainter() != NULL);
        EXPECT_TRUE(typeid(*mgr->GetPainter()) == *c.type);
        EXPECT_EQ(c.border, BorderOf(mgr->GetPainter()));
    }
}

TEST_F(ThemeMgrTest, HostPainterIsKeptAndDeletedOnReplace)
{
    VlSkinThemeMgr* mgr = VlSkinThemeMgr::Instance();
    int destroyed = 0;
    HostPainter* host = new HostPainter(&destroyed);
    // Id 7 comes with its own painter, which the manager owns from here on.
    mgr->SetSkinTheme(7, host);
    EXPECT_EQ(7, mgr->GetSkinTheme());
    EXPECT_EQ(host, mgr->GetPainter());
    EXPECT_EQ(0x123456u, BorderOf(mgr->GetPainter()));
    EXPECT_EQ(0, destroyed);

    // Handing the current painter back must not destroy it.
    mgr->SetSkinTheme(8, host);
    EXPECT_EQ(0, destroyed);
    EXPECT_EQ(host, mgr->GetPainter());
    EXPECT_EQ(8, mgr->GetSkinTheme());

    // The old painter must go during this call, while the counter is still in scope.
    mgr->SetSkinTheme(1, NULL);
    EXPECT_EQ(1, destroyed);
}

TEST_F(ThemeMgrTest, UnknownIdWithoutPainterLeavesNone)
{
    VlSkinThemeMgr* mgr = VlSkinThemeMgr::Instance();
    // The id is stored even though no painter exists for it, and the font manager is gone too.
    mgr->SetSkinTheme(3, NULL);
    EXPECT_EQ(3, mgr->GetSkinTheme());
    EXPECT_TRUE(mgr->GetPainter() == NULL);
    EXPECT_TRUE(VlSkinThemeMgr::GetFontMgr() == NULL);
    mgr->SetSkinTheme(-1, NULL);
    EXPECT_TRUE(mgr->GetPainter() == NULL);
    mgr->SetSkinTheme(2, NULL);
    EXPECT_TRUE(mgr->GetPainter() != NULL);
}

TEST_F(ThemeMgrTest, FontsSurviveThemeSwitch)
{
    VlSkinThemeMgr* mgr = VlSkinThemeMgr::Instance();
    mgr->SetSkinTheme(2, NULL);
    CFont* font = VlSkinThemeMgr::GetFontMgr()->GetFont("default=14=1");
    mgr->SetSkinTheme(0, NULL);
    LOGFONTA lf;
    ASSERT_EQ((int)sizeof(lf), ::GetObjectA(font->GetSafeHandle(), sizeof(lf), &lf));
    EXPECT_EQ(20, lf.lfHeight);
    EXPECT_STREQ("微软雅黑", lf.lfFaceName);
    // The first font still exists, so its address cannot have been reused: the same key really
    // gave a new object.
    EXPECT_NE(font, VlSkinThemeMgr::GetFontMgr()->GetFont("default=14=1"));
}

// Theme-switch notices go to the main window, its dialogs (in EnumChildWindows order) and then
// the registered windows in ascending handle order, skipping dead ones.
namespace
{
// The windows here are plain STATIC controls; an attached CDialog object is what makes one count
// as a dialog.
class CTestDialog : public CDialog
{
};

HWND MakeWindow(HWND parent, DWORD style, const char* title)
{
    HWND hwnd = ::CreateWindowExA(0, "STATIC", title, style, 0, 0, 200, 100, parent, NULL,
                                  ::GetModuleHandleA(NULL), NULL);
    EXPECT_TRUE(hwnd != NULL);
    return hwnd;
}

// Collects posted notices of the calling thread in queue order. The equal filter bounds leave
// other messages in the queue.
std::vector<HWND> TakeSwitchNotices()
{
    std::vector<HWND> got;
    MSG msg;
    while (::PeekMessageA(&msg, NULL, WM_USER + 1889, WM_USER + 1889, PM_REMOVE))
    {
        EXPECT_EQ(0u, msg.wParam);
        EXPECT_EQ(0, msg.lParam);
        got.push_back(msg.hwnd);
    }
    return got;
}

std::string Describe(const std::vector<HWND>& v)
{
    std::string s;
    char buf[32];
    for (HWND h : v)
    {
        sprintf(buf, " %p", (void*)h);
        s += buf;
    }
    return s;
}
}

TEST_F(ThemeMgrTest, DynamicSwitchThemeNotifiesTheRightWindows)
{
    VlSkinThemeMgr* mgr = VlSkinThemeMgr::Instance();
    TakeSwitchNotices();

    HWND main = MakeWindow(NULL, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "main");
    HWND dlgA = MakeWindow(main, WS_CHILD | WS_VISIBLE, "dlgA");
    HWND plain = MakeWindow(main, WS_CHILD | WS_VISIBLE, "plain");
    // A grandchild of main, reached because EnumChildWindows descends into children.
    HWND dlgB = MakeWindow(plain, WS_CHILD | WS_VISIBLE, "dlgB");
    HWND extra1 = MakeWindow(NULL, WS_POPUP, "extra1");
    HWND extra2 = MakeWindow(NULL, WS_POPUP, "extra2");
    HWND dead = MakeWindow(NULL, WS_POPUP, "dead");
    HWND once = MakeWindow(NULL, WS_POPUP, "once");

    CTestDialog wndA, wndB;
    ASSERT_TRUE(wndA.Attach(dlgA));
    ASSERT_TRUE(wndB.Attach(dlgB));
    CWnd wndPlain;
    ASSERT_TRUE(wndPlain.Attach(plain));

    mgr->AttachSwitchThemeNotify(extra2);
    mgr->AttachSwitchThemeNotify(extra1);
    // Also a dialog under main, so it is expected twice: once from the enumeration, once as a
    // registered window.
    mgr->AttachSwitchThemeNotify(dlgA);
    mgr->AttachSwitchThemeNotify(dead);
    mgr->AttachSwitchThemeNotify(once);
    // Registered twice but removed once; a list that kept duplicates would still notify it.
    mgr->AttachSwitchThemeNotify(once);
    mgr->RemoveSwitchThemeNotify(once);
    ::DestroyWindow(dead);
    TakeSwitchNotices();

    VelaSkinSetCurrentProcessMainWnd(main);
    mgr->DynamicSwitchTheme(1, NULL);
    EXPECT_EQ(1, mgr->GetSkinTheme());
    ASSERT_TRUE(mgr->GetPainter() != NULL);
    EXPECT_TRUE(typeid(*mgr->GetPainter()) == typeid(ThemeSkyBluePainter));

    std::vector<HWND> expected = { main, dlgA, dlgB };
    std::vector<HWND> registered = { extra1, extra2, dlgA };
    // Creation order says nothing about handle values, so the expected list is sorted.
    std::sort(registered.begin(), registered.end());
    expected.insert(expected.end(), registered.begin(), registered.end());
    std::vector<HWND> got = TakeSwitchNotices();
    EXPECT_EQ(expected, got) << "expected" << Describe(expected) << "\n     got" << Describe(got)
                             << "\n main " << main << " dlgA " << dlgA << " dlgB " << dlgB;

    // Without a main window only the registered windows hear of it.
    wndA.Detach();
    wndB.Detach();
    wndPlain.Detach();
    ::DestroyWindow(main);
    // Destroying main took its children along, so dlgA is still registered but dead and must be
    // skipped.
    mgr->DynamicSwitchTheme(0, NULL);
    got = TakeSwitchNotices();
    std::vector<HWND> live = { extra1, extra2 };
    std::sort(live.begin(), live.end());
    EXPECT_EQ(live, got) << "expected" << Describe(live) << "\n     got" << Describe(got);

    // Dead handles are removed as well, so the shared manager keeps none of them for later tests.
    mgr->RemoveSwitchThemeNotify(extra1);
    mgr->RemoveSwitchThemeNotify(extra2);
    mgr->RemoveSwitchThemeNotify(dlgA);
    mgr->RemoveSwitchThemeNotify(dead);
    mgr->DynamicSwitchTheme(0, NULL);
    EXPECT_TRUE(TakeSwitchNotices().empty());
    ::DestroyWindow(extra1);
    ::DestroyWindow(extra2);
    ::DestroyWindow(once);
}
