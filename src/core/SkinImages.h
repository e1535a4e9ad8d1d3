// Built-in pictures of the library: the enumerations through which callers pick one, and the
// resource each value stands for.
#pragma once
#include <afxwin.h>

// Picture strips of CSkinButton::LoadVlSkinBtnPic.
enum VLSKIN_SKBTN_PIC
{
    VLSKIN_SKBTN_REFRESH = 0        // circular arrows, 5 states of 20 x 20
};

// Scroll-bar skins of CSkinScrollWnd::Attach and CListOnwer::EnableSkinScollbar.
enum VLSKIN_SCROLL_BAR_PIC
{
    VLSKIN_SCROLL_BAR_STANDARD = 0, // 14-pixel cells
    VLSKIN_SCROLL_BAR_LARGE = 1,    // 20-pixel cells
    VLSKIN_SCROLL_BAR_SMALL = 2     // 12-pixel cells, no alpha
};

// Animations of CRichGif::Load.
enum VLSKIN_GIF_PIC
{
    VLSKIN_GIF_LOADING = 0          // 20 x 20 spinner
};

// Look of the animated progress bar (CAnimalProgressCtrl::setStyle, progress renderer style):
// the big-red theme has a red bar, every other value the green one.
enum VL_SKIN_THEME
{
    VL_SKIN_THEME_DEFAULT = 0,
    VL_SKIN_THEME_SKYBLUE = 1,
    VL_SKIN_THEME_BIGRED = 2
};

// Resource id of a built-in picture, 0 for a value that names none.
AFX_EXT_API UINT VlGetSkinBtnPicID(VLSKIN_SKBTN_PIC pic);       // type "PNG"
AFX_EXT_API UINT VlGetScrollBarPicID(VLSKIN_SCROLL_BAR_PIC pic); // type "PNG"
AFX_EXT_API UINT VlGetGifPicID(VLSKIN_GIF_PIC pic);             // type "GIF"
