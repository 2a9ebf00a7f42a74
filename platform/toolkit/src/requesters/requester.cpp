/*
 * Answers message, file, drawer, font and colour requests one at a time: each request logs a
 * record, draws the requester's picture, then takes its answer from the queue that the queue*
 * calls fill. When the queue is empty and the desktop is shown, a person answers through
 * kRequesterUpcalls; when neither answers, the record keeps its default (the default button, or
 * not accepted). world().requesters holds the shared state: queued answers and log records are
 * heap objects owned by those lists, and open counts the requests in progress.
 */
#include "toolkit/requester.h"

#include "toolkit/charset.h"

#include "base/world.h"
#include "draw/overlays.h"
#include "draw/window_frame.h"
#include "requesters/requester.h"
#include "text/charset.h"
#include "toolkit/attributes.h"
#include "toolkit/object.h"
#include "toolkit/screen.h"
#include "toolkit/text.h"
#include "upcalls.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace tk {

namespace {

// Hands the oldest queued answer to the caller, who must delete it; returns null on an empty
// queue.
RequestAnswer *nextAnswer()
{
    RequestersState &r = world().requesters;
    if (r.answers.empty()) return nullptr;
    RequestAnswer *a = r.answers.front();
    r.answers.pop_front();
    return a;
}

// The log keeps the last requests only: a long-running program asks as many
// as it likes, and the robot reads the recent ones.
constexpr size_t kLoggedRequests = 64;

// Counts a request being answered (RequestersState::open) while it lasts.
struct OpenRequest {
    // The count rises on construction and falls on destruction, so it falls on every return path;
    // a request made while another is being answered sees open above 1.
    OpenRequest() { ++world().requesters.open; }
    ~OpenRequest() { --world().requesters.open; }
    OpenRequest(const OpenRequest &) = delete;
    OpenRequest &operator=(const OpenRequest &) = delete;
};

// Trims only when this is the sole open request, so records that enclosing requests still write to
// are never deleted. With 64 records, drop is 64-64+1 = 1, leaving 64 after the push; if nesting
// grew the log to 70, the next top-level request drops 7. The log keeps ownership of the returned
// record.
RequestRecord *logRequest(RequestKind kind, const char *title)
{
    std::vector<RequestRecord *> &log = world().requesters.log;
    if (world().requesters.open <= 1 && log.size() >= kLoggedRequests) {
        const size_t drop = log.size() - kLoggedRequests + 1;
        for (size_t i = 0; i < drop; ++i) delete log[i];
        log.erase(log.begin(), log.begin() + long(drop));
    }
    RequestRecord *r = new RequestRecord;
    r->kind = kind;
    r->title = title ? title : "";
    log.push_back(r);
    return r;
}

// The title a requester shows: the one asked for, else one that says what it asks.
std::string requestTitle(RequestKind kind, const char *title, bool saveMode, Object *application)
{
    if (title && *title) return title;
    switch (kind) {
    case RequestKind::Message: {
        // With no title given, a message takes the application's AppTitle, then "Message".
        const char *appTitle =
            application ? reinterpret_cast<const char *>(getOr(application, attr::AppTitle, 0)) : nullptr;
        return appTitle && *appTitle ? appTitle : "Message";
    }
    case RequestKind::File: return saveMode ? "Save File" : "Open File";
    case RequestKind::Path: return "Choose Folder";
    case RequestKind::Font: return "Choose Font";
    case RequestKind::Colour: return "Choose Colour";
    }
    return "";
}

// Removes a leading "*" (the default mark) and only the first "_" (the key mark): "*_Save_As"
// becomes "Save_As".
std::string cleanLabel(const std::string &raw)
{
    std::string out;
    size_t i = 0;
    if (i < raw.size() && raw[i] == '*') ++i;
    bool underscoreSeen = false;
    for (; i < raw.size(); ++i) {
        if (raw[i] == '_' && !underscoreSeen) {
            underscoreSeen = true;
            continue;
        }
        out += raw[i];
    }
    return out;
}

} // namespace

RgbColour rgbFromHex(uint32_t rrggbb)
{
    // Repeats the byte across 32 bits, so 0xFF becomes 0xFFFFFFFF and 0x80 becomes 0x80808080;
    // hexFromRgb keeps the top byte, so the round trip is exact.
    auto spread = [](uint32_t byte) { return byte * 0x01010101u; };
    return RgbColour{spread((rrggbb >> 16) & 0xFF), spread((rrggbb >> 8) & 0xFF), spread(rrggbb & 0xFF)};
}

uint32_t hexFromRgb(const RgbColour &c) { return (c.red >> 24) << 16 | (c.green >> 24) << 8 | (c.blue >> 24); }

// The queue owns a heap copy, which nextAnswer passes on or clearAnswers deletes.
void queueAnswer(const RequestAnswer &answer) { world().requesters.answers.push_back(new RequestAnswer(answer)); }

