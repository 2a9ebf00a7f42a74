// A window from a script table. A node is {kind, field = value, ..., child,
// child, ...}: kind "vgroup", "hgroup", "pages", "register" (titles = {...}),
// "virtgroup", "scrollgroup" (one child), "text", "label", "button",
// "string" (text, secret, maxlen), "check", "cycle", "radio" (entries = {...}, active), "gauge"
// (value, max, info), "slider" (min, max, value), "scrollbar" (total,
// visible, first, horiz), "list" (entries), "floattext", "rect", "hbar",
// "busy", "colour" (rgb). Every node may give name, frame (a frame number),
// title (frame title), disabled, weight, columns (groups), text, horiz, and
// context (a table of menus, as for a window's menus, shown on a right click).
#include "builder.h"

#include "toolkit/toolkit.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using tk::Object;
using tk::TagItem;
using tk::Word;

// A read-only view of one script table at stack position `pos`. Each accessor pushes the field it
// asks for and pops it before returning, so the script stack is the same height after every call.
struct Node {
    const KsScriptServices &S;
    ScriptState *s;
    int pos;
    // Only a string value replaces the fallback. A number, a boolean or a missing field all give
    // `fallback`, e.g. {text = 5} reads as "".
    std::string text(const char *key, const char *fallback = "") const
    {
        std::string out = fallback;
        size_t n;
        if (S.getField(s, pos, key) == KS_TYPE_STRING) out = S.toString(s, -1, &n);
        S.pop(s, 1);
        return out;
    }
    bool has(const char *key) const
    {
        const int type = S.getField(s, pos, key);
        S.pop(s, 1);
        return type != KS_TYPE_NIL;
    }
    // A number is read as an integer and a boolean becomes 1 or 0. Any other type, nil included,
    // keeps `fallback`, so number("max", 100) on a node without max gives 100.
    long number(const char *key, long fallback = 0) const
    {
        long out = fallback;
        int isInteger = 0;
        const int type = S.getField(s, pos, key);
        if (type == KS_TYPE_NUMBER) out = long(S.toInteger(s, -1, &isInteger));
        if (type == KS_TYPE_BOOLEAN) out = S.toInteger(s, -1, &isInteger) ? 1 : 0;
        S.pop(s, 1);
        return out;
    }
    // Reads the array part of a table field: indices 1, 2, ... up to the first value that is not a
    // string. {"a", "b", 3, "c"} gives {"a", "b"}. A field that is not a table gives an empty
    // list.
    std::vector<std::string> list(const char *key) const
    {
        std::vector<std::string> out;
        size_t n;
        if (S.getField(s, pos, key) == KS_TYPE_TABLE) {
            const int at = S.top(s);
            for (int64_t i = 1; S.getIndex(s, at, i) == KS_TYPE_STRING; ++i) {
                out.push_back(S.toString(s, -1, &n));
                S.pop(s, 1);
            }
            // Pops the value that ended the loop: the last getIndex pushed it even though it was
            // not a string.
            S.pop(s, 1);
        }
        // Pops the field itself, pushed by getField whether or not it was a table.
        S.pop(s, 1);
        return out;
    }
};

// List entries are copied in and freed with the list.
Word copyEntry(tk::Hook *, Object *, void *entry)
{
    // Construct hook of the lists built here: the list keeps its own heap copy of each text, so
    // the caller's string may end after the insert.
    return reinterpret_cast<Word>(strdup(static_cast<const char *>(entry)));
}
Word freeEntry(tk::Hook *, Object *, void *entry)
{
    // Destruct hook pairing copyEntry: frees the strdup copy when the list drops the entry.
    free(entry);
    return 0;
}
// Globals, because the lists keep these hooks' addresses after prepareList returns.
tk::Hook g_copyHook{copyEntry, nullptr};
tk::Hook g_freeHook{freeEntry, nullptr};

