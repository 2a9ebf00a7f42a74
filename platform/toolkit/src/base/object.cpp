/*
 * Manages classes and objects. Built-in classes are made from the upcall class table, and custom
 * classes are chained onto a superclass. Each object gets one zeroed data block that holds every
 * class's part at increasing offsets. Every method goes through doMethodA, which counts the object
 * busy, keeps Setup/Cleanup and Show/Hide paired, and flushes the notifications deferred during a
 * Set. disposeObject marks a whole tree dead at once but frees it only when nothing in it is
 * running; otherwise the tree waits in the zombie list, which reapZombies retries whenever a busy
 * count drops to zero.
 */
#include "toolkit/object.h"

#include "base/children.h"
#include "base/notify.h"
#include "class_support.h"
#include "toolkit/attributes.h"
#include "toolkit/methods.h"
#include "toolkit/notify.h"
#include "upcalls.h"
#include "world.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tk {

namespace {

constexpr size_t kAlign = alignof(std::max_align_t);
// Rounds a size up to a multiple of the fundamental alignment, so each class's part starts
// aligned. With kAlign of 16, a size of 20 becomes 32 and 0 stays 0.
size_t roundUp(size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }

// Finds the nearest named class up the chain, so a nameless custom class is known by its built-in
// ancestor's name. Answers an empty string when no class has a name.
const std::string &publicName(const Class *cls)
{
    static const std::string none;
    for (const Class *c = cls; c; c = c->super)
        if (!c->name.empty()) return c->name;
    return none;
}

// Counts down a fault-injection counter: true when this attempt must fail.
bool injectFailure(long &countdown)
{
    // A negative countdown means off. Example: a countdown of 2 passes two attempts (2→1, 1→0) and
    // fails the third, which also turns it off at -1.
    if (countdown < 0) return false;
    if (countdown == 0) {
        countdown = -1;
        return true;
    }
    --countdown;
    return false;
}

void freeObjectMemory(Object *object)
{
    // The class loses one user here, which is how deleteCustomClass learns the class is free
    // again.
    if (object->cls) --object->cls->users;
    ::operator delete(object->data);
    world().objects.live.destroy(object);
}

bool subtreeIdle(const Object *object)
{
    // A tree may be freed only when neither its root nor any descendant is inside a method or
    // firing notifications.
    if (object->busy > 0 || object->firing > 0) return false;
    for (const Object *child : object->children)
        if (!subtreeIdle(child)) return false;
    return true;
}

} // namespace

// Runs the Dispose message down a dead tree and releases the memory. The
// root class disposes the children (see the Notify class).
void destroyTree(Object *object)
{
    ++object->busy;
    const Word message[] = {method::Dispose};
    // Calls the dispatcher directly, because doMethodA refuses dead objects.
    object->cls->dispatcher(object->cls, object, message);
    --object->busy;
    freeObjectMemory(object);
}

void reapZombies()
{
    ObjectsState &o = world().objects;
    for (size_t i = 0; i < o.zombies.size();) {
        Object *z = o.zombies[i];
        // Only a zombie whose whole tree is idle is taken out; the others wait for a later busy
        // count to reach zero.
        if (subtreeIdle(z)) {
            o.zombies.erase(o.zombies.begin() + long(i));
            destroyTree(z);
            i = 0; // destroying may have changed the list
        } else {
            ++i;
        }
    }
}

// ---------------------------------------------------------------- classes

void createBuiltInClasses(ClassesState &c)
{
    // The table ends at a null entry. A superclass is looked for only among rows already built, so
    // a row must follow its superclass; with duplicate names the last one wins.
    for (size_t i = 0; kBaseUpcalls.classTable[i]; ++i) {
        const ClassDef &def = *kBaseUpcalls.classTable[i];
        Class *cls = new Class;
        cls->name = def.name;
        cls->dispatcher = def.dispatcher;
        cls->builtIn = true;
        cls->addOn = def.addOn;
        cls->userData = const_cast<ClassDef *>(&def); // isA and hasTrait read the row
        if (def.superName) {
            for (Class *built : c.builtIn)
                if (built->name == def.superName) cls->super = built;
        }
        // Each class's part follows its superclass's part. Example: after a root part of 32 bytes
        // at offset 0, a subclass part starts at 32.
        cls->instanceOffset = cls->super ? cls->super->instanceOffset + cls->super->instanceSize : 0;
        cls->instanceSize = roundUp(def.dataSize);
        if (cls->super) ++cls->super->users;
        c.builtIn.push_back(cls);
    }
}

