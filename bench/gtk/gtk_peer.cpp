// The GTK 3 peer of first_frame.lua: builds the same window from a
// GtkBuilder description (rows of ten buttons, labels, scales, entries and
// check buttons), shows it and waits for its first draw to reach the X
// server, then destroys it; prints the median milliseconds of REPS runs.
//   gtk_peer WIDGETS [REPS]
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// In GtkBuilder XML, a <child> element adds the wrapped object to the object that encloses it.
std::string child(const std::string &object) { return "<child>" + object + "</child>"; }

// Scales take their range from adjustments, which the description holds at its top level.
std::string widget(int i, std::string &adjustments)
{
    const std::string n = std::to_string(i);
    // i % 5 cycles through five kinds of widget, so each row of ten holds two of each kind. For
    // example, i = 7 gives 7 % 5 = 2, a scale bound to adjustment "a7".
    switch (i % 5) {
    case 0: return child("<object class=\"GtkButton\"><property name=\"label\">Press " + n + "</property></object>");
    case 1: return child("<object class=\"GtkLabel\"><property name=\"label\">Text " + n + "</property></object>");
    case 2:
        // Each scale gets its own adjustment id, "a" plus its index. The range runs from the
        // default lower bound to 100, and the value is i % 100, so i = 7 starts at 7.
        adjustments += "<object class=\"GtkAdjustment\" id=\"a" + n +
                       "\"><property name=\"upper\">100</property>"
                       "<property name=\"value\">" +
                       std::to_string(i % 100) + "</property></object>";
        return child("<object class=\"GtkScale\"><property name=\"adjustment\">a" + n +
                     "</property><property name=\"hexpand\">True</property></object>");
    case 3: return child("<object class=\"GtkEntry\"><property name=\"text\">entry " + n + "</property></object>");
    default:
        return child("<object class=\"GtkCheckButton\"><property name=\"label\">Check " + n + "</property></object>");
    }
}

std::string description(int widgets)
{
    std::string xml = "<interface><object class=\"GtkWindow\" id=\"w\"><property name=\"title\">Bench</property>"
                      "<child><object class=\"GtkBox\"><property name=\"orientation\">vertical</property>";
    std::string row, adjustments;
    for (int i = 0; i < widgets; ++i) {
        row += widget(i, adjustments);
        // A row is closed after every tenth widget or at the last widget. For example, 25 widgets
        // give rows of 10, 10 and 5.
        if (i % 10 == 9 || i == widgets - 1) {
            xml += child("<object class=\"GtkBox\"><property name=\"orientation\">horizontal</property>" + row +
                         "</object>");
            row.clear();
        }
    }
    // The adjustments are placed after the window at the top level. The scales refer to them by
    // id, so they are never children in the tree.
    return xml + "</object></child></object>" + adjustments + "</interface>";
}

// The handler is connected after the default one, so the flag is set only once the window has
// drawn. Returning FALSE leaves the signal to any other handlers.
gboolean drawn(GtkWidget *, cairo_t *, gpointer flag)
{
    *static_cast<bool *>(flag) = true;
    return FALSE;
}

} // namespace

int main(int argc, char **argv)
{
    gtk_init(&argc, &argv);
    const int widgets = argc > 1 ? std::atoi(argv[1]) : 100;
    const int reps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    // The XML string is built once, outside the timed loop, so each sample times parsing it but
    // not building it.
    const std::string xml = description(widgets);
    std::vector<double> samples;
    for (int r = 0; r < reps; ++r) {
        // The clock covers parsing the description, creating the widgets, showing them and the
        // first draw.
        const auto t0 = std::chrono::steady_clock::now();
        GtkBuilder *builder = gtk_builder_new_from_string(xml.c_str(), -1);
        GtkWidget *window = GTK_WIDGET(gtk_builder_get_object(builder, "w"));
        bool first = false;
        g_signal_connect_after(window, "draw", G_CALLBACK(drawn), &first);
        gtk_widget_show_all(window);
        while (!first) gtk_main_iteration();
        // Syncing waits until the X server has handled every request sent so far, so the sample
        // includes the server's share of the first frame.
        gdk_display_sync(gtk_widget_get_display(window));
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        // The window and builder are released, and pending events are then drained so that
        // teardown work does not fall into the next sample.
        gtk_widget_destroy(window);
        g_object_unref(builder);
        while (gtk_events_pending()) gtk_main_iteration();
    }
    // The sorted middle element is the median. With 5 runs it is index 2; with an even count it is
    // the upper of the two middle values.
    std::sort(samples.begin(), samples.end());
    std::printf("%.3f\n", samples[samples.size() / 2]);
    return 0;
}
