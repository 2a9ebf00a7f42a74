// The libharu error handler and the descriptions of libharu's error codes.
#include "library_errors.h"

#include "../frame/plugin.h"
#include "handles.h"
#include "hpdf_platform.h"

namespace {

// One row of kDescriptions: a libharu status code and the text shown to the script for it.
struct ErrorText {
    HPDF_STATUS code;
    const char *text;
};

// This text is shared by every code whose only description is a loss of internal consistency, so
// those rows differ only in their number.
constexpr const char *kInternal = "Internal error. Data consistency was lost.";

// Searched in this order; the row with code 0 ends the table.
const ErrorText kDescriptions[] = {
    {0x1001, kInternal},
    {0x1002, kInternal},
    {0x1003, kInternal},
    {0x1004, "Data length > HPDF_LIMIT_MAX_STRING_LEN."},
    {0x1005, "Cannot get pallet data from PNG image."},
    {0x1007, "Dictionary elements > HPDF_LIMIT_MAX_DICT_ELEMENT"},
    {0x1008, kInternal},
    {0x1009, kInternal},
    {0x100A, kInternal},
    {0x100B, "HPDF_SetEncryptMode() or HPDF_SetPermission() called before password set."},
    {0x100C, kInternal},
    {0x100E, "Tried to re-register a registered font."},
    {0x100F, "Cannot register a character to the Japanese word wrap characters list."},
    {0x1011, "1. Tried to set the owner password to NULL.\n2. Owner and user password are the same."},
    {0x1013, kInternal},
    {0x1014, "Stack depth > HPDF_LIMIT_MAX_GSTATE."},
    {0x1015, "Memory allocation failed."},
    {0x1016, "File processing failed. (Detailed code is set.)"},
    {0x1017, "Cannot open a file. (Detailed code is set.)"},
    {0x1019, "Tried to load a font that has been registered."},
    {0x101A, "1. Font-file format is invalid.\n2. Internal error. Data consistency was lost."},
    {0x101B, "Cannot recognize header of afm file."},
    {0x101C, "Specified annotation handle is invalid."},
    {0x101E, "Bit-per-component of a image which was set as mask-image is invalid."},
    {0x101F, "Cannot recognize char-matrics-data of afm file."},
    {0x1020, "1. Invalid color_space parameter of HPDF_LoadRawImage.\n"
             "2. Color-space of a image which was set as mask-image is invalid.\n"
             "3. Invoked function invalid in present color-space."},
    {0x1021, "Invalid value set when invoking HPDF_SetCommpressionMode()."},
    {0x1022, "An invalid date-time value was set."},
    {0x1023, "An invalid destination handle was set."},
    {0x1025, "An invalid document handle was set."},
    {0x1026, "Function invalid in the present state was invoked."},
    {0x1027, "An invalid encoder handle was set."},
    {0x1028, "Combination between font and encoder is wrong."},
    {0x102B, "An Invalid encoding name is specified."},
    {0x102C, "Encryption key length is invalid."},
    {0x102D, "1. An invalid font handle was set.\n2. Unsupported font format."},
    {0x102E, kInternal},
    {0x102F, "Font with the specified name is not found."},
    {0x1030, "Unsupported image format."},
    {0x1031, "Unsupported image format."},
    {0x1032, "Cannot read a postscript-name from an afm file."},
    {0x1033, "1. An invalid object is set.\n2. Internal error. Data consistency was lost."},
    {0x1034, kInternal},
    {0x1035, "Invoked HPDF_Image_SetColorMask() against the image-object which was set a mask-image."},
    {0x1036, "An invalid outline-handle was specified."},
    {0x1037, "An invalid page-handle was specified."},
    {0x1038, "An invalid pages-handle was specified. (internal error)"},
    {0x1039, "An invalid value is set."},
    {0x103B, "Invalid PNG image format."},
    {0x103C, kInternal},
    {0x103D, "Internal error. \"_FILE_NAME\" entry for delayed loading is missing."},
    {0x103F, "Invalid .TTC file format."},
    {0x1040, "Index parameter > number of included fonts."},
    {0x1041, "Cannot read a width-data from an afm file."},
    {0x1042, kInternal},
    {0x1043, "Error returned from PNGLIB while loading image."},
    {0x1044, kInternal},
    {0x1045, kInternal},
    {0x1049, kInternal},
    {0x104A, kInternal},
    {0x104B, kInternal},
    {0x104C, "There are no graphics-states to be restored."},
    {0x104D, kInternal},
    {0x104E, "The current font is not set."},
    {0x104F, "An invalid font-handle was specified."},
    {0x1050, "An invalid font-size was set."},
    {0x1051, "Invalid Graphics mode."},
    {0x1052, kInternal},
    {0x1053, "Specified value is not multiple of 90."},
    {0x1054, "An invalid page-size was set."},
    {0x1055, "An invalid image-handle was set."},
    {0x1056, "The specified value is out of range."},
    {0x1057, "The specified value is out of range."},
    {0x1058, "Unexpected EOF marker was detected."},
    {0x1059, kInternal},
    {0x105B, "The length of the text is too long."},
    {0x105C, "Function not executed because of other errors."},
    {0x105D, "Font cannot be embedded. (license restriction)"},
    {0x105E, "Unsupported ttf format. (cannot find unicode cmap)"},
    {0x105F, "Unsupported ttf format."},
    {0x1060, "Unsupported ttf format. (cannot find a necessary table)"},
    {0x1061, kInternal},
    {0x1062, "1. Library not configured to use PNGLIB.\n2. Internal error. Data consistency was lost."},
    {0x1063, "Unsupported JPEG format."},
    {0x1064, "Failed to parse .PFB file."},
    {0x1065, kInternal},
    {0x1066, "Error while executing ZLIB function."},
    {0x1067, "An invalid page index was passed."},
    {0x1068, "An invalid URI was set."},
    {0x1072, "An invalid icon was set."},
    {0x1073, "An invalid border-style was set."},
    {0x1074, "An invalid page-direction was set."},
    {0x1075, "An invalid font-handle was specified."},
    {0, nullptr},
};

// This holds the first libharu error seen since the last clear: its code, its detail and the
// document handle given to libharu as user data. A single slot serves every document, so only one
// error waits at a time.
struct PendingError {
    bool pending;
    HPDF_STATUS code;
    HPDF_STATUS detail;
    SvHandle *document;
};

// The slot starts empty, and sv_clear_library_error writes this same value back.
PendingError g_pending = {false, 0, 0, nullptr};

// The host's answer to information key 0x2C: 0 keeps library errors silent.
bool errors_raise()
{
    // raise starts at 1, so a host that leaves the value untouched gets errors raised. Only an
    // answer of 0 silences them.
    uint32_t raise = 1;
    // The tag list passes the address of raise as the item's value and ends with a {0, 0} item.
    KsTagItem query[2] = {{KS_INFO_RAISE_LIBRARY_ERRORS, reinterpret_cast<uintptr_t>(&raise)}, {0, 0}};
    sv_system().queryInfo(query);
    return raise != 0;
}

} // namespace

