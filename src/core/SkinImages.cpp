/*
 * Translates the picture enumerations into resource ids by direct comparison, touching no state
 * and loading nothing.
 */
#include "stdafx.h"
#include "core/SkinImages.h"
#include "res/resource.h"

UINT VlGetSkinBtnPicID(VLSKIN_SKBTN_PIC pic)
{
    return pic == VLSKIN_SKBTN_REFRESH ? IDB_PNG_REFRESH : 0;
}

UINT VlGetScrollBarPicID(VLSKIN_SCROLL_BAR_PIC pic)
{
    switch (pic)
    {
    case VLSKIN_SCROLL_BAR_STANDARD:
        return IDB_PNG_SCROLLBAR;
    case VLSKIN_SCROLL_BAR_LARGE:
        return IDB_PNG_SCROLLBAR_LARGE;
    case VLSKIN_SCROLL_BAR_SMALL:
        return IDB_PNG_SCROLLBAR_SMALL;
    }
    // Reached by a value outside the three cases, such as a cast 3.
    return 0;
}

UINT VlGetGifPicID(VLSKIN_GIF_PIC pic)
{
    return pic == VLSKIN_GIF_LOADING ? IDR_GIF_LOADING : 0;
}
