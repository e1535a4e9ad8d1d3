// CImage over GDI sections, decoding and encoding through the GDI+ flat API.
#include <afxwin.h>
#include <atlimage.h>
#include <string.h>
#include <utility>
#include <vector>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace
{

// GDI+ must not start under the loader lock (DllMain or static initialisation), so it is
// started on first use. It is never shut down: that too would have to happen outside the
// loader lock, and the process end reclaims it. The outcome is the callback's return value
// (the low bits of an INIT_ONCE context are reserved): a failed start is tried again on the
// next use.
BOOL CALLBACK StartGdiplusOnce(PINIT_ONCE, PVOID, PVOID*)
{
    // The default input asks for GDI+ version 1 with its own background thread. The token goes no
    // further than this function because it is only needed for a shutdown call, and none is made.
    GdiplusStartupInput input;
    ULONG_PTR token = 0;
    return GdiplusStartup(&token, &input, NULL) == Ok;
}

// The first caller runs the start callback while other threads arriving at the same time wait
// inside InitOnceExecuteOnce for its result. Once it has succeeded, later calls just return true.
// Anything about to call a Gdip function has to go through here first.
bool EnsureGdiplus()
{
    // INIT_ONCE_STATIC_INIT is a constant initialiser, so the control block is ready before any
    // code runs and does not depend on thread-aware construction of local statics.
    static INIT_ONCE s_once = INIT_ONCE_STATIC_INIT;
    return ::InitOnceExecuteOnce(&s_once, &StartGdiplusOnce, NULL, NULL) != FALSE;
}

// The ANSI (code page) file name as GDI+ wants it.
std::vector<WCHAR> WidePath(LPCTSTR pszFileName)
{
    // Stays empty when the conversion fails, so callers test empty() before taking the address of
    // the first element.
    std::vector<WCHAR> wide;
    // A length of -1 converts up to and including the terminating NUL, so the count covers it and
    // the resized vector is a complete C string. The name is passed straight through as char text,
    // which ties this code to a build where TCHAR is char.
    int nChars = ::MultiByteToWideChar(CP_ACP, 0, pszFileName, -1, NULL, 0);
    if (nChars > 0)
    {
        wide.resize(nChars);
        ::MultiByteToWideChar(CP_ACP, 0, pszFileName, -1, &wide[0], nChars);
    }
    return wide;
}

// Disposes of a GDI+ image when the scope ends.
class CGpBitmapHolder
{
public:
    // The member is public so that GDI+ creation functions can write through its address, and so
    // that an owner can set it to NULL to hand the bitmap on without disposing of it.
    CGpBitmapHolder() : m_pBitmap(NULL) {}
    ~CGpBitmapHolder()
    {
        if (m_pBitmap != NULL)
            GdipDisposeImage(m_pBitmap);
    }
    GpBitmap* m_pBitmap;
};

// Case-insensitive match of ".ext" against a codec's list such as "*.JPG;*.JPEG;*.JPE".
bool ExtensionInList(const WCHAR* pszExt, const WCHAR* pszList)
{
    // The list pointer comes from a codec record and the extension from a file name; a NULL on
    // either side counts as no match.
    if (pszExt == NULL || pszList == NULL)
        return false;
    const WCHAR* p = pszList;
    while (*p != 0)
    {
        // Each pass handles one pattern between semicolons. With ".jpeg" against "*.JPG;*.JPEG",
        // the first pattern yields ".JPG", whose length 4 differs from 5. The second yields
        // ".JPEG", which has the same length and matches without regard to case.
        const WCHAR* pEnd = wcschr(p, L';');
        size_t nLen = pEnd != NULL ? (size_t)(pEnd - p) : wcslen(p);
        const WCHAR* pDot = p;
        while (pDot < p + nLen && *pDot != L'.')
            ++pDot;
        size_t nExtLen = (size_t)(p + nLen - pDot);
        // Equal lengths are needed because _wcsnicmp alone would accept a prefix, such as ".JPE"
        // for ".jpeg". Requiring more than one character keeps a lone dot, from a name like
        // "photo.", from matching anything.
        if (nExtLen > 1 && nExtLen == wcslen(pszExt) && _wcsnicmp(pDot, pszExt, nExtLen) == 0)
            return true;
        if (pEnd == NULL)
            break;
        p = pEnd + 1;
    }
    return false;
}

// The encoder for a format, or (format GUID_NULL) for the extension of pszFileName.
bool FindEncoder(REFGUID guidFileType, LPCTSTR pszFileName, CLSID* pClsid)
{
    // Leaves *pClsid untouched when it returns false, so callers must check the result before
    // using it.
    UINT nEncoders = 0, nBytes = 0;
    if (GdipGetImageEncodersSize(&nEncoders, &nBytes) != Ok || nEncoders == 0 || nBytes == 0)
        return false;
    // The byte count is larger than the array of records alone, since the strings the records
    // point to are stored behind them. The buffer therefore has to outlive the search loop, which
    // reads FilenameExtension through those pointers.
    std::vector<BYTE> buffer(nBytes);
    ImageCodecInfo* pCodecs = reinterpret_cast<ImageCodecInfo*>(&buffer[0]);
    if (GdipGetImageEncoders(nEncoders, nBytes, pCodecs) != Ok)
        return false;

    std::vector<WCHAR> ext;
    if (guidFileType == GUID_NULL)
    {
        // Without a format and without a name there is nothing to choose an encoder by. Saving to
        // a stream with GUID_NULL ends here.
        if (pszFileName == NULL)
            return false;
        const char* pszDot = strrchr(pszFileName, '.');
        // A separator after the last dot means the dot belongs to a directory: in "out.v2\photo"
        // the tail is ".v2\photo", so the file has no extension.
        if (pszDot == NULL || strpbrk(pszDot, "\\/") != NULL)
            return false;
        ext = WidePath(pszDot);
        if (ext.empty())
            return false;
    }
    for (UINT i = 0; i < nEncoders; ++i)
    {
        // ext is filled only in the GUID_NULL case, so its first element may be taken only on that
        // side of the conditional.
        bool bMatch = guidFileType == GUID_NULL ? ExtensionInList(&ext[0], pCodecs[i].FilenameExtension)
                                                : pCodecs[i].FormatID == guidFileType;
        if (bMatch)
        {
            *pClsid = pCodecs[i].Clsid;
            return true;
        }
    }
    return false;
}

} // namespace

