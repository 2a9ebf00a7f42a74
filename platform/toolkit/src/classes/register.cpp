// Register.mui: a page group with a tab per page on one of its four sides.
// The titles are copied and follow the pages: a page added or removed adds
// or removes its tab, and RegisterSetTitle renames one. The active tab is
// the group's active page; it is drawn joined to the framed page area, the
// tab under the pointer is lit, a click on a tab shows its page and makes
// the register the window's active object, and Ctrl+PageUp/PageDown
// (Ctrl+Tab, Ctrl+Shift+Tab) step through the pages.
// With RegisterTabs 0 the register is a plain page group that another
// widget (a list, a cycle) switches.
#include "base/class_support.h"
#include "base/find.h"
#include "classes/item_query.h"
#include "draw/parts.h"
#include "draw/shapes.h"
#include "gfx/rastport.h"
#include "scrolling.h"
#include "toolkit/input.h"
#include "toolkit/theme.h"

#include <algorithm>

namespace tk {

namespace {

constexpr Scaled kLead{4};       // room before the first tab
constexpr Scaled kLift{2};       // how far the inactive tabs stand back from the page
constexpr Scaled kPageFrame{2};  // the page area's bevel
constexpr Scaled kPagePad{4};    // between the bevel and the pages
constexpr long kWrapWidth = 400; // multiline tabs break rows here when the pages are narrower

struct RegisterData {
    TextArray titles;
    std::deque<int> widths; // of each title's tab, measured once (0: not yet)
    Word frame = 0;
    int position = attr::RegisterTop;
    bool tabs = true;
    bool multiline = false;
    bool plainBG = false;
    long hover = -1;
    int wrapWidth = 0; // the width the rows of tabs are broken at (multiline)
    int changes = 0;   // change brackets open (GroupInitChange), the held one included
    bool held = false; // the last bracket is held open until the application's next pass
};

bool sideways(const RegisterData *d) { return d->position == attr::RegisterLeft || d->position == attr::RegisterRight; }

int tabHeight() { return fontHeight(kFontNormal) + scaled(8); }

TextOptions tabText()
{
    TextOptions o;
    o.markShortcut = true;
    o.align = kAlignCentre;
    return o;
}

// A tab's width, measured when first needed and kept until its title or the look changes:
// laying the register out again does not measure every title again.
int tabWidth(RegisterData *d, long index)
{
    d->widths.resize(d->titles.texts.size(), 0);
    int &w = d->widths[size_t(index)];
    if (w == 0) w = measureText(d->titles.texts[size_t(index)].c_str(), tabText()).width + scaled(20);
    return w;
}

int widestTab(RegisterData *d)
{
    int w = 0;
    for (long i = 0; i < d->titles.size(); ++i) w = std::max(w, tabWidth(d, i));
    return w;
}

// The rows of tabs along the top or bottom: each row the indexes it holds,
// broken at `width` when multiline.
std::vector<std::vector<long>> tabRows(RegisterData *d, int width)
{
    std::vector<std::vector<long>> rows(1);
    int x = kLead;
    for (long i = 0; i < d->titles.size(); ++i) {
        const int w = tabWidth(d, i);
        if (d->multiline && !rows.back().empty() && x + w > width) {
            rows.emplace_back();
            x = kLead;
        }
        rows.back().push_back(i);
        x += w;
    }
    return rows;
}

// How deep the band of tabs is: rows of tab height, or the widest tab.
int bandDepth(RegisterData *d)
{
    if (!d->tabs) return 0;
    if (sideways(d)) return widestTab(d);
    return int(tabRows(d, d->wrapWidth).size()) * tabHeight();
}

// The boxes of the tabs inside the register (relative to its top-left
// corner). The row holding the active tab is the one next to the page.
std::vector<Rect> tabBoxes(Object *object, RegisterData *d)
{
    std::vector<Rect> boxes(size_t(d->titles.size()));
    if (!d->tabs) return boxes;
    const Rect box = objectBox(object);
    const long active = long(getOr(object, attr::GroupActivePage, 0));
    const int h = tabHeight();
    if (sideways(d)) {
        const int w = widestTab(d);
        const int x = d->position == attr::RegisterLeft ? 0 : box.width - w;
        for (size_t i = 0; i < boxes.size(); ++i) boxes[i] = Rect{x, kLead + int(i) * h, w, h};
        return boxes;
    }
    std::vector<std::vector<long>> rows = tabRows(d, d->wrapWidth);
    for (size_t r = 0; r < rows.size(); ++r)
        if (std::find(rows[r].begin(), rows[r].end(), active) != rows[r].end()) {
            std::rotate(rows.begin(), rows.begin() + long(r) + 1, rows.end()); // the active row last
            break;
        }
    const int band = int(rows.size()) * h;
    for (size_t r = 0; r < rows.size(); ++r) {
        // Row r counts from the page outwards, the last row touches the page.
        const int fromPage = int(rows.size() - 1 - r);
        const int y = d->position == attr::RegisterTop ? band - (fromPage + 1) * h : box.height - band + fromPage * h;
        int x = kLead;
        for (long i : rows[r]) {
            const int w = tabWidth(d, i);
            boxes[size_t(i)] = Rect{x, y, w, h};
            x += w;
        }
    }
    return boxes;
}

long tabAt(Object *object, RegisterData *d, int x, int y)
{
    const std::vector<Rect> boxes = tabBoxes(object, d);
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].contains(x, y)) return long(i);
    return -1;
}

