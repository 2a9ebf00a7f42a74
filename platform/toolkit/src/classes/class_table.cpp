// The built-in classes, superclasses before their subclasses. Adding a class
// is one file under classes/, its declaration in class_support.h and one row
// here.
#include "base/class_support.h"

namespace tk {

const ClassDef *const kClassTable[] = {
    &kNotifyClass,      &kAreaClass,     &kApplicationClass, &kWindowClass,        &kGroupClass,     &kVirtgroupClass,
    &kScrollgroupClass, &kRegisterClass, &kRectangleClass,   &kTextClass,          &kFloattextClass, &kStringClass,
    &kCycleClass,       &kRadioClass,    &kGaugeClass,       &kSliderClass,        &kScrollbarClass, &kImageClass,
    &kMenustripClass,   &kMenuClass,     &kMenuitemClass,    &kPopstringClass,     &kPopaslClass,    &kPoppenClass,
    &kPopobjectClass,   &kBusyClass,     &kListClass,        &kListviewClass,      &kHtmlviewClass,  &kEditorAreaClass,
    &kTextEditorClass,  &kTreeClass,     &kToolbarClass,     &kToolbarButtonClass, &kBalanceClass,   nullptr,
};

} // namespace tk
