// Reading formatting codes: a text becomes lines of runs of one style.
#include "toolkit/text.h"

#include "toolkit/charset.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace tk {

namespace {

constexpr char kEsc = 27;

// The style applied to runs started from here on; newLine resets it, so codes never carry into the
// next line.
struct Style {
    bool bold = false, italic = false, underline = false, coloured = false;
    uint32_t colour = 0;
};

// A bracketed argument of exactly `digits` hexadecimal digits at `p`
// ("[...]"); its value, and `p` moved past it. False leaves `p` alone.
bool hexArgument(const char *&p, int digits, uint32_t *value)
{
    // For "[ff8000]" with 6 digits, p[1..6] give 0xFF8000, p[7] is ']', and p moves 8 bytes. The
    // terminating NUL fails isxdigit, so a short text stops the loop there.
    if (p[0] != '[') return false;
    uint32_t v = 0;
    for (int i = 1; i <= digits; ++i) {
        if (!isxdigit(static_cast<unsigned char>(p[i]))) return false;
        const char c = char(tolower(static_cast<unsigned char>(p[i])));
        v = v * 16 + uint32_t(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    if (p[digits + 1] != ']') return false;
    *value = v;
    p += digits + 2;
    return true;
}

// Skips a "[...]" argument when one follows.
void skipArgument(const char *&p)
{
    if (*p != '[') return;
    while (*p && *p != ']') ++p;
    if (*p == ']') ++p;
}

class Builder {
public:
    // Starts with one empty line, so even an empty or null text parses to one line.
    explicit Builder(std::vector<TextLine> &lines) : lines_(lines) { lines_.emplace_back(); }
    // Appends one character (the bytes of one character of the system set).
    void character(std::string_view c, bool shortcut = false)
    {
        std::vector<TextRun> &runs = lines_.back().runs;
        const bool underline = style_.underline || shortcut;
        // A new run starts after an image, a shortcut or a tab, for a shortcut character, or on a
        // style change. So a shortcut character always stands alone in its run and can be
        // underlined alone.
        if (runs.empty() || runs.back().image || runs.back().shortcut || runs.back().tabStop || shortcut ||
            !same(runs.back(), underline))
            runs.push_back(styled(underline, shortcut));
        runs.back().text.append(c);
    }
    // A tab: a run of its own, in the style at its place.
    void tab(int stop)
    {
        // A tab never joins a neighbour: measureLine gives it a width up to its stop, not the
        // width of its text.
        TextRun run = styled(style_.underline, false);
        run.text.push_back('\t');
        run.tabStop = stop;
        lines_.back().runs.push_back(std::move(run));
    }
    void image(uint32_t key, bool list)
    {
        TextRun run;
        run.image = key;
        run.listImage = list;
        lines_.back().runs.push_back(run);
    }
    void newLine()
    {
        lines_.emplace_back();
        style_ = Style();
    }
    Style &style() { return style_; }
    TextLine &line() { return lines_.back(); }

private:
    TextRun styled(bool underline, bool shortcut) const
    {
        TextRun run;
        run.bold = style_.bold;
        run.italic = style_.italic;
        run.underline = underline;
        run.coloured = style_.coloured;
        run.colour = style_.colour;
        run.shortcut = shortcut;
        return run;
    }
    bool same(const TextRun &r, bool underline) const
    {
        // The colour is compared only when coloured, so uncoloured runs merge whatever stale
        // colour value they hold.
        return r.bold == style_.bold && r.italic == style_.italic && r.underline == underline &&
               r.coloured == style_.coloured && (!r.coloured || r.colour == style_.colour);
    }
    std::vector<TextLine> &lines_;
    Style style_;
};

} // namespace

std::vector<TextLine> parseText(const char *text, bool markShortcut, int tabStop)
{
    std::vector<TextLine> lines;
    Builder b(lines);
    // Only the first '_' marks a shortcut. Later ones, or every one when markShortcut is false,
    // are plain characters.
    bool shortcutSeen = !markShortcut;
    for (const char *p = text ? text : ""; *p;) {
        const char c = *p++;
        if (c == '\n') {
            b.newLine();
            continue;
        }
        if (c == kEsc) {
            const char code = *p;
            // An ESC as the last byte ends parsing.
            if (!code) break;
            ++p;
            uint32_t value = 0;
            switch (code) {
            case 'b': b.style().bold = true; break;
            case 'i': b.style().italic = true; break;
            case 'u': b.style().underline = true; break;
            // Resets bold, italic and underline but leaves the colour from 'P'.
            case 'n': b.style().bold = b.style().italic = b.style().underline = false; break;
            case 'l': b.line().align = kAlignLeft; break;
            case 'c': b.line().align = kAlignCentre; break;
            case 'r': b.line().align = kAlignRight; break;
            case 'P':
                if (hexArgument(p, 6, &value)) {
                    b.style().coloured = true;
                    b.style().colour = value;
                } else {
                    skipArgument(p);
                }
                break;
            case 'A':
            case 'O':
                // 'O' marks the image as a list image, 'A' as a plain one.
                if (hexArgument(p, 8, &value))
                    b.image(value, code == 'O');
                else
                    skipArgument(p);
                break;
            default: skipArgument(p); break;
            }
            continue;
        }
        if (c == '_' && !shortcutSeen) {
            shortcutSeen = true;
            // The marked character is a whole character, however many bytes it has.
            if (*p && *p != '\n' && *p != kEsc) {
                // The marked character's length follows the system character set, so a multibyte
                // UTF-8 character is kept whole.
                const size_t n = charLength(p, 0);
                b.character(std::string_view(p, n), true);
                p += n;
            }
            continue;
        }
        // With no positive tab stop, a tab is shown as a space below.
        if (c == '\t' && tabStop > 0) {
            b.tab(tabStop);
            continue;
        }
        // Other control characters are dropped.
        if (static_cast<unsigned char>(c) < 32 && c != '\t') continue;
        b.character(c == '\t' ? std::string_view(" ") : std::string_view(p - 1, 1));
    }
    return lines;
}

// Images and codes add no text and the shortcut's '_' is left out, so "_Save" shows "Save". Lines
// are joined with '\n'.
std::string shownText(const char *text, bool markShortcut)
{
    std::string out;
    const std::vector<TextLine> lines = parseText(text, markShortcut);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        for (const TextRun &r : lines[i].runs) out += r.text;
    }
    return out;
}

} // namespace tk
