// What scripts cannot reach yet: argument kinds of classes the widget layer
// does not build today (tree entries, new ids, names, flag names, light
// pointers), the short messages the plugin sends itself, and the Combobox
// methods that change the field without notification.
#include "../../ferrolin/attributes/methods.h"
#include "../../ferrolin/attributes/table_search.h"
#include "../../ferrolin/core/class_registry.h"
#include "../../ferrolin/core/records.h"
#include "../../ferrolin/description/record_freeing.h"
#include "../../ferrolin/widgets/method_handlers.h"
#include "plugin_fixture.h"

#include "toolkit/attributes.h"
#include "toolkit/methods.h"
#include "toolkit/notify.h"
#include "toolkit/object.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// A script stack of plain values, with references, for the argument readers.
struct Value {
    // Only the field that matches type is read by the services: number for KS_TYPE_NUMBER, text
    // for KS_TYPE_STRING, pointer for KS_TYPE_LIGHTPOINTER.
    int type = KS_TYPE_NIL;
    double number = 0;
    std::string text;
    void *pointer = nullptr;
};

// Position 1 is the bottom of g_stack. g_references holds what reference() took, keyed by its
// number. TearDown expects it to be empty, so every reference a conversion takes must be released.
std::vector<Value> g_stack;
std::map<int, Value> g_references;
// SetUp never resets this, so reference numbers keep growing across the tests of one program.
int g_nextReference = 1;

// Positions count from 1 at the bottom. Position 0, negative positions and positions past the top
// give null, so relative positions such as -1 are not supported.
const Value *at(int position)
{
    return position >= 1 && size_t(position) <= g_stack.size() ? &g_stack[size_t(position) - 1] : nullptr;
}

// The services are lambdas without captures, so they can convert to plain function pointers. They
// reach the stack only through the globals above.
KsScriptServices script_services()
{
    KsScriptServices s{};
    // Both counts are the whole stack, including the id and method name in positions 1 and 2.
    s.argCount = [](ScriptState *) { return int(g_stack.size()); };
    s.top = [](ScriptState *) { return int(g_stack.size()); };
    s.pop = [](ScriptState *, int n) { g_stack.resize(g_stack.size() - size_t(n)); };
    s.typeOf = [](ScriptState *, int p) { return at(p) ? at(p)->type : int(KS_TYPE_NIL); };
    // A string is still converted with strtod, so text("-4") yields -4, while *isNumber is 1 only
    // for real numbers. A string that is not numeric yields 0.
    s.toNumber = [](ScriptState *, int p, int *isNumber) {
        const Value *v = at(p);
        *isNumber = v && v->type == KS_TYPE_NUMBER;
        return !v ? 0.0 : v->type == KS_TYPE_STRING ? std::strtod(v->text.c_str(), nullptr) : v->number;
    };
    // Only strings convert here; a number yields null and *length is left untouched.
    s.toString = [](ScriptState *, int p, size_t *length) -> const char * {
        const Value *v = at(p);
        if (!v || v->type != KS_TYPE_STRING) return nullptr;
        *length = v->text.size();
        return v->text.c_str();
    };
    // Any value that is not nil is true, including the number 0.
    s.toBoolean = [](ScriptState *, int p) { return at(p) && at(p)->type != KS_TYPE_NIL ? 1 : 0; };
    s.toPointer = [](ScriptState *, int p) { return at(p) ? at(p)->pointer : nullptr; };
    s.pushValue = [](ScriptState *, int p) { g_stack.push_back(*at(p)); };
    s.pushString = [](ScriptState *, const char *t) { g_stack.push_back(Value{KS_TYPE_STRING, 0, t, nullptr}); };
    s.pushInteger = [](ScriptState *, int64_t n) { g_stack.push_back(Value{KS_TYPE_NUMBER, double(n), "", nullptr}); };
    // Pops the top value into g_references and returns its number; the first reference after the
    // program starts is 1.
    s.reference = [](ScriptState *) {
        g_references[g_nextReference] = g_stack.back();
        g_stack.pop_back();
        return g_nextReference++;
    };
    s.unreference = [](ScriptState *, int r) { g_references.erase(r); };
    return s;
}

Value number(double n) { return Value{KS_TYPE_NUMBER, n, "", nullptr}; }
Value text(const char *t) { return Value{KS_TYPE_STRING, 0, t, nullptr}; }
Value pointer(void *p) { return Value{KS_TYPE_LIGHTPOINTER, 0, "", p}; }