// The page area inside the register: the box less the band of tabs.
Rect pageArea(const Rect &box, const RegisterData *d, int band)
{
    switch (d->position) {
    case attr::RegisterBottom: return Rect{box.x, box.y, box.width, box.height - band};
    case attr::RegisterLeft: return Rect{box.x + band, box.y, box.width - band, box.height};
    case attr::RegisterRight: return Rect{box.x, box.y, box.width - band, box.height};
    default: return Rect{box.x, box.y + band, box.width, box.height - band};
    }
}

// One tab: inactive ones stand back from the page and are darker, the one
// under the pointer is lit; the active one is as light as the page and
// covers the page's edge where they meet, so the two read as one piece.
void drawTab(RastPort *rp, const RegisterData *d, Rect tab, const std::string &title, bool active, bool hover)
{
    if (!active) {
        switch (d->position) {
        case attr::RegisterTop: tab.y += kLift, tab.height -= kLift; break;
        case attr::RegisterBottom: tab.height -= kLift; break;
        case attr::RegisterLeft: tab.x += kLift, tab.width -= kLift; break;
        default: tab.width -= kLift; break;
        }
    }
    const uint32_t fill = active ? kColBackground : hover ? 0xDCDCDC : kColPressed;
    rectFill(rp, tab.x, tab.y, tab.x + tab.width - 1, tab.y + tab.height - 1, fill);
    const int l = tab.x, t = tab.y, r = tab.x + tab.width - 1, b = tab.y + tab.height - 1;
    // Three edges outlined; the edge towards the page stays open.
    if (d->position != attr::RegisterBottom) drawLine(rp, l, t, r, t, kColShine);
    if (d->position != attr::RegisterTop) drawLine(rp, l, b, r, b, kColShadow);
    if (d->position != attr::RegisterRight) drawLine(rp, l, t, l, b, kColShine);
    if (d->position != attr::RegisterLeft) drawLine(rp, r, t, r, b, kColShadow);
    if (active) { // reach over the page's bevel
        switch (d->position) {
        case attr::RegisterTop: rectFill(rp, l + 1, b + 1, r - 1, b + kPageFrame, fill); break;
        case attr::RegisterBottom: rectFill(rp, l + 1, t - kPageFrame, r - 1, t - 1, fill); break;
        case attr::RegisterLeft: rectFill(rp, r + 1, t + 1, r + kPageFrame, b - 1, fill); break;
        default: rectFill(rp, l - kPageFrame, t + 1, l - 1, b - 1, fill); break;
        }
    }
    drawText(rp, tab, title.c_str(), tabText());
}

