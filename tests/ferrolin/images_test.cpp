// Host brushes as pictures: colour packing, 16-bit unpacking and blending in
// every pixel format, the application's image cache, the image codes of texts
// and the Image widget drawn into a window.
#include "../../ferrolin/core/toolkit_link.h"
#include "../../ferrolin/widgets/image_widget.h"
#include "../../ferrolin/widgets/images.h"
#include "../../ferrolin/widgets/private_classes.h"
#include "../../ferrolin/widgets/text_codes.h"
#include "../toolkit/fixture.h"
#include "plugin_fixture.h"
#include "toolkit/pixels.h"

#include <cstdio>
#include <string>

namespace {

class Images : public PluginTest {
protected:
    // Frees the whole brush-image cache before the checks, so the lock count and the list of held
    // host blocks show what is left once every cached image is gone. The base teardown runs after
    // those checks, and the toolkit world is reset last so the next test starts with no registered
    // images.
    void TearDown() override
    {
        fl_free_brush_images();
        EXPECT_EQ(host.brushLocks, 0) << "every brush lock is released";
        EXPECT_TRUE(host.held.empty()) << host.held.size() << " host blocks still held";
        PluginTest::TearDown();
        tk::resetWorld();
    }

    // A brush of the host, rows of `width` pixels.
    void brush(int32_t number, int width, int height, std::vector<uint32_t> pixels, bool alpha = false)
    {
        // Stores the brush under its number and replaces any brush already there. The pixel vector
        // is moved in, and the alpha flag defaults to false. The trailing field is 0 here, while
        // ImageHoldsTheBrushPixelsRowByRow passes 3 for rows that are three pixels apart.
        host.brushes[number] = FakeHost::Brush{width, height, alpha, std::move(pixels), 0};
    }
    // Builds the form a resolved image code takes: ESC, 'A', '[', the handle as eight lowercase
    // hex digits, then ']'. That is 12 characters plus the terminator, so 16 bytes is enough. For
    // example, handle 0x2a gives "\033A[0000002a]".
    static std::string code(uint32_t handle)
    {
        char text[16];
        std::snprintf(text, sizeof text, "\033A[%08x]", unsigned(handle));
        return text;
    }
};

// ------------------------------------------------------------ pixel arithmetic

TEST(Pixels, ColoursPackIntoEveryFormat)
{
    // Each format number is paired with the value packColour must return. Format 5 traced: red
    // 0x12>>3=2, green 0x34>>2=0x0D, blue 0x56>>3=0x0A, giving 2<<11|0x0D<<5|0x0A=0x11AA. Format 1
    // keeps five bits of green (0x34>>3=6), giving 2<<10|6<<5|0x0A=0x08CA, plus the top bit, so
    // 0x88CA. Format 3 is format 1 with its two bytes swapped.
    struct Case {
        int format;
        uint32_t rgb, packed;
    } const cases[] = {
        {1, 0x123456, 0x88CA},
        {2, 0x123456, 0xA8C2},
        {3, 0x123456, 0xCA88},
        {4, 0x123456, 0xC2A8},
        {5, 0x123456, 0x11AA},
        {6, 0x123456, 0x51A2},
        {7, 0x123456, 0xAA11},
        {8, 0x123456, 0xA251},
        {9, 0x123456, 0x123456},
        {10, 0x123456, 0x563412},
        {11, 0x123456, 0xFF123456},
        {12, 0x123456, 0x563412FF},
        {13, 0x123456, 0x123456FF},
        // The 15-bit formats always set their top bit; the 16-bit ones have no such bit.
        {1, 0x000000, 0x8000},
        {2, 0x000000, 0x8000},
        {3, 0x000000, 0x0080},
        {4, 0x000000, 0x0080},
        {1, 0xFFFFFF, 0xFFFF},
        {5, 0x000000, 0x0000},
        {5, 0xFFFFFF, 0xFFFF},
        // Bits below the kept ones are dropped.
        {5, 0x070307, 0x0000},
        {5, 0x080408, 0x0821},
        {11, 0x000000, 0xFF000000},
        // No true-colour format: nothing.
        {0, 0x123456, 0},
        {14, 0x123456, 0},
        {-1, 0xFFFFFF, 0},
        {255, 0xFFFFFF, 0},
    };
    // The format number goes into the failure message so that a wrong row of the table can be
    // identified.
    for (const Case &c : cases) EXPECT_EQ(tk::packColour(c.rgb, c.format), c.packed) << "format " << c.format;
}

// Packs 0x123456 into each 16-bit format and unpacks it again. The 15-bit formats 1 to 4 keep five
// bits of green, so green 6 becomes 6<<1=12 and the result is 2<<11|12<<5|0x0A=0x118A instead of
// 0x11AA.
TEST(Pixels, SixteenBitPixelsUnpackToRgb16)
{
    // 0x123456 as RGB16 is 0x11AA; from a 15-bit pixel green lacks its lowest bit (0x118A).
    for (int format = 1; format <= 8; format++)
        EXPECT_EQ(fl_unpack_pixel16(format, tk::packColour(0x123456, format)), format <= 4 ? 0x118Au : 0x11AAu)
            << "format " << format;
    // 0x7FFF in format 1 has every channel at 31, and green widens to 62, so the result is
    // 0xF800|0x7C0|0x1F=0xFFDF. The top bit is ignored, which is why 0x8000 unpacks to 0.
    struct Case {
        int format;
        uint32_t pixel, rgb16;
    } const cases[] = {
        {1, 0x7FFF, 0xFFDF},
        {1, 0x8000, 0x0000},
        {2, 0x001F, 0xF800},
        {2, 0x7C00, 0x001F},
        {3, 0xFF7F, 0xFFDF},
        {4, 0x1F00, 0xF800},
        {6, 0xF800, 0x001F},
        {6, 0x07E0, 0x07E0},
        {7, 0x1234, 0x3412},
        {8, 0x00F8, 0x001F},
        // Any other format: unchanged.
        {0, 0x1234, 0x1234},
        {9, 0xABCD, 0xABCD},
        {13, 0x5678, 0x5678},
        {14, 0x9ABC, 0x9ABC},
    };
    // Formats outside 1 to 8 return the pixel unchanged, so 0, 9, 13 and 14 must echo their input.
    for (const Case &c : cases) EXPECT_EQ(fl_unpack_pixel16(c.format, c.pixel), c.rgb16) << "format " << c.format;
}

// The destination pixel as the bytes of its format, most significant first.
uint32_t stored(const uint8_t *at, int bytes)
{
    // Reads the bytes as big-endian: {0x80, 0x00} gives 0x8000.
    uint32_t v = 0;
    // Each earlier byte moves up by eight bits before the next one is ORed in.
    for (int i = 0; i < bytes; i++) v = v << 8 | at[i];
    return v;
}
// The mirror of stored: store(p, 2, 0x8000) writes {0x80, 0x00}. Only the low `bytes` bytes of v
// are kept.
void store(uint8_t *at, int bytes, uint32_t v)
{
    // Fills from the last byte backwards, so the least significant byte lands at the end.
    for (int i = bytes - 1; i >= 0; i--, v >>= 8) at[i] = uint8_t(v);
}

// Format 5 traced over black: 0x7F4020 packs as 15<<11|16<<5|4=0x7A04. Format 1 gives
// 15<<10|8<<5|4=0x3D04, and with its set top bit that is 0xBD04.
TEST(Pixels, HalfTransparentPixelOverBlackInEveryFormat)
{
    // 0x80 over black gives each channel s * 128 >> 8: 0xFF8040 becomes 0x7F4020.
    struct Case {
        int format, bytes;
        uint32_t black, blended;
    } const cases[] = {
        {1, 2, 0x8000, 0xBD04},          {2, 2, 0x8000, 0x910F},          {3, 2, 0x0080, 0x04BD},
        {4, 2, 0x0080, 0x0F91},          {5, 2, 0x0000, 0x7A04},          {6, 2, 0x0000, 0x220F},
        {7, 2, 0x0000, 0x047A},          {8, 2, 0x0000, 0x0F22},          {9, 3, 0x000000, 0x7F4020},
        {10, 3, 0x000000, 0x20407F},     {11, 4, 0xFF000000, 0x007F4020}, {12, 4, 0x000000FF, 0x20407F00},
        {13, 4, 0x000000FF, 0x7F4020FF},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        uint8_t pixel[4] = {};
        store(pixel, c.bytes, c.black);
        const uint32_t source = 0x80FF8040;
        // The arguments are source, source x, source y, source pixels per row, destination,
        // destination x, destination y, destination pixels per row, width, height and format. Here
        // a single pixel is blended onto a single pixel.
        tk::blendArgb(&source, 0, 0, 1, pixel, 0, 0, 1, 1, 1, c.format);
        EXPECT_EQ(stored(pixel, c.bytes), c.blended);
    }
}

// The fourth pixel, at alpha 0x40, traced: red stays 255 because the difference is 0, and green
// and blue are 255 + (-16320 >> 8) = 255 - 64 = 191 = 0xBF.
TEST(Pixels, BlendKeepsReplacesAndMixesWithArithmeticShift)
{
    // Four source pixels over four white ARGB32 pixels: transparent, opaque,
    // and half-transparent black (255 + (-255 * 128 >> 8) = 127: the shift rounds down).
    const uint32_t src[4] = {0x00123456, 0xFF123456, 0x80000000, 0x40FF0000};
    uint8_t dst[16];
    for (int i = 0; i < 4; i++) store(dst + 4 * i, 4, 0xFFFFFFFF);
    // Four pixels wide and one high, in format 11, with both blocks four pixels per row.
    tk::blendArgb(src, 0, 0, 4, dst, 0, 0, 4, 4, 1, 11);
    EXPECT_EQ(stored(dst, 4), 0xFFFFFFFFu) << "alpha 0 keeps the destination";
    EXPECT_EQ(stored(dst + 4, 4), 0xFF123456u) << "alpha 255 writes the packed colour";
    // The expected mixed results in format 11 carry a zero top byte. The alpha-255 pixel keeps the
    // 0xFF from its packed colour.
    EXPECT_EQ(stored(dst + 8, 4), 0x007F7F7Fu);
    EXPECT_EQ(stored(dst + 12, 4), 0x00FFBFBFu); // 255 + (-255 * 64 >> 8) = 191
}

// A source offset and a destination offset together show that each block uses its own row length.
TEST(Pixels, BlendWalksRowsOfBothBlocks)
{
    // A 2x2 part of a 3x3 source at (1, 1) into a 4-wide RGB16 block at (2, 1).
    uint32_t src[9];
    // Shifting i left by 19 puts 8*i in the red byte, so every source pixel has a distinct colour.
    for (int i = 0; i < 9; i++) src[i] = 0xFF000000u | uint32_t(i) << 19; // red 8 * i
    // The buffer is 4 pixels wide, 3 rows high and 2 bytes per pixel, and zeroed, so any pixel
    // outside the area must read back as 0.
    uint8_t dst[4 * 3 * 2] = {};
    tk::blendArgb(src, 1, 1, 3, dst, 2, 1, 4, 2, 2, 5);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 4; x++) {
            const bool inside = y >= 1 && x >= 2;
            // Destination (x, y) takes source (x - 1, y), because the source offset (1, 1) minus
            // the destination offset (2, 1) is (-1, 0). For example, destination (2, 1) gets
            // source index 4, which is red 32.
            const uint32_t want = inside ? tk::packColour(uint32_t((y * 3 + (x - 1)) * 8) << 16, 5) : 0;
            EXPECT_EQ(stored(dst + (y * 4 + x) * 2, 2), want) << x << "," << y;
        }
    // A palette or unknown destination format is left alone.
    uint8_t lut[4] = {7, 7, 7, 7};
    // Format 0 and format 14 have no true-colour packing, so blendArgb must write nothing and all
    // four bytes stay 7.
    tk::blendArgb(src, 0, 0, 3, lut, 0, 0, 4, 4, 1, 0);
    tk::blendArgb(src, 0, 0, 3, lut, 0, 0, 1, 1, 1, 14);
    EXPECT_EQ(stored(lut, 4), 0x07070707u);
}