// Adds the script stack above to the started plugin, and checks in TearDown that every record,
// reference and block of host memory is gone.
class Methods : public PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        // The script services are installed after PluginTest::SetUp has already started the
        // plugin. scripts is a member, so the pointer stays valid for the whole test.
        scripts = script_services();
        host.api.script = &scripts;
        g_stack.clear();
        g_references.clear();
    }
    void TearDown() override
    {
        // Frees all records first, so that references and memory they held are released before the
        // two emptiness checks.
        fl_free_everything();
        EXPECT_TRUE(g_references.empty()) << "references kept after the calls";
        EXPECT_TRUE(host.held.empty()) << "host memory held after the test";
        PluginTest::TearDown();
    }

    // Makes a record of the class row and gives it the id, which must succeed. It then hangs the
    // record under owner, or adds it as a dynamic record when there is no owner.
    FlRecord *record(int classRow, const char *id, FlRecord *owner = nullptr)
    {
        FlRecord *r = fl_new_record(classRow);
        if (id) {
            EXPECT_EQ(fl_set_record_id(r, id), 0);
        }
        if (owner)
            fl_append_child(owner, r);
        else
            EXPECT_TRUE(fl_append_dynamic(r));
        return r;
    }

    // Converts the arguments of one slot of `method` of the record's class;
    // the word, or the message of the error.
    std::string convert(FlRecord *target, const char *method, int slot, std::vector<Value> arguments)
    {
        // The id and method name fill positions 1 and 2, so the first argument sits at position 3,
        // which is where nextArgument points. argumentCount covers all the values.
        g_stack = {text("id"), text(method)};
        for (const Value &v : arguments) g_stack.push_back(v);
        FlMethodCall call{};
        call.record = target;
        call.row = fl_find_method(target->classRow, method);
        call.nextArgument = 3;
        call.argumentCount = int(g_stack.size());
        // The last argument is the message slot to fill, so a successful result is read from
        // call.message[1].
        int err = fl_convert_method_argument(&call, call.row->params[slot], 1);
        // An error becomes the host's format text, a space, then host.errorString. For example, a
        // duplicate id gives "ID \"%s\" already used by this application! docs". A success becomes
        // the decimal value of the word.
        std::string result = err ? host.message(err) + " " + host.errorString : std::to_string(call.message[1]);
        // Frees whatever the conversion allocated for the call, which the host.held check in
        // TearDown requires.
        for (int i = 0; i < call.ownedCount; i++) host.system.freeMem(call.owned[i]);
        return result;
    }
    KsScriptServices scripts{};
};

// Both overloads print the unsigned word, so word(intptr_t(-1)) is the largest uintptr_t, matching
// how a negative name value lands in a message word.
std::string word(const void *p) { return std::to_string(reinterpret_cast<uintptr_t>(p)); }
std::string word(intptr_t n) { return std::to_string(uintptr_t(n)); }