void drawRegister(Object *object, RegisterData *d)
{
    RastPort *rp = rastPortOf(object);
    if (!rp || !d->tabs) return;
    const Rect box = objectBox(object);
    const Rect page = pageArea(box, d, bandDepth(d));
    if (!d->plainBG) drawBevel(rp, page, kBevelRaised, false);
    const long active = long(getOr(object, attr::GroupActivePage, 0));
    const std::vector<Rect> boxes = tabBoxes(object, d);
    // The active tab last, over its neighbours and the page's edge; tabs
    // outside what drawing can touch (a long row reaches past the window) are
    // left out.
    for (size_t pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < boxes.size(); ++i) {
            const bool isActive = long(i) == active;
            if (isActive != (pass == 1)) continue;
            const Rect tab{box.x + boxes[i].x, box.y + boxes[i].y, boxes[i].width, boxes[i].height};
            if (visiblePieces(rp, tab).empty()) continue;
            drawTab(rp, d, tab, d->titles.texts[i], isActive, long(i) == d->hover);
        }
}

void setHover(Object *object, RegisterData *d, long hover)
{
    // Told when the pointer goes elsewhere (a move far away), as lit scroll knobs are.
    if (hover >= 0) noteLitBar(object);
    if (hover == d->hover) return;
    d->hover = hover;
    redraw(object, kDrawObject);
}

// The titles from a list of texts of their own (assigning from the array's
// own pointers would read texts it has just freed).
void assignTitles(RegisterData *d, const std::vector<std::string> &texts)
{
    std::vector<const char *> list;
    for (const std::string &t : texts) list.push_back(t.c_str());
    list.push_back(nullptr);
    d->titles.assign(reinterpret_cast<Word>(list.data()));
    d->widths.assign(texts.size(), 0);
}

// One title changed in place: the others keep their texts and their measured tabs.
void replaceTitle(RegisterData *d, long index, const char *title)
{
    if (index < 0 || index >= d->titles.size()) return;
    d->titles.texts[size_t(index)] = title ? title : "";
    d->widths.resize(d->titles.texts.size(), 0);
    d->widths[size_t(index)] = 0;
    d->titles.changed();
}

// Keeps a title for every page: an added page gets an empty one at its place.
void titleAdded(RegisterData *d, long index)
{
    index = std::clamp(index, 0L, d->titles.size());
    d->widths.resize(d->titles.texts.size(), 0);
    d->titles.insert(index, "");
    d->widths.insert(d->widths.begin() + index, 0);
}

void titleRemoved(RegisterData *d, long index)
{
    if (index < 0 || index >= d->titles.size()) return;
    d->widths.resize(d->titles.texts.size(), 0);
    d->titles.texts.erase(d->titles.texts.begin() + index);
    d->widths.erase(d->widths.begin() + index);
    d->titles.changed();
}

Word handleEvent(Object *object, RegisterData *d, const InputEvent &e)
{
    switch (e.kind) {
    case InputEvent::Button:
        if (e.code == kSelectDown && d->tabs) {
            const long tab = tabAt(object, d, e.x, e.y);
            if (tab < 0) return 0;
            set(object, attr::GroupActivePage, Word(tab));
            // The clicked register takes the keyboard, so Ctrl+PageUp/PageDown go on from there.
            if (Object *window = windowOf(object)) set(window, attr::WinActiveObject, reinterpret_cast<Word>(object));
            return kEat;
        }
        return 0;
    case InputEvent::Move: setHover(object, d, d->tabs ? tabAt(object, d, e.x, e.y) : -1); return 0;
    case InputEvent::Key: {
        if (!(e.qualifier & kQualControl) || (e.code & 0x80)) return 0;
        SWord step = 0;
        if (e.code == kKeyPageDown) step = attr::PageNext;
        if (e.code == kKeyPageUp) step = attr::PagePrev;
        if (e.code == kKeyTab) { // round and round, as Tab goes through the fields
            const long count = long(object->children.size());
            const long active = long(getOr(object, attr::GroupActivePage, 0));
            if (count == 0) return kEat;
            step = SWord((e.qualifier & kQualShift) ? (active + count - 1) % count : (active + 1) % count);
        }
        if (!step && e.code != kKeyTab) return 0;
        set(object, attr::GroupActivePage, Word(step));
        return kEat;
    }
    default: return 0;
    }
}