void queueButton(long number)
{
    RequestAnswer a;
    a.kind = RequestAnswer::Button;
    a.button = number;
    queueAnswer(a);
}

void queueButtonLabel(const char *label)
{
    RequestAnswer a;
    a.kind = RequestAnswer::ButtonLabel;
    a.text = label ? label : "";
    queueAnswer(a);
}

void queueText(const char *text)
{
    RequestAnswer a;
    a.kind = RequestAnswer::Text;
    a.text = text ? text : "";
    queueAnswer(a);
}

void queueColour(uint32_t rrggbb)
{
    RequestAnswer a;
    a.kind = RequestAnswer::Colour;
    // Only 24 bits are kept: 0x12345678 is queued as 0x345678.
    a.rgb = rrggbb & 0xFFFFFF;
    queueAnswer(a);
}

void queueCancel() { queueAnswer(RequestAnswer{}); }

size_t queuedAnswers() { return world().requesters.answers.size(); }

void clearAnswers()
{
    for (RequestAnswer *a : world().requesters.answers) delete a;
    world().requesters.answers.clear();
}

const std::vector<RequestRecord *> &requestLog() { return world().requesters.log; }

void clearRequestLog()
{
    for (RequestRecord *r : world().requesters.log) delete r;
    world().requesters.log.clear();
}

// Frees every queued answer and logged record and zeroes the count of open requests.
void RequestersState::reset()
{
    clearAnswers();
    clearRequestLog();
    open = 0;
}