// ------------------------------------------------------------ the image cache

TEST_F(Images, OneRecordPerBrushInOrderOfCreation)
{
    // Brush -3 checks that negative brush numbers are cached like any other.
    brush(5, 2, 1, {0xFF102030, 0x80405060});
    brush(-3, 1, 1, {0xFFFFFFFF});
    FlBrushImage *first = nullptr, *again = nullptr, *other = nullptr;
    ASSERT_EQ(fl_find_brush_image(5, &first), 0);
    // The allocation count is taken after the first lookup, so the second lookup of brush 5 must
    // add nothing to it.
    const long allocations = host.allocations;
    ASSERT_EQ(fl_find_brush_image(5, &again), 0);
    EXPECT_EQ(again, first) << "the same brush twice is one record";
    EXPECT_EQ(host.allocations, allocations) << "and nothing new is allocated";
    ASSERT_EQ(fl_find_brush_image(-3, &other), 0);
    EXPECT_NE(other->handle, first->handle);
    // Counts the images registered with the toolkit layer, one per cached record.
    EXPECT_EQ(tk::registeredImages(), 2u);
    EXPECT_EQ(fl_brush_images(), first);
    EXPECT_EQ(first->next, other) << "new records go to the tail";
    EXPECT_EQ(first->brush, 5);
    EXPECT_EQ(first->width, 2);
    EXPECT_EQ(first->height, 1);

    // The handles are copied before freeing, because the records themselves go away.
    const uint32_t handles[2] = {first->handle, other->handle};
    fl_free_brush_images();
    EXPECT_EQ(fl_brush_images(), nullptr);
    EXPECT_EQ(tk::registeredImages(), 0u);
    // Once the cache is freed, the layer no longer knows either handle.
    for (uint32_t handle : handles) EXPECT_EQ(tk::findImage(handle), nullptr);
}

