// Small records and enumerations shared by the painters and the skinned controls.
#pragma once
#include <windows.h>

// State of a skinned button; for picture-strip buttons also the index of the frame in the strip.
enum BUTTON_STATE
{
    BTN_STATE_NORMAL = 0,
    BTN_STATE_HOVER = 1,
    BTN_STATE_PRESSED = 2,
    BTN_STATE_FOCUSED = 3,
    BTN_STATE_DISABLED = 4
};

// Resource ids of the five caption-button picture strips of a skinned dialog.
struct BTN_PICID_LIST
{
    UINT uCloseID;
    UINT uMaxID;
    UINT uRestoreID;
    UINT uMinID;
    UINT uHelpID;
};

// The library's private message telling a window that the theme was switched.
#define WM_VLSKIN_SWITCHTHEME (WM_USER + 1889)
