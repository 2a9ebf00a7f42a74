// Pixel formats, blending, bitmaps, blits, pixel arrays and palette pens.
#include "fixture.h"

namespace tk::test {
namespace {

// One packColour case: a colour as 0xRRGGBB, a format, and the value it must pack to.
struct PackCase {
    uint32_t rgb;
    int format;
    uint32_t packed;
};

TEST(Pixels, PackColourIntoEveryFormat)
{
    // For RGB16, 0x123456 keeps the top 5, 6 and 5 bits: 0x12>>3 = 2, 0x34>>2 = 13, 0x56>>3 = 10,
    // so (2<<11)|(13<<5)|10 = 0x11AA. RGB15 packs 5 bits each into 0x08CA and sets the top bit,
    // giving 0x88CA (black gives 0x8000). The Pc forms are byte-swapped. Lut8 and format 14 pack
    // to 0.
    const PackCase cases[] = {
        {0x123456, kPixRgb16, 0x11AA},
        {0x123456, kPixRgb15, 0x88CA},
        {0x123456, kPixBgra32, 0x563412FF},
        {0x123456, kPixBgr15, 0xA8C2},
        {0x123456, kPixRgb15Pc, 0xCA88},
        {0x123456, kPixBgr16, 0x51A2},
        {0x123456, kPixRgb16Pc, 0xAA11},
        {0x123456, kPixRgb24, 0x123456},
        {0x123456, kPixBgr24, 0x563412},
        {0x123456, kPixArgb32, 0xFF123456},
        {0x123456, kPixRgba32, 0x123456FF},
        {0x000000, kPixRgb15, 0x8000},
        {0x123456, kPixLut8, 0},
        {0x123456, 14, 0},
    };
    for (const PackCase &c : cases) EXPECT_EQ(packColour(c.rgb, c.format), c.packed) << "format " << c.format;
}

TEST(Pixels, SixteenBitPixelsUnpackToRgb16AndBackToTheirColour)
{
    // The loop runs over the 16-bit formats from kPixRgb15 to kPixBgr16Pc. 0xF80000 has only the
    // top five red bits, which each format keeps, so it unpacks to RGB16 0xF800 and back to
    // 0xF80000.
    for (int format = kPixRgb15; format <= kPixBgr16Pc; ++format) {
        const uint32_t packed = packColour(0xF80000, format); // pure red survives every 16-bit layout
        EXPECT_EQ(unpackPixel16(format, uint16_t(packed)), 0xF800) << "format " << format;
        EXPECT_EQ(pixelToRgb(format, packed), 0xF80000u) << "format " << format;
    }
}

TEST(Pixels, BlendingFollowsTheAlpha)
{
    struct Case {
        int format;
        // For alpha 0x80 over black, each channel is s*128>>8: 0xFF gives 0x7F, 0x80 gives 0x40,
        // and 0x40 gives 0x20. In RGB16, red keeps 5 bits, so 0xF8*128>>8 = 0x7C is stored as
        // 0x78.
        uint32_t before, argb, after; // colours as 0xRRGGBB
    } cases[] = {
        {kPixArgb32, 0x000000, 0x80FF8040, 0x7F4020}, // half over black: s * 128 >> 8
        {kPixArgb32, 0x102030, 0x00FFFFFF, 0x102030}, // alpha 0 keeps
        {kPixArgb32, 0x102030, 0xFF405060, 0x405060}, // alpha 255 replaces
        {kPixRgb24, 0x000000, 0x80FF8040, 0x7F4020},  {kPixBgra32, 0xFFFFFF, 0x80000000, 0x7F7F7F},
        {kPixRgb16, 0x000000, 0x80F80000, 0x780000},
    };
    for (const Case &c : cases) {
        uint8_t pixel[4];
        // Four bytes hold a pixel of any true-colour format.
        storePixel(pixel, c.format, packColour(c.before, c.format));
        blendPixel(pixel, c.format, c.argb);
        EXPECT_EQ(pixelToRgb(c.format, loadPixel(pixel, c.format)), c.after) << "format " << c.format;
    }
    // After a blend the two 32-bit layouts differ in alpha: RGBA32's alpha byte becomes 255, while
    // ARGB32's first byte stays 0.
    uint8_t rgba[4];
    storePixel(rgba, kPixRgba32, packColour(0, kPixRgba32));
    blendPixel(rgba, kPixRgba32, 0x80FFFFFF);
    EXPECT_EQ(rgba[3], 255) << "a mixed RGBA32 pixel is opaque";
    uint8_t argb[4];
    storePixel(argb, kPixArgb32, packColour(0, kPixArgb32));
    blendPixel(argb, kPixArgb32, 0x80FFFFFF);
    EXPECT_EQ(argb[0], 0) << "a mixed ARGB32 pixel has alpha 0";
}

// The primitives give the same colours in every true-colour format (as far
// as the format holds them), and leave everything outside alone.
TEST(Pixels, RectanglesLinesAndPixelsInSeveralFormats)
{
    // rectFill's corners are inclusive, so (2,2) and (5,4) are filled and (6,4) is not.
    for (int format : {kPixRgb15, kPixRgb16Pc, kPixBgr24, kPixArgb32, kPixRgba32}) {
        BitMap *bm = allocBitMap(20, 10, format);
        ASSERT_TRUE(bm);
        RastPort rp;
        rp.bitmap = bm;
        rectFill(&rp, 2, 2, 5, 4, 0xF80000);
        drawLine(&rp, 0, 9, 19, 9, 0x00FC00);
        drawLine(&rp, 10, 0, 13, 3, 0x0000F8);
        writePixel(&rp, 19, 0, 0xF8FCF8);
        EXPECT_EQ(readRgb(bm, 2, 2), 0xF80000u) << format;
        EXPECT_EQ(readRgb(bm, 5, 4), 0xF80000u) << format;
        EXPECT_EQ(readRgb(bm, 6, 4), 0u) << format;
        // RGB15 holds five bits of green, so 0xFC reads back as 0xF8.
        EXPECT_EQ(readRgb(bm, 17, 9), 0x00FC00u & (format == kPixRgb15 ? 0xF8F8F8u : 0xFFFFFFu)) << format;
        // The diagonal from (10,0) to (13,3) passes through (12,2).
        EXPECT_EQ(readRgb(bm, 12, 2), 0x0000F8u) << "diagonal " << format;
        EXPECT_EQ(readRgb(bm, 19, 0), 0xF8FCF8u & (format == kPixRgb15 ? 0xF8F8F8u : 0xFFFFFFu)) << format;
        freeBitMap(bm);
    }
}

// Fills, ARGB writes and conversions (pixman's where it has the layout, the
// pixel arithmetic's elsewhere) and straight-alpha blends in every
// true-colour format, on rows of an odd number of pixels: solid colours come
// out exactly as packed, blends exactly as blendPixel mixes.
TEST(Pixels, EveryTrueColourFormatFillsCopiesAndBlendsAlike)
{
    // wide is a 7-by-3 ARGB32 source filled with 0x4080C0. Seven-pixel rows are odd in every
    // format.
    const uint32_t colour = 0x3A7FC4, argb[3] = {0xFF102030, 0x00FFFFFF, 0x80F0C020};
    BitMap *wide = allocBitMap(7, 3, kPixArgb32);
    RastPort wrp;
    wrp.bitmap = wide;
    rectFill(&wrp, 0, 0, 6, 2, 0x4080C0);
    for (int format = kPixRgb15; format <= kPixRgba32; ++format) {
        // solid is the colour as the format holds it, which is what a fill must read back.
        const uint32_t solid = pixelToRgb(format, packColour(colour, format));
        BitMap *bm = allocBitMap(7, 3, format);
        ASSERT_TRUE(bm);
        RastPort rp;
        rp.bitmap = bm;
        rectFill(&rp, 1, 0, 5, 2, colour);
        EXPECT_EQ(readRgb(bm, 1, 0), solid) << format;
        EXPECT_EQ(readRgb(bm, 5, 2), solid) << format;
        EXPECT_EQ(readRgb(bm, 6, 1), 0u) << "right of the fill, format " << format;
        // Written as they are, alpha ignored; then the middle pixel blended at half alpha.
        EXPECT_EQ(writeArgbPixels(&rp, argb, 0, 0, 3, 0, 1, 2, 1), 0);
        EXPECT_EQ(readRgb(bm, 0, 1), pixelToRgb(format, packColour(0x102030, format))) << format;
        EXPECT_EQ(readRgb(bm, 1, 1), pixelToRgb(format, packColour(0xFFFFFF, format))) << format;
        uint8_t expected[4];
        storePixel(expected, format, packColour(colour, format));
        // want is the blend done pixel by pixel on a copy that holds the fill colour.
        blendPixel(expected, format, argb[2]);
        const uint32_t want = pixelToRgb(format, loadPixel(expected, format));
        // argb[0] to argb[2] go to (1,2), (2,2) and (3,2), all inside the fill. Alpha FF replaces,
        // 0 keeps the fill, and 0x80 mixes.
        EXPECT_EQ(blendArgbPixels(&rp, argb, 0, 0, 3, 1, 2, 3, 1), 0);
        EXPECT_EQ(readRgb(bm, 1, 2), pixelToRgb(format, packColour(0x102030, format))) << "alpha 255 replaces";
        EXPECT_EQ(readRgb(bm, 2, 2), solid) << "alpha 0 keeps, format " << format;
        EXPECT_EQ(readRgb(bm, 3, 2), want) << "mixed as blendPixel mixes, format " << format;
        // Converted from a 32-bit bitmap: the packed colour exactly.
        EXPECT_EQ(bltBitMap(wide, 0, 0, bm, 0, 0, 7, 1, 0xC0), 0);
        EXPECT_EQ(readRgb(bm, 6, 0), pixelToRgb(format, packColour(0x4080C0, format))) << format;
        freeBitMap(bm);
    }
    // A blit inside one bitmap reads each row before it is overwritten.
    for (int y = 0; y < 3; ++y) rectFill(&wrp, 0, y, 6, y, 0x010101u * uint32_t(y + 1));
    EXPECT_EQ(bltBitMap(wide, 0, 0, wide, 0, 1, 7, 2, 0xC0), 0);
    EXPECT_EQ(readRgb(wide, 3, 1), 0x010101u);
    EXPECT_EQ(readRgb(wide, 3, 2), 0x020202u);
    freeBitMap(wide);
}

TEST(Pixels, DisabledVeilSetsEveryOtherPixel)
{
    BitMap *bm = allocBitMap(6, 4, kPixRgb24);
    RastPort rp;
    rp.bitmap = bm;
    // The stipple sets pixels where x + y is even, inside x 1 to 5 and y 1 to 3: row 1 gets x 1, 3
    // and 5, row 2 gets x 2 and 4. The split at x 3 does not restart the pattern.
    rp.clipRects = {Rect{0, 0, 3, 4}, Rect{3, 0, 3, 4}}; // the checkerboard runs on across clip rectangles
    fillStipple(&rp, Rect{1, 1, 5, 3}, 0xFFFFFF);
    const char *rows[] = {"......", ".#.#.#", "..#.#.", ".#.#.#"};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(readRgb(bm, x, y), rows[y][x] == '#' ? 0xFFFFFFu : 0u) << x << "," << y;
    freeBitMap(bm);
}

TEST(Pixels, ClipRectanglesKeepDrawingInside)
{
    BitMap *bm = allocBitMap(10, 10, kPixArgb32);
    RastPort rp;
    rp.bitmap = bm;
    // The clip rectangles cover x 0 to 4 and x 8 to 9, leaving x 5 to 7 untouched.
    rp.clipRects = {Rect{0, 0, 5, 10}, Rect{8, 0, 2, 10}};
    rectFill(&rp, 0, 0, 9, 9, 0xFFFFFF);
    EXPECT_EQ(readRgb(bm, 4, 4), 0xFFFFFFu);
    EXPECT_EQ(readRgb(bm, 6, 4), 0u) << "between the clip rectangles";
    EXPECT_EQ(readRgb(bm, 9, 4), 0xFFFFFFu);
    // pushLimit narrows drawing to the 2-by-2 corner until popLimit.
    pushLimit(&rp, Rect{0, 0, 2, 2});
    rectFill(&rp, 0, 0, 9, 9, 0x123456);
    popLimit(&rp);
    EXPECT_EQ(readRgb(bm, 1, 1), 0x123456u);
    EXPECT_EQ(readRgb(bm, 3, 3), 0xFFFFFFu) << "outside the limit";
    freeBitMap(bm);
}

TEST(Pixels, BlitsCopyConvertAndMask)
{
    BitMap *src = allocBitMap(8, 2, kPixRgb16);
    BitMap *dst = allocBitMap(8, 2, kPixArgb32);
    RastPort srp;
    srp.bitmap = src;
    rectFill(&srp, 0, 0, 7, 1, 0xF80000);
    EXPECT_EQ(bltBitMap(src, 0, 0, dst, 0, 0, 8, 2, 0xC0), 0);
    EXPECT_EQ(readRgb(dst, 7, 1), 0xF80000u) << "converted from RGB16";
    // The same blit with 0x42 returns kErrUnsupported.
    EXPECT_EQ(bltBitMap(src, 0, 0, dst, 0, 0, 8, 2, 0x42), kErrUnsupported);
    // The mask lets every other pixel through.
    RastPort drp;
    drp.bitmap = dst;
    rectFill(&drp, 0, 0, 7, 1, 0x0000FF);
    // One mask byte covers a row of 8 pixels, most significant bit first: 0xAA = 10101010 passes
    // pixels 0, 2, 4 and 6.
    const uint8_t mask[2] = {0xAA, 0xAA};
    EXPECT_EQ(bltMaskBitMapRastPort(src, 0, 0, &drp, 0, 0, 8, 2, 0xE0, mask, 1), 0);
    EXPECT_EQ(readRgb(dst, 0, 0), 0xF80000u);
    EXPECT_EQ(readRgb(dst, 1, 0), 0x0000FFu) << "masked out";
    // Masked blits accept 0xE0 and refuse 0xC0.
    EXPECT_EQ(bltMaskBitMapRastPort(src, 0, 0, &drp, 0, 0, 8, 2, 0xC0, mask, 1), kErrUnsupported);
    freeBitMap(src);
    freeBitMap(dst);
}

TEST(Pixels, PixelArraysAreConvertedAndMasked)
{
    BitMap *dst = allocBitMap(4, 1, kPixRgb24);
    RastPort rp;
    rp.bitmap = dst;
    const uint32_t argb[4] = {0xFF112233, 0x00445566, 0xFF778899, 0x80AABBCC};
    EXPECT_EQ(writeArgbPixels(&rp, argb, 0, 0, 4, 0, 0, 4, 1), 0);
    EXPECT_EQ(readRgb(dst, 1, 0), 0x445566u) << "written as it is, alpha ignored";
    // Big-endian BGR15 source with the second pixel masked out.
    uint8_t raw[8];
    // Four 2-byte pixels make 8 bytes a row, the modulo passed below.
    for (int i = 0; i < 4; ++i) storePixel(raw + 2 * i, kPixBgr15, packColour(0x0000F8, kPixBgr15));
    // 0xB0 = 10110000 passes pixels 0, 2 and 3 and keeps pixel 1 from the earlier write.
    const uint8_t mask[1] = {0xB0};
    EXPECT_EQ(writePixelArray(&rp, raw, kPixBgr15, 8, 0, 0, 0, 0, 4, 1, mask, 1), 0);
    EXPECT_EQ(readRgb(dst, 0, 0), 0x0000F8u);
    EXPECT_EQ(readRgb(dst, 1, 0), 0x445566u) << "masked out";
    EXPECT_EQ(readRgb(dst, 3, 0), 0x0000F8u);
    EXPECT_EQ(writePixelArray(&rp, raw, kPixLut8, 8, 0, 0, 0, 0, 4, 1), kErrUnsupported);
    BitMapLock lock;
    ASSERT_EQ(lockBitMap(dst, &lock), 0);
    // Four pixels of 3 bytes make 12 bytes a row. Bytes run red, green, blue, so pixel 0
    // (0x0000F8) has 0x00 first and 0xF8 third.
    EXPECT_EQ(lock.bytesPerRow, 12);
    EXPECT_EQ(lock.format, kPixRgb24);
    EXPECT_EQ(lock.address[0], 0x00);
    EXPECT_EQ(lock.address[2], 0xF8) << "the blue byte of pixel 0";
    unlockBitMap(dst);
    freeBitMap(dst);
}

TEST(Pixels, PalettePensAreSharedCountedAndReleased)
{
    ColourMap map;
    initColourMap(&map, 4); // 16 pens
    // fixed counts the pens already in use before any are obtained.
    const int fixed = pensInUse(&map);
    const int red = obtainBestPen(&map, 0xFF0000);
    EXPECT_EQ(obtainBestPen(&map, 0xFF0000), red) << "the same colour shares its pen";
    // users counts the holders of a pen: red is held twice.
    EXPECT_EQ(map.users[red], 2);
    // Fill the map: the next colour gets the nearest pen.
    std::vector<int> pens;
    // Distinct greens 0x000100, 0x000200 and onwards take pens until the map is full.
    for (int i = 0; pensInUse(&map) < map.size; ++i) pens.push_back(obtainBestPen(&map, 0x000100u * uint32_t(i + 1)));
    // 0xFE0000 finds no free pen and gets red, its nearest, as a third holder, hence the three
    // releases.
    EXPECT_EQ(obtainBestPen(&map, 0xFE0000), red) << "nearest when none is free";
    releasePen(&map, red);
    releasePen(&map, red);
    releasePen(&map, red);
    for (int p : pens) releasePen(&map, p);
    EXPECT_EQ(pensInUse(&map), fixed) << "every pen back";

    PaletteContext *context = createPaletteContext(&map);
    BitMap *bm = allocBitMap(2, 1, kPixLut8, &map);
    RastPort rp;
    rp.bitmap = bm;
    const uint32_t picture[2] = {0xFF00C000, 0x10FFFFFF};
    // The opaque first pixel draws 0x00C000 through a new pen. The test expects one pen more than
    // fixed while the context lives, and freeing the context gives it back.
    EXPECT_EQ(drawArgbPalette(context, &rp, picture, 0, 0, 2, 0, 0, 2, 1), 0);
    EXPECT_EQ(readRgb(bm, 0, 0), 0x00C000u);
    EXPECT_EQ(pensInUse(&map), fixed + 1);
    freePaletteContext(context);
    EXPECT_EQ(pensInUse(&map), fixed) << "released with the context";
    freeBitMap(bm);
}

TEST(Pixels, InlineImagesAreKeysNotAddresses)
{
    resetWorld();
    const uint32_t pixels[4] = {1, 2, 3, 4};
    // Keys are small, non-zero and distinct, and are not reused after unregisterImage. A zero
    // width gives key 0.
    const uint32_t a = registerImage(2, 2, pixels, 2), b = registerImage(1, 1, pixels, 1);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_LT(a, 0x10000u) << "small keys";
    ASSERT_TRUE(findImage(a));
    // findImage holds the registered pixels, so the fourth reads 4.
    EXPECT_EQ(findImage(a)->argb[3], 4u);
    EXPECT_TRUE(unregisterImage(a));
    EXPECT_FALSE(findImage(a));
    EXPECT_NE(registerImage(1, 1, pixels, 1), a) << "keys are not reused";
    EXPECT_EQ(registerImage(0, 1, pixels, 1), 0u);
    resetWorld();
}

} // namespace
} // namespace tk::test
