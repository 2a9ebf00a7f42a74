// editor.lua's work with a GtkTextView: the same lines with the same words
// tagged bold, italic and red, put into the shown view's buffer, to the first
// frame; characters typed at the middle line (the view's own "insert at
// cursor" action, as a key press does), each drawn; PageDown steps, each
// drawn; then the resident size.
#include "peer_common.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int peerEditor(int argc, char **argv)
{
    const int chars = argc > 1 ? std::atoi(argv[1]) : 200;
    const int steps = argc > 2 ? std::atoi(argv[2]) : 50;
    const int lines = 13000;
    GtkWidget *view = gtk_text_view_new();
    // Lines wrap at the view's width, as the layer's editor wraps them.
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_WORD_CHAR);
    GtkTextBuffer *buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));
    gtk_text_buffer_create_tag(buffer, "b", "weight", PANGO_WEIGHT_BOLD, nullptr);
    gtk_text_buffer_create_tag(buffer, "i", "style", PANGO_STYLE_ITALIC, nullptr);
    gtk_text_buffer_create_tag(buffer, "red", "foreground", "#c02020", nullptr);
    GtkWidget *window = peer::showWindow(view, 600, 400, true);

    const auto t0 = peer::Clock::now();
    GtkTextIter end;
    gtk_text_buffer_get_end_iter(buffer, &end);
    for (int i = 1; i <= lines; ++i) {
        const std::string head = (i > 1 ? "\nLine " : "Line ") + std::to_string(i) + ": ";
        gtk_text_buffer_insert(buffer, &end, head.c_str(), -1);
        gtk_text_buffer_insert_with_tags_by_name(buffer, &end, "bold", -1, "b", nullptr);
        gtk_text_buffer_insert(buffer, &end, " words, ", -1);
        gtk_text_buffer_insert_with_tags_by_name(buffer, &end, "italic", -1, "i", nullptr);
        gtk_text_buffer_insert(buffer, &end, ", ", -1);
        gtk_text_buffer_insert_with_tags_by_name(buffer, &end, "red", -1, "red", nullptr);
        gtk_text_buffer_insert(buffer, &end, " and plain text.", -1);
    }
    peer::waitDrawn(view);
    peer::report("load_ms", peer::msSince(t0));

    // Typing at the middle line, once the view has laid out the text in the background (it scrolls to a place
    // only then).
    while (gtk_events_pending()) gtk_main_iteration();
    GtkTextIter middle;
    gtk_text_buffer_get_iter_at_line(buffer, &middle, lines / 2);
    gtk_text_buffer_place_cursor(buffer, &middle);
    gtk_text_view_scroll_to_mark(GTK_TEXT_VIEW(view), gtk_text_buffer_get_insert(buffer), 0, TRUE, 0, 0.5);
    // The scroll happens on a later turn of the main loop: turn it until the cursor is in view.
    const auto asked = peer::Clock::now();
    for (;;) {
        GdkRectangle visible, cursor;
        gtk_text_view_get_visible_rect(GTK_TEXT_VIEW(view), &visible);
        gtk_text_view_get_iter_location(GTK_TEXT_VIEW(view), &middle, &cursor);
        if (cursor.y >= visible.y && cursor.y + cursor.height <= visible.y + visible.height) break;
        if (peer::msSince(asked) > 60000) {
            std::fprintf(stderr, "widgets_peer: the editor never scrolled to its middle line\n");
            return 1;
        }
        if (!gtk_main_iteration_do(FALSE)) g_usleep(1000);
    }
    while (gtk_events_pending()) gtk_main_iteration();
    const int before = gtk_text_buffer_get_char_count(buffer);
    peer::CpuMark mark = peer::cpuStart();
    for (int i = 0; i < chars; ++i) {
        g_signal_emit_by_name(view, "insert-at-cursor", "x");
        peer::waitDrawn(view);
    }
    peer::report("type_cpu_ms", peer::cpuSpent(mark) / chars);
    if (gtk_text_buffer_get_char_count(buffer) != before + chars) {
        std::fprintf(stderr, "widgets_peer: the characters typed did not all go into the text\n");
        return 1;
    }

    mark = peer::cpuStart();
    for (int i = 0; i < steps; ++i) {
        g_signal_emit_by_name(view, "move-cursor", GTK_MOVEMENT_PAGES, 1, FALSE);
        peer::waitDrawn(view);
    }
    peer::report("scroll_cpu_ms", peer::cpuSpent(mark) / steps);
    peer::report("rss_mb", peer::rssMb());
    gtk_widget_destroy(window);
    return 0;
}
