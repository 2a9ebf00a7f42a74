// The thin engine calls: each packs its arguments and makes one round trip; the row of
// the signature table for the operation decides how they travel. The calls that keep
// answers to save round trips live in engine_text_pages.cpp and engine_search_steps.cpp.
#include "engine.h"

#include "charset.h"
#include "connection.h"
#include "engine_cache.h"
#include "engine_call.h"
#include "launch.h"
#include "mappings.h"

#include <climits>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace engine {

static_assert(sizeof(Handle) == sizeof(uint64_t), "handles are 64-bit words");

using namespace binding;

namespace {
// The character set of the file names handed to FPDF_LoadDocument.
const char *g_charset = protocol::kCharsetUtf8;
// The largest bitmap whose destruction may wait for the next call (as large as the
// mappings the binding keeps for reuse).
constexpr size_t kMostLaterBitmapBytes = size_t{64} << 20;
} // namespace

void Configure(const char *pluginPath) { client::setServerProgram(client::serverPathFor(pluginPath)); }

int SetSystemCharset(const char *charset)
{
    if (!protocol::knownCharset(charset)) return -1;
    g_charset = charset == std::string_view(protocol::kCharsetUtf8) ? protocol::kCharsetUtf8 : protocol::kCharsetLatin1;
    return 0;
}

void Close()
{
    dropDeferredClose(); // the connection's end releases it
    dropLaterCalls();
    forgetAllPageSizes();
    client::disconnect();
    client::unmapAllPixels();
}

uint64_t Session() { return client::session(); }

uint64_t KnownSession() { return client::lastSession(); }

const uint64_t kMaxBitmapBytes = protocol::kMaxBitmapBytes;

Handle FPDF_LoadDocument(const char *path, const char *password)
{
    // The server runs in its own directory, so the name goes as a full path when the file
    // can be found; it stays in the system character set on the wire, which names it.
    char absolute[PATH_MAX];
    char native[PATH_MAX];
    char resolved[PATH_MAX];
    const char *name = path;
    if (path && protocol::toUtf8(g_charset, path, native, sizeof native) == 0 && realpath(native, resolved) &&
        protocol::fromUtf8(g_charset, resolved, absolute, 1024) == 0)
        name = absolute;
    return callWord(Op::FPDF_LoadDocument, {pointer(name), pointer(password), pointer(g_charset)});
}

void FPDF_CloseDocument(Handle document)
{
    // Its pages' sizes, text pages and searches go with it.
    forgetAllPageSizes();
    forgetAllTextPages();
    callWord(Op::FPDF_CloseDocument, {word(document)});
}

int FPDF_GetPageCount(Handle document) { return callInt(Op::FPDF_GetPageCount, {word(document)}); }

void FPDF_ClosePage(Handle page)
{
    forgetTextPagesOf(page);
    forgetPageSize(page);
    callLater(Op::FPDF_ClosePage, page);
}

namespace {

// The bitmap a performed FPDFBitmap_Create answered, with its pixels mapped from `fd`; 0
// when there is none. Without its pixels the bitmap is of no use here: it is given back.
Handle mappedBitmap(const Outcome &made, int fd)
{
    Handle bitmap = made.performed ? static_cast<Handle>(made.result) : 0;
    if (!bitmap) {
        if (fd >= 0) close(fd);
        return 0;
    }
    if (fd < 0 || client::mapPixels(bitmap, fd) != 0) {
        callWord(Op::FPDFBitmap_Destroy, {word(bitmap)});
        return 0;
    }
    return bitmap;
}

} // namespace

Handle FPDFBitmap_Create(int width, int height, int alpha)
{
    const Value args[] = {integer(width), integer(height), integer(alpha)};
    int fd = -1;
    Outcome made = call(Op::FPDFBitmap_Create, args, &fd);
    return mappedBitmap(made, fd);
}

bool FPDFBitmap_FillRect(Handle bitmap, int left, int top, int width, int height, unsigned color)
{
    return callRaw(Op::FPDFBitmap_FillRect,
                   {word(bitmap), integer(left), integer(top), integer(width), integer(height), unsignedInt(color)});
}

