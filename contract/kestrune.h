/*
 * The Kestrune plugin contract: what a plugin file exposes to the host and the
 * services the host hands to it. Plain C declarations so that any compiler on
 * either side agrees on the layout.
 *
 * A plugin file is a shared object exporting exactly one symbol, its
 * PluginHeader (KS_HEADER_SYMBOL). Every entry point is fetched by name
 * through the header's lookup function.
 */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------ header */

#define KS_HEADER_SYMBOL "KestrunePluginHeader"
#define KS_HEADER_MAGIC "KESTRUNE" /* 8 bytes, no terminator in the header */
#define KS_HEADER_VERSION 1

typedef void (*KsEntry)(void);
typedef KsEntry (*KsEntryLookup)(const char *name);

typedef struct PluginHeader {
    char magic[8];
    uint32_t version;
    KsEntryLookup lookup;
} PluginHeader;

/* One row of a plugin's entry table; the table ends with a null name. */
typedef struct KsEntryRow {
    const char *name;
    KsEntry function;
} KsEntryRow;

/* Exact, case-sensitive search of an entry table in table order. */
KsEntry ks_find_entry(const KsEntryRow *table, const char *name);

/* -------------------------------------------------------------- plugin info */

enum {
    KS_CAP_LIBRARY = 0x2,     /* script library: commands, constants, help */
    KS_CAP_ANIM = 0x8,        /* anim loader: frame entry points */
    KS_CAP_DISPLAY = 0x800,   /* display adapter */
    KS_CAP_EXTRA_400 = 0x400, /* host-defined bit set by both plugins */
    KS_CAP_EXTRA_20000 = 0x20000
};

typedef struct PluginInfo {
    uint32_t capabilities;
    int32_t version;
    int32_t revision;
    int32_t hostVersion; /* on entry the running host's; on return the minimum needed */
    int32_t hostRevision;
    const char *name;
    const char *moduleName;
    const char *author;
    const char *description;
    const char *legal;
    const char *url;
    const char *date;   /* dd.mm.yy */
    uintptr_t reserved; /* always 0 */
    const char *guide;
} PluginInfo;

/* ------------------------------------------------------------- script side */

typedef struct ScriptState ScriptState; /* opaque handle of the calling interpreter */

/* A command returns the number of results it pushed, or an error code. */
typedef int (*KsCommand)(ScriptState *state);

typedef struct CommandEntry {
    const char *name;
    KsCommand function;
} CommandEntry;

typedef struct HelpString {
    const char *text;
    uintptr_t zero;
} HelpString;

typedef struct ConstantEntry {
    const char *name;
    const char *string; /* null for a number constant */
    double number;
} ConstantEntry;

/* Value types reported by the script stack. */
enum {
    KS_TYPE_NIL = 0,
    KS_TYPE_BOOLEAN = 1,
    KS_TYPE_LIGHTPOINTER = 2,
    KS_TYPE_NUMBER = 3,
    KS_TYPE_STRING = 4,
    KS_TYPE_TABLE = 5,
    KS_TYPE_FUNCTION = 6,
    KS_TYPE_HANDLE = 7
};

/*
 * An object id as read from a script argument: a script-chosen number, or an
 * automatic id (number KS_ID_AUTO) whose pointer word names the object. A nil
 * argument reads as an automatic id with a null pointer; the plugin then puts
 * its record there and hands the script a light pointer to it.
 */
#define KS_ID_AUTO ((intptr_t)INT32_MIN)
typedef struct ScriptId {
    intptr_t number;
    void *pointer;
} ScriptId;

/* ------------------------------------------------------------- error codes */

/* Results below this are result counts; host codes and custom ids lie above. */
#define KS_MAX_RESULTS 999

