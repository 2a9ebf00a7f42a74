// The text engine: codes, lines that start plain, the shortcut mark, inline
// images, measuring and drawing with the fixed fonts, word wrapping.
#include "fixture.h"

namespace tk::test {
namespace {

// \033b and \033i switch on bold and italic, \033n switches styles off, and \033P[rrggbb] sets a
// colour. Each change starts a run, giving "a", bold "b", bold italic "c", plain "d" and coloured
// "ef". \033r sets the alignment of the whole line.
TEST(TextCodes, StylesColoursAndAlignmentBecomeRuns)
{
    const auto lines = parseText("a\033bb\033ic\033nd\033P[ff8000]e\033rf", false);
    ASSERT_EQ(lines.size(), 1u);
    const auto &r = lines[0].runs;
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].text, "a");
    EXPECT_TRUE(r[1].bold);
    EXPECT_EQ(r[1].text, "b");
    EXPECT_TRUE(r[2].bold && r[2].italic);
    EXPECT_FALSE(r[3].bold || r[3].italic || r[3].underline) << "\\en switches all three off";
    EXPECT_TRUE(r[4].coloured);
    EXPECT_EQ(r[4].colour, 0xFF8000u);
    EXPECT_EQ(r[4].text, "ef") << "alignment codes do not split runs";
    EXPECT_EQ(lines[0].align, kAlignRight);
}

TEST(TextCodes, EveryLineStartsPlain)
{
    // Codes set on the first line end at the newline: that line is centred, bold, underlined and
    // coloured, while the second is left-aligned and plain.
    const auto lines = parseText("\033c\033b\033u\033P[112233]one\ntwo", false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].align, kAlignCentre);
    EXPECT_TRUE(lines[0].runs[0].bold && lines[0].runs[0].underline && lines[0].runs[0].coloured);
    EXPECT_EQ(lines[1].align, kAlignLeft);
    const TextRun &two = lines[1].runs[0];
    EXPECT_FALSE(two.bold || two.underline || two.coloured);
}

struct SkipCase {
    const char *text;
    const char *shown;
};

TEST(TextCodes, UnknownAndMalformedCodesAreSkipped)
{
    // Each bad code vanishes with its bracketed argument and the text around it stays. "\0338" is
    // the escape followed by the digit 8, and with no tab stops given a tab shows as one space.
    const SkipCase cases[] = {
        {"a\033xb", "ab"},        // unknown letter
        {"a\0338b", "ab"},        // a pen number
        {"a\033I[6:12]b", "ab"},  // unknown code with an argument
        {"a\033P[12345]b", "ab"}, // colour with five digits: dropped whole
        {"a\033A[xyz]b", "ab"},   // image without hexadecimal digits
        {"a\033", "a"},           // escape at the end
        {"tab\there", "tab here"},
    };
    for (const SkipCase &c : cases) EXPECT_EQ(shownText(c.text, false), c.shown) << c.text;
}

TEST(TextCodes, TheFirstUnderscoreMarksTheShortcut)
{
    // With marking on, the first underscore is dropped and the next character becomes its own
    // underlined shortcut run, splitting the line into "Save ", "a" and the rest.
    const auto lines = parseText("Save _as_ file", true);
    ASSERT_EQ(lines[0].runs.size(), 3u);
    EXPECT_EQ(lines[0].runs[1].text, "a");
    EXPECT_TRUE(lines[0].runs[1].shortcut && lines[0].runs[1].underline);
    EXPECT_EQ(shownText("Save _as_ file", true), "Save as_ file") << "only the first one";
    EXPECT_EQ(shownText("Save _as", false), "Save _as") << "without marking it is a character";
}