bool FPDF_RenderPageBitmap(Handle bitmap, Handle page, int startX, int startY, int sizeX, int sizeY, int rotate,
                           int flags)
{
    return callRaw(Op::FPDF_RenderPageBitmap, {word(bitmap), word(page), integer(startX), integer(startY),
                                               integer(sizeX), integer(sizeY), integer(rotate), integer(flags)});
}

bool FPDF_RenderPageBitmapWithMatrix(Handle bitmap, Handle page, const float matrix[6], const float clip[4], int flags)
{
    return callRaw(Op::FPDF_RenderPageBitmapWithMatrix,
                   {word(bitmap), word(page), pointer(matrix), pointer(clip), integer(flags)});
}

void FPDFBitmap_Destroy(Handle bitmap)
{
    // A bitmap the binding keeps a spare mapping for is destroyed with the next call; a
    // larger one at once, so the server does not hold its memory while the host is idle.
    size_t bytes = client::mappedBytes(bitmap);
    if (bytes > 0 && bytes <= kMostLaterBitmapBytes)
        callLater(Op::FPDFBitmap_Destroy, bitmap);
    else
        callWord(Op::FPDFBitmap_Destroy, {word(bitmap)});
    client::unmapPixels(bitmap);
}

void *FPDFBitmap_GetBuffer(Handle bitmap)
{
    if (callWord(Op::FPDFBitmap_GetBuffer, {word(bitmap)}) == 0) return nullptr;
    return client::pixelsOf(bitmap);
}

void *MappedPixels(Handle bitmap) { return client::pixelsOf(bitmap); }

void *KeepPixels(Handle bitmap)
{
    void *pixels = client::pixelsOf(bitmap);
    if (pixels) client::lendPixels(bitmap);
    return pixels;
}

void ReleaseKeptPixels(Handle bitmap, void *pixels)
{
    // The handle names the bitmap only on the connection it came from.
    if (pixels && client::pixelsOf(bitmap) == pixels)
        FPDFBitmap_Destroy(bitmap);
    else
        client::unmapPixelsAt(pixels);
}

int FPDFBitmap_GetStride(Handle bitmap) { return callInt(Op::FPDFBitmap_GetStride, {word(bitmap)}); }

Handle FPDFPageObj_CreateNewPath(float x, float y)
{
    return callWord(Op::FPDFPageObj_CreateNewPath, {real(x), real(y)});
}

int FPDFPath_MoveTo(Handle path, float x, float y)
{
    return callInt(Op::FPDFPath_MoveTo, {word(path), real(x), real(y)});
}

int FPDFPath_LineTo(Handle path, float x, float y)
{
    return callInt(Op::FPDFPath_LineTo, {word(path), real(x), real(y)});
}

int FPDFPath_Close(Handle path) { return callInt(Op::FPDFPath_Close, {word(path)}); }

int FPDFPath_SetFillColor(Handle path, unsigned r, unsigned g, unsigned b, unsigned a)
{
    return callInt(Op::FPDFPath_SetFillColor,
                   {word(path), unsignedInt(r), unsignedInt(g), unsignedInt(b), unsignedInt(a)});
}

int FPDFPath_SetDrawMode(Handle path, int fillMode, int stroke)
{
    return callInt(Op::FPDFPath_SetDrawMode, {word(path), integer(fillMode), integer(stroke)});
}

bool FPDFPage_PrependObject(Handle page, Handle object)
{
    return callRaw(Op::FPDFPage_PrependObject, {word(page), word(object)});
}

