/*
 * Tests the library's process-wide entry points: the module that supplies resources, cleanup of
 * the renderer singleton, the search for a main window, and window class registration with its
 * logged failure. The tests use the loaded DLL, real windows and the real log file. What they
 * change belongs to the process and outlives a test, so the resource handle is put back, and
 * windows and log files are removed again.
 */
#include <gtest/gtest.h>
#include <afxwin.h>
#include <algorithm>
#include <string>
#include <vector>
#include "core/VelaSkinApi.h"
#include "core/CLog4C.h"
#include "core/PBRendererManager.h"

namespace
{
// Read before any test can change it.
const HINSTANCE g_loadResource = VelaSkinGetResourceHandle();

// EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
HWND MakeTopLevel(DWORD style, HWND owner = NULL)
{
    HWND hwnd = ::CreateWindowExA(0, "STATIC", "top", style, 0, 0, 100, 50, owner, NULL,
                                  ::GetModuleHandleA(NULL), NULL);
    EXPECT_TRUE(hwnd != NULL);
    return hwnd;
}

std::string LogPath()
{
    return CLog4C::GetInstance()->GetLogPath();
}
}

TEST(Entry, ResourceModuleIsTheLibraryAfterLoad)
{
    HMODULE lib = ::GetModuleHandleA("VelaSkin.dll");
    ASSERT_TRUE(lib != NULL);
    EXPECT_EQ((HINSTANCE)lib, g_loadResource);
    EXPECT_EQ((HINSTANCE)lib, VelaSkinGetResourceHandle());
}

TEST(Entry, RegisteredAsExtensionModule)
{
    HMODULE lib = ::GetModuleHandleA("VelaSkin.dll");
    int found = 0;
    for (CDynLinkLibrary* p = AfxGetModuleState()->m_pFirstLibrary; p != NULL; p = p->m_pNextDLL)
    {
        if (p->m_hModule == lib)
        {
            ++found;
            EXPECT_EQ(lib, p->m_hResource);
        }
    }
    // Exactly one entry, so both a missing and a doubled registration fail.
    EXPECT_EQ(1, found);
}

TEST(Entry, SetResourceHandle)
{
    // Kept so that it can be put back below; later tests rely on the library being the resource
    // module.
    HINSTANCE lib = VelaSkinGetResourceHandle();
    HINSTANCE exe = ::GetModuleHandleA(NULL);
    VelaSkinSetResourceHandle(exe);
    EXPECT_EQ(exe, VelaSkinGetResourceHandle());
    // Pictures now come from the host module, which holds none of the library's.
    EXPECT_TRUE(::FindResourceA(VelaSkinGetResourceHandle(), MAKEINTRESOURCEA(50044), "PNG") == NULL);
    VelaSkinSetResourceHandle(lib);
    EXPECT_EQ(lib, VelaSkinGetResourceHandle());
}

TEST(Entry, CleanupDestroysTheRendererAndIsRepeatable)
{
    VelaSkinInit();
    VelaSkinSetSafeOwnerParent(NULL);
    VelaSkinCleanup();
    EXPECT_FALSE(PBRendererManager::HasInstance());
    // Nothing is left to destroy here; a repeated cleanup must cope with that.
    VelaSkinCleanup();

    PBRendererManager* renderer = PBRendererManager::GetInstance();
    ASSERT_TRUE(renderer != NULL);
    EXPECT_TRUE(PBRendererManager::HasInstance());
    EXPECT_TRUE(ISingleton::IsRegistered(renderer));
    VelaSkinCleanup();
    EXPECT_FALSE(PBRendererManager::HasInstance());
    EXPECT_FALSE(ISingleton::IsRegistered(renderer));
    VelaSkinCleanup();

    // Created again on the next use.
    EXPECT_TRUE(PBRendererManager::GetInstance() != NULL);
    EXPECT_TRUE(PBRendererManager::HasInstance());
    VelaSkinCleanup();
    // Cleanup leaves the resource module as it was.
    EXPECT_EQ((HINSTANCE)::GetModuleHandleA("VelaSkin.dll"), VelaSkinGetResourceHandle());
}

