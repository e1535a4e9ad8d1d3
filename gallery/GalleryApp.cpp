// The gallery: one page per control family. "gallery --shots DIR" renders every page under
// each built-in theme into DIR as PNG and prints what it wrote; without it, an interactive
// window with a page list and a theme switcher.
#include "stdafx.h"
#include "GalleryPage.h"
#include "core/VlSkinThemeMgr.h"
#include <stdio.h>

namespace
{
const int kPageWidth = 960;
const int kPageHeight = 680;
// The position in this array is the theme number handed to the theme manager, and the combo box
// relies on the same order. kThemeCount has to match the number of entries.
const char* const kThemeNames[] = { "default", "skyblue", "bigred" };
const int kThemeCount = 3;

// Dispatches whatever is queued (timers and posted repaints included) for about ms.
void DrainMessages(DWORD ms)
{
    // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 0x20, or 32 ms. Because the test comes last, a wait of 0 still makes one pass over the
    // queue.
    DWORD start = GetTickCount();
    do
    {
        MSG msg;
        while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE))
        {
            if (msg.message == WM_QUIT)
                return;
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        Sleep(5);
    } while (GetTickCount() - start < ms);
}

// Copies the client area as it stands and paints nothing itself, so the caller has to bring the
// window up to date first.
BOOL SaveWindowPicture(CWnd* pWnd, const CString& path)
{
    CRect rc;
    pWnd->GetClientRect(&rc);
    CImage img;
    if (!img.Create(rc.Width(), rc.Height(), 24))
        return FALSE;
    CClientDC dc(pWnd);
    HDC hdc = img.GetDC();
    ::BitBlt(hdc, 0, 0, rc.Width(), rc.Height(), dc.GetSafeHdc(), 0, 0, SRCCOPY);
    // Takes the bitmap out of the DC before Save reads it; Save picks the format from the
    // extension in path.
    img.ReleaseDC();
    return SUCCEEDED(img.Save(path));
}

int RunShots(const CString& dir)
{
    ::CreateDirectory(dir, NULL);
    CWnd host;
    LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_WINDOW + 1));
    if (!host.CreateEx(0, cls, "VelaSkin gallery", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                       CRect(0, 0, kPageWidth, kPageHeight), NULL, 0))
    {
        fprintf(stderr, "gallery: cannot create the host window\n");
        return 1;
    }
    int written = 0, failed = 0;
    for (int theme = 0; theme < kThemeCount; ++theme)
    {
        // The theme is set before the pages are built, since a page may read colours and picture
        // ids from the current painter while creating its controls.
        VlSkinThemeMgr::Instance()->SetSkinTheme(theme, NULL);
        const std::vector<GalleryPageInfo>& pages = GalleryPages();
        for (size_t i = 0; i < pages.size(); ++i)
        {
            CGalleryPage* page = pages[i].pfnNew();
            CRect rc(0, 0, kPageWidth, kPageHeight);
            if (!page->CreatePage(&host, rc))
            {
                fprintf(stderr, "gallery: page %s failed to open\n", pages[i].name);
                delete page;
                ++failed;
                continue;
            }
            // Lets timers and posted repaints run first; the redraw then paints host, page and
            // controls before it returns, and the second wait handles what that left in the queue.
            DrainMessages(150);
            host.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            DrainMessages(50);
            CString path;
            path.Format("%s\\%s-%s.png", (LPCTSTR)dir, pages[i].name, kThemeNames[theme]);
            if (SaveWindowPicture(&host, path))
            {
                printf("wrote %s\n", (LPCTSTR)path);
                ++written;
            }
            else
            {
                fprintf(stderr, "gallery: could not write %s\n", (LPCTSTR)path);
                ++failed;
            }
            // The window goes first, while the derived page object still exists to handle its
            // messages; the page does not delete itself.
            page->DestroyWindow();
            delete page;
            DrainMessages(0);
        }
    }
    host.DestroyWindow();
    VlSkinThemeMgr::Instance()->SetSkinTheme(0, NULL);
    printf("%d screenshots written, %d failed\n", written, failed);
    // An empty page list writes nothing and so counts as a failure too.
    return failed == 0 && written > 0 ? 0 : 1;
}

enum { IDC_PAGE_LIST = 100, IDC_THEME_COMBO = 101 };

class CGalleryWnd : public CWnd
{
public:
    CGalleryWnd() : m_pPage(NULL), m_nPage(-1) {}
    ~CGalleryWnd() { delete m_pPage; }

