// The creation list of a widget layer object and making the object from it.
#include "creation.h"

#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../core/tags.h"
#include "private_classes.h"
#include "toolkit/find.h"
#include "toolkit/object.h"

#include <cstring>

// No check for duplicates: adding a tag twice leaves two pairs, and the layer applies both in
// order.
void fl_creation_add(FlCreation *c, tk::Word tag, tk::Word data) { c->tags.push_back(tk::TagItem{tag, data}); }

// Only the first pair with the tag is changed.
void fl_creation_put(FlCreation *c, tk::Word tag, tk::Word data)
{
    for (tk::TagItem &t : c->tags)
        if (t.tag == tag) {
            t.data = data;
            return;
        }
    fl_creation_add(c, tag, data);
}

// Only the first pair with the tag moves, and the rest keep their order; a tag not in the list
// changes nothing.
void fl_creation_to_front(FlCreation *c, tk::Word tag)
{
    for (size_t i = 0; i < c->tags.size(); i++)
        if (c->tags[i].tag == tag) {
            const tk::TagItem item = c->tags[i];
            c->tags.erase(c->tags.begin() + long(i));
            c->tags.insert(c->tags.begin(), item);
            return;
        }
}

// A pair that already has data is left alone, so a second fill of the same tag adds a new pair.
void fl_creation_fill_slot(FlCreation *c, tk::Word tag, tk::Word data)
{
    for (tk::TagItem &t : c->tags)
        if (t.tag == tag && !t.data) {
            t.data = data;
            return;
        }
    fl_creation_add(c, tag, data);
}

bool fl_marks_shortcut(const FlRecord *record, const char *text)
{
    // Any underscore in the text counts as a marker.
    return text && std::strchr(text, '_') && !fl_tag_data(record, fl_tag::NoAutoKey);
}

tk::Object *fl_create_prepared(FlRecord *record, FlCreation *creation)
{
    // Without a class name the list is left unended and no object is made.
    if (!creation->className) return nullptr;
    // The list is ended here, so pairs added after this call would come after the end marker.
    fl_creation_add(creation, tk::kTagDone, 0);
    // The private subclass when the classes exist (they do once the library is open).
    tk::Class *subclass = creation->privateClass ? fl_private_class(creation->privateClass) : nullptr;
    tk::Object *object = subclass ? tk::newObject(subclass, creation->tags.data())
                                  : tk::newObject(creation->className, creation->tags.data());
    if (object && record->id) tk::setName(object, record->id);
    return object;
}

int fl_create_failed(const FlRecord *record)
{
    // The element name comes from the class table row of the record.
    return fl_error_with_string(FL_ERR_CREATE_OBJECT, fl_classes[record->classRow].elementName);
}

void fl_forget_objects(FlRecord *record)
{
    // Recurses through the whole subtree, following each child and then its siblings.
    record->object = record->outer = nullptr;
    for (FlRecord *child = record->firstChild; child; child = child->next) fl_forget_objects(child);
}
