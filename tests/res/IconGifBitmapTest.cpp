// The embedded icons, the spinner GIF and the header check-box bitmap.
#include <gtest/gtest.h>
#include "ResTestUtil.h"
#include "core/GdiToolBox.h"
#include "res/resource.h"
#include <memory>

using namespace restest;

namespace
{
// Counts the image descriptors of a GIF, walking its blocks with bounds checks; -1 when the
// data is not a well-formed GIF. Also reports the looping extension and graphic controls.
int CountGifFrames(const BYTE* p, DWORD size, bool* pLoops, int* pControls)
{
    *pLoops = false;
    *pControls = 0;
    // 13 bytes are the signature and the logical screen descriptor, so the test also covers the
    // read of p[10] below.
    if (size < 13 || memcmp(p, "GIF89a", 6) != 0)
        return -1;
    // Bit 0x80 of p[10] announces a global colour table of 3 * 2^(n+1) bytes, n being the low
    // three bits: n = 1 gives 3 << 2 = 12 bytes to skip.
    DWORD pos = 13;
    if (p[10] & 0x80)
        pos += 3u << ((p[10] & 7) + 1);
    // Steps over length-prefixed blocks up to the zero length that ends them and leaves the
    // position just after it. False means the data ran out first.
    auto skipSubBlocks = [&](DWORD& at) {
        while (at < size && p[at] != 0)
            at += p[at] + 1;
        if (at >= size)
            return false;
        ++at;
        return true;
    };
    int frames = 0;
    while (pos < size)
    {
        BYTE kind = p[pos];
        // Reaching the trailer is the one successful way out; data that stops without it falls
        // through to -1.
        if (kind == 0x3B)
            return frames;
        if (kind == 0x21 && pos + 2 < size)
        {
            BYTE label = p[pos + 1];
            // The 14 bytes are the introducer, the label, a length byte and the 11 characters
            // compared.
            if (label == 0xFF && pos + 14 <= size && memcmp(p + pos + 3, "NETSCAPE2.0", 11) == 0)
                *pLoops = true;
            if (label == 0xF9)
                ++*pControls;
            // Moves on to the first length byte, so the application name just compared is skipped
            // as an ordinary sub-block.
            pos += 2;
            if (!skipSubBlocks(pos))
                return -1;
        }
        else if (kind == 0x2C && pos + 10 <= size)
        {
            ++frames;
            // The last byte of the 10-byte image descriptor, with the same flag and size bits for
            // a local colour table as p[10] has for the global one.
            BYTE packed = p[pos + 9];
            pos += 10;
            if (packed & 0x80)
                pos += 3u << ((packed & 7) + 1);
            ++pos;  // LZW minimum code size
            if (pos > size || !skipSubBlocks(pos))
                return -1;
        }
        else
            return -1;
    }
    return -1;
}

TEST(Gif, SpinnerIsALoopingAnimationOfFourFrames)
{
    DWORD size = 0;
    const BYTE* data = ResourceBytes(IDR_GIF_LOADING, "GIF", &size);
    ASSERT_TRUE(data != NULL);
    // Width and height of the logical screen, stored low byte first.
    EXPECT_EQ(20, data[6] | (data[7] << 8));
    EXPECT_EQ(20, data[8] | (data[9] << 8));
    bool loops = false;
    int controls = 0;
    EXPECT_EQ(4, CountGifFrames(data, size, &loops, &controls));
    EXPECT_TRUE(loops);
    // As many graphic controls as frames.
    EXPECT_EQ(4, controls);

    // The first frame decodes to 20 x 20 through GDI+.
    CImage image;
    ASSERT_TRUE(CGdiToolBox::LoadImageFromResource(&image, VelaSkinGetResourceHandle(), IDR_GIF_LOADING, "GIF"));
    EXPECT_EQ(20, image.GetWidth());
    EXPECT_EQ(20, image.GetHeight());
}

struct IconCase
{
    UINT id;
    int size;
};

const IconCase kIcons[] = {
    { IDI_TREE_DOT_BLUE, 8 }, { IDI_TREE_EXPANDED, 10 }, { IDI_TREE_EXPANDED_SEL, 10 },
    { IDI_TREE_COLLAPSED, 10 }, { IDI_TREE_COLLAPSED_SEL, 10 }, { IDI_TREE_DOT_GREY, 8 },
    { IDI_EDIT_CLEAR, 8 }, { IDI_EDIT_SEARCH, 13 }, { IDI_MSGBOX_INFO, 64 },
};

class IconTable : public ::testing::TestWithParam<IconCase>
{
};

// The icon drawn at its size over magenta.
std::unique_ptr<CDibCapture> DrawIcon(HICON hIcon, int size)
{
    // Pixels still magenta after drawing are taken as transparent by the icon test, so the ground
    // should be a colour the icons do not use.
    std::unique_ptr<CDibCapture> dib(new CDibCapture(size, size, RGB(255, 0, 255)));
    ::DrawIconEx(dib->GetSafeHdc(), 0, 0, hIcon, size, size, 0, NULL, DI_NORMAL);
    ::GdiFlush();
    // GDI may batch its calls, so the flush has to come before the caller looks at the pixels.
    return dib;
}

TEST_P(IconTable, LoadsAtItsSizeAndShowsAShapeOnATransparentGround)
{
    const IconCase& c = GetParam();
    HMODULE hModule = VelaSkinGetResourceHandle();
    // Asks for the icon group under kLangZhCn; LoadImage below takes no language and could not
    // check this.
    EXPECT_TRUE(::FindResourceExA(hModule, (LPCSTR)RT_GROUP_ICON, MAKEINTRESOURCEA(c.id), kLangZhCn) != NULL) << c.id;
    HICON hIcon = (HICON)::LoadImageA(hModule, MAKEINTRESOURCEA(c.id), IMAGE_ICON, c.size, c.size, LR_DEFAULTCOLOR);
    ASSERT_TRUE(hIcon != NULL) << c.id;
    EXPECT_EQ(CSize(c.size, c.size), CGdiToolBox::GetIconSize(hIcon)) << c.id;

    std::unique_ptr<CDibCapture> dib = DrawIcon(hIcon, c.size);
    const CRect all(0, 0, c.size, c.size);
    EXPECT_TRUE(dib->PixelIs(0, 0, RGB(255, 0, 255))) << c.id << ": corner is not transparent";
    // At least c.size pixels must differ from the ground: for an 8 x 8 icon, 8 of the 64.
    EXPECT_GE(c.size * c.size - dib->CountColor(all, RGB(255, 0, 255)), c.size) << c.id << ": shows almost nothing";
    ::DestroyIcon(hIcon);
}

INSTANTIATE_TEST_SUITE_P(Res, IconTable, ::testing::ValuesIn(kIcons));

TEST(Icons, ColoursMatchWhatTheyShow)
{
    // One sample point per row with inclusive channel ranges. The blue dot, for example, must have
    // at (4, 4) red up to 140, green up to 200 and blue from 180.
    struct
    {
        UINT id;
        int size;
        int x, y;
        int minR, maxR, minG, maxG, minB, maxB;
    } cases[] = {
        { IDI_TREE_DOT_BLUE, 8, 4, 4, 0, 140, 0, 200, 180, 255 },
        { IDI_TREE_DOT_GREY, 8, 4, 4, 100, 200, 100, 200, 100, 200 },
        { IDI_TREE_EXPANDED_SEL, 10, 5, 4, 240, 255, 240, 255, 240, 255 },
        { IDI_TREE_COLLAPSED, 10, 4, 5, 80, 160, 80, 160, 80, 160 },
        { IDI_EDIT_CLEAR, 8, 4, 4, 180, 255, 0, 120, 0, 120 },
        { IDI_MSGBOX_INFO, 64, 32, 57, 0, 120, 60, 180, 160, 255 },  // blue disc below the dot
        { IDI_MSGBOX_INFO, 64, 32, 25, 240, 255, 240, 255, 240, 255 }, // white bar of the mark
    };
    for (const auto& c : cases)
    {
        HICON hIcon = (HICON)::LoadImageA(VelaSkinGetResourceHandle(), MAKEINTRESOURCEA(c.id), IMAGE_ICON, c.size,
                                          c.size, LR_DEFAULTCOLOR);
        ASSERT_TRUE(hIcon != NULL);
        // The temporary bitmap lives until the end of this statement, long enough for the colour
        // to be copied out.
        COLORREF p = DrawIcon(hIcon, c.size)->At(c.x, c.y);
        int r = GetRValue(p), g = GetGValue(p), b = GetBValue(p);
        EXPECT_TRUE(r >= c.minR && r <= c.maxR && g >= c.minG && g <= c.maxG && b >= c.minB && b <= c.maxB)
            << c.id << " at " << c.x << "," << c.y << ": " << r << "," << g << "," << b;
        ::DestroyIcon(hIcon);
    }
}

TEST(Bitmap, HeaderCheckBoxStripIs24BitWithFourCells)
{
    HMODULE hModule = VelaSkinGetResourceHandle();
    EXPECT_TRUE(::FindResourceExA(hModule, (LPCSTR)RT_BITMAP, MAKEINTRESOURCEA(IDB_BMP_HEADER_CHECKBOX), kLangZhCn) != NULL);
    // LR_CREATEDIBSECTION keeps the stored colour depth; without it the bitmap would be converted
    // to suit the display and the 24-bit check would mean nothing.
    HBITMAP hbm = (HBITMAP)::LoadImageA(hModule, MAKEINTRESOURCEA(IDB_BMP_HEADER_CHECKBOX), IMAGE_BITMAP, 0, 0,
                                        LR_CREATEDIBSECTION);
    ASSERT_TRUE(hbm != NULL);
    DIBSECTION ds;
    // GetObject fills a whole DIBSECTION just for a DIB section; for another bitmap it returns the
    // smaller BITMAP size.
    ASSERT_EQ((int)sizeof(ds), ::GetObject(hbm, sizeof(ds), &ds));
    EXPECT_EQ(56, ds.dsBm.bmWidth);
    EXPECT_EQ(14, ds.dsBm.bmHeight);
    EXPECT_EQ(24, ds.dsBm.bmBitsPixel);

    CImage image;
    // The image now owns the handle and deletes it, so there is no DeleteObject here.
    image.Attach(hbm);
    // Compares each of the six pairs once, to catch a cell that repeats another.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_GT(CountDifferences(image, CRect(i * 14, 0, i * 14 + 14, 14), CRect(j * 14, 0, j * 14 + 14, 14)), 0)
                << "cells " << i << " and " << j;
    // Cell 0 has a grey frame, cells 1 to 3 a blue one; cell 2 a blue square, cell 3 a green tick.
    Rgba grey = PixelOf(image, 0, 7), blue = PixelOf(image, 14, 7);
    // Both samples lie on the left edge at mid-height, x = 0 for cell 0 and x = 14 for cell 1.
    // Grey means red and blue less than 8 apart.
    EXPECT_LT(abs(grey.r - grey.b), 8);
    EXPECT_GT(blue.b, blue.r + 60);
    Rgba square = PixelOf(image, 28 + 7, 7);
    EXPECT_GT(square.b, square.r + 60);
    bool green = false;
    // Searches the whole of cell 3, x from 42 to 55, so the tick may move within it; one pixel
    // with green more than 60 above both red and blue is enough.
    for (int y = 0; y < 14; ++y)
        for (int x = 42; x < 56; ++x)
        {
            Rgba p = PixelOf(image, x, y);
            green = green || (p.g > p.r + 60 && p.g > p.b + 60);
        }
    EXPECT_TRUE(green);
    // The interior of the empty boxes is light.
    Rgba inside = PixelOf(image, 14 + 7, 7);
    // The centre of cell 1 must average above 220 per channel, a sum over 660.
    EXPECT_GT(inside.r + inside.g + inside.b, 3 * 220);
}
}