namespace ATL
{

// The empty state: no bitmap, zero sizes and -1 for no transparent index. Detach brings an image
// back to these same values, so a new member needs its reset there as well.
CImage::CImage()
    : m_hBitmap(NULL), m_pBits(NULL), m_nWidth(0), m_nHeight(0), m_nPitch(0), m_nBPP(0),
      m_bIsDIBSection(false), m_bHasAlphaChannel(false), m_iTransparentColor(-1),
      m_hDC(NULL), m_nDCRefCount(0), m_hOldBitmap(NULL)
{
}

CImage::~CImage()
{
    Destroy();
}

// Takes ownership of hBitmap: Destroy will later delete it. The previous bitmap is released first,
// so the image ends up empty when the new handle is NULL or is not a bitmap.
void CImage::Attach(HBITMAP hBitmap, DIBOrientation eOrientation)
{
    // Attaching the handle already held must do nothing, because the Destroy below would delete
    // the very bitmap being attached.
    if (hBitmap == m_hBitmap)
        return;
    Destroy();
    if (hBitmap == NULL)
        return;

    DIBSECTION dib;
    ::ZeroMemory(&dib, sizeof(dib));
    // GetObject reports how much it filled in: a full DIBSECTION for a DIB section, only a BITMAP
    // for a device-dependent bitmap, and 0 for a handle it cannot describe. The returned size is
    // what tells these apart below.
    int nGot = ::GetObject(hBitmap, sizeof(dib), &dib);
    if (nGot < (int)sizeof(BITMAP))
        return;   // not a bitmap: nothing to own

    m_hBitmap = hBitmap;
    m_nWidth = dib.dsBm.bmWidth;
    m_nHeight = dib.dsBm.bmHeight;
    m_nBPP = dib.dsBm.bmBitsPixel;
    // Only a DIB section has directly addressable pixels. For other bitmaps m_pBits stays NULL and
    // the pitch 0, so GetPixelAddress returns NULL and access goes through a DC.
    m_bIsDIBSection = nGot == (int)sizeof(DIBSECTION) && dib.dsBm.bmBits != NULL;
    if (m_bIsDIBSection)
    {
        m_nBPP = dib.dsBmih.biBitCount;
        // The sign of biHeight is the fallback; an explicit orientation from the caller overrides
        // it. CreateEx passes one because it knows the sign it asked for.
        bool bTopDown = dib.dsBmih.biHeight < 0;
        if (eOrientation == DIBOR_TOPDOWN)
            bTopDown = true;
        else if (eOrientation == DIBOR_BOTTOMUP)
            bTopDown = false;
        int nStride = dib.dsBm.bmWidthBytes;
        if (bTopDown)
        {
            m_pBits = dib.dsBm.bmBits;
            m_nPitch = nStride;
        }
        else
        {
            // m_pBits points at the top visible row in both orientations. In a bottom-up bitmap
            // that row is last in memory: with 3 rows of 8 bytes it is at offset 16, and a pitch
            // of -8 leads from there to rows 1 and 2 at offsets 8 and 0.
            m_pBits = static_cast<BYTE*>(dib.dsBm.bmBits) + (size_t)(m_nHeight - 1) * nStride;
            m_nPitch = -nStride;
        }
    }
}

// Hands the bitmap to the caller, who must delete it, and returns the image to its empty state. An
// HDC obtained earlier from GetDC is deleted here whatever its reference count, so it must not be
// used afterwards.
HBITMAP CImage::Detach()
{
    if (m_hDC != NULL)
    {
        // The bitmap leaves with its owner, so the private DC lets go of it.
        ::SelectObject(m_hDC, m_hOldBitmap);
        ::DeleteDC(m_hDC);
        m_hDC = NULL;
        m_hOldBitmap = NULL;
        m_nDCRefCount = 0;
    }
    HBITMAP hBitmap = m_hBitmap;
    m_hBitmap = NULL;
    m_pBits = NULL;
    m_nWidth = m_nHeight = m_nPitch = m_nBPP = 0;
    m_bIsDIBSection = false;
    m_bHasAlphaChannel = false;
    m_iTransparentColor = -1;
    return hBitmap;
}

void CImage::Destroy()
{
    // Detaching first takes the bitmap out of the private DC; DeleteObject fails on a bitmap that
    // is still selected into one.
    HBITMAP hBitmap = Detach();
    if (hBitmap != NULL)
        ::DeleteObject(hBitmap);
}

// Exchanges the whole state, including the private DC and its reference count, because the DC has
// the bitmap selected and must travel with it. A member added to the class and left out here would
// end up paired with the wrong bitmap.
void CImage::Swap(CImage& other)
{
    std::swap(m_hBitmap, other.m_hBitmap);
    std::swap(m_pBits, other.m_pBits);
    std::swap(m_nWidth, other.m_nWidth);
    std::swap(m_nHeight, other.m_nHeight);
    std::swap(m_nPitch, other.m_nPitch);
    std::swap(m_nBPP, other.m_nBPP);
    std::swap(m_bIsDIBSection, other.m_bIsDIBSection);
    std::swap(m_bHasAlphaChannel, other.m_bHasAlphaChannel);
    std::swap(m_iTransparentColor, other.m_iTransparentColor);
    std::swap(m_hDC, other.m_hDC);
    std::swap(m_nDCRefCount, other.m_nDCRefCount);
    std::swap(m_hOldBitmap, other.m_hOldBitmap);
}

BOOL CImage::Create(int nWidth, int nHeight, int nBPP, DWORD dwFlags)
{
    return CreateEx(nWidth, nHeight, nBPP, BI_RGB, NULL, dwFlags);
}

// A positive height makes a bottom-up bitmap, a negative one top-down. The old image is destroyed
// before the arguments are checked, so any failure leaves the image empty.
BOOL CImage::CreateEx(int nWidth, int nHeight, int nBPP, DWORD eCompression,
                      const DWORD* pdwBitmasks, DWORD dwFlags)
{
    Destroy();
    // INT_MIN is refused because its magnitude does not fit in an int, so it could not be stored
    // as a positive row count.
    if (nWidth <= 0 || nHeight == 0 || nHeight == INT_MIN)
        return FALSE;
    if (nBPP != 1 && nBPP != 4 && nBPP != 8 && nBPP != 16 && nBPP != 24 && nBPP != 32)
        return FALSE;
    // Masks make sense only for 16 and 32 bits per pixel, and must be supplied there. Apart from
    // BI_BITFIELDS, only BI_RGB is accepted.
    if (eCompression == BI_BITFIELDS ? (pdwBitmasks == NULL || (nBPP != 16 && nBPP != 32))
                                     : eCompression != BI_RGB)
        return FALSE;
    if ((dwFlags & createAlphaChannel) != 0 && (nBPP != 32 || eCompression != BI_RGB))
        return FALSE;
    // Refuse sizes whose pixel block would not fit in a 32-bit size.
    LONGLONG nStride = (((LONGLONG)nWidth * nBPP + 31) / 32) * 4;
    // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32
    // * 4 gives 16 bytes. The arithmetic is done in 64 bits so that the product cannot wrap before
    // it is compared.
    if (nStride * (nHeight < 0 ? -(LONGLONG)nHeight : nHeight) > 0x7FFFFFFF)
        return FALSE;

    struct
    {
        BITMAPINFOHEADER header;
        // Room for the largest colour table, 256 entries. For BI_BITFIELDS the three DWORD masks
        // take the first three slots instead, since GDI expects them directly behind the header.
        RGBQUAD colors[256];
    } info;
    ::ZeroMemory(&info, sizeof(info));
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = nWidth;
    info.header.biHeight = nHeight;
    info.header.biPlanes = 1;
    info.header.biBitCount = (WORD)nBPP;
    info.header.biCompression = eCompression;
    if (eCompression == BI_BITFIELDS)
        memcpy(info.colors, pdwBitmasks, 3 * sizeof(DWORD));
    else if (nBPP <= 8)
    {
        // A grey ramp until the caller sets its own colours.
        int nColors = 1 << nBPP;
        for (int i = 0; i < nColors; ++i)
        {
            // Spreads the indexes evenly from black to white. At 4 bits, index 1 gives 255 / 15 =
            // 17 and index 15 gives 255; at 1 bit the two entries are 0 and 255.
            BYTE v = (BYTE)(i * 255 / (nColors - 1));
            info.colors[i].rgbBlue = info.colors[i].rgbGreen = info.colors[i].rgbRed = v;
        }
        info.header.biClrUsed = nColors;
    }

    void* pBits = NULL;
    HBITMAP hBitmap = ::CreateDIBSection(NULL, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                         &pBits, NULL, 0);
    if (hBitmap == NULL)
        return FALSE;
    // Takes ownership of the new section and works out m_pBits and the pitch from the requested
    // orientation.
    Attach(hBitmap, nHeight < 0 ? DIBOR_TOPDOWN : DIBOR_BOTTOMUP);
    // Has to follow Attach, which clears the flag on its way through Destroy.
    m_bHasAlphaChannel = (dwFlags & createAlphaChannel) != 0;
    return TRUE;
}

namespace
{

// Copies the first frame of a decoded GDI+ bitmap into decoded, an empty image.
HRESULT ImageFromGdiplus(GpBitmap* pSource, CImage& decoded)
{
    // Works in three steps: choose a depth and lock format, create a DIB of that depth and copy
    // the rows, then carry over the palette. On failure decoded may already hold a bitmap; the
    // caller simply lets it go out of scope.
    UINT nWidth = 0, nHeight = 0;
    PixelFormat eFormat = PixelFormatUndefined;
    // The upper limits matter because the dimensions are cast to int below, and a larger value
    // would turn negative.
    if (GdipGetImageWidth(pSource, &nWidth) != Ok || GdipGetImageHeight(pSource, &nHeight) != Ok ||
        GdipGetImagePixelFormat(pSource, &eFormat) != Ok || nWidth == 0 || nHeight == 0 ||
        nWidth > 0x7FFFFFFF || nHeight > 0x7FFFFFFF)
        return E_FAIL;

    int nBPP;
    PixelFormat eLockFormat;
    DWORD dwFlags = 0;
    if ((eFormat & PixelFormatIndexed) != 0 && GetPixelFormatSize(eFormat) <= 8)
    {
        // Palette pictures are locked in their own format, so the indexes are copied unchanged and
        // the original palette still applies to them.
        nBPP = GetPixelFormatSize(eFormat);
        eLockFormat = eFormat;
    }
    else if ((eFormat & PixelFormatAlpha) != 0)
    {
        // Straight alpha: callers that blend pre-multiply themselves.
        nBPP = 32;
        eLockFormat = PixelFormat32bppARGB;
        dwFlags = CImage::createAlphaChannel;
    }
    else if (eFormat == PixelFormat32bppRGB)
    {
        nBPP = 32;
        eLockFormat = PixelFormat32bppRGB;
    }
    else
    {
        // Whatever remains, for example 16-bit formats without alpha, is converted to 24-bit by
        // GDI+ during the lock.
        nBPP = 24;
        eLockFormat = PixelFormat24bppRGB;
    }

    std::vector<BYTE> paletteBuffer;
    if (nBPP <= 8)
    {
        INT nPaletteBytes = 0;
        // The size must cover at least a ColorPalette header and one entry, because Flags, Count
        // and Entries are read from this buffer later.
        if (GdipGetImagePaletteSize(pSource, &nPaletteBytes) != Ok || nPaletteBytes < (INT)sizeof(ColorPalette))
            return E_FAIL;
        paletteBuffer.resize(nPaletteBytes);
        if (GdipGetImagePalette(pSource, reinterpret_cast<ColorPalette*>(&paletteBuffer[0]), nPaletteBytes) != Ok)
            return E_FAIL;
    }

    // Any refusal by Create, including a picture whose pixel block is too large, is reported as
    // out of memory.
    if (!decoded.Create((int)nWidth, (int)nHeight, nBPP, dwFlags))
        return E_OUTOFMEMORY;

    GpRect rect(0, 0, (INT)nWidth, (INT)nHeight);
    BitmapData data;
    ::ZeroMemory(&data, sizeof(data));
    // Truncated or corrupt pictures usually fail here, when the pixels are first decoded.
    if (GdipBitmapLockBits(pSource, &rect, ImageLockModeRead, eLockFormat, &data) != Ok)
        return E_FAIL;
    // Only the bytes that hold pixels, rounded up and without row padding: 10 pixels at 1 bit need
    // (10 + 7) / 8 = 2 bytes.
    size_t nRowBytes = ((size_t)nWidth * nBPP + 7) / 8;
    // Rows are copied one at a time because the two sides can differ in stride and direction:
    // decoded is created bottom-up, and GetPixelAddress turns y, counted from the top, into the
    // right place. The offset is computed as a signed value so that a negative Stride works too.
    for (UINT y = 0; y < nHeight; ++y)
        memcpy(decoded.GetPixelAddress(0, (int)y), static_cast<const BYTE*>(data.Scan0) + (INT_PTR)y * data.Stride,
               nRowBytes);
    GdipBitmapUnlockBits(pSource, &data);

    if (nBPP <= 8)
    {
        const ColorPalette* pPalette = reinterpret_cast<const ColorPalette*>(&paletteBuffer[0]);
        // Counts the entries that really fit in the buffer, so a larger Count in the palette
        // cannot cause a read past its end. With 1032 bytes and entries starting at offset 8, that
        // is 1024 / 4 = 256.
        UINT nMaxEntries = (paletteBuffer.size() - offsetof(ColorPalette, Entries)) / sizeof(ARGB);
        UINT nColors = pPalette->Count < nMaxEntries ? pPalette->Count : nMaxEntries;
        // At most 2, 16 or 256 entries, which keeps the loop within colors and within the table of
        // the new bitmap.
        if (nColors > (1u << nBPP))
            nColors = 1u << nBPP;
        RGBQUAD colors[256];
        LONG iTransparent = -1;
        for (UINT i = 0; i < nColors; ++i)
        {
            ARGB argb = pPalette->Entries[i];
            colors[i].rgbBlue = (BYTE)argb;
            colors[i].rgbGreen = (BYTE)(argb >> 8);
            colors[i].rgbRed = (BYTE)(argb >> 16);
            colors[i].rgbReserved = 0;
            // A fully transparent entry (a GIF's transparent index) becomes the transparent colour.
            if (iTransparent < 0 && (pPalette->Flags & PaletteFlagsHasAlpha) != 0 && (argb >> 24) == 0)
                iTransparent = (LONG)i;
        }
        if (nColors > 0)
            decoded.SetColorTable(0, nColors, colors);
        // Still -1 when no entry qualified, which SetTransparentColor accepts as none. If several
        // entries are fully transparent, the lowest index wins.
        decoded.SetTransparentColor(iTransparent);
    }
    return S_OK;
}

} // namespace

// Decodes into a temporary and swaps it in only on success, so a failed load leaves the current
// image as it was. After the swap the temporary holds the previous bitmap and deletes it on
// return.
HRESULT CImage::Load(LPCTSTR pszFileName)
{
    if (pszFileName == NULL || *pszFileName == 0)
        return E_INVALIDARG;
    if (!EnsureGdiplus())
        return E_FAIL;
    std::vector<WCHAR> path = WidePath(pszFileName);
    if (path.empty())
        return E_FAIL;
    CGpBitmapHolder source;
    if (GdipCreateBitmapFromFile(&path[0], &source.m_pBitmap) != Ok || source.m_pBitmap == NULL)
        return E_FAIL;
    CImage loaded;
    HRESULT hr = ImageFromGdiplus(source.m_pBitmap, loaded);
    if (SUCCEEDED(hr))
        Swap(loaded);
    return hr;
}

// Same scheme as loading from a file: the current image is replaced only once decoding has fully
// succeeded.
HRESULT CImage::Load(IStream* pStream)
{
    if (pStream == NULL)
        return E_INVALIDARG;
    if (!EnsureGdiplus())
        return E_FAIL;
    CGpBitmapHolder source;
    if (GdipCreateBitmapFromStream(pStream, &source.m_pBitmap) != Ok || source.m_pBitmap == NULL)
        return E_FAIL;
    CImage loaded;
    HRESULT hr = ImageFromGdiplus(source.m_pBitmap, loaded);
    if (SUCCEEDED(hr))
        Swap(loaded);
    return hr;
}

// Unlike Load, this drops the current image before trying, and reports failure only by leaving the
// image empty.
void CImage::LoadFromResource(HINSTANCE hInstance, LPCTSTR pszResourceName)
{
    Destroy();
    if (pszResourceName == NULL)
        return;
    // LR_CREATEDIBSECTION yields a DIB section rather than a bitmap converted to the screen
    // format, so the pixels can be addressed directly.
    HBITMAP hBitmap = (HBITMAP)::LoadImage(hInstance, pszResourceName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (hBitmap != NULL)
        Attach(hBitmap);
}

void CImage::LoadFromResource(HINSTANCE hInstance, UINT nIDResource)
{
    // The ID travels in the low word of the pointer. ID 0 becomes a NULL name, which empties the
    // image and loads nothing.
    LoadFromResource(hInstance, MAKEINTRESOURCE(nIDResource));
}

namespace
{

// A GDI+ copy of the image for an encoder; NULL on failure.
GpBitmap* GdiplusFromImage(const CImage& image, bool bHasAlpha)
{
    // The caller owns the returned bitmap and must dispose of it. It is a separate copy, so
    // encoding does not work on the image's own bits.
    HBITMAP hBitmap = (HBITMAP)image;
    if (!image.IsDIBSection())
    {
        GpBitmap* pBitmap = NULL;
        // A bitmap without addressable bits is left to GDI+ to convert. That path carries over
        // neither the alpha flag nor the transparent index.
        return GdipCreateBitmapFromHBITMAP(hBitmap, NULL, &pBitmap) == Ok ? pBitmap : NULL;
    }

    int nBPP = image.GetBPP();
    PixelFormat eFormat;
    switch (nBPP)
    {
    case 1: eFormat = PixelFormat1bppIndexed; break;
    case 4: eFormat = PixelFormat4bppIndexed; break;
    case 8: eFormat = PixelFormat8bppIndexed; break;
    case 16: eFormat = PixelFormat16bppRGB555; break;
    case 24: eFormat = PixelFormat24bppRGB; break;
    case 32: eFormat = bHasAlpha ? PixelFormat32bppARGB : PixelFormat32bppRGB; break;
    default: return NULL;
    }
    int nWidth = image.GetWidth(), nHeight = image.GetHeight();
    CGpBitmapHolder target;
    // With stride 0 and no pixel pointer, GDI+ allocates the pixel memory itself and owns it.
    if (GdipCreateBitmapFromScan0(nWidth, nHeight, 0, eFormat, NULL, &target.m_pBitmap) != Ok)
        return NULL;

    if (nBPP <= 8)
    {
        UINT nColors = (UINT)image.GetMaxColorTableEntries();
        RGBQUAD colors[256];
        image.GetColorTable(0, nColors, colors);
        // ColorPalette already contains one entry, so this is one entry more than strictly needed.
        std::vector<BYTE> buffer(sizeof(ColorPalette) + nColors * sizeof(ARGB));
        ColorPalette* pPalette = reinterpret_cast<ColorPalette*>(&buffer[0]);
        pPalette->Flags = 0;
        pPalette->Count = nColors;
        for (UINT i = 0; i < nColors; ++i)
        {
            // The transparent index is written with alpha 0 and the others as opaque. This mirrors
            // ImageFromGdiplus, which takes a fully transparent entry back as the transparent
            // colour.
            BYTE alpha = (LONG)i == image.GetTransparentColor() ? 0 : 0xFF;
            pPalette->Entries[i] = ((ARGB)alpha << 24) | ((ARGB)colors[i].rgbRed << 16) |
                                   ((ARGB)colors[i].rgbGreen << 8) | colors[i].rgbBlue;
            if (alpha == 0)
                pPalette->Flags |= PaletteFlagsHasAlpha;
        }
        if (GdipSetImagePalette(target.m_pBitmap, pPalette) != Ok)
            return NULL;
    }

    GdiFlush();   // pending GDI drawing must reach the bits first
    GpRect rect(0, 0, nWidth, nHeight);
    BitmapData data;
    ::ZeroMemory(&data, sizeof(data));
    // Locking in the bitmap's own format means the rows copied below are stored without
    // conversion.
    if (GdipBitmapLockBits(target.m_pBitmap, &rect, ImageLockModeWrite, eFormat, &data) != Ok)
        return NULL;
    size_t nRowBytes = ((size_t)nWidth * nBPP + 7) / 8;
    for (int y = 0; y < nHeight; ++y)
        memcpy(static_cast<BYTE*>(data.Scan0) + (INT_PTR)y * data.Stride, image.GetPixelAddress(0, y), nRowBytes);
    GdipBitmapUnlockBits(target.m_pBitmap, &data);

    GpBitmap* pResult = target.m_pBitmap;
    // Clearing the holder passes ownership to the caller; otherwise its destructor would dispose
    // of the bitmap being returned.
    target.m_pBitmap = NULL;
    return pResult;
}

} // namespace

// With GUID_NULL the extension of the file name selects the encoder, so a name without a known
// extension fails before the pixels are copied or the file is written.
HRESULT CImage::Save(LPCTSTR pszFileName, REFGUID guidFileType) const
{
    if (m_hBitmap == NULL || pszFileName == NULL || *pszFileName == 0)
        return E_INVALIDARG;
    if (!EnsureGdiplus())
        return E_FAIL;
    CLSID clsid;
    if (!FindEncoder(guidFileType, pszFileName, &clsid))
        return E_FAIL;
    std::vector<WCHAR> path = WidePath(pszFileName);
    if (path.empty())
        return E_FAIL;
    CGpBitmapHolder bitmap;
    bitmap.m_pBitmap = GdiplusFromImage(*this, m_bHasAlphaChannel);
    if (bitmap.m_pBitmap == NULL)
        return E_FAIL;
    return GdipSaveImageToFile(bitmap.m_pBitmap, &path[0], &clsid, NULL) == Ok ? S_OK : E_FAIL;
}

// A stream has no name to derive a format from, so the caller has to pass a specific format GUID;
// GUID_NULL leads to E_FAIL.
HRESULT CImage::Save(IStream* pStream, REFGUID guidFileType) const
{
    if (m_hBitmap == NULL || pStream == NULL)
        return E_INVALIDARG;
    if (!EnsureGdiplus())
        return E_FAIL;
    CLSID clsid;
    if (!FindEncoder(guidFileType, NULL, &clsid))
        return E_FAIL;
    CGpBitmapHolder bitmap;
    bitmap.m_pBitmap = GdiplusFromImage(*this, m_bHasAlphaChannel);
    if (bitmap.m_pBitmap == NULL)
        return E_FAIL;
    return GdipSaveImageToStream(bitmap.m_pBitmap, pStream, &clsid, NULL) == Ok ? S_OK : E_FAIL;
}

int CImage::GetMaxColorTableEntries() const
{
    // For example 2, 16 and 256 entries at 1, 4 and 8 bits. The 0 for other images also makes the
    // index checks in SetTransparentColor and SetPixelIndexed refuse every index.
    return IsIndexed() ? 1 << m_nBPP : 0;
}

void CImage::SetHasAlphaChannel(bool bHasAlphaChannel)
{
    // The flag is kept only at 32 bits per pixel, the depth that has a spare byte for alpha. At
    // other depths a request to set it clears it.
    m_bHasAlphaChannel = bHasAlphaChannel && m_nBPP == 32;
}

// Returns a memory DC with the bitmap selected, shared by nested callers through a reference
// count. Each successful call needs one ReleaseDC; a NULL result adds no reference and must not be
// released.
HDC CImage::GetDC() const
{
    if (m_hBitmap == NULL)
        return NULL;
    if (m_hDC == NULL)
    {
        HDC hDC = ::CreateCompatibleDC(NULL);
        if (hDC == NULL)
            return NULL;
        HBITMAP hOld = (HBITMAP)::SelectObject(hDC, m_hBitmap);
        if (hOld == NULL)
        {
            // The bitmap is selected into another DC already.
            ::DeleteDC(hDC);
            return NULL;
        }
        m_hDC = hDC;
        m_hOldBitmap = hOld;
    }
    ++m_nDCRefCount;
    return m_hDC;
}

void CImage::ReleaseDC() const
{
    if (m_hDC == NULL || m_nDCRefCount <= 0)
        return;
    // Only the last release tears the DC down. The original bitmap is selected back first so that
    // this image's bitmap is free to be deleted or selected into another DC.
    if (--m_nDCRefCount == 0)
    {
        ::SelectObject(m_hDC, m_hOldBitmap);
        ::DeleteDC(m_hDC);
        m_hDC = NULL;
        m_hOldBitmap = NULL;
    }
}

namespace
{

// The image's memory DC for the length of one call; m_hDC is NULL when it cannot be had.
class CImageDCScope
{
public:
    // Members are initialised in declaration order, m_hDC before m_image, so the DC is taken from
    // the parameter and not from the member, which is not bound yet.
    explicit CImageDCScope(const CImage& image) : m_hDC(image.GetDC()), m_image(image) {}
    ~CImageDCScope()
    {
        if (m_hDC != NULL)
            m_image.ReleaseDC();
    }

    const HDC m_hDC;

private:
    CImageDCScope(const CImageDCScope&);
    CImageDCScope& operator=(const CImageDCScope&);

    const CImage& m_image;
};

} // namespace

BOOL CImage::Draw(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                  int xSrc, int ySrc, int nSrcWidth, int nSrcHeight) const
{
    if (m_hBitmap == NULL || hDestDC == NULL)
        return FALSE;
    // Per-pixel alpha takes precedence over a transparent index, and a plain copy is the last
    // choice. The other Draw overloads end up here, so this is the one place that decides how an
    // image is painted.
    if (m_bHasAlphaChannel)
        return AlphaBlend(hDestDC, xDest, yDest, nDestWidth, nDestHeight, xSrc, ySrc, nSrcWidth, nSrcHeight);
    if (m_iTransparentColor >= 0)
        return TransparentBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, xSrc, ySrc, nSrcWidth, nSrcHeight);
    return StretchBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, xSrc, ySrc, nSrcWidth, nSrcHeight);
}

