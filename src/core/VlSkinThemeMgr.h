// Process-wide owner of the current theme painter.
#pragma once
#include <afxwin.h>
#include <set>
#include "core/IThemePainter.h"

class AFX_EXT_CLASS VlSkinThemeMgr
{
public:
    static VlSkinThemeMgr* Instance();

    // Replaces the painter: a given painter passes to the manager; without one, ids 0, 1 and 2
    // build the built-in painters and any other id leaves the manager without a painter.
    void SetSkinTheme(int id, IThemePainter* painter);
    int GetSkinTheme();
    // May be null (a host id given without a painter); callers fall back to built-in defaults.
    IThemePainter* GetPainter();
    // The current painter's font manager, or null without a painter.
    static IFontMgr* GetFontMgr();

    // SetSkinTheme, then posts WM_USER + 1889 to the host's main window, its dialogs and the
    // windows that asked for the notice.
    void DynamicSwitchTheme(int id, IThemePainter* painter);
    void AttachSwitchThemeNotify(HWND hwnd);
    void RemoveSwitchThemeNotify(HWND hwnd);

protected:
    VlSkinThemeMgr();
    virtual ~VlSkinThemeMgr();

private:
    VlSkinThemeMgr(const VlSkinThemeMgr&);
    VlSkinThemeMgr& operator=(const VlSkinThemeMgr&);

    static VlSkinThemeMgr _instance;

    int m_nThemeId;
    IThemePainter* m_pPainter;
    std::set<HWND> m_setNotifyWnds;
};