TEST_F(Images, ImageHoldsTheBrushPixelsRowByRow)
{
    // Rows three pixels apart, of which two are the picture.
    host.brushes[9] = FakeHost::Brush{2, 2, true, {0xFF000001, 0xFF000002, 0xDEAD, 0x80000003, 0x00000004, 0xBEEF}, 3};
    FlBrushImage *image = nullptr;
    ASSERT_EQ(fl_find_brush_image(9, &image), 0);
    const tk::InlineImage *registered = tk::findImage(image->handle);
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->width, 2);
    EXPECT_EQ(registered->height, 2);
    // Only the first two pixels of each row are copied, in row order.
    EXPECT_EQ(registered->argb, (std::vector<uint32_t>{0xFF000001, 0xFF000002, 0x80000003, 0x00000004}));
}

TEST_F(Images, UnreadableBrushesAndMemoryFailuresKeepNothing)
{
    host.brushesReadable = false;
    FlBrushImage *image = nullptr;
    // The error code is turned into its message text by host.message. errorNumber is the value the
    // message's %d takes, which is the brush number.
    const int err = fl_find_brush_image(42, &image);
    EXPECT_EQ(host.message(err), "Error obtaining graphics data from brush %d!");
    EXPECT_EQ(host.errorNumber, 42);
    // A brush the host answers without pixels, or one the layer cannot take
    // as a picture (too large), fails the same way.
    struct Case {
        int32_t number;
        int width, height;
        size_t pixels;
    } const odd[] = {{7, 5000, 1, 5000}, {10, 0, 0, 0}, {11, 2, 2, 0}};
    for (const Case &c : odd) {
        brush(c.number, c.width, c.height, std::vector<uint32_t>(c.pixels, 0xFF000000));
        EXPECT_EQ(host.message(fl_find_brush_image(c.number, &image)), "Error obtaining graphics data from brush %d!");
        EXPECT_EQ(host.errorNumber, c.number);
    }
    // After all these failures no record has been added to the cache.
    EXPECT_EQ(fl_brush_images(), nullptr);

    brush(8, 1, 1, {0xFF00FF00});
    // Makes the first host allocation fail. The checks below show that a failure partway through
    // leaves no record, no registered image and no held block behind.
    host.failAllocation = 1;
    EXPECT_EQ(fl_find_brush_image(8, &image), KS_ERR_MEMORY);
    EXPECT_EQ(fl_brush_images(), nullptr);
    EXPECT_EQ(tk::registeredImages(), 0u);
    EXPECT_TRUE(host.held.empty());
    // The next try succeeds.
    EXPECT_EQ(fl_find_brush_image(8, &image), 0);
    EXPECT_EQ(tk::registeredImages(), 1u);
}