BOOL CImage::Draw(HDC hDestDC, const RECT& rectDest, const RECT& rectSrc) const
{
    return Draw(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                rectDest.bottom - rectDest.top, rectSrc.left, rectSrc.top,
                rectSrc.right - rectSrc.left, rectSrc.bottom - rectSrc.top);
}

BOOL CImage::Draw(HDC hDestDC, int xDest, int yDest) const
{
    return Draw(hDestDC, xDest, yDest, m_nWidth, m_nHeight, 0, 0, m_nWidth, m_nHeight);
}

BOOL CImage::Draw(HDC hDestDC, const POINT& pointDest) const
{
    return Draw(hDestDC, pointDest.x, pointDest.y);
}

BOOL CImage::Draw(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight) const
{
    return Draw(hDestDC, xDest, yDest, nDestWidth, nDestHeight, 0, 0, m_nWidth, m_nHeight);
}

BOOL CImage::Draw(HDC hDestDC, const RECT& rectDest) const
{
    return Draw(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                rectDest.bottom - rectDest.top);
}

BOOL CImage::BitBlt(HDC hDestDC, int xDest, int yDest, DWORD dwROP) const
{
    return BitBlt(hDestDC, xDest, yDest, m_nWidth, m_nHeight, 0, 0, dwROP);
}

