// The add-on version rule on the version texts class files carry.
#include "../../ferrolin/widgets/class_version.h"

#include <gtest/gtest.h>

namespace {

// The revision after the dot is compared as a number against 17, so 26.9 fails while 26.17 and
// 26.170 pass; a bare 27 passes on the version alone and a bare 26 fails. Leading text and extra
// spaces are accepted, while another class name or an empty text fails.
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
    for (const auto &c : cases)
        EXPECT_EQ(fl_check_class_version(c.text, "VER: TheBar.mcc", 26, 17), c.passes) << c.text;
}

} // namespace
