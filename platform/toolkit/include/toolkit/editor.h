// The text editor class (TextEditor.mcc, an add-on class): a multi-line
// editor with bold, italic, underline and colours per character. Texts go in
// and out in the system character set with the text engine's codes (b, i, u,
// n, P[RRGGBB]; text.h); every line starts plain. Positions are (column,
// line): characters, never bytes, on logical lines (a wrapped line is still
// one line); offsets count characters from the start of the text, each line
// feed one character.
#pragma once

#include "toolkit/base.h"
#include "toolkit/private_ids.h"

namespace tk::attr {

constexpr Word EditorContents = 0xAD000002;      // SG: the whole text with its style codes
constexpr Word EditorHasChanged = 0xAD00004B;    // SG: set by every edit a person or a method makes
constexpr Word EditorReadOnly = 0xAD000019;      // ISG
constexpr Word EditorAlign = 0xAD00000B;         // ISG: kAlignLeft, kAlignCentre, kAlignRight
constexpr Word EditorUndoAvailable = 0xAD000012; // G
constexpr Word EditorRedoAvailable = 0xAD000013; // G
constexpr Word EditorCursorPos = 0xAD000042;     // SG: the cursor as an offset
constexpr Word EditorAreaMarked = 0xAD000014;    // G
constexpr Word EditorBold = 0xAD00001C;          // SG: the style at the cursor; a set also styles the marked block
constexpr Word EditorItalic = 0xAD00001D;        // SG
constexpr Word EditorUnderline = 0xAD00001E;     // SG
constexpr Word EditorColor = 0xAD00002E;         // SG: const RgbColour * (requester.h), as Poppen takes it
// ISG: 0 no wrapping; -1 (default) at the width; n at n characters
constexpr Word EditorWrapBorder = ids::kAttrEditorWrapBorder;
constexpr Word EditorVisibleRows = ids::kAttrEditorVisibleRows; // G: rows shown
constexpr Word EditorFirstRow = ids::kAttrEditorFirstRow;       // SG: the first row shown (wrapped rows count)
constexpr Word EditorRows = ids::kAttrEditorRows;     // G: rows of the whole text (lines not measured yet estimated)
constexpr Word EditorFirstX = ids::kAttrEditorFirstX; // SG: pixels scrolled sideways (lines not wrapped)
constexpr Word EditorWidest = ids::kAttrEditorWidest; // G: the widest row in pixels (lines not measured yet estimated)
constexpr Word EditorUnmeasured = ids::kAttrEditorUnmeasured; // G: lines whose rows and width are estimates still

} // namespace tk::attr

namespace tk::method {

// Block style bits and the style word of a character: the bits shifted up by
// 24, the colour 0xRRGGBB below.
constexpr Word EditorStyleColour = 1, EditorStyleBold = 2, EditorStyleItalic = 4, EditorStyleUnderline = 8;

constexpr Word EditorAction = 0xAD000023; // (const char *what): "CUT", "COPY", "PASTE", "UNDO", "REDO"
constexpr Word EditorClear = 0xAD000024;  // ()
constexpr Word EditorInsert = 0xAD000026; // (const char *text, Word where: 0 cursor, 1 top, 2 bottom) with codes
// (SWord x1, SWord y1, SWord x2, SWord y2): marks from (x1, y1) to (x2, y2);
// y1 = -1 marks nothing, y2 = -1 marks to the end of the text.
constexpr Word EditorMark = 0xAD00002C;
// (SWord *x1, SWord *y1, SWord *x2, SWord *y2) -> 1 and the block's corners
// in text order when a block is marked, else 0.
constexpr Word EditorBlockInfo = 0xAD000030;
// (SWord x1, SWord y1, SWord x2, SWord y2) -> the text of the range with its
// style codes, kept by the editor until the next export.
constexpr Word EditorExport = 0xAD000037;
// (SWord x1, SWord y1, SWord x2, SWord y2, Word bits, Word value): styles
// the range: for bold, italic and underline on (value 1) or off (0); for
// the colour bit value is 0xFFRRGGBB (0 takes the colour off).
constexpr Word EditorBlockStyle = 0xAD00002E;
// (SWord offset) -> y * 65536 + x of the offset (clamped to the text).
constexpr Word EditorPositionOf = 0xAD000044;
// (SWord x, SWord y) -> the offset of the position (clamped to the text).
constexpr Word EditorOffsetOf = ids::kMethodEditorOffsetOf;

} // namespace tk::method
