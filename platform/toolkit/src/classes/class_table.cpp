// The built-in classes, superclasses before their subclasses. Adding a class
// is one file under classes/, its declaration in class_support.h and one row
// here.
#include "base/class_support.h"
#include "toolkit/versions.h"

namespace tk {

const ClassDef *const kClassTable[] = {
    &kNotifyClass,      &kAreaClass,     &kApplicationClass, &kWindowClass,    &kGroupClass,     &kVirtgroupClass,
    &kScrollgroupClass, &kRegisterClass, &kRectangleClass,   &kTextClass,      &kFloattextClass, &kStringClass,
    &kCycleClass,       &kRadioClass,    &kGaugeClass,       &kSliderClass,    &kScrollbarClass, &kImageClass,
    &kMenustripClass,   &kMenuClass,     &kMenuitemClass,    &kPopstringClass, &kPopaslClass,    &kPoppenClass,
    &kPopobjectClass,   &kBusyClass,     &kListClass,        &kListviewClass,  &kHtmlviewClass,  &kEditorAreaClass,
    &kTextEditorClass,  &kTreeClass,       &kToolbarClass,  &kToolbarButtonClass, nullptr,
};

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
    return !a || a->present;
}

} // namespace

bool isA(const Object *object, const ClassDef &def)
{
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

} // namespace tk
