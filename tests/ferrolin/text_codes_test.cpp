// The formatting codes the plugin handles itself: backslash sequences of XML texts, icon
// prefixes, styles carried across lines and cleaned up again.
#include "../../ferrolin/widgets/text_codes.h"
#include "plugin_fixture.h"

#include <cstring>
#include <string>

namespace {

using TextCodes = PluginTest;

TEST_F(TextCodes, BackslashSequencesOfXmlTexts)
{
    struct Case {
        const char *xml, *text; // text null: refused, the text unchanged
    } const cases[] = {
        {"a\\nb", "a\nb"},
        {"a\\tb", "a\tb"},
        {"a\\\\b", "a\\b"},
        {"\\33bBold", "\033bBold"},
        {"\\33P[ff0000]x", "\033P[ff0000]x"},
        {"\xCE\xA9\\n\xE6\x97\xA5", "\xCE\xA9\n\xE6\x97\xA5"},
        {"plain", "plain"},
        {"a\\xb", nullptr},
        {"end\\", nullptr},
        {"\\3b", nullptr},
        {"ok\\n then \\q", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xml);
        char *text = owned(c.xml);
        const int err = fl_unescape_markup_text(&text);
        if (c.text) {
            EXPECT_EQ(err, 0);
            EXPECT_STREQ(text, c.text);
        } else {
            EXPECT_EQ(host.message(err), "Unknown escape code! (line %d)");
            EXPECT_STREQ(text, c.xml) << "a refused text stays as it was";
        }
        host.system.freeMem(text);
    }
}

TEST_F(TextCodes, IconPrefixes)
{
    const char *withIcon = "\033A[0000abcd] Open";
    char *owned = nullptr;
    EXPECT_EQ(std::string(fl_keep_icon_prefix(withIcon, "Close", &owned)), "\033A[0000abcd] Close");
    ASSERT_NE(owned, nullptr);
    host.system.freeMem(owned);
    const char *plain = "Open";
    const char *text = "Close";
    EXPECT_EQ(fl_keep_icon_prefix(plain, text, &owned), text);
    EXPECT_EQ(owned, nullptr) << "nothing to free without a prefix";

    struct Case {
        const char *label, *shown;
    } const cases[] = {
        {"\033A[0000abcd] Open", "Open"}, {"\033A[0000abcd]", ""}, {"\033A[0000abcd]Open", "Open"},
        {"\033A[broken", "\033A[broken"}, {"Open", "Open"},
    };
    for (const Case &c : cases) EXPECT_STREQ(fl_strip_icon_prefix(c.label), c.shown) << c.label;
}

TEST_F(TextCodes, StylesCarryAcrossLines)
{
    struct Case {
        const char *given, *shown;
    } const cases[] = {
        {"\033bA\nB", "\033bA\n\033bB"},
        {"\033bA\033P[FF8000]\nB", "\033bA\033P[ff8000]\n\033b\033P[ff8000]B"},
        {"\033u\033i\033bx\ny", "\033u\033i\033bx\n\033b\033u\033iy"},
        {"\033bx\033ny\nz", "\033bx\033ny\nz"},
        {"\033P[123456]\033n\nz", "\033P[123456]\033n\n\033P[123456]z"}, // n keeps the colour
        {"\033cCentred", "(none)"},                                      // not a style code
        {"\033P[12345]x", "(none)"},                                     // five digits
        {"x\033", "(none)"},                                             // an escape at the end
        {"", ""},
    };
    for (const Case &c : cases) EXPECT_EQ(take(fl_carry_line_styles(c.given)), c.shown) << c.given;
}

TEST_F(TextCodes, StyledTextsAreCleanedWhenReadBack)
{
    struct Case {
        const char *stored, *read;
    } const cases[] = {
        {"\033b\033bX\033n", "\033bX"},       // repeated and trailing codes
        {"\033bA\n\033bB", "\033bA\nB"},      // bold stays on across the line
        {"\033bA\033n\n\033bB", "\033bA\nB"}, // off and on again: dropped
        {"\033bA\033n\nB", "\033bA\033n\nB"},
        {"\033P[ff0000]A\033P[ff0000]B", "\033P[ff0000]AB"},     // the same colour again
        {"A\033P[00ff00]", "A"},                                 // a colour at the end
        {"A\033P[00ff00]\n\033P[0000ff]B", "A\n\033P[0000ff]B"}, // the next line sets its own
        {"\033cCentred \033A[00000001]img", "Centred img"},      // codes a script should not see
        {"\033P[xyz]A", "(none)"},
    };
    for (const Case &c : cases) EXPECT_EQ(take(fl_normalize_styled_text(c.stored)), c.read) << c.stored;
    // What a text view is given comes back as it was written.
    char *carried = fl_carry_line_styles("\033bTitle\033n\nBody \033P[336699]blue\ntoo");
    EXPECT_EQ(take(fl_normalize_styled_text(carried)), "\033bTitle\033n\nBody \033P[336699]blue\ntoo");
    host.system.freeMem(carried);
}

} // namespace
