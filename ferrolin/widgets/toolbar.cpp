// The toolbar's buttons on the widget layer's button bar: each <button> is a
// button object of the bar, named by the button's id; a script's Set and Get
// of Disabled and Selected go through the bar's methods with the button's
// place. A toolbar built with a statusbar in one window shows the Help of the
// button under the pointer in the statusbar's first item, and that item's
// own Text again when the pointer leaves the buttons or is over one without
// Help.
#include "toolbar.h"

#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "images.h"
#include "toolkit/attributes.h"
#include "toolkit/find.h"
#include "toolkit/methods.h"

#include <cstdio>
#include <string>

using tk::SWord;
using tk::Word;

AttributeRow fl_toolbar_hover_row = {tk::attr::TheBarHover, nullptr,         FL_TYPE_NUMBER, nullptr, 0,
                                     FL_TRIGGER_EVERY_TIME, FL_ACCESS_NOTIFY};

namespace {

const char *text_of(const FlRecord *record, uint32_t tag)
{
    return reinterpret_cast<const char *>(fl_tag_data(record, tag));
}

// What a button shows: its icon's image code in front of the label.
int button_label(const FlRecord *button, std::string *label)
{
    const char *text = text_of(button, fl_tag::ToolbarButtonText);
    *label = text ? text : "";
    const KsTagItem *icon = fl_tag_item(button, fl_tag::ToolbarButtonIcon);
    if (!icon) return 0;
    FlBrushImage *image = nullptr;
    if (int err = fl_find_brush_image(int32_t(icon->data), &image)) return err;
    char code[32];
    std::snprintf(code, sizeof code, "\033A[%08lx] ", static_cast<unsigned long>(image->handle));
    *label = code + *label;
    return 0;
}

// The bar's attribute of a button's Disabled or Selected tag, 0 for another.
Word bar_attribute(uint32_t tag)
{
    if (tag == fl_tag::ToolbarButtonDisabled) return tk::attr::TheBarButtonDisabled;
    if (tag == fl_tag::ToolbarButtonSelected) return tk::attr::TheBarButtonSelected;
    return 0;
}

const FlRecord *nth_button(const FlRecord *toolbar, SWord index)
{
    const FlRecord *button = index >= 0 ? toolbar->firstChild : nullptr;
    for (SWord i = 0; button && i < index; i++) button = button->next;
    return button;
}

tk::Object *bar_of(const FlRecord *button)
{
    return button->object && tk::isAlive(button->object) ? button->object->parent : nullptr;
}

} // namespace

int fl_toolbar_buttons(FlRecord *toolbar, std::vector<tk::TagItem> *tags)
{
    for (FlRecord *button = toolbar->firstChild; button; button = button->next) {
        std::string label;
        int err = button_label(button, &label);
        const char *tooltip = text_of(button, fl_tag::ToolbarButtonTooltip);
        if (!err) {
            button->object =
                tk::newObject("Toolbarbutton.mui",
                              tk::TagList{{tk::attr::TheButtonLabel, reinterpret_cast<Word>(label.c_str())},
                                          {tk::attr::TheButtonTooltip, reinterpret_cast<Word>(tooltip ? tooltip : "")},
                                          {tk::attr::TheButtonType, fl_tag_data(button, fl_tag::ToolbarButtonType)},
                                          {tk::attr::Disabled, fl_tag_data(button, fl_tag::ToolbarButtonDisabled)},
                                          {tk::attr::Selected, fl_tag_data(button, fl_tag::ToolbarButtonSelected)},
                                          {tk::kTagDone, 0}}
                                  .data());
            if (!button->object)
                err = fl_error_with_string(FL_ERR_CREATE_OBJECT, fl_classes[button->classRow].elementName);
        }
        if (err) {
            for (FlRecord *built = toolbar->firstChild; built != button; built = built->next) {
                tk::disposeObject(built->object);
                built->object = nullptr;
            }
            return err;
        }
        if (button->id) tk::setName(button->object, button->id);
        tags->push_back({tk::attr::FamilyChild, reinterpret_cast<Word>(button->object)});
    }
    return 0;
}

FlRecord *fl_toolbar_help_item(const FlRecord *toolbar)
{
    const FlRecord *root = toolbar->owner;
    if (!root || root->firstChild != toolbar || !root->lastChild) return nullptr;
    const FlRecord *statusbar = root->lastChild;
    return statusbar->classRow == FL_CLASS_STATUSBAR ? statusbar->firstChild : nullptr;
}

void fl_toolbar_button_set(const FlRecord *button, const tk::TagItem *list)
{
    tk::Object *bar = bar_of(button);
    if (!bar) return;
    const Word place = Word(tk::childIndex(bar, button->object));
    bool quiet = false;
    for (const tk::TagItem *t = list; t->tag != tk::kTagDone; t++) {
        if (t->tag == tk::attr::NoNotify) quiet = t->data != 0;
        if (const Word attribute = bar_attribute(uint32_t(t->tag)))
            tk::doMethod(bar, quiet ? tk::method::TheBarNoNotifySetAttr : tk::method::TheBarSetAttr, place, attribute,
                         t->data);
    }
}

bool fl_toolbar_button_get(const FlRecord *button, uint32_t tag, Word *value)
{
    const Word attribute = bar_attribute(tag);
    if (!attribute) return false;
    tk::Object *bar = bar_of(button);
    *value = bar ? tk::doMethod(bar, tk::method::TheBarGetAttr, Word(tk::childIndex(bar, button->object)), attribute)
                 : fl_tag_data(button, tag);
    return true;
}

const char *fl_toolbar_button_id(const FlRecord *toolbar, SWord index)
{
    const FlRecord *button = nth_button(toolbar, index);
    return button && button->id ? button->id : "(none)";
}

void fl_toolbar_show_help(const FlRecord *toolbar)
{
    FlRecord *item = fl_toolbar_help_item(toolbar);
    if (!item || !item->object || !toolbar->object) return;
    const SWord index = SWord(tk::getOr(toolbar->object, tk::attr::TheBarHover, Word(-1)));
    const FlRecord *button = nth_button(toolbar, index);
    const char *help = button ? text_of(button, fl_tag::ToolbarButtonHelp) : nullptr;
    if (!help) help = text_of(item, fl_tag::StatusbarItemText);
    tk::set(item->object, tk::attr::TextContents, reinterpret_cast<Word>(help ? help : ""));
}