BOOL CImage::BitBlt(HDC hDestDC, const POINT& pointDest, DWORD dwROP) const
{
    return BitBlt(hDestDC, pointDest.x, pointDest.y, dwROP);
}

BOOL CImage::BitBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                    int xSrc, int ySrc, DWORD dwROP) const
{
    if (hDestDC == NULL)
        return FALSE;
    // The scope object keeps the DC until after the blit and releases it on every return path. An
    // empty image gives a NULL DC, so that case fails here as well.
    CImageDCScope src(*this);
    if (src.m_hDC == NULL)
        return FALSE;
    return ::BitBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, src.m_hDC, xSrc, ySrc, dwROP);
}

BOOL CImage::BitBlt(HDC hDestDC, const RECT& rectDest, const POINT& pointSrc, DWORD dwROP) const
{
    return BitBlt(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                  rectDest.bottom - rectDest.top, pointSrc.x, pointSrc.y, dwROP);
}

BOOL CImage::StretchBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight, DWORD dwROP) const
{
    return StretchBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, 0, 0, m_nWidth, m_nHeight, dwROP);
}

BOOL CImage::StretchBlt(HDC hDestDC, const RECT& rectDest, DWORD dwROP) const
{
    return StretchBlt(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                      rectDest.bottom - rectDest.top, dwROP);
}

