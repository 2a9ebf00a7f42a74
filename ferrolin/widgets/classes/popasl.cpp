// The file, path and font pop-ups: their definitions and their tables.
#include "class_tables.h"

using namespace fl_rows;

namespace {

// The attributes of the Popfile ("Popasl.mui")
AttributeRow kPopfileAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::PopaslType, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopstringButton, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopstringString, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::AslDoPatterns, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::StringContents, "File", TEXT, nullptr, 0, EVERY, I | S | G | N | LINE},
    {tk::attr::AslTitle, "Title", TEXT, nullptr, 0, 0, I | LINE},
    {tk::attr::AslPattern, "Pattern", TEXT, nullptr, 0, 0, I | LINE},
    {tk::attr::AslSaveMode, "SaveMode", BOOLEAN, nullptr, 0, 0, I},
    {},
};

// The methods of the pop-ups: Open shows the requester the pop-up button shows, so a menu item or a key
// can ask for a file; the picked name becomes the gadget's value and notifies as a person's pick.
const MethodRow kPopaslMethods[] = {
    {tk::method::PopstringOpen, "Open", {}},
    {},
};

// The attributes of the Poppath ("Popasl.mui")
AttributeRow kPoppathAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::PopaslType, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopstringButton, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopstringString, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::StringContents, "Path", TEXT, nullptr, 0, EVERY, I | S | G | N | LINE},
    {tk::attr::AslDrawersOnly, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::AslTitle, "Title", TEXT, nullptr, 0, 0, I | LINE},
    {},
};

// The attributes of the Popfont ("Popasl.mui")
AttributeRow kPopfontAttributes[] = {
    {tk::attr::CycleChain, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::PopaslType, nullptr, NUMBER, nullptr, 1, 0, FIXED},
    {tk::attr::PopstringButton, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::PopstringString, nullptr, NUMBER, nullptr, 0, 0, FIXED},
    {tk::attr::StringContents, "Font", TEXT, nullptr, 0, EVERY, I | S | G | N | LINE},
    {tk::attr::AslTitle, "Title", TEXT, nullptr, 0, 0, I | LINE},
    {tk::attr::AslMinHeight, "MinSize", NUMBER, nullptr, 0, 0, I},
    {tk::attr::AslMaxHeight, "MaxSize", NUMBER, nullptr, 0, 0, I},
    {},
};

} // namespace

const FlClassDef fl_popfile_class = {
    .number = FL_CLASS_POPFILE,
    .registry = {"Popasl.mui", "Popfile", 0, kPopfileAttributes, kPopaslMethods, NO, FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Popasl.mui",
    .privateClass = 18,
};

const FlClassDef fl_poppath_class = {
    .number = FL_CLASS_POPPATH,
    .registry = {"Popasl.mui", "Poppath", 0, kPoppathAttributes, kPopaslMethods, NO, FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Popasl.mui",
    .privateClass = 18,
};

const FlClassDef fl_popfont_class = {
    .number = FL_CLASS_POPFONT,
    .registry = {"Popasl.mui", "Popfont", 0, kPopfontAttributes, kPopaslMethods, NO, FL_KIND_WIDGET, kUnderGroups},
    .traits = FL_TRAIT_WIDGET,
    .layerClass = "Popasl.mui",
    .privateClass = 18,
};
