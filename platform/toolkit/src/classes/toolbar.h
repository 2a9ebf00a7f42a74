// The button bar (TheBar.mcc) shared between its input side (toolbar.cpp)
// and its geometry and drawing (toolbar_draw.cpp).
#pragma once

#include "toolkit/rastport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

struct Object;
struct MinMax;

struct ToolbarData {
    bool horiz = true;
    int viewMode = 0; // 0 picture above text, 1 picture, 2 text
    long hover = -1;  // the button under the pointer
    long pressed = -1;
    bool pressedInside = false; // the pointer is still over the pressed button
};

// A button's label split into its picture (the inline image code in front)
// and its text.
struct ButtonFace {
    uint32_t image = 0;
    std::string text;
};
ButtonFace buttonFace(const char *label);

// The boxes of the buttons, relative to the bar's top-left corner.
std::vector<Rect> toolbarButtonBoxes(Object *bar, const ToolbarData *d);
// The bar's sizes: as long as its buttons along, fixed across.
void toolbarMinMax(Object *bar, const ToolbarData *d, MinMax *mm);
void drawToolbar(Object *bar, const ToolbarData *d);

} // namespace tk