TEST_F(Images, FreeImageDropsOneBrushImage)
{
    brush(1, 1, 1, {0xFF000000});
    brush(2, 1, 1, {0xFFFFFFFF});
    FlBrushImage *one = nullptr, *two = nullptr;
    ASSERT_EQ(fl_find_brush_image(1, &one), 0);
    ASSERT_EQ(fl_find_brush_image(2, &two), 0);
    const uint32_t oldHandle = one->handle;
    // Freeing brush 1 unlinks its record from the head of the list, so brush 2's record becomes
    // the head.
    EXPECT_EQ(fl_free_brush_image(1), 0);
    EXPECT_EQ(fl_brush_images(), two);
    EXPECT_EQ(tk::findImage(oldHandle), nullptr);
    // A second free of the same brush finds no record and reports an error.
    EXPECT_EQ(host.message(fl_free_brush_image(1)), "Could not find specified image!");
    // The brush is read anew the next time; its new image has a new key.
    ASSERT_EQ(fl_find_brush_image(1, &one), 0);
    // The image of a brush read again is appended after record two and gets a different handle
    // from the one it had before.
    EXPECT_NE(one->handle, oldHandle);
    EXPECT_EQ(two->next, one);
}

// ------------------------------------------------------------ image codes in texts

TEST_F(Images, ImageCodesNameTheCachedImage)
{
    brush(5, 1, 1, {0xFF000000});
    brush(12, 1, 1, {0xFFFFFFFF});
    brush(-2, 1, 1, {0xFF00FF00});
    FlBrushImage *five = nullptr, *twelve = nullptr;
    // Decimal brush numbers inside "\033A[...]" are replaced by the handle code. Other escape
    // sequences such as "\033b", and the text around the codes, are copied through unchanged.
    char *text = owned("a\033A[5]b\033A[12]c\033A[5]\033bd");
    ASSERT_EQ(fl_resolve_image_codes(&text), 0);
    // These lookups find the records that resolving already created, and are used here only to
    // learn the handles.
    ASSERT_EQ(fl_find_brush_image(5, &five), 0);
    ASSERT_EQ(fl_find_brush_image(12, &twelve), 0);
    EXPECT_EQ(take(text), "a" + code(five->handle) + "b" + code(twelve->handle) + "c" + code(five->handle) + "\033bd");
    // Brush -2 has not been used yet, so at this point only brushes 5 and 12 have images.
    EXPECT_EQ(tk::registeredImages(), 2u) << "the brush used twice has one image";

    FlBrushImage *minus = nullptr;
    text = owned("\033A[-2]");
    ASSERT_EQ(fl_resolve_image_codes(&text), 0);
    ASSERT_EQ(fl_find_brush_image(-2, &minus), 0);
    EXPECT_EQ(take(text), code(minus->handle));

    // A text without image codes stays the same block.
    char *plain = owned("no \033A codes \033P[123456]here");
    char *before = plain;
    EXPECT_EQ(fl_resolve_image_codes(&plain), 0);
    // Same pointer: a text with nothing to replace is not reallocated.
    EXPECT_EQ(plain, before);
    host.system.freeMem(plain);
}

