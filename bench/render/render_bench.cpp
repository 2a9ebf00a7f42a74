// Renders pages of three kinds (text-heavy, vector drawing, an embedded image)
// to ARGB at 1x and 3x, through the plugin (GetBrush and ScaleBrush, in the
// stand-in host) and in-process on the engine library, and prints the median
// times and their ratio, unpinned and then pinned to one processor
// (pinned_run.h). The two sides take turns rendering by rendering (the host
// renders one on each request), so a slow spell of the machine falls on both.
//   render_bench BIN_DIR [REPS]
#include <hpdf.h>

#include "../common/measure.h"
#include "../engine/pinned_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// ---- fixtures
bool text_heavy(const std::string &path)
{
    HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
    HPDF_Page page = HPDF_AddPage(pdf);
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    const char *fonts[] = {"Helvetica", "Times-Roman", "Courier"};
    for (int line = 0; line < 70; line++) {
        HPDF_Page_BeginText(page);
        HPDF_Page_SetFontAndSize(page, HPDF_GetFont(pdf, fonts[line % 3], nullptr), 9);
        HPDF_Page_TextOut(
            page, 30, 810 - line * 11.5f,
            "The quick brown fox jumps over the lazy dog, and keeps on running across the page 0123456789");
        HPDF_Page_EndText(page);
    }
    bool ok = HPDF_SaveToFile(pdf, path.c_str()) == HPDF_OK;
    HPDF_Free(pdf);
    return ok;
}

// Writes 400 stroked Bézier curves whose colour, position and width (0.5 to 4.5 points, cycling by
// i % 5) follow t = i / 400, plus a filled circle of radius 12 on every tenth curve, 40 circles in
// all.
bool vector_drawing(const std::string &path)
{
    HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
    HPDF_Page page = HPDF_AddPage(pdf);
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    for (int i = 0; i < 400; i++) {
        float t = float(i) / 400;
        HPDF_Page_SetRGBStroke(page, t, 0.3f, 1 - t);
        HPDF_Page_SetLineWidth(page, 0.5f + (i % 5));
        HPDF_Page_MoveTo(page, 300 + 250 * std::cos(t * 40), 420 + 250 * std::sin(t * 31));
        HPDF_Page_CurveTo(page, 300 + 200 * std::sin(t * 7), 420, 300, 420 + 200 * std::cos(t * 9),
                          300 + 260 * std::cos(t * 13), 420 + 260 * std::sin(t * 17));
        HPDF_Page_Stroke(page);
        if (i % 10 == 0) {
            HPDF_Page_SetRGBFill(page, 1 - t, t, 0.5f);
            HPDF_Page_Circle(page, 300 + 200 * std::cos(t * 6.28f), 420 + 200 * std::sin(t * 6.28f), 12);
            HPDF_Page_Fill(page);
        }
    }
    bool ok = HPDF_SaveToFile(pdf, path.c_str()) == HPDF_OK;
    HPDF_Free(pdf);
    return ok;
}

// Builds a 600 x 800 RGB image in memory (1,440,000 bytes): red grows with x, green with y, blue
// is the low byte of x ^ y. It is placed as a 555 x 800 point image at (20, 20) on an A4 page.
bool embedded_image(const std::string &path)
{
    const int w = 600, h = 800;
    std::vector<unsigned char> rgb(size_t(w) * h * 3);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            unsigned char *p = &rgb[(size_t(y) * w + x) * 3];
            p[0] = (unsigned char)(x * 255 / w);
            p[1] = (unsigned char)(y * 255 / h);
            p[2] = (unsigned char)((x ^ y) & 0xFF);
        }
    HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
    HPDF_Page page = HPDF_AddPage(pdf);
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    HPDF_Image image = HPDF_LoadRawImageFromMem(pdf, rgb.data(), w, h, HPDF_CS_DEVICE_RGB, 8);
    HPDF_Page_DrawImage(page, image, 20, 20, 555, 800);
    bool ok = HPDF_SaveToFile(pdf, path.c_str()) == HPDF_OK;
    HPDF_Free(pdf);
    return ok;
}