TEST_F(Methods, TreeEntriesNewIdsAndNames)
{
    // tree holds node docs, which holds leaf letter. The separate treeview other holds elsewhere,
    // so that entries of a different tree can be refused.
    FlRecord *tree = record(FL_CLASS_TREEVIEW, "tree");
    FlRecord *docs = record(FL_CLASS_NODE, "docs", tree);
    FlRecord *letter = record(FL_CLASS_LEAF, "letter", docs);
    FlRecord *other = record(FL_CLASS_TREEVIEW, "other");
    record(FL_CLASS_LEAF, "elsewhere", other);
    // The editor and HTML view supply the name, number and flag-name slots.
    FlRecord *editor = record(FL_CLASS_TEXTEDITOR, "ed");
    FlRecord *html = record(FL_CLASS_HTMLVIEW, "html");
    // Only the address of uid matters: it is passed as a light pointer and must come back
    // unchanged.
    int uid = 0;

    struct Case {
        FlRecord *target;
        const char *method;
        int slot;
        std::vector<Value> arguments;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // new id: one in use is refused, whatever its case
        {tree, "InsertNode", 0, {text("docs")}, "ID \"%s\" already used by this application! docs"},
        {tree, "InsertNode", 0, {text("DOCS")}, "ID \"%s\" already used by this application! DOCS"},
        // tree node: a name of the table, or a node of this treeview; an object that is no entry of it is named
        {tree, "InsertNode", 1, {text("root")}, word(intptr_t(0))},
        {tree, "InsertNode", 1, {text("docs")}, word(docs)},
        {tree, "InsertNode", 1, {text("letter")}, "Expected a treeview node! (object \"%s\") letter"},
        {tree, "InsertNode", 1, {text("elsewhere")}, "Expected a treeview node or leaf! (object \"%s\") elsewhere"},
        {tree, "InsertNode", 1, {text("ed")}, "Expected a treeview node or leaf! (object \"%s\") ed"},
        {tree, "InsertNode", 1, {text("ghost")}, "Cannot find TIKO object \"%s\"! ghost"},
        // tree entry: a name, or a node or leaf of this treeview
        {tree, "InsertNode", 2, {text("Tail")}, word(intptr_t(-1))},
        {tree, "InsertNode", 2, {text("letter")}, word(letter)},
        {tree, "Remove", 0, {text("active")}, word(intptr_t(-2))},
        {tree, "Remove", 0, {text("elsewhere")}, "Expected a treeview node or leaf! (object \"%s\") elsewhere"},
        // tree entry or UID: a light pointer as it is, a name, or a node or leaf of this treeview
        {tree, "GetEntry", 0, {pointer(&uid)}, word(&uid)},
        {tree, "GetEntry", 0, {text("Active")}, word(intptr_t(-2))},
        {tree, "GetEntry", 0, {text("letter")}, word(letter)},
        {tree, "GetEntry", 0, {text("ghost")}, "Cannot find TIKO object \"%s\"! ghost"},
        {tree, "GetEntry", 1, {text("Parent")}, word(intptr_t(-5))},
        {tree, "GetEntry", 1, {number(-3)}, word(intptr_t(-3))},
        {tree, "GetEntry", 1, {text("-4")}, word(intptr_t(-4))},
        // name: only a name of the table
        {editor, "Insert", 1, {text("bottom")}, word(intptr_t(2))},
        {editor, "Insert", 1, {text("2")}, "Unknown value \"%s\" for this tag! 2"},
        {editor, "Insert", 1, {}, "Unknown value \"%s\" for this tag! "}, // missing: the empty text
        // flag names: ";"-separated, OR-ed, "0" adds nothing
        {html, "Search", 1, {text("CaseSensitive; Backwards")}, word(intptr_t(5))},
        {html, "Search", 1, {text("0")}, word(intptr_t(0))},
        {html, "Search", 1, {text("CaseSensitive;;")}, "Unknown value \"%s\" for this tag! "},
        // numbers: truncated, taken modulo 2^32; a missing one reads as 0
        {editor, "GetXY", 0, {number(4294967295.0)}, word(intptr_t(-1))},
        {editor, "GetXY", 0, {number(-7.8)}, word(intptr_t(-7))},
        {editor, "GetXY", 0, {}, word(intptr_t(0))},
        {letter, "SetItem", 0, {number(2.9)}, word(intptr_t(2))},
    };
    for (size_t i = 0; i < cases.size(); i++) {
        const Case &c = cases[i];
        std::vector<Value> arguments = c.arguments;
        // The index is streamed so that a failing row can be found in the table.
        EXPECT_EQ(convert(c.target, c.method, c.slot, arguments), c.expected) << "case " << i;
    }
    // An empty new id and a free one are passed as their texts.
    for (const char *id : {"", "fresh"}) {
        // The same call, built by hand, checks that the text "" is not refused as a duplicate and
        // is not turned into a name.
        g_stack = {text("tree"), text("InsertLeaf"), text(id)};
        FlMethodCall call{};
        call.record = tree;
        call.row = fl_find_method(FL_CLASS_TREEVIEW, "InsertLeaf");
        call.nextArgument = 3;
        call.argumentCount = 3;
        ASSERT_EQ(fl_convert_method_argument(&call, call.row->params[0], 1), 0) << id;
        // The word must point at the same text, which is compared by content.
        EXPECT_STREQ(reinterpret_cast<const char *>(call.message[1]), id);
    }
}

