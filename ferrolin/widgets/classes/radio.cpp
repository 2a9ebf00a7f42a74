// The Radio: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"
#include "../creation.h"
#include "../text_codes.h"
#include "toolkit/theme.h"

using namespace fl_rows;

namespace {

// The attributes of the Radio ("Radio.mui")
AttributeRow kRadioAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::RadioActive, "Active", NUMBER, nullptr, 0, EVERY, I | S | G | N},
    {tk::attr::RadioEntries, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::RadioTitle, "Title", TEXT, nullptr, 0, 0, I | LINE},
    {},
};

// Rewrites the creation tags before the Radio object is made, using the record's own tags and
// entries.
int prepare_radio(FlRecord *record, FlCreation *c)
{
    // The entries tag is moved to the front before the frame tags below are appended.
    fl_creation_to_front(c, tk::attr::RadioEntries);
    // The title stands in a frame around the entries.
    if (const tk::Word title = fl_tag_data(record, fl_tag::RadioTitle)) {
        fl_creation_add(c, tk::attr::FrameTitle, title);
        // Without a title neither tag is added, so an untitled Radio gets no group frame.
        fl_creation_add(c, tk::attr::Frame, tk::kFrameGroup);
    }
    // Unless NoAutoKey is set, each of the entryCount entries goes through
    // fl_drop_shortcut_marker; with NoAutoKey the entries are left as given.
    if (!fl_tag_data(record, fl_tag::NoAutoKey))
        for (size_t i = 0; i < record->entryCount; i++) fl_drop_shortcut_marker(record->entries[i]);
    return 0;
}

} // namespace

// Unlike most classes here it names an entriesTag, the RadioEntries tag that prepare_radio moves
// to the front, and gives no privateClass.
const FlClassDef fl_radio_class = {
    .number = FL_CLASS_RADIO,
    .registry = {"Radio.mui", "Radio", 0, kRadioAttributes, nullptr, YES, FL_KIND_ITEM_LIST, kUnderGroups},
    .traits = FL_TRAIT_WIDGET | FL_TRAIT_NEEDS_ITEM,
    .entriesTag = tk::attr::RadioEntries,
    .layerClass = "Radio.mui",
    .prepare = prepare_radio,
};
