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
// The text of a field, a label or a read-only text, in UTF-8.
std::string textOf(Object *object);

} // namespace tk