// Owns a set of strings and a null-terminated array of pointers into them, the form the entry and
// title attributes take. The pointers stay valid only while `texts` is alive and unchanged.
struct Texts {
    std::vector<std::string> texts;
    std::vector<const char *> pointers;
    explicit Texts(std::vector<std::string> t) : texts(std::move(t))
    {
        for (const std::string &x : texts) pointers.push_back(x.c_str());
        pointers.push_back(nullptr);
    }
    // Points at `pointers`, so an empty list still yields a valid array holding just the null.
    Word word() const { return reinterpret_cast<Word>(pointers.data()); }
};

// Points at the string's own characters, so the string must outlive the newObject call that reads
// the tag.
Word w(const std::string &text) { return reinterpret_cast<Word>(text.c_str()); }
Word w(Object *o) { return reinterpret_cast<Word>(o); }

// Every strip made by addContextMenu, kept so that freeContextMenus can dispose them later.
std::vector<Object *> g_contextMenus;

// A menu (level 0) or a menu item (deeper) and the items inside it.
Object *buildMenuEntry(const KsScriptServices &S, ScriptState *s, int pos, int level, const char **error)
{
    if (S.typeOf(s, pos) != KS_TYPE_TABLE) {
        *error = "a menu or menu item must be a table";
        return nullptr;
    }
    const Node node{S, s, pos};
    size_t n;
    std::string title;
    if (S.getIndex(s, pos, 1) == KS_TYPE_STRING) title = S.toString(s, -1, &n);
    S.pop(s, 1);
    std::vector<Object *> children;
    // Array items from index 2 on are the entry's sub-items, built one level deeper. The first
    // item that is not a table ends the list.
    for (int64_t i = 2; S.getIndex(s, pos, i) == KS_TYPE_TABLE; ++i) {
        Object *child = buildMenuEntry(S, s, S.top(s), level + 1, error);
        S.pop(s, 1);
        // The child has already set `*error`. The items built before it belong to nothing yet, so
        // they are disposed here.
        if (!child) {
            for (Object *c : children) tk::disposeObject(c);
            return nullptr;
        }
        children.push_back(child);
    }
    // Pops the non-table value that stopped the loop.
    S.pop(s, 1);
    const std::string shortcut = node.text("shortcut"), name = node.text("name");
    std::vector<TagItem> tags;
    auto add = [&](Word tag, Word value) { tags.push_back(TagItem{tag, value}); };
    if (level == 0) {
        add(tk::attr::MenuTitle, w(title));
        if (node.number("disabled")) add(tk::attr::MenuEnabled, 0);
    } else {
        // An item titled "-" becomes a separator bar rather than a text item.
        add(tk::attr::ItemTitle, title == "-" ? tk::attr::kMenuBarLabel : w(title));
        if (!shortcut.empty()) add(tk::attr::ItemShortcut, w(shortcut));
        if (node.number("command")) add(tk::attr::ItemCommandString, 1);
        if (node.number("check")) add(tk::attr::ItemCheckit, 1);
        if (node.number("checked")) add(tk::attr::ItemChecked, 1);
        if (node.number("toggle")) add(tk::attr::ItemToggle, 1);
        // Tested with has, not number, so that exclude = 0 still adds the tag.
        if (node.has("exclude")) add(tk::attr::ItemExclude, Word(node.number("exclude")));
        if (node.number("disabled")) add(tk::attr::ItemEnabled, 0);
    }
    for (Object *c : children) add(tk::attr::FamilyChild, w(c));
    add(tk::kTagDone, 0);
    // Level 0 makes a menu and deeper levels make menu items. Either way, the children go in as
    // FamilyChild tags.
    Object *object = tk::newObject(level == 0 ? "Menu.mui" : "Menuitem.mui", tags.data());
    if (!object) {
        *error = "the layer could not make the menu";
        return nullptr;
    }
    if (!name.empty()) tk::setName(object, name.c_str());
    return object;
}

} // namespace

