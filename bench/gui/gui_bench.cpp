// CreateApp of descriptions of 100, 1,000 and 5,000 widgets through the GUI plugin's code,
// against creating the same objects from the same creation tag lists straight on the widget
// layer, in one run; then runs setget.lua (Set and Get by id against the layer's own set
// and get) and events.lua (events from a click to the script's callback against the
// host's own empty events; DoMethod against the layer's method call) and ids.lua (objects
// with ids added, found and freed at 10,000 and 100,000, in REPS rounds) in the stand-in host.
//   gui_bench BIN_DIR [REPS]
#include "../../ferrolin/core/class_registry.h"
#include "../../ferrolin/core/plugin.h"
#include "../../ferrolin/core/records.h"
#include "../../ferrolin/description/construction.h"
#include "../../ferrolin/description/preparation.h"
#include "../../ferrolin/description/record_freeing.h"
#include "../../ferrolin/frame/entries.h"
#include "../../tests/ferrolin/fake_host.h"
#include "../common/measure.h"
#include "toolkit/attributes.h"
#include "toolkit/object.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Processor time of this process: other work on the machine does not enter it.
double cpu_seconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::string description(int widgets)
{
    std::string xml = "<application><window id=\"w\" title=\"Bench\"><vgroup>";
    const char *kinds[] = {"<button>Press %d</button>", "<text>Text %d</text>", "<slider max=\"100\" level=\"%d\"/>",
                           "<textentry>entry %d</textentry>", "<checkbox>Check %d</checkbox>"};
    char item[64];
    for (int i = 0; i < widgets; i++) {
        if (i % 10 == 0) xml += "<hgroup>";
        std::snprintf(item, sizeof item, kinds[i % 5], i);
        xml += item;
        if (i % 10 == 9 || i == widgets - 1) xml += "</hgroup>";
    }
    return xml + "</vgroup></window></application>";
}

// The objects of one record, as the layer gets them: its class, its final creation list
// (children excluded), and its children.
struct Node {
    std::string className;
    std::vector<tk::TagItem> tags;
    tk::Word childTag = tk::attr::GroupChild;
    std::vector<Node> children;
};

Node capture(FlRecord *record)
{
    Node node;
    FlCreation creation;
    fl_prepare_creation(record, &creation);
    node.className = creation.className ? creation.className : "Rectangle.mui";
    node.tags = creation.tags;
    if (record->classRow == FL_CLASS_CHECKBOX) { // a check mark and its label in a row
        Node mark{"Image.mui", creation.tags, tk::attr::GroupChild, {}};
        mark.tags.push_back({tk::attr::ImageSpec, 15});
        Node label{
            "Text.mui", {{tk::attr::TextContents, reinterpret_cast<tk::Word>("label")}}, tk::attr::GroupChild, {}};
        node.className = "Group.mui";
        node.tags = {{tk::attr::GroupHoriz, 1}};
        node.children = {mark, label};
        return node;
    }
    if (record->classRow == FL_CLASS_WINDOW) {
        for (tk::TagItem &t : node.tags)
            if (t.tag == tk::attr::WinRootObject) t.tag = tk::kTagIgnore;
        node.childTag = tk::attr::WinRootObject;
    }
    for (FlRecord *child = record->firstChild; child; child = child->next) node.children.push_back(capture(child));
    return node;
}

tk::Object *build(const Node &node)
{
    std::vector<tk::TagItem> tags = node.tags;
    for (const Node &child : node.children) tags.push_back({node.childTag, reinterpret_cast<tk::Word>(build(child))});
    tags.push_back({tk::kTagDone, 0});
    return tk::newObject(node.className.c_str(), tags.data());
}

double run_direct(const Node &window)
{
    const double t0 = cpu_seconds();
    tk::Object *win = build(window);
    tk::Object *app =
        tk::newObject("Application.mui", tk::TagList{{tk::attr::AppTitle, reinterpret_cast<tk::Word>("Bench")},
                                                     {tk::attr::AppWindow, reinterpret_cast<tk::Word>(win)},
                                                     {tk::kTagDone, 0}}
                                             .data());
    tk::set(win, tk::attr::WinOpen, 1);
    tk::disposeObject(app);
    return cpu_seconds() - t0;
}

double run_plugin(const std::string &xml)
{
    const double t0 = cpu_seconds();
    if (fl_create_app(xml.c_str()) != 0) {
        std::fprintf(stderr, "CreateApp failed\n");
        std::exit(1);
    }
    fl_free_everything();
    return cpu_seconds() - t0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: gui_bench BIN_DIR [REPS]\n");
        return 2;
    }
    const std::string bin = argv[1];
    const int reps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    static FakeHost host;
    fake = &host;
    host.charset = KS_CHARSET_UTF8;
    host.init(10, 0);
    InitLibrary(nullptr);
    RequirePlugin(nullptr, 10, 0, 0, nullptr);

    std::printf("%-26s %12s %12s %7s\n", "CreateApp", "plugin ms", "direct ms", "ratio");
    for (int widgets : {100, 1000, 5000}) {
        const std::string xml = description(widgets);
        fl_create_app(xml.c_str());
        const Node window = capture(fl_registry.windows);
        fl_free_everything();
        // Each repetition times both back to back; the ratio is the median of
        // the repetitions' ratios, so a change of the machine's load between
        // repetitions does not enter it.
        std::vector<double> plugin, direct, ratio;
        for (int r = 0; r < reps; r++) {
            plugin.push_back(run_plugin(xml));
            direct.push_back(run_direct(window));
            ratio.push_back(plugin.back() / direct.back());
        }
        std::printf("%-26s %12.2f %12.2f %7.2f\n", (std::to_string(widgets) + " widgets").c_str(), median(plugin) * 1e3,
                    median(direct) * 1e3, median(ratio));
    }
    FreeLibrary(nullptr);
    std::fflush(stdout);
    // The scripts with their own defaults; ids.lua times its two sizes in as
    // many rounds as there are repetitions here.
    const std::string rounds = std::to_string(reps);
    for (const std::string &script :
         std::vector<std::string>{"/setget.lua", "/events.lua", "/ids.lua 10000 " + rounds}) {
        const std::string cmd = bin + "/kestrune " + std::string(BENCH_DIR) + script;
        std::printf("\n");
        std::fflush(stdout);
        if (std::system(cmd.c_str()) != 0) return 1;
    }
    return 0;
}
