// The colour requester on the desktop, built from the layer's own widgets:
// a slider for each of red, green and blue (0 to 255) preset from the
// initial colour, the colour as "#RRGGBB" following them, and OK and
// Cancel. OK answers the colour as 0xRRGGBB.
#include "presenter.h"

#include "desktop/dialogs.h"
#include "toolkit/attributes.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"
#include "toolkit/taglist.h"
#include "toolkit/theme.h"

#include <cstdio>
#include <vector>

namespace tk {

namespace {

// The loop's own reply, numbered from kModalOwn so it cannot clash with accept or cancel; each
// slider sends it on every change of its value.
enum Reply : Word { kReplyMoved = kModalOwn };

// Worked example: 0x336699 shifted right by 16, 8 and 0 and masked with 0xFF gives red 0x33, green
// 0x66 and blue 0x99.
constexpr int kShifts[3] = {16, 8, 0}; // red, green, blue in 0xRRGGBB
constexpr const char *kLabels[3] = {"Red", "Green", "Blue"};

uint32_t sliderColour(Object *const sliders[3])
{
    uint32_t rgb = 0;
    // Each value is masked to eight bits and shifted into place, and a slider with no value counts
    // as 0; values 51, 102 and 153 give 0x336699.
    for (int i = 0; i < 3; ++i) rgb |= uint32_t(getOr(sliders[i], attr::NumericValue, 0) & 0xFF) << kShifts[i];
    return rgb;
}

void showColour(Object *shown, uint32_t rgb)
{
    char text[16];
    // Masking to 24 bits keeps the text at six hex digits, so "#" plus six digits plus the
    // terminator fits in the buffer.
    snprintf(text, sizeof text, "#%06X", unsigned(rgb & 0xFFFFFF));
    set(shown, attr::TextContents, reinterpret_cast<Word>(text));
}

} // namespace

// Answers 1 with *rgb set on OK, 0 on Cancel with *rgb untouched, or -1 when the modal window
// cannot be begun or opened.
int desktopColourRequest(const char *title, uint32_t initialRgb, uint32_t *rgb)
{
    Modal m;
    if (!beginModal(m)) return -1;
    Object *sliders[3] = {};
    std::vector<TagItem> rows;
    for (int i = 0; i < 3; ++i) {
        sliders[i] = newObject("Slider.mui", TagList{{attr::NumericMin, 0},
                                                     {attr::NumericMax, 255},
                                                     {attr::NumericValue, (initialRgb >> kShifts[i]) & 0xFF},
                                                     {attr::CycleChain, 1}}
                                                 .data());
        Object *label = newObject("Text.mui", TagList{{attr::TextContents, reinterpret_cast<Word>(kLabels[i])}}.data());
        rows.push_back({attr::GroupChild, reinterpret_cast<Word>(label)});
        rows.push_back({attr::GroupChild, reinterpret_cast<Word>(sliders[i])});
        modalReply(m, sliders[i], attr::NumericValue, kEveryTime, kReplyMoved);
    }
    // Two columns put each label on one row beside its slider, in the order the children were
    // pushed.
    rows.push_back({attr::GroupColumns, 2});
    // kTagDone ends the tag list, so it must be the last row before Group.mui reads the list.
    rows.push_back({kTagDone, 0});
    Object *grid = newObject("Group.mui", rows.data());
    Object *shown = newObject(
        "Text.mui", TagList{{attr::Frame, kFrameText}, {attr::TextPreParse, reinterpret_cast<Word>("\033c")}}.data());
    showColour(shown, initialRgb);
    Object *buttons = newObject(
        "Group.mui", TagList{{attr::GroupHoriz, 1},
                             {attr::GroupChild, reinterpret_cast<Word>(modalButton(m, "_OK", kModalAccept))},
                             {attr::GroupChild, reinterpret_cast<Word>(modalButton(m, "_Cancel", kModalCancel))}}
                         .data());
    Object *root = newObject("Group.mui", TagList{{attr::GroupChild, reinterpret_cast<Word>(grid)},
                                                  {attr::GroupChild, reinterpret_cast<Word>(shown)},
                                                  {attr::GroupChild, reinterpret_cast<Word>(buttons)}}
                                              .data());
    if (!openModal(m, title, root, 360, 0, sliders[0])) return -1;

    int answer = -1;
    // modalInput answers that match no case leave the answer negative, so the loop just waits
    // again.
    while (answer < 0) {
        switch (modalInput(m)) {
        case kModalCancel: answer = 0; break;
        case kReplyMoved: showColour(shown, sliderColour(sliders)); break;
        case kModalAccept:
            *rgb = sliderColour(sliders);
            answer = 1;
            break;
        }
    }
    // Reached on both OK and Cancel, so the modal is ended before any answer is returned.
    endModal(m);
    return answer;
}

} // namespace tk
