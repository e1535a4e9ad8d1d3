// The embedded pictures: type, language, size, alpha channel and distinct state cells.
#include <gtest/gtest.h>
#include "ResTestUtil.h"
#include "core/GdiToolBox.h"
#include "core/SkinImages.h"
#include "res/resource.h"

using namespace restest;

namespace
{
// Width and height must be multiples of columns and rows, because the tests take the cell size by
// integer division and would leave a remainder uncompared. A picture without state cells has 1 and
// 1.
struct PictureCase
{
    UINT id;
    int width, height;
    int columns, rows;  // state cells, compared pairwise within each row and column
    bool alpha;         // RGBA with transparent pixels; false: RGB
    bool opaque;        // copied with BitBlt by its user, so every pixel is opaque
};

// Alpha and opaque are separate facts: the large and standard scrollbars are RGBA and still
// opaque, the small one is plain RGB. The 1 by 30 entries are vertical strips with cells of 86 x
// 8, as 240 / 30 = 8.
const PictureCase kPictures[] = {
    { IDB_PNG_REFRESH, 100, 20, 5, 1, true, false },
    { IDB_PNG_SCROLLBAR_LARGE, 180, 60, 9, 3, true, true },
    { IDB_PNG_SCROLLBAR, 126, 42, 9, 3, true, true },
    { IDB_PNG_PROGRESS_HEAD_GREEN, 5, 8, 1, 1, true, false },
    { IDB_PNG_PROGRESS_FRAME_GREEN, 90, 12, 1, 1, true, false },
    { IDB_PNG_PROGRESS_ANIM_GREEN, 86, 240, 1, 30, true, false },
    { IDB_PNG_PROGRESS_FILL_GREEN, 86, 8, 1, 1, true, false },
    { IDB_PNG_SCROLLBAR_SMALL, 108, 36, 9, 3, false, true },
    { IDB_PNG_SKYBLUE_CLOSE, 120, 24, 5, 1, true, false },
    { IDB_PNG_SKYBLUE_MAX, 120, 24, 5, 1, true, false },
    { IDB_PNG_SKYBLUE_MIN, 120, 24, 5, 1, true, false },
    { IDB_PNG_SKYBLUE_RESTORE, 120, 24, 5, 1, true, false },
    { IDB_PNG_PAGE_FIRST, 32, 16, 2, 1, true, false },
    { IDB_PNG_PAGE_LAST, 32, 16, 2, 1, true, false },
    { IDB_PNG_CHECK_CHECKED, 13, 13, 1, 1, true, false },
    { IDB_PNG_CHECK_PARTIAL, 13, 13, 1, 1, true, false },
    { IDB_PNG_CHECK_UNCHECKED, 13, 13, 1, 1, true, false },
    { IDB_PNG_DEFAULT_CLOSE, 215, 17, 5, 1, true, false },
    { IDB_PNG_DEFAULT_MIN, 125, 17, 5, 1, true, false },
    { IDB_PNG_DEFAULT_MAX, 125, 17, 5, 1, true, false },
    { IDB_PNG_DEFAULT_RESTORE, 125, 17, 5, 1, true, false },
    { IDB_PNG_HELP, 80, 16, 5, 1, true, false },
    { IDB_PNG_BIGRED_RESTORE, 120, 20, 5, 1, true, false },
    { IDB_PNG_BIGRED_MIN, 120, 18, 5, 1, true, false },
    { IDB_PNG_BIGRED_MAX, 120, 18, 5, 1, true, false },
    { IDB_PNG_BIGRED_CLOSE, 120, 18, 5, 1, true, false },
    { IDB_PNG_PROGRESS_FRAME_RED, 90, 12, 1, 1, true, false },
    { IDB_PNG_PROGRESS_ANIM_RED, 86, 240, 1, 30, true, false },
    { IDB_PNG_PROGRESS_FILL_RED, 86, 8, 1, 1, true, false },
    { IDB_PNG_PROGRESS_HEAD_RED, 5, 8, 1, 1, true, false },
};

class PictureTable : public ::testing::TestWithParam<PictureCase>
{
};

TEST_P(PictureTable, IsAPngOfTheTableSizeInChineseSimplified)
{
    const PictureCase& c = GetParam();
    DWORD size = 0;
    const BYTE* data = ResourceBytes(c.id, "PNG", &size);
    ASSERT_TRUE(data != NULL) << c.id;
    // The signature takes 8 bytes and the IHDR chunk 25 (length 4, type 4, data 13, CRC 4), 33
    // together. A shorter resource ends the test here, so data[25] below is inside it: the chunk's
    // data starts at 16, and width, height and bit depth take 9 bytes before the colour type.
    ASSERT_GT(size, 33u);
    EXPECT_EQ(0, memcmp(data, "\x89PNG\r\n\x1a\n", 8)) << c.id;
    // IHDR colour type: 6 RGBA, 2 RGB.
    EXPECT_EQ(c.alpha ? 6 : 2, data[25]) << c.id;

    CImage image;
    // The loader's result has to agree with the header: 32 bits per pixel for RGBA, 24 for RGB. A
    // failed load ends the test, since the pixel loop needs an image.
    ASSERT_TRUE(CGdiToolBox::LoadImageFromResource(&image, VelaSkinGetResourceHandle(), c.id, "PNG")) << c.id;
    EXPECT_EQ(c.width, image.GetWidth()) << c.id;
    EXPECT_EQ(c.height, image.GetHeight()) << c.id;
    EXPECT_EQ(c.alpha ? 32 : 24, image.GetBPP()) << c.id;

    int transparent = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (PixelOf(image, x, y).a < 255)
                ++transparent;
    // BitBlt copies without blending, so an RGBA picture marked opaque must not have a pixel below
    // 255. For RGB the count is 0 anyway, because PixelOf reports 255 without an alpha channel.
    if (c.alpha && !c.opaque)
        EXPECT_GT(transparent, 0) << c.id << " has no transparent pixel";
    else
        EXPECT_EQ(0, transparent) << c.id;
}

TEST_P(PictureTable, StateCellsDifferFromEachOther)
{
    const PictureCase& c = GetParam();
    CImage image;
    ASSERT_TRUE(CGdiToolBox::LoadImageFromResource(&image, VelaSkinGetResourceHandle(), c.id, "PNG")) << c.id;
    const int cw = c.width / c.columns, ch = c.height / c.rows;
    // Starting j at i + 1 compares each pair in a row once: 5 columns give 10 pairs, 1 column
    // gives none. One differing pixel is enough.
    for (int row = 0; row < c.rows; ++row)
        for (int i = 0; i < c.columns; ++i)
            for (int j = i + 1; j < c.columns; ++j)
                EXPECT_GT(CountDifferences(image, CRect(i * cw, row * ch, i * cw + cw, row * ch + ch),
                                           CRect(j * cw, row * ch, j * cw + cw, row * ch + ch)), 0)
                    << c.id << " row " << row << ": cells " << i << " and " << j << " are the same";
    // The same down each column; 30 rows give 435 pairs. Cells that differ in both row and column
    // are not compared.
    for (int col = 0; col < c.columns; ++col)
        for (int i = 0; i < c.rows; ++i)
            for (int j = i + 1; j < c.rows; ++j)
                EXPECT_GT(CountDifferences(image, CRect(col * cw, i * ch, col * cw + cw, i * ch + ch),
                                           CRect(col * cw, j * ch, col * cw + cw, j * ch + ch)), 0)
                    << c.id << " column " << col << ": rows " << i << " and " << j << " are the same";
}

INSTANTIATE_TEST_SUITE_P(Res, PictureTable, ::testing::ValuesIn(kPictures));

TEST(Pictures, CellSizeOfTheDefaultCloseStrip)
{
    CSize cell = CGdiToolBox::GetPictureSize(VelaSkinGetResourceHandle(), IDB_PNG_DEFAULT_CLOSE, "PNG", 5, 1);
    EXPECT_EQ(CSize(43, 17), cell);
}

TEST(Pictures, CaptionGlyphIsLighterThanItsSurroundingInTheNormalCell)
{
    // Caption glyphs are white on the title bar: the cell centre is opaque and bright, a
    // corner of the normal cell is transparent.
    const UINT ids[] = { IDB_PNG_SKYBLUE_CLOSE, IDB_PNG_BIGRED_CLOSE, IDB_PNG_BIGRED_MAX };
    for (UINT id : ids)
    {
        CImage image;
        ASSERT_TRUE(CGdiToolBox::LoadImageFromResource(&image, VelaSkinGetResourceHandle(), id, "PNG"));
        const int cell = image.GetWidth() / 5;
        Rgba corner = PixelOf(image, 0, 0);
        EXPECT_EQ(0, corner.a) << id;
        bool bright = false;
        // Searches the whole first cell, so the glyph need not cover a fixed point; one opaque
        // pixel with every channel above 240 is enough.
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < cell; ++x)
            {
                Rgba p = PixelOf(image, x, y);
                bright = bright || (p.a == 255 && p.r > 240 && p.g > 240 && p.b > 240);
            }
        EXPECT_TRUE(bright) << id;
    }
}

