/*
 * Tests how CIcon loads, owns and releases an icon handle. WriteIconFile builds small one-colour
 * icon files, so that size and colour of a loaded icon are known, and IsLiveIcon tells whether a
 * handle still refers to an icon. Together they show when CIcon destroys its icon: on replacement,
 * on DeleteObject and in the destructor, but not after a failed load or a Detach.
 */
#include "testpch.h"
#include <vector>
#include "core/Icon.h"
#include "core/VelaSkinApi.h"

namespace
{

// GetIconInfo fails for a handle whose icon was destroyed, which serves as the test for life. It
// hands out new copies of the two bitmaps that the caller has to delete; the icon itself stays as
// it is.
bool IsLiveIcon(HICON hIcon)
{
    ICONINFO info;
    if (hIcon == NULL || !::GetIconInfo(hIcon, &info))
        return false;
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    return true;
}

// An opaque single-colour 32-bit icon file of size x size.
CString WriteIconFile(const CTempFolder& folder, LPCSTR name, int size, COLORREF color)
{
    // Mask rows have one bit per pixel, padded to 4 bytes. Size 16 gives 1024 colour bytes and 16
    // * 4 = 64 mask bytes, so the file has 62 + 1088 = 1150 bytes.
    const int xorBytes = size * size * 4, andStride = ((size + 31) / 32) * 4, andBytes = andStride * size;
    std::vector<BYTE> file(6 + 16 + 40 + xorBytes + andBytes, 0);
    BYTE* p = file.data();
    p[2] = 1;  // type: icon
    p[4] = 1;  // one image
    BYTE* e = p + 6;
    // Width and height are single bytes in the directory entry, so sizes must stay below 256.
    e[0] = (BYTE)size, e[1] = (BYTE)size;
    e[4] = 1, e[6] = 32;
    *(DWORD*)(e + 8) = 40 + xorBytes + andBytes;
    *(DWORD*)(e + 12) = 22;
    BITMAPINFOHEADER* bih = (BITMAPINFOHEADER*)(p + 22);
    bih->biSize = 40;
    bih->biWidth = size;
    // The height in an icon's header counts colour rows and mask rows together, hence the
    // doubling.
    bih->biHeight = size * 2;
    bih->biPlanes = 1;
    bih->biBitCount = 32;
    // The pixels start after 6 + 16 + 40 = 62 bytes. Row order does not matter with a single
    // colour, and the mask behind them stays zero, which means opaque.
    BYTE* px = p + 62;
    for (int i = 0; i < size * size; ++i, px += 4)
        px[0] = GetBValue(color), px[1] = GetGValue(color), px[2] = GetRValue(color), px[3] = 255;
    CString path = folder.Path(name);
    FILE* f = fopen(path, "wb");
    if (f != NULL)
    {
        fwrite(file.data(), 1, file.size(), f);
        fclose(f);
    }
    return path;
}

} // namespace

TEST(Icon, LoadsFromFileAndDraws)
{
    CTempFolder folder;
    CString path = WriteIconFile(folder, "red.ico", 16, RGB(200, 30, 40));
    CIcon icon;
    EXPECT_TRUE(icon.GetSafeHandle() == NULL);
    ASSERT_TRUE(icon.LoadIcon(path, 16, 16));
    EXPECT_EQ(CSize(16, 16), icon.GetSize());
    CDibCapture cap(20, 20, RGB(255, 255, 255));
    cap.Draw([&](CDC* pDC) { ::DrawIconEx(pDC->GetSafeHdc(), 2, 2, icon.GetSafeHandle(), 16, 16, 0, NULL, DI_NORMAL); });
    EXPECT_TRUE(cap.RectIs(CRect(2, 2, 18, 18), RGB(200, 30, 40)));
    EXPECT_TRUE(cap.PixelIs(1, 1, RGB(255, 255, 255)));

    // The asked size counts for files too: a 32-pixel icon is loaded at 16.
    CIcon scaled;
    ASSERT_TRUE(scaled.LoadIcon(WriteIconFile(folder, "big.ico", 32, RGB(200, 30, 40)), 16, 16));
    EXPECT_EQ(CSize(16, 16), scaled.GetSize());
}

