// Uses the library the way a host does: the umbrella header, the theme manager and a themed
// font, and a window of the platform layer. Prints "host ok" and exits 0 when all is well.
#include <VelaSkin.h>
#include <stdio.h>

int main()
{
    if (!AfxWinInit(GetModuleHandle(NULL), NULL, GetCommandLine(), SW_HIDE))
        return 1;
    VlSkinThemeMgr* mgr = VlSkinThemeMgr::Instance();
    if (mgr->GetSkinTheme() != 0 || mgr->GetPainter() == NULL)
        return 2;
    mgr->SetSkinTheme(2, NULL);
    IFontMgr* fonts = VlSkinThemeMgr::GetFontMgr();
    CFont* font = fonts ? fonts->GetFont("default=12=0") : NULL;
    LOGFONT lf;
    if (font == NULL || !font->GetLogFont(&lf) || lf.lfHeight != 18)
        return 3;
    CWnd wnd;
    if (!wnd.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0))
        return 4;
    wnd.DestroyWindow();
    if (VelaSkinGetResourceHandle() != GetModuleHandle("VelaSkin.dll"))
        return 5;
    printf("host ok\n");
    return 0;
}