enum {
    KS_ERR_MEMORY = 1000,         /* out of memory */
    KS_ERR_BREAK = 1003,          /* the user asked to break */
    KS_ERR_CALLBACK = 1010,       /* a script callback failed; the host keeps its error value */
    KS_ERR_OPEN_FILE = 1045,      /* "%s": a file could not be opened */
    KS_ERR_WRITE_FILE = 1052,     /* "%s": a file could not be written */
    KS_ERR_USAGE = 1055,          /* wrong usage of a command */
    KS_ERR_UNKNOWN_ATTR = 1080,   /* unknown attribute */
    KS_ERR_OPEN_LIBRARY = 1087,   /* a system library is missing */
    KS_ERR_TABLE_FIELD = 1159,    /* "%s": table field missing or of the wrong type */
    KS_ERR_TOO_MANY_ARGS = 1193,  /* too many arguments */
    KS_ERR_STRING_FIELD = 1197,   /* a table field must be a string */
    KS_ERR_UNKNOWN_OPTION = 1222, /* "%s": unknown option */
    KS_ERR_FONT_NOT_FOUND = 1332, /* "%s": no such font */
    KS_ERR_IMAGE_FORMAT = 1350    /* "%s": an image file or buffer that is neither a readable PNG nor JPEG */
};

/* Custom error ids handed out by the host lie at or above this value. */
#define KS_CUSTOM_ERROR_BASE 100000

/* ---------------------------------------------------------------- services */

typedef struct KsTagItem {
    uintptr_t tag;
    uintptr_t data;
} KsTagItem;

/* Information query keys. */
enum {
    KS_INFO_APP_TITLE = 0x1A,
    KS_INFO_APP_VERSION = 0x1B,
    KS_INFO_APP_COPYRIGHT = 0x1C,
    KS_INFO_APP_AUTHOR = 0x1D,
    KS_INFO_APP_DESCRIPTION = 0x1E,
    KS_INFO_RAISE_LIBRARY_ERRORS = 0x2C, /* word: 0 keeps library errors silent */
    KS_INFO_SYSTEM_CHARSET = 0x2D,       /* text: the system character set, KS_CHARSET_UTF8 or KS_CHARSET_ISO_8859_1 */
    KS_INFO_SCRIPT_PATH = 0x2E           /* text: the path of the script the host runs ("" when none) */
};

/* Names of the system character sets a host may answer for KS_INFO_SYSTEM_CHARSET. */
#define KS_CHARSET_UTF8 "UTF-8"
#define KS_CHARSET_ISO_8859_1 "ISO-8859-1"

/*
 * Hook kinds. Kind 0 is a plugin's event pump, which the host runs from its
 * own loops; kind 2 receives a state number from the host (its meaning is
 * the host's); kind 3 reports the UTF-8 mode.
 */
enum { KS_HOOK_EVENT_PUMP = 0, KS_HOOK_HOST_STATE = 2, KS_HOOK_UTF8_MODE = 3 };

/* Text encodings for the conversion service. */
enum { KS_ENCODING_UTF8 = 1, KS_ENCODING_SYSTEM = 2 };

typedef void (*KsHook)(int kind, intptr_t value, void *userData);

/* Object type query: pushes the attribute's value and returns the result count, or an error code. */
typedef int (*KsObjectQuery)(ScriptState *state, int attribute, const ScriptId *id);

/*
 * Event classes. A plugin registers a named class with a converter and gets a
 * handle for it (null on failure). When the host delivers an event of the
 * class, it calls the converter with the script's callback table on top of
 * the stack and the record the event carried; the converter adds its fields
 * to the table and returns 0 or an error code.
 */
typedef struct KsEventType KsEventType;
typedef int (*KsEventConverter)(ScriptState *state, KsEventType *type, void *record);

/*
 * Signals. The host keeps one process-wide word of signal bits, the stand-in
 * for a task's signals: bits are raised (from any thread, or from a POSIX
 * signal handler), waited for and taken. Bit 12 is the break signal, raised
 * when the user asks to break (Ctrl-C). Bits 16 to 30 belong to the plugins'
 * widget layers; the other bits are the host's own.
 */
#define KS_SIGNAL_BREAK 0x1000u
#define KS_SIGNAL_HOST_MASK 0x0000FFFFu

