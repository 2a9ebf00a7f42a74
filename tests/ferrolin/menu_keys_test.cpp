// The key strings of accelerator items and menu item shortcuts, and the
// add-on version rule on the version texts class files carry.
#include "../../ferrolin/core/tags.h"
#include "../../ferrolin/widgets/class_version.h"
#include "../../ferrolin/widgets/key_bindings.h"
#include "plugin_fixture.h"

namespace {

class MenuKeys : public PluginTest {};

// Joins the key strings with " | " between them, so {"a", "b"} gives "a | b" and an empty vector
// gives "", which is how a case with no key strings is written.
std::string joined(const std::vector<std::string> &keys)
{
    std::string all;
    for (const std::string &k : keys) all += (all.empty() ? "" : " | ") + k;
    return all;
}

// Each case builds a two-tag item from a key text and a modifier mask and compares every key
// string the item yields. From the cases: any Cmd bit gives two strings, one with lcommand and one
// with rcommand. The words come in the order control, alt, shift, then the command word. A letter
// key is lowered ("Q" gives q). "Enter" in any case becomes "numpad enter". An empty key gives no
// strings even with Ctrl set.
TEST_F(MenuKeys, AcceleratorItemsBindTheirWordsInOrder)
{
    const struct {
        const char *key;
        // Bits are OR-ed, so 1 | 2 | 4 | 8 is all four modifiers.
        uintptr_t mod; // Ctrl 1, Cmd 2, Alt 4, Shift 8
        const char *keys;
    } cases[] = {
        {"a", 1 | 8, "-repeat control shift a"},
        {"x", 2, "-repeat lcommand x | -repeat rcommand x"},
        {"Q", 1 | 2 | 4 | 8, "-repeat control alt shift lcommand q | -repeat control alt shift rcommand q"},
        {"Enter", 0, "-repeat numpad enter"},
        {"enter", 4, "-repeat alt numpad enter"},
        {"f5", 0, "-repeat f5"},
        {"", 1, ""},
    };
    for (const auto &c : cases) {
        // The key text travels as a pointer cast to a tag word, and the mask travels under the
        // second tag; the {0, 0} row ends the list.
        KsTagItem tags[] = {
            {fl_tag::AcceleratorItemText, reinterpret_cast<uintptr_t>(c.key)}, {0x800000D2, c.mod}, {0, 0}};
        FlRecord item{};
        item.tags = tags;
        // The key and mask are streamed into the failure message so a failing row can be found.
        EXPECT_EQ(joined(fl_accelerator_key_strings(&item)), c.keys) << c.key << " " << c.mod;
    }
}

// Other tokens than Ctrl, RawCtrl and single characters go into the key string as written
// (the window's key bindings compare names without regard to case).
TEST_F(MenuKeys, MenuShortcutsAreTheToolkitsOwnOrBoundCombinations)
{
    // The cases cover these rules. A shortcut the toolkit handles itself ("Ctrl+S", any case)
    // shows only its letter and binds nothing. Other Ctrl combinations show Ctrl as "Cmd" and bind
    // lcommand and rcommand. RawCtrl binds control and is shown as "Ctrl". "-" is read like "+"
    // and shown as "+". A lone key or an empty text is no combination.
    const struct {
        const char *text;
        bool combination;
        bool toolkitKey;
        const char *shown;
        const char *keys;
    } cases[] = {
        {"Ctrl+S", true, true, "S", ""},
        {"ctrl+s", true, true, "S", ""},
        {"Ctrl+Shift+S", true, false, "Cmd+Shift+S", "-repeat lcommand Shift s | -repeat rcommand Shift s"},
        {"RawCtrl+Q", true, false, "Ctrl+Q", "-repeat control q"},
        {"Alt-F4", true, false, "Alt+F4", "-repeat Alt F4"},
        {"Ctrl+Alt+Del", true, false, "Cmd+Alt+Del", "-repeat lcommand Alt Del | -repeat rcommand Alt Del"},
        {"S", false, false, "", ""},
        {"", false, false, "", ""},
    };
    for (const auto &c : cases) {
        FlMenuShortcut s{};
        // ASSERT so that a wrong parse result ends the test before the fields of s are read.
        ASSERT_EQ(fl_read_menu_shortcut(c.text, &s), c.combination) << c.text;
        // For a text that is no combination, only the false result is checked, and s is not
        // inspected.
        if (!c.combination) continue;
        EXPECT_EQ(s.toolkitKey, c.toolkitKey) << c.text;
        EXPECT_EQ(s.shown, c.shown) << c.text;
        EXPECT_EQ(joined(s.keys), c.keys) << c.text;
    }
}

// The revision is compared as a number, so 26.9 fails against 26.17 while 26.170 passes. A higher
// version passes with any revision, and 27 with no revision passes. 26 with no revision fails.
// Text before "$VER", extra spaces before the number and a missing date are all accepted. Another
// class name, or an empty text, fails.
TEST(ClassVersion, RevisionIsComparedAsANumber)
{
    const struct {
        const char *text;
        bool passes;
    } cases[] = {
        {"$VER: TheBar.mcc 26.9 (01.06.2021)", false},
        {"$VER: TheBar.mcc 26.17 (01.06.2021)", true},
        {"$VER: TheBar.mcc 27.0 (01.06.2021)", true},
        {"$VER: TheBar.mcc 27 (01.06.2021)", true},
        {"$VER: TheBar.mcc 26 (01.06.2021)", false},
        {"$VER: TheBar.mcc   26.18", true},
        {"junk $VER: TheBar.mcc 26.170", true},
        {"$VER: Other.mcc 30.0", false},
        {"", false},
    };
    // The name to match is given without the "$", and the minimum is version 26, revision 17.
    for (const auto &c : cases)
        EXPECT_EQ(fl_check_class_version(c.text, "VER: TheBar.mcc", 26, 17), c.passes) << c.text;
}

} // namespace
