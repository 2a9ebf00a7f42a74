// The bridge to the desktop's accessibility bus: deciding whether to start it
// (and following the session bus's word when it may be turned on later),
// the ATK utility calls it asks of a toolkit (the root object, global event
// listeners as signal emission hooks), and serving GLib's main context from
// the layer's pump. Nothing here runs on a thread of its own: the desktop's
// watcher sleeps on the context's file descriptors beside the display's and
// wakes the pump, which dispatches what is ready.
#include "a11y/a11y.h"

#include "a11y/accessible.h"
#include "a11y/events.h"
#include "a11y/upcalls.h"

#include <atk-bridge.h>
#include <atk/atk.h>
#include <dbus/dbus.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace tk {

namespace {

int state = -1; // -1 not decided, 0 off, 1 running, 2 off but following whether it is turned on

bool envSays(const char *name, const char *value)
{
    const char *v = std::getenv(name);
    return v && std::strcmp(v, value) == 0;
}

// The session bus's word on the accessibility bus while the bridge is off:
// a private connection that hears IsEnabled change (its descriptor joins the
// desktop watcher's wait, so it costs nothing until a signal comes).
DBusConnection *statusWatch = nullptr;

constexpr const char *kStatusMatch = "type='signal',sender='org.a11y.Bus',path='/org/a11y/bus',"
                                     "interface='org.freedesktop.DBus.Properties',member='PropertiesChanged',"
                                     "arg0='org.a11y.Status'";

void closeConnection(DBusConnection *&bus)
{
    if (!bus) return;
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    bus = nullptr;
}

// IsEnabled read from a variant (a Get's answer or a PropertiesChanged entry).
bool enabledIn(DBusMessageIter *variant)
{
    DBusMessageIter inner;
    dbus_message_iter_recurse(variant, &inner);
    dbus_bool_t on = FALSE;
    if (dbus_message_iter_get_arg_type(&inner) != DBUS_TYPE_BOOLEAN) return false;
    dbus_message_iter_get_basic(&inner, &on);
    return on;
}

// Asks the session bus whether the accessibility bus is enabled. The
// connection stays open (`*watch`) to hear it turned on later when it is not;
// it is closed when it is, or when the bus cannot be asked.
bool busEnabled(DBusConnection **watch)
{
    const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    DBusError error;
    dbus_error_init(&error);
    DBusConnection *bus = dbus_connection_open_private(address, &error);
    bool enabled = false, asked = false;
    if (bus && dbus_bus_register(bus, &error)) {
        dbus_connection_set_exit_on_disconnect(bus, FALSE);
        // Listening before asking: a change between the two is heard.
        dbus_bus_add_match(bus, kStatusMatch, nullptr);
        DBusMessage *ask =
            dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get");
        const char *interface = "org.a11y.Status", *property = "IsEnabled";
        DBusMessage *reply = nullptr;
        if (ask &&
            dbus_message_append_args(ask, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID))
            reply = dbus_connection_send_with_reply_and_block(bus, ask, 2000, &error);
        DBusMessageIter it;
        if (reply && dbus_message_iter_init(reply, &it) && dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_VARIANT) {
            asked = true;
            enabled = enabledIn(&it);
        }
        if (reply) dbus_message_unref(reply);
        if (ask) dbus_message_unref(ask);
    }
    dbus_error_free(&error);
    if (asked && !enabled)
        *watch = bus;
    else
        closeConnection(bus);
    return enabled;
}

// Whether a PropertiesChanged of org.a11y.Status says IsEnabled is now true.
bool turnsOn(DBusMessage *message)
{
    if (!dbus_message_is_signal(message, "org.freedesktop.DBus.Properties", "PropertiesChanged")) return false;
    DBusMessageIter it, entries, entry;
    if (!dbus_message_iter_init(message, &it) || !dbus_message_iter_next(&it) ||
        dbus_message_iter_get_arg_type(&it) != DBUS_TYPE_ARRAY)
        return false;
    bool on = false;
    for (dbus_message_iter_recurse(&it, &entries); dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY;
         dbus_message_iter_next(&entries)) {
        dbus_message_iter_recurse(&entries, &entry);
        const char *name = nullptr;
        if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING) continue;
        dbus_message_iter_get_basic(&entry, &name);
        if (std::strcmp(name, "IsEnabled") == 0 && dbus_message_iter_next(&entry) &&
            dbus_message_iter_get_arg_type(&entry) == DBUS_TYPE_VARIANT)
            on = enabledIn(&entry);
    }
    return on;
}

// Reads what the session bus said (without waiting): true when the
// accessibility bus was turned on. A lost connection ends the following.
bool heardTurnedOn()
{
    bool on = false;
    dbus_connection_read_write(statusWatch, 0);
    while (DBusMessage *message = dbus_connection_pop_message(statusWatch)) {
        on = turnsOn(message) || on;
        dbus_message_unref(message);
    }
    if (!dbus_connection_get_is_connected(statusWatch)) {
        closeConnection(statusWatch);
        state = 0;
    }
    return on;
}

// Global event listeners: "Toolkit:Type:signal" (or "window:signal", the
// window interface's) as an emission hook on that signal.
struct Listener {
    guint signal;
    gulong hook;
};
std::map<guint, Listener> listeners;
guint nextListener = 1;