// Turns an array of menu tables into a Menustrip.mui. The first item that is not a table ends the
// array. It returns null, with `*error` set, when any menu fails.
Object *buildMenustrip(const KsScriptServices &S, ScriptState *s, int pos, const char **error)
{
    if (S.typeOf(s, pos) != KS_TYPE_TABLE) {
        *error = "menus must be a table";
        return nullptr;
    }
    std::vector<TagItem> tags;
    for (int64_t i = 1; S.getIndex(s, pos, i) == KS_TYPE_TABLE; ++i) {
        Object *menu = buildMenuEntry(S, s, S.top(s), 0, error);
        S.pop(s, 1);
        if (!menu) {
            // Before kTagDone is pushed, every tag so far is a FamilyChild holding a menu built
            // above, so each data word is an object to dispose.
            for (const TagItem &t : tags) tk::disposeObject(reinterpret_cast<Object *>(t.data));
            return nullptr;
        }
        tags.push_back(TagItem{tk::attr::FamilyChild, w(menu)});
    }
    S.pop(s, 1);
    tags.push_back(TagItem{tk::kTagDone, 0});
    Object *strip = tk::newObject("Menustrip.mui", tags.data());
    if (!strip) *error = "the layer could not make the menu strip";
    return strip;
}

// Clearing after disposal means a second call finds no strips.
void freeContextMenus()
{
    for (Object *strip : g_contextMenus) tk::disposeObject(strip);
    g_contextMenus.clear();
}