/*
 * Application service requests. KS_REQUEST_CALLBACK_HANDLED (argument 0): a
 * plugin has reported the failure of a script callback it called, or left it
 * on purpose; the host forgets that call's error. KS_REQUEST_END_FUNCTION
 * (argument: an error code): the script function now running ends with that
 * error as soon as control returns to the host.
 */
enum { KS_REQUEST_CALLBACK_HANDLED = 40, KS_REQUEST_END_FUNCTION = 41 };

/* Where the last failed protected call (KsScriptServices.call) failed; texts valid until the next call. */
typedef struct KsCallError {
    const char *text;     /* the error message without its location prefix */
    int line;             /* the line in `file`, or -1 when unknown */
    const char *function; /* the function's name, "function <file:line>" for a local one, or "?" */
    const char *file;     /* the script file, or "?" */
} KsCallError;

/* Flags of waitAndDispatch. */
enum { KS_WAIT_DISPATCH = 0x2, KS_WAIT_REPORT_QUIT = 0x10 };

/* WaitEvents option tag: data points to the host's 32-bit signal word (in: the set to wait for too; out: received). */
enum { KS_WAIT_TAG_SIGNALS = 1 };

/* One loaded plugin, as listed by obtainPluginList. */
typedef struct KsPluginNode {
    struct KsPluginNode *next;
    const char *moduleName; /* as the plugin reports it in its PluginInfo */
    const PluginInfo *info;
} KsPluginNode;

/*
 * What a plugin hands another through handToPlugin: two words whose meaning
 * is the host's (the GUI plugin passes 1 and 2) and its event pump, which
 * answers the signal mask to wait for next.
 */
typedef uint32_t (*KsEventPump)(void);
typedef struct KsPumpRecord {
    uintptr_t kind;
    uintptr_t version;
    KsEventPump pump;
} KsPumpRecord;

typedef struct KsSystemServices {
    /* {key, pointer to result} pairs ended by key 0; returns the number of keys answered. */
    int (*queryInfo)(const KsTagItem *list);
    int (*registerError)(const char *text);
    void (*setErrorString)(const char *text);
    void (*setErrorNumber)(int number);
    void *(*allocMem)(size_t size, int clear, const char *tag);
    void (*freeMem)(void *block);
    int (*registerHook)(int kind, KsHook hook, void *userData);
    /* Returns the type id, or -1. listHead is the plugin's list of objects of the type. */
    int (*registerObjectType)(ScriptState *state, const char *name, void *listHead, KsObjectQuery query);
    void (*objectFreed)(int type, const ScriptId *id);
    /* A new text, or null when it is not valid in `from` or cannot be represented in `to`. */
    char *(*convertText)(const char *text, int from, int to);
    void (*freeText)(char *text);
    int (*configureCapability)(PluginInfo *info, uint32_t capability, intptr_t value, const KsTagItem *options);
    int (*enableCapability)(PluginInfo *info, uint32_t capability);
    KsEventType *(*registerEventType)(const char *name, KsEventConverter converter);
    /* The loaded plugins, valid until released; activatePlugin returns 0 or an error code. */
    KsPluginNode *(*obtainPluginList)(void);
    int (*activatePlugin)(KsPluginNode *plugin);
    void (*releasePluginList)(KsPluginNode *list);
    /* Hands `record` from the plugin `from` to the loaded plugin of that module name: 0 or an error code. */
    int (*handToPlugin)(const char *moduleName, PluginInfo *from, const void *record);
    /* 1 when the `size` bytes from `start` lie inside one memory block the host handed out (a script's memory
       block or a plugin allocation), else 0. */
    int (*memoryRangeValid)(const void *start, size_t size);

    /* ---- events: the host's queue, loops and signals */
    /* Queues an event of a registered class carrying `record`; a null type is the host's own close request
       (record ignored). Delivered later, in posting order, by the host's loop. 0, or 1000. */
    int (*postEvent)(KsEventType *type, void *record);
    /* Drops the queued events of `type` that carry `record` (a record about to be freed); returns how many. */
    int (*cancelEvents)(KsEventType *type, void *record);
    /* Pushes the value the script registered for the event class of `type` and returns its script type
       (KS_TYPE_FUNCTION for a function); -1, with nothing pushed, when none is registered. */
    int (*pushEventHandler)(ScriptState *s, KsEventType *type);
    /* KS_REQUEST_CALLBACK_HANDLED or KS_REQUEST_END_FUNCTION: 0, or KS_ERR_USAGE for another code. */
    int (*applicationRequest)(int code, intptr_t argument);
    /* Fills `out` with the error of the last failed protected call: 0, or -1 when no call has failed. */
    int (*lastCallError)(KsCallError *out);
    /* Nested loops. runPendingWork (argument 1): runs the plugins' event pumps and delivers the events queued
       so far, without waiting. waitAndDispatch (flags KS_WAIT_DISPATCH | KS_WAIT_REPORT_QUIT): waits until an
       event is queued and delivers it; *quit becomes 1 when the script's loop was asked to end (the loop's end
       request stays for the outer loop). Both: 0 or an error code (a callback's error, 1003 after a break). */
    int (*runPendingWork)(ScriptState *s, int argument);
    int (*waitAndDispatch)(ScriptState *s, uint32_t flags, int *quit);
    /* Signals (above). raiseSignals is safe from any thread and from a POSIX signal handler. takeSignals
       answers the bits of `mask` that are set and clears them; peekSignals leaves them set; waitSignals blocks,
       without spinning, until a bit of `mask` is set, then takes and answers the bits of `mask` that are set. */
    void (*raiseSignals)(uint32_t bits);
    uint32_t (*takeSignals)(uint32_t mask);
    uint32_t (*peekSignals)(uint32_t mask);
    uint32_t (*waitSignals)(uint32_t mask);
} KsSystemServices;