namespace {

// The argument values of the calls that make a filled path and put it on a page.
struct PathValues {
    Value start[2];
    Value lines[kMostPathPoints - 1][3];
    Value closing[1], fill[5], mode[3], prepend[2];
};

// Adds the calls of PrependFilledPath to `calls` (at most kMostPathPoints + 4) and returns
// their number. The path is made first and the calls after it name it as the newest
// handle; `page` is a handle, or the recent handle that names it once the path is made.
size_t addFilledPath(Handle page, const float (*points)[2], int count, FillColour colour, int fillMode, PathValues &v,
                     Request *calls)
{
    const Handle path = protocol::kNewestHandle;
    size_t n = 0;
    v.start[0] = real(points[0][0]), v.start[1] = real(points[0][1]);
    calls[n++] = {Op::FPDFPageObj_CreateNewPath, v.start};
    for (int i = 1; i < count; ++i) {
        Value *line = v.lines[i - 1];
        line[0] = word(path), line[1] = real(points[i][0]), line[2] = real(points[i][1]);
        calls[n++] = {Op::FPDFPath_LineTo, line};
    }
    v.closing[0] = word(path);
    v.fill[0] = word(path), v.fill[1] = unsignedInt(colour.r), v.fill[2] = unsignedInt(colour.g);
    v.fill[3] = unsignedInt(colour.b), v.fill[4] = unsignedInt(colour.a);
    v.mode[0] = word(path), v.mode[1] = integer(fillMode), v.mode[2] = integer(0);
    v.prepend[0] = word(page), v.prepend[1] = word(path);
    calls[n++] = {Op::FPDFPath_Close, v.closing};
    calls[n++] = {Op::FPDFPath_SetFillColor, v.fill};
    calls[n++] = {Op::FPDFPath_SetDrawMode, v.mode};
    calls[n++] = {Op::FPDFPage_PrependObject, v.prepend};
    return n;
}

// Whether each of the `n` calls addFilledPath made succeeded: the path calls answer
// non-zero when they do; the last is performed or not.
bool filledPathDone(const Outcome *outcomes, size_t n)
{
    for (size_t i = 0; i + 1 < n; ++i)
        if (!outcomes[i].performed || outcomes[i].result == 0) return false;
    return outcomes[n - 1].performed;
}

} // namespace

bool PrependFilledPath(Handle page, const float (*points)[2], int count, FillColour colour, int fillMode)
{
    if (count < 2 || count > kMostPathPoints) return false;
    // One write: the whole background costs one round trip.
    PathValues values;
    Request calls[kMostPathPoints + 4];
    size_t n = addFilledPath(page, points, count, colour, fillMode, values, calls);
    Outcome outcomes[kMostPathPoints + 4];
    callAll(calls, n, outcomes);
    return filledPathDone(outcomes, n);
}

namespace {

// One exchange: FPDF_LoadPage with the `load` arguments (when given; its outputs land in
// the caller's memory) or the page `page`, the background path put on it (when given),
// FPDFBitmap_Create and FPDF_RenderPageBitmapWithMatrix. The loaded page is the newest
// handle until the path is made, then the one before it; the bitmap is the newest after
// its making, with a loaded page two (or, without a path, one) before it.
PageRendering renderExchange(const Value *load, Handle page, const PageBackground *background, int width, int height,
                             const float matrix[6], const float clip[4], int flags)
{
    PageRendering got{load ? 0 : page, background == nullptr, 0, false};
    if (background && (background->count < 2 || background->count > kMostPathPoints)) return got;
    const Handle pathsPage = load ? protocol::recentHandle(1) : page;
    const Handle renderedPage = load ? protocol::recentHandle(background ? 2 : 1) : page;
    PathValues path;
    const Value create[] = {integer(width), integer(height), integer(1)};
    const Value render[] = {word(protocol::kNewestHandle), word(renderedPage), pointer(matrix), pointer(clip),
                            integer(flags)};
    Request calls[kMostPathPoints + 7];
    size_t n = 0;
    if (load) calls[n++] = {Op::FPDF_LoadPage, load};
    size_t pathCalls = 0;
    if (background)
        pathCalls = addFilledPath(pathsPage, background->points, background->count, background->colour,
                                  background->fillMode, path, calls + n);
    size_t pathAt = n;
    n += pathCalls;
    calls[n++] = {Op::FPDFBitmap_Create, create};
    calls[n++] = {Op::FPDF_RenderPageBitmapWithMatrix, render};
    Outcome outcomes[kMostPathPoints + 7];
    int fd = -1;
    callAll(calls, n, outcomes, &fd);
    if (load && outcomes[0].performed) got.page = outcomes[0].result;
    if (background) got.background = filledPathDone(outcomes + pathAt, pathCalls);
    got.bitmap = mappedBitmap(outcomes[n - 2], fd);
    got.rendered = got.bitmap && outcomes[n - 1].performed;
    return got;
}

} // namespace