TEST(Icon, LoadsLibraryIconsAtTheAskedSize)
{
    HINSTANCE hRes = VelaSkinGetResourceHandle();
    CIcon icon;
    ASSERT_TRUE(icon.LoadIcon(hRes, 50052, 64, 64));
    EXPECT_EQ(CSize(64, 64), icon.GetSize());
    // Loads into a CIcon that already holds an icon, so the new one has to replace it.
    ASSERT_TRUE(icon.LoadIcon(hRes, 50003u, 8, 8));
    EXPECT_EQ(CSize(8, 8), icon.GetSize());
}

TEST(Icon, FailedLoadsKeepTheIconHeld)
{
    CTempFolder folder;
    CIcon icon;
    ASSERT_TRUE(icon.LoadIcon(WriteIconFile(folder, "a.ico", 16, RGB(1, 2, 3)), 16, 16));
    HICON hHeld = icon.GetSafeHandle();
    EXPECT_FALSE(icon.LoadIcon(folder.Path("missing.ico"), 16, 16));
    EXPECT_FALSE(icon.LoadIcon(CString(), 16, 16));
    EXPECT_FALSE(icon.LoadIcon(VelaSkinGetResourceHandle(), 49999, 16, 16));
    EXPECT_FALSE(icon.LoadIcon(VelaSkinGetResourceHandle(), "NO_SUCH_ICON", 16, 16));
    // The cast selects the overload that takes a resource name.
    EXPECT_FALSE(icon.LoadIcon(VelaSkinGetResourceHandle(), (LPCSTR)NULL, 16, 16));
    // An equal handle alone could still belong to a destroyed icon, so its life is checked as
    // well.
    EXPECT_EQ(hHeld, icon.GetSafeHandle());
    EXPECT_TRUE(IsLiveIcon(hHeld));
}

TEST(Icon, AttachAcceptsOnlyValidIconsAndOwnsThem)
{
    CTempFolder folder;
    CString path = WriteIconFile(folder, "b.ico", 16, RGB(9, 9, 9));
    // Loaded without LR_SHARED, the icons belong to the caller, which may therefore pass them on
    // to a CIcon that destroys them.
    HICON hFirst = (HICON)::LoadImage(NULL, path, IMAGE_ICON, 16, 16, LR_LOADFROMFILE);
    HICON hSecond = (HICON)::LoadImage(NULL, path, IMAGE_ICON, 16, 16, LR_LOADFROMFILE);
    ASSERT_TRUE(hFirst != NULL && hSecond != NULL);
    {
        // The inner block ends the life of the CIcon before the last check, so that its destructor
        // can be observed.
        CIcon icon;
        ASSERT_TRUE(icon.Attach(hFirst));
        EXPECT_FALSE(icon.Attach(NULL));
        EXPECT_FALSE(icon.Attach((HICON)(UINT_PTR)0x5A5A0));
        EXPECT_EQ(hFirst, icon.GetSafeHandle());
        // The same icon again is kept, not destroyed.
        EXPECT_TRUE(icon.Attach(hFirst));
        EXPECT_TRUE(IsLiveIcon(hFirst));
        // Replacing destroys the icon held before.
        ASSERT_TRUE(icon.Attach(hSecond));
        EXPECT_FALSE(IsLiveIcon(hFirst));
        EXPECT_EQ(hSecond, icon.GetSafeHandle());
    }
    // So does the destructor.
    EXPECT_FALSE(IsLiveIcon(hSecond));
}

TEST(Icon, DetachAndDeleteObject)
{
    CTempFolder folder;
    CIcon icon;
    EXPECT_FALSE(icon.DeleteObject());
    EXPECT_EQ(CSize(0, 0), icon.GetSize());
    ASSERT_TRUE(icon.LoadIcon(WriteIconFile(folder, "c.ico", 16, RGB(5, 5, 5)), 16, 16));
    // Detach gives up ownership without destroying the icon. It is attached again below so that
    // DeleteObject can free it.
    HICON hIcon = icon.Detach();
    EXPECT_TRUE(icon.GetSafeHandle() == NULL);
    EXPECT_TRUE(IsLiveIcon(hIcon));
    ASSERT_TRUE(icon.Attach(hIcon));
    EXPECT_TRUE(icon.DeleteObject());
    EXPECT_FALSE(IsLiveIcon(hIcon));
    EXPECT_TRUE(icon.GetSafeHandle() == NULL);

    CIcon* volatile pNone = NULL;  // opaque to the compiler, as a caller's null pointer is
    EXPECT_TRUE(pNone->GetSafeHandle() == NULL);
}
