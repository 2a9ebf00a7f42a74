// The few calls the requesters make against the layer order: they reach the
// desktop only through this table, which desktop/upcalls.cpp fills. Each
// entry is the desktop function of the same name (toolkit/desktop.h).
#pragma once

#include "toolkit/rastport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

struct BitMap;
struct Object;

struct RequesterUpcalls {
    bool (*desktopShown)();
    int (*desktopChooseButton)(const char *title, const char *body, const std::vector<std::string> &labels,
                               const BitMap *picture, const Rect &area, const std::vector<Rect> &parts,
                               const std::vector<uint32_t> &keys, int defaultIndex, int cancelIndex, Object *owner);
    int (*desktopFileRequest)(const char *title, const char *initial, const char *pattern, bool drawersOnly,
                              bool saveMode, std::string *result);
    int (*desktopFontRequest)(const char *title, const char *initial, std::string *result);
    int (*desktopColourRequest)(const char *title, uint32_t initialRgb, uint32_t *rgb);
};

extern const RequesterUpcalls kRequesterUpcalls;

} // namespace tk
