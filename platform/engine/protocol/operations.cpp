/*
 * Builds at compile time the signature table that operations.h declares, along with the per-field
 * layout table that both ends pack and unpack by. Each operation is written once through the ROW
 * macro as a list of parameter kinds. Static asserts check that rows and layouts follow the order
 * of Op and Field, so indexing by an enumerator always lands on its own row. table() copies the
 * rows into kOperations, which operation(), findOperation() and needsHandles() read. Name lengths
 * are precomputed so the lookup by name, which runs on every call, mostly compares numbers.
 */
#include "operations.h"

#include <cstring>
#include <initializer_list>

namespace engine::protocol {
namespace {

// Indexed by the Field value, so rows must stay in the order of Field. The size is the unit for
// Text (1 byte, or 2 for UTF-16). It is the byte count for Value and Memory (a Floats4In rectangle
// is 4 x 4 = 16). It is 0 for Buffer, whose length comes from the capacity the caller sends.
constexpr FieldLayout kLayouts[] = {
    {Field::Handle, Layout::Value, 8, false},      {Field::HandleOrNull, Layout::Value, 8, false},
    {Field::Int, Layout::Value, 4, false},         {Field::UInt, Layout::Value, 4, false},
    {Field::ULong, Layout::Value, 8, false},       {Field::Float, Layout::Value, 4, false},
    {Field::Double, Layout::Value, 8, false},      {Field::Text, Layout::Text, 1, false},
    {Field::WideText, Layout::Text, 2, false},     {Field::Floats4In, Layout::Memory, 16, false},
    {Field::Floats6In, Layout::Memory, 24, false}, {Field::OutInt, Layout::Memory, 4, true},
    {Field::InOutInt, Layout::Memory, 4, true},    {Field::OutFloat, Layout::Memory, 4, true},
    {Field::OutDouble, Layout::Memory, 8, true},   {Field::OutFloats4, Layout::Memory, 16, true},
    {Field::OutHandle, Layout::Memory, 8, true},   {Field::OutBuffer, Layout::Buffer, 0, true},
};

// Row i must be field i, and there must be exactly one row per field up to OutBuffer, the last
// enumerator. A new Field without its row, or with its row out of place, stops the build.
constexpr bool layoutsInOrder()
{
    for (size_t i = 0; i < std::size(kLayouts); ++i)
        if (static_cast<size_t>(kLayouts[i].field) != i) return false;
    return std::size(kLayouts) == static_cast<size_t>(Field::OutBuffer) + 1;
}
static_assert(layoutsInOrder(), "one layout row per field, in the order of Field");

// Handle parameters carry the kind the handle word must have, while plain values carry Kind::None.
constexpr Param handle(Kind kind) { return {Field::Handle, kind}; }
constexpr Param handleOrNull(Kind kind) { return {Field::HandleOrNull, kind}; }
constexpr Param value(Field field) { return {field, Kind::None}; }

constexpr Param kInt = value(Field::Int);
constexpr Param kUInt = value(Field::UInt);
constexpr Param kULong = value(Field::ULong);
constexpr Param kFloat = value(Field::Float);
constexpr Param kDouble = value(Field::Double);
constexpr Param kText = value(Field::Text);
constexpr Param kWideText = value(Field::WideText);
constexpr Param kRectIn = value(Field::Floats4In);
constexpr Param kMatrixIn = value(Field::Floats6In);
constexpr Param kOutInt = value(Field::OutInt);
constexpr Param kInOutInt = value(Field::InOutInt);
constexpr Param kOutFloat = value(Field::OutFloat);
constexpr Param kOutDouble = value(Field::OutDouble);
constexpr Param kOutRect = value(Field::OutFloats4);
constexpr Param kOutBuffer = value(Field::OutBuffer);

constexpr Param kDocument = handle(Kind::Document);
constexpr Param kPage = handle(Kind::Page);
constexpr Param kTextPage = handle(Kind::TextPage);
constexpr Param kSearch = handle(Kind::Search);
constexpr Param kBitmap = handle(Kind::Bitmap);
// Named for its use by the path operations, though it is a PageObject handle, as
// FPDFPage_PrependObject also takes.
constexpr Param kPath = handle(Kind::PageObject);
constexpr Param kBookmark = handle(Kind::Bookmark);
constexpr Param kAction = handle(Kind::Action);
constexpr Param kDest = handle(Kind::Dest);
constexpr Param kLink = handle(Kind::Link);

// Pairs an Op with its signature so inOrder can check each row's position against its enumerator;
// only the Operation part reaches kOperations.
struct Row {
    Op op;
    Operation operation;
};

// At most kMaxParams (10) parameters fit, as in FPDF_DeviceToPage: a page, seven ints and two
// out-doubles. A longer list would index past params while this constexpr table is evaluated,
// which fails compilation.
constexpr Row row(Op op, const char *name, Result result, Kind kind, std::initializer_list<Param> params)
{
    // params is value-initialised, so unused slots hold zeros, which read as Field::Handle with
    // Kind::None. Readers must stop at count.
    Operation o{name, result, kind, static_cast<uint8_t>(params.size()), {}};
    size_t i = 0;
    for (const Param &p : params) o.params[i++] = p;
    return {op, o};
}

// The row's enumerator and its name are written once, so they cannot drift apart.
#define ROW(op, result, kind, ...) row(Op::op, #op, Result::result, Kind::kind, {__VA_ARGS__})

// Each row gives the operation, the result, the handle kind a Word result carries (None when it is
// no handle), then the parameters in the order they travel.
constexpr Row kRows[] = {
    ROW(FPDF_LoadDocument, Word, Document, kText, kText, kText),
    ROW(FPDF_CloseDocument, None, None, kDocument),
    ROW(FPDF_GetPageCount, Word, None, kDocument),
    ROW(FPDF_LoadPage, Word, Page, kDocument, kInt, kOutDouble, kOutDouble, kOutInt, kOutRect),
    ROW(FPDF_ClosePage, None, None, kPage),
    ROW(FPDF_GetPageWidth, Double, None, kPage),
    ROW(FPDF_GetPageHeight, Double, None, kPage),
    ROW(FPDFBitmap_Create, Word, Bitmap, kInt, kInt, kInt),
    ROW(FPDFBitmap_FillRect, Raw, None, kBitmap, kInt, kInt, kInt, kInt, kUInt),
    ROW(FPDF_RenderPageBitmap, Raw, None, kBitmap, kPage, kInt, kInt, kInt, kInt, kInt, kInt),
    ROW(FPDF_RenderPageBitmapWithMatrix, Raw, None, kBitmap, kPage, kMatrixIn, kRectIn, kInt),
    ROW(FPDFBitmap_Destroy, None, None, kBitmap),
    ROW(FPDFBitmap_GetBuffer, Word, None, kBitmap),
    ROW(FPDFBitmap_GetStride, Word, None, kBitmap),
    ROW(FPDFPageObj_CreateNewPath, Word, PageObject, kFloat, kFloat),
    ROW(FPDFPath_MoveTo, Word, None, kPath, kFloat, kFloat),
    ROW(FPDFPath_LineTo, Word, None, kPath, kFloat, kFloat),
    ROW(FPDFPath_Close, Word, None, kPath),
    ROW(FPDFPath_SetFillColor, Word, None, kPath, kUInt, kUInt, kUInt, kUInt),
    ROW(FPDFPath_SetDrawMode, Word, None, kPath, kInt, kInt),
    ROW(FPDFPage_PrependObject, Raw, None, kPage, kPath),
    ROW(FPDFPage_GetMediaBox, Word, None, kPage, kOutFloat, kOutFloat, kOutFloat, kOutFloat),
    ROW(FPDFPage_GetCropBox, Word, None, kPage, kOutFloat, kOutFloat, kOutFloat, kOutFloat),
    ROW(FPDFText_LoadPage, Word, TextPage, kPage, kOutInt),
    ROW(FPDFText_ClosePage, None, None, kTextPage),
    ROW(FPDFText_CountChars, Word, None, kTextPage),
    ROW(FPDFText_CountTextChars, Word, None, kTextPage),
    ROW(FPDFText_GetText, Word, None, kTextPage, kInt, kInt, kOutBuffer),
    ROW(FPDFText_GetCharBox, Raw, None, kTextPage, kInt, kOutDouble, kOutDouble, kOutDouble, kOutDouble),
    ROW(FPDFText_GetCharOrigin, Word, None, kTextPage, kInt, kOutDouble, kOutDouble),
    ROW(FPDFText_GetCharIndexAtPos, Word, None, kTextPage, kDouble, kDouble, kDouble, kDouble),
    ROW(FPDFText_CountRects, Word, None, kTextPage, kInt, kInt),
    ROW(FPDFText_GetRect, Raw, None, kTextPage, kInt, kOutDouble, kOutDouble, kOutDouble, kOutDouble),
    ROW(FPDFText_GetBoundedText, Word, None, kTextPage, kDouble, kDouble, kDouble, kDouble, kOutBuffer, kInt),
    ROW(FPDFText_FindStart, Word, Search, kTextPage, kWideText, kULong, kInt, kInt, kOutBuffer,
        handleOrNull(Kind::Search)),
    ROW(FPDFText_FindNext, Word, None, kSearch),
    ROW(FPDFText_FindPrev, Word, None, kSearch),
    ROW(FPDFText_GetSchResultIndex, Word, None, kSearch),
    ROW(FPDFText_GetSchCount, Word, None, kSearch),
    ROW(FPDFText_FindClose, None, None, kSearch),
    ROW(FPDFBookmark_GetFirstChild, Word, Bookmark, kDocument, handleOrNull(Kind::Bookmark)),
    ROW(FPDFBookmark_GetNextSibling, Word, Bookmark, kDocument, kBookmark),
    ROW(FPDFBookmark_GetTitle, Word, None, kBookmark, kOutBuffer, kULong),
    ROW(FPDFBookmark_GetDest, Word, Dest, kDocument, kBookmark),
    ROW(FPDFBookmark_GetAction, Word, Action, kBookmark),
    ROW(FPDFLink_GetAction, Word, Action, kLink),
    ROW(FPDFAction_GetType, Word, None, kAction),
    ROW(FPDFAction_GetDest, Word, Dest, kDocument, kAction),
    ROW(FPDFAction_GetFilePath, Word, None, kAction, kOutBuffer, kULong),
    ROW(FPDFAction_GetURIPath, Word, None, kDocument, kAction, kOutBuffer, kULong),
    ROW(FPDFDest_GetPageIndex, Word, None, kDocument, kDest),
    ROW(FPDFLink_GetDest, Word, Dest, kDocument, kLink),
    ROW(FPDFLink_Enumerate, Word, None, kPage, kInOutInt, value(Field::OutHandle)),
    ROW(FPDFLink_GetAnnotRect, Word, None, kLink, kOutRect),
    ROW(FPDF_GetMetaText, Word, None, kDocument, kText, kOutBuffer, kULong),
    ROW(FPDF_GetPageLabel, Word, None, kDocument, kInt, kOutBuffer, kULong),
    ROW(FPDF_GetFileVersion, Word, None, kDocument, kOutInt),
    ROW(FPDF_GetDocPermissions, Word, None, kDocument),
    ROW(FPDF_GetLastError, Word, None),
    ROW(FPDF_SetLastError, None, None, kULong),
    ROW(FPDF_DeviceToPage, Raw, None, kPage, kInt, kInt, kInt, kInt, kInt, kInt, kInt, kOutDouble, kOutDouble),
    ROW(FPDF_PageToDevice, Raw, None, kPage, kInt, kInt, kInt, kInt, kInt, kDouble, kDouble, kOutInt, kOutInt),
    ROW(FPDFText_FindSteps, Word, None, kSearch, kInt, kInt, kOutBuffer),
    ROW(FPDFText_FindRewind, Raw, None, kSearch, kInt),
};

#undef ROW

// kOperationCount comes from Op::Count, so an enumerator without a row stops the build here, and
// so does a row without an enumerator.
static_assert(std::size(kRows) == kOperationCount, "one row per operation");

// operation(op) indexes kOperations by the enumerator, so row i must carry Op i. Because ROW
// derives the name from the same enumerator, the name then matches as well.
constexpr bool inOrder()
{
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (static_cast<size_t>(kRows[i].op) != i) return false;
    return true;
}
static_assert(inOrder(), "rows follow the order of Op");

// Drops the Op from each row, keeping only the signatures in enumerator order.
constexpr std::array<Operation, kOperationCount> table()
{
    std::array<Operation, kOperationCount> t{};
    for (size_t i = 0; i < kOperationCount; ++i) t[i] = kRows[i].operation;
    return t;
}

} // namespace

// Initialised at compile time, so code that runs before main already sees a filled table.
constexpr std::array<Operation, kOperationCount> kOperations = table();

// field must be a Field enumerator; layoutsInOrder proves each of them has its row here.
const FieldLayout &layout(Field field) { return kLayouts[static_cast<size_t>(field)]; }

namespace {

// The length of every row's name, worked out when compiling: the search compares a
// length before it compares any characters, so most rows cost one comparison of numbers.
constexpr std::array<uint8_t, kOperationCount> kNameLengths = [] {
    // char_traits::length works in constant expressions, where strlen does not. For example,
    // "FPDF_ClosePage" gives 14.
    std::array<uint8_t, kOperationCount> lengths{};
    for (size_t i = 0; i < kOperationCount; ++i)
        lengths[i] = static_cast<uint8_t>(std::char_traits<char>::length(kOperations[i].name));
    return lengths;
}();

} // namespace

// A linear search in table order. A name matches only when its length and then every byte agree.
// No terminator is needed, so name may point straight into a received message. Names come from
// distinct enumerators, so at most one row can match.
const Operation *findOperation(std::string_view name)
{
    // This runs for every call the server gets.
    for (size_t i = 0; i < kOperationCount; ++i)
        if (kNameLengths[i] == name.size() && std::memcmp(kOperations[i].name, name.data(), name.size()) == 0)
            return &kOperations[i];
    // Reached for an unknown name, and for an empty one, since every row's name has at least one
    // character.
    return nullptr;
}

// Only Field::Handle counts; HandleOrNull and OutHandle do not. FPDFLink_Enumerate (a page handle)
// and FPDFBookmark_GetFirstChild (a document handle) answer true. FPDF_LoadDocument (three texts)
// and FPDF_GetLastError (no parameters) answer false.
bool needsHandles(const Operation &row)
{
    // Stops at count, because unused slots read as Field::Handle and would otherwise answer true.
    for (size_t i = 0; i < row.count; ++i)
        if (row.params[i].field == Field::Handle) return true;
    return false;
}

} // namespace engine::protocol