// ---- the engine library in this process, doing what the plugin's renderer does
struct Pdfium {
    // Pointers to the engine's C functions, filled by name in measure after the library is opened;
    // the void pointers are its document, page, bitmap and page-object handles.
    void (*init)();
    void *(*load)(const char *, const char *);
    void (*closeDoc)(void *);
    void *(*loadPage)(void *, int);
    void (*closePage)(void *);
    double (*width)(void *);
    double (*height)(void *);
    void *(*bitmapCreate)(int, int, int);
    int (*fillRect)(void *, int, int, int, int, unsigned long);
    void (*renderMatrix)(void *, void *, const float *, const float *, int);
    void (*destroy)(void *);
    void *(*buffer)(void *);
    int (*stride)(void *);
    void *(*newPath)(float, float);
    int (*lineTo)(void *, float, float);
    int (*closePath)(void *);
    int (*fillColor)(void *, unsigned, unsigned, unsigned, unsigned);
    int (*drawMode)(void *, int, int);
    void (*insertAt)(void *, void *, size_t);
    int (*mediaBox)(void *, float *, float *, float *, float *);
};

// Renders one page at the given scale into a new packed buffer of w * h 32-bit pixels and hands it
// back through out, freeing the buffer out held before; out may start as null.
void render(const Pdfium &p, void *page, float scale, uint32_t *&out)
{
    // The page size is truncated before it is scaled, so a width of 595.28 points gives 595 pixels
    // at 1x and 1785 at 3x.
    int w = int(int(p.width(page)) * scale), h = int(int(p.height(page)) * scale);
    const float matrix[6] = {scale, 0, 0, scale, 0, 0};
    const float clip[4] = {0, 0, float(w), float(h)};
    void *bitmap = p.bitmapCreate(w, h, 1);
    // The bitmap is cleared to 0 before the page is drawn, so any area the page leaves undrawn
    // comes out as zero pixels.
    p.fillRect(bitmap, 0, 0, w, h, 0);
    p.renderMatrix(bitmap, page, matrix, clip, 0);
    // A fresh buffer per rendering, as a brush gets: the old one is released after.
    auto *pixels = static_cast<uint32_t *>(std::malloc(size_t(w) * h * 4));
    auto *src = static_cast<const unsigned char *>(p.buffer(bitmap));
    int stride = p.stride(bitmap);
    // Copied row by row because the bitmap's stride can be wider than w * 4, while the output
    // holds exactly w pixels per row.
    for (int y = 0; y < h; y++) std::memcpy(pixels + size_t(y) * w, src + size_t(y) * stride, size_t(w) * 4);
    p.destroy(bitmap);
    std::free(out);
    out = pixels;
}

// Adds a rectangle over the page's media box, filled opaque white, as the first object of the
// page, so that every other object is drawn over it.
void white_background(const Pdfium &p, void *page)
{
    float l, b, r, t;
    p.mediaBox(page, &l, &b, &r, &t);
    void *path = p.newPath(l, b);
    p.lineTo(path, l, t);
    p.lineTo(path, r, t);
    p.lineTo(path, r, b);
    p.closePath(path);
    p.fillColor(path, 255, 255, 255, 255);
    p.drawMode(path, 2, 0);
    p.insertAt(page, path, 0);
}

// ---- the plugin in the stand-in host, rendering one brush per request (render.lua)
struct PluginHost {
    pid_t pid = -1;
    FILE *requests = nullptr; // the host's standard input
    FILE *answers = nullptr;  // its standard output