    BOOL CreateMain()
    {
        LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
        CRect rc(40, 40, 40 + kPageWidth + 200, 40 + kPageHeight + 60);
        return CreateEx(0, cls, "VelaSkin gallery", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, rc, NULL, 0);
    }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CWnd::OnCreate(lpcs) == -1)
            return -1;
        // Neither the list nor the combo box has a sort style, so a row number is also the index
        // in GalleryPages() or the theme number. LBS_NOTIFY makes the list report selection
        // changes.
        m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, CRect(8, 40, 188, 40 + kPageHeight),
                      this, IDC_PAGE_LIST);
        m_theme.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(8, 8, 188, 200), this, IDC_THEME_COMBO);
        const std::vector<GalleryPageInfo>& pages = GalleryPages();
        for (size_t i = 0; i < pages.size(); ++i)
            m_list.AddString(pages[i].title);
        for (int t = 0; t < kThemeCount; ++t)
            m_theme.AddString(kThemeNames[t]);
        m_theme.SetCurSel(VlSkinThemeMgr::Instance()->GetSkinTheme());
        if (!pages.empty())
        {
            m_list.SetCurSel(0);
            ShowPage(0);
        }
        return 0;
    }
    afx_msg void OnPageChange() { ShowPage(m_list.GetCurSel()); }
    afx_msg void OnThemeChange()
    {
        // Controls may take their look from the theme when they are created, so the current page
        // is built anew after the switch.
        VlSkinThemeMgr::Instance()->DynamicSwitchTheme(m_theme.GetCurSel(), NULL);
        ShowPage(m_nPage);
    }
    afx_msg void OnDestroy()
    {
        if (m_pPage != NULL)
            m_pPage->DestroyWindow();
        CWnd::OnDestroy();
    }
    virtual void PostNcDestroy() { ::PostQuitMessage(0); }

    // Replaces the open page, if there is one. m_nPage is stored before the range check and before
    // the page opens, so a theme change tries the same index again after a failure. An index of
    // -1, as GetCurSel gives for no selection, leaves the page area empty.
    void ShowPage(int index)
    {
        if (m_pPage != NULL)
        {
            m_pPage->DestroyWindow();
            delete m_pPage;
            m_pPage = NULL;
        }
        m_nPage = index;
        const std::vector<GalleryPageInfo>& pages = GalleryPages();
        if (index < 0 || index >= (int)pages.size())
            return;
        m_pPage = pages[index].pfnNew();
        if (!m_pPage->CreatePage(this, CRect(196, 8, 196 + kPageWidth, 8 + kPageHeight)))
        {
            delete m_pPage;
            m_pPage = NULL;
        }
    }

    DECLARE_MESSAGE_MAP()

    CListBox m_list;
    CComboBox m_theme;
    CGalleryPage* m_pPage;
    int m_nPage;
};

BEGIN_MESSAGE_MAP(CGalleryWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_LBN_SELCHANGE(IDC_PAGE_LIST, &CGalleryWnd::OnPageChange)
    ON_CBN_SELCHANGE(IDC_THEME_COMBO, &CGalleryWnd::OnThemeChange)
END_MESSAGE_MAP()

class CGalleryApp : public CWinApp
{
public:
    CGalleryApp() : CWinApp("VelaSkin gallery"), m_nExit(0) {}

    virtual BOOL InitInstance()
    {
        CString shots;
        // A trailing --shots with no folder after it is ignored and the window opens; if the
        // option is repeated, the last folder wins.
        for (int i = 1; i < __argc; ++i)
            if (strcmp(__argv[i], "--shots") == 0 && i + 1 < __argc)
                shots = __argv[++i];
        if (!shots.IsEmpty())
        {
            // Returning FALSE keeps the message loop from starting; AfxWinMain still calls
            // ExitInstance, whose result becomes the exit code.
            m_nExit = RunShots(shots);
            return FALSE;
        }
        CGalleryWnd* pWnd = new CGalleryWnd;
        if (!pWnd->CreateMain())
        {
            delete pWnd;
            m_nExit = 1;
            return FALSE;
        }
        m_pMainWnd = pWnd;
        return TRUE;
    }
    virtual int ExitInstance()
    {
        delete m_pMainWnd;
        m_pMainWnd = NULL;
        return m_nExit;
    }

    int m_nExit;
};

// The CWinApp constructor registers this object with MFC, which is how AfxWinMain finds it, so it
// has to exist before main runs.
CGalleryApp theApp;
}

int main()
{
    return AfxWinMain(GetModuleHandle(NULL), NULL, GetCommandLine(), SW_SHOW);
}