TEST(Pictures, RedCloseButtonIsRedAndItsDisabledCellGrey)
{
    CImage image;
    ASSERT_TRUE(CGdiToolBox::LoadImageFromResource(&image, VelaSkinGetResourceHandle(), IDB_PNG_DEFAULT_CLOSE, "PNG"));
    // Both points have the same offset inside their cell: the fifth cell starts at 4 * 43 = 172,
    // so x is 176.
    Rgba normal = PixelOf(image, 4, 12), disabled = PixelOf(image, 4 * 43 + 4, 12);
    EXPECT_GT(normal.r, normal.g + 80);
    // Grey means nearly equal channels: 120, 122, 119 gives 2 + 3 = 5 and passes.
    EXPECT_LT(abs(disabled.r - disabled.g) + abs(disabled.g - disabled.b), 8);
}

TEST(Pictures, EnumerationsPickTheirResources)
{
    EXPECT_EQ((UINT)IDB_PNG_REFRESH, VlGetSkinBtnPicID(VLSKIN_SKBTN_REFRESH));
    // The casts here and below pass values that have no picture; the lookups must answer 0 instead
    // of some other id.
    EXPECT_EQ(0u, VlGetSkinBtnPicID((VLSKIN_SKBTN_PIC)1));
    EXPECT_EQ((UINT)IDB_PNG_SCROLLBAR, VlGetScrollBarPicID(VLSKIN_SCROLL_BAR_STANDARD));
    EXPECT_EQ((UINT)IDB_PNG_SCROLLBAR_LARGE, VlGetScrollBarPicID(VLSKIN_SCROLL_BAR_LARGE));
    EXPECT_EQ((UINT)IDB_PNG_SCROLLBAR_SMALL, VlGetScrollBarPicID(VLSKIN_SCROLL_BAR_SMALL));
    EXPECT_EQ(0u, VlGetScrollBarPicID((VLSKIN_SCROLL_BAR_PIC)3));
    EXPECT_EQ((UINT)IDR_GIF_LOADING, VlGetGifPicID(VLSKIN_GIF_LOADING));
    EXPECT_EQ(0u, VlGetGifPicID((VLSKIN_GIF_PIC)-1));
}

TEST(Pictures, MissingResourceLoadsNothing)
{
    CImage image;
    // A resource is found by type and id together: first the id is absent, then an existing id is
    // asked for under another type. The shared image must still be empty after both calls.
    EXPECT_FALSE(CGdiToolBox::LoadImageFromResource(&image, VelaSkinGetResourceHandle(), 50045, "PNG"));
    EXPECT_FALSE(CGdiToolBox::LoadImageFromResource(&image, VelaSkinGetResourceHandle(), IDB_PNG_REFRESH, "GIF"));
    EXPECT_TRUE(image.IsNull());
}
}
