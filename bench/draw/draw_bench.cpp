// Frames per second of a 640 x 480 display animated by a script in the stand-in host (headless: each frame
// clears, fills a moving rectangle, draws a ball brush with alpha and turns the loop), against the same drawing
// done with cairo directly in this program, in one run. Then the cost of a small translucent box on a small and
// on a large brush with alpha (alpha_box.lua), for BIN_DIR and, when given, a baseline build's BASE_BIN_DIR.
//   draw_bench BIN_DIR [FRAMES] [REPS] [BASE_BIN_DIR]
#include "../common/measure.h"

#include <cairo.h>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The ball: a 48 x 48 surface with a translucent filled circle, made once, as the script makes its brush once.
cairo_surface_t *make_ball()
{
    cairo_surface_t *ball = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 48, 48);
    cairo_t *cr = cairo_create(ball);
    cairo_set_source_rgba(cr, 0xF0 / 255.0, 0xC0 / 255.0, 0x20 / 255.0, 0xE0 / 255.0);
    cairo_arc(cr, 24, 24, 23, 0, 6.283185307179586);
    cairo_fill(cr);
    cairo_destroy(cr);
    return ball;
}

double cairo_fps(int frames, int reps)
{
    cairo_surface_t *display = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 480);
    cairo_surface_t *ball = make_ball();
    std::vector<double> rates;
    for (int r = 0; r < reps; r++) {
        auto start = Clock::now();
        for (int f = 0; f < frames; f++) {
            cairo_t *cr = cairo_create(display);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_rgb(cr, 0x10 / 255.0, 0x20 / 255.0, 0x30 / 255.0);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            cairo_set_source_rgb(cr, 0xC0 / 255.0, 0x40 / 255.0, 0x30 / 255.0);
            cairo_rectangle(cr, (f * 3) % 560, 200, 80, 60);
            cairo_fill(cr);
            cairo_set_source_surface(cr, ball, (f * 5) % 592, (f * 2) % 432);
            cairo_paint(cr);
            cairo_destroy(cr);
            cairo_surface_flush(display);
        }
        rates.push_back(frames / std::chrono::duration<double>(Clock::now() - start).count());
    }
    cairo_surface_destroy(ball);
    cairo_surface_destroy(display);
    return median(rates);
}

double script_fps(const std::string &bin, int frames, int reps)
{
    std::string cmd = "KESTRUNE_HEADLESS=1 " + bin + "/kestrune " BENCH_DIR "/animate.lua " + std::to_string(frames) +
                      " " + std::to_string(reps);
    FILE *p = popen(cmd.c_str(), "r");
    if (!p) return 0;
    double fps = 0;
    char line[256];
    while (std::fgets(line, sizeof line, p))
        if (std::sscanf(line, "fps %lf", &fps) == 1) break;
    while (std::fgets(line, sizeof line, p)) {}
    return pclose(p) == 0 ? fps : 0;
}

// Microseconds per 10 x 10 box on the 64 x 64 and the 2048 x 2048 brush; false when the script did not run.
bool box_costs(const std::string &bin, double *small, double *large)
{
    std::string cmd = "KESTRUNE_HEADLESS=1 " + bin + "/kestrune " BENCH_DIR "/alpha_box.lua";
    FILE *p = popen(cmd.c_str(), "r");
    if (!p) return false;
    *small = *large = 0;
    char line[256];
    while (std::fgets(line, sizeof line, p)) {
        int side;
        double us;
        if (std::sscanf(line, "box %d %lf", &side, &us) == 2) (side == 64 ? *small : *large) = us;
    }
    return pclose(p) == 0 && *small > 0 && *large > 0;
}

void print_box_costs(const char *what, const std::string &bin)
{
    double small, large;
    if (!box_costs(bin, &small, &large)) {
        std::printf("  %-10s the box script did not run\n", what);
        return;
    }
    std::printf("  %-10s 64 x 64: %9.2f us   2048 x 2048: %9.2f us   ratio %.2f (target <= 3)\n", what, small, large,
                large / small);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: draw_bench BIN_DIR [FRAMES] [REPS] [BASE_BIN_DIR]\n");
        return 2;
    }
    int frames = argc > 2 ? std::atoi(argv[2]) : 600;
    int reps = argc > 3 ? std::atoi(argv[3]) : 5;
    double direct = cairo_fps(frames, reps);
    double script = script_fps(argv[1], frames, reps);
    if (script <= 0) {
        std::fprintf(stderr, "the host's animation did not run\n");
        return 1;
    }
    std::printf("640 x 480 display, %d frames x %d runs (median): clear, moving rectangle, ball brush with alpha\n",
                frames, reps);
    std::printf("  script in the host (headless):  %8.1f frames/s\n", script);
    std::printf("  cairo directly in C:            %8.1f frames/s\n", direct);
    std::printf("  ratio host / cairo:             %8.2f\n", script / direct);
    std::printf("translucent 10 x 10 box on a brush with alpha, per command\n");
    print_box_costs("this build", argv[1]);
    if (argc > 4) print_box_costs("baseline", argv[4]);
    return 0;
}
