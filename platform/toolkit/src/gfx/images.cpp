// The registry of inline images, kept in the world so both modules that
// link the layer see the same keys.
#include "toolkit/images.h"

#include "base/world.h"

namespace tk {

uint32_t registerImage(int width, int height, const uint32_t *argb, long mod)
{
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || !argb || mod < width) return 0;
    ImagesState &i = world().images;
    InlineImage *image = new InlineImage;
    image->width = width;
    image->height = height;
    image->argb.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image->argb[size_t(y) * size_t(width) + size_t(x)] = argb[long(y) * mod + x];
    // Key 0 means "none"; keys count up and are not handed out twice.
    if (i.nextKey == 0) i.nextKey = 1;
    const uint32_t key = i.nextKey++;
    i.byKey[key] = image;
    return key;
}

bool unregisterImage(uint32_t key)
{
    ImagesState &i = world().images;
    auto it = i.byKey.find(key);
    if (it == i.byKey.end()) return false;
    delete it->second;
    i.byKey.erase(it);
    return true;
}

const InlineImage *findImage(uint32_t key)
{
    ImagesState &i = world().images;
    auto it = i.byKey.find(key);
    return it == i.byKey.end() ? nullptr : it->second;
}

size_t registeredImages() { return world().images.byKey.size(); }

void ImagesState::reset()
{
    for (auto &entry : byKey) delete entry.second;
    byKey.clear();
    nextKey = 1;
}

} // namespace tk