Handle RenderIntoNewBitmap(Handle page, int width, int height, const float matrix[6], const float clip[4], int flags,
                           bool *rendered)
{
    PageRendering got = renderExchange(nullptr, page, nullptr, width, height, matrix, clip, flags);
    *rendered = got.rendered;
    return got.bitmap;
}

PageRendering RenderWithBackground(Handle page, const PageBackground *background, int width, int height,
                                   const float matrix[6], const float clip[4], int flags)
{
    return renderExchange(nullptr, page, background, width, height, matrix, clip, flags);
}

PageRendering LoadPageRendered(Handle document, int pageIndex, const PageBackground *background, int width, int height,
                               const float matrix[6], const float clip[4], int flags)
{
    LoadedPage answer;
    const Value load[] = {word(document),          integer(pageIndex),      pointer(&answer.width),
                          pointer(&answer.height), pointer(&answer.hasBox), pointer(answer.box)};
    PageRendering got = renderExchange(load, 0, background, width, height, matrix, clip, flags);
    if (got.page) keepLoadedPage(document, pageIndex, got.page, answer);
    return got;
}

int FPDFPage_GetCropBox(Handle page, float *left, float *bottom, float *right, float *top)
{
    return callInt(Op::FPDFPage_GetCropBox, {word(page), pointer(left), pointer(bottom), pointer(right), pointer(top)});
}

bool FPDFText_GetCharBox(Handle textPage, int index, double *left, double *right, double *bottom, double *top)
{
    return callRaw(Op::FPDFText_GetCharBox,
                   {word(textPage), integer(index), pointer(left), pointer(right), pointer(bottom), pointer(top)});
}

int FPDFText_GetCharOrigin(Handle textPage, int index, double *x, double *y)
{
    return callInt(Op::FPDFText_GetCharOrigin, {word(textPage), integer(index), pointer(x), pointer(y)});
}

int FPDFText_GetCharIndexAtPos(Handle textPage, double x, double y, double xTolerance, double yTolerance)
{
    return callInt(Op::FPDFText_GetCharIndexAtPos,
                   {word(textPage), number(x), number(y), number(xTolerance), number(yTolerance)});
}

int FPDFText_CountRects(Handle textPage, int startIndex, int count)
{
    return callInt(Op::FPDFText_CountRects, {word(textPage), integer(startIndex), integer(count)});
}

bool FPDFText_GetRect(Handle textPage, int rectIndex, double *left, double *top, double *right, double *bottom)
{
    return callRaw(Op::FPDFText_GetRect,
                   {word(textPage), integer(rectIndex), pointer(left), pointer(top), pointer(right), pointer(bottom)});
}

int FPDFText_GetBoundedText(Handle textPage, double left, double top, double right, double bottom, unsigned short *text,
                            int length)
{
    return callInt(Op::FPDFText_GetBoundedText, {word(textPage), number(left), number(top), number(right),
                                                 number(bottom), buffer(text, unitBytes(length)), integer(length)});
}

Handle FPDFBookmark_GetFirstChild(Handle document, Handle bookmark)
{
    return callWord(Op::FPDFBookmark_GetFirstChild, {word(document), word(bookmark)});
}

Handle FPDFBookmark_GetNextSibling(Handle document, Handle bookmark)
{
    return callWord(Op::FPDFBookmark_GetNextSibling, {word(document), word(bookmark)});
}

