// Small helpers of the resource tests: raw resource bytes in language 2052 and pixel access.
#pragma once
#include <afxwin.h>
#include <atlimage.h>
#include "core/VelaSkinApi.h"

namespace restest
{
const WORD kLangZhCn = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);

// The bytes of resource id of type in language 2052 of the library's module; null if missing.
inline const BYTE* ResourceBytes(UINT id, LPCSTR type, DWORD* pSize)
{
    HMODULE hModule = VelaSkinGetResourceHandle();
    HRSRC hRes = ::FindResourceExA(hModule, type, MAKEINTRESOURCEA(id), kLangZhCn);
    *pSize = 0;
    if (hRes == NULL)
        return NULL;
    HGLOBAL hData = ::LoadResource(hModule, hRes);
    *pSize = ::SizeofResource(hModule, hRes);
    return hData != NULL ? static_cast<const BYTE*>(::LockResource(hData)) : NULL;
}

struct Rgba
{
    int r, g, b, a;
};

// Pixel (x, y) of a 24- or 32-bit image; alpha 255 without an alpha channel.
inline Rgba PixelOf(const CImage& image, int x, int y)
{
    const int bytes = image.GetBPP() / 8;
    const BYTE* p = static_cast<const BYTE*>(image.GetBits()) + y * image.GetPitch() + x * bytes;
    Rgba c = { p[2], p[1], p[0], bytes == 4 ? p[3] : 255 };
    return c;
}

// Number of pixels that differ between two equally sized areas of the image.
inline int CountDifferences(const CImage& image, const CRect& a, const CRect& b)
{
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
        {
            Rgba p = PixelOf(image, a.left + x, a.top + y), q = PixelOf(image, b.left + x, b.top + y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a)
                ++n;
        }
    return n;
}
}
