// The PDF engine binding: one function per engine operation, each a request to the engine
// server "sorvane.ext" and a wait for its reply. The server is started on first use from
// the plugin's directory and shared by all of the user's clients.
//
// Handles are opaque words issued by the server (0 = none). When no reply can be
// obtained, every word result is 0, every double 0.0 and every raw result false, and the
// caller's memory is left as it was; that is the only failure signal.
#pragma once

#include <cstdint>

namespace engine {

using Handle = uintptr_t;

// Called by InitPlugin with the plugin file's path: the server program is looked for
// beside it.
void Configure(const char *pluginPath);

// The character set of the file names handed to FPDF_LoadDocument: "UTF-8" (the default)
// or "ISO-8859-1", as the host reports its system character set. -1 for another name.
int SetSystemCharset(const char *charset);

// Called by ClosePlugin: drops the connection and the bitmap mappings. The server keeps
// running for its other clients.
void Close();

// The number of the live connection to the server, 0 while there is none. Every
// connection gets a new number, and handles are good only on the connection they came
// from: a number that changed, or went to 0, means the engine was lost in between
// (the server died, stopped answering, or was replaced).
uint64_t Session();
// The same as the binding last saw it, without looking at the socket: it changes only
// when a call finds the server gone. Cheap enough for a check after every command.
uint64_t KnownSession();

// The largest bitmap FPDFBitmap_Create makes, in bytes (4 per pixel).
extern const uint64_t kMaxBitmapBytes;

// Documents.
Handle FPDF_LoadDocument(const char *path, const char *password);
void FPDF_CloseDocument(Handle document);
int FPDF_GetPageCount(Handle document);
Handle FPDF_LoadPage(Handle document, int pageIndex);
void FPDF_ClosePage(Handle page);
double FPDF_GetPageWidth(Handle page);
double FPDF_GetPageHeight(Handle page);

// A fill colour, and the most points of a filled path (PrependFilledPath).
struct FillColour {
    unsigned r, g, b, a;
};
inline constexpr int kMostPathPoints = 8;

// Bitmaps: the pixels are shared with the server (4 bytes per pixel, B, G, R, A in memory).
// A new bitmap's pixels are all 0 and its rows are packed (stride width x 4).
Handle FPDFBitmap_Create(int width, int height, int alpha);
// The pixels of a bitmap this process created, from its own mapping without asking the
// server (null for any other handle); valid until FPDFBitmap_Destroy or Close.
void *MappedPixels(Handle bitmap);
bool FPDFBitmap_FillRect(Handle bitmap, int left, int top, int width, int height, unsigned color);
bool FPDF_RenderPageBitmap(Handle bitmap, Handle page, int startX, int startY, int sizeX, int sizeY, int rotate,
                           int flags);
bool FPDF_RenderPageBitmapWithMatrix(Handle bitmap, Handle page, const float matrix[6], const float clip[4], int flags);
void FPDFBitmap_Destroy(Handle bitmap);
// A new transparent bitmap (BGRA) with `page` rendered into it as
// FPDF_RenderPageBitmapWithMatrix does, both in one round trip. Returns the bitmap (its
// pixels mapped, as FPDFBitmap_Create's) or 0; *rendered tells whether the rendering was
// done. The caller destroys the bitmap.
Handle RenderIntoNewBitmap(Handle page, int width, int height, const float matrix[6], const float clip[4], int flags,
                           bool *rendered);
// Pixels kept past later calls: those of `bitmap` (made by this process), readable until
// ReleaseKeptPixels or Close even when the connection ends meanwhile; null for a bitmap
// without them. The bitmap is no longer given to FPDFBitmap_Destroy, only to
// ReleaseKeptPixels with these pixels.
void *KeepPixels(Handle bitmap);
// Gives back what KeepPixels handed out: the bitmap is destroyed as FPDFBitmap_Destroy
// does while its connection lasts; after that only the pixels' mapping goes (the server
// let go of the bitmap with the connection).
void ReleaseKeptPixels(Handle bitmap, void *pixels);
// What FPDF_LoadPage answered the last time page `pageIndex` of `document` was loaded
// on the live connection (FPDF_GetPageWidth, FPDF_GetPageHeight and FPDFPage_GetMediaBox
// of that page; box and hasBox as the media box call gives them); false when it is not
// known. Kept until the document closes.
bool KnownPageSize(Handle document, int pageIndex, double *width, double *height, float box[4], int *hasBox);
// FPDF_LoadPage, PrependFilledPath on the new page (when `background` has points: 2 to
// kMostPathPoints), and RenderIntoNewBitmap of it, all in one exchange. Every step is
// checked by the engine as on its own; a step that names the page is refused when the
// load failed. `page` is the loaded page (0 when the load failed; the caller closes
// it), `bitmap` the new bitmap (as RenderIntoNewBitmap gives it; the caller destroys
// it), `background` whether every step of the background succeeded and `rendered`
// whether the rendering was done.
struct PageRendering {
    Handle page;
    bool background;
    Handle bitmap;
    bool rendered;
};
struct PageBackground {
    const float (*points)[2];
    int count;
    FillColour colour;
    int fillMode;
};
PageRendering LoadPageRendered(Handle document, int pageIndex, const PageBackground *background, int width, int height,
                               const float matrix[6], const float clip[4], int flags);
// The same for a page already loaded: the background (when given) and the rendering in
// one exchange; `page` in the answer is the page given.
PageRendering RenderWithBackground(Handle page, const PageBackground *background, int width, int height,
                                   const float matrix[6], const float clip[4], int flags);
// Points at the same pixels the engine renders into; valid until FPDFBitmap_Destroy or Close.
void *FPDFBitmap_GetBuffer(Handle bitmap);
int FPDFBitmap_GetStride(Handle bitmap);

// Paths.
Handle FPDFPageObj_CreateNewPath(float x, float y);
int FPDFPath_MoveTo(Handle path, float x, float y);
int FPDFPath_LineTo(Handle path, float x, float y);
int FPDFPath_Close(Handle path);
int FPDFPath_SetFillColor(Handle path, unsigned r, unsigned g, unsigned b, unsigned a);
int FPDFPath_SetDrawMode(Handle path, int fillMode, int stroke);
bool FPDFPage_PrependObject(Handle page, Handle object);
// A closed path from the first of `points` through the others (2 to kMostPathPoints x, y
// pairs), filled with the colour by `fillMode` and not stroked, put at the bottom of
// `page`: what FPDFPageObj_CreateNewPath, FPDFPath_LineTo, FPDFPath_Close,
// FPDFPath_SetFillColor, FPDFPath_SetDrawMode and FPDFPage_PrependObject do, with every
// call after the first sent together (one round trip instead of one each). True when
// each of them succeeded.
bool PrependFilledPath(Handle page, const float (*points)[2], int count, FillColour colour, int fillMode);
int FPDFPage_GetMediaBox(Handle page, float *left, float *bottom, float *right, float *top);
int FPDFPage_GetCropBox(Handle page, float *left, float *bottom, float *right, float *top);

// Text. Text buffers hold UTF-16LE units.
Handle FPDFText_LoadPage(Handle page);
void FPDFText_ClosePage(Handle textPage);
int FPDFText_CountChars(Handle textPage);
int FPDFText_CountTextChars(Handle textPage);
// `buffer` must hold count + 1 units.
int FPDFText_GetText(Handle textPage, int startIndex, int count, unsigned short *buffer);
bool FPDFText_GetCharBox(Handle textPage, int index, double *left, double *right, double *bottom, double *top);
int FPDFText_GetCharOrigin(Handle textPage, int index, double *x, double *y);
int FPDFText_GetCharIndexAtPos(Handle textPage, double x, double y, double xTolerance, double yTolerance);
int FPDFText_CountRects(Handle textPage, int startIndex, int count);
bool FPDFText_GetRect(Handle textPage, int rectIndex, double *left, double *top, double *right, double *bottom);
// `length` is in units.
int FPDFText_GetBoundedText(Handle textPage, double left, double top, double right, double bottom,
                            unsigned short *buffer, int length);
// `text` is NUL-terminated.
Handle FPDFText_FindStart(Handle textPage, const unsigned short *text, unsigned long flags, int startIndex);
int FPDFText_FindNext(Handle search);
int FPDFText_FindPrev(Handle search);
int FPDFText_GetSchResultIndex(Handle search);
int FPDFText_GetSchCount(Handle search);
void FPDFText_FindClose(Handle search);

// Bookmarks, actions, destinations and links. Buffer lengths are in bytes; the engine
// copies only into a buffer long enough for the whole answer and returns that length.
Handle FPDFBookmark_GetFirstChild(Handle document, Handle bookmark);
Handle FPDFBookmark_GetNextSibling(Handle document, Handle bookmark);
unsigned long FPDFBookmark_GetTitle(Handle bookmark, void *buffer, unsigned long length);
Handle FPDFBookmark_GetDest(Handle document, Handle bookmark);
Handle FPDFBookmark_GetAction(Handle bookmark);
Handle FPDFLink_GetAction(Handle link);
unsigned long FPDFAction_GetType(Handle action);
Handle FPDFAction_GetDest(Handle document, Handle action);
unsigned long FPDFAction_GetFilePath(Handle action, void *buffer, unsigned long length);
unsigned long FPDFAction_GetURIPath(Handle document, Handle action, void *buffer, unsigned long length);
int FPDFDest_GetPageIndex(Handle document, Handle dest);
Handle FPDFLink_GetDest(Handle document, Handle link);
int FPDFLink_Enumerate(Handle page, int *startPos, Handle *link);
// rect: left, top, right, bottom.
int FPDFLink_GetAnnotRect(Handle link, float rect[4]);

// Document information.
unsigned long FPDF_GetMetaText(Handle document, const char *tag, void *buffer, unsigned long length);
unsigned long FPDF_GetPageLabel(Handle document, int pageIndex, void *buffer, unsigned long length);
int FPDF_GetFileVersion(Handle document, int *version);
unsigned long FPDF_GetDocPermissions(Handle document);
unsigned long FPDF_GetLastError();
void FPDF_SetLastError(unsigned long code);

// Coordinates.
bool FPDF_DeviceToPage(Handle page, int startX, int startY, int sizeX, int sizeY, int rotate, int deviceX, int deviceY,
                       double *pageX, double *pageY);
bool FPDF_PageToDevice(Handle page, int startX, int startY, int sizeX, int sizeY, int rotate, double pageX,
                       double pageY, int *deviceX, int *deviceY);

} // namespace engine
