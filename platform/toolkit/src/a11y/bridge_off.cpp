// Built instead of the bridge where the accessibility libraries are missing:
// the layer never starts one and its hooks do nothing.
#include "a11y/a11y.h"

namespace tk {

bool a11yStart() { return false; }
bool a11yRunning() { return false; }
void a11yServe() {}
bool a11yPollSet(std::vector<pollfd> &, int &) { return false; }
void a11yObjectGone(Object *) {}
void a11yChanged(Object *, Word) {}
void a11yFamilyChanged(Object *, Object *, bool) {}
void a11yRequesterShown(const A11yRequester *) {}
void a11yRequesterFocus(int) {}

} // namespace tk
