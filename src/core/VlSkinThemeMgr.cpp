/*
 * Owns the one current painter and announces theme changes to windows. SetSkinTheme swaps the
 * painter silently; DynamicSwitchTheme does the same and then posts a notice, so windows react
 * later from their own message loop. A painter pointer obtained earlier is invalid after a swap,
 * so callers fetch it afresh.
 */
#include "stdafx.h"
#include "core/VlSkinThemeMgr.h"
#include "core/ThemeDefaultPainter.h"
#include "core/ThemeSkyBluePainter.h"
#include "core/ThemeBigRedPainter.h"
#include "core/VelaSkinApi.h"
#include <vector>

// Built during the library's static initialisation, so a painter exists before any control.
VlSkinThemeMgr VlSkinThemeMgr::_instance;

namespace
{
IThemePainter* CreateBuiltInPainter(int id)
{
    switch (id)
    {
    case 0:
        return new ThemeDefaultPainter;
    case 1:
        return new ThemeSkyBluePainter;
    case 2:
        return new ThemeBigRedPainter;
    default:
        return NULL;
    }
}

BOOL CALLBACK CollectDialogs(HWND hwnd, LPARAM lParam)
{
    // Finds only windows with a permanent MFC object; others are skipped.
    CWnd* pWnd = CWnd::FromHandlePermanent(hwnd);
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CDialog)))
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hwnd);
    return TRUE;
}
}

VlSkinThemeMgr::VlSkinThemeMgr()
    : m_nThemeId(0), m_pPainter(new ThemeDefaultPainter)
{
}

VlSkinThemeMgr::~VlSkinThemeMgr()
{
    delete m_pPainter;
    m_pPainter = NULL;
    m_setNotifyWnds.clear();
}

VlSkinThemeMgr* VlSkinThemeMgr::Instance()
{
    return &_instance;
}

void VlSkinThemeMgr::SetSkinTheme(int id, IThemePainter* painter)
{
    // Handing back the current painter keeps it instead of storing a deleted object.
    if (painter != m_pPainter)
        delete m_pPainter;
    // Cleared first, so an exception while building the new painter leaves null and not a deleted
    // object.
    m_pPainter = NULL;
    if (painter == NULL)
        painter = CreateBuiltInPainter(id);
    m_pPainter = painter;
    m_nThemeId = id;
}

int VlSkinThemeMgr::GetSkinTheme()
{
    return m_nThemeId;
}

IThemePainter* VlSkinThemeMgr::GetPainter()
{
    return m_pPainter;
}

IFontMgr* VlSkinThemeMgr::GetFontMgr()
{
    IThemePainter* pPainter = _instance.m_pPainter;
    return pPainter != NULL ? pPainter->GetFontMgr() : NULL;
}

void VlSkinThemeMgr::DynamicSwitchTheme(int id, IThemePainter* painter)
{
    SetSkinTheme(id, painter);

    std::vector<HWND> targets;
    CWnd* pMainWnd = FindProcessMainWnd();
    if (pMainWnd != NULL && ::IsWindow(pMainWnd->GetSafeHwnd()))
    {
        targets.push_back(pMainWnd->GetSafeHwnd());
        ::EnumChildWindows(pMainWnd->GetSafeHwnd(), CollectDialogs,
                           reinterpret_cast<LPARAM>(&targets));
    }
    // EnumChildWindows does not reach owned top-level dialogs, so those have to register here. A
    // registered window that was also found above is told twice.
    for (std::set<HWND>::const_iterator it = m_setNotifyWnds.begin();
         it != m_setNotifyWnds.end(); ++it)
    {
        // Dead handles are skipped but stay in the set until RemoveSwitchThemeNotify.
        if (::IsWindow(*it))
            targets.push_back(*it);
    }
    for (size_t i = 0; i < targets.size(); ++i)
        ::PostMessage(targets[i], WM_VLSKIN_SWITCHTHEME, 0, 0);
}

void VlSkinThemeMgr::AttachSwitchThemeNotify(HWND hwnd)
{
    m_setNotifyWnds.insert(hwnd);
}

void VlSkinThemeMgr::RemoveSwitchThemeNotify(HWND hwnd)
{
    m_setNotifyWnds.erase(hwnd);
}
