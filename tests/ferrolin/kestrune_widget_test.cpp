// The Kestrune widget's refreshes from sources the stand-in host never sends:
// toolkit bitmaps, raw buffers of every display pixel format, host images and
// masks, and several areas in one full draw. A display of the recording host
// sends what each test scripts, through the widget's own callback.
#include "../../ferrolin/core/tags.h"
#include "../../ferrolin/widgets/kestrune_widget.h"
#include "../../ferrolin/widgets/private_classes.h"
#include "../toolkit/fixture.h"
#include "plugin_fixture.h"

#include "toolkit/pixels.h"

#include <bit>
#include <cstring>
#include <functional>

namespace {

// The one display the host has (number 1): its size, and what its repaint sends.
struct Display {
    // The widget's callback and its data, as attach received them. Tests call the widget back
    // through these.
    KsRefreshCallback refresh = nullptr;
    void *data = nullptr;
    int width = 8, height = 4;
    // Set while the widget is attached. attach refuses a second attach, and teardown expects 0.
    int attached = 0;
    std::function<void()> repaint; // sends the whole display; nothing when empty
    // Each size passed to resize, in the order it came.
    std::vector<std::pair<int, int>> resized;
    int imageReads = 0, imageReleases = 0;
    std::vector<uint32_t> image; // the host image's pixels (rows of width)
} g;

// The handle is the address of g, which lets MasksBitmapsAndImages pass &g as an image handle.
KsDisplay *const kHandle = reinterpret_cast<KsDisplay *>(&g);

// Only display 1 exists, and it can be attached by one widget at a time. Its current size is
// returned through width and height.
KsDisplay *attach(int number, KsRefreshCallback refresh, void *data, int *width, int *height)
{
    if (number != 1 || g.attached) return nullptr;
    g.refresh = refresh;
    g.data = data;
    g.attached = 1;
    *width = g.width;
    *height = g.height;
    return kHandle;
}
void detach(KsDisplay *) { g.attached = 0; }
// Records every resize and adopts the new size, so later areas and rows use it.
int resize(KsDisplay *, int width, int height)
{
    g.resized.push_back({width, height});
    g.width = width;
    g.height = height;
    return 0;
}
// Runs whatever the test scripted. With nothing set, it sends nothing.
int repaint(KsDisplay *)
{
    if (g.repaint) g.repaint();
    return 0;
}
int post(KsDisplay *, int, const KsInputRecord *) { return 0; }
// Counts the read and describes g.image as width by height pixels with width pixels per row. The
// last value is 0.
const uint32_t *readImage(KsImage *, KsPixelInfo *info)
{
    g.imageReads++;
    *info = KsPixelInfo{g.width, g.height, g.width, 0};
    return g.image.data();
}
// Counted so that tests can check that every read is matched by a release.
void releaseImage(KsImage *) { g.imageReleases++; }

// A refresh of kind 0 over the area x, y, w, h of a source at the same place.
KsRefreshInfo area(void *source, intptr_t kind, intptr_t format, int x, int y, int w, int h)
{
    // The source block has the display's height and row length. For example, area(buf, kind,
    // format, 3, 1, 2, 1) copies source pixels (3, 1) and (4, 1) onto the same screen pixels.
    KsRefreshInfo info{};
    info.source = source;
    info.sourceKind = kind;
    info.sourceHeight = g.height;
    info.pixelsPerRow = g.width;
    info.format = format;
    info.sourceX = info.destX = x;
    info.sourceY = info.destY = y;
    info.width = w;
    info.height = h;
    return info;
}

class KestruneWidget : public PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        // g is reset before the callbacks are installed, so no state carries over from an earlier
        // test.
        g = Display{};
        host.display.attachDisplay = attach;
        host.display.detachDisplay = detach;
        host.display.resizeDisplay = resize;
        host.display.repaintDisplay = repaint;
        host.display.postDisplayInput = post;
        host.graphics.readImagePixels = readImage;
        host.graphics.releaseImagePixels = releaseImage;
        ASSERT_TRUE(fl_create_private_classes());
    }
    void TearDown() override
    {
        if (app.app) tk::disposeObject(app.app);
        // Disposing the application must have called detach.
        EXPECT_EQ(g.attached, 0) << "disposal detaches";
        fl_delete_private_classes();
        EXPECT_TRUE(host.held.empty()) << host.held.size() << " host blocks still held";
        PluginTest::TearDown();
        tk::resetWorld();
    }
    // The widget on display 1, alone in an open window.
    tk::Object *show()
    {
        // Private class 2 is the Kestrune widget, and tag KestruneDisplay 1 picks the host's only
        // display.
        widget = tk::newObject(fl_private_class(2), tk::TagList{{fl_tag::KestruneDisplay, 1}}.data());
        if (!widget) return nullptr;
        app = tk::test::makeApp({widget});
        // Paints the whole display black with colour 0, so pixels outside any later area read back
        // as 000000.
        const KsRefreshRect black{0, 0, g.width, g.height, 0};
        refresh(KS_REFRESH_RECT, &black);
        return widget;
    }
    uint32_t pixel(int x, int y)
    {
        const tk::Rect in = tk::innerBox(widget);
        return tk::windowPixel(app.window, in.x + x, in.y + y);
    }
    std::string row(int y, int width)
    {
        std::string s;
        for (int x = 0; x < width; x++) {
            char text[8];
            // Each pixel becomes six uppercase hex digits and a space. Expected row strings are
            // written in that form.
            std::snprintf(text, sizeof text, "%06X ", unsigned(pixel(x, y)));
            s += text;
        }
        return s;
    }
    // Calls the widget's callback with its own data, the way the host would.
    void refresh(int kind, const void *data) { g.refresh(g.data, kind, data); }
    // A full draw makes the widget ask for a repaint, so g.repaint scripts what arrives during the
    // draw.
    void fullDraw() { tk::redraw(widget, tk::kDrawObject); }

    tk::test::App app;
    tk::Object *widget = nullptr;
};

