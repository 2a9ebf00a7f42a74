#include "a11y/html_document.h"

#include "a11y/accessible.h"
#include "base/class_support.h"
#include "html/reading.h"
#include "toolkit/htmlview.h"

#include <unordered_map>
#include <vector>

namespace tk {

namespace {

// What was read of one view: its page's reading and the items' accessibles made so far.
struct ViewReading {
    uint64_t serial = 0; // the view's, so a later object at its address is not taken for it
    html::Reading reading;
    std::vector<AtkObject *> items; // one slot per item of the reading; null until asked for
};

struct TkLink {
    AtkObject parent;
    Object *view;       // null once defunct
    uint64_t serial;    // the view's
    unsigned long page; // the page it is a link of
    long index;         // among the page's items
    gchar *name;        // the last name answered (ATK hands out borrowed texts)
};

struct TkLinkClass {
    AtkObjectClass parent;
};

std::unordered_map<Object *, ViewReading> &readings()
{
    static std::unordered_map<Object *, ViewReading> r;
    return r;
}

void dropLinks(ViewReading &v)
{
    for (AtkObject *link : v.items)
        if (link) {
            reinterpret_cast<TkLink *>(link)->view = nullptr;
            g_object_unref(link);
        }
    v.items.clear();
}

// The view's reading, brought up to date with its page; null for an object that is not a live view.
ViewReading *readingOf(Object *view)
{
    if (!isAlive(view) || !isA(view, kHtmlviewClass)) return nullptr;
    ViewReading &v = readings()[view];
    if (v.serial != view->serial) {
        dropLinks(v);
        v = ViewReading{};
        v.serial = view->serial;
    }
    const unsigned long before = v.reading.page;
    if (!doMethod(view, method::HtmlReading, reinterpret_cast<Word>(&v.reading))) return nullptr;
    if (v.reading.page != before) {
        // A new page: the old page's items are gone.
        dropLinks(v);
        v.items.assign(v.reading.items.size(), nullptr);
    }
    return &v;
}

TkLink *asLink(AtkObject *accessible) { return reinterpret_cast<TkLink *>(accessible); }

// The link's reading while its view shows its page, else null.
ViewReading *liveReadingOf(TkLink *link)
{
    if (!link->view) return nullptr;
    ViewReading *v = readingOf(link->view);
    if (!v || v->serial != link->serial || v->reading.page != link->page ||
        size_t(link->index) >= v->reading.items.size())
        return nullptr;
    return v;
}

AtkObjectClass *linkParentClass = nullptr;

const gchar *linkName(AtkObject *accessible)
{
    TkLink *link = asLink(accessible);
    ViewReading *v = liveReadingOf(link);
    g_free(link->name);
    link->name = g_strdup(v ? v->reading.items[size_t(link->index)].text.c_str() : "");
    return link->name;
}

AtkObject *linkParentOf(AtkObject *accessible)
{
    TkLink *link = asLink(accessible);
    return liveReadingOf(link) ? accessibleOf(link->view) : nullptr;
}

gint linkIndex(AtkObject *accessible)
{
    TkLink *link = asLink(accessible);
    return liveReadingOf(link) ? gint(link->index) : -1;
}

// The item's heading level; 0 for a link (and for a gone item).
int levelOf(TkLink *link)
{
    ViewReading *v = liveReadingOf(link);
    return v ? v->reading.items[size_t(link->index)].level : 0;
}

AtkRole linkRole(AtkObject *accessible) { return levelOf(asLink(accessible)) ? ATK_ROLE_HEADING : ATK_ROLE_LINK; }

// A heading's level, as the attribute "level".
AtkAttributeSet *linkAttributes(AtkObject *accessible)
{
    const int level = levelOf(asLink(accessible));
    if (!level) return nullptr;
    auto *attribute = static_cast<AtkAttribute *>(g_malloc(sizeof(AtkAttribute)));
    attribute->name = g_strdup("level");
    attribute->value = g_strdup_printf("%d", level);
    return g_slist_prepend(nullptr, attribute);
}

AtkStateSet *linkStates(AtkObject *accessible)
{
    AtkStateSet *set = atk_state_set_new();
    if (!liveReadingOf(asLink(accessible))) {
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    for (AtkStateType state : {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE, ATK_STATE_VISIBLE})
        atk_state_set_add_state(set, state);
    if (!levelOf(asLink(accessible))) atk_state_set_add_state(set, ATK_STATE_FOCUSABLE);
    return set;
}

// A link's actions: both follow it as a click does ("jump" is what screen readers ask of a link).
const char *const kLinkActions[][2] = {
    {"jump", "Follows the link"},
    {"click", "Follows the link"},
};

// A link has the actions, a heading none.
gint linkActionCount(AtkAction *action)
{
    TkLink *link = asLink(ATK_OBJECT(action));
    return liveReadingOf(link) && !levelOf(link) ? gint(G_N_ELEMENTS(kLinkActions)) : 0;
}

gboolean linkDo(AtkAction *action, gint i)
{
    TkLink *link = asLink(ATK_OBJECT(action));
    ViewReading *v = liveReadingOf(link);
    if (!v || i < 0 || i >= linkActionCount(action)) return FALSE;
    return doMethod(link->view, method::HtmlFollowLink, reinterpret_cast<Word>(&v->reading), Word(link->index)) ? TRUE
                                                                                                                : FALSE;
}

const gchar *linkActionName(AtkAction *action, gint i)
{
    return i >= 0 && i < linkActionCount(action) ? kLinkActions[i][0] : nullptr;
}

const gchar *linkActionDescription(AtkAction *action, gint i)
{
    return i >= 0 && i < linkActionCount(action) ? kLinkActions[i][1] : nullptr;
}

void linkActionInit(gpointer iface, gpointer)
{
    auto *a = static_cast<AtkActionIface *>(iface);
    a->do_action = linkDo;
    a->get_n_actions = linkActionCount;
    a->get_name = linkActionName;
    a->get_description = linkActionDescription;
}

void linkFinalize(GObject *object)
{
    g_free(asLink(ATK_OBJECT(object))->name);
    G_OBJECT_CLASS(linkParentClass)->finalize(object);
}

void linkClassInit(gpointer klass, gpointer)
{
    linkParentClass = ATK_OBJECT_CLASS(g_type_class_peek_parent(klass));
    G_OBJECT_CLASS(klass)->finalize = linkFinalize;
    AtkObjectClass *c = ATK_OBJECT_CLASS(klass);
    c->get_name = linkName;
    c->get_parent = linkParentOf;
    c->get_index_in_parent = linkIndex;
    c->get_role = linkRole;
    c->ref_state_set = linkStates;
    c->get_attributes = linkAttributes;
}

GType linkType()
{
    static GType type = 0;
    if (!type) {
        const GTypeInfo info = {sizeof(TkLinkClass), nullptr, nullptr, linkClassInit, nullptr, nullptr,
                                sizeof(TkLink),      0,       nullptr, nullptr};
        type = g_type_register_static(ATK_TYPE_OBJECT, "TkHtmlLink", &info, GTypeFlags(0));
        const GInterfaceInfo action = {linkActionInit, nullptr, nullptr};
        g_type_add_interface_static(type, ATK_TYPE_ACTION, &action);
    }
    return type;
}

} // namespace

std::string htmlTextOf(Object *view)
{
    ViewReading *v = readingOf(view);
    return v ? v->reading.text : std::string();
}

long htmlItemCount(Object *view)
{
    ViewReading *v = readingOf(view);
    return v ? long(v->items.size()) : 0;
}

AtkObject *htmlItemAt(Object *view, long index)
{
    ViewReading *v = readingOf(view);
    if (!v || index < 0 || size_t(index) >= v->items.size()) return nullptr;
    AtkObject *&slot = v->items[size_t(index)];
    if (!slot) {
        auto *link = static_cast<TkLink *>(g_object_new(linkType(), nullptr));
        link->view = view;
        link->serial = v->serial;
        link->page = v->reading.page;
        link->index = index;
        link->name = nullptr;
        atk_object_initialize(&link->parent, nullptr);
        slot = &link->parent;
    }
    return slot;
}

void forgetHtmlItems(Object *view)
{
    auto &r = readings();
    const auto it = r.find(view);
    if (it == r.end()) return;
    dropLinks(it->second);
    r.erase(it);
}

} // namespace tk
