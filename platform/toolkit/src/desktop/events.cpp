// The desktop's events as the layer's input: pointer presses, releases,
// moves and wheel turns at their place in the window, keys with their
// qualifiers, typed text, the window manager's close request, resizing,
// activation, iconification and files dropped from the desktop. Each becomes
// an action of the input queue, handled by the pump like the robot's.
#include "presenter.h"

#include "interact/action_queue.h"
#include "interact/key_bindings.h"
#include "interact/keys.h"
#include "menus/menubar.h"

#include "base/world.h"
#include "interact/pointer.h"
#include "toolkit/attributes.h"
#include "toolkit/charset.h"
#include "toolkit/input.h"
#include "toolkit/layout.h"
#include "toolkit/object.h"
#include "toolkit/robot.h"
#include "toolkit/screen.h"

#include <cstring>

namespace tk {

namespace {

uint32_t qualifiers(Uint16 mod)
{
    static const struct {
        Uint16 sdl;
        uint32_t layer;
    } kQualifiers[] = {
        {KMOD_LSHIFT, kQualLShift}, {KMOD_RSHIFT, kQualRShift}, {KMOD_LCTRL, kQualControl}, {KMOD_RCTRL, kQualControl},
        {KMOD_LALT, kQualLAlt},     {KMOD_RALT, kQualRAlt},     {KMOD_LGUI, kQualLCommand}, {KMOD_RGUI, kQualRCommand},
    };
    uint32_t q = 0;
    for (const auto &row : kQualifiers)
        if (mod & row.sdl) q |= row.layer;
    return q;
}

// A key that types no text (or the space bar) as the layer's key handling
// knows it, found by the key the desktop says was pressed; false for others.
bool namedKey(SDL_Keycode key, KeySpec *pressed)
{
    const KeyRow *row = keyOnDesktop(SDL_GetScancodeFromKey(key));
    if (!row || !row->name) return false;
    keyOfRow(*row, false, pressed);
    return true;
}

// The character a key stands for in a shortcut or a menu: a main key's own,
// a number pad key's from its row of the key table; 0 for a key that types none.
uint32_t keyCharacter(const SDL_Keysym &key)
{
    if (key.sym > 32 && key.sym < 127) return lowerChar(uint32_t(key.sym));
    const KeyRow *row = keyOnDesktop(key.scancode);
    const char *typed = row ? row->plain : nullptr;
    return typed && typed[0] > 32 && typed[0] < 127 && !typed[1] ? uint32_t(typed[0]) : 0;
}

// Queues the press of a key as a key event, the way the robot's named keys end up.
void pressKeySpec(Object *window, const KeySpec &key, uint32_t qualifier)
{
    InputAction a;
    a.kind = InputAction::Key;
    a.target = Target::of(window);
    a.qualifier = qualifier;
    a.event.kind = InputEvent::Key;
    a.event.code = key.code;
    a.event.character = key.character;
    a.event.qualifier = key.qualifier;
    queueAction(a);
}

// The layer's raw code of a key by its place on the keyboard; -1 for a key it has none for.
int rawCode(SDL_Scancode key)
{
    const KeyRow *row = keyOnDesktop(key);
    return row ? int(row->raw) : -1;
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
    const InputState &in = world().input;
    if (in.queue.empty()) return false;
    InputAction *last = in.queue.back();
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
        // A window under a modal dialog hands the focus on to the dialog, which stays above it.
        for (ShownWindow *dialog : p->windows)
            if (dialog->transientFor == window && dialog->sdl && liveWindow(dialog)) {
                SDL_RaiseWindow(dialog->sdl);
                SDL_SetWindowInputFocus(dialog->sdl);
                return;
            }
        // The window manager's state, not input: it holds even for a sleeping window.
        s->active = true;
        if (!getOr(window, attr::WinActivate, 0)) set(window, attr::WinActivate, 1);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        // The inside of the borders is the menu bar, the root and the window's margin.
        const long w = long(ev.data1) - 2 * kWindowMargin,
                   h = long(ev.data2) - 2 * kWindowMargin - menuBarHeight(window);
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
        // Out of the window: nothing stays lit, no tooltip waits.
        pointerEvent(window, pointerAt(window, InputEvent::Move, 0, -(1 << 20), -(1 << 20), 0));
        break;
    }
}

void handle(Presenter *p, const SDL_Event &ev)
{
    switch (ev.type) {
    case SDL_WINDOWEVENT: windowEvent(p, ev.window); return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const uint32_t code = buttonCode(ev.button.button, ev.type == SDL_MOUSEBUTTONDOWN);
        if (!code) return;
        Object *window = nullptr;
        int px = 0, py = 0;
        // In the open menu's pop-up: an event in the window the menu belongs to.
        if (popupToWindow(p, ev.button.windowID, ev.button.x, ev.button.y, &window, &px, &py)) {
            InputEvent e = pointerAt(window, InputEvent::Button, code, 0, 0, ev.button.timestamp);
            e.x = px;
            e.y = py;
            pointerEvent(window, e);
            return;
        }
        window = windowOfEvent(p, ev.button.windowID);
        if (!window) return;
        pointerEvent(window,
                     pointerAt(window, InputEvent::Button, code, ev.button.x, ev.button.y, ev.button.timestamp));
        return;
    }
    case SDL_MOUSEMOTION: {
        Object *window = nullptr;
        int px = 0, py = 0;
        if (popupToWindow(p, ev.motion.windowID, ev.motion.x, ev.motion.y, &window, &px, &py)) {
            InputEvent e = pointerAt(window, InputEvent::Move, 0, 0, 0, ev.motion.timestamp);
            e.x = px;
            e.y = py;
            if (!ev.motion.state && replaceWaitingMove(window, e)) return;
            pointerEvent(window, e);
            return;
        }
        window = windowOfEvent(p, ev.motion.windowID);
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
        // The wheel over the open menu's pop-up goes to its window, at the pop-up's place there.
        int px = 0, py = 0;
        Object *window = nullptr;
        const bool overMenu = popupToWindow(p, ev.wheel.windowID, ev.wheel.mouseX, ev.wheel.mouseY, &window, &px, &py);
        if (!overMenu) window = windowOfEvent(p, ev.wheel.windowID);
        // A sideways wheel turns as the wheel with Shift does (right as down).
        const bool sideways = ev.wheel.y == 0;
        int y = sideways ? ev.wheel.x : ev.wheel.y;
        if (!window || y == 0) return;
        if (sideways) y = -y;
        if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
        // Up on the wheel is up in the layer; one event a step.
        const uint32_t code = y > 0 ? kWheelUp : kWheelDown;
        for (int i = 0; i < (y > 0 ? y : -y); ++i) {
            InputEvent e =
                pointerAt(window, InputEvent::Wheel, code, ev.wheel.mouseX, ev.wheel.mouseY, ev.wheel.timestamp);
            if (overMenu) {
                e.x = px;
                e.y = py;
            }
            if (sideways) e.qualifier |= kQualLShift;
            pointerEvent(window, e);
        }
        return;
    }
    case SDL_KEYUP:
    case SDL_KEYDOWN: {
        Object *window = windowOfEvent(p, ev.key.windowID);
        // Keys the open menu's pop-up got are its window's.
        if (!window && p->popup && SDL_GetWindowID(p->popup) == ev.key.windowID) {
            Object *owner = static_cast<Object *>(const_cast<void *>(screen().menu.owner));
            window = isAlive(owner) ? owner : nullptr;
        }
        if (!window) return;
        const uint32_t q = qualifiers(ev.key.keysym.mod);
        // Every press and release, modifiers too, for widgets that take the keyboard itself.
        if (const int raw = rawCode(ev.key.keysym.scancode); raw >= 0)
            rawKey(Target::of(window), uint32_t(raw) | (ev.type == SDL_KEYUP ? 0x80u : 0u), q);
        if (ev.type == SDL_KEYUP) return;
        p->dropText = false;
        const SDL_Keycode sym = ev.key.keysym.sym;
        if (KeySpec key; namedKey(sym, &key)) {
            pressKeySpec(window, key, q);
            // The space bar is a key action (buttons take it); a widget that takes text gets it from there.
            p->dropText = sym == SDLK_SPACE;
            return;
        }
        // A character key with control, the left alt or command is a shortcut
        // (or a mnemonic) and types nothing, as is one pressed while a menu is
        // open (it picks the item it is the key of); plain ones arrive as typed
        // text. The right alt is the key that types a layout's third characters
        // (AltGr).
        const uint32_t character = keyCharacter(ev.key.keysym);
        if (character && ((q & (kQualControl | kQualLAlt | kQualCommand)) || screen().menu.shown)) {
            pressKeySpec(window, KeySpec{0, character, 0}, q);
            p->dropText = true;
        }
        return;
    }
    case SDL_TEXTINPUT: {
        Object *window = windowOfEvent(p, ev.text.windowID);
        // The text the desktop sends beside a key press that was a key action is not typed.
        if (p->dropText) {
            p->dropText = false;
            return;
        }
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