BOOL CImage::StretchBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                        int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, DWORD dwROP) const
{
    if (hDestDC == NULL)
        return FALSE;
    CImageDCScope src(*this);
    if (src.m_hDC == NULL)
        return FALSE;
    // Equal sizes need no scaling, so the plain copy is used and the stretch mode of the
    // destination has no influence.
    if (nDestWidth == nSrcWidth && nDestHeight == nSrcHeight)
        return ::BitBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, src.m_hDC, xSrc, ySrc, dwROP);
    return ::StretchBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, src.m_hDC, xSrc, ySrc,
                        nSrcWidth, nSrcHeight, dwROP);
}

BOOL CImage::StretchBlt(HDC hDestDC, const RECT& rectDest, const RECT& rectSrc, DWORD dwROP) const
{
    return StretchBlt(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                      rectDest.bottom - rectDest.top, rectSrc.left, rectSrc.top,
                      rectSrc.right - rectSrc.left, rectSrc.bottom - rectSrc.top, dwROP);
}

BOOL CImage::AlphaBlend(HDC hDestDC, int xDest, int yDest, BYTE bSrcAlpha, BYTE bBlendOp) const
{
    return AlphaBlend(hDestDC, xDest, yDest, m_nWidth, m_nHeight, 0, 0, m_nWidth, m_nHeight, bSrcAlpha, bBlendOp);
}