// The pages: always in page mode, whatever the list says. With tabs the
// register draws its own page frame, so the area has none.
Word registerNew(Class *cls, Object *object, RegisterData *, const Word *msg)
{
    const TagItem *given = msgTags(msg);
    const bool tabs = tagData(given, attr::RegisterTabs, 1) != 0;
    std::vector<TagItem> tags;
    tags.push_back(TagItem{attr::GroupPageMode, 1});
    for (const TagItem *t = given; t && t->tag != kTagDone; ++t)
        if (t->tag != attr::GroupPageMode && !(tabs && t->tag == attr::Frame)) tags.push_back(*t);
    tags.push_back(TagItem{kTagDone, 0});
    const Word message[] = {method::New, reinterpret_cast<Word>(tags.data())};
    RegisterData *d = constructData<RegisterData>(cls, object, message);
    if (!d) return 0;
    d->titles.assign(tagData(given, attr::RegisterTitles, 0));
    while (d->titles.size() < long(object->children.size())) titleAdded(d, d->titles.size());
    d->frame = tagData(given, attr::RegisterFrame, 0);
    d->position = int(std::clamp<Word>(tagData(given, attr::RegisterPosition, 0), 0, 3));
    d->tabs = tabs;
    d->multiline = tagData(given, attr::RegisterMultiline, 0) != 0;
    d->plainBG = tagData(given, attr::RegisterPlainBG, 0) != 0;
    return reinterpret_cast<Word>(object);
}

// Tabs at the left or right: a band as wide as the widest tab, and the
// register at least as tall as all of them.
void sizeBesideTabs(Object *object, RegisterData *d, MinMax *mm)
{
    const int band = widestTab(d);
    object->inset[d->position == attr::RegisterLeft ? 0 : 1] += band;
    addSize(mm, band, band, band, 0, 0, 0);
    const long tall = kLead + d->titles.size() * tabHeight() + kLead;
    mm->minHeight = std::max(mm->minHeight, tall);
    mm->defHeight = std::max(mm->defHeight, tall);
    mm->maxHeight = std::max(mm->maxHeight, tall);
}

// Tabs along the top or bottom: in one row the register is as wide as
// all of them; in several the rows break at the pages' width, or at a
// common window width when the pages are narrower (never below the
// widest tab).
void sizeAlongTabs(Object *object, RegisterData *d, MinMax *mm)
{
    long all = kLead;
    for (long i = 0; i < d->titles.size(); ++i) all += tabWidth(d, i);
    const long wide = d->multiline ? std::max({long(widestTab(d)) + 2 * kLead, mm->defWidth,
                                               std::min(all + kLead, long(scaled(int(kWrapWidth))))})
                                   : all + kLead;
    d->wrapWidth = int(wide);
    const int band = bandDepth(d);
    object->inset[d->position == attr::RegisterBottom ? 3 : 2] += band;
    addSize(mm, 0, 0, 0, band, band, band);
    mm->minWidth = std::max(mm->minWidth, wide);
    mm->defWidth = std::max(mm->defWidth, wide);
    mm->maxWidth = std::max(mm->maxWidth, wide);
}

