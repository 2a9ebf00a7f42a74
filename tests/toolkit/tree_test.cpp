// The tree list class: insertion at every position, the user words its
// hooks make and free, relations between entries, opening and closing, the
// rows that show, the active entry when folders close and entries go, and
// drawing only the rows in view, the inline editor's ends and what
// activates a row.
#include "fixture.h"

#include <string>
#include <utility>
#include <vector>

namespace tk::test {
namespace {

class Tree : public World {};

// Hooks that copy an entry's word into a counted user word (0 refuses).
struct Users {
    // alive counts user words made and not yet dropped; made counts every construct call that
    // succeeded, including the one a rename makes.
    int alive = 0, made = 0;
    bool refuse = false;
    // Returns the user data it is given plus 1000: insert passes 1, so an entry holds 1001, and a
    // rename passing 5 gives 1005. Returning 0 while refuse is set makes the insertion fail, and
    // alive then stays as it was.
    static Word make(Hook *h, Object *, void *user)
    {
        auto *u = static_cast<Users *>(h->data);
        if (u->refuse) return 0;
        ++u->alive;
        ++u->made;
        return Word(user) + 1000;
    }
    // Only the count changes; the user word holds no memory to free.
    static Word drop(Hook *h, Object *, void *)
    {
        --static_cast<Users *>(h->data)->alive;
        return 0;
    }
    Hook construct{make, this}, destruct{drop, this};
};

// Inserts under folder, or at the top level when folder is null, with 1 as the user data for the
// construct hook; after is a position constant or an entry's address. Folders carry kTreeList.
// Returns the new entry, or null when the tree refuses.
TreeEntry *insert(Object *tree, const char *name, TreeEntry *folder, SWord after, bool isFolder = false)
{
    return reinterpret_cast<TreeEntry *>(
        doMethod(tree, method::TreeInsert, w(name), Word(1), w(folder), Word(after), isFolder ? kTreeList : 0));
}

// Asks for the entry at a position relative to entry (head, tail, next, previous, parent); a null
// entry stands for the top level, and null comes back where no such entry exists.
TreeEntry *relative(Object *tree, const void *entry, SWord position)
{
    return reinterpret_cast<TreeEntry *>(doMethod(tree, method::TreeGetEntry, w(entry), Word(position), 0));
}

std::string names(const std::vector<TreeEntry *> &entries)
{
    std::string s;
    for (const TreeEntry *e : entries) s += (s.empty() ? "" : " ") + e->name;
    return s;
}

// A folder's entries in order.
std::vector<TreeEntry *> children(const TreeEntry *folder)
{
    std::vector<TreeEntry *> in;
    for (TreeEntry *e = folder->first; e; e = e->next) in.push_back(e);
    return in;
}

// Reads rows from 0 upward until TreeEntryAt answers 0, so the result names exactly the rows that
// show, top to bottom, leaving out what closed folders hold.
std::string rows(Object *tree)
{
    std::vector<TreeEntry *> shown;
    for (long r = 0; Word e = doMethod(tree, method::TreeEntryAt, Word(r)); ++r)
        shown.push_back(reinterpret_cast<TreeEntry *>(e));
    return names(shown);
}

TEST_F(Tree, InsertsAtEveryPositionWithTheHooks)
{
    Users users;
    Object *tree = make("Listtree.mcc",
                        {{attr::TreeConstructHook, w(&users.construct)}, {attr::TreeDestructHook, w(&users.destruct)}});
    ASSERT_NE(tree, nullptr);
    // Worked order: c at the tail gives [c], a at the head [a c], d after c [a c d], c2 after the
    // active c [a c c2 d], and b by name [a b c c2 d].
    TreeEntry *box = insert(tree, "box", nullptr, method::kTreeTail, true);
    TreeEntry *c = insert(tree, "c", box, method::kTreeTail);
    insert(tree, "a", box, method::kTreeHead);
    TreeEntry *d = insert(tree, "d", box, w(c));
    set(tree, attr::TreeActive, w(c));
    insert(tree, "c2", box, method::kTreeActive);
    insert(tree, "b", box, method::kTreeSorted);
    EXPECT_EQ(names(children(box)), "a b c c2 d");
    EXPECT_EQ(children(box)[1]->user, 1001u) << "the construct hook's word";
    // d lives in box, so it cannot anchor an insertion at the top level.
    EXPECT_EQ(insert(tree, "x", nullptr, w(d)), nullptr) << "not after an entry of another folder";
    EXPECT_EQ(insert(tree, "x", d, method::kTreeTail), nullptr) << "a leaf holds no entries";
    users.refuse = true;
    EXPECT_EQ(insert(tree, "x", box, method::kTreeTail), nullptr) << "the construct hook refused";
    users.refuse = false;
    // Six entries, box a b c c2 d, each with a live word; the refused insertion made none.
    EXPECT_EQ(users.alive, 6);
    // Rename takes the entry, the new name, the user data 5 and a flag; the construct hook makes
    // 1005 and the destruct hook drops the old 1001, so alive stays 6.
    EXPECT_EQ(doMethod(tree, method::TreeRename, w(d), w("d2"), Word(5), 1), 1u);
    EXPECT_EQ(d->name + std::to_string(d->user), "d21005") << "renamed, a new user word";
    EXPECT_EQ(users.alive, 6) << "the old user word was freed";
    // A null folder means the top level, where c is not, so nothing is removed.
    EXPECT_EQ(doMethod(tree, method::TreeRemove, 0, w(c)), 0u) << "c is not at the top level";
    EXPECT_EQ(doMethod(tree, method::TreeRemove, w(box), w(c)), 1u);
    EXPECT_EQ(doMethod(tree, method::TreeIsEntry, w(c)), 0u) << "gone";
    EXPECT_EQ(users.alive, 5);
    disposeObject(tree);
    EXPECT_EQ(users.alive, 0) << "every user word freed with the tree";
}

TEST_F(Tree, KnowsItsLiveEntriesByAddressAndUid)
{
    Object *tree = make("Listtree.mcc"), *other = make("Listtree.mcc");
    // Enough entries to fill several of the blocks the entries live in.
    TreeEntry *folder = insert(tree, "folder", nullptr, method::kTreeTail, true);
    std::vector<TreeEntry *> inside;
    // 700 entries run through several of the blocks that hold entries, so the checks below cover
    // more than the first block.
    for (int i = 0; i < 700; ++i) inside.push_back(insert(tree, "entry", folder, method::kTreeTail));
    TreeEntry *kept = insert(tree, "kept", nullptr, method::kTreeTail);
    TreeEntry *elsewhere = insert(other, "elsewhere", nullptr, method::kTreeTail);
    int live = 0;
    for (TreeEntry *e : inside) live += int(doMethod(tree, method::TreeIsEntry, w(e)));
    EXPECT_EQ(live, 700);
    EXPECT_EQ(doMethod(tree, method::TreeEntryOfUid, inside[500]->uid), w(inside[500]));
    const Word uid = inside[500]->uid;
    // An address eight bytes into a live entry is not an entry's start and is refused.
    EXPECT_EQ(doMethod(tree, method::TreeIsEntry, w(reinterpret_cast<char *>(kept) + 8)), 0u) << "inside an entry";
    EXPECT_EQ(doMethod(tree, method::TreeIsEntry, w(elsewhere)), 0u) << "another tree's entry";
    EXPECT_EQ(doMethod(tree, method::TreeEntryOfUid, elsewhere->uid), 0u);
    // Removing the folder takes its 700 entries with it; none of their addresses or uids answers
    // afterwards.
    doMethod(tree, method::TreeRemove, 0, w(folder));
    live = 0;
    for (TreeEntry *e : inside) live += int(doMethod(tree, method::TreeIsEntry, w(e)));
    EXPECT_EQ(live, 0) << "the folder went with everything inside it";
    EXPECT_EQ(doMethod(tree, method::TreeEntryOfUid, uid), 0u);
    EXPECT_EQ(doMethod(tree, method::TreeIsEntry, w(folder)), 0u);
    // New entries take the freed places; none answers to an old uid.
    TreeEntry *again = insert(tree, "again", nullptr, method::kTreeTail);
    EXPECT_NE(again->uid, uid);
    EXPECT_EQ(doMethod(tree, method::TreeIsEntry, w(kept)), 1u);
    // The folder is gone, so only the two top-level leaves show, in insertion order.
    EXPECT_EQ(rows(tree), "kept again");
    disposeObject(tree);
    disposeObject(other);
}

// Entries removed and inserted in turns, the freed places used again: every live entry answers to its uid,
// no removed one does (nor 0).
TEST_F(Tree, FindsEntriesByUidThroughRemovalsAndInsertions)
{
    Object *tree = make("Listtree.mcc");
    std::vector<std::pair<Word, TreeEntry *>> live, gone;
    // Worked counts: the first round keeps 100 of 300; the next rounds start with 400, 434, 445,
    // 449 and 450 entries and keep 134, 145, 149, 150 and 150, so 150 stay live and 1650 are gone.
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 300; ++i) {
            TreeEntry *e = insert(tree, "entry", nullptr, method::kTreeTail);
            live.push_back({e->uid, e});
        }
        // Two of every three live entries go.
        std::vector<std::pair<Word, TreeEntry *>> kept;
        for (size_t i = 0; i < live.size(); ++i) {
            // Keeping indices 0, 3, 6 and so on of the live list drops two thirds, spread over old
            // and new entries alike.
            if (i % 3 == 0) {
                kept.push_back(live[i]);
                continue;
            }
            gone.push_back(live[i]);
            doMethod(tree, method::TreeRemove, 0, w(live[i].second));
        }
        live = kept;
    }
    int found = 0, wrong = 0;
    for (const auto &[uid, e] : live) found += doMethod(tree, method::TreeEntryOfUid, uid) == w(e);
    for (const auto &[uid, e] : gone) wrong += doMethod(tree, method::TreeEntryOfUid, uid) != 0;
    EXPECT_EQ(found, int(live.size()));
    EXPECT_EQ(wrong, 0);
    // Uid 0 finds nothing even while entries exist.
    EXPECT_EQ(doMethod(tree, method::TreeEntryOfUid, 0), 0u);
    disposeObject(tree);
}

