#include "fixture.h"
#include "base/object_ref.h"

namespace tk::test {
namespace {

using ObjectReference = World;

TEST_F(ObjectReference, AnswersTheObjectUntilItOrAnAncestorIsDisposed)
{
    ObjectRef none;
    EXPECT_EQ(none.get(), nullptr);

    Object *text = make("Text.mui");
    Object *group = make("Group.mui", {{attr::GroupChild, w(text)}});
    ObjectRef toText(text), toGroup(group);
    EXPECT_EQ(toText.get(), text);
    EXPECT_EQ(toGroup.get(), group);

    ObjectRef cleared(text);
    cleared.clear();
    EXPECT_EQ(cleared.get(), nullptr);
    EXPECT_EQ(cleared.address(), nullptr);

    // Disposing of the group takes the child along: both references go null
    // while the addresses they were set to are kept.
    disposeObject(group);
    EXPECT_EQ(toText.get(), nullptr);
    EXPECT_EQ(toGroup.get(), nullptr);
    EXPECT_EQ(toText.address(), text);
}

TEST_F(ObjectReference, ANewObjectAtTheSameAddressIsNotTheOneReferred)
{
    Object *gone = make("Rectangle.mui");
    const ObjectRef old(gone);
    disposeObject(gone);
    EXPECT_EQ(old.get(), nullptr);

    // A freed slot is used again once enough others were freed after it.
    std::vector<Object *> others;
    for (size_t i = 0; i < objectQuarantineSlots(); ++i) others.push_back(make("Rectangle.mui"));
    for (Object *o : others) disposeObject(o);
    std::vector<Object *> made;
    while (made.size() < 1000000 && (made.empty() || made.back() != gone)) made.push_back(make("Rectangle.mui"));
    ASSERT_EQ(made.back(), gone);
    ASSERT_TRUE(isAlive(gone));
    EXPECT_EQ(old.get(), nullptr) << "the later object at that address";
    EXPECT_EQ(old.address(), gone);
    EXPECT_EQ(ObjectRef(gone).get(), gone) << "a reference set to the new object answers it";
}

} // namespace
} // namespace tk::test
