// The preparation step of each class, one row per class: the widget layer
// class that realises it and a function that completes the creation list.
// Private tags the layer does not know travel along; the layer ignores them.
#include "preparation.h"

#include "../attributes/set_get.h"
#include "../attributes/xml_attributes.h"
#include "../core/class_def.h"
#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "../core/toolkit_link.h"
#include "../widgets/button_icon.h"
#include "../widgets/class_version.h"
#include "../widgets/method_handlers.h"
#include "../widgets/painted_brush.h"
#include "../widgets/private_classes.h"
#include "../widgets/text_alignment.h"
#include "../widgets/text_codes.h"
#include "toolkit/attributes.h"
#include "toolkit/editor.h"
#include "toolkit/find.h"
#include "toolkit/object.h"
#include "toolkit/theme.h"
#include "toolkit/versions.h"

#include <cstdio>
#include <cstring>

namespace {

using tk::Word;

constexpr int kPaintedGroupClass = 10; // the private class of groups with a Paint handler

void add(FlCreation *c, Word tag, Word data) { c->tags.push_back(tk::TagItem{tag, data}); }

// Replaces the data of a tag already in the list, or adds it.
void put(FlCreation *c, Word tag, Word data)
{
    for (tk::TagItem &t : c->tags)
        if (t.tag == tag) {
            t.data = data;
            return;
        }
    add(c, tag, data);
}

// Moves the pair of a tag to the front: the layer applies a list in order, and
// an item list's entries must be there before its active entry is chosen.
void to_front(FlCreation *c, Word tag)
{
    for (size_t i = 0; i < c->tags.size(); i++)
        if (c->tags[i].tag == tag) {
            const tk::TagItem item = c->tags[i];
            c->tags.erase(c->tags.begin() + long(i));
            c->tags.insert(c->tags.begin(), item);
            return;
        }
}

bool marks_shortcut(const FlRecord *record, const char *text)
{
    return text && std::strchr(text, '_') && !fl_tag_data(record, fl_tag::NoAutoKey);
}

// A group's "Color" comes as the image specification "2:rrrrrrrr,gggggggg,bbbbbbbb";
// the layer takes a colour as kBackgroundRgb with 0xRRGGBB.
void group_colour(FlCreation *c)
{
    for (tk::TagItem &t : c->tags) {
        if (t.tag != tk::attr::Background || t.data < 0x10000) continue;
        unsigned r = 0, g = 0, b = 0;
        if (std::sscanf(reinterpret_cast<const char *>(t.data), "2:%8x,%8x,%8x", &r, &g, &b) == 3)
            t.data = tk::kBackgroundRgb | ((r >> 24) << 16) | ((g >> 24) << 8) | (b >> 24);
        else
            t.tag = tk::kTagIgnore;
    }
}

int prepare_group(FlRecord *record, FlCreation *c)
{
    group_colour(c);
    // A description's "Frame" is a switch; the layer wants the kind of frame.
    if (fl_tag_data(record, tk::attr::Frame)) put(c, tk::attr::Frame, tk::kFrameGroup);
    if (fl_class_is(record->classRow, FL_TRAIT_HORIZONTAL)) put(c, tk::attr::GroupHoriz, 1);
    // A group the script paints fills its own background and that of the children on it.
    if (!fl_class_is(record->classRow, FL_TRAIT_NO_PAINT) && fl_wants_paint(record)) {
        c->privateClass = kPaintedGroupClass;
        put(c, tk::attr::CustomBackfill, 1);
        put(c, fl_tag::PaintElement, reinterpret_cast<Word>(record));
    }
    return 0;
}

int prepare_scrollcanvas(FlRecord *record, FlCreation *c)
{
    put(c, fl_tag::PaintElement, reinterpret_cast<Word>(record));
    return 0;
}

int prepare_button(FlRecord *record, FlCreation *c)
{
    char *shown = nullptr;
    if (int err = fl_button_with_icon(record, reinterpret_cast<const char *>(fl_tag_data(record, fl_tag::ButtonText)),
                                      &shown))
        return err;
    if (shown &&
        !fl_replace_tag_value(record->classRow, record->tags, fl_tag::ButtonText, reinterpret_cast<uintptr_t>(shown)))
        fl_system().freeMem(shown);
    const char *text = reinterpret_cast<const char *>(fl_tag_data(record, fl_tag::ButtonText));
    put(c, tk::attr::TextContents, reinterpret_cast<Word>(text ? text : ""));
    add(c, tk::attr::Frame, tk::kFrameButton);
    add(c, tk::attr::InputMode,
        fl_tag_data(record, fl_tag::ButtonToggle) ? tk::attr::InputModeToggle : tk::attr::InputModeRelVerify);
    add(c, tk::attr::TextPreParse, reinterpret_cast<Word>("\033c"));
    if (marks_shortcut(record, text)) add(c, tk::attr::TextHiChar, 1);
    return 0;
}

int prepare_text(FlRecord *record, FlCreation *c)
{
    if (fl_tag_data(record, tk::attr::Frame)) put(c, tk::attr::Frame, tk::kFrameText);
    if (int32_t align = int32_t(fl_tag_data(record, fl_tag::TextAlign)))
        add(c, tk::attr::TextPreParse, reinterpret_cast<Word>(fl_align_preparse(align)));
    return 0;
}

int prepare_label(FlRecord *record, FlCreation *c)
{
    add(c, tk::attr::Weight, 0);
    if (int32_t align = int32_t(fl_tag_data(record, fl_tag::LabelAlign)))
        add(c, tk::attr::TextPreParse, reinterpret_cast<Word>(fl_align_preparse(align)));
    if (marks_shortcut(record, reinterpret_cast<const char *>(fl_tag_data(record, tk::attr::TextContents))))
        add(c, tk::attr::TextHiChar, 1);
    return 0;
}

// A Choice without entries shows the placeholder entry.
int prepare_cycle(FlRecord *record, FlCreation *c)
{
    if (int err = fl_choice_fill_empty(record)) return err;
    put(c, tk::attr::CycleEntries, reinterpret_cast<Word>(record->entries));
    to_front(c, tk::attr::CycleEntries);
    add(c, tk::attr::Frame, tk::kFrameButton);
    return 0;
}

int prepare_radio(FlRecord *record, FlCreation *c)
{
    to_front(c, tk::attr::RadioEntries);
    // The title stands in a frame around the entries.
    if (const Word title = fl_tag_data(record, fl_tag::RadioTitle)) {
        add(c, tk::attr::FrameTitle, title);
        add(c, tk::attr::Frame, tk::kFrameGroup);
    }
    if (!fl_tag_data(record, fl_tag::NoAutoKey))
        for (size_t i = 0; i < record->entryCount; i++) fl_drop_shortcut_marker(record->entries[i]);
    return 0;
}

int prepare_menu(FlRecord *record, FlCreation *)
{
    if (!fl_tag_data(record, fl_tag::NoAutoKey))
        fl_drop_shortcut_marker(reinterpret_cast<char *>(fl_tag_data(record, tk::attr::MenuTitle)));
    return 0;
}

int prepare_floattext(FlRecord *record, FlCreation *c)
{
    put(c, tk::attr::Frame, tk::kFrameReadList);
    // Centre and right need a list format; left needs nothing at creation.
    if (int32_t align = int32_t(fl_tag_data(record, fl_tag::TextviewAlign)))
        add(c, tk::attr::ListFormat, reinterpret_cast<Word>(fl_align_format(align)));
    return 0;
}

int prepare_hline(FlRecord *, FlCreation *c)
{
    add(c, fl_tag::RectangleHBar, 1);
    return 0;
}

int prepare_vline(FlRecord *, FlCreation *c)
{
    add(c, fl_tag::RectangleVBar, 1);
    return 0;
}

int prepare_popup(FlRecord *, FlCreation *c)
{
    add(c, tk::attr::Frame, tk::kFrameButton);
    return 0;
}

// A Combobox's items are the entries of its pop-up list.
int prepare_combobox(FlRecord *record, FlCreation *c)
{
    void *list = nullptr;
    if (int err = fl_combobox_popup(record, &list)) return err;
    put(c, tk::attr::PopobjectObject, reinterpret_cast<Word>(list));
    return 0;
}

int prepare_busy(FlRecord *, FlCreation *c)
{
    add(c, tk::attr::Frame, tk::kFrameGauge);
    return 0;
}

// A page view asks for the register frame and background of the fourth toolkit
// generation (21 and 27); the layer draws its tabs over a group frame.
int prepare_pageview(FlRecord *, FlCreation *c)
{
    constexpr Word kRegisterFrame = 21, kRegisterBackground = 27;
    for (tk::TagItem &t : c->tags) {
        if (t.tag == tk::attr::Frame && t.data == kRegisterFrame) t.data = tk::kFrameGroup;
        if (t.tag == tk::attr::Background && t.data == kRegisterBackground) t.tag = tk::kTagIgnore;
    }
    return 0;
}

// The editor wraps at its width unless NoWrap is true: a wrap border of 0.
int prepare_texteditor(FlRecord *, FlCreation *c)
{
    for (tk::TagItem &t : c->tags)
        if (t.tag == fl_tag::TexteditorNoWrap) {
            t.tag = t.data ? tk::attr::EditorWrapBorder : tk::kTagIgnore;
            t.data = 0;
        }
    return 0;
}

int nothing(FlRecord *, FlCreation *) { return 0; }

// An add-on class the layer must have in at least this version, else `error`.
struct AddOnNeed {
    int classRow;
    const char *name;
    int version, revision;
    FlError error;
};
const AddOnNeed kAddOnNeeds[] = {
    {FL_CLASS_TOOLBAR, "TheBar.mcc", 26, 17, FL_ERR_THEBAR_VERSION},
    {FL_CLASS_TEXTEDITOR, "TextEditor.mcc", 15, 48, FL_ERR_TEXTEDITOR_VERSION},
    {FL_CLASS_HTMLVIEW, "HTMLview.mcc", 12, 5, FL_ERR_HTMLVIEW_VERSION},
};

int check_add_on(int classRow)
{
    for (const AddOnNeed &need : kAddOnNeeds) {
        if (need.classRow != classRow) continue;
        // A class the layer does not have at all counts as missing; the version
        // is read from the text its class file carries.
        const tk::AddOnClass *addOn = tk::addOn(need.name);
        const std::string tag = std::string("VER: ") + need.name;
        const bool recent = addOn && fl_check_class_version(tk::addOnVersionString(need.name).c_str(), tag.c_str(),
                                                            need.version, need.revision);
        const bool usable = recent && addOn->present && tk::findClass(need.name);
        return usable ? 0 : fl_error(need.error);
    }
    return 0;
}

struct PreparationRow {
    int classRow;
    const char *layerClass;
    int (*prepare)(FlRecord *record, FlCreation *creation);
    int privateClass; // the size-limited (12 to 23) or other private subclass, 0 for the class itself
};

// Rows the construction builds itself (application, windows, menus, page
// views, scroll groups and the parts of lists, trees, toolbars, status bars and
// accelerators) still name their layer class here.
const PreparationRow kPreparations[] = {
    {FL_CLASS_APPLICATION, "Application.mui", nothing, 0},
    {FL_CLASS_WINDOW, "Window.mui", nothing, 0},
    {FL_CLASS_DIALOG, "Window.mui", nothing, 0},
    {FL_CLASS_MENUBAR, "Menustrip.mui", nothing, 0},
    {FL_CLASS_MENU, "Menu.mui", prepare_menu, 0},
    {FL_CLASS_MENU_ITEM, "Menuitem.mui", nothing, 0},
    {FL_CLASS_VGROUP, "Group.mui", prepare_group, 0},
    {FL_CLASS_HGROUP, "Group.mui", prepare_group, 0},
    {FL_CLASS_COLGROUP, "Group.mui", prepare_group, 0},
    {FL_CLASS_SCROLLGROUP, "Scrollgroup.mui", nothing, 20},
    {FL_CLASS_SCROLLCANVAS, "Group.mui", prepare_scrollcanvas, 9},
    {FL_CLASS_VIRTGROUP, "Virtgroup.mui", prepare_group, 0},
    {FL_CLASS_PAGEVIEW, "Register.mui", prepare_pageview, 0},
    {FL_CLASS_BUTTON, "Text.mui", prepare_button, 0},
    {FL_CLASS_CHOICE, "Cycle.mui", prepare_cycle, 15},
    {FL_CLASS_LISTVIEW, "Listview.mui", nothing, 12},
    {FL_CLASS_RADIO, "Radio.mui", prepare_radio, 0},
    {FL_CLASS_RECTANGLE, "Rectangle.mui", nothing, 16},
    {FL_CLASS_TEXT, "Text.mui", prepare_text, 14},
    {FL_CLASS_TEXTENTRY, "String.mui", nothing, 21},
    {FL_CLASS_PROGRESSBAR, "Gauge.mui", nothing, 13},
    {FL_CLASS_SLIDER, "Slider.mui", nothing, 6},
    {FL_CLASS_CHECKBOX, "Group.mui", nothing, 0},
    {FL_CLASS_TEXTVIEW, "Floattext.mui", prepare_floattext, 0},
    {FL_CLASS_HSPACE, "Rectangle.mui", nothing, 0},
    {FL_CLASS_VSPACE, "Rectangle.mui", nothing, 0},
    {FL_CLASS_HLINE, "Rectangle.mui", prepare_hline, 16},
    {FL_CLASS_VLINE, "Rectangle.mui", prepare_vline, 16},
    {FL_CLASS_LABEL, "Text.mui", prepare_label, 0},
    {FL_CLASS_SCROLLBAR, "Scrollbar.mui", nothing, 7},
    {FL_CLASS_IMAGE, "Image.mui", nothing, 3},
    {FL_CLASS_KESTRUNE, "Area.mui", nothing, 2},
    {FL_CLASS_POPCOLOR, "Poppen.mui", prepare_popup, 17},
    {FL_CLASS_POPFILE, "Popasl.mui", nothing, 18},
    {FL_CLASS_POPPATH, "Popasl.mui", nothing, 18},
    {FL_CLASS_POPFONT, "Popasl.mui", nothing, 18},
    {FL_CLASS_COMBOBOX, "Popobject.mui", prepare_combobox, 19},
    {FL_CLASS_TREEVIEW, "Listtree.mcc", nothing, 0},
    {FL_CLASS_TOOLBAR, "TheBar.mcc", nothing, 0},
    {FL_CLASS_TEXTEDITOR, "TextEditor.mcc", prepare_texteditor, 23},
    {FL_CLASS_HTMLVIEW, "HTMLview.mcc", nothing, 0},
    {FL_CLASS_STATUSBAR, "Group.mui", nothing, 0},
    {FL_CLASS_BUSYBAR, "Busy.mcc", prepare_busy, 22},
    {FL_CLASS_ACCELERATOR, "Notify.mui", nothing, 0},
    {FL_CLASS_TREEVIEW_COLUMN, nullptr, nothing, 0},
    {FL_CLASS_NODE, nullptr, nothing, 0},
    {FL_CLASS_LEAF, nullptr, nothing, 0},
    {FL_CLASS_LISTVIEW_COLUMN, nullptr, nothing, 0},
    {FL_CLASS_LISTVIEW_ITEM, nullptr, nothing, 0},
    {FL_CLASS_TOOLBAR_BUTTON, nullptr, nothing, 0},
    {FL_CLASS_STATUSBAR_ITEM, "Text.mui", nothing, 0},
    {FL_CLASS_ACCELERATOR_ITEM, "Notify.mui", nothing, 0},
};
static_assert(sizeof kPreparations / sizeof kPreparations[0] == FL_CLASS_COUNT);

} // namespace

