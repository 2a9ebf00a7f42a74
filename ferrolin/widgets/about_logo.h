// The About window's logo: a 320 x 203 PNG stored in the plugin as data,
// decoded on first use through the host (a virtual file "logo.png" made with
// the host command DefineVirtualFileFromString, loaded by the host's image
// services) and kept as ARGB pixels until the library is freed.
#pragma once

#include <cstddef>
#include <cstdint>

// The PNG file's bytes (written into the build from ferrolin/widgets/about_logo.png).
extern const unsigned char fl_about_logo_png[];
extern const size_t fl_about_logo_png_size;

struct FlAboutLogo {
    uint32_t *pixels; // ARGB, rows packed (host memory, tag "aboutlogo")
    int32_t width, height;
};

// The decoded logo, made on the first call. 0, or the host's error: the
// command's or the image loader's (the logo then stays undecoded and a
// later call tries again), or 1000.
int fl_about_logo(const FlAboutLogo **logo);
// Frees the decoded pixels (FreeLibrary).
void fl_free_about_logo();
