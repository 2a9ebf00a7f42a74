/*
 * Provides the GTK peer's shared measuring helpers: elapsed time from a start point, a window
 * shown until its child has drawn, and a wait for a widget's next draw to reach the X server. It
 * also reads CPU time from /proc, both for this process and for the X server whose pid is in
 * BENCH_XPID, and reads the resident size. cpuStart and cpuSpent work as a pair: the mark is taken
 * before the work, and cpuSpent subtracts it, first waiting for the X server's counter to stop
 * moving. showWindow relies on waitDrawn, which the modes also call after each change they time.
 */
#include "peer_common.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

namespace peer {
namespace {

// utime + stime of a process in milliseconds (fields 14 and 15 of its stat line); 0 when it cannot be read.
double cpuOf(const std::string &pid)
{
    FILE *f = std::fopen(("/proc/" + pid + "/stat").c_str(), "r");
    if (!f) return 0;
    char line[1024] = {};
    const size_t n = std::fread(line, 1, sizeof line - 1, f);
    std::fclose(f);
    line[n] = 0;
    // The last ')' ends the command name, which may itself contain spaces or parentheses, so the
    // fields after it can be parsed safely.
    const char *p = std::strrchr(line, ')');
    if (!p) return 0;
    unsigned long utime = 0, stime = 0;
    // After ") ": state, then fields 4 to 13, then utime and stime.
    if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2) return 0;
    // Clock ticks are converted to milliseconds. For example, 250 ticks at 100 ticks per second
    // gives 2500 ms.
    return double(utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

const char *xPid() { return std::getenv("BENCH_XPID"); }

// Without BENCH_XPID, the X server's CPU time counts as 0.
double xCpu() { return xPid() ? cpuOf(xPid()) : 0; }

// Waits until the X server's CPU time stops moving, so the work it was handed is counted.
double settleX()
{
    // The counter is polled every 20 ms, at most 50 times (about one second). Polling stops when
    // two readings agree; otherwise the last reading is returned even if it was still moving.
    double last = xCpu();
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const double now = xCpu();
        if (now == last) break;
        last = now;
    }
    return last;
}

gboolean drawn(GtkWidget *, cairo_t *, gpointer flag)
{
    *static_cast<bool *>(flag) = true;
    return FALSE;
}

gboolean tooLong(gpointer)
{
    // The timeout ends the whole process, so a widget that never draws fails the run instead of
    // hanging it.
    std::fprintf(stderr, "widgets_peer: no frame within 60 seconds\n");
    std::exit(1);
}

} // namespace

Clock::time_point beforeInit;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

GtkWidget *showWindow(GtkWidget *child, int width, int height, bool scrolled)
{
    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), width, height);
    if (scrolled) {
        GtkWidget *scroller = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_container_add(GTK_CONTAINER(scroller), child);
        gtk_container_add(GTK_CONTAINER(window), scroller);
    } else {
        gtk_container_add(GTK_CONTAINER(window), child);
    }
    gtk_widget_show_all(window);
    waitDrawn(child);
    return window;
}

void waitDrawn(GtkWidget *widget)
{
    bool done = false;
    // The flag lives on this stack frame, so the handler is disconnected before returning and can
    // never write to it afterwards.
    const gulong handler = g_signal_connect_after(widget, "draw", G_CALLBACK(drawn), &done);
    const guint timeout = g_timeout_add_seconds(60, tooLong, nullptr);
    while (!done) gtk_main_iteration();
    // The timeout is removed so that it cannot fire during a later, healthy wait.
    g_source_remove(timeout);
    g_signal_handler_disconnect(widget, handler);
    gdk_display_sync(gtk_widget_get_display(widget));
}

CpuMark cpuStart() { return {cpuOf("self"), xCpu()}; }

double cpuSpent(const CpuMark &mark)
{
    const double program = cpuOf("self") - mark.program;
    // For example, 30 ms for this process plus an X server counter that moved from 1000 to 1012 ms
    // gives 42 ms.
    return program + (xPid() ? settleX() - mark.x : 0);
}

double rssMb()
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) break;
    std::fclose(f);
    return double(kb) / 1024.0;
}

// Each figure is printed as one "key value" line with three decimals.
void report(const char *key, double value) { std::printf("%s %.3f\n", key, value); }

} // namespace peer
