// The window's focus leaving a widget that can no longer hold it, as the
// window's own notification reports it (scripts read the active object but
// cannot watch it): disabled, hidden, inside a disabled group, on a page
// switched away, taken out of its group or disposed.
#include "fixture.h"

#include <functional>

namespace tk::test {
namespace {

using Focus = World;

// A window of two fields, a group with a third, and two pages with one field each.
struct Form {
    App a;
    Object *first, *second, *group, *third, *pages, *onPage0, *onPage1;
};

Form makeForm()
{
    Form f;
    f.first = make("String.mui");
    f.second = make("String.mui");
    f.third = make("String.mui");
    f.group = make("Group.mui", {{attr::GroupChild, w(f.third)}});
    f.onPage0 = make("String.mui");
    f.onPage1 = make("String.mui");
    f.pages = make("Group.mui", {{attr::GroupPageMode, 1},
                                 {attr::GroupChild, w(make("Group.mui", {{attr::GroupChild, w(f.onPage0)}}))},
                                 {attr::GroupChild, w(make("Group.mui", {{attr::GroupChild, w(f.onPage1)}}))}});
    f.a = makeApp({f.first, f.second, f.group, f.pages});
    return f;
}

TEST_F(Focus, LeavingAWidgetMovesTheFocusOnAndNotifiesIt)
{
    struct Case {
        const char *what;
        Object *Form::*focused;
        std::function<void(Form &)> change;
        Object *Form::*expected; // null: no widget has the focus
    };
    const Case cases[] = {
        {"disabled", &Form::first, [](Form &f) { set(f.first, attr::Disabled, 1); }, &Form::second},
        {"hidden", &Form::first, [](Form &f) { set(f.first, attr::ShowMe, 0); }, &Form::second},
        {"its group disabled", &Form::third, [](Form &f) { set(f.group, attr::Disabled, 1); }, &Form::onPage0},
        {"its group hidden", &Form::third, [](Form &f) { set(f.group, attr::ShowMe, 0); }, &Form::onPage0},
        {"its page switched away", &Form::onPage0, [](Form &f) { set(f.pages, attr::GroupActivePage, 1); },
         &Form::onPage1},
        {"the last one disabled: round the end", &Form::onPage0, [](Form &f) { set(f.pages, attr::Disabled, 1); },
         &Form::first},
        {"taken out of its group", &Form::third,
         [](Form &f) {
             doMethod(f.group, method::RemMember, f.third);
             disposeObject(f.third);
         },
         &Form::onPage0},
        {"disposed", &Form::second, [](Form &f) { disposeObject(f.second); }, &Form::third},
        {"every field disabled", &Form::first, [](Form &f) { set(f.a.root, attr::Disabled, 1); }, nullptr},
    };
    for (const Case &c : cases) {
        Form f = makeForm();
        set(f.a.window, attr::WinActiveObject, w(f.*c.focused));
        Recorder moves;
        moves.watch(f.a.window, attr::WinActiveObject, kEveryTime);
        c.change(f);
        const Word expected = c.expected ? w(f.*c.expected) : 0;
        EXPECT_EQ(moves.values, (std::vector<Word>{expected})) << c.what << ": one notification of the new focus";
        EXPECT_EQ(getOr(f.a.window, attr::WinActiveObject, 1), expected) << c.what;
        disposeObject(f.a.app);
    }
}

TEST_F(Focus, ChangesAwayFromTheFocusedWidgetLeaveTheFocus)
{
    Form f = makeForm();
    set(f.a.window, attr::WinActiveObject, w(f.second));
    Recorder moves;
    moves.watch(f.a.window, attr::WinActiveObject, kEveryTime);
    set(f.first, attr::Disabled, 1);
    set(f.group, attr::ShowMe, 0);
    set(f.pages, attr::GroupActivePage, 1);
    set(f.a.window, attr::WinActiveObject, w(f.first)); // disabled: refused
    set(f.a.window, attr::WinActiveObject, w(f.third)); // hidden: refused
    set(f.first, attr::Disabled, 0);
    EXPECT_TRUE(moves.values.empty());
    EXPECT_EQ(getOr(f.a.window, attr::WinActiveObject, 0), w(f.second));
    disposeObject(f.a.app);
}

TEST_F(Focus, TabCountsFromTheFocusedWidgetsPlace)
{
    // The focus on a widget outside the tab order (a clicked page group, as a
    // clicked register): Tab goes into it, Shift+Tab to the field before it.
    Form f = makeForm();
    for (const auto &[step, expected] :
         {std::pair{attr::ActiveObjectNext, &Form::onPage0}, std::pair{attr::ActiveObjectPrev, &Form::third}}) {
        set(f.a.window, attr::WinActiveObject, w(f.pages));
        set(f.a.window, attr::WinActiveObject, step);
        EXPECT_EQ(getOr(f.a.window, attr::WinActiveObject, 0), w(f.*expected));
    }
    disposeObject(f.a.app);
}

} // namespace
} // namespace tk::test
