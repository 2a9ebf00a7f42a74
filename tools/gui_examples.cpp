// Checks the XML examples of the script author's guide (docs/gui.md) against
// the plugin's tables: every element may stand where it stands, every
// attribute is one the element takes at creation, every "notify" name can be
// notified, named values are among the attribute's names and required
// attributes are there. Examples are the ```xml blocks and the text of
// tiko.CreateApp([[...]]) in ```lua blocks.
//
//   gui_examples FILE   exit 1, naming each fault, when an example breaks a rule
#include "../ferrolin/attributes/named_values.h"
#include "../ferrolin/attributes/table_search.h"
#include "../ferrolin/description/class_registry.h"

#include <expat.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <strings.h>
#include <vector>

namespace {

// Attributes every element takes that are not in the tables.
const char *const kElementAttributes[] = {"id", "userdata", "notifydata"};

struct Level {
    uint32_t kind;
    int row; // -1 for the root and for an <item> level
};

struct Example {
    const char *path;
    int firstLine; // line of the document where the example starts
    std::vector<Level> levels;
    XML_Parser parser = nullptr;
    int faults = 0;
};

void fault(Example &ex, const std::string &what)
{
    fprintf(stderr, "%s:%d: %s\n", ex.path, ex.firstLine + int(XML_GetCurrentLineNumber(ex.parser)) - 1,
            what.c_str());
    ex.faults++;
}

bool oneOf(const char *name, const char *const *names, size_t count)
{
    for (size_t i = 0; i < count; i++) {
        if (strcasecmp(name, names[i]) == 0) return true;
    }
    return false;
}

// A value given as a name must be one of the row's names.
bool knownValue(const AttributeRow &row, const char *value)
{
    switch (row.type) {
    case FL_TYPE_CHOICE:
        return fl_find_name(fl_names(row), value);
    case FL_TYPE_NUMBER_OR_NAME:
        return fl_is_numeric(value) || fl_find_name(fl_names(row), value);
    case FL_TYPE_PARAM_NUMBER_OR_NAME:
        if (fl_is_numeric(value)) return true;
        for (const ParamEnumEntry *e = fl_param_names(row); e->name; e++) {
            size_t n = strlen(e->name);
            if (e->function ? strncasecmp(value, e->name, n) == 0 && value[n] == ':' : strcasecmp(value, e->name) == 0)
                return true;
        }
        return false;
    default:
        return true;
    }
}

void checkNotify(Example &ex, int row, const char *list)
{
    std::string names(list);
    size_t start = 0;
    while (start <= names.size()) {
        size_t end = names.find(';', start);
        if (end == std::string::npos) end = names.size();
        std::string name = names.substr(start, end - start);
        name.erase(0, name.find_first_not_of(' '));
        if (!name.empty() && !fl_find_attribute(row, name.c_str(), FL_ACCESS_NOTIFY))
            fault(ex, std::string("<") + fl_classes[row].elementName + "> cannot notify \"" + name + "\"");
        start = end + 1;
    }
}

void checkAttributes(Example &ex, int row, const XML_Char **attrs)
{
    const char *element = fl_classes[row].elementName;
    for (int i = 0; attrs[i]; i += 2) {
        const char *name = attrs[i], *value = attrs[i + 1];
        if (oneOf(name, kElementAttributes, sizeof kElementAttributes / sizeof kElementAttributes[0])) continue;
        if (strcasecmp(name, "notify") == 0) {
            checkNotify(ex, row, value);
            continue;
        }
        const AttributeRow *a = fl_find_attribute(row, name, FL_ACCESS_INIT);
        if (!a) fault(ex, std::string("<") + element + "> takes no attribute \"" + name + "\" at creation");
        else if (!knownValue(*a, value)) fault(ex, std::string("\"") + value + "\" is no value of " + name);
    }
    for (const AttributeRow *a = fl_classes[row].attributes; a && a->tag; a++) {
        if (!(a->access & FL_ACCESS_REQUIRED)) continue;
        bool given = false;
        for (int i = 0; attrs[i]; i += 2) given = given || strcasecmp(attrs[i], a->name) == 0;
        if (!given) fault(ex, std::string("<") + element + "> lacks its required \"" + a->name + "\"");
    }
}

void XMLCALL startElement(void *data, const XML_Char *name, const XML_Char **attrs)
{
    Example &ex = *static_cast<Example *>(data);
    Level parent = ex.levels.back();
    if (parent.kind == FL_KIND_ITEM_LIST && strcasecmp(name, "item") == 0) {
        for (int i = 0; attrs[i]; i += 2) {
            if (!(parent.row == FL_CLASS_LEAF && strcasecmp(attrs[i], "icon") == 0))
                fault(ex, std::string("an <item> of <") + fl_classes[parent.row].elementName + "> takes no \"" +
                              attrs[i] + "\"");
        }
        ex.levels.push_back({FL_KIND_ITEM, -1});
        return;
    }
    int row = fl_find_class_row(name, parent.kind);
    if (row < 0) row = fl_alias_row(name, parent.kind);
    if (row < 0) {
        fault(ex, std::string("<") + name + "> may not stand here");
        ex.levels.push_back({0, -1});
        return;
    }
    checkAttributes(ex, row, attrs);
    ex.levels.push_back({fl_classes[row].typeBit, row});
}

void XMLCALL endElement(void *data, const XML_Char *)
{
    static_cast<Example *>(data)->levels.pop_back();
}

// Checks one example; a description that starts with <application> is a CreateApp one.
int checkExample(const char *path, const std::string &xml, int firstLine)
{
    Example ex;
    ex.path = path;
    ex.firstLine = firstLine;
    size_t open = xml.find('<');
    while (open != std::string::npos && !isalpha(static_cast<unsigned char>(xml[open + 1]))) open = xml.find('<', open + 1);
    bool app = open != std::string::npos && strncasecmp(xml.c_str() + open + 1, "application", 11) == 0;
    ex.levels.push_back({app ? uint32_t(FL_KIND_ROOT) : uint32_t(FL_KIND_DYNAMIC_ROOT), -1});
    ex.parser = XML_ParserCreate(nullptr);
    if (!ex.parser) return 1;
    XML_SetUserData(ex.parser, &ex);
    XML_SetElementHandler(ex.parser, startElement, endElement);
    if (XML_Parse(ex.parser, xml.c_str(), int(xml.size()), 1) != XML_STATUS_OK)
        fault(ex, std::string("not well-formed: ") + XML_ErrorString(XML_GetErrorCode(ex.parser)));
    XML_ParserFree(ex.parser);
    return ex.faults;
}

// The examples of a Markdown text with the document line each starts on.
struct Found {
    std::string xml;
    int line;
};

std::vector<Found> examples(const std::string &text)
{
    std::vector<Found> found;
    std::istringstream in(text);
    std::string line, block, fence;
    int number = 0, blockLine = 0;
    while (std::getline(in, line)) {
        number++;
        if (fence.empty()) {
            if (line == "```xml" || line == "```lua") {
                fence = line;
                block.clear();
                blockLine = number + 1;
            }
            continue;
        }
        if (line != "```") {
            block += line + "\n";
            continue;
        }
        if (fence == "```xml") found.push_back({block, blockLine});
        const char *kOpen = "tiko.CreateApp([[";
        for (size_t at = block.find(kOpen); at != std::string::npos; at = block.find(kOpen, at + 1)) {
            size_t start = at + strlen(kOpen), end = block.find("]]", start);
            if (end == std::string::npos) break;
            if (block[start] == '\n') start++; // a long string skips the line feed that follows [[
            int lines = 0;
            for (size_t i = 0; i < start; i++) lines += block[i] == '\n';
            found.push_back({block.substr(start, end - start), blockLine + lines});
        }
        fence.clear();
    }
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fputs("usage: gui_examples FILE\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        fprintf(stderr, "gui_examples: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    fl_link_class_tables();
    std::vector<Found> found = examples(text.str());
    int faults = 0;
    for (const Found &f : found) faults += checkExample(argv[1], f.xml, f.line);
    printf("gui_examples: %zu examples, %d faults\n", found.size(), faults);
    return found.empty() || faults ? 1 : 0;
}