typedef struct KsRuntimeServices {
    int (*format)(char *buffer, size_t size, const char *format, ...);
    int (*compare)(const char *a, const char *b);
    int (*compareNoCase)(const char *a, const char *b);
    void (*lowerCase)(char *buffer);
    int (*toUpper)(int c);
    int (*toLower)(int c);
    void *(*alloc)(size_t size);
    void (*free)(void *block);
} KsRuntimeServices;

typedef struct KsFile KsFile;

enum { KS_FILE_READ = 0, KS_FILE_WRITE = 1, KS_FILE_READ_SHARED = 4 };
enum { KS_SEEK_CURRENT = 0, KS_SEEK_START = 1, KS_SEEK_END = 2 };

/*
 * Host-file resolution. The plugin fills name, buffer and bufferSize; the
 * host sets `special` when the name is not an ordinary file the operating
 * system can open (a file inside the program, or reached through an
 * adapter). For a special file prepareFile writes a real file name into
 * buffer and keeps its state in `state`, which releaseFile frees.
 */
typedef struct KsFileRequest {
    const char *name;
    char *buffer;
    size_t bufferSize;
    int special;
    void *state;
} KsFileRequest;

typedef struct KsFileServices {
    KsFile *(*open)(const char *name, int mode);
    void (*close)(KsFile *file);
    int64_t (*read)(KsFile *file, void *buffer, int64_t count);
    int64_t (*write)(KsFile *file, const void *buffer, int64_t count);
    int64_t (*seek)(KsFile *file, int64_t position, int mode); /* returns the previous position, -1 on error */
    int (*atEnd)(KsFile *file);
    int (*tempName)(char *buffer, size_t size);
    int (*remove)(const char *name);
    int (*resolveFile)(KsFileRequest *request);
    int (*prepareFile)(KsFileRequest *request);
    void (*releaseFile)(KsFileRequest *request);
} KsFileServices;

