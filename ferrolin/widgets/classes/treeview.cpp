// The Treeview: its definition and its tables.
#include "class_tables.h"

#include "../../core/records.h"
#include "../creation.h"
#include "../treeview.h"
#include "toolkit/object.h"

using namespace fl_rows;

namespace {

// The one name the Active attribute takes besides a tree entry: "Off", with the value 0.
const EnumEntry kTreeviewActiveValues[] = {{"Off", 0}, {nullptr, 0}};
// The three modes ForceMode chooses from, numbered 0 to 2.
const EnumEntry kTreeviewForceModeValues[] = {{"Normal", 0}, {"Treeview", 1}, {"Dataview", 2}, {nullptr, 0}};
// The parent argument of InsertNode and InsertLeaf accepts "Root" as node 0.
const EnumEntry kRootNames[] = {{"Root", 0}, {nullptr, 0}};
// Head is 0, while Tail and Active take negative values, so these names never clash with a
// non-negative position.
const EnumEntry kTreeviewInsertPositionNames[] = {{"Head", 0}, {"Tail", -1}, {"Active", -2}, {nullptr, 0}};
// Remove accepts only "Active" by name, with the same -2 the insert positions and relations use.
const EnumEntry kActiveEntryNames[] = {{"Active", -2}, {nullptr, 0}};
// Open and Close name their node this way, and so does GetEntry's starting entry: Root as 0 or
// Active as -2.
const EnumEntry kRootActiveNames[] = {{"Root", 0}, {"Active", -2}, {nullptr, 0}};
// The relations of GetEntry repeat Head, Tail and Active with the values of the insert positions
// and add Next, Previous and Parent as -3 to -5.
const EnumEntry kTreeviewRelationNames[] = {{"Head", 0},      {"Tail", -1},   {"Active", -2}, {"Next", -3},
                                            {"Previous", -4}, {"Parent", -5}, {nullptr, 0}};

// The attributes of the Treeview ("Listtree.mcc")
AttributeRow kTreeviewAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::ListviewList, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::TreeviewFixedNumber1, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::TreeviewFixedNumber2, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::TreeActive, "Active", TREE_ENTRY, kTreeviewActiveValues, 0, EVERY, S | G | N},
    {tk::attr::TreeDoubleClick, "DoubleClick", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::ListValueChange, "ValueChange", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::ListStartEditing, "StartEditing", NUMBER, nullptr, 0, EVERY, N},
    {tk::attr::TreeActivation, nullptr, NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::TreeviewEditableNodes, "EditableNodes", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ListVRules, "VRules", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::DropTarget, "DropTarget", BOOLEAN, nullptr, 0, 0, I | S | G},
    {fl_tag::DropFile, "DropFile", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::PaintElement, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {fl_tag::ListAbortEditing, "AbortEditing", NUMBER, nullptr, 0, EVERY, N},
    {fl_tag::ListHRules, "HRules", BOOLEAN, nullptr, 0, 0, I},
    {fl_tag::ListForceMode, "ForceMode", CHOICE, kTreeviewForceModeValues, 0, 0, I},
    {fl_tag::ListAlternate, "Alternate", BOOLEAN, nullptr, 0, 0, I},
    {},
};

// The methods of the Treeview ("Listtree.mcc")
const MethodRow kTreeviewMethods[] = {
    {tk::method::TreeInsert,
     "InsertNode",
     {newId(), treeNode(kRootNames), treeEntry(kTreeviewInsertPositionNames), implicit(2), columnTexts()}},
    {tk::method::TreeInsert,
     "InsertLeaf",
     {newId(), treeNode(kRootNames), treeEntry(kTreeviewInsertPositionNames), implicit(0), columnTexts()}},
    {tk::method::TreeRemove, "Remove", {treeEntry(kActiveEntryNames)}},
    {tk::method::TreeOpen, "Open", {treeNode(kRootActiveNames), optional(number(), 0)}},
    {tk::method::TreeClose, "Close", {treeNode(kRootActiveNames)}},
    {tk::method::TreeGetEntry,
     "GetEntry",
     {entryOrUid(kRootActiveNames), numberOrName(kTreeviewRelationNames), implicit(0)}},
    {},
};

// A tree with an id hears its activation, which starts cell editing.
uint32_t activation_notification(const FlRecord *) { return tk::attr::ListviewActivate; }

// The methods its widget code runs (before a message would go to the layer).
const FlHandlerRow kTreeviewHandlers[] = {
    {tk::method::TreeInsert, fl_treeview_insert},      {tk::method::TreeRemove, fl_treeview_remove},
    {tk::method::TreeOpen, fl_treeview_open},          {tk::method::TreeClose, fl_treeview_close},
    {tk::method::TreeGetEntry, fl_treeview_get_entry}, {},
};

// A treeview is the layer's tree list with the hooks of its row records; then its nodes and leaves go in.
int build_treeview(FlRecord *record, FlCreation *creation)
{
    // The tree's extra tags go in before the object is made; an error here returns while no object
    // exists, so there is nothing to dispose of.
    if (int err = fl_treeview_creation_tags(record, &creation->tags)) return err;
    // Null means the layer could not make the object, and fl_create_failed reports the error under
    // the class's element name.
    record->object = fl_create_prepared(record, creation);
    if (!record->object) return fl_create_failed(record);
    // Nodes and leaves can only go in once the object exists. If filling fails, the half-filled
    // object is disposed of and the pointer cleared, so the record keeps no pointer to a freed
    // object.
    if (int err = fl_fill_treeview(record)) {
        tk::disposeObject(record->object);
        record->object = nullptr;
        return err;
    }
    return 0;
}

} // namespace

// InsertNode and InsertLeaf are both TreeInsert and differ only in the implicit argument, 2 or 0.
// Each of the five methods has a handler here, and cell editing is started through the
// ListviewActivate notification.
const FlClassDef fl_treeview_class = {
    .number = FL_CLASS_TREEVIEW,
    .registry = {"Listtree.mcc", "Treeview", 0, kTreeviewAttributes, kTreeviewMethods, NO, FL_KIND_TREEVIEW,
                 kUnderGroups},
    .traits = FL_TRAIT_WIDGET | FL_TRAIT_TREEVIEW | FL_TRAIT_CELL_EDITING,
    .afterSet = fl_treeview_after_set,
    .implicitNotification = activation_notification,
    .handlers = kTreeviewHandlers,
    .layerClass = "Listtree.mcc",
    .build = build_treeview,
};
