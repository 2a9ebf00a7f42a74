/*
 * Checks the version switches of the test world: which version and revision count as the fourth
 * generation and the numbers a made object reports, add-on classes that can be taken out or given
 * a version and come back after a reset, and that each class the GUI creates can be made and
 * reports its own class name.
 */
#include "fixture.h"

namespace tk::test {
namespace {

using Versions = World;

TEST_F(Versions, TheFourthGenerationStartsAfter20Point5500)
{
    struct Case {
        int version, revision;
        bool four;
    };
    // The cases sit on both sides of the boundary: 20.5500 is still below it and 20.5501 is the
    // first revision above it.
    const Case cases[] = {{19, 9999, false}, {20, 5500, false}, {20, 5501, true}, {21, 0, true}};
    for (const Case &c : cases) {
        setVersion(c.version, c.revision);
        EXPECT_EQ(isVersion4(), c.four) << c.version << "." << c.revision;
        Object *o = make("Text.mui");
        EXPECT_EQ(getOr(o, attr::Version, 0), Word(c.version));
        EXPECT_EQ(getOr(o, attr::Revision, 0), Word(c.revision));
        disposeObject(o);
    }
}

TEST_F(Versions, AddOnClassesCanBeRemovedAndVersioned)
{
    ASSERT_NE(findClass("Busy.mcc"), nullptr);
    // setAddOn takes the class name, whether it is present, a version and a revision; an absent
    // class can be neither found nor made, and its version string is empty.
    setAddOn("Busy.mcc", false, 0, 0);
    EXPECT_EQ(findClass("Busy.mcc"), nullptr);
    EXPECT_EQ(make("Busy.mcc"), nullptr);
    EXPECT_EQ(addOnVersionString("Busy.mcc"), "");
    setAddOn("TheBar.mcc", true, 26, 9);
    // The version string carries the version and revision just set, 26 and 9.
    EXPECT_EQ(addOnVersionString("TheBar.mcc"), "$VER: TheBar.mcc 26.9 (01.06.2021)");
    setAddOn("TextEditor.mcc", true, 15, 48);
    EXPECT_EQ(addOn("TextEditor.mcc")->revision, 48);
    EXPECT_EQ(addOn("Nothing.mcc"), nullptr);
    // resetWorld brings the default add-ons back, Busy.mcc included.
    resetWorld();
    EXPECT_NE(findClass("Busy.mcc"), nullptr) << "a reset restores the defaults";
}

TEST_F(Versions, EveryClassTheGuiUsesExists)
{
    for (const char *name :
         {"Application.mui", "Window.mui", "Group.mui",     "Virtgroup.mui", "Scrollgroup.mui", "Register.mui",
          "Rectangle.mui",   "Text.mui",   "Floattext.mui", "String.mui",    "Cycle.mui",       "Radio.mui",
          "Gauge.mui",       "Slider.mui", "Scrollbar.mui", "Image.mui",     "Menustrip.mui",   "Menu.mui",
          "Menuitem.mui",    "Popasl.mui", "Poppen.mui",    "Popobject.mui", "Busy.mcc",        "List.mui",
          "Listview.mui",    "Area.mui"}) {
        Object *o = make(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_STREQ(reinterpret_cast<const char *>(getOr(o, attr::ClassName, 0)), name);
        disposeObject(o);
    }
}

} // namespace
} // namespace tk::test
