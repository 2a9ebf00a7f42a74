// Whole-page text and a search over a 100-page document, through the plugin
// (LoadPage with text, GetText, FreePage; FindStart/FindNext/GetFindResult in the
// stand-in host) and in-process on the engine library with the same calls and the
// same UTF-8 conversions, in one run. Prints the median times and their ratio,
// unpinned and then pinned to one processor (pinned_run.h).
//   text_bench BIN_DIR [REPS]
#include "../../sorvane/reading/unicode.h"

#include <hpdf.h>

#include "../common/measure.h"
#include "../engine/pinned_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char *const kWord = "needle";
// Used both for building the document and as the bound of every page-index loop, so page indices
// run 0..99.
const int kPages = 100;

// 100 A4 pages of 60 lines each, in three fonts; every seventh line holds the word.
bool make_document(const std::string &path)
{
    // No error handler is installed, so the page and text calls report failure only through return
    // codes, which are ignored; only the final save is checked.
    HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
    if (!pdf) return false;
    const char *fonts[] = {"Helvetica", "Times-Roman", "Courier"};
    for (int p = 0; p < kPages; p++) {
        HPDF_Page page = HPDF_AddPage(pdf);
        HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        for (int line = 0; line < 60; line++) {
            char text[160];
            std::snprintf(text, sizeof text, "Page %d line %d: the quick brown fox jumps over the lazy dog%s", p + 1,
                          line + 1, line % 7 == 0 ? " and finds a needle in the hay" : ", again and again");
            // Each line gets its own text block, so TextOut places it at absolute page
            // coordinates.
            HPDF_Page_BeginText(page);
            HPDF_Page_SetFontAndSize(page, HPDF_GetFont(pdf, fonts[line % 3], nullptr), 9);
            HPDF_Page_TextOut(page, 30, 810 - line * 13.0f, text);
            HPDF_Page_EndText(page);
        }
    }
    // The result is taken before HPDF_Free so the document is freed whether or not the save
    // worked.
    bool ok = HPDF_SaveToFile(pdf, path.c_str()) == HPDF_OK;
    HPDF_Free(pdf);
    return ok;
}

// Entry points of the engine library, filled by bind from the names in measure. The handles stay
// void pointers, and each signature must match the exported function because calls go through
// these pointers directly.
struct Pdfium {
    void (*init)();
    void *(*load)(const char *, const char *);
    void (*closeDoc)(void *);
    void *(*loadPage)(void *, int);
    void (*closePage)(void *);
    void *(*loadText)(void *);
    void (*closeText)(void *);
    int (*countChars)(void *);
    int (*getText)(void *, int, int, unsigned short *);
    void *(*findStart)(void *, const unsigned short *, unsigned long, int);
    int (*findNext)(void *);
    int (*resultIndex)(void *);
    int (*resultCount)(void *);
    void (*findClose)(void *);
};

// What GetText does for a whole page, minus the plugin: count, fetch, convert.
size_t page_text(const Pdfium &p, void *text)
{
    int n = p.countChars(text);
    // A negative count (an error) and an empty page both count as zero bytes, and nothing is
    // allocated.
    if (n <= 0) return 0;
    // One buffer size serves both buffers. Example: n = 100 gives 404 bytes, room for 202 UTF-16
    // units and for up to 4 UTF-8 bytes per unit.
    size_t bytes = size_t(n + 1) * 4;
    auto *units = static_cast<unsigned short *>(std::malloc(bytes));
    // calloc zeroes the buffer, so strlen below finds a terminator even when nothing is fetched or
    // converted.
    auto *utf8 = static_cast<char *>(std::calloc(bytes, 1));
    int got = p.getText(text, 0, n, units);
    if (got > 0) sv_utf16le_to_utf8(units, size_t(got) * 2, utf8, bytes);
    size_t length = std::strlen(utf8); // the script gets the text up to its terminator
    std::free(units);
    std::free(utf8);
    return length;
}

// What FindStart, FindNext and GetFindResult do for one page.
int page_search(const Pdfium &p, void *text, const char *word)
{
    size_t length = std::strlen(word);
    // (length + 1) * 4 bytes give bytes / 2 = 2 * (length + 1) UTF-16 units. The buffer is zeroed,
    // so the converted word ends in a zero unit.
    size_t bytes = (length + 1) * 4;
    auto *units = static_cast<uint16_t *>(std::calloc(bytes, 1));
    sv_utf8_to_utf16(word, length, units, bytes / 2);
    void *search = p.findStart(text, units, 0, 0);
    std::free(units);
    int matches = 0;
    // volatile keeps the index and count calls from being optimised away, so each match costs what
    // GetFindResult pays.
    volatile int sink = 0;
    while (p.findNext(search)) {
        sink = sink + p.resultIndex(search) + p.resultCount(search);
        matches++;
    }
    p.findClose(search);
    return matches;
}

} // namespace

