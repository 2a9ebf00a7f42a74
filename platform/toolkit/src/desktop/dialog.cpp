// Requesters as modal dialogs on the desktop: the requester's picture in a
// window of its own over the window it belongs to, waiting until the person
// clicks one of its buttons or presses Alt and a button's key, Return, Space
// or Escape. Tab and the arrows move the focus between the buttons (the
// default one has it first). Input for the other windows is dropped
// meanwhile (they only redraw).
#include "presenter.h"

#include "a11y/a11y.h"
#include "base/world.h"
#include "desktop/dialogs.h"
#include "toolkit/bitmap.h"

#include <algorithm>

namespace tk {

namespace {

int partAt(const std::vector<Rect> &parts, int x, int y)
{
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].contains(x, y)) return int(i);
    return -1;
}

// The other windows keep their pictures while the dialog is up.
void exposeOther(Presenter *p, const SDL_WindowEvent &ev)
{
    if (ev.event != SDL_WINDOWEVENT_EXPOSED) return;
    if (ShownWindow *s = shownBySdlId(p, ev.windowID)) SDL_UpdateWindowSurface(s->sdl);
}

// The focus ring: a frame two pixels wide just inside a button, in the
// picture's text colour so it shows on any theme.
void showRing(SDL_Window *window, const Rect &area, const Rect &button)
{
    SDL_Surface *surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    const int x = button.x - area.x + 3, y = button.y - area.y + 3, w = button.width - 6, h = button.height - 6;
    if (w < 4 || h < 4) return;
    const Uint32 ink = SDL_MapRGB(surface->format, 0, 0, 0);
    const SDL_Rect sides[] = {{x, y, w, 2}, {x, y + h - 2, w, 2}, {x, y, 2, h}, {x + w - 2, y, 2, h}};
    for (const SDL_Rect &side : sides) SDL_FillRect(surface, &side, ink);
    SDL_UpdateWindowSurface(window);
}

// The picture with the ring on button `focused`.
void showFocus(SDL_Window *window, const BitMap *picture, const Rect &area, const std::vector<Rect> &parts, int focused)
{
    showPicture(window, picture, area);
    if (focused >= 0 && size_t(focused) < parts.size()) showRing(window, area, parts[size_t(focused)]);
}

// Tab, the arrows and Shift+Tab as a step between the buttons: +1, -1 or 0.
int focusStepOf(const SDL_Keysym &key)
{
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    switch (key.sym) {
    case SDLK_TAB: return shift ? -1 : 1;
    case SDLK_RIGHT:
    case SDLK_DOWN: return 1;
    case SDLK_LEFT:
    case SDLK_UP: return -1;
    }
    return 0;
}

// What the accessibility bus needs of the dialog on show: where it stands,
// and a click on one of its buttons.
struct OnShow {
    SDL_Window *window;
    const std::vector<Rect> *parts;
    Rect area;
};

bool dialogPlace(void *context, Rect *onDesktop)
{
    const auto *d = static_cast<const OnShow *>(context);
    SDL_GetWindowPosition(d->window, &onDesktop->x, &onDesktop->y);
    SDL_GetWindowSize(d->window, &onDesktop->width, &onDesktop->height);
    return true;
}

// A press and release in the middle of the button, queued as the pointer's
// would be: the dialog's loop answers it as a click.
void clickButton(void *context, int index)
{
    const auto *d = static_cast<const OnShow *>(context);
    if (index < 0 || size_t(index) >= d->parts->size()) return;
    const Rect &b = (*d->parts)[size_t(index)];
    SDL_Event ev{};
    ev.button.windowID = SDL_GetWindowID(d->window);
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.clicks = 1;
    ev.button.x = b.x - d->area.x + b.width / 2;
    ev.button.y = b.y - d->area.y + b.height / 2;
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        ev.type = type;
        ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&ev);
    }
}

void publish(OnShow &shown, const char *title, const char *body, const std::vector<std::string> &labels, int focused)
{
    A11yRequester r;
    r.title = title ? title : "";
    r.body = body ? body : "";
    r.buttons = labels;
    r.buttons.resize(shown.parts->size());
    for (const Rect &part : *shown.parts)
        r.boxes.push_back({part.x - shown.area.x, part.y - shown.area.y, part.width, part.height});
    r.focused = focused;
    r.context = &shown;
    r.place = dialogPlace;
    r.press = clickButton;
    a11yRequesterShown(&r);
}

} // namespace