TEST_F(Tree, RelationsOpeningAndRows)
{
    Object *tree = make("Listtree.mcc");
    TreeEntry *a = insert(tree, "a", nullptr, method::kTreeTail, true);
    TreeEntry *a1 = insert(tree, "a1", a, method::kTreeTail, true);
    TreeEntry *a1x = insert(tree, "a1x", a1, method::kTreeTail);
    TreeEntry *a2 = insert(tree, "a2", a, method::kTreeTail);
    TreeEntry *b = insert(tree, "b", nullptr, method::kTreeTail);
    struct Case {
        const void *entry;
        SWord position;
        TreeEntry *expected;
    };
    // Each case reads entry, position, expected; a2 is a leaf, so it has no head, and a has no
    // parent because it sits at the top level.
    const Case cases[] = {
        {nullptr, method::kTreeHead, a},      {nullptr, method::kTreeTail, b}, {a, method::kTreeHead, a1},
        {a, method::kTreeTail, a2},           {a1, method::kTreeNext, a2},     {a2, method::kTreePrevious, a1},
        {a1, method::kTreePrevious, nullptr}, {a1x, method::kTreeParent, a1},  {a, method::kTreeParent, nullptr},
        {b, method::kTreeNext, nullptr},      {a, method::kTreeNext, b},       {a2, method::kTreeHead, nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(relative(tree, c.entry, c.position), c.expected)
            << (c.entry ? static_cast<const TreeEntry *>(c.entry)->name : "root") << " " << c.position;
    EXPECT_EQ(rows(tree), "a b") << "folders start closed";
    // Opening a1 with flag 0 also opens a, its folder, so a1x shows.
    doMethod(tree, method::TreeOpen, 0, w(a1), 0);
    EXPECT_EQ(rows(tree), "a a1 a1x a2 b") << "opening a folder opens those around it";
    // Closing kTreeRoot closes every folder, a1 included, as the next opening of a alone shows.
    doMethod(tree, method::TreeClose, 0, Word(method::kTreeRoot));
    EXPECT_EQ(rows(tree), "a b");
    doMethod(tree, method::TreeOpen, 0, w(a), 0);
    EXPECT_EQ(rows(tree), "a a1 a2 b") << "closing the root closed every folder";
    // Flag 1 opens a and every folder inside it.
    doMethod(tree, method::TreeOpen, 0, w(a), 1);
    EXPECT_EQ(rows(tree), "a a1 a1x a2 b") << "open all";
    // TreeShowEntry answers with the entry's row: a 0, a1 1, a1x 2, a2 3.
    EXPECT_EQ(SWord(doMethod(tree, method::TreeShowEntry, w(a2))), 3);
    // Closing a folder around the active entry makes the folder active; removing the active
    // entry makes the one taking its row active.
    Recorder active;
    active.watch(tree, attr::TreeActive, kEveryTime);
    set(tree, attr::TreeActive, w(a1x));
    // Closing a hides a1x, so the active entry moves to a.
    doMethod(tree, method::TreeClose, 0, w(a));
    // The active entry is now a; removing it takes a1, a1x and a2 too, and b, which moves up to
    // row 0, becomes active.
    doMethod(tree, method::TreeRemove, 0, Word(method::kTreeActive));
    EXPECT_EQ(rows(tree), "b");
    doMethod(tree, method::TreeRemove, 0, w(b));
    // With b gone no entry is left, so the active entry becomes 0.
    EXPECT_EQ(active.values, (std::vector<Word>{w(a1x), w(a), w(b), 0})) << "set, closed over, removed twice";
    disposeObject(tree);
}

TEST_F(Tree, DrawsOnlyTheRowsInView)
{
    Object *tree = make("Listtree.mcc", {{attr::Name, w("tree")}});
    // 2000 rows at the top level, far more than the window shows.
    for (int i = 0; i < 2000; ++i) insert(tree, "entry", nullptr, method::kTreeTail);
    App a = makeApp({tree});
    const Word inView = getOr(tree, attr::TreeVisible, 0);
    EXPECT_GT(inView, 2u);
    const Word drawn = getOr(tree, attr::TreeDrawnRows, 0);
    EXPECT_GE(drawn, inView) << "the rows in view were drawn";
    // The bound allows one partly shown row beyond the rows wholly in view.
    EXPECT_LE(drawn, inView + 1) << "and no more of the 2000";
    // A click on a row activates it; keys move the active entry and keep it in view.
    clickRow(Target::named("tree"), 1, 0, false);
    pressKey(Target::named("tree"), "end", 0);
    pumpAll(a.app);
    // End moves to the last entry, row 1999, and scrolls so the last inView rows show: with 20 in
    // view the first row would be 1980.
    EXPECT_EQ(getOr(tree, attr::TreeFirst, 0), 2000 - inView);
    EXPECT_EQ(getOr(tree, attr::TreeActive, 0), doMethod(tree, method::TreeEntryAt, 1999));
    disposeObject(a.app);
}

// The edit hook hears every end once: {finished, entry, column, text}.
struct Edits {
    std::string log;
    // message points at four words: nonzero first for a finished edit, the entry, the column, and
    // the text, null on a cancel; each end adds "done:" or "off:" with name, column and text, or
    // "-" for no text, to the log.
    static Word ended(Hook *h, Object *, void *message)
    {
        const auto *m = static_cast<const Word *>(message);
        auto *e = static_cast<Edits *>(h->data);
        const char *text = reinterpret_cast<const char *>(m[3]);
        e->log += (e->log.empty() ? "" : " ") + std::string(m[0] ? "done:" : "off:") +
                  reinterpret_cast<TreeEntry *>(m[1])->name + ":" + std::to_string(SWord(m[2])) + ":" +
                  (text ? text : "-");
        return 0;
    }
    Hook hook{ended, this};
};

TEST_F(Tree, EditsOneCellAtATimeAndReportsItsEnd)
{
    Edits edits;
    // The format "," makes two columns, 0 and 1.
    Object *tree = make("Listtree.mcc", {{attr::TreeEditHook, w(&edits.hook)}, {attr::TreeFormat, w(",")}});
    TreeEntry *box = insert(tree, "box", nullptr, method::kTreeTail, true);
    TreeEntry *a = insert(tree, "a", box, method::kTreeTail);
    TreeEntry *b = insert(tree, "b", nullptr, method::kTreeTail);
    // a sits in box, which starts closed, so a has no row.
    EXPECT_EQ(doMethod(tree, method::TreeEdit, w(a), 0, w("x")), 0u) << "a hidden entry is not edited";
    EXPECT_EQ(doMethod(tree, method::TreeEdit, w(b), 2, w("x")), 0u) << "the format has two columns";
    EXPECT_EQ(doMethod(tree, method::TreeEditEnd, 1), 0u) << "nothing to end";
    // Edit takes the entry, the column and the starting text, and answers 1 when an editor opens.
    EXPECT_EQ(doMethod(tree, method::TreeEdit, w(b), 1, w("one")), 1u);
    EXPECT_EQ(getOr(tree, attr::TreeEditing, 0), 1u);
    // Starting a new edit finishes the one on b, logging done:b:1:one.
    EXPECT_EQ(doMethod(tree, method::TreeEdit, w(box), 0, w("two")), 1u) << "the open edit finishes first";
    // The argument 0 ends the edit on box as a cancel, logging off:box:0:-.
    EXPECT_EQ(doMethod(tree, method::TreeEditEnd, 0), 1u);
    doMethod(tree, method::TreeOpen, 0, w(box), 0);
    EXPECT_EQ(doMethod(tree, method::TreeEdit, w(a), 0, w("three")), 1u);
    // Closing box hides a, so its edit ends as off:a:0:-.
    doMethod(tree, method::TreeClose, 0, w(box));
    EXPECT_EQ(getOr(tree, attr::TreeEditing, 0), 0u) << "a cell that no longer shows is not edited";
    EXPECT_EQ(doMethod(tree, method::TreeEdit, w(b), 0, w("four")), 1u);
    // The test expects this removal to cancel the open edit on b as well.
    doMethod(tree, method::TreeRemove, 0, w(box));
    EXPECT_EQ(edits.log, "done:b:1:one off:box:0:- off:a:0:- off:b:0:-") << "removing entries cancels";
    // Four check box pictures: ticked or not, plain or faint.
    const Word pictures[] = {doMethod(tree, method::TreeCheckImage, 0, 0), doMethod(tree, method::TreeCheckImage, 1, 0),
                             doMethod(tree, method::TreeCheckImage, 0, 1),
                             doMethod(tree, method::TreeCheckImage, 1, 1)};
    // Every pair of the four pictures must differ.
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = i + 1; j < 4; ++j) EXPECT_NE(pictures[i], pictures[j]) << i << " and " << j;
    disposeObject(tree);
}

TEST_F(Tree, DoubleClicksAndReturnActivateEveryClickReportsItsColumn)
{
    // TreeDefClickColumn 1 is the column reported when Return activates a row.
    Object *tree = make("Listtree.mcc", {{attr::Name, w("tree")}, {attr::TreeDefClickColumn, 1}});
    insert(tree, "a", nullptr, method::kTreeTail);
    insert(tree, "b", nullptr, method::kTreeTail);
    App app = makeApp({tree});
    Recorder activated, columns;
    activated.watch(tree, attr::TreeActivation, kEveryTime);
    columns.watch(tree, attr::TreeClickColumn, kEveryTime);
    // A single click on row 1 in column 0, then a double click on row 0 in column 2.
    clickRow(Target::named("tree"), 1, 0, false);
    clickRow(Target::named("tree"), 0, 2, true);
    pressKey(Target::named("tree"), "return", 0);
    pumpAll(app.app);
    // Only the double click and Return activate, both on row 0, which the double click left
    // active.
    EXPECT_EQ(activated.values, (std::vector<Word>{0, 0})) << "the double click on row 0, then Return there";
    EXPECT_EQ(columns.values, (std::vector<Word>{0, 2, 2})) << "every click, the same column too";
    // The recorder holds the single click's 0 and column 2 twice, while after Return the attribute
    // reads the default column 1.
    EXPECT_EQ(getOr(tree, attr::TreeClickColumn, 9), 1u) << "Return in the default column";
    disposeObject(app.app);
}

} // namespace
} // namespace tk::test