void deleteCustomClasses(ClassesState &c)
{
    // Built-in classes stay; custom classes are deleted, newest first.
    while (!c.custom.empty()) {
        // Users are not checked here. Going newest first means a subclass drops its count on a
        // custom superclass before that superclass is deleted.
        Class *cls = c.custom.back();
        c.custom.pop_back();
        if (cls->super) --cls->super->users;
        delete cls;
    }
}

// Searches only the built-in classes. An add-on class answers null while its add-on is listed as
// not present.
Class *findClass(const char *name)
{
    if (!name) return nullptr;
    for (Class *cls : world().classes.builtIn) {
        if (cls->name != name) continue;
        if (cls->addOn) {
            for (const AddOnClass &a : world().classes.addOns)
                if (a.name == cls->name && !a.present) return nullptr;
        }
        return cls;
    }
    return nullptr;
}

Class *createCustomClass(const char *superName, Class *superClass, size_t dataSize, Dispatcher dispatcher)
{
    ClassesState &c = world().classes;
    // superName takes precedence over superClass.
    Class *super = superName ? findClass(superName) : superClass;
    if (!super || !dispatcher) return nullptr;
    if (injectFailure(c.customClassFailCountdown)) return nullptr;
    Class *cls = new Class;
    cls->super = super;
    cls->dispatcher = dispatcher;
    cls->instanceOffset = super->instanceOffset + super->instanceSize;
    cls->instanceSize = roundUp(dataSize);
    ++super->users;
    c.custom.push_back(cls);
    return cls;
}

int deleteCustomClass(Class *cls)
{
    ClassesState &c = world().classes;
    auto it = std::find(c.custom.begin(), c.custom.end(), cls);
    if (it == c.custom.end()) return kErrBadArgument;
    // Refuses any class not made by createCustomClass, and any class still counted by objects or
    // subclasses.
    if (cls->users > 0) return kErrClassInUse;
    c.custom.erase(it);
    if (cls->super) --cls->super->users;
    delete cls;
    return kOk;
}

// ---------------------------------------------------------------- objects

Object *newObject(Class *cls, const TagItem *tags)
{
    if (!cls) return nullptr;
    ClassesState &c = world().classes;
    // Failure injection is keyed by public class name, and an entry is erased after it fires once.
    auto fault = c.newObjectFailCountdown.find(publicName(cls));
    if (fault != c.newObjectFailCountdown.end() && injectFailure(fault->second)) {
        c.newObjectFailCountdown.erase(fault);
        // The children handed over with the list are the caller's loss either way.
        for (TagWalker walk(tags); walk.next();) {
            Word t = walk.tag();
            if (t == attr::GroupChild || t == attr::FamilyChild || t == attr::AppWindow || t == attr::WinRootObject)
                disposeObject(reinterpret_cast<Object *>(walk.data()));
        }
        return nullptr;
    }
    ObjectsState &o = world().objects;
    Object *object = o.live.create();
    object->cls = cls;
    // One block holds every class's part: the last class's offset plus its size. A total of zero
    // still gets kAlign bytes.
    size_t size = cls->instanceOffset + cls->instanceSize;
    object->data = static_cast<unsigned char *>(::operator new(size ? size : kAlign));
    memset(object->data, 0, size ? size : kAlign);
    // The serial lets ObjectRef tell this object from a later one made at the same address.
    object->serial = o.nextSerial++;
    ++cls->users;

    const Word message[] = {method::New, reinterpret_cast<Word>(tags)};
    ++object->busy;
    Word result = cls->dispatcher(cls, object, message);
    --object->busy;
    if (!result) {
        // The classes have undone their own work; children they adopted were
        // disposed by the root class.
        freeObjectMemory(object);
        return nullptr;
    }
    return object;
}

Object *newObject(const char *className, const TagItem *tags) { return newObject(findClass(className), tags); }

// holds() runs first, so a freed address is rejected without reading it. dead rejects disposed
// objects still waiting as zombies.
bool isAlive(const Object *object) { return object && world().objects.live.holds(object) && !object->dead; }

