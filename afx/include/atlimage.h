// ATL CImage: a DIB section with loading and saving through GDI+.
// GDI+ is started on the first Load or Save and left running until the process ends.
#pragma once
#include "afxver_.h"
#include <windows.h>
#include <objidl.h>
#include <cguid.h>
#include <gdiplus.h>

namespace ATL
{

class AFX_CORE_CLASS CImage
{
public:
    enum DIBOrientation
    {
        DIBOR_DEFAULT,    // as the bitmap says
        DIBOR_BOTTOMUP,
        DIBOR_TOPDOWN
    };
    static const DWORD createAlphaChannel = 0x01;

    CImage();
    ~CImage();
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;

    operator HBITMAP() const { return m_hBitmap; }
    bool IsNull() const { return m_hBitmap == NULL; }

    // Takes ownership of hBitmap; an image held before is destroyed first.
    void Attach(HBITMAP hBitmap, DIBOrientation eOrientation = DIBOR_DEFAULT);
    HBITMAP Detach();
    void Destroy();

    // A DIB section; a negative nHeight makes it top-down. createAlphaChannel needs 32 bits.
    BOOL Create(int nWidth, int nHeight, int nBPP, DWORD dwFlags = 0);
    BOOL CreateEx(int nWidth, int nHeight, int nBPP, DWORD eCompression,
                  const DWORD* pdwBitmasks = NULL, DWORD dwFlags = 0);

    // Decodes any format GDI+ reads (first frame). A picture with alpha becomes a 32-bit
    // image with straight (not pre-multiplied) alpha. E_FAIL when it cannot be decoded; the
    // image held before is kept then.
    HRESULT Load(LPCTSTR pszFileName);
    HRESULT Load(IStream* pStream);
    // A bitmap resource (RT_BITMAP) as a DIB section; the image is null when it is missing.
    void LoadFromResource(HINSTANCE hInstance, LPCTSTR pszResourceName);
    void LoadFromResource(HINSTANCE hInstance, UINT nIDResource);
    // GUID_NULL picks the encoder from the file name's extension.
    HRESULT Save(LPCTSTR pszFileName, REFGUID guidFileType = GUID_NULL) const;
    HRESULT Save(IStream* pStream, REFGUID guidFileType) const;

    // Bits of the top row; the pitch is negative for a bottom-up image.
    void* GetBits() { return m_pBits; }
    const void* GetBits() const { return m_pBits; }
    int GetPitch() const { return m_nPitch; }
    int GetBPP() const { return m_nBPP; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    bool IsDIBSection() const { return m_bIsDIBSection; }
    bool IsIndexed() const { return m_hBitmap != NULL && m_nBPP <= 8; }
    int GetMaxColorTableEntries() const;
    static BOOL IsTransparencySupported() { return TRUE; }
    // Only a 32-bit image can carry an alpha channel.
    void SetHasAlphaChannel(bool bHasAlphaChannel);

    // The image selected into a memory DC of its own; calls nest and each needs ReleaseDC.
    HDC GetDC() const;
    void ReleaseDC() const;

    // With an alpha channel these blend with AlphaBlend (AC_SRC_ALPHA, which expects
    // pre-multiplied pixels); with a transparent colour they use TransparentBlt; otherwise
    // they copy.
    BOOL Draw(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
              int xSrc, int ySrc, int nSrcWidth, int nSrcHeight) const;
    BOOL Draw(HDC hDestDC, const RECT& rectDest, const RECT& rectSrc) const;
    BOOL Draw(HDC hDestDC, int xDest, int yDest) const;
    BOOL Draw(HDC hDestDC, const POINT& pointDest) const;
    BOOL Draw(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight) const;
    BOOL Draw(HDC hDestDC, const RECT& rectDest) const;

    BOOL BitBlt(HDC hDestDC, int xDest, int yDest, DWORD dwROP = SRCCOPY) const;
    BOOL BitBlt(HDC hDestDC, const POINT& pointDest, DWORD dwROP = SRCCOPY) const;
    BOOL BitBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                int xSrc, int ySrc, DWORD dwROP = SRCCOPY) const;
    BOOL BitBlt(HDC hDestDC, const RECT& rectDest, const POINT& pointSrc, DWORD dwROP = SRCCOPY) const;

    BOOL StretchBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                    DWORD dwROP = SRCCOPY) const;
    BOOL StretchBlt(HDC hDestDC, const RECT& rectDest, DWORD dwROP = SRCCOPY) const;
    BOOL StretchBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                    int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, DWORD dwROP = SRCCOPY) const;
    BOOL StretchBlt(HDC hDestDC, const RECT& rectDest, const RECT& rectSrc, DWORD dwROP = SRCCOPY) const;

    BOOL AlphaBlend(HDC hDestDC, int xDest, int yDest, BYTE bSrcAlpha = 0xff, BYTE bBlendOp = AC_SRC_OVER) const;
    BOOL AlphaBlend(HDC hDestDC, const POINT& pointDest, BYTE bSrcAlpha = 0xff, BYTE bBlendOp = AC_SRC_OVER) const;
    BOOL AlphaBlend(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                    int xSrc, int ySrc, int nSrcWidth, int nSrcHeight,
                    BYTE bSrcAlpha = 0xff, BYTE bBlendOp = AC_SRC_OVER) const;
    BOOL AlphaBlend(HDC hDestDC, const RECT& rectDest, const RECT& rectSrc,
                    BYTE bSrcAlpha = 0xff, BYTE bBlendOp = AC_SRC_OVER) const;

    // CLR_INVALID uses the image's transparent colour; FALSE when it has none.
    BOOL TransparentBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                        UINT crTransparent = CLR_INVALID) const;
    BOOL TransparentBlt(HDC hDestDC, const RECT& rectDest, UINT crTransparent = CLR_INVALID) const;
    BOOL TransparentBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                        int xSrc, int ySrc, int nSrcWidth, int nSrcHeight,
                        UINT crTransparent = CLR_INVALID) const;
    BOOL TransparentBlt(HDC hDestDC, const RECT& rectDest, const RECT& rectSrc,
                        UINT crTransparent = CLR_INVALID) const;

    // Outside the image: CLR_INVALID, or nothing set.
    COLORREF GetPixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF color);
    void SetPixelRGB(int x, int y, BYTE r, BYTE g, BYTE b);
    void SetPixelIndexed(int x, int y, int iIndex);
    // NULL outside the image or when it is not a DIB section.
    void* GetPixelAddress(int x, int y);
    const void* GetPixelAddress(int x, int y) const;

    // The transparent colour is an index into the colour table of a paletted image; -1 none.
    LONG GetTransparentColor() const { return m_iTransparentColor; }
    LONG SetTransparentColor(LONG iTransparentColor);
    void GetColorTable(UINT iFirstColor, UINT nColors, RGBQUAD* prgbColors) const;
    void SetColorTable(UINT iFirstColor, UINT nColors, const RGBQUAD* prgbColors);

private:
    COLORREF GetTransparentRGB() const;
    void Swap(CImage& other);

    HBITMAP m_hBitmap;
    void* m_pBits;
    int m_nWidth;
    int m_nHeight;
    int m_nPitch;
    int m_nBPP;
    bool m_bIsDIBSection;
    bool m_bHasAlphaChannel;
    LONG m_iTransparentColor;

    mutable HDC m_hDC;
    mutable int m_nDCRefCount;
    mutable HBITMAP m_hOldBitmap;
};

} // namespace ATL

#ifndef _ATL_NO_AUTOMATIC_NAMESPACE
using namespace ATL;
#endif
