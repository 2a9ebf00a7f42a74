// Decoding the About logo once: the stored PNG becomes the host's virtual
// file "logo.png", the host decodes it, and its pixels are copied into a
// block the plugin keeps.
#include "about_logo.h"

#include "../core/plugin.h"

#include <cstring>

namespace {

constexpr const char *kLogoFile = "logo.png";
FlAboutLogo g_logo;

// Defines the virtual file through the script command, as a script would.
int define_logo_file()
{
    ScriptState *state = fl.state;
    const KsScriptServices &script = fl_script();
    if (!state || !script.getGlobal || !script.ensureStack(state, 3))
        return fl_error_with_string(FL_ERR_CREATE_OBJECT, "Aboutwindow");
    if (script.getGlobal(state, "DefineVirtualFileFromString") != KS_TYPE_FUNCTION) {
        script.pop(state, 1);
        return fl_error_with_string(FL_ERR_CREATE_OBJECT, "Aboutwindow");
    }
    script.pushLString(state, reinterpret_cast<const char *>(fl_about_logo_png), fl_about_logo_png_size);
    script.pushString(state, kLogoFile);
    return script.call(state, 2, 0);
}

int decode()
{
    if (int err = define_logo_file()) return err;
    const KsGraphicsServices &graphics = *fl.api->graphics;
    int error = 0;
    KsImage *image = graphics.loadImageFile(kLogoFile, &error);
    if (!image) return error ? error : fl_error_with_string(FL_ERR_CREATE_OBJECT, "Aboutwindow");
    KsPixelInfo info{};
    const uint32_t *pixels = graphics.readImagePixels(image, &info);
    const size_t width = size_t(info.width > 0 ? info.width : 0), height = size_t(info.height > 0 ? info.height : 0);
    auto *copy = pixels && width && height
                     ? static_cast<uint32_t *>(fl_system().allocMem(width * height * sizeof(uint32_t), 0, "aboutlogo"))
                     : nullptr;
    if (copy)
        for (size_t y = 0; y < height; y++)
            std::memcpy(copy + y * width, pixels + y * size_t(info.pixelsPerRow), width * sizeof(uint32_t));
    graphics.releaseImagePixels(image);
    graphics.freeImage(image);
    if (!copy) return KS_ERR_MEMORY;
    g_logo = FlAboutLogo{copy, int32_t(width), int32_t(height)};
    return 0;
}

} // namespace

int fl_about_logo(const FlAboutLogo **logo)
{
    *logo = &g_logo;
    return g_logo.pixels ? 0 : decode();
}

void fl_free_about_logo()
{
    if (g_logo.pixels) fl_system().freeMem(g_logo.pixels);
    g_logo = FlAboutLogo{};
}