typedef struct KsScriptServices {
    double (*checkNumber)(ScriptState *s, int pos);
    double (*optNumber)(ScriptState *s, int pos, double def);
    int64_t (*checkInteger)(ScriptState *s, int pos);
    int64_t (*optInteger)(ScriptState *s, int pos, int64_t def);
    const char *(*checkString)(ScriptState *s, int pos, size_t *length);
    const char *(*optString)(ScriptState *s, int pos, const char *def, size_t *length);
    void (*checkTable)(ScriptState *s, int pos);
    /* Reads an id argument; returns 1 when it is automatic (nil), else 0. */
    int (*checkId)(ScriptState *s, int pos, ScriptId *id);
    int (*argCount)(ScriptState *s);
    int (*typeOf)(ScriptState *s, int pos);
    double (*toNumber)(ScriptState *s, int pos, int *isNumber);
    int64_t (*toInteger)(ScriptState *s, int pos, int *isInteger);
    const char *(*toString)(ScriptState *s, int pos, size_t *length); /* null unless a string or number */
    void *(*toPointer)(ScriptState *s, int pos);                      /* light pointer or handle object memory */
    void (*pushNumber)(ScriptState *s, double value);
    void (*pushInteger)(ScriptState *s, int64_t value);
    void (*pushString)(ScriptState *s, const char *text);
    void (*pushLString)(ScriptState *s, const char *text, size_t length);
    void (*pushNil)(ScriptState *s);
    void (*pushLightPointer)(ScriptState *s, void *pointer);
    void (*pushCommand)(ScriptState *s, KsCommand command);
    void (*pushValue)(ScriptState *s, int pos);
    void (*newTable)(ScriptState *s, int arraySize, int recordSize);
    int (*getField)(ScriptState *s, int table, const char *key);  /* pushes the field, returns its type */
    void (*setField)(ScriptState *s, int table, const char *key); /* pops the value */
    int (*getIndex)(ScriptState *s, int table, int64_t index);
    void (*setIndex)(ScriptState *s, int table, int64_t index);
    int (*newMetatable)(ScriptState *s, const char *name); /* pushes it; 0 when it existed */
    int (*getMetatable)(ScriptState *s, const char *name); /* pushes it; returns its type */
    void (*setMetatable)(ScriptState *s, int pos);         /* pops a table, attaches it to pos */
    void *(*newHandleObject)(ScriptState *s, size_t size); /* pushes it */
    int (*ensureStack)(ScriptState *s, int count);
    int (*top)(ScriptState *s);
    void (*pop)(ScriptState *s, int count);
    int (*reference)(ScriptState *s); /* pops a value, returns a reference */
    void (*pushReference)(ScriptState *s, int reference);
    void (*unreference)(ScriptState *s, int reference);
    /* Protected call of the function below nargs arguments; 0 or an error code: the code a host error or a
       plugin's custom error was raised with, else KS_ERR_CALLBACK. The host keeps the error value (see
       lastCallError and KS_REQUEST_CALLBACK_HANDLED). */
    int (*call)(ScriptState *s, int nargs, int nresults);
    void (*raiseError)(ScriptState *s, int code); /* does not return */
    int (*toBoolean)(ScriptState *s, int pos);    /* 1 for a true value (anything but nil and false), else 0 */
    /* ---- appended: the script's globals */
    int (*getGlobal)(ScriptState *s, const char *name); /* pushes the global (nil when unset), returns its type */
} KsScriptServices;

/*
 * Brushes. Pixels are 32-bit words A, R, G, B from the most significant byte
 * down, rows packed, top row first.
 *
 * A vector brush's pixels belong to the plugin: the host asks for them through
 * the pixel callback and asks for a new rendering through the transform
 * callback, whose matrix (m0, m1, m2, m3) maps the untransformed brush as
 * x' = m0*x + m2*y, y' = m1*x + m3*y (y grows downward). The anim loader's
 * vector frames use the same three callbacks.
 */
typedef struct KsPixelInfo {
    int32_t width;
    int32_t height;
    int32_t pixelsPerRow;
    int32_t alpha; /* 1 when the pixels carry alpha */
} KsPixelInfo;

typedef uint32_t *(*KsPixelCallback)(void *record, KsPixelInfo *out);
typedef void (*KsFreeCallback)(void *record);
typedef int (*KsTransformCallback)(void *record, const double matrix[4], int width, int height);

enum { KS_VECTOR_FLAG_DEFAULT = 4, KS_VECTOR_FLAG_ALPHA = 1 };

