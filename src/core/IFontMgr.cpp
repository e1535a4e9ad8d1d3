/*
 * Flattens font properties into one text key; any nonzero flag becomes 1.
 */
#include "stdafx.h"
#include "core/IFontMgr.h"

CString IFontMgr::FormatFontStyle(const CString& face, UINT size, int bold, int underline)
{
    CString spec;
    spec.Format("%s=%d=%d=%d", (LPCTSTR)face, (int)size, bold ? 1 : 0, underline ? 1 : 0);
    return spec;
}