int measure(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: text_bench BIN_DIR [REPS]\n");
        return 2;
    }
    std::string bin = argv[1];
    // A missing REPS gives 9. A non-numeric or zero value reads as 0 and is raised to 1.
    int reps = argc > 2 ? std::atoi(argv[2]) : 9;
    if (reps < 1) reps = 1;
    std::string dir = "/tmp/kestrune-text-bench";
    // The shell's result is ignored; a directory that could not be made shows up as make_document
    // failing.
    std::system(("mkdir -p " + dir).c_str());
    std::string file = dir + "/hundred.pdf";
    if (!make_document(file)) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return 1;
    }

    // RTLD_NOW resolves every symbol at load, so a missing dependency fails here rather than
    // partway through timing.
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
    bind(lib, p.loadText, "FPDFText_LoadPage");
    bind(lib, p.closeText, "FPDFText_ClosePage");
    bind(lib, p.countChars, "FPDFText_CountChars");
    bind(lib, p.getText, "FPDFText_GetText");
    bind(lib, p.findStart, "FPDFText_FindStart");
    bind(lib, p.findNext, "FPDFText_FindNext");
    bind(lib, p.resultIndex, "FPDFText_GetSchResultIndex");
    bind(lib, p.resultCount, "FPDFText_GetSchCount");
    bind(lib, p.findClose, "FPDFText_FindClose");
    // Must run before any document is loaded.
    p.init();

    // In-process: the pages and their text loaded first, as the script does with LoadPage.
    void *doc = p.load(file.c_str(), nullptr);
    if (!doc) {
        std::fprintf(stderr, "the engine cannot open %s\n", file.c_str());
        return 1;
    }
    // Loading each page with its text, its whole text, and closing it, as the script does.
    std::vector<double> load;
    size_t loadBytes = 0;
    // Each repetition opens and closes all 100 pages. loadBytes keeps the total of the last
    // repetition, and that total is checked against the plugin's.
    for (int r = 0; r < reps; r++) {
        auto t0 = Clock::now();
        loadBytes = 0;
        for (int i = 0; i < kPages; i++) {
            void *page = p.loadPage(doc, i);
            void *t = p.loadText(page);
            loadBytes += page_text(p, t);
            p.closeText(t);
            p.closePage(page);
        }
        load.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }

    // The pages stay open through both loops below, so those loops time only text extraction and
    // search, not loading.
    std::vector<void *> pages, texts;
    for (int i = 0; i < kPages; i++) {
        pages.push_back(p.loadPage(doc, i));
        texts.push_back(p.loadText(pages.back()));
    }
    std::vector<double> text, search;
    size_t bytes = 0;
    int matches = 0;
    for (int r = 0; r < reps; r++) {
        auto t0 = Clock::now();
        bytes = 0;
        for (void *t : texts) bytes += page_text(p, t);
        text.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    for (int r = 0; r < reps; r++) {
        auto t0 = Clock::now();
        matches = 0;
        for (void *t : texts) matches += page_search(p, t, kWord);
        search.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    // Each text page is closed before the page it was loaded from, and the document is closed only
    // after all pages.
    for (int i = 0; i < kPages; i++) {
        p.closeText(texts[size_t(i)]);
        p.closePage(pages[size_t(i)]);
    }
    p.closeDoc(doc);

    // Through the plugin, in the stand-in host.
    std::string cmd =
        bin + "/kestrune " + std::string(BENCH_DIR) + "/text.lua " + file + " " + std::to_string(reps) + " " + kWord;
    FILE *pipe = popen(cmd.c_str(), "r");
    double pluginLoad = 0, pluginText = 0, pluginSearch = 0;
    long pluginLoadBytes = -1, pluginBytes = -1, pluginMatches = -1;
    char line[256];
    // Every output line is tried against all three patterns. A pattern whose leading word does not
    // match leaves its variables untouched. The start values of 0 and -1 therefore reveal a line
    // that never came.
    while (pipe && std::fgets(line, sizeof line, pipe)) {
        std::sscanf(line, "load %lf %ld", &pluginLoad, &pluginLoadBytes);
        std::sscanf(line, "text %lf %ld", &pluginText, &pluginBytes);
        std::sscanf(line, "search %lf %ld", &pluginSearch, &pluginMatches);
    }
    // A zero time counts as a missing result line, the same as a failed or unlaunched script.
    if (!pipe || pclose(pipe) != 0 || pluginLoad == 0 || pluginText == 0 || pluginSearch == 0) {
        std::fprintf(stderr, "the plugin run failed: %s\n", cmd.c_str());
        return 1;
    }
    // Timings are compared only when both sides extracted the same text and found the same
    // matches. The message prints the whole-text counts but not the load count.
    if (pluginMatches != matches || pluginBytes != long(bytes) || pluginLoadBytes != long(loadBytes)) {
        std::fprintf(stderr, "the plugin got %ld bytes and %ld matches, the engine %zu and %d\n", pluginBytes,
                     pluginMatches, bytes, matches);
        return 1;
    }
    // A ratio above 1 means the plugin is slower. Example: 12 ms through the plugin against 8 ms
    // in-process prints 1.500.
    double baseLoad = median(load), baseText = median(text), baseSearch = median(search);
    std::printf("%d pages, %zu bytes of text, %d matches of \"%s\", median of %d\n", kPages, bytes, matches, kWord,
                reps);
    std::printf("%-22s %12s %12s %7s\n", "operation (all pages)", "plugin ms", "in-proc ms", "ratio");
    std::printf("%-22s %12.3f %12.3f %7.3f\n", "load + text + free", pluginLoad * 1e3, baseLoad * 1e3,
                pluginLoad / baseLoad);
    std::printf("%-22s %12.3f %12.3f %7.3f\n", "GetText whole page", pluginText * 1e3, baseText * 1e3,
                pluginText / baseText);
    std::printf("%-22s %12.3f %12.3f %7.3f\n", "search", pluginSearch * 1e3, baseSearch * 1e3,
                pluginSearch / baseSearch);
    return 0;
}

int main(int argc, char **argv) { return bench::runUnpinnedThenPinned(measure, argc, argv); }