TEST_F(Images, MalformedCodesAndUnreadableBrushesLeaveTheText)
{
    // Only brush 3 is defined. The last case needs it to resolve before it fails on brush 77.
    brush(3, 1, 1, {0xFF000000});
    struct Case {
        // Malformed cases: empty digits, no closing bracket, a letter after the digits, a lone
        // minus, hex digits, a leading space, a number too long for a 32-bit brush number, and a
        // bad code after a good one. Each case, including the last, must leave the whole text as
        // it was.
        const char *text, *message;
    } const cases[] = {
        {"x\033A[]y", "Unknown escape code! (line %d)"},
        {"x\033A[12", "Unknown escape code! (line %d)"},
        {"\033A[1a]", "Unknown escape code! (line %d)"},
        {"\033A[-]", "Unknown escape code! (line %d)"},
        {"\033A[0000002a]", "Unknown escape code! (line %d)"},
        {"\033A[ 3]", "Unknown escape code! (line %d)"},
        {"\033A[99999999999]", "Unknown escape code! (line %d)"},
        {"\033A[3]\033A[x]", "Unknown escape code! (line %d)"},
        {"ok \033A[3] \033A[77]", "Error obtaining graphics data from brush %d!"},
    };
    host.brushesReadable = false;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        char *text = owned(c.text);
        EXPECT_EQ(host.message(fl_resolve_image_codes(&text)), c.message);
        EXPECT_EQ(take(text), c.text);
    }
    // The last case reports brush 77. Brush 3, earlier in the same text, resolved without an
    // error.
    EXPECT_EQ(host.errorNumber, 77);

    char *text = owned("\033A[3]");
    host.failAllocation = 1;
    // With the first allocation failing, resolving reports a memory error and the text is left as
    // it was.
    EXPECT_EQ(fl_resolve_image_codes(&text), KS_ERR_MEMORY);
    EXPECT_EQ(take(text), "\033A[3]");
}

