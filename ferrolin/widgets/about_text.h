// The text of the About window: product, slogan, rights, platform, build
// date, contact, thanks and the notices for the widget layer and the
// libraries the plugin builds on, every line centred with the text codes.
#pragma once

// The whole text, lines ended by "\n" (made once, kept for the process).
const char *fl_about_text();
