#include "text/fonts.h"

#include "gfx/theme.h"
#include "toolkit/text.h"
#include "toolkit/theme.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <locale.h>

#include <cmath>
#include <string>
#include <thread>

namespace tk {

namespace {

constexpr const char *kFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr const char *kFontFiles[] = {
    "DejaVuSans.ttf",     "DejaVuSans-Bold.ttf",     "DejaVuSans-Oblique.ttf",     "DejaVuSans-BoldOblique.ttf",
    "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf", "DejaVuSansMono-BoldOblique.ttf",
};
constexpr double kResolution = 96.0;
constexpr int kKinds = 4;

struct Fonts {
    PangoFontMap *map = nullptr;
    PangoContext *smooth = nullptr, *sharp = nullptr;
    PangoFontDescription *descriptions[kKinds][2][2] = {};
    // A kind's line height and baseline, measured when first asked for
    // (0 until then): each measurement makes pango match and sort the
    // system's fonts for that face.
    int lineHeight[kKinds] = {}, baseline[kKinds] = {};
};

PangoContext *makeContext(PangoFontMap *map, bool antialias)
{
    PangoContext *context = pango_font_map_create_context(map);
    cairo_font_options_t *options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(context, kResolution);
    return context;
}

void measure(Fonts &f, int kind)
{
    PangoFontMetrics *metrics = pango_context_get_metrics(f.smooth, f.descriptions[kind][0][0], nullptr);
    const int ascent = PANGO_PIXELS_CEIL(pango_font_metrics_get_ascent(metrics));
    const int descent = PANGO_PIXELS_CEIL(pango_font_metrics_get_descent(metrics));
    pango_font_metrics_unref(metrics);
    f.baseline[kind] = ascent;
    f.lineHeight[kind] = ascent + descent;
}

void build(Fonts &f)
{
    // The system's fonts stand behind the DejaVu faces, so a character DejaVu
    // lacks (CJK, for one) is drawn from a font that has it. That is the
    // process's own configuration (loaded here from the system's cache when
    // nobody loaded it yet): pango's font map waits for it to be loaded before
    // its first match, so a second copy would be loaded twice over.
    FcConfig *config = FcConfigReference(nullptr);
    if (!config) config = FcConfigCreate();
    for (const char *file : kFontFiles)
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8 *>((std::string(kFontDir) + file).c_str()));
    f.map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(f.map), config);
    FcConfigDestroy(config);
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(f.map), kResolution);
    f.smooth = makeContext(f.map, true);
    f.sharp = makeContext(f.map, false);
    const char *families[kKinds] = {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Sans", "DejaVu Sans"};
    const int sizes[kKinds] = {12, 12, 12, 16};
    for (int kind = 0; kind < kKinds; ++kind)
        for (int bold = 0; bold < 2; ++bold)
            for (int italic = 0; italic < 2; ++italic) {
                PangoFontDescription *d = pango_font_description_new();
                pango_font_description_set_family(d, families[kind]);
                pango_font_description_set_absolute_size(d, std::round(sizes[kind] * lookScale() * PANGO_SCALE));
                pango_font_description_set_weight(d,
                                                  bold || kind == kFontTitle ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
                pango_font_description_set_style(d, italic ? PANGO_STYLE_OBLIQUE : PANGO_STYLE_NORMAL);
                f.descriptions[kind][bold][italic] = d;
            }
}

// The fonts are built once, by the first caller or by the warm-up thread; the
// layer's thread takes them over from the warm-up when it first needs them.
struct Warmup {
    Fonts fonts;
    std::thread thread;
    bool taken = false; // the layer's thread has the fonts (only it reads or writes this)
    ~Warmup()
    {
        if (thread.joinable()) thread.join();
    }
};

Warmup &warmup()
{
    static Warmup w;
    return w;
}

Fonts &fonts()
{
    Warmup &w = warmup();
    if (w.taken) return w.fonts;
    if (w.thread.joinable())
        w.thread.join();
    else
        build(w.fonts);
    w.taken = true;
    return w.fonts;
}

int kindOf(int font) { return font >= 0 && font < kKinds ? font : kFontNormal; }

Fonts &measured(int kind)
{
    Fonts &f = fonts();
    if (!f.lineHeight[kind]) measure(f, kind);
    return f;
}

} // namespace

void warmFonts()
{
    Warmup &w = warmup();
    if (w.taken || w.thread.joinable()) return;
    // The thread reads numbers in the locale of now, whatever the caller sets
    // meanwhile (SDL switches the process's locale while it opens the X input
    // method; fontconfig reads its configuration's numbers by the locale).
    locale_t now = duplocale(LC_GLOBAL_LOCALE);
    w.thread = std::thread([&w, now] {
        if (now) uselocale(now);
        // The look's scale (the sizes depend on it) may ask the display on a
        // connection of its own: that waits here too, not on the caller.
        build(w.fonts);
        // What every window draws first: its title and its widgets' text.
        measure(w.fonts, kFontTitle);
        measure(w.fonts, kFontNormal);
        if (now) {
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(now);
        }
    });
}

void takeFonts() { fonts(); }

PangoContext *textContext(bool antialias) { return antialias ? fonts().smooth : fonts().sharp; }

const PangoFontDescription *fontDescription(int font, bool bold, bool italic)
{
    return fonts().descriptions[kindOf(font)][bold ? 1 : 0][italic ? 1 : 0];
}

int fontHeight(int font) { return measured(kindOf(font)).lineHeight[kindOf(font)]; }
int fontBaseline(int font) { return measured(kindOf(font)).baseline[kindOf(font)]; }

} // namespace tk