// No arguments are pushed, and nextArgument and argumentCount stay 0. Implicit slots fill
// themselves: Paste's slot gets the text "PASTE" and MarkNone's second slot gets -1. The result
// slots of Select and GetEntry get the address of a cell inside call, so those pointers are valid
// only while call lives. The same call is reused, with only record and row changed.
TEST_F(Methods, ImplicitTextsAndResultCells)
{
    FlRecord *editor = record(FL_CLASS_TEXTEDITOR, "ed");
    FlMethodCall call{};
    call.record = editor;
    call.row = fl_find_method(FL_CLASS_TEXTEDITOR, "Paste");
    ASSERT_EQ(fl_convert_method_argument(&call, call.row->params[0], 1), 0);
    EXPECT_STREQ(reinterpret_cast<const char *>(call.message[1]), "PASTE");
    call.row = fl_find_method(FL_CLASS_TEXTEDITOR, "MarkNone");
    ASSERT_EQ(fl_convert_method_argument(&call, call.row->params[1], 2), 0);
    EXPECT_EQ(call.message[2], uintptr_t(intptr_t(-1)));
    FlRecord *list = record(FL_CLASS_LISTVIEW, "lv");
    call.record = list;
    call.row = fl_find_method(FL_CLASS_LISTVIEW, "Select");
    ASSERT_EQ(fl_convert_method_argument(&call, call.row->params[2], 3), 0);
    EXPECT_EQ(call.message[3], reinterpret_cast<uintptr_t>(&call.cells[1]));
    call.row = fl_find_method(FL_CLASS_LISTVIEW, "GetEntry");
    ASSERT_EQ(fl_convert_method_argument(&call, call.row->params[1], 2), 0);
    EXPECT_EQ(call.message[2], reinterpret_cast<uintptr_t>(&call.cells[0]));
}

// Counts calls in the int that the hook's data points to; the Notify below attaches it to the
// field's contents.
tk::Word count_change(tk::Hook *hook, tk::Object *, void *)
{
    ++*static_cast<int *>(hook->data);
    return 0;
}

TEST_F(Methods, ComboboxFieldFollowsItemsWithoutNotifying)
{
    FlRecord *combo = record(FL_CLASS_COMBOBOX, "cb");
    void *list = nullptr;
    // Builds the list of the popup first; it is then wrapped in a Popobject so that the combobox
    // has a field and a list.
    ASSERT_EQ(fl_combobox_popup(combo, &list), 0);
    combo->object = tk::newObject(
        "Popobject.mui",
        tk::TagList{{tk::attr::PopobjectObject, reinterpret_cast<tk::Word>(list)}, {tk::kTagDone, 0}}.data());
    ASSERT_NE(combo->object, nullptr);
    int changes = 0;
    // changes counts every change of StringContents made through a notifying set.
    tk::Hook counter{count_change, &changes};
    tk::doMethod(combo->object, tk::method::Notify, tk::attr::StringContents, tk::kEveryTime, tk::kNotifySelf, 2,
                 tk::method::CallHook, reinterpret_cast<tk::Word>(&counter));
    // Each handler takes the position in message[1] and the text in message[2], and any memory it
    // allocated for the call is freed at once.
    auto run = [&](FlMethodHandler handler, tk::Word position, const char *value) {
        FlMethodCall call{};
        call.state = nullptr;
        call.record = combo;
        call.message[1] = position;
        call.message[2] = reinterpret_cast<tk::Word>(value);
        bool handled = true;
        EXPECT_EQ(handler(&call, &handled), 0);
        for (int i = 0; i < call.ownedCount; i++) host.system.freeMem(call.owned[i]);
    };
    auto field = [&] {
        return std::string(reinterpret_cast<const char *>(tk::getOr(combo->object, tk::attr::StringContents, 0)));
    };
    // Two inserts at -3 put Front at 0 and Back at 1, which the rename of item 1 below relies on.
    run(fl_combobox_insert, tk::Word(-3), "Front");
    run(fl_combobox_insert, tk::Word(-3), "Back");
    tk::set(combo->object, tk::attr::StringContents, reinterpret_cast<tk::Word>("Back"));
    ASSERT_EQ(changes, 1) << "a plain set notifies";

    run(fl_combobox_rename, 1, "Rear");
    EXPECT_EQ(field(), "Rear");
    EXPECT_EQ(changes, 1) << "renaming the shown item changes the field quietly";
    // Item 0 is not the one shown, so renaming it leaves the field alone.
    run(fl_combobox_rename, 0, "Side");
    EXPECT_EQ(field(), "Rear");
    run(fl_combobox_remove, 1, nullptr);
    EXPECT_EQ(field(), "");
    EXPECT_EQ(changes, 1) << "removing the shown item empties the field quietly";
    // This plain set raises changes to 2, so Clear accounts for the third.
    tk::set(combo->object, tk::attr::StringContents, reinterpret_cast<tk::Word>("typed"));
    run(fl_combobox_clear, 0, nullptr);
    EXPECT_EQ(field(), "");
    EXPECT_EQ(changes, 3) << "Clear empties the field as any set does";
    // The fallback 9 tells a failed read apart from a list of 0 entries.
    EXPECT_EQ(tk::getOr(reinterpret_cast<tk::Object *>(list), tk::attr::ListEntries, 9), 0u);
}

} // namespace