int fl_prepare_creation(FlRecord *record, FlCreation *creation)
{
    const PreparationRow &row = kPreparations[record->classRow];
    creation->className = row.layerClass;
    creation->privateClass = row.privateClass;
    creation->tags.clear();
    for (const KsTagItem *t = record->tags; t && t->tag; t++) add(creation, t->tag, t->data);
    if (int err = check_add_on(record->classRow)) return err;
    // A context menu given in the description names its menu by id: the layer takes the menu's strip.
    for (tk::TagItem &t : creation->tags)
        if (t.tag == tk::attr::ContextMenu && t.data)
            if (int err = fl_context_menu_strip(reinterpret_cast<const char *>(t.data), &t.data)) return err;
    return row.prepare(record, creation);
}

tk::Object *fl_create_prepared(FlRecord *record, FlCreation *creation)
{
    if (!creation->className) return nullptr;
    add(creation, tk::kTagDone, 0);
    // The private subclass when the classes exist (they do once the library is open).
    tk::Class *subclass = creation->privateClass ? fl_private_class(creation->privateClass) : nullptr;
    tk::Object *object = subclass ? tk::newObject(subclass, creation->tags.data())
                                  : tk::newObject(creation->className, creation->tags.data());
    if (object && record->id) tk::setName(object, record->id);
    return object;
}
