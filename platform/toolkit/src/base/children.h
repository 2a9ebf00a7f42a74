// Parent and child links inside the library: adopting a child and checking
// that a child may be adopted. Programs add and remove children with the
// family methods (AddMember, RemMember) and release().
#pragma once

#include "toolkit/object.h"

namespace tk {

// Adds a child at `index` (-1: at the end); takes it out of an earlier parent.
void adopt(Object *parent, Object *child, long index = -1);
// True when `child` is a live object that may become a child of `parent`:
// not the parent itself nor one of its ancestors.
bool canAdopt(Object *parent, Object *child);

} // namespace tk
