// The text formatting codes the plugin itself handles: backslash sequences
// of XML texts, the icon prefix of labels, and the style codes carried across
// lines into text views and cleaned up when such a text is read back. A code
// is the escape character (27) and a letter, for some letters with a
// "[...]" argument. The codes are ASCII bytes, so a scan byte by byte never
// splits a UTF-8 character.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tk {
struct Object;
}

// Turns the backslash sequences of a text from an XML description into
// control characters, in place (the text never grows): \n line feed, \t tab,
// \\ backslash, \33 escape. 0, or the "Unknown escape code! (line %d)" error
// (the caller, which knows the line, gives the number) with the text left as
// it was.
int fl_unescape_markup_text(char **text);

// Whether a text holds an image code ("\eA[").
bool fl_has_image_codes(const char *text);
// Replaces every image code that names a host brush by its decimal number
// ("\eA[12]") with one that names the brush's inline image ("\eA[0000002a]",
// the image's key as 8 lower-case hex digits), reading the brush into the
// application's image cache when it is not there yet. With a toolkit older
// than version 20 (no inline images) the codes are dropped instead. `*text`
// is host memory and may be replaced by a new block (the old one is freed).
// 0, the id of "Unknown escape code! (line %d)" for a code without digits or
// "]" (the caller, which knows the line, gives the number), the brush error
// of fl_find_brush_image, or 1000; the text is left as it was on failure.
int fl_resolve_image_codes(char **text);
// Puts the image code of a brush and a blank in front of a list or tree cell
// ("\eA[%d] " + cell; nothing with a toolkit older than version 20) and
// resolves the image codes of the result. `*cell` is host memory and is
// replaced by a new block; on failure it is left as it was. Results as for
// fl_resolve_image_codes.
int fl_prefix_list_icon(int32_t brush, char **cell);

// A label with an icon starts with the 13-byte prefix "\eA[xxxxxxxx] ".
// The new text with the old text's prefix in front when the old text has one:
// a new block (host memory, in *owned, for the caller to free), else `text`
// itself with *owned null. Null when out of memory.
const char *fl_keep_icon_prefix(const char *old, const char *text, char **owned);
// The label without its icon prefix: the text after the first "]" and the
// blank after it; the label itself when it has no prefix or no "]".
const char *fl_strip_icon_prefix(const char *label);
// The image codes of a list's or tree's check box pictures, [faint][ticked],
// each empty until first made.
using FlCheckMarkCodes = char[2][2][32];
// The image code ("\eO[key]") of the check box picture of cell `column` of a
// row whose disabled cells are `disabled` (bit n: column n; only the first 32
// columns can be disabled): the faint picture for a disabled cell, the plain
// one else. Made in `codes` the first time: `method` asks the widget for the
// picture's key, with the ticked and faint flags as its arguments.
const char *fl_check_mark_code(FlCheckMarkCodes &codes, tk::Object *widget, uint32_t method, bool ticked,
                               uint32_t disabled, size_t column);

// For texts given to a text view or editor: every line starts plain there, so
// the bold, underline and italic codes and the colour in force are repeated
// after each line feed. A new text (host memory), or null when the text holds
// a code other than b, i, u, n and P[6 hex digits] or memory runs out.
char *fl_carry_line_styles(const char *text);
// For texts read back from a text view or editor: drops codes that change
// nothing and codes the script should not see. A new text (host memory), or
// null for a malformed colour code or when memory runs out.
char *fl_normalize_styled_text(const char *text);

// Widgets that cannot show a shortcut (menu titles, radio entries, list
// entries) lose the first underscore of their text, in place.
void fl_drop_shortcut_marker(char *text);
