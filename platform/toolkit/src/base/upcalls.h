// The few calls the base layer makes against the layer order: it reaches the
// layers above it only through this table, which desktop/upcalls.cpp fills.
#pragma once

namespace tk {

struct ClassDef;

struct BaseUpcalls {
    // classes: the class table, superclasses before their subclasses, ended by null.
    const ClassDef *const *classTable;
    // gfx, interact, requesters: what a world reset clears besides the world
    // (the screen, the queued input, the scripted answers and the request log).
    void (*resetScreen)();
    void (*clearInput)();
    void (*clearAnswers)();
    void (*clearRequestLog)();
};

extern const BaseUpcalls kBaseUpcalls;

} // namespace tk
