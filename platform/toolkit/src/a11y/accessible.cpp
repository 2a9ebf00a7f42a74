// The accessible object type and the registry of those made. The type is an
// AtkObject subclass with Component; a subclass of it per set of further
// interfaces (made when first needed), so an object offers exactly the
// interfaces its row in the role table gives it.
#include "a11y/accessible.h"

#include "a11y/html_document.h"
#include "a11y/names.h"
#include "a11y/roles.h"
#include "a11y/states.h"
#include "a11y/upcalls.h"
#include "base/class_support.h"
#include "base/world.h"
#include "toolkit/tree.h"

#include <cstdio>
#include <map>
#include <unordered_map>

namespace tk {

namespace {

// Holds the single application accessible, one accessible per layer object and one per (list, row)
// pair. Each map entry owns the reference that g_object_new gave it. Keys are addresses, so
// serials are compared to catch a later object at the same address. Because std::map orders by
// object and then by row, all the rows of one list lie together for forgetRows.
struct Registry {
    AtkObject *root = nullptr;
    std::unordered_map<Object *, AtkObject *> objects;
    std::map<std::pair<Object *, long>, AtkObject *> rows;
};

Registry &registry()
{
    // Built on the first call and kept for the life of the process.
    static Registry r;
    return r;
}

// Set by classInit so that finalize can chain up to AtkObject's finalize.
AtkObjectClass *parentClass = nullptr;

// ATK getters hand out borrowed strings, so each answer lives in the accessible's slot until the
// next answer replaces it or finalize frees it.
const gchar *keep(gchar **slot, const std::string &text)
{
    g_free(*slot);
    *slot = g_strdup(text.c_str());
    return *slot;
}

std::vector<Object *> shownWindows()
{
    std::vector<Object *> windows;
    kA11yUpcalls.shownWindows(windows);
    return windows;
}

// A window counts as modal only when the desktop can place it and says so; it is not modal when
// placeOf fails.
bool isModal(Object *window)
{
    DesktopPlace place;
    return kA11yUpcalls.placeOf(window, &place) && place.modal;
}

// The children of an accessible: windows, objects or rows.
long childCount(TkAccessible *a)
{
    // Rows and defunct accessibles never have children.
    if (a->defunct || a->row >= 0) return 0;
    // The application counts its shown windows plus one for the requester dialog while it is on
    // show, so 2 windows and a requester give 3. This matches the order refChild hands them out.
    if (!a->object) return long(shownWindows().size()) + (requesterDialog() ? 1 : 0);
    Object *o = liveObjectOf(&a->parent);
    if (!o) return 0;
    // An html view counts its items. A list or tree counts its rows, since rowCount is -1 for
    // anything else. Any other object counts its exposed children.
    if (isA(o, kHtmlviewClass)) return htmlItemCount(o);
    const long rows = rowCount(o);
    return rows >= 0 ? rows : long(exposedChildren(o).size());
}

const gchar *getName(AtkObject *accessible)
{
    TkAccessible *a = asTk(accessible);
    // Defunct accessibles also have a null object, so the defunct flag is what marks the
    // application. The application is named after the program, or "kestrune" when the program name
    // is empty.
    if (!a->object && !a->defunct) {
        const std::string &program = world().desktop.programName;
        return keep(&a->name, program.empty() ? "kestrune" : program);
    }
    Object *o = liveObjectOf(accessible);
    // A gone object answers with an empty name rather than a null one.
    if (!o) return keep(&a->name, "");
    return keep(&a->name, a->row >= 0 ? rowTextOf(o, a->row) : nameOf(o));
}

const gchar *getDescription(AtkObject *accessible)
{
    TkAccessible *a = asTk(accessible);
    Object *o = liveObjectOf(accessible);
    // Rows and gone objects answer with an empty description.
    return keep(&a->description, o && a->row < 0 ? descriptionOf(o) : std::string());
}

AtkObject *getParent(AtkObject *accessible)
{
    TkAccessible *a = asTk(accessible);
    // Both the application and defunct accessibles have no parent.
    if (!a->object) return nullptr;
    Object *o = liveObjectOf(accessible);
    if (!o) return nullptr;
    // A row's parent is the accessible of its list or tree.
    if (a->row >= 0) return accessibleOf(o);
    if (isA(o, kWindowClass)) return a11yRoot();
    // Ancestors that are not exposed are skipped, so an object hangs on its nearest exposed
    // ancestor, or on the application when it has none.
    for (Object *p = o->parent; p; p = p->parent)
        if (exposed(p)) return accessibleOf(p);
    return a11yRoot();
}

gint getChildCount(AtkObject *accessible) { return gint(childCount(asTk(accessible))); }

AtkObject *refChild(AtkObject *accessible, gint index)
{
    TkAccessible *a = asTk(accessible);
    // A negative index, a defunct accessible or a row has no child to give.
    if (index < 0 || a->defunct || a->row >= 0) return nullptr;
    AtkObject *child = nullptr;
    if (!a->object) {
        const std::vector<Object *> windows = shownWindows();
        // The message requester on show comes after the windows.
        child = size_t(index) < windows.size()    ? accessibleOf(windows[size_t(index)])
                : size_t(index) == windows.size() ? requesterDialog()
                                                  : nullptr;
    } else if (Object *o = liveObjectOf(accessible)) {
        if (isA(o, kHtmlviewClass)) {
            child = htmlItemAt(o, index);
        } else if (rowCount(o) >= 0) {
            if (index < rowCount(o)) child = rowAccessibleOf(o, index);
        } else {
            const std::vector<Object *> children = exposedChildren(o);
            if (size_t(index) < children.size()) child = accessibleOf(children[size_t(index)]);
        }
    }
    // ref_child returns a new reference, while the registry keeps its own.
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

gint getIndexInParent(AtkObject *accessible)
{
    TkAccessible *a = asTk(accessible);
    Object *o = liveObjectOf(accessible);
    if (!o) return -1;
    // A row's index is its row number.
    if (a->row >= 0) return gint(a->row);
    std::vector<Object *> siblings;
    // Siblings are gathered the same way the parent lists its children, so this index agrees with
    // refChild on the parent.
    if (isA(o, kWindowClass)) {
        siblings = shownWindows();
    } else {
        Object *p = o->parent;
        while (p && !exposed(p)) p = p->parent;
        if (p) siblings = exposedChildren(p);
    }
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i] == o) return gint(i);
    // An object missing from its parent's list answers -1.
    return -1;
}

AtkRole getRole(AtkObject *accessible)
{
    TkAccessible *a = asTk(accessible);
    if (!a->object && !a->defunct) return ATK_ROLE_APPLICATION;
    Object *o = liveObjectOf(accessible);
    // Gone objects report ATK_ROLE_INVALID.
    if (!o) return ATK_ROLE_INVALID;
    // The modal flag matters only for windows; every other object is asked about as non-modal.
    return a->row >= 0 ? rowRoleOf(o) : roleOf(o, isA(o, kWindowClass) && isModal(o));
}

AtkStateSet *refStateSet(AtkObject *accessible)
{
    AtkStateSet *set = atk_state_set_new();
    TkAccessible *a = asTk(accessible);
    Object *o = liveObjectOf(accessible);
    // The application answers with an empty state set.
    if (!a->object && !a->defunct) return set;
    if (!o)
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
    else if (a->row >= 0)
        addRowStates(set, o, a->row);
    else
        addStates(set, o);
    return set;
}

AtkAttributeSet *getAttributes(AtkObject *accessible)
{
    AtkAttributeSet *attributes = nullptr;
    TkAccessible *a = asTk(accessible);
    Object *o = liveObjectOf(accessible);
    // Only tree rows carry a "level" attribute. The set is newly allocated and the caller frees
    // it.
    if (o && a->row >= 0 && isA(o, kTreeClass))
        if (const auto *entry = reinterpret_cast<const TreeEntry *>(doMethod(o, method::TreeEntryAt, a->row))) {
            int level = 0;
            // The class's root holds the top-level entries: it has no folder of its own.
            for (const TreeEntry *e = entry->parent; e && e->parent; e = e->parent) ++level;
            auto *attribute = static_cast<AtkAttribute *>(g_malloc(sizeof(AtkAttribute)));
            attribute->name = g_strdup("level");
            attribute->value = g_strdup_printf("%d", level);
            attributes = g_slist_prepend(attributes, attribute);
        }
    return attributes;
}

void finalize(GObject *object)
{
    // Frees the three kept texts before chaining up; g_free accepts null for any text never set.
    TkAccessible *a = reinterpret_cast<TkAccessible *>(object);
    g_free(a->name);
    g_free(a->description);
    g_free(a->toldText);
    G_OBJECT_CLASS(parentClass)->finalize(object);
}

// Installs the overrides on the base type only. The types from typeWith pass no class initialiser,
// so they inherit all of these.
void classInit(gpointer klass, gpointer)
{
    parentClass = ATK_OBJECT_CLASS(g_type_class_peek_parent(klass));
    G_OBJECT_CLASS(klass)->finalize = finalize;
    AtkObjectClass *c = ATK_OBJECT_CLASS(klass);
    c->get_name = getName;
    c->get_description = getDescription;
    c->get_parent = getParent;
    c->get_n_children = getChildCount;
    c->ref_child = refChild;
    c->get_index_in_parent = getIndexInParent;
    c->get_role = getRole;
    c->ref_state_set = refStateSet;
    c->get_attributes = getAttributes;
}

void instanceInit(GTypeInstance *instance, gpointer)
{
    TkAccessible *a = reinterpret_cast<TkAccessible *>(instance);
    a->object = nullptr;
    a->serial = 0;
    // Row -1 means the accessible is not a row; make overwrites all three fields right after
    // construction.
    a->row = -1;
    a->name = a->description = nullptr;
    a->toldText = nullptr;
    a->defunct = false;
}

// A GLib interface initialiser calling one of ours with its interface's type.
template <class Iface, void (*kInit)(Iface *)> void adapt(gpointer iface, gpointer)
{
    // Adapts our typed initialiser to GLib's GInterfaceInitFunc signature.
    kInit(static_cast<Iface *>(iface));
}

GType baseType()
{
    static GType type = 0;
    // Registered once, on the first call. Component is added here, so every type from typeWith
    // offers it.
    if (!type) {
        const GTypeInfo info = {sizeof(TkAccessibleClass), nullptr, nullptr,      classInit, nullptr, nullptr,
                                sizeof(TkAccessible),      0,       instanceInit, nullptr};
        type = g_type_register_static(ATK_TYPE_OBJECT, "TkAccessible", &info, GTypeFlags(0));
        const GInterfaceInfo component = {adapt<AtkComponentIface, initComponent>, nullptr, nullptr};
        g_type_add_interface_static(type, ATK_TYPE_COMPONENT, &component);
    }
    return type;
}

// One entry per optional interface: its bit in the interface mask, its GType getter and its
// initialiser. Window has no initialiser of ours, so the type just gains the interface.
struct InterfaceRow {
    unsigned bit;
    GType (*type)();
    GInterfaceInitFunc init;
};

// clang-format off
const InterfaceRow kInterfaces[] = {
    {kIfaceAction,       atk_action_get_type,        adapt<AtkActionIface, initAction>},
    {kIfaceText,         atk_text_get_type,          adapt<AtkTextIface, initText>},
    {kIfaceEditableText, atk_editable_text_get_type, adapt<AtkEditableTextIface, initEditableText>},
    {kIfaceValue,        atk_value_get_type,         adapt<AtkValueIface, initValue>},
    {kIfaceSelection,    atk_selection_get_type,     adapt<AtkSelectionIface, initSelection>},
    {kIfaceTable,        atk_table_get_type,         adapt<AtkTableIface, initTable>},
    {kIfaceWindow,       atk_window_get_type,        nullptr},
};
// clang-format on

// The type with Component and the interfaces in `bits`.
GType typeWith(unsigned bits)
{
    // One registered type per mask, cached by mask. With kIfaceCount bits the table has
    // 2^kIfaceCount entries.
    static GType types[1u << kIfaceCount] = {};
    // Bits beyond the known interfaces are dropped so the index stays inside the table.
    bits &= (1u << kIfaceCount) - 1;
    if (!types[bits]) {
        char name[32];
        // GType names must be unique, so the mask goes into the name; mask 5 gives
        // "TkAccessible5".
        std::snprintf(name, sizeof name, "TkAccessible%u", bits);
        const GTypeInfo info = {sizeof(TkAccessibleClass), nullptr, nullptr, nullptr, nullptr, nullptr,
                                sizeof(TkAccessible),      0,       nullptr, nullptr};
        types[bits] = g_type_register_static(baseType(), name, &info, GTypeFlags(0));
        for (const InterfaceRow &row : kInterfaces)
            if (bits & row.bit) {
                const GInterfaceInfo info = {row.init, nullptr, nullptr};
                g_type_add_interface_static(types[bits], row.type(), &info);
            }
    }
    return types[bits];
}

AtkObject *make(unsigned bits, Object *object, long row)
{
    auto *a = static_cast<TkAccessible *>(g_object_new(typeWith(bits), nullptr));
    a->object = object;
    // The serial is recorded at creation so that later checks can tell a new object at this
    // address from this one. The application's serial is 0.
    a->serial = object ? object->serial : 0;
    a->row = row;
    atk_object_initialize(&a->parent, nullptr);
    // Returned holding the single reference from g_object_new, which whoever stores it keeps.
    return &a->parent;
}

void makeDefunct(AtkObject *accessible)
{
    TkAccessible *a = asTk(accessible);
    a->defunct = true;
    // Clearing the object makes liveObjectOf answer null from now on.
    a->object = nullptr;
}

} // namespace