void sv_describe_library_error(char *buffer, size_t size, HPDF_STATUS code, HPDF_STATUS detail)
{
    // Rows are checked in order until the code-0 row, and the first row with the code wins. For
    // example, code 0x1015 with detail 0 gives "Memory allocation failed. (detail 0)" followed by
    // a newline.
    for (const ErrorText *row = kDescriptions; row->code; row++) {
        if (row->code == code && row->text) {
            sv_runtime().format(buffer, size, "%s (detail %u)\n", row->text, unsigned(detail));
            return;
        }
    }
    // A code with no row, such as 0x1006, is shown in hex: "HPDF error 0x1006, detail 0".
    sv_runtime().format(buffer, size, "HPDF error 0x%04X, detail %u\n", unsigned(code), unsigned(detail));
}

void sv_hpdf_error_handler(HPDF_STATUS code, HPDF_STATUS detail, void *userData)
{
    // Nothing is kept when the host silences library errors. A second error arriving before the
    // pending one is taken leaves the first in place.
    if (!errors_raise() || g_pending.pending) return;
    // userData is the document handle that sv_CreateDocument passed to HPDF_NewEx.
    g_pending = {true, code, detail, static_cast<SvHandle *>(userData)};
}

void sv_clear_library_error() { g_pending = {false, 0, 0, nullptr}; }

int sv_library_error()
{
    // This is the document the current command runs on. When it is null, only an error the handler
    // recorded can be reported.
    SvHandle *document = sv_call_document();
    // A failed allocation leaves libharu's objects half made: the document takes no further calls.
    if (sv_hpdf_take_failure() && document) document->broken = true;
    // Some failures are recorded in the document without a call of the handler.
    auto pdf = document ? static_cast<HPDF_Doc>(document->object) : nullptr;
    // This path is used only when the handler recorded nothing and the host raises errors. The
    // document's own error code and detail are then read back as if the handler had reported them.
    if (!g_pending.pending && pdf && HPDF_GetError(pdf) != HPDF_OK && errors_raise())
        g_pending = {true, HPDF_GetError(pdf), HPDF_GetErrorDetail(pdf), document};
    if (!g_pending.pending) return 0;
    // The error is copied and the slot cleared first, so the next command starts with no pending
    // error.
    PendingError e = g_pending;
    sv_clear_library_error();
    // The error state is reset only while the handle still holds a document. Left set, libharu can
    // refuse later calls with 0x105C.
    if (e.document && e.document->object) HPDF_ResetError(static_cast<HPDF_Doc>(e.document->object));
    // 256 bytes holds the longest description in the table together with its detail suffix.
    char text[256];
    sv_describe_library_error(text, sizeof text, e.code, e.detail);
    // The formatted description becomes the command's error. A return of 0 above means no library
    // error was pending.
    return sv_error_with_string(SV_ERR_LIBRARY_TEXT, text);
}