TEST_F(Images, OldToolkitsDropImageCodes)
{
    // Sets the toolkit to an older version, at which image codes are removed from the text instead
    // of resolved.
    tk::setVersion(19, 300);
    host.brushesReadable = false; // never read: the codes just vanish
    char *text = owned("a\033A[5]b\033A[6]");
    ASSERT_EQ(fl_resolve_image_codes(&text), 0);
    // The codes are removed without any brush being read, so no record is created.
    EXPECT_EQ(take(text), "ab");
    EXPECT_EQ(fl_brush_images(), nullptr);
    text = owned("\033A[x]");
    // Even on the old toolkit, a malformed code is still reported.
    EXPECT_EQ(host.message(fl_resolve_image_codes(&text)), "Unknown escape code! (line %d)");
    host.system.freeMem(text);
    char *cell = owned("Cell \033A[4]");
    ASSERT_EQ(fl_prefix_list_icon(4, &cell), 0);
    EXPECT_EQ(take(cell), "Cell ") << "no prefix, and the cell's own code dropped";
}

// The list icon prefix is the 12-character handle code followed by one space, 13 characters in
// all. fl_strip_icon_prefix skips exactly that prefix.
TEST_F(Images, ListIconsGoInFrontOfTheCell)
{
    brush(7, 2, 2, {0, 0, 0, 0}, true);
    char *cell = owned("Cell");
    ASSERT_EQ(fl_prefix_list_icon(7, &cell), 0);
    FlBrushImage *image = nullptr;
    ASSERT_EQ(fl_find_brush_image(7, &image), 0);
    const std::string prefixed = take(cell);
    EXPECT_EQ(prefixed, code(image->handle) + " Cell");
    EXPECT_EQ(prefixed.size(), 13u + 4u) << "the 13-character icon prefix";
    EXPECT_EQ(std::string(fl_strip_icon_prefix(prefixed.c_str())), "Cell");

    cell = owned("");
    ASSERT_EQ(fl_prefix_list_icon(7, &cell), 0);
    // An empty cell still gets the code and the space.
    EXPECT_EQ(take(cell), code(image->handle) + " ");

    // Failures leave the cell as it was.
    host.brushesReadable = false;
    cell = owned("Other");
    EXPECT_EQ(host.message(fl_prefix_list_icon(8, &cell)), "Error obtaining graphics data from brush %d!");
    EXPECT_EQ(host.errorNumber, 8);
    EXPECT_EQ(take(cell), "Other");
    // A failure of the first or of the second host allocation must both give a memory error and
    // leave the cell as it was.
    for (long n = 1; n <= 2; n++) {
        cell = owned("Other");
        host.failAllocation = n;
        EXPECT_EQ(fl_prefix_list_icon(7, &cell), KS_ERR_MEMORY) << "allocation " << n;
        EXPECT_EQ(take(cell), "Other");
    }
    // Cleared so that teardown and later calls can allocate normally again.
    host.failAllocation = 0;
}

// ------------------------------------------------------------ the Image widget