void showPicture(SDL_Window *window, const BitMap *picture, const Rect &area)
{
    SDL_Surface *surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (int y = 0; y < std::min(area.height, surface->h); ++y) {
        auto *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(surface->pixels) + long(y) * surface->pitch);
        for (int x = 0; x < std::min(area.width, surface->w); ++x) {
            const uint32_t rgb = readRgb(picture, area.x + x, area.y + y);
            row[x] = SDL_MapRGB(surface->format, uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb));
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
}

int desktopChooseButton(const char *title, const char *body, const std::vector<std::string> &labels,
                        const BitMap *picture, const Rect &area, const std::vector<Rect> &parts,
                        const std::vector<uint32_t> &keys, int defaultIndex, int cancelIndex, Object *owner)
{
    Presenter *p = world().desktop.presenter;
    if (!p || !picture || area.empty() || parts.empty()) return -1;
    presentNow(p);
    ShownWindow *above = ownerWindow(p, owner);
    // Made hidden, placed over the middle of its window and transient for it, then shown.
    SDL_Window *dialog = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          area.width, area.height, SDL_WINDOW_HIDDEN);
    if (!dialog) return -1;
    prepareWindow(dialog, above ? liveWindow(above) : nullptr, above);
    SDL_ShowWindow(dialog);
    SDL_RaiseWindow(dialog);
    SDL_SetWindowInputFocus(dialog);
    const int count = int(parts.size());
    int focused = std::clamp(defaultIndex, 0, count - 1);
    showFocus(dialog, picture, area, parts, focused);
    // The display connection is watched even when no other window is shown, so the host's break can end the wait.
    if (p->displayFd < 0) startWatcher(p, dialog);
    OnShow shown{dialog, &parts, area};
    publish(shown, title, body, labels, focused);
    const Uint32 id = SDL_GetWindowID(dialog);
    int answer = -1, pressed = -1;
    while (answer < 0) {
        SDL_Event ev;
        if (!SDL_PollEvent(&ev)) {
            if (waitDesktop(p)) answer = cancelIndex;
            continue;
        }
        switch (ev.type) {
        case SDL_WINDOWEVENT:
            if (ev.window.windowID != id) {
                exposeOther(p, ev.window);
            } else if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
                answer = cancelIndex;
            } else if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) {
                showFocus(dialog, picture, area, parts, focused);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.windowID == id && ev.button.button == SDL_BUTTON_LEFT)
                pressed = partAt(parts, area.x + ev.button.x, area.y + ev.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            // A button answers when it is released where it was pressed.
            if (ev.button.windowID == id && ev.button.button == SDL_BUTTON_LEFT && pressed >= 0 &&
                partAt(parts, area.x + ev.button.x, area.y + ev.button.y) == pressed)
                answer = pressed;
            pressed = -1;
            break;
        case SDL_KEYDOWN: {
            if (ev.key.windowID != id) break;
            const SDL_Keycode sym = ev.key.keysym.sym;
            if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER || sym == SDLK_SPACE) {
                answer = focused;
            } else if (sym == SDLK_ESCAPE) {
                answer = cancelIndex;
            } else if (const int step = focusStepOf(ev.key.keysym)) {
                focused = ((focused + step) % count + count) % count;
                showFocus(dialog, picture, area, parts, focused);
                a11yRequesterFocus(focused);
            } else if (ev.key.keysym.mod & KMOD_ALT) {
                // An underlined key acts with Alt, as everywhere on the desktop.
                for (size_t i = 0; i < keys.size(); ++i)
                    if (keys[i] && uint32_t(sym) == keys[i]) answer = int(i);
            }
            break;
        }
        }
    }
    a11yRequesterShown(nullptr);
    SDL_DestroyWindow(dialog);
    // The window the requester stood over has the keyboard again, window manager or not.
    if (above && liveWindow(above) && above->sdl) SDL_SetWindowInputFocus(above->sdl);
    rearmWatcher(p);
    return std::clamp(answer, 0, int(parts.size()) - 1);
}

} // namespace tk
