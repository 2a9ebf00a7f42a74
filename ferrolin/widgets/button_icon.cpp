// The icon code in a button's text.
#include "button_icon.h"

#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "../core/text_encoding.h"
#include "text_codes.h"

#include <cstring>

namespace {

// This is the IconPos value that puts the code after the label. Any other value puts the code
// first.
constexpr int32_t kIconRight = 1;

} // namespace

int fl_button_with_icon(const FlRecord *button, const char *label, char **shown)
{
    *shown = nullptr;
    // Only rows of the button class are checked for an icon tag. Any other class, or a button
    // without the tag, leaves *shown null.
    const KsTagItem *icon = button->classRow == FL_CLASS_BUTTON ? fl_tag_item(button, fl_tag::ButtonIcon) : nullptr;
    if (!icon) return 0;
    const std::string code = "\033A[" + std::to_string(int32_t(icon->data)) + "]";
    const std::string text = label ? label : "";
    const bool right = int32_t(fl_tag_data(button, fl_tag::ButtonIconPos)) == kIconRight;
    // For example, brush 5 with the label "OK" gives "\033A[5]OK" when the code comes first, or
    // "OK \033A[5]" on the right.
    const std::string joined = right ? text + " " + code : code + text;
    char *copy = fl_copy_text(joined.c_str(), joined.size(), "fmtstring");
    if (!copy) return KS_ERR_MEMORY;
    // The brush number becomes the handle of the application's image of it.
    if (int err = fl_resolve_image_codes(&copy)) {
        fl_system().freeMem(copy);
        return err;
    }
    *shown = copy;
    return 0;
}

std::string fl_button_label(const char *shown)
{
    const std::string text = shown ? shown : "";
    // A leading code is cut up to its first ']'. Without any ']' the text comes back unchanged.
    if (text.compare(0, 3, "\033A[") == 0) {
        const size_t close = text.find(']');
        return close == std::string::npos ? text : text.substr(close + 1);
    }
    const size_t code = text.rfind(" \033A[");
    // A trailing code is removed only when it comes after a blank and its ']' is the text's last
    // character, so "OK \033A[5]" gives "OK".
    if (code != std::string::npos && text.back() == ']' && text.find(']', code) == text.size() - 1)
        return text.substr(0, code);
    return text;
}