TEST(Entry, FindProcessMainWndFallsBackToEnumeration)
{
    if (AfxGetApp() != NULL && AfxGetApp()->GetMainWnd() != NULL)
        GTEST_SKIP() << "the test program has an application main window";

    // Not visible, so the search described below would pass it over: it can only be found because
    // it was remembered.
    HWND remembered = MakeTopLevel(WS_OVERLAPPED);
    VelaSkinSetCurrentProcessMainWnd(remembered);
    CWnd* found = FindProcessMainWnd();
    ASSERT_TRUE(found != NULL);
    EXPECT_EQ(remembered, found->GetSafeHwnd());

    // Candidates: only the visible, unowned, non-popup one qualifies.
    HWND visible = MakeTopLevel(WS_OVERLAPPED | WS_VISIBLE);
    // This window and the next two each miss one condition: this one is not visible, the next is a
    // popup, the third has an owner.
    HWND hidden = MakeTopLevel(WS_OVERLAPPED);
    HWND popup = MakeTopLevel(WS_POPUP | WS_VISIBLE);
    HWND owned = MakeTopLevel(WS_OVERLAPPED | WS_VISIBLE, visible);
    // Of two qualifying windows the one enumerated last wins.
    HWND second = MakeTopLevel(WS_OVERLAPPED | WS_VISIBLE);
    // The order of top-level windows is not fixed, so the expected winner is read from an
    // enumeration made here. If second stands at position 4 and visible at 7, visible wins.
    std::vector<HWND> order;
    ::EnumWindows([](HWND h, LPARAM l) -> BOOL {
        // The lambda captures nothing, as a Windows callback requires, so the vector arrives
        // through the LPARAM. Returning TRUE keeps the enumeration going.
        reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&order));
    const HWND last = std::find(order.begin(), order.end(), visible) > std::find(order.begin(), order.end(), second)
                          ? visible : second;
    ::DestroyWindow(remembered);
    found = FindProcessMainWnd();
    ASSERT_TRUE(found != NULL);
    EXPECT_EQ(last, found->GetSafeHwnd());
    ::DestroyWindow(second);
    // The search above may have remembered either window. Clearing it forces a new enumeration, in
    // which visible is the only candidate left.
    VelaSkinSetCurrentProcessMainWnd(NULL);
    found = FindProcessMainWnd();
    ASSERT_TRUE(found != NULL);
    EXPECT_EQ(visible, found->GetSafeHwnd());
    // Remembered now: still found after the candidates become unfit.
    ::ShowWindow(visible, SW_HIDE);
    found = FindProcessMainWnd();
    ASSERT_TRUE(found != NULL);
    EXPECT_EQ(visible, found->GetSafeHwnd());

    ::DestroyWindow(owned);
    ::DestroyWindow(visible);
    // The hidden window and the popup still exist at this point, so NULL shows that neither is
    // accepted even when nothing better is there.
    EXPECT_TRUE(FindProcessMainWnd() == NULL);
    ::DestroyWindow(hidden);
    ::DestroyWindow(popup);
}

TEST(Entry, RegisterSkinWndClassOnce)
{
    CString name = RegisterSkinWndClass("VlTestPopup");
    HINSTANCE inst = AfxGetInstanceHandle() ? AfxGetInstanceHandle() : (HINSTANCE)0x400000;
    char expected[256];
    // The name is built from prefix, instance, style, cursor and brush, in hex. The 8 is
    // CS_DBLCLKS and the 10 is COLOR_BTNFACE + 1, that is 15 + 1 = 16; both are checked on the
    // class itself below.
    sprintf(expected, "VlTestPopup:%x:8:%x:10", (unsigned)(UINT_PTR)inst,
            (unsigned)(UINT_PTR)::LoadCursor(NULL, IDC_ARROW));
    EXPECT_STREQ(expected, (LPCTSTR)name);

    WNDCLASSA wc;
    ASSERT_TRUE(::GetClassInfoA(inst, name, &wc));
    EXPECT_EQ((UINT)CS_DBLCLKS, wc.style);
    EXPECT_EQ((HBRUSH)(COLOR_BTNFACE + 1), wc.hbrBackground);
    EXPECT_EQ(::LoadCursor(NULL, IDC_ARROW), wc.hCursor);
    EXPECT_TRUE(wc.hIcon == NULL);
    EXPECT_TRUE(wc.lpszMenuName == NULL);

    // A second registration finds the class and hands back the same name.
    EXPECT_STREQ((LPCTSTR)name, (LPCTSTR)RegisterSkinWndClass("VlTestPopup"));
    HWND hwnd = ::CreateWindowExA(0, name, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, inst, NULL);
    EXPECT_TRUE(hwnd != NULL);
    ::DestroyWindow(hwnd);
    EXPECT_STRNE((LPCTSTR)name, (LPCTSTR)RegisterSkinWndClass("VlOtherPopup"));
}

TEST(Entry, FailedRegistrationIsLoggedAndThrown)
{
    ::DeleteFileA(LogPath().c_str());
    // Longer than any window class name may be.
    std::string prefix(300, 'x');
    bool thrown = false;
    try
    {
        RegisterSkinWndClass(prefix.c_str());
    }
    catch (CResourceException* e)
    {
        thrown = true;
        // MFC exceptions are caught by pointer and have to be freed with Delete.
        e->Delete();
    }
    EXPECT_TRUE(thrown);

    // Binary mode keeps the "\r\n" that the comparison looks for; text mode would turn it into
    // "\n".
    FILE* f = fopen(LogPath().c_str(), "rb");
    ASSERT_TRUE(f != NULL);
    // Filled with zeros, so if nothing can be read the search runs on an empty string and fails
    // cleanly.
    char line[512] = { 0 };
    fgets(line, sizeof(line), f);
    fclose(f);
    ::DeleteFileA(LogPath().c_str());
    EXPECT_TRUE(strstr(line, " ErrorAfxRegisterClass failed in CProjInfoPropList::RegisterWindowClass().\r\n") != NULL) << line;
}
