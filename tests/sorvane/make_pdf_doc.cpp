// Writes docs/pdf.md, the script author's guide to the PDF plugin, from the plugin's own
// tables: it loads the built plugin as a host would, walks its ten libraries (the "pdf"
// commands and the nine method libraries) with their help strings and the "pdf"
// constants, and adds the two example scripts as they are.
//   make_pdf_doc PLUGIN EXAMPLE_DIR OUTPUT      writes the guide
//   make_pdf_doc PLUGIN EXAMPLE_DIR --check MD  fails when MD differs from what it would write
#include "kestrune.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <sstream>
#include <string>

namespace {

int registerError(const char *) { return 100000; }
void setErrorString(const char *) {}
void setErrorNumber(int) {}
int registerHook(int, KsHook, void *) { return 0; }
int configureCapability(PluginInfo *, uint32_t, intptr_t, const KsTagItem *) { return 0; }
int enableCapability(PluginInfo *, uint32_t) { return 0; }

struct LibraryText {
    const char *base;  // as the plugin names it
    const char *title; // the section heading
    const char *about; // what the objects of the library are
};

// The sections in the plugin's library order; a library the plugin has and this table
// does not is an error, so a new library cannot go undocumented.
const LibraryText kLibraryTexts[] = {
    {"pdf", "The `pdf` commands",
     "Reading existing files (documents, pages, brushes, text, search, links, bookmarks) and creating new "
     "documents. Reading commands take a document id and, for a page, a page number from 1; ids are numbers "
     "or Nil for an automatic id, which the command returns."},
    {"doc:", "Document methods (`doc:`)", "A document made by `pdf.CreateDocument()`."},
    {"page:", "Page methods (`page:`)", "A page of a document made by `doc:AddPage()` or `doc:InsertPage()`."},
    {"image:", "Image methods (`image:`)", "An image loaded into a document."},
    {"font:", "Font methods (`font:`)", "A font of a document (`doc:GetFont()`)."},
    {"outline:", "Outline methods (`outline:`)", "An outline (bookmark) entry of a document."},
    {"encoder:", "Encoder methods (`encoder:`)", "A text encoder of a document."},
    {"extgs:", "Graphics state methods (`extgs:`)", "An extended graphics state of a document."},
    {"annot:", "Annotation methods (`annot:`)", "An annotation on a page."},
    {"dest:", "Destination methods (`dest:`)", "A destination: a page and a view of it."},
};

std::string readFile(const std::string &path, bool *ok)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    *ok = bool(in);
    return text.str();
}

// "sig -- what it does" as a table row; a help text without the separator goes whole.
std::string helpRow(const char *help)
{
    std::string text = help;
    size_t dash = text.find(" -- ");
    std::string signature = dash == std::string::npos ? text : text.substr(0, dash);
    std::string what = dash == std::string::npos ? "" : text.substr(dash + 4);
    if (!what.empty()) what[0] = char(std::toupper(static_cast<unsigned char>(what[0])));
    for (std::string *s : {&signature, &what}) {
        std::string escaped;
        for (char c : *s) {
            if (c == '|') escaped += '\\';
            escaped += c;
        }
        *s = escaped;
    }
    return "| `" + signature + "` | " + what + (what.empty() ? "" : ".") + " |\n";
}

std::string constantValue(const ConstantEntry &c)
{
    if (c.string) return "\"" + std::string(c.string) + "\"";
    char number[64];
    if (std::fabs(c.number) < 1e15 && c.number == std::floor(c.number))
        std::snprintf(number, sizeof number, "%.0f", c.number);
    else
        std::snprintf(number, sizeof number, "%g", c.number);
    return number;
}

} // namespace