    // Starts the host running render.lua on the file, with one pipe feeding its standard input and
    // another carrying its standard output back. Returns true only when the fork succeeded and
    // both ends opened as streams.
    bool start(const std::string &bin, const std::string &file)
    {
        int in[2], out[2];
        if (pipe(in) != 0) return false;
        if (pipe(out) != 0) {
            close(in[0]), close(in[1]);
            return false;
        }
        // Flushed before the fork so that output still buffered here is not written a second time
        // by the child.
        std::fflush(stdout);
        pid = fork();
        if (pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[0]), close(in[1]), close(out[0]), close(out[1]);
            std::string host = bin + "/kestrune", script = std::string(BENCH_DIR) + "/render.lua";
            execl(host.c_str(), host.c_str(), script.c_str(), file.c_str(), static_cast<char *>(nullptr));
            // Reached only when execl fails; _exit leaves the parent's stdio buffers unflushed in
            // the child.
            _exit(127);
        }
        // The parent keeps only the write end of the request pipe and the read end of the answer
        // pipe.
        close(in[0]), close(out[1]);
        requests = fdopen(in[1], "w");
        answers = fdopen(out[0], "r");
        return pid > 0 && requests && answers;
    }

    // One rendering at 1x or 3x: its seconds, or 0 when the host did not answer.
    double render(int scale)
    {
        // Each request is one line holding the scale, and the answer is one line whose first
        // number is the host's time in seconds; end of file or an unreadable line gives 0, which
        // measure counts as a failure.
        std::fprintf(requests, "%d\n", scale);
        std::fflush(requests);
        double seconds = 0;
        char line[64];
        if (!std::fgets(line, sizeof line, answers) || std::sscanf(line, "%lf", &seconds) != 1) return 0;
        return seconds;
    }

    // Ends the host's loop and waits for it: true when it exited cleanly.
    bool finish()
    {
        // Closing the request stream gives the host end of file on its input, which is what ends
        // its loop before the wait.
        if (requests) std::fclose(requests);
        if (answers) std::fclose(answers);
        // Starting status at 1 makes the result false when no child was started.
        int status = 1;
        if (pid > 0)
            while (waitpid(pid, &status, 0) < 0) {}
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

} // namespace

