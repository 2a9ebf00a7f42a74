// Whether SDL's start may launch a session bus. SDL connects to the session
// bus when its video starts, for input methods over IBus or Fcitx (the screen
// saver it could hold off is left alone: the presenter allows it). Where the
// environment names no session bus, libdbus runs dbus-launch to find the one
// of the display or start one: a program started and waited for before the
// first window, and a bus daemon left running when none was there. Such a bus
// serves SDL only when an input method can be reached through it: Fcitx asked
// for (SDL_IM_MODULE, XMODIFIERS) or IBus running (its address in the
// environment, or its address files in the user's configuration). Otherwise
// SDL starts with the session bus named as one libdbus cannot open, so it
// goes without at once; the name is taken back when SDL has started.
#include "presenter.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace tk {

namespace {

constexpr const char *kBusVariable = "DBUS_SESSION_BUS_ADDRESS";

const char *setting(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value ? value : nullptr;
}

bool exists(const std::string &path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

// Whether libdbus would launch a bus, and the bus could serve SDL's input methods.
bool launchServesNothing()
{
    if (setting(kBusVariable)) return false; // a bus of the session's: nothing is launched
    // libdbus takes the user's bus in the runtime folder before launching one.
    if (const char *runtime = setting("XDG_RUNTIME_DIR"); runtime && exists(std::string(runtime) + "/bus"))
        return false;
    if (setting("SDL_IM_MODULE") || setting("IBUS_ADDRESS")) return false;
    if (const char *modifiers = setting("XMODIFIERS");
        modifiers && (std::strstr(modifiers, "fcitx") || std::strstr(modifiers, "ibus")))
        return false;
    std::string config;
    if (const char *home = setting("XDG_CONFIG_HOME"))
        config = home;
    else if (const char *user = setting("HOME"))
        config = std::string(user) + "/.config";
    return config.empty() || !exists(config + "/ibus/bus");
}

} // namespace

bool sessionBusOff()
{
    if (!launchServesNothing()) return false;
    // A transport libdbus does not know: connecting fails at once.
    return setenv(kBusVariable, "disabled:", 1) == 0;
}

void sessionBusBack() { unsetenv(kBusVariable); }

} // namespace tk