int main(int argc, char **argv)
{
    bool check = argc == 5 && std::strcmp(argv[3], "--check") == 0;
    if (argc != 4 && !check) {
        std::fprintf(stderr, "usage: make_pdf_doc PLUGIN EXAMPLE_DIR OUTPUT | --check MD\n");
        return 2;
    }
    void *plugin = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!plugin) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    auto *header = static_cast<const PluginHeader *>(dlsym(plugin, KS_HEADER_SYMBOL));
    if (!header) {
        std::fprintf(stderr, "%s has no plugin header\n", argv[1]);
        return 1;
    }
    auto get = [header](const char *name) { return header->lookup(name); };
    KsSystemServices system{};
    system.registerError = registerError;
    system.setErrorString = setErrorString;
    system.setErrorNumber = setErrorNumber;
    system.registerHook = registerHook;
    system.configureCapability = configureCapability;
    system.enableCapability = enableCapability;
    HostApi api{};
    api.version = 10;
    api.system = &system;
    PluginInfo info{};
    info.hostVersion = 10;
    if (!reinterpret_cast<KsInitPlugin>(get("InitPlugin"))(&info, &api, argv[1])) {
        std::fprintf(stderr, "InitPlugin failed\n");
        return 1;
    }

    bool ok = true;
    std::string create = readFile(std::string(argv[2]) + "/create.lua", &ok);
    std::string read = ok ? readFile(std::string(argv[2]) + "/read.lua", &ok) : "";
    if (!ok) {
        std::fprintf(stderr, "cannot read the examples in %s\n", argv[2]);
        return 1;
    }

    std::string out;
    out += "<!-- Generated by make_pdf_doc from the plugin's tables and tests/sorvane/doc/*.lua: do not edit. -->\n";
    out += "# The PDF plugin for scripts\n\n";
    out += "`Require(\"sorvane\")` makes the plugin's libraries available: the `pdf` commands, which read "
           "existing PDF files and create new ones, and the methods of the objects a new document is built "
           "from. Every entry below is the plugin's own help string: the call as a script writes it, and what "
           "it does. Errors are raised as script errors with the plugin's messages (for example \"Cannot find "
           "specified PDF document!\").\n\n";
    out += "## Reading a document\n\n```lua\n" + read + "```\n\n";
    out += "## Creating a document\n\n```lua\n" + create + "```\n\n";

    auto count = reinterpret_cast<KsGetLibraryCount>(get("GetLibraryCount"))();
    auto select = reinterpret_cast<KsSetCurrentLibrary>(get("SetCurrentLibrary"));
    auto base = reinterpret_cast<KsGetBaseTable>(get("GetBaseTable"));
    auto helps = reinterpret_cast<KsGetHelpStrings>(get("GetHelpStrings"));
    auto commands = reinterpret_cast<KsGetCommands>(get("GetCommands"));
    auto constants = reinterpret_cast<KsGetConstants>(get("GetConstants"));
    for (int i = 0; i < count; i++) {
        select(i);
        const char *name = base();
        const LibraryText *text = nullptr;
        for (const LibraryText &t : kLibraryTexts)
            if (name && std::strcmp(t.base, name) == 0) text = &t;
        if (!text) {
            std::fprintf(stderr, "library %d (%s) has no section text\n", i, name ? name : "?");
            return 1;
        }
        int entries = 0;
        for (const CommandEntry *c = commands(); c && c->name; c++) entries += std::strncmp(c->name, "__", 2) != 0;
        out += std::string("## ") + text->title + "\n\n" + text->about + " " + std::to_string(entries) +
               (entries == 1 ? " entry" : " entries") + ".\n\n| call | what it does |\n|---|---|\n";
        // Commands and help strings are parallel tables; metamethods ("__gc") have no help.
        const HelpString *h = helps();
        for (const CommandEntry *c = commands(); c && c->name; c++) {
            if (std::strncmp(c->name, "__", 2) == 0) continue;
            if (!h || !h->text) {
                std::fprintf(stderr, "library %s: no help string for %s\n", name, c->name);
                return 1;
            }
            out += helpRow((h++)->text);
        }
        out += "\n";
        if (const ConstantEntry *c = constants()) {
            out += "### Constants\n\n| name | value |\n|---|---|\n";
            for (; c->name; c++) out += "| `" + std::string(c->name) + "` | " + constantValue(*c) + " |\n";
            out += "\n";
        }
    }
    if (auto close = reinterpret_cast<void (*)()>(get("ClosePlugin"))) close();

    if (check) {
        std::string committed = readFile(argv[4], &ok);
        if (!ok || committed != out) {
            std::fprintf(stderr, "%s is not what the plugin's tables give: run make_pdf_doc %s %s %s\n", argv[4],
                         argv[1], argv[2], argv[4]);
            return 1;
        }
        return 0;
    }
    std::ofstream file(argv[3], std::ios::binary);
    file << out;
    return file ? 0 : 1;
}