typedef struct KsVectorBrushRequest {
    uint32_t *pixels;
    uintptr_t width;
    uintptr_t zero1;
    uintptr_t flags; /* 4, or 5 when transparent */
    uintptr_t zero2;
    KsPixelCallback pixelCallback;
    KsFreeCallback freeCallback;
    KsTransformCallback transformCallback;
    void *record;
    uintptr_t zero3;
} KsVectorBrushRequest;

/* A decoded image held by the host (see loadImageFile). */
typedef struct KsImage KsImage;

/* A locked brush: its pixels in the format above, valid until unlocked. */
typedef struct KsBrushLock {
    uint32_t *pixels;
    int32_t width;
    int32_t height;
    int32_t pixelsPerRow;
    int32_t alpha;
    void *brush; /* the host's own */
} KsBrushLock;

typedef struct KsGraphicsServices {
    /*
     * Creates a vector brush under `id` (an existing brush of that number is
     * freed first). For an automatic id the host answers the new brush's
     * automatic id in *autoId, which the plugin hands to the script as a
     * light pointer. Returns 0 or an error code.
     */
    int (*createVectorBrush)(const ScriptId *id, int width, int height, const KsVectorBrushRequest *request,
                             void **autoId);
    int (*lockBrush)(const ScriptId *id, KsBrushLock *lock); /* 0 or an error code */
    void (*unlockBrush)(KsBrushLock *lock);

    /* ---- appended: raster brushes, brush sizes and images */
    /*
     * Creates a raster brush of width x height under `id` (an existing brush of
     * that number is freed first), cleared to transparent black with alpha, to
     * opaque black without. For an automatic id *autoId receives the new id.
     * 0 or an error code (1055 for a size outside 1..32768, 1000).
     */
    int (*createRasterBrush)(const ScriptId *id, int width, int height, int alpha, void **autoId);
    /* Frees a brush (a vector brush goes back to its plugin): 0, or 1055 for an unknown or locked brush. */
    int (*freeBrush)(const ScriptId *id);
    /* The brush's current size: 0, or 1055 for an unknown brush. */
    int (*getBrushSize)(const ScriptId *id, int *width, int *height);
    /*
     * Images: PNG or JPEG decoded by the host, from a file (resolved like every
     * host file, so virtual files work) or from memory. Null on failure, with
     * *error set to an error code (1045 for a file that cannot be opened, 1350
     * for data that is not a readable PNG or JPEG; its "%s" argument is already
     * set) when error is not null.
     */
    KsImage *(*loadImageFile)(const char *name, int *error);
    KsImage *(*loadImageMemory)(const void *data, size_t size, int *error);
    /* The image's pixels (format above) and size, valid until releaseImagePixels; null for a null image. */
    const uint32_t *(*readImagePixels)(KsImage *image, KsPixelInfo *info);
    void (*releaseImagePixels)(KsImage *image);
    void (*freeImage)(KsImage *image);
} KsGraphicsServices;

/*
 * The anim loader's records: the host's anim information (32-bit words:
 * 0 width, 1 height, 3 frame count, 4 and 5 set by the loader, 11 vector
 * flag) and frame request (word 4: transparent).
 */
enum { KS_ANIM_INFO_WORDS = 16, KS_FRAME_REQUEST_WORDS = 8 };

typedef void *(*KsOpenAnim)(const char *file, uint32_t *animInfo);
typedef void *(*KsLoadFrame)(void *anim, int index, uint32_t *request);
typedef void (*KsFreeFrame)(void *frame);
typedef int (*KsGetFrameDelay)(void *anim, int index);
typedef void (*KsCloseAnim)(void *anim);

/*
 * Fonts. Weights and slants use fontconfig's scales (weight 80 regular, 200
 * bold; slant 0 roman, 100 italic, 110 oblique).
 */
typedef struct KsFontFile {
    char path[1024];
    int64_t offset; /* nonzero: the font's data lies inside a larger file at this offset */
    int64_t length; /* the length of that data */
} KsFontFile;