Word registerAskMinMax(Class *cls, Object *object, RegisterData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    if (!d->tabs) return 0;
    MinMax *mm = reinterpret_cast<MinMax *>(msg[1]);
    const int edge = (d->plainBG ? 0 : kPageFrame) + kPagePad;
    for (int &side : object->inset) side += edge;
    addSize(mm, 2 * edge, 2 * edge, 2 * edge, 2 * edge, 2 * edge, 2 * edge);
    if (sideways(d))
        sizeBesideTabs(object, d, mm);
    else
        sizeAlongTabs(object, d, mm);
    return 0;
}

// A window shown anew may show another font or scale: the tabs are measured again.
Word registerSetup(Class *cls, Object *object, RegisterData *d, const Word *msg)
{
    d->widths.assign(d->titles.texts.size(), 0);
    return doSuperMethodA(cls, object, msg);
}

Word registerDraw(Class *cls, Object *object, RegisterData *d, const Word *msg)
{
    doSuperMethodA(cls, object, msg);
    if (msg[1] & kDrawObject) drawRegister(object, d);
    return 0;
}

Word registerHandleEvent(Class *cls, Object *object, RegisterData *d, const Word *msg)
{
    const InputEvent *e = reinterpret_cast<const InputEvent *>(msg[1]);
    if (e && handleEvent(object, d, *e) & kEat) return kEat;
    return doSuperMethodA(cls, object, msg);
}

Word registerSet(Class *cls, Object *object, RegisterData *d, const Word *msg)
{
    bool retitled = false;
    for (TagWalker w(msgTags(msg)); w.next();)
        if (w.tag() == attr::RegisterTitles) { // copied first: the list may be the register's own
            std::vector<std::string> texts;
            const char *const *list = reinterpret_cast<const char *const *>(w.data());
            for (size_t i = 0; list && list[i]; ++i) texts.push_back(list[i]);
            assignTitles(d, texts);
            retitled = true;
        }
    const Word done = doSuperMethodA(cls, object, msg);
    if (retitled) contentChanged(object);
    return done;
}

Word registerGet(Class *cls, Object *object, RegisterData *d, const Word *msg)
{
    switch (msgGetAttr(msg)) {
    case attr::RegisterTitles: return answer(msg, d->titles.word());
    case attr::RegisterFrame: return answer(msg, d->frame);
    case attr::RegisterPosition: return answer(msg, Word(d->position));
    case attr::RegisterTabs: return answer(msg, d->tabs);
    case attr::RegisterMultiline: return answer(msg, d->multiline);
    case attr::RegisterPlainBG: return answer(msg, d->plainBG);
    case attr::RegisterHover: return answer(msg, Word(SWord(d->hover)));
    case attr::RegisterTabRows:
        return answer(msg, Word(!d->tabs ? 0 : sideways(d) ? 1 : tabRows(d, d->wrapWidth).size()));
    }
    return doSuperMethodA(cls, object, msg);
}

Word registerSetTitle(Class *, Object *object, RegisterData *d, const Word *msg)
{
    if (SWord(msg[1]) < 0 || SWord(msg[1]) >= d->titles.size()) return 0;
    replaceTitle(d, long(msg[1]), reinterpret_cast<const char *>(msg[2]));
    // Inside a change bracket the layout at its end shows the new title.
    if (d->changes == 0) contentChanged(object);
    return 1;
}

Word registerInitChange(Class *cls, Object *object, RegisterData *d, const Word *msg)
{
    ++d->changes;
    return doSuperMethodA(cls, object, msg);
}

// The end of a change bracket. Pages added or removed one by one (each in a
// bracket of its own) would lay the window out and draw it once per page, at
// a cost that grows with the pages there are: in an open window the last
// bracket is held open instead, and its end comes once from the application's
// next pass, for all the changes made until then. An end with only the held
// bracket open is that pass's (or one too many): the window is laid out.
Word registerExitChange(Class *cls, Object *object, RegisterData *d, const Word *msg)
{
    if (d->changes == 1 && !d->held) {
        Object *window = windowOf(object), *app = applicationOf(object);
        if (window && app && getOr(window, attr::WinOpen, 0)) {
            d->held = true;
            doMethod(app, method::AppPushMethod, object, 1, method::GroupExitChange);
            return 0;
        }
    }
    if (d->changes == 1) d->held = false;
    if (d->changes > 0) --d->changes;
    return doSuperMethodA(cls, object, msg);
}