void disposeObject(Object *object)
{
    if (!isAlive(object)) return;
    World &w = world();
    // Leave the screen first, then the parent, while everything still answers.
    doMethod(object, kMethodRetire);
    if (object->parent) {
        Object *parent = object->parent;
        // RemMember lets the parent's class undo its own bookkeeping, and release covers a parent
        // that did not detach the child.
        doMethod(parent, method::RemMember, object);
        if (object->parent) release(object->parent, object);
    }
    // The whole tree goes dead together. Each object loses its pending changes, its notifications
    // both ways and the methods queued for it, so nothing in the tree acts again.
    walkTree(object, [&](Object *o) {
        kBaseUpcalls.objectGone(o);
        o->dead = true;
        o->pendingChanges.clear();
        forgetTarget(o);
        std::deque<PushedMethod> &pushed = w.input.pushed;
        for (auto it = pushed.begin(); it != pushed.end();) it = it->destination == o ? pushed.erase(it) : it + 1;
    });
    if (subtreeIdle(object))
        destroyTree(object);
    else
        w.objects.zombies.push_back(object);
}

void ObjectsState::reset()
{
    // Applications and parentless objects first, oldest first; each takes
    // its tree along. Disposing one may dispose or make others, so the roots
    // are taken as references and looked for again until none is left.
    std::vector<ObjectRef> roots;
    for (;;) {
        roots.clear();
        for (Object *o : live)
            if (!o->dead && !o->parent) roots.emplace_back(o);
        if (roots.empty()) break;
        for (const ObjectRef &ref : roots)
            if (Object *root = ref.get(); root && !root->parent) disposeObject(root);
    }
    // Anything still held by a method on the stack cannot be here in a reset;
    // free what is left.
    while (!zombies.empty()) {
        Object *z = zombies.back();
        zombies.pop_back();
        walkTree(z, [](Object *o) {
            // Counts are cleared so nothing blocks the final free.
            o->busy = 0;
            o->firing = 0;
        });
        destroyTree(z);
    }
    nextSerial = 1;
}

namespace {

// Setup and Cleanup, Show and Hide reach a class only in pairs and in order
// (no Show before Setup), however often the tree around it sends them.
bool drawLifeAllows(Object *object, Word id, Word *answer)
{
    // Answers false to cut the call short, with *answer set to what the caller gets. A repeated
    // Setup answers 1. A Show before Setup answers 0, while a second Show answers 1. Cleanup while
    // shown is refused.
    switch (id) {
    case method::Setup: *answer = 1; return !object->setUp;
    case method::Cleanup: *answer = 0; return object->setUp && !object->shown;
    case method::Show: *answer = object->shown; return object->setUp && !object->shown;
    case method::Hide: *answer = 0; return object->shown;
    }
    return true;
}

void noteDrawLife(Object *object, Word id, Word result)
{
    switch (id) {
    // A Setup or Show whose class answers 0 leaves its flag clear, so it may be tried again.
    case method::Setup: object->setUp = result != 0; break;
    case method::Cleanup: object->setUp = false; break;
    case method::Show: object->shown = result != 0; break;
    case method::Hide: object->shown = false; break;
    }
}

} // namespace

Word doMethodA(Object *object, const Word *message)
{
    if (!isAlive(object)) return 0;
    Word early = 0;
    if (!drawLifeAllows(object, message[0], &early)) return early;
    const bool isSet = message[0] == method::Set;
    ++object->busy;
    if (isSet) ++object->setDepth;
    Word result = object->cls->dispatcher(object->cls, object, message);
    noteDrawLife(object, message[0], result);
    // Only the outermost Set on the object flushes, so nested Sets gather into one report per
    // attribute.
    if (isSet && --object->setDepth == 0 && !object->dead && !object->pendingChanges.empty()) {
        // Notifications of a Set fire once the whole list has been applied.
        std::vector<Object::Pending> pending;
        // Swapped out first, so Sets run by these notifications gather and flush their own changes
        // without disturbing this loop.
        pending.swap(object->pendingChanges);
        for (const Object::Pending &p : pending) {
            if (object->dead) break;
            changed(object, p.tag, p.value, false);
        }
    }
    --object->busy;
    if (object->dead && object->busy == 0) reapZombies();
    return result;
}

Word doSuperMethodA(Class *cls, Object *object, const Word *message)
{
    // Calls the superclass dispatcher directly, with no busy count or draw-life checks. Answers 0
    // at a root class.
    if (!cls || !cls->super) return 0;
    return cls->super->dispatcher(cls->super, object, message);
}

void setAttrs(Object *object, const TagItem *tags) { doMethod(object, method::Set, reinterpret_cast<Word>(tags)); }

void set(Object *object, Word attribute, Word value)
{
    const TagItem tags[] = {{attribute, value}, {kTagDone, 0}};
    setAttrs(object, tags);
}

void setQuiet(Object *object, Word attribute, Word value)
{
    const TagItem tags[] = {{attr::NoNotify, 1}, {attribute, value}, {kTagDone, 0}};
    setAttrs(object, tags);
}