TEST_F(KestruneWidget, CreationNeedsADisplay)
{
    EXPECT_EQ(tk::newObject(fl_private_class(2), tk::TagList{}.data()), nullptr) << "no Display";
    EXPECT_EQ(tk::newObject(fl_private_class(2), tk::TagList{{fl_tag::KestruneDisplay, 2}}.data()), nullptr)
        << "a number the host has no display for";
    ASSERT_NE(show(), nullptr);
    // The handle tag gives back the handle returned by attach.
    EXPECT_EQ(tk::getOr(widget, fl_tag::KestruneHandle, 0), reinterpret_cast<tk::Word>(kHandle));
    const tk::Rect in = tk::innerBox(widget);
    EXPECT_EQ(in.width, 8);
    EXPECT_EQ(in.height, 4);
}

TEST_F(KestruneWidget, RawBuffersOfEveryFormat)
{
    ASSERT_NE(show(), nullptr);
    // Two pixels per format: the colour as the format holds it, read back as the screen shows it.
    struct Case {
        int format;      // the host's number
        // Format 10 has no layer numbering. It is written as native 32-bit words with alpha 0xFF,
        // and its colours are expected exactly.
        int layerFormat; // the same bytes in the layer's numbering (-1: words in the machine's order)
    } const cases[] = {
        {0, tk::kPixRgb15}, {1, tk::kPixBgr15},   {2, tk::kPixRgb15Pc}, {3, tk::kPixBgr15Pc}, {4, tk::kPixRgb16},
        {5, tk::kPixBgr16}, {6, tk::kPixRgb16Pc}, {7, tk::kPixBgr16Pc}, {8, tk::kPixRgb24},   {9, tk::kPixBgr24},
        {10, -1},           {11, tk::kPixBgra32}, {12, tk::kPixRgba32}, {13, tk::kPixArgb32}};
    const uint32_t colours[2] = {0xF08010, 0x2040C0};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        const int bytes = c.layerFormat < 0 ? 4 : tk::bytesPerPixel(c.layerFormat);
        std::vector<uint8_t> buffer(size_t(g.width) * g.height * bytes, 0);
        for (int i = 0; i < 2; i++) {
            // Row 1 starts at width pixels, so x 3 and x 4 lie at (8 + 3 + i) pixels times the
            // size of one pixel.
            uint8_t *at = buffer.data() + (size_t(g.width) + 3 + i) * bytes; // row 1, x 3 and 4
            if (c.layerFormat < 0) {
                const uint32_t word = 0xFF000000 | colours[i];
                std::memcpy(at, &word, 4);
            } else {
                tk::storePixel(at, c.layerFormat, tk::packColour(colours[i], c.layerFormat));
            }
        }
        const KsRefreshInfo info = area(buffer.data(), KS_SOURCE_PIXELS, c.format, 3, 1, 2, 1);
        refresh(KS_REFRESH_AREA, &info);
        for (int i = 0; i < 2; i++) {
            const uint32_t want = c.layerFormat < 0
                                      ? colours[i]
                                      : tk::pixelToRgb(c.layerFormat, tk::packColour(colours[i], c.layerFormat));
            EXPECT_EQ(pixel(3 + i, 1), want) << "pixel " << i;
        }
        // Only the two pixels of the area may change.
        EXPECT_EQ(pixel(2, 1), 0u) << "left of the area";
        EXPECT_EQ(pixel(5, 1), 0u) << "right of the area";
        // Clears to black again before the next format.
        const KsRefreshRect clear{0, 0, 8, 4, 0};
        refresh(KS_REFRESH_RECT, &clear);
    }
    // A format outside 0 to 13 draws nothing.
    std::vector<uint32_t> white(32, 0xFFFFFFFF);
    // Format 14 is outside the host's range, so the area is not drawn and pixel (0, 0) stays
    // black.
    const KsRefreshInfo bad = area(white.data(), KS_SOURCE_PIXELS, 14, 0, 0, 8, 4);
    refresh(KS_REFRESH_AREA, &bad);
    EXPECT_EQ(pixel(0, 0), 0u);
}

