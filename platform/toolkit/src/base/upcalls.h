// The few calls the base layer makes against the layer order: it reaches the
// layers above it only through this table, which desktop/upcalls.cpp fills.
#pragma once

namespace tk {

struct ClassDef;

struct BaseUpcalls {
    // classes: the class table, superclasses before their subclasses, ended by null.
    const ClassDef *const *classTable;
    // requesters, interact, gfx, desktop: the resets of the world's module
    // states that those layers own, run by resetWorld in this order.
    void (*resetRequesters)();
    void (*resetInput)();
    void (*resetScreen)();
    void (*resetImages)();
    void (*resetDesktop)();
};

extern const BaseUpcalls kBaseUpcalls;

} // namespace tk
