/*
 * Keeps the text of the clipboard and the primary selection in the world's clipboard state and,
 * while the desktop is shown, passes it to and from SDL's selections as UTF-8. A table row per
 * selection pairs it with its kept string and the SDL calls for it, and rowOf picks the row.
 * putSelection always stores the kept copy before handing it to SDL, and takeSelection refreshes
 * the kept copy from SDL before answering it. When nothing is shown, both work on the kept copy
 * alone.
 */
#include "desktop/clipboard.h"

#include "base/world.h"
#include "desktop/presenter.h"
#include "text/charset.h"
#include "toolkit/charset.h"
#include "toolkit/testing.h"

#include <SDL.h>

namespace tk {

namespace {

// The desktop's side of each selection, through SDL's services (which own
// the X selection and answer other programs' requests while the pump runs).
struct SelectionRow {
    Selection which;
    std::string ClipboardState::*kept;
    int (*put)(const char *);
    char *(*take)();
    SDL_bool (*has)();
};

constexpr SelectionRow kRows[] = {
    {Selection::Clipboard, &ClipboardState::clipboard, SDL_SetClipboardText, SDL_GetClipboardText,
     SDL_HasClipboardText},
    {Selection::Primary, &ClipboardState::primary, SDL_SetPrimarySelectionText, SDL_GetPrimarySelectionText,
     SDL_HasPrimarySelectionText},
};

const SelectionRow &rowOf(Selection which)
{
    for (const SelectionRow &row : kRows)
        if (row.which == which) return row;
    // A selection with no row of its own falls back to the clipboard row.
    return kRows[0];
}

} // namespace

void putSelection(Selection which, const std::string &text)
{
    const SelectionRow &row = rowOf(which);
    world().clipboard.*row.kept = text;
    if (desktopShown()) row.put(toUtf8(text).c_str());
}

std::string takeSelection(Selection which)
{
    const SelectionRow &row = rowOf(which);
    if (desktopShown() && row.has()) {
        // When SDL hands back no text, the kept copy stays as it was and is answered.
        if (char *utf8 = row.take()) {
            world().clipboard.*row.kept = fromUtf8(utf8);
            SDL_free(utf8);
        }
    }
    return world().clipboard.*row.kept;
}

std::string selectionText(bool primary) { return takeSelection(primary ? Selection::Primary : Selection::Clipboard); }

void setSelectionText(bool primary, const char *text)
{
    putSelection(primary ? Selection::Primary : Selection::Clipboard, text ? text : "");
}

} // namespace tk