TEST(TextCodes, ImageCodesNameRegisteredImages)
{
    // A plain TEST has no fixture, so the image registry is cleared by hand before and after.
    resetWorld();
    const uint32_t pixels[12 * 20] = {};
    const uint32_t key = registerImage(12, 20, pixels, 12);
    char text[64];
    // The key returned by registerImage goes in as eight hexadecimal digits. \033A gives an
    // ordinary image run and \033O a list image, with " x " between them as text.
    snprintf(text, sizeof text, "\033A[%08x] x \033O[%08x]", key, key);
    const auto lines = parseText(text, false);
    ASSERT_EQ(lines[0].runs.size(), 3u);
    EXPECT_EQ(lines[0].runs[0].image, key);
    EXPECT_FALSE(lines[0].runs[0].listImage);
    EXPECT_TRUE(lines[0].runs[2].listImage);
    TextOptions o;
    const TextExtent with = measureText(text, o), without = measureText(" x ", o);
    // Each image adds its 12-pixel width plus 2, so two of them add 28 to the text alone, and the
    // line takes the 20-pixel height of the image.
    EXPECT_EQ(with.width, without.width + 2 * (12 + 2));
    EXPECT_EQ(with.height, 20) << "the image is taller than the font";
    resetWorld();
}

TEST(TextMeasure, FixedFontsMeasureTheSameEveryTime)
{
    TextOptions o;
    const TextExtent plain = measureText("Hello", o);
    // One line of plain text is one font height. The width is bounded only loosely, but measuring
    // again must give the same number.
    EXPECT_EQ(plain.height, fontHeight(kFontNormal));
    EXPECT_GT(plain.width, 20);
    EXPECT_LT(plain.width, 60);
    EXPECT_GT(measureText("\033bHello", o).width, plain.width) << "bold is wider";
    EXPECT_EQ(measureText("one\ntwo\nthree", o).height, 3 * fontHeight(kFontNormal));
    EXPECT_EQ(measureText("Hello", o).width, plain.width);
    o.font = kFontFixed;
    EXPECT_EQ(measureText("iiii", o).width, measureText("WWWW", o).width) << "the fixed font";
}

// Text drawn into a white bitmap: ink inside the box, none outside, the
// colour code's colour where that run is, the underline under the shortcut.
TEST(TextDraw, InkStaysInTheBoxInTheRunsColour)
{
    // A 120 by 30 ARGB bitmap painted white, so any other pixel is ink.
    BitMap *bm = allocBitMap(120, 30, kPixArgb32);
    RastPort rp;
    rp.bitmap = bm;
    rectFill(&rp, 0, 0, 119, 29, 0xFFFFFF);
    TextOptions o;
    o.markShortcut = true;
    // The box spans x 10 to 109 and y 5 to 24. The underscore marks G as the shortcut, and the
    // colour code draws "RED" in 0xFF0000 after "Go ", which should be black.
    drawText(&rp, Rect{10, 5, 100, 20}, "_Go \033P[ff0000]RED", o);
    bool outside = false, red = false, black = false;
    int underline = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x) {
            const uint32_t c = readRgb(bm, x, y);
            if (c == 0xFFFFFF) continue;
            if (!Rect{10, 5, 100, 20}.contains(x, y)) outside = true;
            if (c == 0xFF0000) red = true;
            if (c == 0x000000) black = true;
        }
    // The shortcut's underline: a row of ink below the "G" across several pixels.
    for (int y = 18; y < 25; ++y) {
        int run = 0;
        // Counts every non-white pixel of the row in columns 10 to 21, the start of the line; the
        // best row must reach 6.
        for (int x = 10; x < 22; ++x) run = readRgb(bm, x, y) != 0xFFFFFF ? run + 1 : run;
        underline = std::max(underline, run);
    }
    EXPECT_FALSE(outside);
    EXPECT_TRUE(red);
    EXPECT_TRUE(black);
    EXPECT_GE(underline, 6);
    freeBitMap(bm);
}

TEST(TextDraw, PaletteBitmapsGetSolidPens)
{
    // An 8-entry palette bitmap whose pens come from the map. Text in 0x00A000 must land only as
    // that exact colour or the white background, never blended, and at least 10 pixels must be
    // ink.
    ColourMap map;
    initColourMap(&map, 8);
    BitMap *bm = allocBitMap(60, 20, kPixLut8, &map);
    PenSet pens;
    pens.map = &map;
    RastPort rp;
    rp.bitmap = bm;
    rp.pens = &pens;
    rectFill(&rp, 0, 0, 59, 19, 0xFFFFFF);
    TextOptions o;
    o.colour = 0x00A000;
    drawText(&rp, Rect{0, 0, 60, 20}, "Wm", o);
    int ink = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            const uint32_t c = readRgb(bm, x, y);
            EXPECT_TRUE(c == 0xFFFFFF || c == 0x00A000) << "no mixed colours on a palette screen";
            ink += c == 0x00A000;
        }
    EXPECT_GT(ink, 10);
    pens.releaseAll();
    freeBitMap(bm);
}

