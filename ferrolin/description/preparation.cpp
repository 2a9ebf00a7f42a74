// The preparation step of each element: the widget layer class that realises
// it and the class's function that completes the creation list, both from its
// definition. Private tags the layer does not know travel along; the layer
// ignores them.
#include "preparation.h"

#include "../attributes/set_get.h"
#include "../core/class_def.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "../widgets/class_version.h"
#include "toolkit/attributes.h"
#include "toolkit/object.h"
#include "toolkit/versions.h"

#include <string>

namespace {

// The add-on class a class's layer class is must be there in at least the
// version its definition names, else the definition's error.
int check_add_on(const FlAddOnNeed &need)
{
    if (!need.name) return 0;
    // A class the layer does not have at all counts as missing; the version
    // is read from the text its class file carries.
    const tk::AddOnClass *addOn = tk::addOn(need.name);
    const std::string tag = std::string("VER: ") + need.name;
    const bool recent = addOn && fl_check_class_version(tk::addOnVersionString(need.name).c_str(), tag.c_str(),
                                                        need.version, need.revision);
    const bool usable = recent && addOn->present && tk::findClass(need.name);
    return usable ? 0 : fl_error(need.error);
}

} // namespace

int fl_prepare_creation(FlRecord *record, FlCreation *creation)
{
    const FlClassDef &def = fl_class_def(record->classRow);
    creation->className = def.layerClass;
    creation->privateClass = def.privateClass;
    creation->tags.clear();
    for (const KsTagItem *t = record->tags; t && t->tag; t++) fl_creation_add(creation, t->tag, t->data);
    if (int err = check_add_on(def.addOn)) return err;
    // A context menu given in the description names its menu by id: the layer takes the menu's strip.
    for (tk::TagItem &t : creation->tags)
        if (t.tag == tk::attr::ContextMenu && t.data)
            if (int err = fl_context_menu_strip(reinterpret_cast<const char *>(t.data), &t.data)) return err;
    return def.prepare ? def.prepare(record, creation) : 0;
}
