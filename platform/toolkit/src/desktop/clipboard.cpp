#include "desktop/clipboard.h"

#include "toolkit/charset.h"
#include "toolkit/desktop.h"
#include "world.h"

#include <SDL.h>

namespace tk {

void putClipboard(const std::string &text)
{
    world().clipboard = text;
    if (desktopShown()) SDL_SetClipboardText(toUtf8(text).c_str());
}

std::string takeClipboard()
{
    if (desktopShown() && SDL_HasClipboardText()) {
        char *utf8 = SDL_GetClipboardText();
        if (utf8) {
            world().clipboard = fromUtf8(utf8);
            SDL_free(utf8);
        }
    }
    return world().clipboard;
}

} // namespace tk