// Word wrapping: each case wraps one line at the width of `fits` plus a few
// pixels (less than a character more) and expects these rows.
struct WrapCase {
    const char *what;
    const char *line;
    const char *fits;              // measured for the width
    std::vector<std::string> rows; // the rows' characters
    std::vector<size_t> from;      // where each row starts in the line
};

// The row's characters joined across its runs, with styles dropped, to compare with the expected
// strings.
std::string rowText(const TextLine &row)
{
    std::string text;
    for (const TextRun &r : row.runs) text += r.text;
    return text;
}

TEST(TextWrap, RowsBreakAtSpacesOrBetweenCharacters)
{
    // "one two  three" breaks at the double space, which vanishes, so "three" starts at byte 9.
    // Twelve a's at the width of four give rows at 0, 4 and 8. Two-byte characters stay whole, two
    // per row, so those rows start at bytes 0, 4 and 8. "ab" and ten a's give "ab" at 0, then rows
    // of 4, 4 and 2 at 3, 7 and 11.
    const std::vector<WrapCase> cases = {
        {"a break's spaces vanish", "one two  three", "one two", {"one two", "three"}, {0, 9}},
        {"a word fits exactly", "alpha beta", "alpha", {"alpha", "beta"}, {0, 6}},
        {"leading spaces stay", "  ab cd", "  ab", {"  ab", "cd"}, {0, 5}},
        {"a long word breaks between characters", "aaaaaaaaaaaa", "aaaa", {"aaaa", "aaaa", "aaaa"}, {0, 4, 8}},
        {"two-byte characters stay whole",
         "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC",
         "\xC3\xA4\xC3\xB6",
         {"\xC3\xA4\xC3\xB6", "\xC3\xBC\xC3\xA4", "\xC3\xB6\xC3\xBC"},
         {0, 4, 8}},
        {"a long word after a short one", "ab aaaaaaaaaa", "aaaa", {"ab", "aaaa", "aaaa", "aa"}, {0, 3, 7, 11}},
        {"an empty line is one empty row", "", "x", {""}, {0}},
    };
    const int step = measureText("i", TextOptions()).width; // less than any character here
    for (const WrapCase &c : cases) {
        const auto lines = parseText(c.line, false);
        ASSERT_EQ(lines.size(), 1u) << c.what;
        // Adding one less than the narrowest character's width leaves room for the fit string but
        // not for one more character. For "alpha beta" the limit holds "alpha" but not "alpha b".
        const int width = measureText(c.fits, TextOptions()).width + step - 1;
        std::vector<TextLine> rows;
        std::vector<RowPlace> places;
        wrapLine(lines[0], kFontNormal, width, &rows, &places);
        ASSERT_EQ(rows.size(), c.rows.size()) << c.what;
        ASSERT_EQ(places.size(), rows.size()) << c.what;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rowText(rows[i]), c.rows[i]) << c.what << ", row " << i;
            EXPECT_EQ(places[i].from, c.from[i]) << c.what << ", row " << i;
            EXPECT_EQ(places[i].height, fontHeight(kFontNormal)) << c.what;
            EXPECT_LE(places[i].width, width) << c.what << ", row " << i;
        }
    }
}

TEST(TextWrap, StylesGoOnAndAlignmentStaysOnEveryRow)
{
    // The line is centred, and its runs are "plain ", bold "boldword ", bold coloured "redword"
    // and, after \033n, " plain". A limit of bold "boldword" forces a break at every space.
    const auto lines = parseText("\033cplain \033bboldword \033P[C00000]redword\033n plain", false);
    ASSERT_EQ(lines.size(), 1u);
    std::vector<TextLine> rows;
    std::vector<RowPlace> places;
    const int step = measureText("i", TextOptions()).width;
    wrapLine(lines[0], kFontNormal, measureText("\033bboldword", TextOptions()).width + step - 1, &rows, &places);
    ASSERT_EQ(rows.size(), 4u);
    const char *texts[] = {"plain", "boldword", "redword", "plain"};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rowText(rows[i]), texts[i]);
        EXPECT_EQ(rows[i].align, kAlignCentre) << "row " << i;
        ASSERT_EQ(rows[i].runs.size(), 1u) << "row " << i;
    }
    EXPECT_FALSE(rows[0].runs[0].bold);
    EXPECT_TRUE(rows[1].runs[0].bold);
    // Bold, switched on in the row before, goes on with the colour.
    EXPECT_TRUE(rows[2].runs[0].bold && rows[2].runs[0].coloured && rows[2].runs[0].colour == 0xC00000u);
    EXPECT_TRUE(!rows[3].runs[0].bold && rows[3].runs[0].coloured) << "\\en leaves the colour on";
}

