// The button bar (TheBar.mcc) shared between its input side (toolbar.cpp)
// and its geometry and drawing (toolbar_draw.cpp).
#pragma once

#include "toolkit/rastport.h"
#include "toolkit/text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

struct Object;
struct MinMax;

// A button's label split into its picture (the inline image code in front)
// and its text.
struct ButtonFace {
    uint32_t image = 0;
    std::string text;
};
ButtonFace buttonFace(const char *label);

// What a button shows in the bar's mode, measured.
struct ToolbarFace {
    ButtonFace face;
    int imageWidth = 0, imageHeight = 0; // of the picture when it shows
    TextExtent text;
    bool showImage = false, showText = false;
    int width = 0, height = 0;
};

// The buttons measured and placed once, kept until a label, a button, the
// bar's mode or a layout changes them: a click or a draw finds its buttons
// without measuring every label again.
struct ToolbarCells {
    std::vector<ToolbarFace> faces;
    std::vector<Rect> boxes; // relative to the bar's top-left corner, in order along the bar
    int height = 0, widest = 0;
    unsigned long revision = 0; // the buttons' revision they were made at
    bool valid = false;
};

struct ToolbarData {
    bool horiz = true;
    int viewMode = 0; // 0 picture above text, 1 picture, 2 text
    long hover = -1;  // the button under the pointer
    long pressed = -1;
    bool pressedInside = false; // the pointer is still over the pressed button
    ToolbarCells cells;
};

// Counts the changes of every bar's buttons that change their size (a
// label, a type, a button made or gone): bars measured at an older count
// measure again.
extern unsigned long g_toolbarButtonRevision;

// The buttons measured and placed (made again when out of date).
const ToolbarCells &toolbarCells(Object *bar, ToolbarData *d);
// The button at a point relative to the bar's top-left corner, or -1.
long toolbarButtonAt(Object *bar, ToolbarData *d, int x, int y);
// The bar's sizes: as long as its buttons along, fixed across.
void toolbarMinMax(Object *bar, ToolbarData *d, MinMax *mm);
void drawToolbar(Object *bar, ToolbarData *d);

} // namespace tk
