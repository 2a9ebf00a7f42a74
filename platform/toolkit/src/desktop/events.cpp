// The desktop's events as the layer's input: pointer presses, releases,
// moves and wheel turns at their place in the window, keys with their
// qualifiers, typed text, the window manager's close request, resizing,
// activation, iconification and files dropped from the desktop. Each becomes
// an action of the input queue, handled by the pump like the robot's.
#include "presenter.h"

#include "toolkit/attributes.h"
#include "toolkit/input.h"
#include "toolkit/layout.h"
#include "toolkit/object.h"
#include "world.h"

#include <cstring>

namespace tk {

namespace {

uint32_t qualifiers(Uint16 mod)
{
    static const struct {
        Uint16 sdl;
        uint32_t layer;
    } kQualifiers[] = {
        {KMOD_LSHIFT, kQualLShift}, {KMOD_RSHIFT, kQualRShift}, {KMOD_LCTRL, kQualControl},
        {KMOD_RCTRL, kQualControl}, {KMOD_LALT, kQualLAlt},     {KMOD_RALT, kQualRAlt},
        {KMOD_LGUI, kQualLCommand}, {KMOD_RGUI, kQualRCommand},
    };
    uint32_t q = 0;
    for (const auto &row : kQualifiers)
        if (mod & row.sdl) q |= row.layer;
    return q;
}

// Keys that type no text, by the names the layer's key handling knows.
const char *keyName(SDL_Keycode key)
{
    static const struct {
        SDL_Keycode sdl;
        const char *name;
    } kKeys[] = {
        {SDLK_RETURN, "return"}, {SDLK_KP_ENTER, "enter"}, {SDLK_TAB, "tab"},     {SDLK_ESCAPE, "escape"},
        {SDLK_BACKSPACE, "backspace"}, {SDLK_DELETE, "del"}, {SDLK_UP, "up"},     {SDLK_DOWN, "down"},
        {SDLK_LEFT, "left"},     {SDLK_RIGHT, "right"},  {SDLK_HELP, "help"},    {SDLK_F1, "f1"},
        {SDLK_F2, "f2"},         {SDLK_F3, "f3"},        {SDLK_F4, "f4"},        {SDLK_F5, "f5"},
        {SDLK_F6, "f6"},         {SDLK_F7, "f7"},        {SDLK_F8, "f8"},        {SDLK_F9, "f9"},
        {SDLK_F10, "f10"},       {SDLK_HOME, "home"},    {SDLK_END, "end"},      {SDLK_PAGEUP, "pageup"},
        {SDLK_PAGEDOWN, "pagedown"},
    };
    for (const auto &row : kKeys)
        if (row.sdl == key) return row.name;
    return nullptr;
}

Object *windowOfEvent(Presenter *p, Uint32 id)
{
    ShownWindow *s = shownBySdlId(p, id);
    return s ? liveWindow(s) : nullptr;
}

// Window coordinates of a place in the desktop window (which shows the
// inside of the layer's borders).
void toWindow(Object *window, int x, int y, int *wx, int *wy)
{
    *wx = x + int(SWord(getOr(window, attr::WinBorderLeft, 0)));
    *wy = y + int(SWord(getOr(window, attr::WinBorderTop, 0)));
}

InputEvent pointerAt(Object *window, InputEvent::Kind kind, uint32_t code, int x, int y, Uint32 timestamp)
{
    InputEvent e;
    e.kind = kind;
    e.code = code;
    e.qualifier = qualifiers(Uint16(SDL_GetModState()));
    toWindow(window, x, y, &e.x, &e.y);
    e.timeMs = timestamp ? timestamp : 1;
    return e;
}

uint32_t buttonCode(Uint8 button, bool down)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return down ? kSelectDown : kSelectUp;
    case SDL_BUTTON_RIGHT: return down ? kMenuDown : kMenuUp;
    case SDL_BUTTON_MIDDLE: return down ? kMiddleDown : kMiddleUp;
    }
    return 0;
}

// Moves with no button down come in floods: one waiting move is enough.
bool replaceWaitingMove(Object *window, const InputEvent &e)
{
    World &w = world();
    if (w.input.empty()) return false;
    InputAction *last = w.input.back();
    if (last->kind != InputAction::Pointer || last->event.kind != InputEvent::Move || last->target.object != window)
        return false;
    last->event = e;
    return true;
}