TkAccessible *asTk(AtkObject *accessible) { return reinterpret_cast<TkAccessible *>(accessible); }

AtkObject *a11yRoot()
{
    Registry &r = registry();
    // Made with an empty mask, so it offers Component only. It is never released.
    if (!r.root) r.root = make(0, nullptr, -1);
    return r.root;
}

bool exposed(Object *object)
{
    if (!isAlive(object)) return false;
    return isA(object, kAreaClass) || isA(object, kWindowClass) || isA(object, kMenustripClass) ||
           isA(object, kMenuClass) || isA(object, kMenuitemClass);
}

std::vector<Object *> exposedChildren(Object *object)
{
    std::vector<Object *> children;
    for (Object *child : object->children)
        if (exposed(child)) children.push_back(child);
    // A window's menu strip may belong to its application: it shows in the window all the same.
    if (isA(object, kWindowClass)) {
        // getOr's default of 0 gives a null strip for a window without a menu strip.
        auto *strip = reinterpret_cast<Object *>(getOr(object, attr::WinMenustrip, 0));
        // The strip is put first, unless it is already among the children.
        if (exposed(strip) && std::find(children.begin(), children.end(), strip) == children.end())
            children.insert(children.begin(), strip);
    }
    return children;
}

long rowCount(Object *object)
{
    // A list or tree lacking the attribute counts 0 rows, which is still distinct from -1.
    if (isA(object, kTreeClass)) return long(getOr(object, attr::TreeRows, 0));
    if (isA(object, kListClass)) return long(getOr(object, attr::ListEntries, 0));
    return -1;
}

