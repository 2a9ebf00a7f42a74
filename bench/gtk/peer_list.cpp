// list.lua's work with a GtkListStore of three text columns in a
// GtkTreeView: the store filled before the shown view takes it, to the first
// frame; sorted by the size column; PageDown steps (the cursor a page of
// rows further, as the key moves it), each drawn; cleared; the resident size
// after the fill and after the clear.
#include "peer_common.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int peerList(int argc, char **argv)
{
    const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int steps = argc > 2 ? std::atoi(argv[2]) : 50;
    std::vector<std::string> names(rows), sizes(rows);
    char cell[32];
    for (int i = 1; i <= rows; ++i) {
        std::snprintf(cell, sizeof cell, "file%06d", int((long(i) * 7919) % rows));
        names[i - 1] = cell;
        std::snprintf(cell, sizeof cell, "%09d", int((long(i) * 104729) % 1000003));
        sizes[i - 1] = cell;
    }
    GtkWidget *view = gtk_tree_view_new();
    const char *titles[] = {"Name", "Size", "Kind"};
    for (int c = 0; c < 3; ++c)
        gtk_tree_view_append_column(
            GTK_TREE_VIEW(view),
            gtk_tree_view_column_new_with_attributes(titles[c], gtk_cell_renderer_text_new(), "text", c, nullptr));
    GtkWidget *window = peer::showWindow(view, 400, 300, true);

    auto t0 = peer::Clock::now();
    GtkListStore *store = gtk_list_store_new(3, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING);
    GtkTreeIter iter;
    for (int i = 0; i < rows; ++i)
        gtk_list_store_insert_with_values(store, &iter, -1, 0, names[i].c_str(), 1, sizes[i].c_str(), 2, "text", -1);
    gtk_tree_view_set_model(GTK_TREE_VIEW(view), GTK_TREE_MODEL(store));
    peer::waitDrawn(view);
    peer::report("fill_ms", peer::msSince(t0));
    peer::report("rss_fill_mb", peer::rssMb());

    t0 = peer::Clock::now();
    gtk_tree_sortable_set_sort_column_id(GTK_TREE_SORTABLE(store), 1, GTK_SORT_ASCENDING);
    peer::waitDrawn(view);
    peer::report("sort_ms", peer::msSince(t0));

    GtkTreePath *path = gtk_tree_path_new_first();
    gtk_tree_view_set_cursor(GTK_TREE_VIEW(view), path, nullptr, FALSE);
    gtk_tree_path_free(path);
    peer::waitDrawn(view);
    peer::CpuMark mark = peer::cpuStart();
    for (int i = 0; i < steps; ++i) {
        GtkTreePath *first = nullptr, *last = nullptr, *cursor = nullptr;
        gtk_tree_view_get_visible_range(GTK_TREE_VIEW(view), &first, &last);
        gtk_tree_view_get_cursor(GTK_TREE_VIEW(view), &cursor, nullptr);
        const int page = gtk_tree_path_get_indices(last)[0] - gtk_tree_path_get_indices(first)[0];
        GtkTreePath *next = gtk_tree_path_new_from_indices(gtk_tree_path_get_indices(cursor)[0] + page, -1);
        gtk_tree_view_set_cursor(GTK_TREE_VIEW(view), next, nullptr, FALSE);
        for (GtkTreePath *p : {first, last, cursor, next}) gtk_tree_path_free(p);
        peer::waitDrawn(view);
    }
    peer::report("pagedown_cpu_ms", peer::cpuSpent(mark) / steps);

    t0 = peer::Clock::now();
    gtk_list_store_clear(store);
    peer::waitDrawn(view);
    peer::report("clear_ms", peer::msSince(t0));
    peer::report("rss_clear_mb", peer::rssMb());
    gtk_widget_destroy(window);
    g_object_unref(store);
    return 0;
}
