// Start-up and tear-down of the plugin and of its script library, and the
// display adapter entries the plugin answers without a display of its own.
#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/toolkit_link.h"
#include "../core/vocabulary.h"
#include "../description/levels.h"
#include "../description/record_freeing.h"
#include "../widgets/about_logo.h"
#include "../widgets/about_window.h"
#include "../widgets/html_history.h"
#include "../widgets/pageview.h"
#include "../widgets/private_classes.h"
#include "entries.h"
#include "event_loop.h"

#include <expat.h>

// The version string, kept in the file's read-only data.
extern "C" __attribute__((used, visibility("hidden"))) const char fl_version_string[] =
    "$VER: ferrolin.kpl 1.2 (22.09.17) [MorphOS]";

FlPlugin fl;

void fl_register_errors();
int fl_event_converter(ScriptState *state, KsEventType *type, void *record);

namespace {

// The libraries the plugin works with must answer: the widget layer and expat.
bool libraries_usable()
{
    int version = 0, revision = 0;
    fl_toolkit_version(&version, &revision);
    return version > 0 && XML_ExpatVersion() != nullptr;
}

// The services every part of the plugin calls: a host without one of them
// cannot run it. Checked here once, so that no command needs to.
bool services_usable(const HostApi *api)
{
    if (!api->system || !api->runtime || !api->runtime->compareNoCase) return false;
    const KsSystemServices &s = *api->system;
    return s.queryInfo && s.registerError && s.setErrorString && s.setErrorNumber && s.allocMem && s.freeMem &&
           s.registerHook && s.convertText && s.freeText && s.registerEventType;
}

// The host's event queue, callbacks and signals: a host with all of them
// delivers the plugin's events; one without (a unit test's stand-in) runs
// the plugin without any.
bool host_events(const KsSystemServices &s)
{
    return s.postEvent && s.cancelEvents && s.pushEventHandler && s.applicationRequest && s.lastCallError &&
           s.waitSignals && s.raiseSignals && s.takeSignals && s.peekSignals;
}

void utf8_hook(int, intptr_t value, void *) { fl.utf8 = value ? 1 : 0; }

} // namespace

int InitPlugin(PluginInfo *info, const HostApi *api, const char *)
{
    if (!info) return 0;
    int hostVersion = info->hostVersion, hostRevision = info->hostRevision;
    if (hostVersion < 5 || (hostVersion == 5 && hostRevision < 2)) return 0;

    if (!libraries_usable()) return 0;
    fl.librariesOpen = 1;

    info->capabilities = KS_CAP_LIBRARY | KS_CAP_EXTRA_400 | KS_CAP_DISPLAY | KS_CAP_EXTRA_20000; // 0x20C02
    info->version = 1;
    info->revision = 2;
    info->hostVersion = 6;
    info->hostRevision = 1;
    info->name = "Ferrolin";
    info->moduleName = "ferrolin";
    info->author = "The Ferrolin developers";
    info->description = "The Cross-Platform GUI Toolkit for Kestrune";
    info->legal = "Free to use and to pass on";
    info->url = "";
    info->date = "22.09.17";
    info->reserved = 0;
    info->guide = "Ferrolin:Docs/Ferrolin.guide";
    fl.info = info;
    fl.utf8 = hostVersion > 6;

    fl.api = api;
    if (!api) return 1;
    if (!services_usable(api)) return 0;
    fl.hostEvents = host_events(*api->system);

    int version = 0, revision = 0;
    fl_toolkit_version(&version, &revision);
    fl.version4 = version > 20 || (version == 20 && revision > 5500);

    fl_register_errors();
    fl_use_system_charset();

    fl.eventType = fl_system().registerEventType("Ferrolin", fl_event_converter);
    if (!fl.eventType) return 0;
    fl_use_host_signals(true);

    if (api->version > 6) fl_system().registerHook(KS_HOOK_UTF8_MODE, utf8_hook, nullptr);

    if (fl.version4) fl_use_version4_pageview_tags();

    if (!fl_link_class_tables()) return 0;
    fl_levels[0].typeBit = FL_KIND_ROOT;
    return 1;
}

void ClosePlugin()
{
    if (fl.api) fl_use_host_signals(false);
    fl.librariesOpen = 0;
    fl.paletteLibraryOpen = 0;
}

int InitLibrary(ScriptState *state)
{
    if (!fl.api) return KS_ERR_USAGE; // the host kept no services: there is nothing to build with
    // The host starts the library with the script's main state, which lives until FreeLibrary: callbacks and
    // the release of script references run on it, never on the state of the command that made the application
    // (a coroutine's, which may be collected first).
    fl.state = state;
    if (!fl_create_private_classes()) return fl_error(FL_ERR_CUSTOM_CLASS);
    fl.classesExist = 1;
    return 0;
}

void FreeLibrary(ScriptState *)
{
    fl_free_everything();
    fl_delete_html_history_class();
    fl_free_about_window_class();
    fl_free_about_logo();
    if (fl.classesExist) fl_delete_private_classes();
    fl.classesExist = 0;
    fl.state = nullptr;
}

uint32_t GetExtensions(uint32_t capability) { return capability == KS_CAP_LIBRARY ? 4 : 0; }