bool get(Object *object, Word attribute, Word *storage)
{
    Word scratch = 0;
    // Answers false when the Get method answers 0, and then storage is left untouched.
    if (!doMethod(object, method::Get, attribute, &scratch)) return false;
    if (storage) *storage = scratch;
    return true;
}

Word getOr(Object *object, Word attribute, Word fallback)
{
    // The fallback survives, because get() writes only on success.
    Word value = fallback;
    get(object, attribute, &value);
    return value;
}

// ------------------------------------------------------------ tree helpers

bool isA(const Object *object, const Class *cls)
{
    // Matches the class itself or any ancestor; a null object answers false.
    for (const Class *c = object ? object->cls : nullptr; c; c = c->super)
        if (c == cls) return true;
    return false;
}

namespace {

// Built-in classes keep their row in userData (createBuiltInClasses).
const ClassDef *rowOf(const Class *cls)
{
    return cls->builtIn ? static_cast<const ClassDef *>(cls->userData) : nullptr;
}

// An add-on class that is not present makes no objects and has none.
bool present(const Class *cls)
{
    if (!cls->addOn) return true;
    const AddOnClass *a = addOn(cls->name.c_str());
    // An add-on class that is not listed counts as present.
    return !a || a->present;
}

} // namespace

bool isA(const Object *object, const ClassDef &def)
{
    // Stops at the first class built from that row, so an absent add-on answers false.
    for (const Class *c = object ? object->cls : nullptr; c; c = c->super)
        if (rowOf(c) == &def) return present(c);
    return false;
}

bool hasTrait(const Object *object, ClassTrait trait)
{
    for (const Class *c = object ? object->cls : nullptr; c; c = c->super)
        if (const ClassDef *row = rowOf(c); row && (row->traits & trait) && present(c)) return true;
    return false;
}

Object *windowOf(Object *object)
{
    // The object itself counts, so a window answers itself.
    for (Object *o = object; o; o = o->parent)
        if (isA(o, kWindowClass)) return o;
    return nullptr;
}

Object *applicationOf(Object *object)
{
    for (Object *o = object; o; o = o->parent)
        if (isA(o, kApplicationClass)) return o;
    return nullptr;
}

void adopt(Object *parent, Object *child, long index)
{
    // Moves the child out of any current parent first. A negative or too-large index appends.
    // Cycles are not checked here; canAdopt does that.
    if (!parent || !child || parent == child) return;
    if (child->parent) release(child->parent, child);
    auto &kids = parent->children;
    if (index < 0 || size_t(index) > kids.size())
        kids.push_back(child);
    else
        kids.insert(kids.begin() + index, child);
    child->parent = parent;
    kBaseUpcalls.familyChanged(parent, child, true);
}

bool release(Object *parent, Object *child)
{
    if (!parent || !child || child->parent != parent) return false;
    // A child stands once among its parent's: the search stops where it is.
    auto &kids = parent->children;
    if (const auto at = std::find(kids.begin(), kids.end(), child); at != kids.end()) kids.erase(at);
    child->parent = nullptr;
    kBaseUpcalls.familyChanged(parent, child, false);
    return true;
}

bool canAdopt(Object *parent, Object *child)
{
    if (!isAlive(parent) || !isAlive(child)) return false;
    // Refuses a child that is the parent or one of its ancestors, which would make a cycle.
    for (Object *p = parent; p; p = p->parent)
        if (p == child) return false;
    return true;
}

long childIndex(Object *parent, Object *child)
{
    if (!parent) return -1;
    auto it = std::find(parent->children.begin(), parent->children.end(), child);
    return it == parent->children.end() ? -1 : long(it - parent->children.begin());
}

bool adoptChildren(Object *parent, const TagItem *tags, Word childTag)
{
    // All or nothing: a single null child makes the list incomplete. Then every live child in it
    // is disposed instead of adopted, and false is answered. Example: {child A, null, child B}
    // disposes A and B.
    bool complete = true;
    for (TagWalker walk(tags); walk.next();)
        if (walk.tag() == childTag && !walk.data()) complete = false;
    for (TagWalker walk(tags); walk.next();) {
        if (walk.tag() != childTag || !walk.data()) continue;
        Object *child = reinterpret_cast<Object *>(walk.data());
        if (!isAlive(child)) continue;
        if (complete)
            adopt(parent, child);
        else
            disposeObject(child);
    }
    return complete;
}

} // namespace tk