class ImageWidget : public Images {
protected:
    void SetUp() override
    {
        Images::SetUp();
        // Private class 3 is the Image widget that the image() helper creates.
        ASSERT_TRUE(fl_create_private_classes());
        host.brushesReadable = false;
    }
    void TearDown() override
    {
        // The application and its widgets are disposed while their classes still exist, and before
        // Images::TearDown checks for held blocks.
        if (app.app) tk::disposeObject(app.app);
        fl_delete_private_classes();
        Images::TearDown();
    }
    tk::Object *image(int32_t brush)
    {
        // The brush number is cast through SWord so that negative numbers keep their sign in the
        // tag word.
        return tk::newObject(fl_private_class(3), tk::TagList{{fl_tag::ImageBrush, tk::Word(tk::SWord(brush))}}.data());
    }
    // The widget alone in an open window.
    void show(tk::Object *widget) { app = tk::test::makeApp({widget}); }
    uint32_t pixel(tk::Object *widget, int x, int y)
    {
        // Coordinates are relative to the widget's inner box, so (0, 0) is the picture's first
        // pixel.
        const tk::Rect in = tk::innerBox(widget);
        return tk::windowPixel(app.window, in.x + x, in.y + y);
    }

    tk::test::App app;
};

TEST_F(ImageWidget, ShowsAnOpaqueBrushAtItsSize)
{
    // The brush has no alpha flag, so the fourth pixel's alpha 0 is ignored and its colour AABBCC
    // is still drawn.
    brush(4, 3, 2, {0xFF112233, 0xFF445566, 0xFF778899, 0x00AABBCC, 0xFFDDEEFF, 0xFF000000});
    tk::Object *widget = image(4);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(host.brushLocks, 0) << "the widget keeps a copy, not a lock";
    // A getOr default of 1 makes sure the reported 0 comes from the widget and not from the
    // default.
    EXPECT_EQ(tk::getOr(widget, tk::attr::FillArea, 1), 0u) << "an opaque picture fills its area itself";
    show(widget);
    const tk::Rect in = tk::innerBox(widget);
    EXPECT_EQ(in.width, 3);
    EXPECT_EQ(in.height, 2);
    const tk::MinMax mm = tk::queryMinMax(widget);
    // The width cannot change, and the minimum height equals the default height.
    EXPECT_EQ(mm.minWidth, mm.maxWidth);
    EXPECT_EQ(mm.minHeight, mm.defHeight);
    const uint32_t want[6] = {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x000000};
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 3; x++) EXPECT_EQ(pixel(widget, x, y), want[y * 3 + x]) << x << "," << y;
}

TEST_F(ImageWidget, BlendsABrushWithAlphaOverTheBackground)
{
    brush(6, 2, 1, {0x80FF0000, 0x00000000}, true);
    tk::Object *widget = image(6);
    ASSERT_NE(widget, nullptr);
    // With alpha the widget asks for its area to be filled, so the background lies under the
    // picture.
    EXPECT_EQ(tk::getOr(widget, tk::attr::FillArea, 0), 1u);
    show(widget);
    const uint32_t bg = tk::backgroundOf(widget);
    // Each channel is computed as d + ((s - d) * 128 >> 8). For example, a background channel 0xAA
    // under source 0 gives 0xAA + (-170 * 128 >> 8) = 0xAA - 85 = 0x55.
    const auto mix = [](int s, int d) { return uint32_t(d + ((s - d) * 128 >> 8)); };
    const uint32_t half =
        mix(0xFF, int(bg >> 16 & 0xFF)) << 16 | mix(0, int(bg >> 8 & 0xFF)) << 8 | mix(0, int(bg & 0xFF));
    EXPECT_EQ(pixel(widget, 0, 0), half);
    EXPECT_EQ(pixel(widget, 1, 0), bg) << "a transparent pixel shows the background";
}

TEST_F(ImageWidget, SettingTheBrushChangesPictureAndSize)
{
    brush(1, 1, 1, {0xFF0000FF});
    brush(2, 4, 3, std::vector<uint32_t>(12, 0xFF00FF00));
    tk::Object *widget = image(1);
    ASSERT_NE(widget, nullptr);
    show(widget);
    EXPECT_EQ(pixel(widget, 0, 0), 0x0000FFu);
    // Setting a new brush changes the picture and its size together.
    tk::set(widget, fl_tag::ImageBrush, 2);
    const tk::Rect in = tk::innerBox(widget);
    EXPECT_EQ(in.width, 4) << "the window is laid out anew";
    EXPECT_EQ(in.height, 3);
    EXPECT_EQ(pixel(widget, 3, 2), 0x00FF00u);
    // A brush that cannot be read leaves the picture.
    tk::set(widget, fl_tag::ImageBrush, 99);
    EXPECT_EQ(tk::innerBox(widget).width, 4);
    EXPECT_EQ(pixel(widget, 0, 0), 0x00FF00u);
    // The last of several Brush items counts; the host may free the brush meanwhile.
    tk::setAttrs(widget, tk::TagList{{fl_tag::ImageBrush, 2}, {fl_tag::ImageBrush, 1}}.data());
    // The host drops brush 1 after the set. The draw below still shows its blue pixel, read when
    // the brush was set.
    host.brushes.erase(1);
    tk::drawObject(widget, tk::kDrawObject);
    EXPECT_EQ(tk::innerBox(widget).width, 1);
    EXPECT_EQ(pixel(widget, 0, 0), 0x0000FFu);
}