namespace {

// A node on its way to the layer: its kind, its fields and the creation tags gathered so far.
struct Building {
    // These refer to buildObject's locals, which outlive every use of the Building.
    const Node &node;
    const std::string &kind;
    // Copies owned by the Building, so pointers to their characters made by w() stay valid until
    // newObject has read the tags.
    const std::string text, info;
    // The node's texts under the kind's entriesKey, empty for kinds that have none.
    const Texts entries;
    std::vector<TagItem> tags;
    void add(Word tag, Word value) { tags.push_back(TagItem{tag, value}); }
};

constexpr Word kTagHBar = tk::attr::RectangleHBar, kTagBarTitle = tk::attr::RectangleBarTitle; // Rectangle.mui

// Shared by every group kind. GroupHoriz is always given, and is true only for "hgroup". Columns
// are added only when the node names them.
void prepareGroup(Building &b)
{
    b.add(tk::attr::GroupHoriz, b.kind == "hgroup");
    if (b.node.has("columns")) b.add(tk::attr::GroupColumns, Word(b.node.number("columns")));
    if (b.kind == "pages") b.add(tk::attr::GroupPageMode, 1);
    // A register's "titles" table becomes its page titles.
    if (b.kind == "register") b.add(tk::attr::RegisterTitles, b.entries.word());
}

void prepareNothing(Building &) {}

void prepareText(Building &b)
{
    b.add(tk::attr::TextContents, w(b.text));
    b.add(tk::attr::Frame, tk::kFrameText);
}

void prepareLabel(Building &b)
{
    b.add(tk::attr::TextContents, w(b.text));
    // A label normally keeps its width. A given weight was already added by buildObject, so this
    // adds no second Weight tag.
    if (!b.node.has("weight")) b.add(tk::attr::Weight, 0); // labels keep their width
}

void prepareButton(Building &b)
{
    b.add(tk::attr::TextContents, w(b.text));
    b.add(tk::attr::Frame, tk::kFrameButton);
    b.add(tk::attr::InputMode, tk::attr::InputModeRelVerify);
    // ESC c centres each line (see text.h).
    b.add(tk::attr::TextPreParse, reinterpret_cast<Word>("\033c"));
    // Shortcut marking is asked for only when the text has an underscore to mark.
    if (b.text.find('_') != std::string::npos) b.add(tk::attr::TextHiChar, 1);
}

void prepareString(Building &b)
{
    b.add(tk::attr::Frame, tk::kFrameString);
    b.add(tk::attr::StringContents, w(b.text));
    b.add(tk::attr::StringSecret, Word(b.node.number("secret")));
    // Only a positive maxlen sets a limit; 0, a negative value or none leaves the default.
    if (b.node.number("maxlen") > 0) b.add(tk::attr::StringMaxLen, Word(b.node.number("maxlen")));
    b.add(tk::attr::CycleChain, 1);
}

void prepareCheck(Building &b)
{
    b.add(tk::attr::Frame, tk::kFrameImageButton);
    b.add(tk::attr::ImageSpec, 15);
    b.add(tk::attr::InputMode, tk::attr::InputModeToggle);
    b.add(tk::attr::Selected, Word(b.node.number("selected")));
}

void prepareCycle(Building &b)
{
    b.add(tk::attr::Frame, tk::kFrameButton);
    b.add(tk::attr::CycleEntries, b.entries.word());
    b.add(tk::attr::CycleActive, Word(b.node.number("active")));
}

void prepareRadio(Building &b)
{
    b.add(tk::attr::RadioEntries, b.entries.word());
    b.add(tk::attr::RadioActive, Word(b.node.number("active")));
}

void prepareGauge(Building &b)
{
    b.add(tk::attr::Frame, tk::kFrameGauge);
    b.add(tk::attr::GaugeHoriz, 1);
    // Defaults when absent: max 100 and value 0.
    b.add(tk::attr::GaugeMax, Word(b.node.number("max", 100)));
    b.add(tk::attr::GaugeCurrent, Word(b.node.number("value")));
    b.add(tk::attr::GaugeInfoText, w(b.info));
}

void prepareSlider(Building &b)
{
    b.add(tk::attr::Frame, tk::kFrameSlider);
    b.add(tk::attr::NumericMin, Word(b.node.number("min", 0)));
    b.add(tk::attr::NumericMax, Word(b.node.number("max", 100)));
    b.add(tk::attr::NumericValue, Word(b.node.number("value", 0)));
}

void prepareScrollbar(Building &b)
{
    // Every field has a default, so {"scrollbar"} alone gives a horizontal bar with 100 entries,
    // 10 visible and the first at 0.
    b.add(tk::attr::PropHoriz, Word(b.node.number("horiz", 1)));
    b.add(tk::attr::PropEntries, Word(b.node.number("total", 100)));
    b.add(tk::attr::PropVisible, Word(b.node.number("visible", 10)));
    b.add(tk::attr::PropFirst, Word(b.node.number("first", 0)));
}

// The list view's list is made here, with its entries.
void prepareList(Building &b)
{
    // The list the Listview shows, made with the copy and free hooks so each entry is a copy the
    // list owns.
    Object *list =
        tk::newObject("List.mui", tk::TagList{{tk::attr::Frame, tk::kFrameReadList},
                                              {tk::attr::ListConstructHook, reinterpret_cast<Word>(&g_copyHook)},
                                              {tk::attr::ListDestructHook, reinterpret_cast<Word>(&g_freeHook)},
                                              {tk::kTagDone, 0}}
                                      .data());
    // Each insert goes to the bottom, keeping the table's order.
    for (const std::string &e : b.entries.texts)
        tk::doMethod(list, tk::method::ListInsertSingle, e.c_str(), tk::method::ListInsertBottom);
    // Set after the inserts so that the index names an entry that already exists.
    if (b.node.has("active")) tk::set(list, tk::attr::ListActive, Word(b.node.number("active")));
    b.add(tk::attr::ListviewList, w(list));
}

void prepareFloattext(Building &b)
{
    b.add(tk::attr::Frame, tk::kFrameReadList);
    b.add(tk::attr::FloattextText, w(b.text));
}

void prepareBar(Building &b)
{
    b.add(kTagHBar, 1);
    if (!b.text.empty()) b.add(kTagBarTitle, w(b.text));
}

void prepareBusy(Building &b) { b.add(tk::attr::Frame, tk::kFrameGauge); }
void prepareColour(Building &b) { b.add(tk::attr::Frame, tk::kFrameButton); }

void finishNothing(const Node &, Object *) {}

// The colour is set once the pop-up exists.
void finishColour(const Node &node, Object *object)
{
    // The rgb field is read as a 0xRRGGBB number. Setting it needs the pop-up to exist, which is
    // why it runs as a finish step.
    const tk::RgbColour rgb = tk::rgbFromHex(uint32_t(node.number("rgb")));
    tk::set(object, tk::attr::PenSpec, reinterpret_cast<Word>(&rgb));
}

struct KindRow {
    const char *kind;
    const char *layerClass;
    Word childTag;          // the tag that hands the children over
    const char *entriesKey; // the field holding the node's texts, or null
    void (*prepare)(Building &b);
    void (*finish)(const Node &node, Object *object);
};

// One row per node kind. kindRow searches it in order and takes the first row whose kind matches.
// The "scrollgroup" row hands its child over as ScrollContents; every other row uses GroupChild.
// Only "register", "cycle", "radio" and "list" have entriesKey set.
const KindRow kKinds[] = {
    {"vgroup", "Group.mui", tk::attr::GroupChild, nullptr, prepareGroup, finishNothing},
    {"hgroup", "Group.mui", tk::attr::GroupChild, nullptr, prepareGroup, finishNothing},
    {"pages", "Group.mui", tk::attr::GroupChild, nullptr, prepareGroup, finishNothing},
    {"register", "Register.mui", tk::attr::GroupChild, "titles", prepareGroup, finishNothing},
    {"virtgroup", "Virtgroup.mui", tk::attr::GroupChild, nullptr, prepareGroup, finishNothing},
    {"scrollgroup", "Scrollgroup.mui", tk::attr::ScrollContents, nullptr, prepareNothing, finishNothing},
    {"text", "Text.mui", tk::attr::GroupChild, nullptr, prepareText, finishNothing},
    {"label", "Text.mui", tk::attr::GroupChild, nullptr, prepareLabel, finishNothing},
    {"button", "Text.mui", tk::attr::GroupChild, nullptr, prepareButton, finishNothing},
    {"string", "String.mui", tk::attr::GroupChild, nullptr, prepareString, finishNothing},
    {"check", "Image.mui", tk::attr::GroupChild, nullptr, prepareCheck, finishNothing},
    {"cycle", "Cycle.mui", tk::attr::GroupChild, "entries", prepareCycle, finishNothing},
    {"radio", "Radio.mui", tk::attr::GroupChild, "entries", prepareRadio, finishNothing},
    {"gauge", "Gauge.mui", tk::attr::GroupChild, nullptr, prepareGauge, finishNothing},
    {"slider", "Slider.mui", tk::attr::GroupChild, nullptr, prepareSlider, finishNothing},
    {"scrollbar", "Scrollbar.mui", tk::attr::GroupChild, nullptr, prepareScrollbar, finishNothing},
    {"list", "Listview.mui", tk::attr::GroupChild, "entries", prepareList, finishNothing},
    {"floattext", "Floattext.mui", tk::attr::GroupChild, nullptr, prepareFloattext, finishNothing},
    {"rect", "Rectangle.mui", tk::attr::GroupChild, nullptr, prepareNothing, finishNothing},
    {"hbar", "Rectangle.mui", tk::attr::GroupChild, nullptr, prepareBar, finishNothing},
    {"busy", "Busy.mcc", tk::attr::GroupChild, nullptr, prepareBusy, finishNothing},
    {"colour", "Poppen.mui", tk::attr::GroupChild, nullptr, prepareColour, finishColour},
};

const KindRow *kindRow(const std::string &kind)
{
    for (const KindRow &row : kKinds)
        if (kind == row.kind) return &row;
    return nullptr;
}

// Gives the object the context menu the node describes, if any.
bool addContextMenu(const KsScriptServices &S, ScriptState *s, int pos, Object *object, const char **error)
{
    // A node without a "context" field succeeds and changes nothing.
    if (!Node{S, s, pos}.has("context")) return true;
    S.getField(s, pos, "context");
    Object *strip = buildMenustrip(S, s, S.top(s), error);
    S.pop(s, 1);
    if (!strip) return false;
    // The strip is recorded before it is set on the object, so freeContextMenus disposes it later.
    g_contextMenus.push_back(strip);
    tk::set(object, tk::attr::ContextMenu, w(strip));
    return true;
}

} // namespace