int measure(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_bench BIN_DIR [REPS]\n");
        return 2;
    }
    std::string bin = argv[1];
    // At least one repetition; 15 when no count is given.
    int reps = std::max(argc > 2 ? std::atoi(argv[2]) : 15, 1);
    std::string dir = "/tmp/kestrune-render-bench";
    std::system(("mkdir -p " + dir).c_str());
    struct Kind {
        const char *name;
        bool (*make)(const std::string &);
    } kinds[] = {{"text-heavy", text_heavy}, {"vector drawing", vector_drawing}, {"embedded image", embedded_image}};

    // RTLD_NOW makes unresolved symbols fail here rather than at the first call.
    void *lib = dlopen((bin + "/libpdfium.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    Pdfium p{};
    bind(lib, p.init, "FPDF_InitLibrary");
    bind(lib, p.load, "FPDF_LoadDocument");
    bind(lib, p.closeDoc, "FPDF_CloseDocument");
    bind(lib, p.loadPage, "FPDF_LoadPage");
    bind(lib, p.closePage, "FPDF_ClosePage");
    bind(lib, p.width, "FPDF_GetPageWidth");
    bind(lib, p.height, "FPDF_GetPageHeight");
    bind(lib, p.bitmapCreate, "FPDFBitmap_Create");
    bind(lib, p.fillRect, "FPDFBitmap_FillRect");
    bind(lib, p.renderMatrix, "FPDF_RenderPageBitmapWithMatrix");
    bind(lib, p.destroy, "FPDFBitmap_Destroy");
    bind(lib, p.buffer, "FPDFBitmap_GetBuffer");
    bind(lib, p.stride, "FPDFBitmap_GetStride");
    bind(lib, p.newPath, "FPDFPageObj_CreateNewPath");
    bind(lib, p.lineTo, "FPDFPath_LineTo");
    bind(lib, p.closePath, "FPDFPath_Close");
    bind(lib, p.fillColor, "FPDFPageObj_SetFillColor");
    bind(lib, p.drawMode, "FPDFPath_SetDrawMode");
    bind(lib, p.insertAt, "FPDFPage_InsertObjectAtIndex");
    bind(lib, p.mediaBox, "FPDFPage_GetMediaBox");
    // The library is initialised once, before any document is loaded.
    p.init();

    // "ratio" is that of the medians; "paired" the median of the ratios of the two
    // renderings of each repetition, which were made one right after the other.
    std::printf("%-16s %6s %12s %12s %7s %7s\n", "page", "scale", "plugin ms", "in-proc ms", "ratio", "paired");
    double worst = 0, worstPaired = 0;
    for (const Kind &k : kinds) {
        // The file name is the first four letters of the kind, so the pages are text.pdf, vect.pdf
        // and embe.pdf in the work directory.
        std::string file = dir + "/" + std::string(k.name).substr(0, 4) + ".pdf";
        if (!k.make(file)) return 1;
        PluginHost host;
        if (!host.start(bin, file)) {
            std::perror("starting the host");
            return 1;
        }
        // In-process: 1x = page load, background, render, copy, close; 3x = render and copy at 3x.
        // Each repetition renders on both sides, the one going first alternating.
        std::vector<double> once, thrice, pluginOnce, pluginThrice;
        uint32_t *out = nullptr;
        void *doc = p.load(file.c_str(), nullptr);
        // This page is loaded and given its background once and serves every 3x rendering, so the
        // 3x in-process time holds only rendering and copying, while each 1x rendering loads its
        // own page below.
        void *kept = p.loadPage(doc, 0);
        white_background(p, kept);
        bool failed = false;
        for (int scale : {1, 3})
            for (int i = 0; i < reps && !failed; i++)
                for (int turn = 0; turn < 2; turn++) {
                    // The plugin goes first in even repetitions and second in odd ones: for i = 0
                    // it renders at turn 0, for i = 1 at turn 1.
                    if ((turn == 0) == (i % 2 == 0)) {
                        double seconds = host.render(scale);
                        // Once set, failed ends this scale's loop and skips every repetition of
                        // the next scale, since that loop tests it too.
                        failed = failed || seconds <= 0;
                        (scale == 1 ? pluginOnce : pluginThrice).push_back(seconds);
                        continue;
                    }
                    auto t0 = Clock::now();
                    if (scale == 1) {
                        void *page = p.loadPage(doc, 0);
                        white_background(p, page);
                        render(p, page, 1, out);
                        p.closePage(page);
                    } else {
                        render(p, kept, 3, out);
                    }
                    (scale == 1 ? once : thrice).push_back(std::chrono::duration<double>(Clock::now() - t0).count());
                }
        p.closePage(kept);
        p.closeDoc(doc);
        std::free(out);
        // The in-process document and buffer are released before a failure is reported, and the
        // host is always waited for.
        if (!host.finish() || failed) {
            std::fprintf(stderr, "the plugin run failed: %s\n", file.c_str());
            return 1;
        }
        auto row = [&](const char *scale, const std::vector<double> &plugin, const std::vector<double> &base) {
            std::vector<double> ratios;
            // Ratios are paired by index, one plugin and one in-process time from the same
            // repetition; 12 ms against 10 ms gives 1.2.
            for (size_t i = 0; i < plugin.size() && i < base.size(); i++) ratios.push_back(plugin[i] / base[i]);
            double p = median(plugin), b = median(base), paired = median(ratios);
            std::printf("%-16s %6s %12.3f %12.3f %7.3f %7.3f\n", k.name, scale, p * 1e3, b * 1e3, p / b, paired);
            // The worst values are kept across all three kinds and both scales, for the summary
            // line after the table.
            worst = std::max(worst, p / b);
            worstPaired = std::max(worstPaired, paired);
        };
        row("1x", pluginOnce, once);
        row("3x", pluginThrice, thrice);
    }
    std::printf("worst ratio %.3f, paired %.3f (target at most 1.15)\n", worst, worstPaired);
    return 0;
}

int main(int argc, char **argv) { return bench::runUnpinnedThenPinned(measure, argc, argv); }
