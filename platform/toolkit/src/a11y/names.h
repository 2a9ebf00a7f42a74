// What clients read of an object: its name, its description, the texts of a
// list's or tree's rows, and the text a text interface shows.
#pragma once

#include <string>

namespace tk {

struct Object;

std::string nameOf(Object *object);
// Its help text (ShortHelp), when that is not already its name.
std::string descriptionOf(Object *object);
// A row's texts, its columns joined by spaces.
std::string rowTextOf(Object *list, long row);
// The text of a field, a text editor's area, a label or a read-only text, in UTF-8.
std::string textOf(Object *object);
// The text editor around a text area, else null.
Object *editorOf(Object *object);
// The caret's offset in characters in a field or a text editor's area, else 0.
long caretOf(Object *object);

} // namespace tk
