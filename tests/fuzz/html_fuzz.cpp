// Fuzzes HTML pages: each input is the text of a page in a scratch folder that holds style
// sheets importing each other, a picture, a picture too large, a pipe and a link out of the
// folder. The page is parsed, laid out, drawn, searched and clicked; every input must end
// without a fault, a hang or a leak, and must read nothing outside the folder.
#include "html/page.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tk {

// The layer's text context, made here from the default font map: the fuzzer builds the HTML
// sources alone, without the rest of the layer.
PangoContext *textContext(bool)
{
    static PangoContext *context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    return context;
}

} // namespace tk

namespace {

void writeFile(const std::string &path, const std::string &bytes)
{
    if (FILE *f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

// A PNG header claiming this size, with no pixels after it.
std::string pngHeader(unsigned width, unsigned height)
{
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (unsigned v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) png += char((v >> shift) & 0xFF);
    return png + std::string("\x08\x06\0\0\0", 5);
}

// The scratch folder, made once.
const std::string &scratch()
{
    static const std::string folder = [] {
        char name[] = "/tmp/html_fuzz.XXXXXX";
        std::string made = mkdtemp(name) ? name : "/tmp";
        writeFile(made + "/a.css", "@import url(b.css);\np { color: red; font-size: 40px }\n");
        writeFile(made + "/b.css",
                  "@import url(a.css);\ntd { border: 1px solid blue }\n.x { background: url(p.png) }\n");
        writeFile(made + "/huge.png", pngHeader(20000, 20000));
        writeFile(made + "/p.png", pngHeader(2, 2));
        mkdir((made + "/sub").c_str(), 0700);
        writeFile(made + "/sub/page.html", "<p>below</p>");
        mkfifo((made + "/fifo").c_str(), 0600);
        symlink("/etc/hostname", (made + "/out.css").c_str());
        return made;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string &folder = scratch();
    const std::string html(reinterpret_cast<const char *>(data), size);
    tk::html::Page page;
    // An input starting with 'c' stands for the start of a longer page (shown with its note).
    page.show(html, "file://" + folder + "/page.html", folder, {"file://" + folder + "/sub/page.html"},
              size > 0 && data[0] == 'c');
    page.layout(320, 240);
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 240);
    cairo_t *cr = cairo_create(surface);
    page.draw(cr, 0, 0, 320, 240);
    page.draw(cr, 0, page.height() / 2, 320, 240);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    std::string url, target;
    page.pointerMove(20, 20, 0, 0);
    page.pointerDown(20, 20, 0, 0);
    page.pointerUp(20, 20, 0, 0, &url, &target);
    page.search("a", false, false);
    page.search("A", true, true);
    page.anchorTop("x");
    return 0;
}