BOOL CImage::AlphaBlend(HDC hDestDC, const POINT& pointDest, BYTE bSrcAlpha, BYTE bBlendOp) const
{
    return AlphaBlend(hDestDC, pointDest.x, pointDest.y, bSrcAlpha, bBlendOp);
}

BOOL CImage::AlphaBlend(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                        int xSrc, int ySrc, int nSrcWidth, int nSrcHeight,
                        BYTE bSrcAlpha, BYTE bBlendOp) const
{
    if (hDestDC == NULL)
        return FALSE;
    CImageDCScope src(*this);
    if (src.m_hDC == NULL)
        return FALSE;
    BLENDFUNCTION blend;
    blend.BlendOp = bBlendOp;
    blend.BlendFlags = 0;
    blend.SourceConstantAlpha = bSrcAlpha;
    // AC_SRC_ALPHA makes GDI use the alpha byte of each pixel, combined with bSrcAlpha, and
    // expects the colours to be multiplied by that alpha already, which is up to the caller.
    // Without the flag, bSrcAlpha alone applies to the whole image.
    blend.AlphaFormat = m_bHasAlphaChannel ? AC_SRC_ALPHA : 0;
    return ::AlphaBlend(hDestDC, xDest, yDest, nDestWidth, nDestHeight, src.m_hDC, xSrc, ySrc,
                        nSrcWidth, nSrcHeight, blend);
}

