// Names come from what a person reads beside or on a widget: its own text, a
// window's title, a frame's title, the label before a field in its group, a
// menu's or an item's title, a bar button's label, else the help text.
#include "a11y/names.h"

#include "a11y/html_document.h"
#include "a11y/roles.h"
#include "base/class_support.h"
#include "base/find.h"
#include "editor/text_model.h"
#include "toolkit/editor.h"
#include "toolkit/tree.h"

namespace tk {

namespace {

std::string textAttribute(Object *object, Word attribute)
{
    const char *text = reinterpret_cast<const char *>(getOr(object, attribute, 0));
    return text ? visibleText(text) : std::string();
}

std::string helpOf(Object *object) { return textAttribute(object, attr::ShortHelp); }

// A label: a text that takes no input.
bool isLabel(Object *object)
{
    return isA(object, kTextClass) && getOr(object, attr::InputMode, attr::InputModeNone) == attr::InputModeNone;
}

// The label just before the object (or before the group that holds it alone) in its group.
std::string labelBeside(Object *object)
{
    for (Object *o = object; o && o->parent; o = o->parent) {
        Object *group = o->parent;
        const long at = childIndex(group, o);
        if (at > 0 && isLabel(group->children[size_t(at - 1)]))
            return textAttribute(group->children[size_t(at - 1)], attr::TextContents);
        if (group->children.size() != 1) break;
    }
    return {};
}

// The label beside a check mark in its group: after it, else before it.
std::string markLabel(Object *object)
{
    Object *group = object->parent;
    const long at = group ? childIndex(group, object) : -1;
    if (at < 0) return {};
    for (long i : {at + 1, at - 1})
        if (i >= 0 && size_t(i) < group->children.size() && isLabel(group->children[size_t(i)]))
            return textAttribute(group->children[size_t(i)], attr::TextContents);
    return {};
}

std::string entryName(Object *object)
{
    const bool cycle = isA(object, kCycleClass);
    const auto *entries =
        reinterpret_cast<const char *const *>(getOr(object, cycle ? attr::CycleEntries : attr::RadioEntries, 0));
    const long active = long(SWord(getOr(object, cycle ? attr::CycleActive : attr::RadioActive, 0)));
    if (!entries || active < 0) return {};
    for (long i = 0; entries[i]; ++i)
        if (i == active) return visibleText(entries[i]);
    return {};
}

std::string tabTitle(Object *page)
{
    Object *tabs = page->parent;
    const auto *titles = reinterpret_cast<const char *const *>(getOr(tabs, attr::RegisterTitles, 0));
    const long at = childIndex(tabs, page);
    if (!titles || at < 0) return {};
    for (long i = 0; titles[i]; ++i)
        if (i == at) return visibleText(titles[i]);
    return {};
}

std::string fromSource(Object *object, NameFrom from)
{
    switch (from) {
    case NameFrom::None: return {};
    case NameFrom::Title: return textAttribute(object, attr::WinTitle);
    case NameFrom::Text: return textAttribute(object, attr::TextContents);
    case NameFrom::FrameTitle: return textAttribute(object, attr::FrameTitle);
    case NameFrom::FieldLabel: {
        std::string label = labelBeside(object);
        return label.empty() ? textAttribute(object, attr::FrameTitle) : label;
    }
    case NameFrom::MenuTitle: return textAttribute(object, attr::MenuTitle);
    case NameFrom::ItemTitle:
        if (getOr(object, attr::ItemTitle, 0) == attr::kMenuBarLabel) return {};
        return textAttribute(object, attr::ItemTitle);
    case NameFrom::BarButton: {
        std::string label = textAttribute(object, attr::TheButtonLabel);
        return label.empty() ? textAttribute(object, attr::TheButtonTooltip) : label;
    }
    case NameFrom::Entry: return entryName(object);
    case NameFrom::MarkLabel: return markLabel(object);
    }
    return {};
}

} // namespace

std::string nameOf(Object *object)
{
    if (object->parent && isA(object->parent, kRegisterClass)) return tabTitle(object);
    // A text editor's area is named as the editor is.
    if (Object *editor = editorOf(object)) return nameOf(editor);
    std::string name = fromSource(object, roleRowOf(object).name);
    return name.empty() ? helpOf(object) : name;
}

std::string descriptionOf(Object *object)
{
    std::string help = helpOf(object);
    return help == nameOf(object) ? std::string() : help;
}

std::string rowTextOf(Object *list, long row)
{
    // The texts the row shows: the display hook fills one per column from the row's entry (a list's entry word,
    // a tree's TreeEntry); without one a list's entry is its text, and a tree's folders show their names.
    const bool tree = isA(list, kTreeClass);
    Word entry = 0;
    if (tree)
        entry = doMethod(list, method::TreeEntryAt, row);
    else
        doMethod(list, method::ListGetEntry, row, &entry);
    if (!entry) return {};
    const char *texts[65] = {};
    Word disabled = 0;
    const auto *display =
        reinterpret_cast<const Hook *>(getOr(list, tree ? attr::TreeDisplayHook : attr::ListDisplayHook, 0));
    if (display && display->entry) {
        Word message[3] = {reinterpret_cast<Word>(texts), entry, reinterpret_cast<Word>(&disabled)};
        display->entry(const_cast<Hook *>(display), list, message);
    }
    if (!texts[0] && tree) {
        const auto *e = reinterpret_cast<const TreeEntry *>(entry);
        if ((e->flags & kTreeList) || !display) texts[0] = e->name.c_str();
    } else if (!texts[0] && !display) {
        texts[0] = reinterpret_cast<const char *>(entry);
    }
    std::string out;
    for (int i = 0; i < 64 && texts[i]; ++i) {
        const std::string cell = visibleText(texts[i]);
        if (cell.empty()) continue;
        if (!out.empty()) out += ' ';
        out += cell;
    }
    return out;
}

Object *editorOf(Object *object)
{
    return isA(object, kEditorAreaClass) && object->parent && isA(object->parent, kTextEditorClass) ? object->parent
                                                                                                    : nullptr;
}

long caretOf(Object *object)
{
    if (Object *editor = editorOf(object)) return long(SWord(getOr(editor, attr::EditorCursorPos, 0)));
    if (isA(object, kStringClass)) return long(SWord(getOr(object, attr::StringBufferPos, 0)));
    return 0;
}

std::string textOf(Object *object)
{
    if (isA(object, kEditorAreaClass)) {
        // The editor around the area keeps the text, with its style codes; clients read the characters.
        Object *editor = editorOf(object);
        const char *coded = editor ? reinterpret_cast<const char *>(getOr(editor, attr::EditorContents, 0)) : nullptr;
        std::string out;
        if (!coded) return out;
        const editor::Piece lines = editor::parseCoded(coded);
        for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i].text;
        return out;
    }
    if (isA(object, kStringClass)) {
        const char *text = reinterpret_cast<const char *>(getOr(object, attr::StringContents, 0));
        if (!text) return {};
        if (getOr(object, attr::StringSecret, 0)) return std::string(g_utf8_strlen(text, -1), '*');
        return text;
    }
    if (isA(object, kFloattextClass)) {
        const char *text = reinterpret_cast<const char *>(getOr(object, attr::FloattextText, 0));
        return text ? visibleText(text) : std::string();
    }
    if (isA(object, kHtmlviewClass)) return htmlTextOf(object);
    return textAttribute(object, attr::TextContents);
}

} // namespace tk
