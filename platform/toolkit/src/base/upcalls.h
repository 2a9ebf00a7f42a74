// The few calls the base layer makes against the layer order: it reaches the
// layers above it only through this table, which desktop/upcalls.cpp fills.
#pragma once

#include "toolkit/base.h"

namespace tk {

struct ClassDef;
struct Object;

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
    // a11y: an object is being disposed; an attribute of an object changed (quietly or not).
    void (*objectGone)(Object *object);
    void (*attributeChanged)(Object *object, Word attribute);
    // a11y: a child joined a parent, or left it.
    void (*familyChanged)(Object *parent, Object *child, bool joined);
};

extern const BaseUpcalls kBaseUpcalls;

} // namespace tk
