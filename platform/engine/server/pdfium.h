// The part of the PDFium C interface the server calls. The library ships without headers,
// so the functions are declared here from their published C signatures.
#pragma once

#include <cstddef>

extern "C" {

// Opaque handles: only pointers to these are passed, never their contents.
struct PdfDocument;
struct PdfPage;
struct PdfTextPage;
struct PdfSearch;
struct PdfBitmap;
struct PdfPageObject;
struct PdfBookmark;
struct PdfAction;
struct PdfDest;
struct PdfLink;

// Affine matrix for FPDF_RenderPageBitmapWithMatrix, mapping a page point x,y to a*x + c*y + e,
// b*x + d*y + f.
struct PdfMatrix {
    float a, b, c, d, e, f;
};
// Float rectangle used as the render clip and as a link's annotation rectangle; top comes before
// right in this layout.
struct PdfRectF {
    float left, top, right, bottom;
};

using FPDF_BOOL = int;

// Codes FPDF_GetLastError reports after a failed document load; FPDF_ERR_PASSWORD is the one a
// missing or wrong password gives.
enum : unsigned long {
    FPDF_ERR_SUCCESS = 0,
    FPDF_ERR_UNKNOWN = 1,
    FPDF_ERR_FILE = 2,
    FPDF_ERR_FORMAT = 3,
    FPDF_ERR_PASSWORD = 4,
    FPDF_ERR_SECURITY = 5,
    FPDF_ERR_PAGE = 6,
};

// Pixel formats for FPDFBitmap_CreateEx, both 4 bytes per pixel: BGRx ignores the fourth byte,
// BGRA keeps it as alpha.
enum : int {
    FPDFBitmap_BGRx = 3,
    FPDFBitmap_BGRA = 4,
};

// FPDF_InitLibrary runs before any other call here and FPDF_DestroyLibrary after the last one; the
// last error is process-wide state, not kept per document.
void FPDF_InitLibrary();
void FPDF_DestroyLibrary();
unsigned long FPDF_GetLastError();

// Returns null on failure and leaves the reason for FPDF_GetLastError; the path names a file on
// disk.
PdfDocument *FPDF_LoadDocument(const char *path, const char *password);
void FPDF_CloseDocument(PdfDocument *document);
int FPDF_GetPageCount(PdfDocument *document);
FPDF_BOOL FPDF_GetFileVersion(PdfDocument *document, int *version);
unsigned long FPDF_GetDocPermissions(PdfDocument *document);
// These text getters write UTF-16LE with a terminator and return the byte length the whole value
// needs, so a first call with a short or null buffer learns the size.
unsigned long FPDF_GetMetaText(PdfDocument *document, const char *tag, void *buffer, unsigned long length);
unsigned long FPDF_GetPageLabel(PdfDocument *document, int pageIndex, void *buffer, unsigned long length);

// Page indexes count from 0; a loaded page is closed before its document.
PdfPage *FPDF_LoadPage(PdfDocument *document, int pageIndex);
void FPDF_ClosePage(PdfPage *page);
double FPDF_GetPageWidth(PdfPage *page);
double FPDF_GetPageHeight(PdfPage *page);
// Box getters take left, bottom, right, top in that order, in page points, and return false when
// the page has no such box.
FPDF_BOOL FPDFPage_GetMediaBox(PdfPage *page, float *left, float *bottom, float *right, float *top);
FPDF_BOOL FPDFPage_GetCropBox(PdfPage *page, float *left, float *bottom, float *right, float *top);
// Both conversions take the same start, size and quarter-turn rotation a render call uses, so a
// device point maps back to the page spot drawn there.
FPDF_BOOL FPDF_DeviceToPage(PdfPage *page, int startX, int startY, int sizeX, int sizeY, int rotate, int deviceX,
                            int deviceY, double *pageX, double *pageY);
FPDF_BOOL FPDF_PageToDevice(PdfPage *page, int startX, int startY, int sizeX, int sizeY, int rotate, double pageX,
                            double pageY, int *deviceX, int *deviceY);

// With a non-null firstScan the bitmap draws into that caller-owned buffer of stride bytes per
// row, which must outlive the bitmap; FPDFBitmap_Destroy leaves the buffer to its owner.
PdfBitmap *FPDFBitmap_CreateEx(int width, int height, int format, void *firstScan, int stride);
FPDF_BOOL FPDFBitmap_FillRect(PdfBitmap *bitmap, int left, int top, int width, int height, unsigned int color);
void FPDFBitmap_Destroy(PdfBitmap *bitmap);
int FPDFBitmap_GetStride(PdfBitmap *bitmap);
void FPDF_RenderPageBitmap(PdfBitmap *bitmap, PdfPage *page, int startX, int startY, int sizeX, int sizeY, int rotate,
                           int flags);
void FPDF_RenderPageBitmapWithMatrix(PdfBitmap *bitmap, PdfPage *page, const PdfMatrix *matrix,
                                     const PdfRectF *clipping, int flags);

// Paths start at x,y; once FPDFPage_InsertObjectAtIndex places one on a page the page owns it, so
// FPDFPageObj_Destroy is for objects never inserted.
PdfPageObject *FPDFPageObj_CreateNewPath(float x, float y);
void FPDFPageObj_Destroy(PdfPageObject *object);
FPDF_BOOL FPDFPageObj_SetFillColor(PdfPageObject *object, unsigned int r, unsigned int g, unsigned int b,
                                   unsigned int a);
FPDF_BOOL FPDFPath_MoveTo(PdfPageObject *path, float x, float y);
FPDF_BOOL FPDFPath_LineTo(PdfPageObject *path, float x, float y);
FPDF_BOOL FPDFPath_Close(PdfPageObject *path);
FPDF_BOOL FPDFPath_SetDrawMode(PdfPageObject *path, int fillMode, FPDF_BOOL stroke);
FPDF_BOOL FPDFPage_InsertObjectAtIndex(PdfPage *page, PdfPageObject *object, size_t index);

// A text page belongs to one loaded page and is closed before it; character indexes run from 0 to
// FPDFText_CountChars minus one.
PdfTextPage *FPDFText_LoadPage(PdfPage *page);
void FPDFText_ClosePage(PdfTextPage *textPage);
int FPDFText_CountChars(PdfTextPage *textPage);
// Writes up to count UTF-16 units plus a terminator and returns how many units it wrote,
// terminator included.
int FPDFText_GetText(PdfTextPage *textPage, int startIndex, int count, unsigned short *result);
// Unlike FPDFText_GetRect, the box comes back in the order left, right, bottom, top.
FPDF_BOOL FPDFText_GetCharBox(PdfTextPage *textPage, int index, double *left, double *right, double *bottom,
                              double *top);
FPDF_BOOL FPDFText_GetCharOrigin(PdfTextPage *textPage, int index, double *x, double *y);
// Positions and tolerances are in page points; a negative result means no character was found
// there.
int FPDFText_GetCharIndexAtPos(PdfTextPage *textPage, double x, double y, double xTolerance, double yTolerance);
int FPDFText_CountRects(PdfTextPage *textPage, int startIndex, int count);
FPDF_BOOL FPDFText_GetRect(PdfTextPage *textPage, int rectIndex, double *left, double *top, double *right,
                           double *bottom);
int FPDFText_GetBoundedText(PdfTextPage *textPage, double left, double top, double right, double bottom,
                            unsigned short *buffer, int length);
// findWhat is a null-terminated UTF-16 string; the search handle steps through matches with
// FindNext and FindPrev and is closed with FPDFText_FindClose.
PdfSearch *FPDFText_FindStart(PdfTextPage *textPage, const unsigned short *findWhat, unsigned long flags,
                              int startIndex);
FPDF_BOOL FPDFText_FindNext(PdfSearch *search);
FPDF_BOOL FPDFText_FindPrev(PdfSearch *search);
int FPDFText_GetSchResultIndex(PdfSearch *search);
int FPDFText_GetSchCount(PdfSearch *search);
void FPDFText_FindClose(PdfSearch *search);

// A null bookmark asks for the outline's first top-level entry; first children and next siblings
// together walk the whole tree.
PdfBookmark *FPDFBookmark_GetFirstChild(PdfDocument *document, PdfBookmark *bookmark);
PdfBookmark *FPDFBookmark_GetNextSibling(PdfDocument *document, PdfBookmark *bookmark);
unsigned long FPDFBookmark_GetTitle(PdfBookmark *bookmark, void *buffer, unsigned long length);
PdfDest *FPDFBookmark_GetDest(PdfDocument *document, PdfBookmark *bookmark);
PdfAction *FPDFBookmark_GetAction(PdfBookmark *bookmark);
PdfAction *FPDFLink_GetAction(PdfLink *link);
unsigned long FPDFAction_GetType(PdfAction *action);
PdfDest *FPDFAction_GetDest(PdfDocument *document, PdfAction *action);
unsigned long FPDFAction_GetFilePath(PdfAction *action, void *buffer, unsigned long length);
unsigned long FPDFAction_GetURIPath(PdfDocument *document, PdfAction *action, void *buffer, unsigned long length);
int FPDFDest_GetDestPageIndex(PdfDocument *document, PdfDest *dest);
PdfDest *FPDFLink_GetDest(PdfDocument *document, PdfLink *link);
// startPos is a cursor: start it at 0 and call again until the result is false, each call giving
// the next link on the page.
FPDF_BOOL FPDFLink_Enumerate(PdfPage *page, int *startPos, PdfLink **link);
FPDF_BOOL FPDFLink_GetAnnotRect(PdfLink *link, PdfRectF *rect);

} // extern "C"