TEST_F(KestruneWidget, MasksBitmapsAndImages)
{
    ASSERT_NE(show(), nullptr);
    // One bit per pixel, most significant first: only x 0 and 2 of each row.
    std::vector<uint8_t> mask(size_t(g.height) * 2, 0xA0);
    std::vector<uint32_t> red(32, 0xFFFF0000);
    KsRefreshInfo masked = area(red.data(), KS_SOURCE_PIXELS, KS_PIXEL_FORMAT_ARGB32, 0, 0, 4, 1);
    masked.mask = mask.data();
    masked.maskBytesPerRow = 2;
    refresh(KS_REFRESH_AREA, &masked);
    EXPECT_EQ(row(0, 4), "FF0000 000000 FF0000 000000 ");

    tk::BitMap *bitmap = tk::allocBitMap(g.width, g.height, tk::kPixArgb32);
    ASSERT_NE(bitmap, nullptr);
    tk::BitMapLock lock;
    ASSERT_EQ(tk::lockBitMap(bitmap, &lock), 0);
    for (int y = 0; y < g.height; y++)
        for (int x = 0; x < g.width; x++)
            tk::storePixel(lock.address + y * lock.bytesPerRow + x * 4, lock.format, 0xFF00FF00);
    tk::unlockBitMap(bitmap);
    // Source kind bitmap, with format 0. This blit covers x 0 to 3 of row 1, and x 4 stays black.
    KsRefreshInfo blit = area(bitmap, KS_SOURCE_BITMAP, 0, 0, 1, 4, 1);
    refresh(KS_REFRESH_AREA, &blit);
    EXPECT_EQ(row(1, 5), "00FF00 00FF00 00FF00 00FF00 000000 ");
    // The same blit moved to row 2, now with the mask, so only x 0 and x 2 change.
    blit.sourceY = blit.destY = 2;
    blit.mask = mask.data();
    blit.maskBytesPerRow = 2;
    refresh(KS_REFRESH_AREA, &blit);
    EXPECT_EQ(row(2, 4), "00FF00 000000 00FF00 000000 ") << "a masked blit";

    g.image.assign(32, 0xFF0000FF);
    const KsRefreshInfo image = area(nullptr, KS_SOURCE_IMAGE, 0, 1, 3, 2, 1);
    KsRefreshInfo withImage = image;
    // The source is the image handle that readImage receives.
    withImage.source = &g; // any handle: the host reads its image by it
    refresh(KS_REFRESH_AREA, &withImage);
    EXPECT_EQ(row(3, 4), "000000 0000FF 0000FF 000000 ") << "a host image";
    EXPECT_EQ(g.imageReads, 1);
    // One read and one release, both during the refresh.
    EXPECT_EQ(g.imageReleases, 1) << "the image's pixels go back at once";
    tk::freeBitMap(bitmap);
}