BOOL CImage::AlphaBlend(HDC hDestDC, const RECT& rectDest, const RECT& rectSrc, BYTE bSrcAlpha, BYTE bBlendOp) const
{
    return AlphaBlend(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                      rectDest.bottom - rectDest.top, rectSrc.left, rectSrc.top,
                      rectSrc.right - rectSrc.left, rectSrc.bottom - rectSrc.top, bSrcAlpha, bBlendOp);
}

BOOL CImage::TransparentBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                            UINT crTransparent) const
{
    return TransparentBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, 0, 0, m_nWidth, m_nHeight, crTransparent);
}

BOOL CImage::TransparentBlt(HDC hDestDC, const RECT& rectDest, UINT crTransparent) const
{
    return TransparentBlt(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                          rectDest.bottom - rectDest.top, crTransparent);
}

BOOL CImage::TransparentBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                            int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, UINT crTransparent) const
{
    if (hDestDC == NULL)
        return FALSE;
    // CLR_INVALID stands for the image's own transparent colour. If the image has none either, the
    // call fails instead of painting without transparency.
    if (crTransparent == CLR_INVALID)
        crTransparent = GetTransparentRGB();
    if (crTransparent == CLR_INVALID)
        return FALSE;
    CImageDCScope src(*this);
    if (src.m_hDC == NULL)
        return FALSE;
    return ::TransparentBlt(hDestDC, xDest, yDest, nDestWidth, nDestHeight, src.m_hDC, xSrc, ySrc,
                            nSrcWidth, nSrcHeight, crTransparent);
}