AtkObject *knownAccessibleOf(Object *object)
{
    Registry &r = registry();
    const auto it = r.objects.find(object);
    if (it == r.objects.end()) return nullptr;
    if (asTk(it->second)->serial == object->serial) return it->second;
    // A later object at a gone one's address.
    makeDefunct(it->second);
    g_object_unref(it->second);
    r.objects.erase(it);
    return nullptr;
}

AtkObject *accessibleOf(Object *object)
{
    if (!exposed(object)) return nullptr;
    if (AtkObject *known = knownAccessibleOf(object)) return known;
    // The interface mask picks the subclass, so the accessible offers exactly those interfaces.
    const unsigned interfaces = interfacesOf(object);
    AtkObject *a = make(interfaces, object, -1);
    // Text-changed events say which span changed since the text clients could read so far.
    if (interfaces & kIfaceText) {
        // Seeds the told text with the current text, so the first text-changed event measures its
        // span against what clients could already read.
        const std::string text = textOf(object);
        asTk(a)->toldText = g_strdup(text.c_str());
    }
    registry().objects[object] = a;
    return a;
}

AtkObject *rowAccessibleOf(Object *list, long row)
{
    Registry &r = registry();
    // operator[] inserts an empty slot for a pair not seen before.
    AtkObject *&slot = r.rows[{list, row}];
    // A slot whose serial differs belonged to an earlier list at this address.
    if (slot && asTk(slot)->serial != list->serial) {
        makeDefunct(slot);
        g_object_unref(slot);
        slot = nullptr;
    }
    // Rows offer only Action, besides Component.
    if (!slot) slot = make(kIfaceAction, list, row);
    return slot;
}

Object *liveObjectOf(AtkObject *accessible)
{
    TkAccessible *a = asTk(accessible);
    // The object is live only if it is still alive and its serial still matches the one recorded.
    if (a->defunct || !a->object || !isAlive(a->object) || a->object->serial != a->serial) return nullptr;
    return a->object;
}

AtkObject *forgetAccessible(Object *object)
{
    // Rows and html items are forgotten before the object itself.
    forgetRows(object);
    forgetHtmlItems(object);
    Registry &r = registry();
    const auto it = r.objects.find(object);
    if (it == r.objects.end()) return nullptr;
    AtkObject *a = it->second;
    // The entry leaves the registry, but its reference is not dropped here; it passes to the
    // caller.
    r.objects.erase(it);
    makeDefunct(a);
    return a;
}

void forgetRows(Object *list)
{
    Registry &r = registry();
    // Rows are never negative, so lower_bound at (list, -1) lands on this list's first row. The
    // loop stops at the first key of another list, and erase returns the next iterator.
    for (auto it = r.rows.lower_bound({list, -1}); it != r.rows.end() && it->first.first == list;) {
        makeDefunct(it->second);
        g_object_unref(it->second);
        it = r.rows.erase(it);
    }
}

} // namespace tk