// Splits at each "|" and cleans each part; null or empty text gives a single "OK". Empty parts
// stay: "Yes||No" gives three labels.
std::vector<std::string> buttonLabels(const char *buttons)
{
    std::vector<std::string> labels;
    if (!buttons || !*buttons) return {"OK"};
    std::string text(buttons);
    size_t start = 0;
    for (;;) {
        size_t bar = text.find('|', start);
        labels.push_back(cleanLabel(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return labels;
}

// Numbers the buttons from 1 left to right, except the rightmost, which is 0: with three buttons
// the indices 0, 1, 2 give 1, 2, 0, and a lone button gives 0.
long buttonNumber(size_t index, size_t count) { return index + 1 >= count ? 0 : long(index + 1); }

// Formats as printf does, but from an array of Words: an argument past count reads as 0 yet still
// advances. It knows flags, width, precision, "l" and the conversions s, c, d, i, u, x and X.
std::string formatBody(const char *format, const Word *args, size_t count)
{
    std::string out;
    if (!format) return out;
    size_t next = 0;
    auto arg = [&]() -> Word {
        Word v = next < count && args ? args[next] : 0;
        ++next;
        return v;
    };
    for (const char *p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        // The spec's start is kept so that an unknown conversion can be copied out as written.
        const char *start = p++;
        if (*p == '%') {
            out += '%';
            continue;
        }
        std::string conversion = "%";
        bool leftAlign = false;
        // The flags pass into the spec handed to snprintf; "-" is also noted for the padding of
        // %s, which is done here.
        while (*p && strchr("-+ #0", *p)) {
            leftAlign = leftAlign || *p == '-';
            conversion += *p++;
        }
        int width = 0, precision = -1;
        // Digits stop being read once the value reaches 1000: in "%12345d" the width stops at
        // 1234, the "5" lands in the default case, and the text comes out as "%12345d".
        while (*p && isdigit(static_cast<unsigned char>(*p)) && width < 1000) {
            width = width * 10 + (*p - '0');
            conversion += *p++;
        }
        if (*p == '.') {
            conversion += *p++;
            precision = 0;
            while (*p && isdigit(static_cast<unsigned char>(*p)) && precision < 1000) {
                precision = precision * 10 + (*p - '0');
                conversion += *p++;
            }
        }
        bool isLong = false;
        // With "l" the whole Word is printed; without it the argument is cut to 32 bits, so
        // 0xFFFFFFFF prints as -1 with %d.
        while (*p == 'l') {
            isLong = true;
            ++p;
        }
        char buffer[2100];
        switch (*p) {
        case 's': {
            const char *text = reinterpret_cast<const char *>(arg());
            // A null string prints as empty.
            std::string value = text ? text : "";
            // Precision and width count characters, and a cut never splits one.
            if (precision >= 0) value = std::string(firstChars(value, size_t(precision)));
            const size_t shown = charCount(value);
            std::string pad(width > int(shown) ? size_t(width) - shown : 0, ' ');
            out += leftAlign ? value + pad : pad + value;
            break;
        }
        // %c writes the argument as one encoded character and ignores width and flags.
        case 'c': out += encodeChar(uint32_t(arg())); break;
        case 'd':
        case 'i':
            // "ll" is added to match the long long cast: "%-5d" becomes "%-5lld".
            snprintf(buffer, sizeof buffer, (conversion + "lld").c_str(),
                     isLong ? (long long)SWord(arg()) : (long long)int32_t(uint32_t(arg())));
            out += buffer;
            break;
        case 'u':
        case 'x':
        case 'X': {
            unsigned long long v = isLong ? (unsigned long long)arg() : (unsigned long long)uint32_t(arg());
            snprintf(buffer, sizeof buffer, (conversion + "ll" + *p).c_str(), v);
            out += buffer;
            break;
        }
        default:
            // Not a conversion this formatter knows: shown as written.
            out.append(start, size_t(p - start) + (*p ? 1 : 0));
            // A spec cut off by the end of the format stops here, because the loop's ++p would
            // step past the terminator.
            if (!*p) return out;
        }
    }
    return out;
}

// The button number comes from a queued answer if one is waiting, else from the desktop, else from
// the default; the record keeps it too.
long messageRequest(Object *application, Object *window, const char *title, const char *buttons, Word icon,
                    const char *format, const Word *args, size_t count)
{
    // It is built before logRequest so that the trim there counts this request.
    OpenRequest open;
    RequestRecord *r =
        logRequest(RequestKind::Message, requestTitle(RequestKind::Message, title, false, application).c_str());
    r->body = formatBody(format, args, count);
    r->buttons = buttons ? buttons : "";
    r->icon = icon;
    // The requester is drawn as it would stand on the screen; a picture
    // that cannot be made does not keep the answer from coming.
    RequesterLook look;
    look.title = r->title;
    look.body = r->body;
    look.buttons = r->buttons;
    look.icon = icon;
    showRequesterWindow(look, window);
    const std::vector<std::string> labels = buttonLabels(buttons);
    const size_t n = labels.size();

    // The default: the button marked with "*", else the leftmost one. The
    // key of a button: the character after its "_".
    size_t defaultIndex = 0;
    // The keys line up with the labels; 0 means a button has no key.
    std::vector<uint32_t> keys(n, 0);
    if (buttons) {
        std::string text(buttons);
        size_t index = 0, start = 0;
        bool marked = false;
        for (;;) {
            size_t bar = text.find('|', start);
            const std::string label = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
            // Only the first "*" counts: with "*A|*B" the default is A.
            if (!marked && !label.empty() && label[0] == '*') {
                defaultIndex = index;
                marked = true;
            }
            const size_t under = label.find('_');
            // A "_" at the end of a label gives no key; "_Yes|No" gives the first button the key
            // 'y', lowercased.
            if (index < n && under != std::string::npos && under + 1 < label.size())
                keys[index] = lowerChar(charAt(label, under + 1));
            if (bar == std::string::npos) break;
            start = bar + 1;
            ++index;
        }
    }
    // With "OK|*Retry|Cancel" the default index is 1, so the answer starts as button 2.
    r->button = buttonNumber(defaultIndex, n);
    RequestAnswer *a = nextAnswer();
    if (!a && kRequesterUpcalls.desktopShown()) {
        // Nothing queued and a person at the desktop: the requester waits for them.
        const Screen &s = screen();
        int border[4];
        windowBorders(false, true, false, border);
        // Without a shown requester picture the desktop gets no picture and an empty area.
        const BitMap *picture = s.requester.shown ? s.requester.picture : nullptr;
        const Rect inside = picture ? Rect{border[0], border[2], picture->width - border[0] - border[1],
                                           picture->height - border[2] - border[3]}
                                    : Rect{};
        // The cancel index n-1 is the rightmost button, the one buttonNumber turns into 0; a
        // negative choice keeps the default.
        const int chosen = kRequesterUpcalls.desktopChooseButton(
            r->title.c_str(), shownText(r->body.c_str(), false).c_str(), labels, picture, inside, s.requester.parts,
            keys, int(defaultIndex), int(n) - 1, window);
        if (chosen >= 0) {
            r->button = buttonNumber(size_t(chosen), n);
            r->note = "answered on the desktop";
        }
    }
    if (a) {
        switch (a->kind) {
        case RequestAnswer::Button:
            // A queued Button is already a button number, not an index, so 0 is the rightmost;
            // with three buttons 0, 1 and 2 are accepted.
            if (a->button >= 0 && a->button < long(n)) {
                r->button = a->button;
                r->queued = true;
            } else {
                r->note = "queued button " + std::to_string(a->button) + " does not exist";
            }
            break;
        case RequestAnswer::ButtonLabel: {
            // The cleaned labels are compared without regard to case; when several match, the last
            // match wins, because the loop runs on.
            for (size_t i = 0; i < n; ++i)
                if (strcasecmp(labels[i].c_str(), cleanLabel(a->text).c_str()) == 0) {
                    r->button = buttonNumber(i, n);
                    r->queued = true;
                }
            if (!r->queued) r->note = "queued button \"" + a->text + "\" does not exist";
            break;
        }
        case RequestAnswer::Cancel:
            r->button = 0; // the rightmost button is the negative one
            r->queued = true;
            break;
        default: r->note = "queued answer is not a button"; break;
        }
        // The answer is used up even when it did not fit, so it is not left for the next request.
        delete a;
    }
    return r->button;
}

// Serves the File, Path and Font kinds; *result is written only when the request is accepted, so a
// caller's value survives a cancel.
bool textRequest(RequestKind kind, const char *title, const char *initial, const char *pattern, bool saveMode,
                 std::string *result)
{
    OpenRequest open;
    RequestRecord *r = logRequest(kind, requestTitle(kind, title, saveMode, nullptr).c_str());
    r->initial = initial ? initial : "";
    r->pattern = pattern ? pattern : "";
    r->saveMode = saveMode;
    // Indexed by the kind's value to name the field the body shows before the initial text.
    static const char *const kWhat[] = {"", "File", "Drawer", "Font", ""};
    RequesterLook look;
    look.title = r->title;
    look.body = std::string("\33b") + kWhat[int(kind)] + ":\33n " + r->initial;
    if (kind == RequestKind::File && !r->pattern.empty()) look.body += "\n\33bPattern:\33n " + r->pattern;
    look.buttons = saveMode ? "*Save|Cancel" : "*OK|Cancel";
    showRequesterWindow(look, nullptr);
    RequestAnswer *a = nextAnswer();
    if (!a && kRequesterUpcalls.desktopShown()) {
        // Nothing queued and a person at the desktop: they choose.
        std::string chosen;
        // Font asks the font requester; File and Path ask the file requester, with drawers only
        // for Path. An outcome of 1 accepts, 0 declines, and a negative one leaves the record as
        // it was.
        const int outcome =
            kind == RequestKind::Font
                ? kRequesterUpcalls.desktopFontRequest(r->title.c_str(), r->initial.c_str(), &chosen)
                : kRequesterUpcalls.desktopFileRequest(r->title.c_str(), r->initial.c_str(), r->pattern.c_str(),
                                                       kind == RequestKind::Path, saveMode, &chosen);
        if (outcome >= 0) {
            r->accepted = outcome == 1;
            r->result = chosen;
            r->note = "answered on the desktop";
        }
    }
    if (a) {
        // Queued text is taken as it is, without any check against the pattern; a queued Cancel
        // marks the record as queued but not accepted.
        if (a->kind == RequestAnswer::Text) {
            r->accepted = true;
            r->result = a->text;
            r->queued = true;
        } else if (a->kind == RequestAnswer::Cancel) {
            r->queued = true;
        } else {
            r->note = "queued answer is not a text";
        }
        delete a;
    }
    if (r->accepted && result) *result = r->result;
    return r->accepted;
}

// Works like textRequest but with 0xRRGGBB values: an initial 0x12345678 is kept as 0x345678 and
// shown as "#345678".
bool colourRequest(const char *title, uint32_t initialRgb, uint32_t *rgb)
{
    OpenRequest open;
    RequestRecord *r =
        logRequest(RequestKind::Colour, requestTitle(RequestKind::Colour, title, false, nullptr).c_str());
    r->initialRgb = initialRgb & 0xFFFFFF;
    r->rgb = r->initialRgb;
    char hex[16];
    snprintf(hex, sizeof hex, "#%06X", unsigned(r->initialRgb));
    RequesterLook look;
    look.title = r->title;
    look.body = std::string("\33bColour:\33n ") + hex;
    look.buttons = "*OK|Cancel";
    look.swatch = true;
    look.swatchRgb = r->initialRgb;
    showRequesterWindow(look, nullptr);
    RequestAnswer *a = nextAnswer();
    if (!a && kRequesterUpcalls.desktopShown()) {
        // Nothing queued and a person at the desktop: they mix the colour.
        uint32_t chosen = r->initialRgb;
        const int outcome = kRequesterUpcalls.desktopColourRequest(r->title.c_str(), r->initialRgb, &chosen);
        if (outcome >= 0) {
            r->accepted = outcome == 1;
            if (r->accepted) r->rgb = chosen & 0xFFFFFF;
            r->note = "answered on the desktop";
        }
    }
    if (a) {
        if (a->kind == RequestAnswer::Colour) {
            r->accepted = true;
            r->rgb = a->rgb;
            r->queued = true;
        } else if (a->kind == RequestAnswer::Cancel) {
            r->queued = true;
        } else {
            r->note = "queued answer is not a colour";
        }
        delete a;
    }
    // *rgb is written only on acceptance and otherwise keeps the caller's value.
    if (r->accepted && rgb) *rgb = r->rgb;
    return r->accepted;
}

} // namespace tk