// One number, so scripts and tests can ask: the tab's left, top, width
// or height (part 0 to 3) inside the register; -1 for no such tab.
Word registerTabBox(Class *, Object *object, RegisterData *d, const Word *msg)
{
    const std::vector<Rect> boxes = tabBoxes(object, d);
    const SWord index = SWord(msg[1]);
    if (index < 0 || size_t(index) >= boxes.size() || !d->tabs || msg[2] > 3) return Word(SWord(-1));
    const Rect &b = boxes[size_t(index)];
    const int parts[] = {b.x, b.y, b.width, b.height};
    return Word(SWord(parts[msg[2]]));
}

// A tab by its title: the page it shows and the tab's box.
Word registerItemPlace(Class *, Object *object, RegisterData *d, const Word *msg)
{
    auto *q = reinterpret_cast<ItemQuery *>(msg[1]);
    if (!q->label || !d->tabs) return 0;
    const std::vector<Rect> boxes = tabBoxes(object, d);
    const Rect at = objectBox(object);
    for (size_t i = 0; i < boxes.size() && i < object->children.size(); ++i) {
        if (!showsText(d->titles.texts[i].c_str(), q->label)) continue;
        q->object = object->children[i];
        q->box = Rect{at.x + boxes[i].x, at.y + boxes[i].y, boxes[i].width, boxes[i].height};
        return 1;
    }
    return 0;
}

// A page joins with a title of its own.
Word registerAddPage(Class *cls, Object *object, RegisterData *d, const Word *msg)
{
    const long active = long(getOr(object, attr::GroupActivePage, 0));
    const bool hadPages = !object->children.empty();
    const Word done = doSuperMethodA(cls, object, msg);
    if (!done) return done;
    const long index = childIndex(object, reinterpret_cast<Object *>(msg[1]));
    titleAdded(d, index);
    // A page put in front of the one on show moves it on by one: the same page stays.
    if (hadPages && index <= active) setQuiet(object, attr::GroupActivePage, Word(active + 1));
    return done;
}

Word registerRemovePage(Class *cls, Object *object, RegisterData *d, const Word *msg)
{
    const long index = childIndex(object, reinterpret_cast<Object *>(msg[1]));
    const Word done = doSuperMethodA(cls, object, msg);
    if (done) {
        titleRemoved(d, index);
        if (d->hover >= d->titles.size()) d->hover = -1;
    }
    return done;
}

constexpr MethodRow<RegisterData> kMethods[] = {
    {method::New, registerNew},
    {method::Dispose, destroyData<RegisterData>},
    {method::AskMinMax, registerAskMinMax},
    {method::Setup, registerSetup},
    {method::Draw, registerDraw},
    {method::HandleEvent, registerHandleEvent},
    {method::Set, registerSet},
    {method::Get, registerGet},
    {method::RegisterSetTitle, registerSetTitle},
    {method::GroupInitChange, registerInitChange},
    {method::GroupExitChange, registerExitChange},
    {method::GroupExitChange2, registerExitChange},
    {method::RegisterTabBox, registerTabBox},
    {kMethodItemPlace, registerItemPlace},
    {method::AddMember, registerAddPage},
    {method::FamilyAddTail, registerAddPage},
    {method::FamilyAddHead, registerAddPage},
    {method::FamilyInsert, registerAddPage},
    {method::RemMember, registerRemovePage},
    {method::FamilyRemove, registerRemovePage},
};

constexpr Dispatcher dispatch = dispatchByTable<RegisterData, kMethods>;

} // namespace

extern const ClassDef kRegisterClass = {"Register.mui", "Group.mui", sizeof(RegisterData), dispatch, false, 0};

} // namespace tk
