// The GTK 3 side of compare.sh: the same work as tree.lua, editor.lua,
// list.lua and html.lua done with GTK's own widgets on a shown window, each
// step waited for until its draw reached the X server. Prints "key value"
// lines as the scripts do (milliseconds, megabytes).
//   widgets_peer tree-insert|tree-description FOLDERS LEAVES
//   widgets_peer editor [CHARS] [STEPS]
//   widgets_peer list [ROWS] [STEPS]
//   widgets_peer html FILE [STEPS]
#include "peer_common.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int peerTree(int argc, char **argv);
int peerEditor(int argc, char **argv);
int peerList(int argc, char **argv);
int peerHtml(int argc, char **argv);

namespace {

struct Mode {
    const char *name;
    int (*run)(int argc, char **argv);
};

const Mode kModes[] = {
    {"tree-insert", peerTree}, {"tree-description", peerTree}, {"editor", peerEditor}, {"list", peerList},
    {"html", peerHtml},
};

} // namespace

int main(int argc, char **argv)
{
    peer::beforeInit = peer::Clock::now();
    gtk_init(&argc, &argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: widgets_peer MODE [ARGS...]\n");
        return 2;
    }
    for (const Mode &mode : kModes)
        if (std::strcmp(mode.name, argv[1]) == 0) return mode.run(argc - 1, argv + 1);
    std::fprintf(stderr, "widgets_peer: unknown mode \"%s\"\n", argv[1]);
    return 2;
}
