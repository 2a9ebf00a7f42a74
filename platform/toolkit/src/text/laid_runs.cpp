// The run cache and the measuring of a line's runs.
#include "text/laid_runs.h"

#include "text/fonts.h"
#include "toolkit/charset.h"
#include "toolkit/images.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace tk {

namespace {

PangoLayout *runLayout(PangoContext *context, const TextRun &run, int font, const std::string &utf8)
{
    PangoLayout *layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, fontDescription(font, run.bold, run.italic));
    pango_layout_set_text(layout, utf8.c_str(), int(utf8.size()));
    if (run.underline) {
        PangoAttrList *attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    return layout;
}

// A layout holds its text's glyphs, so the cache is bounded by an estimate
// of the bytes it holds as well as by the number of runs; past either it
// starts again. A run longer than a widget's usual text is laid out each time
// it is measured (the picture of the text it is drawn in is still kept).
constexpr size_t kCachedRuns = 16384;
constexpr size_t kCachedBytes = size_t(4) << 20;
constexpr size_t kLongestCachedRun = size_t(4) << 10;

// What a cached run holds: pango's layout (its object, lines and items, about
// 250 bytes) with about 32 bytes for each byte of text (its glyphs, their
// clusters and the text's character attributes, measured with the allocator's
// statistics), and the key twice (the map's and the layout's copy of the
// text) in a node of the map.
constexpr size_t kLayoutBytes = 256, kLayoutBytesPerTextByte = 32, kEntryBytes = 64;

size_t entryBytes(const std::string &key)
{
    return kLayoutBytes + kEntryBytes + key.size() * (kLayoutBytesPerTextByte + 2);
}

struct RunCache {
    std::unordered_map<std::string, CachedRun> byKey;
    size_t bytes = 0;   // estimated, of every entry in byKey
    CachedRun uncached; // the last long run, freed when the next one comes
    void dropRuns();
};

// Every entry goes; the map keeps its buckets for the runs that come next.
void RunCache::dropRuns()
{
    for (auto &entry : byKey) g_object_unref(entry.second.layout);
    byKey.clear();
    bytes = 0;
}

RunCache &runCache()
{
    static RunCache cache;
    return cache;
}

} // namespace

const CachedRun &laidRun(const TextRun &run, int font, bool antialias)
{
    RunCache &cache = runCache();
    std::string key{char('0' + font), char('0' + (run.bold ? 1 : 0) + (run.italic ? 2 : 0) + (run.underline ? 4 : 0) +
                                           (antialias ? 8 : 0))};
    const std::string utf8 = toUtf8(run.text); // the system character set may change between calls
    key += utf8;
    if (auto found = cache.byKey.find(key); found != cache.byKey.end()) return found->second;
    CachedRun laid;
    laid.layout = runLayout(textContext(antialias), run, font, utf8);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(laid.layout, nullptr, &logical);
    laid.width = logical.width;
    laid.baseline = pango_layout_get_baseline(laid.layout) / PANGO_SCALE;
    if (key.size() > kLongestCachedRun) {
        if (cache.uncached.layout) g_object_unref(cache.uncached.layout);
        cache.uncached = laid;
        return cache.uncached;
    }
    const size_t bytes = entryBytes(key);
    if (cache.byKey.size() >= kCachedRuns || cache.bytes + bytes > kCachedBytes) cache.dropRuns();
    cache.bytes += bytes;
    return cache.byKey.emplace(std::move(key), laid).first->second;
}

void releaseLaidRuns()
{
    RunCache &cache = runCache();
    cache.dropRuns();
    std::unordered_map<std::string, CachedRun>().swap(cache.byKey); // its buckets too
    if (cache.uncached.layout) g_object_unref(cache.uncached.layout);
    cache.uncached = {};
}

LaidLine measureLine(const TextLine &line, int font)
{
    LaidLine laid;
    laid.height = fontHeight(font);
    laid.baseline = fontBaseline(font);
    for (const TextRun &run : line.runs) {
        LaidRun r;
        if (run.image || run.text.empty()) {
            r.image = run.image ? findImage(run.image) : nullptr;
            if (r.image) {
                r.width = r.image->width + kImageGap;
                laid.height = std::max(laid.height, r.image->height);
            }
        } else if (run.tabStop > 0) {
            r.width = int(tabAdvance(laid.width, run.tabStop));
        } else {
            r.width = laidRun(run, font, true).width; // measured smooth on every screen
        }
        laid.width += r.width;
        laid.runs.push_back(r);
    }
    // Taller images push the text's baseline down to the middle of the line.
    laid.baseline += (laid.height - fontHeight(font)) / 2;
    return laid;
}

} // namespace tk
