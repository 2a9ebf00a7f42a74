// Checks the XML examples of the script author's guide (docs/gui.md) with the
// GUI plugin's own description parser: every example must parse, so every
// element stands where it may, every attribute, notify name and named value is
// one the element takes, and required attributes are there. Examples are the
// ```xml blocks and the text of tiko.CreateApp([[...]]) in ```lua blocks; a
// description that does not start with <application> is parsed as the plugin
// parses CreateObject's. Building the objects is not tried: some examples use
// widgets the widget layer does not have yet.
//
//   gui_examples FILE   exit 1, naming each fault, when an example does not parse
#include "../ferrolin/core/class_registry.h"
#include "../ferrolin/core/plugin.h"
#include "../ferrolin/core/records.h"
#include "../ferrolin/description/parser.h"
#include "../ferrolin/description/record_freeing.h"
#include "../ferrolin/frame/entries.h"
#include "../tests/ferrolin/fake_host.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <strings.h>
#include <vector>

namespace {

// The message of an error with its "%s" and "%d" filled in as the host would.
std::string message_of(const FakeHost &host, int error)
{
    std::string text = host.message(error), out;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 's' || text[i + 1] == 'd')) {
            out += text[i + 1] == 's' ? host.errorString : std::to_string(host.errorNumber);
            i++;
        } else {
            out += text[i];
        }
    }
    return out;
}

int checkExample(FakeHost &host, const char *path, const std::string &xml, int firstLine)
{
    size_t open = xml.find('<');
    while (open != std::string::npos && !isalpha(static_cast<unsigned char>(xml[open + 1])))
        open = xml.find('<', open + 1);
    const bool app = open != std::string::npos && strncasecmp(xml.c_str() + open + 1, "application", 11) == 0;
    host.errorString.clear();
    host.errorNumber = 0;
    const int error = fl_parse_description(xml.c_str(), app ? FL_KIND_ROOT : FL_KIND_DYNAMIC_ROOT);
    fl_free_everything();
    if (!error) return 0;
    // The parser gives most errors the XML line as their number: name the document's line then.
    const int line = firstLine + (host.errorNumber > 0 ? host.errorNumber - 1 : 0);
    fprintf(stderr, "%s:%d: %s\n", path, line, message_of(host, error).c_str());
    return 1;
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
    static FakeHost host;
    fake = &host;
    host.charset = KS_CHARSET_UTF8;
    host.init(10, 0);
    std::vector<Found> found = examples(text.str());
    int faults = 0;
    for (const Found &f : found) faults += checkExample(host, argv[1], f.xml, f.line);
    printf("gui_examples: %zu examples, %d faults\n", found.size(), faults);
    return found.empty() || faults ? 1 : 0;
}