TEST_F(ImageWidget, CreationFailsWithoutABrushAndKeepsNothing)
{
    brush(1, 1, 1, {0xFF0000FF});
    // Creation fails for an unknown brush and reports its number.
    EXPECT_EQ(image(50), nullptr);
    EXPECT_EQ(host.errorNumber, 50);
    EXPECT_EQ(tk::newObject(fl_private_class(3), tk::TagList{}.data()), nullptr) << "Brush -1 by default";
    EXPECT_EQ(host.errorNumber, -1);
    EXPECT_EQ(tk::newObject(fl_private_class(3), tk::TagList{{fl_tag::ImageBrush, 1}, {fl_tag::ImageBrush, 60}}.data()),
              nullptr)
        << "the last Brush item counts";
    EXPECT_EQ(host.errorNumber, 60);
    // With the first allocation failing, creation returns null and no host blocks are held.
    host.failAllocation = 1;
    EXPECT_EQ(image(1), nullptr);
    EXPECT_TRUE(host.held.empty());
    tk::Object *widget = image(1);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(host.held.empty()) << "the widget's copy of the pixels";
    tk::disposeObject(widget);
    EXPECT_TRUE(host.held.empty()) << "and it goes with the widget";
}

TEST_F(ImageWidget, DrawsOnScreensOfEveryDepth)
{
    brush(3, 2, 1, {0xFFFF0000, 0xFF0000FF});
    brush(4, 1, 1, {0x80FF8040}, true);
    struct Case {
        int depth, format;
    } const cases[] = {{8, tk::kPixLut8},   {15, tk::kPixBgr15Pc}, {16, tk::kPixRgb16}, {16, tk::kPixBgr16Pc},
                       {24, tk::kPixBgr24}, {32, tk::kPixBgra32},  {32, tk::kPixRgba32}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        ASSERT_EQ(tk::configureScreen(640, 480, c.depth, c.format), 0);
        tk::Object *opaque = image(3), *half = image(4);
        ASSERT_NE(opaque, nullptr);
        ASSERT_NE(half, nullptr);
        app = tk::test::makeApp({opaque, half});
        // Opaque pixels as the screen's format holds the colour.
        const auto shown = [&](uint32_t rgb) {
            // On the palette screen the exact colour is expected. Other formats lose the low bits,
            // so the expected value is the colour packed and unpacked again.
            return c.format == tk::kPixLut8 ? rgb : tk::pixelToRgb(c.format, tk::packColour(rgb, c.format));
        };
        EXPECT_EQ(pixel(opaque, 0, 0), shown(0xFF0000));
        EXPECT_EQ(pixel(opaque, 1, 0), shown(0x0000FF));
        if (c.format != tk::kPixLut8) {
            // The half-transparent pixel mixed with the background in the screen's format.
            uint8_t under[4] = {};
            const int bytes = tk::bytesPerPixel(c.format);
            // Rebuilds what the widget blends over: the background packed in the screen format.
            // The same blend then gives the expected result.
            store(under, bytes, tk::packColour(tk::backgroundOf(half), c.format));
            const uint32_t source = 0x80FF8040;
            tk::blendArgb(&source, 0, 0, 1, under, 0, 0, 1, 1, 1, c.format);
            EXPECT_EQ(pixel(half, 0, 0), tk::pixelToRgb(c.format, stored(under, bytes)));
        }
        // The application is disposed and cleared for each depth, so the next case starts with a
        // fresh window and teardown does not dispose it twice.
        tk::disposeObject(app.app);
        app = {};
    }
}

} // namespace
