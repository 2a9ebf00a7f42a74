// Buttons with an icon: the icon's image code stands right before the label
// (IconPos Left) or after the label and one blank (Right); the widget layer
// draws the image where its code stands.
#pragma once

#include "kestrune.h"

#include <string>

struct FlRecord;

// The text a button shows for `label`: with its icon code in place, as a new
// host text in *shown; null when the button has no icon. 0, the brush's
// error, "Unknown escape code!" or 1000.
int fl_button_with_icon(const FlRecord *button, const char *label, char **shown);
// The label of a button's shown text, without its icon code.
std::string fl_button_label(const char *shown);
