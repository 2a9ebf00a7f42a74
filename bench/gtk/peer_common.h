#pragma once
// What the GTK peer's modes share: a shown window, waiting for a widget's
// draw to reach the X server, CPU time of this process and of the X server,
// the resident size, and the "key value" lines compare.sh reads.
#include <gtk/gtk.h>

#include <chrono>

namespace peer {

using Clock = std::chrono::steady_clock;

// When main began, before gtk_init opened the display: a clock that takes in
// the opening of a window from nothing starts here, as ours (tree.lua's
// description) takes in SDL's start on the display.
extern Clock::time_point beforeInit;

double msSince(Clock::time_point t0);

// A top-level window of the given size holding `child` (in a scrolled window when `scrolled`), shown and drawn once.
GtkWidget *showWindow(GtkWidget *child, int width, int height, bool scrolled);

// Runs the main loop until `widget` has drawn after this call, then waits for the X server to have handled it.
void waitDrawn(GtkWidget *widget);

struct CpuMark {
    double program;
    double x;
};

CpuMark cpuStart();
// Milliseconds of CPU since `mark` of this process and of the X server (read once the server is idle again).
double cpuSpent(const CpuMark &mark);

double rssMb();

void report(const char *key, double value);

} // namespace peer