// Builds one node and, recursively, everything under it. It returns the new object, or null with
// `*error` set, after disposing anything built for this node that is not yet owned elsewhere.
Object *buildObject(const KsScriptServices &S, ScriptState *s, int pos, const char **error)
{
    if (S.typeOf(s, pos) != KS_TYPE_TABLE) {
        *error = "a node must be a table";
        return nullptr;
    }
    const Node node{S, s, pos};
    size_t n;
    std::string kind;
    // When index 1 is not a string, kind stays empty and the node is rejected below as an unknown
    // kind.
    if (S.getIndex(s, pos, 1) == KS_TYPE_STRING) kind = S.toString(s, -1, &n);
    S.pop(s, 1);

    // Children first: they are handed to the container at creation.
    std::vector<Object *> children;
    // Array items from index 2 on are child nodes. The first item that is not a table ends the
    // list of children.
    for (int64_t i = 2; S.getIndex(s, pos, i) == KS_TYPE_TABLE; ++i) {
        Object *child = buildObject(S, s, S.top(s), error);
        S.pop(s, 1);
        if (!child) {
            for (Object *c : children) tk::disposeObject(c);
            return nullptr;
        }
        children.push_back(child);
    }
    // Pops the non-table value that stopped the loop.
    S.pop(s, 1);

    const KindRow *row = kindRow(kind);
    if (!row) {
        for (Object *c : children) tk::disposeObject(c);
        *error = "unknown kind of node";
        return nullptr;
    }
    // Kept as locals so that the pointers taken by w(title) and name.c_str() stay valid while they
    // are used.
    const std::string title = node.text("title"), name = node.text("name");
    Building b{node,
               kind,
               node.text("text"),
               node.text("info"),
               Texts(row->entriesKey ? node.list(row->entriesKey) : std::vector<std::string>{}),
               {}};
    // The common fields come before the kind's own tags, so a kind's prepare step adds its tags
    // after any frame or weight the node gave.
    if (node.has("frame")) b.add(tk::attr::Frame, Word(node.number("frame")));
    if (!title.empty()) b.add(tk::attr::FrameTitle, w(title));
    if (node.has("weight")) b.add(tk::attr::Weight, Word(node.number("weight")));
    if (node.has("fixwidth")) b.add(tk::attr::FixWidth, Word(node.number("fixwidth")));
    row->prepare(b);
    // Each child is handed over with the tag from the kind's row.
    for (Object *c : children) b.add(row->childTag, w(c));
    // Disabled is added only for a non-zero or true value.
    if (node.number("disabled")) b.add(tk::attr::Disabled, 1);
    b.add(tk::kTagDone, 0);
    Object *object = tk::newObject(row->layerClass, b.tags.data());
    if (!object) {
        *error = "the layer could not make the object";
        return nullptr;
    }
    // The order matters: the finish step, then the name, then the context menu, all run on the
    // object newObject made.
    row->finish(node, object);
    if (!name.empty()) tk::setName(object, name.c_str());
    // On failure to build the context menu, `*error` is already set and the new object is
    // disposed.
    if (!addContextMenu(S, s, pos, object, error)) {
        tk::disposeObject(object);
        return nullptr;
    }
    return object;
}