// Three areas during one full draw, overlapping, each sent from the same buffer
// changed in between: the first is drawn from the buffer as it is when the draw
// ends, the later ones from their own copies, in the order they came.
TEST_F(KestruneWidget, AreasOfAFullDrawQueueInOrderWithCopies)
{
    ASSERT_NE(show(), nullptr);
    std::vector<uint32_t> buffer(32);
    tk::BitMap *bitmap = tk::allocBitMap(g.width, g.height, tk::kPixArgb32);
    ASSERT_NE(bitmap, nullptr);
    const auto paint = [&](uint32_t argb) {
        std::fill(buffer.begin(), buffer.end(), argb);
        tk::BitMapLock lock;
        tk::lockBitMap(bitmap, &lock);
        for (int i = 0; i < g.width * g.height; i++) tk::storePixel(lock.address + i * 4, lock.format, argb);
        tk::unlockBitMap(bitmap);
        g.image.assign(32, argb);
    };
    struct Case {
        const char *name;
        intptr_t kind;
        void *source;
    } const cases[] = {{"raw buffers", KS_SOURCE_PIXELS, buffer.data()},
                       {"toolkit bitmaps", KS_SOURCE_BITMAP, bitmap},
                       {"host images", KS_SOURCE_IMAGE, &g}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        g.repaint = [&] {
            const uint32_t colours[3] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
            for (int i = 0; i < 3; i++) {
                paint(colours[i]);
                const KsRefreshInfo info = area(c.source, c.kind, KS_PIXEL_FORMAT_ARGB32, i * 2, 0, 4, 2);
                refresh(KS_REFRESH_AREA, &info);
            }
            // Area i covers x 2i to 2i+3. The first area is drawn from the buffer as it now is,
            // white. The later areas are drawn from their green and blue copies, the later one
            // over the earlier, which gives two white, two green and four blue pixels in row 0.
            paint(0xFFFFFFFF); // what the host holds when the draw comes to the queue
        };
        fullDraw();
        EXPECT_EQ(row(0, 8), "FFFFFF FFFFFF 00FF00 00FF00 0000FF 0000FF 0000FF 0000FF ");
        EXPECT_EQ(row(2, 8), "000000 000000 000000 000000 000000 000000 000000 000000 ") << "rows outside the areas";
        const KsRefreshRect clear{0, 0, 8, 4, 0};
        // Clears to black before the next kind of source.
        refresh(KS_REFRESH_RECT, &clear);
    }
    EXPECT_EQ(g.imageReads, g.imageReleases) << "every image read is given back";
    tk::freeBitMap(bitmap);
}

TEST_F(KestruneWidget, PaletteScreenDrawsThroughPensGivenBackWhenHidden)
{
    ASSERT_EQ(tk::configureScreen(640, 480, 8, tk::kPixLut8), 0);
    // The pen count before the widget exists, compared below once the window has closed.
    const int before = tk::pensInUse(&tk::screen().colours);
    ASSERT_NE(show(), nullptr);
    // A rectangle in colour 0x3366CC. On the palette screen it needs a pen, like the green area
    // after it.
    const KsRefreshRect rect{1, 1, 2, 2, 0x3366CC};
    refresh(KS_REFRESH_RECT, &rect);
    EXPECT_EQ(pixel(1, 1), 0x3366CCu);
    std::vector<uint32_t> green(32, 0xFF00C000);
    const KsRefreshInfo info = area(green.data(), KS_SOURCE_PIXELS, KS_PIXEL_FORMAT_ARGB32, 4, 0, 2, 2);
    refresh(KS_REFRESH_AREA, &info);
    EXPECT_EQ(pixel(4, 0), 0x00C000u);
    EXPECT_GT(tk::pensInUse(&tk::screen().colours), before);
    // Closing the window must give back every pen the widget took.
    tk::set(app.window, tk::attr::WinOpen, 0);
    EXPECT_EQ(tk::pensInUse(&tk::screen().colours), before) << "closing the window gives the pens back";
}

TEST_F(KestruneWidget, SizeFollowsTheWidgetUnlessFixed)
{
    ASSERT_NE(show(), nullptr);
    // With no Width given, the display keeps its size and resize is never called.
    EXPECT_TRUE(g.resized.empty()) << "the widget has the display's size";
    const tk::MinMax fixed = tk::queryMinMax(widget);
    EXPECT_EQ(fixed.maxWidth - fixed.minWidth, 0) << "fixed by default";
    tk::disposeObject(app.app);
    app = {};
    widget =
        tk::newObject(fl_private_class(2),
                      tk::TagList{{fl_tag::KestruneDisplay, 1}, {fl_tag::FixWidth, 0}, {tk::attr::Width, 20}}.data());
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(g.resized.size(), 1u);
    // The height stays 4, which is the display's height.
    EXPECT_EQ(g.resized[0], std::make_pair(20, 4)) << "a Width at creation resizes the display";
    const tk::MinMax grows = tk::queryMinMax(widget);
    EXPECT_GT(grows.maxWidth, grows.minWidth) << "FixWidth false lets it grow";
    EXPECT_EQ(grows.maxHeight, grows.minHeight);
    // The widget is put into an application so that teardown disposes it and the detach check
    // holds.
    app = tk::test::makeApp({widget});
}

} // namespace