typedef struct KsFontServices {
    /* Finds the TrueType file of a font by name, weight and slant: 0, or KS_ERR_FONT_NOT_FOUND. */
    int (*findFont)(const char *name, int weight, int slant, KsFontFile *result);
    /* The TrueType data of a font built into the host, selected by exact name; null for other names. */
    const void *(*builtinFont)(const char *name, size_t *length);
} KsFontServices;

/*
 * Displays. A script draws into a display by number; a plugin's widget that
 * shows it attaches to it and is told of every change through its refresh
 * callback, with a kind and that kind's record:
 *   0 KsRefreshInfo   the pixels of an area changed
 *   1 KsRefreshRect   a rectangle was filled with an opaque colour
 *   2 KsRefreshLine   a one-pixel line was drawn (both ends included)
 *   3 KsRefreshPixel  a pixel was set
 *   4 KsRefreshSize   the display's size changed
 * Colours are 0xRRGGBB. The records are valid during the call only.
 */
typedef struct KsDisplay KsDisplay;

enum { KS_REFRESH_AREA = 0, KS_REFRESH_RECT = 1, KS_REFRESH_LINE = 2, KS_REFRESH_PIXEL = 3, KS_REFRESH_SIZE = 4 };

/* Source kinds of a refresh info: a toolkit bitmap, a raw pixel buffer, a host image (KsImage). */
enum { KS_SOURCE_BITMAP = 0, KS_SOURCE_PIXELS = 1, KS_SOURCE_IMAGE = 3 };

/* Display pixel formats 0..13 in the host's numbering; 10 is 32-bit ARGB (bytes per pixel 4). */
enum { KS_PIXEL_FORMAT_ARGB32 = 10 };

typedef struct KsRefreshInfo {
    void *source;        /* the pixels: for KS_SOURCE_PIXELS the first pixel of the source's top row */
    intptr_t sourceKind; /* KS_SOURCE_* */
    intptr_t unused;
    intptr_t sourceHeight;
    intptr_t pixelsPerRow; /* row length of the source in pixels */
    intptr_t format;       /* KS_PIXEL_FORMAT_* */
    void *mask;            /* null: no mask */
    intptr_t maskBytesPerRow;
    intptr_t sourceX, sourceY;
    intptr_t destX, destY;
    intptr_t width, height;
} KsRefreshInfo;

typedef struct KsRefreshRect {
    int32_t x, y, width, height;
    uint32_t colour;
} KsRefreshRect;

typedef struct KsRefreshLine {
    int32_t x1, y1, x2, y2;
    uint32_t colour;
} KsRefreshLine;

typedef struct KsRefreshPixel {
    int32_t x, y;
    uint32_t colour;
} KsRefreshPixel;

typedef struct KsRefreshSize {
    int32_t width, height;
} KsRefreshSize;

typedef void (*KsRefreshCallback)(void *userData, int kind, const void *data);

/*
 * Input a widget posts to its display. Positions are relative to the
 * display's top left. Buttons: pressed 1 or 0. Wheel: pressed 1 for a step
 * down, 0 up. Key: code is the key code (a character of the system set, a
 * special key from 256 on, 0 for a change of modifiers only), pressed 1 or
 * 0, modifiers as below. Character: code is the character. A host of major
 * version 5 or older takes no key code 0; one older than 7 takes no
 * character events.
 */
enum {
    KS_INPUT_MOVE = 0,
    KS_INPUT_LEFT_BUTTON = 1,
    KS_INPUT_RIGHT_BUTTON = 2,
    KS_INPUT_MIDDLE_BUTTON = 3,
    KS_INPUT_WHEEL = 4,
    KS_INPUT_KEY = 5,
    KS_INPUT_CHARACTER = 6
};

enum {
    KS_MODIFIER_BASE = (int32_t)0x80000000,
    KS_MODIFIER_LEFT_SHIFT = 0x00010000,
    KS_MODIFIER_RIGHT_SHIFT = 0x00020000,
    KS_MODIFIER_LEFT_ALT = 0x00040000,
    KS_MODIFIER_RIGHT_ALT = 0x00080000,
    KS_MODIFIER_LEFT_COMMAND = 0x00100000,
    KS_MODIFIER_RIGHT_COMMAND = 0x00200000,
    KS_MODIFIER_CONTROL = 0x00400000
};

