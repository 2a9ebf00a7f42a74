// The editor class's text model and its widget without the GUI plugin: the
// counts behind positions and rows, the style codes in and out, and editing
// by keys with undo.
#include "fixture.h"

#include "editor/counts.h"
#include "editor/text_model.h"
#include "toolkit/editor.h"

#include <string>

namespace tk::test {
namespace {

using Editor = World;
using namespace tk::editor;

TEST(EditorCounts, PrefixSumsAndSearchFollowChanges)
{
    Counts c;
    c.assign({3, 1, 4, 1, 5});
    EXPECT_EQ(c.total(), 14);
    EXPECT_EQ(c.before(3), 8);
    struct Case {
        long sum;
        size_t index;
    };
    for (const Case &k :
         {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{4, 2}, Case{7, 2}, Case{8, 3}, Case{13, 4}, Case{99, 4}})
        EXPECT_EQ(c.find(k.sum), k.index) << k.sum;
    c.set(1, 10);
    EXPECT_EQ(c.before(2), 13);
    EXPECT_EQ(c.find(12), 1u);
    c.splice(1, 2, {2, 2, 2});
    EXPECT_EQ(c.size(), 6u);
    EXPECT_EQ(c.total(), 3 + 6 + 1 + 5);
}

TEST(EditorCodes, StylesInAndOut)
{
    struct Case {
        const char *in, *out;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\033bA\nB", "\033bA\033n\nB"}, // every line starts plain: a style on at the line feed ends there
        {"\033bA\n\033bB", "\033bA\033n\n\033bB"},
        {"\033i\033bA\nB\nC", "\033b\033iA\033n\nB\nC"},
        {"\033b\033bX\033n", "\033bX"}, // repeated and trailing codes change nothing
        {"a\033b\033ib\033nc", "a\033b\033ib\033nc"},
        {"\033P[ff0000]red\033c", "\033P[ff0000]red"}, // other codes are skipped
        {"\033uu\033P[00ff00]g", "\033uu\033P[00ff00]g"},
        {"x\033A[0000002a]y", "xy"},
        // A colour still on at a line feed is closed there unless the next line with
        // characters starts coloured; colour 0 is the text's own colour.
        {"\033P[ff0000]A\nB", "\033P[ff0000]A\033P[000000]\nB"},
        {"\033P[ff0000]A\n\n\033P[ff0000]C", "\033P[ff0000]A\n\n\033P[ff0000]C"},
        {"\033P[ff0000]A\n\nC", "\033P[ff0000]A\033P[000000]\n\nC"},
        {"\033P[ff0000]A\n\033P[000000]B", "\033P[ff0000]A\033P[000000]\nB"},
        {"\033P[000000]A\033P[0000ff]B\033P[000000]C", "A\033P[0000ff]B\033P[000000]C"},
    };
    for (const Case &c : cases) EXPECT_EQ(writeCoded(parseCoded(c.in)), c.out) << c.in;
}

TEST(EditorModel, OffsetsCountCharactersAndLineFeeds)
{
    TextModel m;
    m.replace(Pos{}, Pos{}, parseCoded("Ωμέγα\nab\n\nz"), nullptr);
    EXPECT_EQ(m.lineCount(), 4);
    EXPECT_EQ(m.length(), 5 + 1 + 2 + 1 + 0 + 1 + 1);
    struct Case {
        long offset;
        Pos pos;
    };
    for (const Case &c : {Case{0, {0, 0}}, Case{5, {0, 5}}, Case{6, {1, 0}}, Case{8, {1, 2}}, Case{9, {2, 0}},
                          Case{10, {3, 0}}, Case{11, {3, 1}}, Case{50, {3, 1}}}) {
        EXPECT_EQ(m.posOf(c.offset), c.pos) << c.offset;
        EXPECT_EQ(m.offsetOf(c.pos), std::min(c.offset, 11L)) << c.offset;
    }
    // Joining lines and splitting them again.
    m.replace(Pos{0, 3}, Pos{1, 1}, Piece(1), nullptr);
    EXPECT_EQ(writeCoded(m.copy(Pos{}, m.end())), "Ωμέb\n\nz");
    m.replace(Pos{0, 1}, Pos{0, 1}, parseCoded("1\n2"), nullptr);
    EXPECT_EQ(writeCoded(m.copy(Pos{}, m.end())), "Ω1\n2μέb\n\nz");
}

TEST_F(Editor, TypingMarkingUndoAndRedoByKeys)
{
    Object *ed = make("TextEditor.mcc", {{attr::Name, w("ed")}, {attr::EditorContents, w("one two")}});
    App a = makeApp({ed});
    auto contents = [&] { return std::string(reinterpret_cast<const char *>(getOr(ed, attr::EditorContents, 0))); };
    set(ed, attr::EditorCursorPos, 7);
    typeText(Target::named("ed"), " three");
    pumpAll(a.app);
    EXPECT_EQ(contents(), "one two three");
    pressKey(Target::named("ed"), "left", kQualControl);
    pressKey(Target::named("ed"), "left", kQualShift | kQualControl);
    pressKey(Target::named("ed"), "b", kQualControl);
    pumpAll(a.app);
    EXPECT_EQ(contents(), "one \033btwo \033nthree"); // a word move takes the blank after the word
    EXPECT_EQ(getOr(ed, attr::EditorAreaMarked, 0), 1u);
    doMethod(ed, method::EditorAction, w("UNDO"));
    EXPECT_EQ(contents(), "one two three");
    doMethod(ed, method::EditorAction, w("UNDO"));
    EXPECT_EQ(contents(), "one two");
    doMethod(ed, method::EditorAction, w("REDO"));
    EXPECT_EQ(contents(), "one two three");
    EXPECT_EQ(getOr(ed, attr::EditorRedoAvailable, 9), 1u);
    disposeObject(a.app);
}

} // namespace
} // namespace tk::test
