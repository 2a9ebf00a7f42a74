// The Texteditor: its definition and its tables.
#include "class_tables.h"

#include "../creation.h"
#include "../texteditor.h"

using namespace fl_rows;

namespace {

// Where Insert places its text, given as Insert's second argument: Cursor is 0, Top is 1 and
// Bottom is 2; the nullptr row ends the list.
const EnumEntry kTexteditorInsertNames[] = {{"Cursor", 0}, {"Top", 1}, {"Bottom", 2}, {nullptr, 0}};

// The attributes of the Texteditor ("TextEditor.mcc")
AttributeRow kTexteditorAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {fl_tag::TexteditorFixedNumber, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::EditorContents, "Text", TEXT, nullptr, 0, 0, S | G | FIXED},
    {tk::attr::EditorHasChanged, "HasChanged", BOOLEAN, nullptr, 0, 1, G | N},
    {tk::attr::EditorReadOnly, "ReadOnly", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::EditorAlign, "Align", CHOICE, kAlignValues, 0, 0, I | S | G},
    {fl_tag::TexteditorStyled, "Styled", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::TexteditorNoWrap, "NoWrap", BOOLEAN, nullptr, 0, 0, I},
    {tk::attr::EditorRedoAvailable, "RedoAvailable", NUMBER, nullptr, 0, EVERY, G | N},
    {tk::attr::EditorUndoAvailable, "UndoAvailable", NUMBER, nullptr, 0, EVERY, G | N},
    {tk::attr::EditorCursorPos, "CursorPos", NUMBER, nullptr, 0, EVERY, S | G | N},
    {tk::attr::EditorAreaMarked, "AreaMarked", BOOLEAN, nullptr, 0, EVERY, G | N},
    {tk::attr::EditorBold, "Bold", BOOLEAN, nullptr, 0, EVERY, S | G | N},
    {tk::attr::EditorItalic, "Italic", BOOLEAN, nullptr, 0, EVERY, S | G | N},
    {tk::attr::EditorUnderline, "Underline", BOOLEAN, nullptr, 0, EVERY, S | G | N},
    {tk::attr::EditorColor, "Color", COLOR, nullptr, 0, EVERY, S | G | N},
    {},
};

// The methods of the Texteditor ("TextEditor.mcc")
const MethodRow kTexteditorMethods[] = {
    {tk::method::EditorClear, "Clear", {}},
    {tk::method::EditorAction, "Cut", {implicitText("CUT")}},
    {tk::method::EditorAction, "Copy", {implicitText("COPY")}},
    {tk::method::EditorAction, "Paste", {implicitText("PASTE")}},
    {tk::method::EditorAction, "Undo", {implicitText("UNDO")}},
    {tk::method::EditorAction, "Redo", {implicitText("REDO")}},
    {tk::method::EditorInsert, "Insert", {text(), name(kTexteditorInsertNames)}},
    {tk::method::EditorBlockInfo, "GetSelection", {}},
    {tk::method::EditorMark, "Mark", {number(), number()}},
    {tk::method::EditorMark, "MarkNone", {implicit(0), implicit(-1)}},
    {tk::method::EditorMark, "MarkAll", {implicit(-1), implicit(0)}},
    {tk::method::EditorExport, "GetText", {number(), number()}},
    {tk::method::EditorBlockStyle, "SetBold", {number(), number(), implicit(2), number()}},
    {tk::method::EditorBlockStyle, "SetItalic", {number(), number(), implicit(4), number()}},
    {tk::method::EditorBlockStyle, "SetUnderline", {number(), number(), implicit(8), number()}},
    {fl_method::TexteditorSetColor, "SetColor", {number(), number(), implicit(1), number()}},
    {tk::method::EditorPositionOf, "GetXY", {number()}},
    {},
};

// The methods its widget code runs (before a message would go to the layer).
const FlHandlerRow kTexteditorHandlers[] = {
    {tk::method::EditorMark, fl_texteditor_mark},
    {tk::method::EditorBlockInfo, fl_texteditor_get_selection},
    {tk::method::EditorExport, fl_texteditor_get_text},
    {tk::method::EditorBlockStyle, fl_texteditor_style},
    {fl_method::TexteditorSetColor, fl_texteditor_style},
    {tk::method::EditorPositionOf, fl_texteditor_get_xy},
    {},
};

// The editor wraps at its width unless NoWrap is true: a wrap border of 0.
int prepare_texteditor(FlRecord *, FlCreation *c)
{
    // NoWrap is rewritten in place rather than passed on. When true it becomes a wrap border; when
    // false it becomes an ignored tag, so the editor receives no wrap tag at all.
    for (tk::TagItem &t : c->tags)
        if (t.tag == fl_tag::TexteditorNoWrap) {
            t.tag = t.data ? tk::attr::EditorWrapBorder : tk::kTagIgnore;
            // The data is cleared in both cases: the border's value must be 0, and an ignored tag
            // carries nothing.
            t.data = 0;
        }
    return 0;
}

// Values Get reads from the creation tag list rather than from the object.
const uint32_t kTexteditorRemembered[] = {
    tk::attr::EditorAlign,
    0,
};

} // namespace

// The rows map several script methods onto one toolkit message by fixing arguments. For example,
// SetItalic(a, b, on) sends EditorBlockStyle with a, b, 4 and on, while SetBold sends 2 and
// SetUnderline sends 8. MarkNone sends Mark(0, -1) and MarkAll sends Mark(-1, 0). Cut, Copy,
// Paste, Undo and Redo each send EditorAction with their own fixed word. The handlers run Mark,
// GetSelection, GetText, the three block styles, SetColor and GetXY in widget code, and the style
// rows and SetColor share fl_texteditor_style. Align sits in rememberedTags, so a later Get
// returns the value given at creation. The add-on row names TextEditor.mcc with
// FL_ERR_TEXTEDITOR_VERSION as its error.
const FlClassDef fl_texteditor_class = {
    .number = FL_CLASS_TEXTEDITOR,
    .registry = {"TextEditor.mcc", "Texteditor", 0, kTexteditorAttributes, kTexteditorMethods, YES,
                 FL_KIND_MULTILINE_TEXT, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .textTag = tk::attr::EditorContents,
    .afterSet = fl_texteditor_after_set,
    .handlers = kTexteditorHandlers,
    .layerClass = "TextEditor.mcc",
    .privateClass = 23,
    .addOn = {"TextEditor.mcc", 15, 48, FL_ERR_TEXTEDITOR_VERSION},
    .prepare = prepare_texteditor,
    .rememberedTags = kTexteditorRemembered,
};
