// Colour maps of palette screens: the fixed colours of the layer, shared
// pens counted per user, and the palette drawing context.
#include "gfx/pens.h"
#include "toolkit/bitmap.h"
#include "toolkit/theme.h"

namespace tk {

namespace {

long distance(uint32_t a, uint32_t b)
{
    const long dr = long((a >> 16) & 0xFF) - long((b >> 16) & 0xFF);
    const long dg = long((a >> 8) & 0xFF) - long((b >> 8) & 0xFF);
    const long db = long(a & 0xFF) - long(b & 0xFF);
    // Weighted squared distance, green weighted most: 0x000000 against 0x010101 gives 3 + 4 + 2 =
    // 9.
    return dr * dr * 3 + dg * dg * 4 + db * db * 2;
}

// A pen is taken when it is fixed or has at least one user.
bool allocated(const ColourMap *map, int pen) { return map->fixed[pen] || map->users[pen] > 0; }

} // namespace

void initColourMap(ColourMap *map, int depth)
{
    *map = ColourMap();
    // Depth 8 or more gives 256 pens, below 1 gives 2, else 2 to the depth (4 gives 16). Theme
    // colours then fill from pen 0, duplicates skipped, as fixed pens; the rest stay free.
    map->size = depth >= 8 ? 256 : (depth < 1 ? 2 : 1 << depth);
    // The theme's colours take the first pens, as far as there is room
    // (a two-colour screen gets the background and the text colour).
    int pen = 0;
    for (int i = 0; i < kThemeColourCount && pen < map->size; ++i) {
        bool known = false;
        for (int p = 0; p < pen; ++p) known = known || map->rgb[p] == kThemeColours[i];
        if (known) continue;
        map->rgb[pen] = kThemeColours[i];
        map->fixed[pen] = true;
        ++pen;
    }
}

// Shares a taken pen of exactly that colour, else takes the first free pen, else the nearest taken
// pen. Every call adds one user, matched by one releasePen.
int obtainBestPen(ColourMap *map, uint32_t rgb)
{
    rgb &= 0xFFFFFF;
    int freePen = -1;
    for (int p = 0; p < map->size; ++p) {
        if (allocated(map, p) && map->rgb[p] == rgb) {
            ++map->users[p];
            return p;
        }
        if (!allocated(map, p) && freePen < 0) freePen = p;
    }
    if (freePen >= 0) {
        map->rgb[freePen] = rgb;
        map->users[freePen] = 1;
        return freePen;
    }
    const int p = nearestPen(map, rgb);
    ++map->users[p];
    return p;
}

void releasePen(ColourMap *map, int pen)
{
    // Out-of-range pens and pens without users are ignored. A fixed pen stays taken even at zero
    // users.
    if (!map || pen < 0 || pen >= map->size || map->users[pen] <= 0) return;
    --map->users[pen];
}

int nearestPen(const ColourMap *map, uint32_t rgb)
{
    // Pen 0 when no pen is taken; ties go to the lowest pen.
    int best = 0;
    long bestDistance = -1;
    for (int p = 0; p < map->size; ++p) {
        if (!allocated(map, p)) continue;
        const long d = distance(map->rgb[p], rgb & 0xFFFFFF);
        if (bestDistance < 0 || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

int pensInUse(const ColourMap *map)
{
    int n = 0;
    for (int p = 0; p < map->size; ++p) n += allocated(map, p) ? 1 : 0;
    return n;
}

// Remembers one pen per colour, so a colour costs the map one user however often it is asked for;
// releaseAll returns each one.
int PenSet::pen(uint32_t rgb)
{
    rgb &= 0xFFFFFF;
    auto it = byColour.find(rgb);
    if (it != byColour.end()) return it->second;
    const int p = obtainBestPen(map, rgb);
    byColour[rgb] = p;
    return p;
}

void PenSet::releaseAll()
{
    for (const auto &entry : byColour) releasePen(map, entry.second);
    byColour.clear();
}

// The context holds the map by pointer, and freePaletteContext releases its pens into that map, so
// the map must outlive the context.
PaletteContext *createPaletteContext(ColourMap *map)
{
    if (!map) return nullptr;
    PaletteContext *context = new PaletteContext;
    context->pens.map = map;
    return context;
}

void freePaletteContext(PaletteContext *context)
{
    if (!context) return;
    context->pens.releaseAll();
    delete context;
}

} // namespace tk
