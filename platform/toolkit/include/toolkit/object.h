// The object model: classes with dispatchers, objects with per-class
// instance data, and the operations every caller uses (create, dispose,
// set, get, methods). All operations run on the caller's thread.
#pragma once

#include "toolkit/api.h"
#include "toolkit/base.h"
#include "toolkit/taglist.h"

#include <string>
#include <vector>

namespace tk {

struct Class;
struct NotifyRecord;

// A class's handler for every method sent to its objects. It handles what it
// knows and passes the rest to its superclass with doSuperMethod().
using Dispatcher = Word (*)(Class *cls, Object *object, const Word *message);

struct Class {
    std::string name; // "Group.mui"; empty for a private class
    Class *super = nullptr;
    Dispatcher dispatcher = nullptr;
    size_t instanceOffset = 0; // where this class's data starts in an object
    size_t instanceSize = 0;   // bytes of this class's data (rounded up)
    size_t users = 0;          // objects and subclasses that depend on it
    bool builtIn = false;
    bool addOn = false;       // an add-on class whose presence the versions knob decides
    void *userData = nullptr; // free for the class's owner
};

struct Object {
    Class *cls = nullptr;
    unsigned char *data = nullptr; // instance data of every class level
    Object *parent = nullptr;
    std::vector<Object *> children; // in order; disposed with the object
    std::vector<NotifyRecord *> notifications;
    std::string name;                  // the owner's name for it (robot addressing)
    uint64_t serial = 0;               // creation order, for stable diagnostics
    int busy = 0;                      // nesting depth of methods running on it
    int setDepth = 0;                  // nesting depth of Set messages
    int firing = 0;                    // nesting depth of its notifications firing
    bool dead = false;                 // disposed, memory kept until it is idle
    bool setUp = false, shown = false; // drawing life: Setup/Cleanup and Show/Hide always pair
    // Layout: the sizes the last size query answered, and the room the
    // area's frame, title and spacing take on each side (left, right, top,
    // bottom); classes that draw more around their contents add to it.
    MinMax minMax;
    int inset[4] = {0, 0, 0, 0};
    struct Pending {
        Word tag;
        Word value;
    };
    std::vector<Pending> pendingChanges; // changes collected during a Set
};

// ---------------------------------------------------------------- classes

// A class by its public name ("Window.mui"), or null when there is none or
// it is an add-on class that the versions knob switched off.
TK_API Class *findClass(const char *name);

// A private subclass of a named public class (or of `superClass` when
// `superName` is null) with `dataSize` bytes of zeroed instance data.
// Null when the superclass is unknown or creation is made to fail
// (faults.h).
TK_API Class *createCustomClass(const char *superName, Class *superClass, size_t dataSize, Dispatcher dispatcher);
// Deletes a class made by createCustomClass. Refused (kErrClassInUse) while
// objects or subclasses of it exist.
TK_API int deleteCustomClass(Class *cls);

// This class level's instance data of an object.
inline void *instanceData(Class *cls, Object *object) { return object->data + cls->instanceOffset; }
template <class T> T *instance(Class *cls, Object *object) { return static_cast<T *>(instanceData(cls, object)); }

// ---------------------------------------------------------------- objects

// Creates an object of a class from a tag list and answers it, or null: for
// a null class, an unknown or switched-off class name, a failure injected by
// failNewObjectAfter (faults.h), or a class that refused the list. The list
// is read during the call only; the classes copy the texts they keep.
// The caller owns the object and disposes it with disposeObject, unless it
// is handed to a container (a child tag at creation, AddMember), which then
// owns it and disposes it with itself. Children given with the container
// tags become the new object's; a null one (its own creation failed) makes
// the creation fail and the others are disposed, so a tree built in one
// expression fails as a whole. A dispatcher's New may itself create, set
// and dispose other objects.
TK_API Object *newObject(Class *cls, const TagItem *tags);
TK_API Object *newObject(const char *className, const TagItem *tags);
// Disposes an object and everything below it. Null, disposed and freed
// objects (any pointer isAlive answers false for) are ignored. In order:
// the object leaves the screen (a window closes, an area hides and cleans
// up) and its parent (RemMember, then released), while everything still
// answers; then the object and its children are marked disposed, every
// notification aimed at them or installed on them is dropped, as are the
// deferred methods (AppPushMethod) aimed at them. From then on they answer
// no method, and isAlive is false for them. Their memory is released at
// once when no method runs on any of them, else when the last such method
// returns, so a dispatcher, hook or notification may dispose the very
// object it runs on (or its window or application) and return normally;
// it must not touch the object afterwards.
TK_API void disposeObject(Object *object);
// True for an object that exists and is not disposed. Any pointer may be
// asked (null, freed, or no object at all): it is checked against the
// layer's object slots, never followed. A freed object's slot takes no new
// object before objectQuarantineSlots() (testing.h) further objects were
// freed; a pointer kept longer is told apart by keeping Object::serial too.
TK_API bool isAlive(const Object *object);

// Sends a method to an object and answers the dispatcher's result (the
// method's meaning; methods.h lists them). `message[0]` is the method id;
// the array holds the arguments the method reads and stays the caller's.
// Null and disposed objects answer 0 without running anything; a method no
// class of the object handles answers 0 (the root class's answer). Setup
// and Cleanup, Show and Hide reach the classes only in pairs and in order:
// a second Setup or a Show before Setup is answered without running.
// While the method runs the object stays in memory even if it is disposed
// meanwhile (see disposeObject). Everything may be re-entered from inside
// a dispatcher: methods on the same or other objects, set and get,
// creation and disposal. A Set's notifications fire when the outermost Set
// on the object returns (notify.h).
TK_API Word doMethodA(Object *object, const Word *message);
template <class... A> Word doMethod(Object *object, Word id, A... args)
{
    const Word message[] = {id, Word(args)...};
    return doMethodA(object, message);
}
// Passes a method on to the superclass of `cls`: only from inside the
// dispatcher of `cls` with the object and message it was given (the object
// is not checked again). 0 when `cls` is null or has no superclass.
TK_API Word doSuperMethodA(Class *cls, Object *object, const Word *message);
template <class... A> Word doSuperMethod(Class *cls, Object *object, Word id, A... args)
{
    const Word message[] = {id, Word(args)...};
    return doSuperMethodA(cls, object, message);
}

// Sets a whole list in one Set method: items apply in list order (unknown
// tags are ignored, a repeated tag applies again); a no-notify item
// silences the items after it, until a no-notify item with 0. The list is
// read during the call only; texts are copied by the classes that keep
// them. The notifications of the changes fire after the whole list was
// applied, once per attribute with its final value, in the order the
// changes happened. Null and disposed objects are ignored.
TK_API void setAttrs(Object *object, const TagItem *tags);
// One attribute, as a list of one item.
TK_API void set(Object *object, Word attribute, Word value);
// One attribute, without notifications.
TK_API void setQuiet(Object *object, Word attribute, Word value);
// Reads an attribute into `storage` (may be null: the value is not kept)
// and answers true; false when the object does not know it or is null or
// disposed (the storage is then left alone). A text or other pointer
// answered is the object's own, never to be freed by the caller: use it
// before the object changes or is disposed.
TK_API bool get(Object *object, Word attribute, Word *storage);
// Reads an attribute, answering `fallback` when get() would answer false.
TK_API Word getOr(Object *object, Word attribute, Word fallback);

// ------------------------------------------------------------ tree helpers

// The object's window (the window itself for a window), or null.
TK_API Object *windowOf(Object *object);
// The application above the object, or null.
TK_API Object *applicationOf(Object *object);
// Takes a child out of its parent without disposing it. False when it is
// not a child of that parent.
TK_API bool release(Object *parent, Object *child);
// The position of a child among its parent's children, or -1.
TK_API long childIndex(Object *parent, Object *child);
// Calls fn on the object and every object below it, parents first.
template <class F> void walkTree(Object *object, F fn)
{
    fn(object);
    for (size_t i = 0; i < object->children.size(); ++i) walkTree(object->children[i], fn);
}

} // namespace tk