BOOL CImage::TransparentBlt(HDC hDestDC, const RECT& rectDest, const RECT& rectSrc, UINT crTransparent) const
{
    return TransparentBlt(hDestDC, rectDest.left, rectDest.top, rectDest.right - rectDest.left,
                          rectDest.bottom - rectDest.top, rectSrc.left, rectSrc.top,
                          rectSrc.right - rectSrc.left, rectSrc.bottom - rectSrc.top, crTransparent);
}

COLORREF CImage::GetPixel(int x, int y) const
{
    // Coordinates count from the top left whatever the memory orientation. A loop over many pixels
    // gains from holding GetDC around it, because otherwise each call creates and deletes a DC.
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return CLR_INVALID;
    CImageDCScope dc(*this);
    if (dc.m_hDC == NULL)
        return CLR_INVALID;
    return ::GetPixel(dc.m_hDC, x, y);
}

void CImage::SetPixel(int x, int y, COLORREF color)
{
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return;
    CImageDCScope dc(*this);
    if (dc.m_hDC != NULL)
        ::SetPixelV(dc.m_hDC, x, y, color);
}

void CImage::SetPixelRGB(int x, int y, BYTE r, BYTE g, BYTE b)
{
    SetPixel(x, y, RGB(r, g, b));
}

void CImage::SetPixelIndexed(int x, int y, int iIndex)
{
    // The address is NULL for points outside the image and for bitmaps without direct bits, so
    // this one test covers both.
    BYTE* pByte = static_cast<BYTE*>(GetPixelAddress(x, y));
    if (pByte == NULL || !IsIndexed() || iIndex < 0 || iIndex >= GetMaxColorTableEntries())
        return;
    ::GdiFlush();
    // Pixels are packed from the most significant bits of each byte.
    int nShift = 8 - m_nBPP - (x * m_nBPP) % 8;
    // At 4 bits and x = 1 the shift is 8 - 4 - 4 = 0 and the mask 0x0F, the low half of the byte;
    // x = 0 gives shift 4 and mask 0xF0. The other pixels in the byte are kept by the inverted
    // mask.
    BYTE mask = (BYTE)(((1 << m_nBPP) - 1) << nShift);
    *pByte = (BYTE)((*pByte & ~mask) | ((iIndex << nShift) & mask));
}

void* CImage::GetPixelAddress(int x, int y)
{
    if (m_pBits == NULL || x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return NULL;
    // Gives the byte that contains the pixel, so below 8 bits several x values share an address:
    // at 4 bits, x = 4 and x = 5 both give offset 2. The signed arithmetic lets a negative pitch
    // step backwards through a bottom-up bitmap.
    return static_cast<BYTE*>(m_pBits) + (INT_PTR)y * m_nPitch + ((INT_PTR)x * m_nBPP) / 8;
}

const void* CImage::GetPixelAddress(int x, int y) const
{
    return const_cast<CImage*>(this)->GetPixelAddress(x, y);
}

LONG CImage::SetTransparentColor(LONG iTransparentColor)
{
    LONG iOld = m_iTransparentColor;
    // -1 turns transparency off. An index outside the colour table is ignored, and the return
    // value is the previous setting either way.
    if (iTransparentColor == -1 || (iTransparentColor >= 0 && iTransparentColor < GetMaxColorTableEntries()))
        m_iTransparentColor = iTransparentColor;
    return iOld;
}

COLORREF CImage::GetTransparentRGB() const
{
    if (m_iTransparentColor < 0 || !IsIndexed())
        return CLR_INVALID;
    // Cleared first because GetColorTable returns nothing and may leave its output untouched.
    RGBQUAD color;
    ::ZeroMemory(&color, sizeof(color));
    GetColorTable((UINT)m_iTransparentColor, 1, &color);
    return RGB(color.rgbRed, color.rgbGreen, color.rgbBlue);
}

void CImage::GetColorTable(UINT iFirstColor, UINT nColors, RGBQUAD* prgbColors) const
{
    // Colour tables belong to DIB sections and are reached through a DC that has the section
    // selected. In any other case the call does nothing, so prgbColors keeps its old contents.
    if (prgbColors == NULL || !IsIndexed() || !m_bIsDIBSection)
        return;
    CImageDCScope dc(*this);
    if (dc.m_hDC != NULL)
        ::GetDIBColorTable(dc.m_hDC, iFirstColor, nColors, prgbColors);
}

// Changes what existing indexes look like without touching the pixels. The transparent colour is
// stored as an index, so it follows the new table entry.
void CImage::SetColorTable(UINT iFirstColor, UINT nColors, const RGBQUAD* prgbColors)
{
    if (prgbColors == NULL || !IsIndexed() || !m_bIsDIBSection)
        return;
    CImageDCScope dc(*this);
    if (dc.m_hDC != NULL)
        ::SetDIBColorTable(dc.m_hDC, iFirstColor, nColors, prgbColors);
}

} // namespace ATL
