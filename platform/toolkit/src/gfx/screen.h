// The screen inside the library: windows joining and leaving it, damage
// reports, the pictures shown over the windows, and composing it whole.
#pragma once

#include "toolkit/screen.h"

#include <vector>

namespace tk {

bool paletteScreen();
// Back to the default screen (windows must be closed). For a world reset.
void resetScreen();
// The rastport of an open window, or null when it is not open.
RastPort *windowRastPort(Object *window);

// Windows joining and leaving the screen, and pixels that changed (the
// window classes call these).
void screenAddWindow(Object *window);
void screenRemoveWindow(Object *window);
void noteDamage(Object *window, const Rect &area);

// Requesters and menus over the windows. A requester stays on the screen
// from the moment it is shown until the next input action is handled (its
// picture stays in lastRequester); an opened menu stays until it is closed,
// an item is picked or any other action is handled, or its window closes.
void showRequesterPicture(BitMap *picture, const Rect &box, const std::vector<Rect> &buttons);
void hideRequester();
void showMenuPicture(BitMap *picture, const Rect &box, const std::vector<Rect> &rows, const void *window);
void closeMenuPicture();

// The screen with every open window on it, back to front, and the requester
// and menu shown over them; freed by the caller.
BitMap *composeScreen();

} // namespace tk