unsigned long FPDFBookmark_GetTitle(Handle bookmark, void *text, unsigned long length)
{
    return callWord(Op::FPDFBookmark_GetTitle, {word(bookmark), buffer(text, length), word(length)});
}

Handle FPDFBookmark_GetDest(Handle document, Handle bookmark)
{
    return callWord(Op::FPDFBookmark_GetDest, {word(document), word(bookmark)});
}

Handle FPDFBookmark_GetAction(Handle bookmark) { return callWord(Op::FPDFBookmark_GetAction, {word(bookmark)}); }

Handle FPDFLink_GetAction(Handle link) { return callWord(Op::FPDFLink_GetAction, {word(link)}); }

unsigned long FPDFAction_GetType(Handle action) { return callWord(Op::FPDFAction_GetType, {word(action)}); }

Handle FPDFAction_GetDest(Handle document, Handle action)
{
    return callWord(Op::FPDFAction_GetDest, {word(document), word(action)});
}

unsigned long FPDFAction_GetFilePath(Handle action, void *text, unsigned long length)
{
    return callWord(Op::FPDFAction_GetFilePath, {word(action), buffer(text, length), word(length)});
}

unsigned long FPDFAction_GetURIPath(Handle document, Handle action, void *text, unsigned long length)
{
    return callWord(Op::FPDFAction_GetURIPath, {word(document), word(action), buffer(text, length), word(length)});
}

int FPDFDest_GetPageIndex(Handle document, Handle dest)
{
    return callInt(Op::FPDFDest_GetPageIndex, {word(document), word(dest)});
}

Handle FPDFLink_GetDest(Handle document, Handle link)
{
    return callWord(Op::FPDFLink_GetDest, {word(document), word(link)});
}

int FPDFLink_Enumerate(Handle page, int *startPos, Handle *link)
{
    return callInt(Op::FPDFLink_Enumerate, {word(page), pointer(startPos), pointer(link)});
}

int FPDFLink_GetAnnotRect(Handle link, float rect[4])
{
    return callInt(Op::FPDFLink_GetAnnotRect, {word(link), pointer(rect)});
}

unsigned long FPDF_GetMetaText(Handle document, const char *tag, void *text, unsigned long length)
{
    return callWord(Op::FPDF_GetMetaText, {word(document), pointer(tag), buffer(text, length), word(length)});
}

unsigned long FPDF_GetPageLabel(Handle document, int pageIndex, void *text, unsigned long length)
{
    return callWord(Op::FPDF_GetPageLabel, {word(document), integer(pageIndex), buffer(text, length), word(length)});
}

int FPDF_GetFileVersion(Handle document, int *version)
{
    return callInt(Op::FPDF_GetFileVersion, {word(document), pointer(version)});
}

unsigned long FPDF_GetDocPermissions(Handle document) { return callWord(Op::FPDF_GetDocPermissions, {word(document)}); }

unsigned long FPDF_GetLastError() { return callWord(Op::FPDF_GetLastError, {}); }

void FPDF_SetLastError(unsigned long code) { callWord(Op::FPDF_SetLastError, {word(code)}); }

bool FPDF_DeviceToPage(Handle page, int startX, int startY, int sizeX, int sizeY, int rotate, int deviceX, int deviceY,
                       double *pageX, double *pageY)
{
    return callRaw(Op::FPDF_DeviceToPage,
                   {word(page), integer(startX), integer(startY), integer(sizeX), integer(sizeY), integer(rotate),
                    integer(deviceX), integer(deviceY), pointer(pageX), pointer(pageY)});
}

bool FPDF_PageToDevice(Handle page, int startX, int startY, int sizeX, int sizeY, int rotate, double pageX,
                       double pageY, int *deviceX, int *deviceY)
{
    return callRaw(Op::FPDF_PageToDevice,
                   {word(page), integer(startX), integer(startY), integer(sizeX), integer(sizeY), integer(rotate),
                    number(pageX), number(pageY), pointer(deviceX), pointer(deviceY)});
}

} // namespace engine
