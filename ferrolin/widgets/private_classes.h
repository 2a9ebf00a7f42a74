// The plugin's private widget classes, made on the widget layer from the
// behaviours of this folder (numbered 1 to 22 as the class rows name them).
#pragma once

namespace tk {
struct Class;
}

// Creates the private classes in order; false at the first failure (the
// classes made before it are deleted again).
bool fl_create_private_classes();
// Deletes the private classes in creation order.
void fl_delete_private_classes();
// A private class by its number, 1 to 22; null while the classes do not
// exist. Number 23, the size-limited text editor, is made on first use.
tk::Class *fl_private_class(int number);
