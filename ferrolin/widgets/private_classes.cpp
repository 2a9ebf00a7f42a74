// The 22 private toolkit classes: each a subclass of a public class with
// instance data of its own. Until a widget gives its class behaviour, the
// class's dispatcher hands every method on to its superclass.
#include "private_classes.h"

#include "image_widget.h"
#include "kestrune_widget.h"
#include "painted_group.h"
#include "scrollcanvas.h"
#include "scrollbar_target.h"
#include "size_limits.h"
#include "slider_release.h"

#include "toolkit/object.h"
#include "toolkit/versions.h"

#include <cstddef>

namespace {

tk::Word pass_on(tk::Class *cls, tk::Object *object, const tk::Word *message)
{
    return tk::doSuperMethodA(cls, object, message);
}

// Classes 12 to 22 are the size-limited versions of standard widgets.
tk::Word shared_dispatcher(tk::Class *cls, tk::Object *object, const tk::Word *message)
{
    return fl_size_limits_dispatcher(cls, object, message);
}

struct PrivateClassRow {
    const char *superName;
    size_t dataSize;
    tk::Dispatcher dispatcher;
};

const PrivateClassRow kPrivateClasses[] = {
    {"List.mui", 192, pass_on},                              // 1
    {"Area.mui", kFlKestruneDataSize, fl_kestrune_dispatch}, // 2 Kestrune
    {"Area.mui", 20, fl_image_widget_dispatch},              // 3 Image
    {"Group.mui", 100, pass_on},                             // 4
    {"Group.mui", 8, pass_on},                               // 5
    {"Slider.mui", 40, fl_slider_dispatcher},                // 6 Slider
    {"Scrollbar.mui", 140, fl_scrollbar_dispatcher},         // 7
    {"Area.mui", kFlCanvasDataSize, fl_canvas_dispatch},                // 8 the Scrollcanvas's canvas
    {"Group.mui", kFlScrollcanvasGroupDataSize, fl_scrollcanvas_dispatch}, // 9 Scrollcanvas
    {"Group.mui", kFlPaintedGroupDataSize, fl_painted_group_dispatch},   // 10 painted group
    {"Listtree.mcc", 192, pass_on},                          // 11
    {"Listview.mui", 24, shared_dispatcher},                 // 12
    {"Gauge.mui", 24, shared_dispatcher},                    // 13
    {"Text.mui", 24, shared_dispatcher},                     // 14
    {"Cycle.mui", 24, shared_dispatcher},                    // 15
    {"Rectangle.mui", 24, shared_dispatcher},                // 16
    {"Poppen.mui", 24, shared_dispatcher},                   // 17
    {"Popasl.mui", 24, shared_dispatcher},                   // 18
    {"Popobject.mui", 24, shared_dispatcher},                // 19
    {"Scrollgroup.mui", 24, shared_dispatcher},              // 20
    {"String.mui", 24, shared_dispatcher},                   // 21
    {"Busy.mcc", 24, shared_dispatcher},                     // 22
};
constexpr int kCount = int(sizeof kPrivateClasses / sizeof kPrivateClasses[0]);
static_assert(kCount == 22);

tk::Class *g_classes[kCount];

// Class 23, the size-limited text editor, is made on first use: the editor
// add-on's version is checked before the first editor is built.
constexpr int kEditorClass = kCount + 1;
tk::Class *g_editorClass;

// The widget layer knows the tree add-on class by its version before it has
// the class itself; while the class is missing, an installed tree add-on is
// built on the plain list class.
const char *superclass_name(const char *name)
{
    const tk::AddOnClass *addOn = tk::addOn(name);
    if (addOn && addOn->present && !tk::findClass(name) && __builtin_strcmp(name, "Listtree.mcc") == 0)
        return "List.mui";
    return name;
}

} // namespace

bool fl_create_private_classes()
{
    for (int i = 0; i < kCount; i++) {
        const PrivateClassRow &row = kPrivateClasses[i];
        g_classes[i] = tk::createCustomClass(superclass_name(row.superName), nullptr, row.dataSize, row.dispatcher);
        if (!g_classes[i]) {
            for (int j = i - 1; j >= 0; j--) {
                tk::deleteCustomClass(g_classes[j]);
                g_classes[j] = nullptr;
            }
            return false;
        }
    }
    return true;
}

void fl_delete_private_classes()
{
    if (g_editorClass) tk::deleteCustomClass(g_editorClass);
    g_editorClass = nullptr;
    for (tk::Class *&cls : g_classes) {
        if (cls) tk::deleteCustomClass(cls);
        cls = nullptr;
    }
}

tk::Class *fl_private_class(int number)
{
    if (number == kEditorClass && !g_editorClass && g_classes[0])
        g_editorClass = tk::createCustomClass("TextEditor.mcc", nullptr, 24, shared_dispatcher);
    if (number == kEditorClass) return g_editorClass;
    return number >= 1 && number <= kCount ? g_classes[number - 1] : nullptr;
}