typedef struct KsInputRecord {
    int32_t x, y;
    int32_t pressed;
    int32_t code;
    uint32_t modifiers;
} KsInputRecord;

/* The display service table grows with the plugins that use it; its first member is a placeholder. */
typedef struct KsDisplayServices {
    void *reserved;
    /*
     * Asks the host to adapt its output for the plugin to a palette screen
     * (8 or fewer bit planes); mode and options are the host's (the GUI
     * plugin passes 1 and {1: 10}). 0 or an error code.
     */
    int (*adaptToPaletteScreen)(PluginInfo *info, int mode, const KsTagItem *options);

    /* ---- appended: displays shown by a plugin's widget */
    /*
     * Attaches the script's display `number`: from now on every change of the
     * display reaches `refresh` (kinds below, coalesced per turn of the
     * host's event loop) instead of a window of the host's own. The display's
     * size is written to *width and *height. Null when no display has that
     * number or another attachment holds it.
     */
    KsDisplay *(*attachDisplay)(int number, KsRefreshCallback refresh, void *userData, int *width, int *height);
    /* Ends the attachment; the handle is gone (also when the script closed the display meanwhile). */
    void (*detachDisplay)(KsDisplay *display);
    /* Resizes the display (contents kept at the top left, new parts black): 0 or an error code. */
    int (*resizeDisplay)(KsDisplay *display, int width, int height);
    /* Sends the whole display through the callback now (a size refresh first when one is pending). */
    int (*repaintDisplay)(KsDisplay *display);
    /* Posts the user's input (KS_INPUT_*) to the script as an event of the display: 0 or an error code. */
    int (*postDisplayInput)(KsDisplay *display, int type, const KsInputRecord *record);
} KsDisplayServices;

typedef struct HostApi {
    uintptr_t version; /* the host's major version */
    const KsRuntimeServices *runtime;
    const KsSystemServices *system;
    const KsFileServices *files;
    const KsGraphicsServices *graphics;
    const KsFontServices *fonts;
    const KsScriptServices *script;
    const KsDisplayServices *display;
} HostApi;

/* -------------------------------------------------------------- entry types */

typedef int (*KsInitPlugin)(PluginInfo *info, const HostApi *api, const char *path);
typedef void (*KsClosePlugin)(void);
typedef int (*KsRequirePlugin)(ScriptState *s, int version, int revision, uint32_t flags, const KsTagItem *options);
typedef const char *(*KsGetBaseTable)(void);
typedef const CommandEntry *(*KsGetCommands)(void);
typedef const ConstantEntry *(*KsGetConstants)(void);
typedef const HelpString *(*KsGetHelpStrings)(void);
typedef int (*KsGetLibraryCount)(void);
typedef void (*KsSetCurrentLibrary)(int index);
typedef uint32_t (*KsGetExtensions)(uint32_t capability);
typedef int (*KsInitLibrary)(ScriptState *s);
typedef void (*KsFreeLibrary)(ScriptState *s);
/* Event entry points: one pass of the plugin's input handling (0 or an error code, 1003 after a break), and
   a wait for its input or the host's signals (option tags: KS_WAIT_TAG_SIGNALS). */
typedef int (*KsHandleEvents)(ScriptState *s);
typedef int (*KsWaitEvents)(ScriptState *s, intptr_t unused, const KsTagItem *options);

/* RequirePlugin option tags: tag 2 heads a list of KsOptionNode. */
/* Tag 1: data points to a 32-bit word the plugin answers with 1. */
enum { KS_OPTION_TAG_END = 0, KS_OPTION_TAG_ANSWER = 1, KS_OPTION_TAG_LIST = 2 };

typedef struct KsOptionNode {
    struct KsOptionNode *next;
    const char *name;
    const char *string; /* set for string values, else null */
    double number;
} KsOptionNode;

#ifdef __cplusplus
}
#endif