void windowEvent(Presenter *p, const SDL_WindowEvent &ev)
{
    ShownWindow *s = shownBySdlId(p, ev.windowID);
    Object *window = s ? liveWindow(s) : nullptr;
    if (!window) return;
    switch (ev.event) {
    case SDL_WINDOWEVENT_CLOSE: closeWindow(Target::of(window)); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // The window manager's state, not input: it holds even for a sleeping window.
        s->active = true;
        if (!getOr(window, attr::WinActivate, 0)) set(window, attr::WinActivate, 1);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // The inside of the borders is the root and the window's margin.
        const long w = long(ev.data1) - 2 * kWindowMargin, h = long(ev.data2) - 2 * kWindowMargin;
        resizeWindow(window, w, h);
        s->damage = Rect{0, 0, 1 << 20, 1 << 20};
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
        s->iconified = true;
        iconify(window, true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        if (s->iconified) {
            s->iconified = false;
            iconify(window, false);
        }
        break;
    case SDL_WINDOWEVENT_EXPOSED: SDL_UpdateWindowSurface(s->sdl); break;
    case SDL_WINDOWEVENT_ENTER: p->pointerWindow = ev.windowID; break;
    case SDL_WINDOWEVENT_LEAVE:
        if (p->pointerWindow == ev.windowID) p->pointerWindow = 0;
        break;
    }
}

void handle(Presenter *p, const SDL_Event &ev)
{
    switch (ev.type) {
    case SDL_WINDOWEVENT: windowEvent(p, ev.window); return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (p->popup && ev.type == SDL_MOUSEBUTTONUP) {
            // A release on the open menu picks; the release of the button that opened it keeps it open.
            SDL_Window *from = SDL_GetWindowFromID(ev.button.windowID);
            int wx = 0, wy = 0;
            if (from) SDL_GetWindowPosition(from, &wx, &wy);
            if (from && menuRelease(p, wx + ev.button.x, wy + ev.button.y)) return;
            if (ev.button.button == SDL_BUTTON_RIGHT) return;
        }
        Object *window = windowOfEvent(p, ev.button.windowID);
        const uint32_t code = buttonCode(ev.button.button, ev.type == SDL_MOUSEBUTTONDOWN);
        if (!window || !code) return;
        pointerEvent(window, pointerAt(window, InputEvent::Button, code, ev.button.x, ev.button.y, ev.button.timestamp));
        return;
    }
    case SDL_MOUSEMOTION: {
        Object *window = windowOfEvent(p, ev.motion.windowID);
        if (!window) return;
        const InputEvent e = pointerAt(window, InputEvent::Move, 0, ev.motion.x, ev.motion.y, ev.motion.timestamp);
        p->pointerWindow = ev.motion.windowID;
        p->pointerX = e.x;
        p->pointerY = e.y;
        if (!ev.motion.state && replaceWaitingMove(window, e)) return;
        pointerEvent(window, e);
        return;
    }
    case SDL_MOUSEWHEEL: {
        Object *window = windowOfEvent(p, ev.wheel.windowID);
        if (!window || ev.wheel.y == 0) return;
        int y = ev.wheel.y;
        if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
        // Up on the wheel is up in the layer; one event a step.
        const uint32_t code = y > 0 ? kWheelUp : kWheelDown;
        for (int i = 0; i < (y > 0 ? y : -y); ++i)
            pointerEvent(window, pointerAt(window, InputEvent::Wheel, code, ev.wheel.mouseX, ev.wheel.mouseY,
                                           ev.wheel.timestamp));
        return;
    }
    case SDL_KEYDOWN: {
        Object *window = windowOfEvent(p, ev.key.windowID);
        if (!window) return;
        const uint32_t q = qualifiers(ev.key.keysym.mod);
        if (const char *name = keyName(ev.key.keysym.sym)) {
            pressKey(Target::of(window), name, q);
            return;
        }
        // A character key with control, alt or command is a shortcut; plain
        // ones arrive as typed text.
        const SDL_Keycode sym = ev.key.keysym.sym;
        if ((q & (kQualControl | kQualAlt | kQualCommand)) && sym > 32 && sym < 127) {
            const char key[2] = {char(sym), 0};
            pressKey(Target::of(window), key, q);
        }
        return;
    }
    case SDL_TEXTINPUT: {
        Object *window = windowOfEvent(p, ev.text.windowID);
        if (window && ev.text.text[0]) typeText(Target::of(window), ev.text.text);
        return;
    }
    case SDL_DROPBEGIN: p->dropped.clear(); return;
    case SDL_DROPFILE:
        if (ev.drop.file) {
            p->dropped.push_back(ev.drop.file);
            SDL_free(ev.drop.file);
        }
        return;
    case SDL_DROPTEXT:
        if (ev.drop.file) SDL_free(ev.drop.file);
        return;
    case SDL_DROPCOMPLETE: {
        Object *window = windowOfEvent(p, ev.drop.windowID);
        if (window && !p->dropped.empty()) {
            int x = p->pointerX, y = p->pointerY;
            if (p->pointerWindow != ev.drop.windowID) {
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                toWindow(window, mx, my, &x, &y);
            }
            dropFilesAt(window, x, y, p->dropped);
        }
        p->dropped.clear();
        return;
    }
    }
}

} // namespace

void readDesktopEvents(Presenter *p)
{
    SDL_PumpEvents();
    SDL_Event ev;
    while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) handle(p, ev);
}

} // namespace tk
