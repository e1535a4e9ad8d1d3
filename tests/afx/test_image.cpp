// CImage (GDI+ loading and saving, alpha, drawing) and CImageList.
#include "testpch.h"
#include "test_gdi_res.h"
#include <vector>

namespace
{

// A file name in the temporary folder, deleted when the object goes.
class CTempFile
{
public:
    // Only builds a name and creates no file. The process id separates parallel runs, and the
    // counter separates the objects within one run.
    explicit CTempFile(LPCTSTR lpszExt)
    {
        TCHAR szFolder[MAX_PATH];
        ::GetTempPath(MAX_PATH, szFolder);
        m_path.Format(_T("%svela_img_%lu_%u%s"), szFolder, ::GetCurrentProcessId(), s_nNext++, lpszExt);
    }
    ~CTempFile() { ::DeleteFile(m_path); }
    operator LPCTSTR() const { return m_path; }

    bool Write(const std::vector<BYTE>& bytes) const
    {
        HANDLE hFile = ::CreateFile(m_path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        if (hFile == INVALID_HANDLE_VALUE)
            return false;
        DWORD nWritten = 0;
        // An empty vector has no first element to point at, so WriteFile is skipped and the new
        // file stays at zero bytes. nWritten is then still 0 and matches the size, so the result
        // is true.
        BOOL bOk = bytes.empty() || ::WriteFile(hFile, &bytes[0], (DWORD)bytes.size(), &nWritten, NULL);
        ::CloseHandle(hFile);
        return bOk && nWritten == bytes.size();
    }
    std::vector<BYTE> Read() const
    {
        std::vector<BYTE> bytes;
        HANDLE hFile = ::CreateFile(m_path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
        if (hFile == INVALID_HANDLE_VALUE)
            return bytes;
        bytes.resize(::GetFileSize(hFile, NULL));
        DWORD nRead = 0;
        if (!bytes.empty())
            ::ReadFile(hFile, &bytes[0], (DWORD)bytes.size(), &nRead, NULL);
        ::CloseHandle(hFile);
        // Trims the buffer to what was really read, so a failed read gives an empty vector. A
        // missing file gives the same, and callers cannot tell the two apart.
        bytes.resize(nRead);
        return bytes;
    }

private:
    CString m_path;
    static UINT s_nNext;
};
UINT CTempFile::s_nNext = 0;

// Returns a reference straight into the image bits. The image must have 32 bits per pixel, because
// a DWORD would reach into the next pixel at 24, and the point must lie inside, because
// GetPixelAddress gives null outside.
DWORD& PixelAt(CImage& image, int x, int y)
{
    return *static_cast<DWORD*>(image.GetPixelAddress(x, y));
}

// B, G, R, A bytes as 0xAARRGGBB.
const DWORD kSamples[][3] = {
    // x, y, pixel
    { 0, 0, 0xFFFF0000u }, { 1, 0, 0x80102030u }, { 2, 0, 0x01FFFFFFu },
    { 0, 1, 0x00000000u }, { 3, 2, 0xC0405060u }, { 4, 3, 0xFF00FF00u },
};

// A 5 x 4 straight-alpha picture holding kSamples on a half-transparent grey.
void MakeSamplePicture(CImage& image)
{
    ASSERT_TRUE(image.Create(5, 4, 32, CImage::createAlphaChannel));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            PixelAt(image, x, y) = 0x7F7F7F7Fu;
    // Written after the fill so that the samples replace the grey. In 0x01FFFFFF the colour bytes
    // exceed the alpha, which a pre-multiplied pixel cannot have, so the picture is clearly
    // straight alpha.
    for (const auto& s : kSamples)
        PixelAt(image, (int)s[0], (int)s[1]) = s[2];
}

} // namespace

TEST(Image, CreateGivesDibSectionsOfBothOrientations)
{
    CImage bottomUp;
    ASSERT_TRUE(bottomUp.Create(7, 3, 24));
    EXPECT_TRUE(bottomUp.IsDIBSection());
    EXPECT_EQ(7, bottomUp.GetWidth());
    EXPECT_EQ(3, bottomUp.GetHeight());
    EXPECT_EQ(24, bottomUp.GetBPP());
    // 7 pixels of 3 bytes are 21, rounded up to 24.
    EXPECT_EQ(-24, bottomUp.GetPitch()) << "rows padded to 4 bytes, negative for bottom-up";
    EXPECT_EQ(bottomUp.GetBits(), bottomUp.GetPixelAddress(0, 0));
    // In a bottom-up bitmap the top row is stored last, so GetBits points at row 0 and row 1 lies
    // 24 bytes before it.
    EXPECT_EQ(static_cast<BYTE*>(bottomUp.GetBits()) - 24, bottomUp.GetPixelAddress(0, 1));

    CImage topDown;
    // A negative height asks for top-down rows. The pitch is then positive, 5 * 4 = 20, while
    // GetHeight still reports 2.
    ASSERT_TRUE(topDown.Create(5, -2, 32));
    EXPECT_EQ(20, topDown.GetPitch());
    EXPECT_EQ(2, topDown.GetHeight());
    topDown.SetPixel(3, 1, RGB(10, 20, 30));
    EXPECT_EQ(RGB(10, 20, 30), topDown.GetPixel(3, 1));
    // The DWORD holds red in its third byte (0x0A), green 0x14 and blue 0x1E, whereas a COLORREF
    // keeps red lowest. The mask drops the top byte, which carries no colour.
    EXPECT_EQ(0x000A141Eu, PixelAt(topDown, 3, 1) & 0xFFFFFF);
    EXPECT_EQ(CLR_INVALID, topDown.GetPixel(5, 0));
    EXPECT_EQ(nullptr, topDown.GetPixelAddress(-1, 0));

    CImage bad;
    // The four refusals are a zero width, an unsupported depth, an alpha channel without 32 bits,
    // and a size of 100000 * 100000 * 4 = 40,000,000,000 bytes, which does not fit in 32 bits.
    // None of them may leave a half-built image.
    EXPECT_FALSE(bad.Create(0, 5, 32));
    EXPECT_FALSE(bad.Create(5, 5, 12));
    EXPECT_FALSE(bad.Create(5, 5, 24, CImage::createAlphaChannel));
    EXPECT_FALSE(bad.Create(100000, 100000, 32));
    EXPECT_TRUE(bad.IsNull());
    EXPECT_EQ(NULL, (HBITMAP)bad);
}

TEST(Image, PngKeepsStraightAlphaExactly)
{
    CImage image;
    MakeSamplePicture(image);
    CTempFile file(_T(".png"));
    ASSERT_EQ(S_OK, image.Save(file));   // encoder from the extension

    CImage loaded;
    ASSERT_EQ(S_OK, loaded.Load(file));
    EXPECT_EQ(5, loaded.GetWidth());
    EXPECT_EQ(4, loaded.GetHeight());
    // Stops the test at any other depth, because PixelAt below reads whole DWORDs.
    ASSERT_EQ(32, loaded.GetBPP());
    for (const auto& s : kSamples)
        EXPECT_EQ(s[2], PixelAt(loaded, (int)s[0], (int)s[1])) << std::hex << "at " << s[0] << "," << s[1];
    // (4, 0) is not among the samples, so it stands for the fill colour.
    EXPECT_EQ(0x7F7F7F7Fu, PixelAt(loaded, 4, 0));

    // The same through a stream and an explicit format.
    IStream* pStream = NULL;
    ASSERT_EQ(S_OK, ::CreateStreamOnHGlobal(NULL, TRUE, &pStream));
    EXPECT_EQ(S_OK, image.Save(pStream, Gdiplus::ImageFormatPNG));
    LARGE_INTEGER zero = {};
    // Saving leaves the position behind the written data, and loading reads from the current
    // position, so the stream has to be rewound first.
    pStream->Seek(zero, STREAM_SEEK_SET, NULL);
    CImage fromStream;
    EXPECT_EQ(S_OK, fromStream.Load(pStream));
    pStream->Release();
    ASSERT_EQ(32, fromStream.GetBPP());
    // Read after the stream is released, so the image must hold its own pixels by now.
    EXPECT_EQ(0x80102030u, PixelAt(fromStream, 1, 0));
}

TEST(Image, DrawBlendsPremultipliedAlphaOverTheBackground)
{
    CImage image;
    ASSERT_TRUE(image.Create(4, 4, 32, CImage::createAlphaChannel));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            PixelAt(image, x, y) = x < 2 ? 0x80800000u    // red at alpha 128, pre-multiplied
                                         : 0x00000000u;   // fully transparent
    CDibCapture cap(8, 4, RGB(255, 255, 255));
    EXPECT_TRUE(image.Draw(cap.GetSafeHdc(), 0, 0));
    EXPECT_TRUE(image.Draw(cap.GetSafeHdc(), CRect(4, 0, 8, 4)));
    // The colour is already multiplied, so each channel is source + background * (255 - 128) /
    // 255. Red gives 128 + 127 = 255, green and blue 0 + 127. The final 1 is the tolerance for
    // rounding. The second drawing starts at x = 4, so (5, 2) is image column 1 and (7, 1) is
    // column 3.
    EXPECT_TRUE(cap.PixelsAre({ { 0, 0, RGB(255, 127, 127) }, { 3, 3, RGB(255, 255, 255) },
                                { 5, 2, RGB(255, 127, 127) }, { 7, 1, RGB(255, 255, 255) } }, 1));

    // Without the alpha channel the same bits are copied.
    image.SetHasAlphaChannel(false);
    EXPECT_TRUE(image.Draw(cap.GetSafeHdc(), 0, 0));
    // A plain copy ignores the top byte: 0x80800000 shows as red 128, and the transparent pixels,
    // whose colour bytes are 0, turn black over the earlier drawing.
    EXPECT_TRUE(cap.PixelsAre({ { 0, 0, RGB(128, 0, 0) }, { 3, 3, RGB(0, 0, 0) } }));
}

TEST(Image, BlitsCopyAndStretch)
{
    CImage image;
    ASSERT_TRUE(image.Create(2, 2, 24));
    image.SetPixel(0, 0, RGB(255, 0, 0));
    image.SetPixel(1, 0, RGB(0, 255, 0));
    image.SetPixel(0, 1, RGB(0, 0, 255));
    image.SetPixel(1, 1, RGB(255, 255, 0));
    CDibCapture cap(10, 10, RGB(0, 0, 0));
    EXPECT_TRUE(image.BitBlt(cap.GetSafeHdc(), 0, 0));
    EXPECT_TRUE(image.StretchBlt(cap.GetSafeHdc(), CRect(4, 4, 8, 8)));
    // Stretching 2 x 2 to 4 x 4 turns each pixel into a 2 x 2 block: (4, 4) and (5, 5) both come
    // from (0, 0), (6, 5) from (1, 0) and (7, 7) from (1, 1).
    EXPECT_TRUE(cap.PixelsAre({ { 1, 0, RGB(0, 255, 0) }, { 0, 1, RGB(0, 0, 255) },
                                { 4, 4, RGB(255, 0, 0) }, { 5, 5, RGB(255, 0, 0) },
                                { 7, 7, RGB(255, 255, 0) }, { 6, 5, RGB(0, 255, 0) } }));
    EXPECT_FALSE(image.BitBlt(NULL, 0, 0));
    EXPECT_FALSE(CImage().Draw(cap.GetSafeHdc(), 0, 0));
}

TEST(Image, BadPicturesFailWithoutHarm)
{
    CImage good;
    MakeSamplePicture(good);
    CTempFile png(_T(".png"));
    ASSERT_EQ(S_OK, good.Save(png));
    std::vector<BYTE> bytes = png.Read();
    // Guarantees that the 8-byte prefix exists and that half of the file reaches past it, so the
    // two cut versions below are different cases.
    ASSERT_GT(bytes.size(), 40u);

    std::vector<BYTE> garbage(300);
    // A fixed formula keeps the bytes the same on every run: i = 0 gives 11, and i = 7 gives 270,
    // stored as 14.
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = (BYTE)(i * 37 + 11);
    std::vector<BYTE> headerOnly(bytes.begin(), bytes.begin() + 8);
    std::vector<BYTE> truncated(bytes.begin(), bytes.begin() + bytes.size() / 2);

    struct Case { const char* name; std::vector<BYTE> data; };
    const Case cases[] = { { "empty", {} }, { "garbage", garbage }, { "signature only", headerOnly },
                           { "truncated", truncated } };
    for (const Case& c : cases)
    {
        CTempFile file(_T(".png"));
        ASSERT_TRUE(file.Write(c.data));
        CImage image;
        // The image starts as 3 x 3 while the picture is 5 x 4, so a width of 3 after the failed
        // load proves that nothing was replaced.
        ASSERT_TRUE(image.Create(3, 3, 24));
        EXPECT_EQ(E_FAIL, image.Load(file)) << c.name;
        EXPECT_EQ(3, image.GetWidth()) << c.name << ": a failed load must keep the image";
    }

    CImage image;
    EXPECT_EQ(E_FAIL, image.Load(_T("C:\\no\\such\\picture.png")));
    // The casts choose between the path and the stream overload, which a bare NULL could not do.
    // Only failure is required here, not one particular code.
    EXPECT_TRUE(FAILED(image.Load((LPCTSTR)NULL)));
    EXPECT_TRUE(FAILED(image.Load((IStream*)NULL)));
    EXPECT_TRUE(image.IsNull());
    EXPECT_TRUE(FAILED(image.Save(png))) << "nothing to save";
    CTempFile unknown(_T(".xyz"));
    // good holds a valid picture, so the extension is the only thing that can make this save fail.
    EXPECT_EQ(E_FAIL, good.Save(unknown)) << "no encoder for the extension";
}

TEST(Image, BmpRoundTripAndOpaqueFormats)
{
    CImage image;
    ASSERT_TRUE(image.Create(3, 2, 24));
    image.SetPixel(0, 0, RGB(1, 2, 3));
    image.SetPixel(2, 1, RGB(250, 128, 7));
    // The extension names no picture type on purpose: saving must follow the format passed in, and
    // loading must recognise the file by its content.
    CTempFile file(_T(".dat"));
    ASSERT_EQ(S_OK, image.Save(file, Gdiplus::ImageFormatBMP));
    CImage loaded;
    ASSERT_EQ(S_OK, loaded.Load(file));
    EXPECT_EQ(24, loaded.GetBPP());
    EXPECT_EQ(RGB(1, 2, 3), loaded.GetPixel(0, 0));
    EXPECT_EQ(RGB(250, 128, 7), loaded.GetPixel(2, 1));
}

TEST(Image, PalettedImagesUseTheirColourTable)
{
    CImage image;
    ASSERT_TRUE(image.Create(4, 2, 8));
    EXPECT_TRUE(image.IsIndexed());
    EXPECT_EQ(256, image.GetMaxColorTableEntries());
    RGBQUAD colors[2] = { { 255, 0, 0, 0 }, { 0, 255, 0, 0 } };   // blue, green
    // Fills entries 10 and 11 only. Starting above 0 shows that the first index is honoured, both
    // here and when reading back.
    image.SetColorTable(10, 2, colors);
    RGBQUAD back[2] = {};
    image.GetColorTable(10, 2, back);
    EXPECT_EQ(0, memcmp(colors, back, sizeof(colors)));

    for (int x = 0; x < 4; ++x)
    {
        image.SetPixelIndexed(x, 0, 10);
        image.SetPixelIndexed(x, 1, 11);
    }
    // The pixel stores just the index 10; the colour comes out of the table. RGBQUAD lists blue
    // first, so { 255, 0, 0, 0 } reads as RGB(0, 0, 255).
    EXPECT_EQ(RGB(0, 0, 255), image.GetPixel(0, 0));
    EXPECT_EQ(RGB(0, 255, 0), image.GetPixel(3, 1));

    // With index 11 transparent, Draw leaves the background where it is.
    EXPECT_EQ(-1, image.SetTransparentColor(11));
    EXPECT_EQ(11, image.GetTransparentColor());
    EXPECT_EQ(11, image.SetTransparentColor(999)) << "out of range is refused";
    EXPECT_EQ(11, image.GetTransparentColor());
    CDibCapture cap(4, 2, RGB(9, 9, 9));
    EXPECT_TRUE(image.Draw(cap.GetSafeHdc(), 0, 0));
    EXPECT_TRUE(cap.PixelsAre({ { 1, 0, RGB(0, 0, 255) }, { 1, 1, RGB(9, 9, 9) } }));

    CTempFile file(_T(".gif"));
    ASSERT_EQ(S_OK, image.Save(file));
    CImage loaded;
    ASSERT_EQ(S_OK, loaded.Load(file));
    EXPECT_EQ(8, loaded.GetBPP());
    EXPECT_EQ(RGB(0, 0, 255), loaded.GetPixel(2, 0));
    // Transparency affects drawing only: the pixels with index 11 are still green when read from
    // the saved file.
    EXPECT_EQ(RGB(0, 255, 0), loaded.GetPixel(2, 1));
}

TEST(Image, GifTransparentEntryBecomesTheTransparentColour)
{
    // 2 x 2 GIF89a: red, green / blue, white with palette entry 2 (blue) transparent.
    const BYTE gif[] = {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x02, 0x00, 0xF1, 0x00, 0x00, 0xFF, 0x00, 0x00,
        0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x02,
        0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x02, 0x03, 0x44, 0x34, 0x05,
        0x00, 0x3B,
    };
    CTempFile file(_T(".gif"));
    ASSERT_TRUE(file.Write(std::vector<BYTE>(gif, gif + sizeof(gif))));
    CImage image;
    ASSERT_EQ(S_OK, image.Load(file));
    EXPECT_TRUE(image.IsIndexed());
    // The index arrives from the file, with no call to SetTransparentColor. GetPixel still gives
    // the stored colours, and only Draw skips the entry, so (0, 1) keeps the background of 7s.
    EXPECT_EQ(2, image.GetTransparentColor());
    EXPECT_EQ(RGB(0, 255, 0), image.GetPixel(1, 0));

    CDibCapture cap(2, 2, RGB(7, 7, 7));
    EXPECT_TRUE(image.Draw(cap.GetSafeHdc(), 0, 0));
    EXPECT_TRUE(cap.PixelsAre({ { 0, 0, RGB(255, 0, 0) }, { 0, 1, RGB(7, 7, 7) }, { 1, 1, RGB(255, 255, 255) } }));
}

TEST(Image, SharedDCNestsAndAttachDetachKeepTheBitmap)
{
    CImage image;
    ASSERT_TRUE(image.Create(4, 4, 32));
    HDC hDC = image.GetDC();
    ASSERT_NE(nullptr, hDC);
    // A nested GetDC returns the same DC, and each call needs its own ReleaseDC. The bitmap stays
    // selected until the last one.
    EXPECT_EQ(hDC, image.GetDC());
    EXPECT_EQ((HGDIOBJ)(HBITMAP)image, ::GetCurrentObject(hDC, OBJ_BITMAP));
    image.ReleaseDC();
    image.ReleaseDC();
    image.ReleaseDC();   // one too many is harmless

    // Released, the bitmap can go into another DC.
    CDC other;
    ASSERT_TRUE(other.CreateCompatibleDC(NULL));
    // A bitmap can be selected into only one memory DC at a time, so a non-null result proves that
    // the image's own DC has let go of it.
    HGDIOBJ hOld = ::SelectObject(other, (HBITMAP)image);
    EXPECT_NE(nullptr, hOld);
    ::SelectObject(other, hOld);

    HBITMAP hBitmap = image.Detach();
    EXPECT_TRUE(image.IsNull());
    EXPECT_EQ((DWORD)OBJ_BITMAP, ::GetObjectType(hBitmap));
    CImage again;
    again.Attach(hBitmap);
    // Nothing but the handle was passed on, so width, pitch and the DIB property must be read back
    // from the bitmap: 4 * 4 = 16, negative because it was created bottom-up.
    EXPECT_TRUE(again.IsDIBSection());
    EXPECT_EQ(4, again.GetWidth());
    EXPECT_EQ(-16, again.GetPitch());

    CImage ddb;
    // CreateBitmap makes a device-dependent bitmap, whose bits have no address in memory, so
    // GetBits must return null while the size is still known.
    ddb.Attach(::CreateBitmap(3, 3, 1, 1, NULL));
    EXPECT_FALSE(ddb.IsDIBSection());
    EXPECT_EQ(nullptr, ddb.GetBits());
    EXPECT_EQ(3, ddb.GetWidth());

}

TEST(Image, BitmapResourcesLoadAsDibSections)
{
    CImage image;
    image.LoadFromResource(::GetModuleHandle(NULL), IDB_GDI_TEST_STRIP);
    ASSERT_FALSE(image.IsNull());
    EXPECT_TRUE(image.IsDIBSection());
    EXPECT_EQ(16, image.GetWidth());
    EXPECT_EQ(8, image.GetHeight());
    EXPECT_EQ(24, image.GetBPP());
    // (1, 1) is the last pixel of the 2 x 2 corner, (1, 7) is the red below it and (8, 0) is the
    // first blue column.
    EXPECT_EQ(RGB(255, 0, 255), image.GetPixel(1, 1));
    EXPECT_EQ(RGB(255, 0, 0), image.GetPixel(1, 7));
    EXPECT_EQ(RGB(0, 0, 255), image.GetPixel(8, 0));

    image.LoadFromResource(::GetModuleHandle(NULL), 54321);
    // A missing resource empties the image, whereas a failed Load from a file keeps the old
    // picture.
    EXPECT_TRUE(image.IsNull());
}

TEST(ImageList, AddDrawAndOwnership)
{
    CImageList list;
    // The mask is needed for the colour key passed to Add. The list starts empty and grows by 4
    // images at a time.
    ASSERT_TRUE(list.Create(8, 8, ILC_COLOR24 | ILC_MASK, 0, 4));
    int cx = 0, cy = 0;
    EXPECT_TRUE(list.GetIconSize(&cx, &cy));
    EXPECT_EQ(8, cx);
    EXPECT_EQ(8, cy);
    EXPECT_EQ(&list, CImageList::FromHandle(list));
    EXPECT_EQ(&list, CImageList::FromHandlePermanent(list));

    // A strip of two images: red with a magenta (masked) corner, then blue.
    CImage strip;
    ASSERT_TRUE(strip.Create(16, 8, 24));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            strip.SetPixel(x, y, x < 8 ? (x < 2 && y < 2 ? RGB(255, 0, 255) : RGB(255, 0, 0)) : RGB(0, 0, 255));
    CBitmap bitmap;
    // The handle moves from strip to bitmap, so exactly one wrapper deletes it. The list copies
    // the pixels, and bitmap stays usable for the last checks of this test.
    bitmap.Attach(strip.Detach());
    // Returns the index of the first image added. The number of images follows from the width: 16
    // / 8 = 2.
    EXPECT_EQ(0, list.Add(&bitmap, RGB(255, 0, 255)));
    EXPECT_EQ(2, list.GetImageCount());

    IMAGEINFO info;
    EXPECT_TRUE(list.GetImageInfo(1, &info));
    EXPECT_EQ(CRect(8, 0, 16, 8), CRect(info.rcImage));
    EXPECT_FALSE(list.GetImageInfo(2, &info));

    CDibCapture cap(20, 10, RGB(0, 255, 0));
    EXPECT_TRUE(list.Draw(cap.GetDC(), 0, CPoint(0, 0), ILD_TRANSPARENT));
    EXPECT_TRUE(list.Draw(cap.GetDC(), 1, CPoint(10, 0), ILD_NORMAL));
    EXPECT_FALSE(list.Draw(cap.GetDC(), 5, CPoint(0, 0), ILD_NORMAL));
    // (0, 0) lies in the masked corner and keeps the green background. The second image is drawn
    // from x = 10, so (14, 4) is inside it, and (19, 9) lies outside both.
    EXPECT_TRUE(cap.PixelsAre({ { 0, 0, RGB(0, 255, 0) }, { 4, 4, RGB(255, 0, 0) },
                                { 14, 4, RGB(0, 0, 255) }, { 19, 9, RGB(0, 255, 0) } }));

    HICON hIcon = list.ExtractIcon(1);
    ASSERT_NE(nullptr, hIcon);
    // The list copies the icon into the new third place, index 2. Replace changes an existing
    // place and returns its index, so the count stays 3, and destroying the icon afterwards does
    // not affect the list.
    EXPECT_EQ(2, list.Add(hIcon));
    EXPECT_EQ(1, list.Replace(1, hIcon));
    ::DestroyIcon(hIcon);
    EXPECT_EQ(nullptr, list.ExtractIcon(7));
    EXPECT_TRUE(list.Remove(0));
    EXPECT_EQ(2, list.GetImageCount());

    CImageList copy;
    ASSERT_TRUE(copy.Create(&list));
    EXPECT_EQ(2, copy.GetImageCount());
    EXPECT_NE(copy.GetSafeHandle(), list.GetSafeHandle());

    // A detached list outlives its wrapper; FromHandle then gives a temporary.
    HIMAGELIST hDetached = copy.Detach();
    EXPECT_EQ(nullptr, CImageList::FromHandlePermanent(hDetached));
    CImageList* pTemp = CImageList::FromHandle(hDetached);
    ASSERT_NE(nullptr, pTemp);
    EXPECT_EQ(2, pTemp->GetImageCount());
    AfxDeleteTempMaps();
    // Purging the temporary wrapper must not destroy the list it pointed to. With the owner
    // detached, the test has to destroy the list itself.
    EXPECT_EQ(2, ImageList_GetImageCount(hDetached));
    EXPECT_TRUE(ImageList_Destroy(hDetached));

    CImageList fromResource;
    ASSERT_TRUE(fromResource.Create(IDB_GDI_TEST_STRIP, 8, 1, RGB(255, 0, 255)));
    EXPECT_EQ(2, fromResource.GetImageCount());
    CDibCapture masked(8, 8, RGB(0, 255, 0));
    EXPECT_TRUE(fromResource.Draw(masked.GetDC(), 0, CPoint(0, 0), ILD_TRANSPARENT));
    EXPECT_TRUE(masked.PixelsAre({ { 0, 0, RGB(0, 255, 0) }, { 5, 5, RGB(255, 0, 0) } }));

    CImageList empty;
    // No list was created behind this wrapper, so Add gives -1, the count is 0 and there is
    // nothing to delete. The last call fails because no bitmap has that id.
    EXPECT_EQ(-1, empty.Add(&bitmap, RGB(0, 0, 0)));
    EXPECT_EQ(0, empty.GetImageCount());
    EXPECT_FALSE(empty.DeleteImageList());
    EXPECT_FALSE(empty.Create(12345u, 8, 1, CLR_NONE));
}

// Gives the drag test its own name while the base class supplies m_host, the window that the drag
// image is shown over.
class ImageListDrag : public HostWindowTest
{
};

TEST_F(ImageListDrag, DragImageFollowsTheCalls)
{
    CImageList list;
    ASSERT_TRUE(list.Create(IDB_GDI_TEST_STRIP, 8, 1, RGB(255, 0, 255)));
    // The strip yields only images 0 and 1, so 9 is refused. It must also leave no drag pending,
    // or the real one on the next line could not start.
    EXPECT_FALSE(list.BeginDrag(9, CPoint(0, 0)));
    ASSERT_TRUE(list.BeginDrag(1, CPoint(2, 3)));
    // The calls from here on are static and name no list: they act on the one drag that BeginDrag
    // started. The order matters: begin, enter, move, leave, end.
    EXPECT_TRUE(CImageList::DragEnter(&m_host, CPoint(20, 20)));
    EXPECT_TRUE(CImageList::DragMove(CPoint(40, 30)));
    EXPECT_TRUE(CImageList::DragShowNolock(FALSE));
    POINT pt = {}, hot = {};
    CImageList* pDrag = CImageList::GetDragImage(&pt, &hot);
    ASSERT_NE(nullptr, pDrag);
    EXPECT_EQ(1, pDrag->GetImageCount());
    // The hot spot is the point given to BeginDrag, measured from the corner of the image. Moving
    // the drag does not change it.
    EXPECT_EQ(CPoint(2, 3), CPoint(hot));
    EXPECT_TRUE(CImageList::DragLeave(&m_host));
    // The drag state does not belong to list and would outlive it, so it has to be ended here. The
    // purge then drops the temporary wrapper that GetDragImage returned, and pDrag must not be
    // used after it.
    CImageList::EndDrag();
    AfxDeleteTempMaps();
}
