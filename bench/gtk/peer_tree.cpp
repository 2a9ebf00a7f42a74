// tree.lua's work with a GtkTreeStore of two text columns in a GtkTreeView:
// "tree-insert" appends every folder and leaf to the store the shown view
// holds, to the first frame after it; "tree-description" builds the window
// from a GtkBuilder description, fills the store in one go before the view
// takes it, and shows it, timed from before gtk_init opened the display.
// Then the resident size.
#include "peer_common.h"

#include <cstdlib>
#include <string>

namespace {

enum { kName, kSize };

void appendColumns(GtkTreeView *view)
{
    const char *titles[] = {"Name", "Size"};
    for (int c = kName; c <= kSize; ++c)
        gtk_tree_view_append_column(view, gtk_tree_view_column_new_with_attributes(
                                              titles[c], gtk_cell_renderer_text_new(), "text", c, nullptr));
}

void fill(GtkTreeStore *store, int folders, int leaves)
{
    for (int f = 1; f <= folders; ++f) {
        GtkTreeIter node, leaf;
        const std::string name = "Folder " + std::to_string(f);
        gtk_tree_store_insert_with_values(store, &node, nullptr, -1, kName, name.c_str(), -1);
        for (int l = 1; l <= leaves; ++l) {
            const std::string file = "file " + std::to_string(f) + "-" + std::to_string(l);
            const std::string size = std::to_string(l * 17);
            gtk_tree_store_insert_with_values(store, &leaf, &node, -1, kName, file.c_str(), kSize, size.c_str(), -1);
        }
    }
}

const char kDescription[] = R"(<interface>
  <object class="GtkTreeStore" id="store"><columns><column type="gchararray"/><column type="gchararray"/></columns></object>
  <object class="GtkWindow" id="w"><property name="title">Tree</property>
    <property name="default-width">400</property><property name="default-height">300</property>
    <child><object class="GtkScrolledWindow"><child><object class="GtkTreeView" id="view">
      <child><object class="GtkTreeViewColumn"><property name="title">Name</property>
        <child><object class="GtkCellRendererText"/><attributes><attribute name="text">0</attribute></attributes></child>
      </object></child>
      <child><object class="GtkTreeViewColumn"><property name="title">Size</property>
        <child><object class="GtkCellRendererText"/><attributes><attribute name="text">1</attribute></attributes></child>
      </object></child>
    </object></child></object></child>
  </object>
</interface>)";

} // namespace

int peerTree(int argc, char **argv)
{
    const bool insert = std::string(argv[0]) == "tree-insert";
    const int folders = argc > 1 ? std::atoi(argv[1]) : 100;
    const int leaves = argc > 2 ? std::atoi(argv[2]) : 100;
    GtkBuilder *builder = nullptr;
    GtkTreeStore *store = nullptr;
    GtkWidget *view = nullptr, *window = nullptr;
    peer::Clock::time_point t0;
    if (insert) {
        store = gtk_tree_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
        view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
        appendColumns(GTK_TREE_VIEW(view));
        window = peer::showWindow(view, 400, 300, true);
        t0 = peer::Clock::now();
        fill(store, folders, leaves);
    } else {
        // From nothing to the first frame, the display's opening included (ours includes SDL's start).
        t0 = peer::beforeInit;
        builder = gtk_builder_new_from_string(kDescription, -1);
        store = GTK_TREE_STORE(g_object_ref(gtk_builder_get_object(builder, "store")));
        view = GTK_WIDGET(gtk_builder_get_object(builder, "view"));
        window = GTK_WIDGET(gtk_builder_get_object(builder, "w"));
        fill(store, folders, leaves);
        gtk_tree_view_set_model(GTK_TREE_VIEW(view), GTK_TREE_MODEL(store));
        gtk_widget_show_all(window);
    }
    peer::waitDrawn(view);
    peer::report("fill_ms", peer::msSince(t0));
    peer::report("rss_mb", peer::rssMb());
    gtk_widget_destroy(window);
    g_object_unref(store);
    if (builder) g_object_unref(builder);
    return 0;
}
