// Writes the element, attribute and method reference of the GUI plugin
// (docs/gui-reference.md) from the plugin's own tables, so that the document
// says exactly what the class registry, the attribute and method tables and the
// command table say.
//
//   gui_reference               the reference on standard output
//   gui_reference --write FILE  write it to FILE
//   gui_reference --check FILE  exit 1 (naming the first differing line) when FILE differs
#include "../ferrolin/core/class_registry.h"
#include "../ferrolin/core/commands.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <strings.h>

namespace {

constexpr const char *kRegenerate = "cmake --build build --target gui-reference";

// Words for a code of the tables: a level kind, a type code, an access flag or a parameter kind.
struct Words {
    uint32_t code;
    const char *words;
};

// The levels no element opens, as "allowed under" names them; the others go by their elements' names.
const Words kLevelWords[] = {
    {FL_KIND_ROOT, "the top of a `CreateApp` description"},
    {FL_KIND_DYNAMIC_ROOT, "the top of a `CreateObject` or `CreateDialog` description"},
};

const Words kTypeWords[] = {
    {FL_TYPE_NUMBER, "number"},
    {FL_TYPE_TEXT, "text"},
    {FL_TYPE_BOOLEAN, "boolean"},
    {FL_TYPE_CHOICE, "name"},
    {FL_TYPE_COLOUR, "colour #RRGGBB"},
    {FL_TYPE_NUMBER_OR_NAME, "number or name"},
    {FL_TYPE_INVERTED_BOOLEAN, "boolean"},
    {FL_TYPE_PARAM_NUMBER_OR_NAME, "number or name"},
    {FL_TYPE_FLAG_SET, "names joined by ;"},
    {FL_TYPE_TREE_ENTRY, "node or leaf id or name"},
    {FL_TYPE_ENTRY_UID, "entry handle"},
    {FL_TYPE_ICON_FILE, "icon file name"},
};

// In the order the access column lists them; "notify" gets its trigger added.
const Words kAccessWords[] = {
    {FL_ACCESS_INIT, "init"},
    {FL_ACCESS_SET, "set"},
    {FL_ACCESS_GET, "get"},
    {FL_ACCESS_NOTIFY, "notify"},
    {FL_ACCESS_REQUIRED, "required"},
    {FL_ACCESS_OWN_CLASS_ONLY, "own class only"},
    {FL_ACCESS_NUMERIC_GET, "get gives the number"},
};

// By the value kind of a parameter slot, without FL_PARAM_OPTIONAL.
const Words kParamWords[] = {
    {FL_PARAM_NUMBER, "number"},
    {FL_PARAM_TEXT, "text"},
    {FL_PARAM_NAME, "name"},
    {FL_PARAM_NUMBER_OR_NAME, "number or name"},
    {FL_PARAM_FLAG_NAMES, "names joined by ;"},
    {FL_PARAM_MENU_ID, "id of an object"},
    {FL_PARAM_OBJECT_ID, "object id"},
    {FL_PARAM_NEW_ID, "new id"},
    {FL_PARAM_TREE_NODE, "node id or name"},
    {FL_PARAM_TREE_ENTRY, "node or leaf id or name"},
    {FL_PARAM_ENTRY_OR_UID, "UID or name"},
    {FL_PARAM_COLUMN_TEXTS, "one text per column (an icon column takes a brush number first)"},
    {FL_PARAM_FUNCTION, "function"},
    {FL_PARAM_ANY_VALUE, "any value"},
};

// A table cell: "|" would end the cell.
std::string cell(const std::string &text)
{
    std::string out;
    for (char c : text) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

std::string code(const char *text) { return std::string("`") + text + "`"; }

// Element names repeat (Item, Column, Button); those rows are told apart by their toolkit class.
std::string label(int row)
{
    const ClassRow &c = fl_classes[row];
    for (int other = 0; fl_classes[other].className; other++) {
        if (other != row && strcasecmp(fl_classes[other].elementName, c.elementName) == 0)
            return std::string(c.elementName) + " (" + c.className + ")";
    }
    return c.elementName;
}

// The heading anchor a Markdown renderer gives `text`: lower case, punctuation dropped, blanks as "-".
std::string anchor(const std::string &text)
{
    std::string out;
    for (char c : text) {
        if (isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')
            out += char(tolower(c));
        else if (c == ' ')
            out += '-';
    }
    return out;
}

std::string link(int row) { return "[" + label(row) + "](#" + anchor(label(row)) + ")"; }

std::string parents(int row)
{
    std::string out;
    auto add = [&](const std::string &words) { out += (out.empty() ? "" : ", ") + words; };
    for (int other = 0; fl_classes[other].className; other++) {
        if (fl_classes[other].typeBit & fl_classes[row].parentMask) add(link(other));
    }
    for (const Words &k : kLevelWords) {
        if (k.code & fl_classes[row].parentMask) add(k.words);
    }
    return out;
}

template <size_t N> const char *wordsFor(const Words (&table)[N], uint32_t code)
{
    for (const Words &w : table) {
        if (w.code == code) return w.words;
    }
    return "?";
}

bool isBoolean(uint32_t type) { return type == FL_TYPE_BOOLEAN || type == FL_TYPE_INVERTED_BOOLEAN; }

const char *nameOf(const EnumEntry *table, int32_t value)
{
    for (const EnumEntry *e = table; e && e->name; e++) {
        if (e->value == value) return e->name;
    }
    return nullptr;
}

// A value as a script author writes it: true/false, a name of the row's table, or the number.
std::string valueWords(const AttributeRow &row, int32_t value)
{
    if (isBoolean(row.type) && (value == 0 || value == 1)) return value ? "true" : "false";
    if (row.type == FL_TYPE_CHOICE || row.type == FL_TYPE_NUMBER_OR_NAME || row.type == FL_TYPE_TREE_ENTRY) {
        if (const char *name = nameOf(fl_names(row), value)) return name;
    }
    if (row.type == FL_TYPE_PARAM_NUMBER_OR_NAME) {
        for (const ParamEnumEntry *e = fl_param_names(row); e->name; e++) {
            if (!e->function && e->value == value) return e->name;
        }
    }
    return std::to_string(value);
}

std::string attributeType(const AttributeRow &row)
{
    std::string out = wordsFor(kTypeWords, row.type);
    if (row.type == FL_TYPE_NUMBER && (row.access & FL_ACCESS_BRUSH_NUMBER)) out = "brush number";
    if (row.access & FL_ACCESS_SINGLE_LINE) out = "one-line " + out;
    return out;
}

std::string attributeAccess(const AttributeRow &row)
{
    std::string out;
    for (const Words &a : kAccessWords) {
        if (!(row.access & a.code)) continue;
        out += (out.empty() ? "" : ", ") + std::string(a.words);
        if (a.code != FL_ACCESS_NOTIFY) continue;
        out += row.trigger == FL_TRIGGER_EVERY_TIME ? " (every change)"
                                                    : " (at " + valueWords(row, int32_t(row.trigger)) + ")";
    }
    return out;
}

// Names only where a script never sees the numbers; name=value where numbers are accepted or returned too.
std::string namedValues(const AttributeRow &row)
{
    std::string out;
    auto add = [&](const std::string &words) { out += (out.empty() ? "" : ", ") + words; };
    switch (row.type) {
    case FL_TYPE_CHOICE:
    case FL_TYPE_TREE_ENTRY:
        for (const EnumEntry *e = fl_names(row); e && e->name; e++) add(code(e->name));
        break;
    case FL_TYPE_NUMBER_OR_NAME:
    case FL_TYPE_FLAG_SET:
        for (const EnumEntry *e = fl_names(row); e && e->name; e++)
            add(code((std::string(e->name) + "=" + std::to_string(e->value)).c_str()));
        break;
    case FL_TYPE_PARAM_NUMBER_OR_NAME:
        for (const ParamEnumEntry *e = fl_param_names(row); e->name; e++) {
            add(code((std::string(e->name) + (e->function ? ":n" : "=" + std::to_string(e->value))).c_str()));
        }
        break;
    default: break;
    }
    return out;
}

// What the element gets when the description leaves the attribute out: only rows sent at creation have one.
std::string defaultWords(const AttributeRow &row)
{
    if (!(row.access & FL_ACCESS_FIXED)) return "";
    if (row.type == FL_TYPE_TEXT) return fl_default_text(row) ? code(fl_default_text(row)) : "none";
    return code(valueWords(row, row.def).c_str());
}

// Where a row of an element's search comes from.
enum Source { OWN, GENERIC, BASE };

std::string sourceWords(Source source, int row)
{
    if (source == GENERIC) return "all widgets";
    if (source == BASE) return label(int(fl_classes[row].baseRow));
    return "";
}

void attributeRows(std::string &out, const AttributeRow *table, Source source, int row)
{
    for (const AttributeRow *a = table; a && a->tag; a++) {
        if (!a->name) continue;                                                 // sent at creation only
        if (source == BASE && (a->access & FL_ACCESS_OWN_CLASS_ONLY)) continue; // not reached from a base class
        out += "| " + code(a->name) + " | " + cell(attributeType(*a)) + " | " + cell(attributeAccess(*a)) + " | " +
               cell(namedValues(*a)) + " | " + cell(defaultWords(*a)) + " | " + sourceWords(source, row) + " |\n";
    }
}

std::string parameterWords(const MethodParam &slot)
{
    uint32_t kind = slot.type & ~FL_PARAM_OPTIONAL;
    std::string out = wordsFor(kParamWords, kind);
    const EnumEntry *names = fl_names(slot);
    if (names && (kind == FL_PARAM_NAME || kind == FL_PARAM_NUMBER_OR_NAME || kind == FL_PARAM_FLAG_NAMES ||
                  kind == FL_PARAM_TREE_NODE || kind == FL_PARAM_TREE_ENTRY || kind == FL_PARAM_ENTRY_OR_UID)) {
        std::string list;
        for (const EnumEntry *e = names; e->name; e++) {
            std::string entry = e->name;
            if (kind == FL_PARAM_NUMBER_OR_NAME || kind == FL_PARAM_FLAG_NAMES) entry += "=" + std::to_string(e->value);
            list += (list.empty() ? "" : ", ") + code(entry.c_str());
        }
        out += " (" + list + ")";
    }
    if (!(slot.type & FL_PARAM_OPTIONAL)) return out;
    if (kind == FL_PARAM_FUNCTION || kind == FL_PARAM_ANY_VALUE) return "[" + out + "]";
    const char *name = nameOf(names, int32_t(slot.value));
    return "[" + out + " = " + (name ? code(name) : std::to_string(slot.value)) + "]";
}

void methodRows(std::string &out, const MethodRow *table, Source source, int row)
{
    for (const MethodRow *m = table; m && m->id; m++) {
        std::string params;
        for (const MethodParam &slot : m->params) {
            if (!slot.type) break;
            if (slot.type & FL_PARAM_IMPLICIT) continue; // supplied by the plugin, not by the script
            params += (params.empty() ? "" : "; ") + parameterWords(slot);
        }
        out += "| " + code(m->name) + " | " + cell(params.empty() ? "none" : params) + " | " +
               sourceWords(source, row) + " |\n";
    }
}

void element(std::string &out, int row)
{
    const ClassRow &c = fl_classes[row];
    bool widget = fl_is_widget_class(row);
    int base = int(c.baseRow);
    out += "### " + label(row) + "\n\n";
    out += "Element " + code(c.elementName) + ", toolkit class " + code(c.className) +
           ". Text content: " + (c.hasText ? "yes" : "no") + ". Allowed under: " + parents(row) + ".\n\n";

    std::string rows;
    attributeRows(rows, c.attributes, OWN, row);
    if (widget) attributeRows(rows, fl_generic_attributes, GENERIC, row);
    if (base) attributeRows(rows, fl_classes[base].attributes, BASE, row);
    if (rows.empty())
        out += "No attributes.\n\n";
    else
        out +=
            "| attribute | type | access | named values | default | from |\n|---|---|---|---|---|---|\n" + rows + "\n";

    rows.clear();
    methodRows(rows, c.methods, OWN, row);
    if (widget) methodRows(rows, fl_generic_methods, GENERIC, row);
    if (base) methodRows(rows, fl_classes[base].methods, BASE, row);
    if (rows.empty())
        out += "No methods.\n\n";
    else
        out += "| method | parameters | from |\n|---|---|---|\n" + rows + "\n";
}

std::string reference()
{
    std::string out;
    out += "# GUI reference: commands, elements, attributes and methods\n\n";
    out += "Generated by `build/bin/gui_reference` from the plugin's own tables: do not edit by hand. After a table\n"
           "changes, regenerate it with `" +
           std::string(kRegenerate) +
           "`; the test `gui_reference` fails while\n"
           "this file differs from what the tables give. How to read it: [gui.md](gui.md#reading-the-reference).\n\n";

    out += "## Commands of `tiko`\n\n| command | help string |\n|---|---|\n";
    for (int i = 0; fl_tiko_commands[i].name; i++)
        out += "| " + code(fl_tiko_commands[i].name) + " | " + cell(code(fl_tiko_help[i].text)) + " |\n";

    out += "\n## Elements\n\n| element | toolkit class | allowed under | text content |\n|---|---|---|---|\n";
    for (int row = 0; fl_classes[row].className; row++) {
        out += "| " + link(row) + " | " + code(fl_classes[row].className) + " | " + cell(parents(row)) + " | " +
               (fl_classes[row].hasText ? "yes" : "no") + " |\n";
    }
    out += "\n";
    for (int row = 0; fl_classes[row].className; row++) element(out, row);
    out.pop_back(); // one line feed at the end of the file
    return out;
}

int readFile(const char *path, std::string &text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return 1;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return 0;
}

// 0 when equal; else reports the first line that differs.
int check(const char *path, const std::string &expected)
{
    std::string actual;
    if (readFile(path, actual)) {
        fprintf(stderr, "gui_reference: cannot read %s\n", path);
        return 1;
    }
    if (actual == expected) return 0;
    std::istringstream a(actual), e(expected);
    std::string la, le;
    int line = 1;
    while (true) {
        bool moreA = bool(std::getline(a, la)), moreE = bool(std::getline(e, le));
        if (!moreA && !moreE) break;
        if (!moreA) la = "(end of file)";
        if (!moreE) le = "(end of file)";
        if (la != le || !moreA || !moreE) break;
        line++;
    }
    fprintf(stderr,
            "gui_reference: %s differs from the tables at line %d\n  file:   %s\n  tables: %s\n"
            "Regenerate it with: %s\n",
            path, line, la.c_str(), le.c_str(), kRegenerate);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    fl_link_class_tables();
    std::string text = reference();
    if (argc == 1) return fputs(text.c_str(), stdout) < 0;
    if (argc == 3 && strcmp(argv[1], "--check") == 0) return check(argv[2], text);
    if (argc == 3 && strcmp(argv[1], "--write") == 0) {
        std::ofstream out(argv[2], std::ios::binary);
        out << text;
        return out.good() ? 0 : 1;
    }
    fputs("usage: gui_reference [--write FILE | --check FILE]\n", stderr);
    return 2;
}
