// The Popcolor: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"
#include "../../core/script_values.h"
#include "../creation.h"
#include "toolkit/object.h"
#include "toolkit/theme.h"

#include <cstring>

using namespace fl_rows;

namespace {

// The attributes of the Popcolor ("Poppen.mui")
AttributeRow kPopcolorAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::PenTitle, "Title", TEXT, nullptr, 0, 0, I | LINE},
    {tk::attr::PenSpec, "RGB", COLOR, nullptr, 0, EVERY, I | S | G | N},
    {fl_tag::PopcolorFixedText, nullptr, TEXT, "Dummy", 0, 0, FIXED},
    {tk::attr::Font, nullptr, NUMBER, nullptr, -7, 0, FIXED},
    {},
};

// RGB reports the pen's colour as one number.
bool colour_value(const FlNotification *n, uintptr_t *value)
{
    // The row's name is checked before strcmp so a nameless row never reaches it; any row other
    // than "RGB" returns false and is left to the general path.
    if (!n->row->name || std::strcmp(n->row->name, "RGB") != 0) return false;
    // PenRgb's value is used as a pointer to the colour's words: a 0 is reported as 0 without
    // being read, and any other value is folded into one number by fl_collect_colour.
    const uintptr_t colour = tk::getOr(n->element->object, tk::attr::PenRgb, 0);
    *value = colour ? fl_collect_colour(reinterpret_cast<const uint32_t *>(colour)) : 0;
    return true;
}

// Adds a button frame to the creation tags; the 0 return lets creation go on, since the build
// hooks pass a nonzero code on as an error.
int prepare_popup(FlRecord *, FlCreation *c)
{
    fl_creation_add(c, tk::attr::Frame, tk::kFrameButton);
    return 0;
}

} // namespace

// Ties the Popcolor's table to its rawValue hook, which reports RGB, and its prepare hook; it has
// no method table.
const FlClassDef fl_popcolor_class = {
    .number = FL_CLASS_POPCOLOR,
    .registry = {"Poppen.mui", "Popcolor", 0, kPopcolorAttributes, nullptr, NO, FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .rawValue = colour_value,
    .layerClass = "Poppen.mui",
    .privateClass = 17,
    .prepare = prepare_popup,
};