// Tabs with stops: a tab advances to the next stop from its row's start and
// a row may break at it like at a space. Each case wraps at the stop plus
// the width of `fits` plus a few pixels (no width for none).
TEST(TextWrap, TabsAdvanceToStopsFromTheRowStart)
{
    struct TabCase {
        const char *what;
        const char *line;
        const char *fits; // nullptr: no width
        std::vector<std::string> rows;
        std::vector<size_t> from;
        std::vector<int> stops; // each row's width: these many stops and the text after its last tab
    };
    // Nine n's pass the first stop, so their tab goes on to the second: two stops plus b. In
    // "aaa\tb\t\tccc" the break takes both tabs, and "ccc" starts at byte 7 with no stop, its
    // width just its text.
    const std::vector<TabCase> cases = {
        {"a short word ends at the stop", "a\tb", nullptr, {"a\tb"}, {0}, {1}},
        {"three characters end at the same stop", "aaa\tb", nullptr, {"aaa\tb"}, {0}, {1}},
        {"nine widths of an n go one stop on", "nnnnnnnnn\tb", nullptr, {"nnnnnnnnn\tb"}, {0}, {2}},
        {"a leading tab indents by one stop", "\tb", nullptr, {"\tb"}, {0}, {1}},
        {"two tabs, two stops", "\t\tb", nullptr, {"\t\tb"}, {0}, {2}},
        {"stops count from each row's start", "aaa\tb ccc\tb", "b", {"aaa\tb", "ccc\tb"}, {0, 6}, {1, 1}},
        {"a break's tabs vanish", "aaa\tb\t\tccc", "b", {"aaa\tb", "ccc"}, {0, 7}, {1, 0}},
    };
    // A tab stop every eight widths of n, handed to parseText. A limit of 0 turns wrapping off, so
    // cases with no fit string stay on one row.
    const int stop = 8 * measureText("n", TextOptions()).width;
    const int step = measureText("i", TextOptions()).width;
    for (const TabCase &c : cases) {
        const auto lines = parseText(c.line, false, stop);
        ASSERT_EQ(lines.size(), 1u) << c.what;
        const int width = c.fits ? stop + measureText(c.fits, TextOptions()).width + step - 1 : 0;
        std::vector<TextLine> rows;
        std::vector<RowPlace> places;
        wrapLine(lines[0], kFontNormal, width, &rows, &places);
        ASSERT_EQ(rows.size(), c.rows.size()) << c.what;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rowText(rows[i]), c.rows[i]) << c.what << ", row " << i;
            EXPECT_EQ(places[i].from, c.from[i]) << c.what << ", row " << i;
            // With no tab, rfind gives npos and npos + 1 wraps to 0, so the whole row counts as
            // the text after the last tab, as for the "ccc" row.
            const std::string after = c.rows[i].substr(c.rows[i].rfind('\t') + 1);
            EXPECT_EQ(places[i].width, c.stops[i] * stop + measureText(after.c_str(), TextOptions()).width)
                << c.what << ", row " << i;
        }
    }
}

TEST(TextWrap, NoWidthMeansOneRow)
{
    // A limit of 0 keeps all seven words on one row whose width is that of the whole line.
    const auto lines = parseText("one two three four five six seven", false);
    std::vector<TextLine> rows;
    std::vector<RowPlace> places;
    wrapLine(lines[0], kFontNormal, 0, &rows, &places);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(places[0].width, measureText("one two three four five six seven", TextOptions()).width);
}

} // namespace
} // namespace tk::test