guint addListener(GSignalEmissionHook listener, const gchar *eventType)
{
    gchar **parts = g_strsplit(eventType, ":", 3);
    GType type = 0;
    const char *signal = nullptr;
    if (parts[0] && parts[1]) {
        if (std::strcmp(parts[0], "window") == 0) {
            type = ATK_TYPE_WINDOW, signal = parts[1];
        } else if (parts[2]) {
            type = g_type_from_name(parts[1]), signal = parts[2];
        }
    }
    guint id = 0;
    if (type) {
        // A signal is found only once its class or interface was made.
        gpointer klass = G_TYPE_IS_INTERFACE(type) ? g_type_default_interface_ref(type) : g_type_class_ref(type);
        const guint signalId = g_signal_lookup(signal, type);
        if (signalId) {
            const gulong hook = g_signal_add_emission_hook(signalId, 0, listener, nullptr, nullptr);
            id = nextListener++;
            listeners[id] = {signalId, hook};
        }
        (void)klass; // kept referenced: the hook needs the signal for the process's life
    }
    g_strfreev(parts);
    return id;
}

void removeListener(guint id)
{
    const auto it = listeners.find(id);
    if (it == listeners.end()) return;
    g_signal_remove_emission_hook(it->second.signal, it->second.hook);
    listeners.erase(it);
}

AtkObject *root() { return a11yRoot(); }
const gchar *toolkitName() { return "kestrune"; }
const gchar *toolkitVersion() { return "1.0"; }

void installUtility()
{
    auto *util = static_cast<AtkUtilClass *>(g_type_class_ref(ATK_TYPE_UTIL));
    util->add_global_event_listener = addListener;
    util->remove_global_event_listener = removeListener;
    util->get_root = root;
    util->get_toolkit_name = toolkitName;
    util->get_toolkit_version = toolkitVersion;
}

// Dispatches what is ready on the context (without waiting), in rounds, and
// answers the descriptors and timeout of the next wait; timeout 0 when work
// is still ready after the rounds.
void serveContext(std::vector<pollfd> *wait, int *timeoutMs)
{
    GMainContext *context = g_main_context_default();
    if (!g_main_context_acquire(context)) return;
    std::vector<GPollFD> fds(16);
    int timeout = 0;
    for (int round = 0; round < 16; ++round) {
        gint priority = 0;
        g_main_context_prepare(context, &priority);
        gint count = 0;
        while ((count = g_main_context_query(context, priority, &timeout, fds.data(), gint(fds.size()))) >
               gint(fds.size()))
            fds.resize(size_t(count));
        std::vector<pollfd> now(static_cast<size_t>(count));
        for (gint i = 0; i < count; ++i) now[size_t(i)] = {fds[size_t(i)].fd, short(fds[size_t(i)].events), 0};
        if (count) poll(now.data(), nfds_t(count), 0);
        for (gint i = 0; i < count; ++i) fds[size_t(i)].revents = gushort(now[size_t(i)].revents);
        if (!g_main_context_check(context, priority, fds.data(), count)) {
            if (wait) {
                for (pollfd &p : now) p.revents = 0;
                *wait = now;
            }
            if (timeoutMs) *timeoutMs = timeout;
            g_main_context_release(context);
            return;
        }
        g_main_context_dispatch(context);
    }
    if (timeoutMs) *timeoutMs = 0;
    g_main_context_release(context);
}

} // namespace

bool a11yRunning() { return state == 1; }

namespace {

bool startBridge()
{
    closeConnection(statusWatch);
    state = 0;
    installUtility();
    a11yRoot();
    if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) return false;
    state = 1;
    return true;
}

// While the bridge is off but may be turned on: starts it when the session bus said so.
void followStatus()
{
    if (state == 2 && heardTurnedOn()) startBridge();
}

} // namespace

bool a11yStart()
{
    if (state >= 0) return state == 1;
    state = 0;
    if (envSays("NO_AT_BRIDGE", "1") || envSays("GTK_A11Y", "none") || envSays("KESTRUNE_A11Y", "0")) return false;
    const char *session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!session || !*session) {
        // No session bus to ask (asking would launch one): the bridge finds the bus itself when the
        // environment or the display names one.
        const char *named = std::getenv("AT_SPI_BUS_ADDRESS");
        if ((named && *named) || kA11yUpcalls.busOnDisplay()) return startBridge();
        return false;
    }
    if (!busEnabled(&statusWatch)) {
        if (statusWatch) state = 2;
        return false;
    }
    return startBridge();
}

void a11yServe()
{
    followStatus();
    if (state != 1) return;
    serveContext(nullptr, nullptr);
    reportChanges();
}

bool a11yPollSet(std::vector<pollfd> &fds, int &timeoutMs)
{
    followStatus();
    fds.clear();
    timeoutMs = -1;
    int fd = -1;
    if (state == 2 && dbus_connection_get_unix_fd(statusWatch, &fd)) {
        fds.push_back({fd, POLLIN, 0});
        return true;
    }
    if (state != 1) return false;
    serveContext(&fds, &timeoutMs);
    return true;
}

} // namespace tk
