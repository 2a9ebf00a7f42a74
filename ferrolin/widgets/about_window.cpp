// Building and showing the About window, and the small area class that
// draws the logo at exactly its own size.
#include "about_window.h"

#include "../core/method_call.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "about_logo.h"
#include "about_text.h"
#include "painted_brush.h"

#include "toolkit/attributes.h"
#include "toolkit/draw.h"
#include "toolkit/find.h"
#include "toolkit/layout.h"
#include "toolkit/methods.h"
#include "toolkit/object.h"
#include "toolkit/screen.h"
#include "toolkit/theme.h"

#include <initializer_list>
#include <vector>

namespace {

using tk::Word;

// Given to the window as its WinID tag.
constexpr Word kAboutWindowId = 0x5F5F5F41; // "___A"
// This is the fixed width of the two spacers that sit right beside the logo. The stretching
// spacers outside them keep the logo centred.
constexpr int kSpacerWidth = 10;

// The logo's pixels for the class (the plugin-wide cache).
const FlAboutLogo *g_logo;
// The class is made on the first show and reused after that. fl_free_about_window_class clears it
// only when the widget layer deletes it.
tk::Class *g_logoClass;
// The window once built, and its serial: an application freed since took it along.
tk::Object *g_window;
// window_alive compares this serial with the object's, so a live object at the same address but
// with another serial counts as a different object.
uint64_t g_windowSerial;

// Per-object data: the palette context set up by fl_painted_show on Show and released on Hide or
// Dispose. While it is null, Draw blends the ARGB pixels directly.
struct LogoData {
    tk::PaletteContext *palette;
};

tk::Word logo_dispatch(tk::Class *cls, tk::Object *object, const tk::Word *msg)
{
    auto *d = tk::instance<LogoData>(cls, object);
    switch (msg[0]) {
    case tk::method::AskMinMax: {
        tk::doSuperMethodA(cls, object, msg);
        // Exactly the logo's size inside the frame: it neither grows nor shrinks.
        auto *mm = reinterpret_cast<tk::MinMax *>(msg[1]);
        // Without a logo, 0 is added, so the area keeps the size its superclass reports.
        const long w = g_logo ? g_logo->width : 0, h = g_logo ? g_logo->height : 0;
        mm->minWidth += w, mm->defWidth += w, mm->maxWidth += w;
        mm->minHeight += h, mm->defHeight += h, mm->maxHeight += h;
        return 0;
    }
    case tk::method::Draw: {
        tk::doSuperMethodA(cls, object, msg);
        tk::RastPort *rp = tk::rastPortOf(object);
        const tk::Rect inner = tk::innerBox(object);
        // Drawing happens only when the flags ask for the object itself and there is a port, a
        // decoded logo and a non-empty inner box.
        if (!(msg[1] & tk::kDrawObject) || !rp || !g_logo || !g_logo->pixels || inner.empty()) return 0;
        // The limit clips the logo to the inner box, so a box smaller than the logo cuts it off
        // rather than letting it draw over neighbours. It is popped again after drawing.
        tk::pushLimit(rp, inner);
        if (d->palette)
            tk::drawArgbPalette(d->palette, rp, g_logo->pixels, 0, 0, g_logo->width, inner.x, inner.y, g_logo->width,
                                g_logo->height);
        else
            tk::blendArgbPixels(rp, g_logo->pixels, 0, 0, g_logo->width, inner.x, inner.y, g_logo->width,
                                g_logo->height);
        tk::popLimit(rp);
        return 0;
    }
    // These cases fall through to the superclass call below, so the palette is set up before the
    // superclass shows and released before it disposes.
    case tk::method::Show: fl_painted_show(&d->palette); break;
    case tk::method::Hide:
    case tk::method::Dispose: fl_painted_hide(&d->palette); break;
    }
    return tk::doSuperMethodA(cls, object, msg);
}

// Disposes the parts made so far that no parent took.
void drop(std::initializer_list<tk::Object *> parts)
{
    // Parts that a parent already took are left alone, because disposing the parent frees them
    // too.
    for (tk::Object *part : parts)
        if (part && tk::isAlive(part) && !part->parent) tk::disposeObject(part);
}

// An object of a class with tags and children (a null child fails it); on
// failure the parts given are disposed and null comes back.
tk::Object *make(const char *className, std::initializer_list<tk::TagItem> tags,
                 std::initializer_list<tk::Object *> children = {}, Word childTag = tk::attr::GroupChild)
{
    // A null child stops the object from being made at all. Its non-null siblings are dropped, and
    // the parent then gets a null child itself. For example, a failed spacer leaves row null,
    // which fails framed, aboutPage and so on up to the window.
    bool complete = true;
    for (tk::Object *child : children) complete = complete && child;
    tk::Object *made = nullptr;
    if (complete) {
        // The order is: the given tags, then one childTag entry per child, then the end tag.
        std::vector<tk::TagItem> list(tags);
        for (tk::Object *child : children) list.push_back({childTag, reinterpret_cast<Word>(child)});
        list.push_back({tk::kTagDone, 0});
        made = tk::newObject(className, list.data());
    }
    // If newObject fails, no parent took the children, so drop disposes them.
    if (!made) drop(children);
    return made;
}

tk::Object *spacer(Word fixWidth = 0)
{
    // With a width of 0 the spacer has no fixed width and can stretch.
    if (fixWidth) return make("Rectangle.mui", {{tk::attr::FixWidth, fixWidth}});
    return make("Rectangle.mui", {});
}

tk::Object *button(const char *label)
{
    // The button is framed, reacts only when released over itself, and can be reached with the
    // cycle chain.
    return make("Text.mui", {{tk::attr::TextContents, reinterpret_cast<Word>(label)},
                             {tk::attr::Frame, tk::kFrameButton},
                             {tk::attr::InputMode, tk::attr::InputModeRelVerify},
                             {tk::attr::CycleChain, 1}});
}

tk::Object *build_window(const char *text, tk::Object **aboutToolkit, tk::Object **settings)
{
    // The null entry ends the title list. One title is given for each of the two pages.
    static const char *const kTitles[] = {"About", "License", nullptr};
    tk::Object *logo = tk::newObject(g_logoClass, nullptr);
    if (logo) tk::setName(logo, "AboutFerrolinLogo");
    tk::Object *row = make("Group.mui", {{tk::attr::GroupHoriz, 1}},
                           {spacer(), spacer(kSpacerWidth), logo, spacer(kSpacerWidth), spacer()});
    tk::Object *framed = make("Group.mui", {{tk::attr::Frame, tk::kFrameGroup}}, {row});
    tk::Object *aboutPage = make("Group.mui", {}, {spacer(), framed, spacer()});
    tk::Object *textView = make("Floattext.mui", {{tk::attr::FloattextText, reinterpret_cast<Word>(text)}});
    if (textView) tk::setName(textView, "AboutFerrolinText");
    // The list takes the text view through its own child tag rather than the group child tag.
    tk::Object *list = make("Listview.mui", {}, {textView}, tk::attr::ListviewList);
    tk::Object *licensePage = make("Group.mui", {{tk::attr::Frame, tk::kFrameGroup}}, {list});
    tk::Object *pages =
        make("Register.mui", {{tk::attr::RegisterTitles, reinterpret_cast<Word>(kTitles)}}, {aboutPage, licensePage});
    if (pages) tk::setName(pages, "AboutFerrolinPages");
    *aboutToolkit = button("About MUI...");
    *settings = button("MUI settings...");
    tk::Object *buttons = make("Group.mui", {{tk::attr::GroupHoriz, 1}}, {*aboutToolkit, *settings});
    tk::Object *root = make("Group.mui", {}, {pages, buttons});
    tk::Object *window =
        make("Window.mui",
             {{tk::attr::WinTitle, reinterpret_cast<Word>("About Ferrolin")}, {tk::attr::WinID, kAboutWindowId}},
             {root}, tk::attr::WinRootObject);
    if (window) tk::setName(window, "AboutFerrolin");
    return window;
}

// The window counts as alive only if it is still a live object with the serial recorded at build
// time. An application freed since then took the window along.
bool window_alive() { return g_window && tk::isAlive(g_window) && g_window->serial == g_windowSerial; }

} // namespace

int fl_show_about_window(tk::Object *app, const FlAboutLogo &logo, const char *text)
{
    // This is set on every call, because logo_dispatch reads the logo through this pointer when it
    // sizes and draws.
    g_logo = &logo;
    if (!window_alive()) {
        g_window = nullptr;
        if (!g_logoClass) g_logoClass = tk::createCustomClass("Area.mui", nullptr, sizeof(LogoData), logo_dispatch);
        if (!g_logoClass) return fl_error_with_string(FL_ERR_CREATE_OBJECT, "Aboutwindow");
        tk::Object *aboutToolkit = nullptr, *settings = nullptr;
        tk::Object *window = build_window(text, &aboutToolkit, &settings);
        // A window the application did not take has no parent, so drop disposes it. g_window stays
        // null, and the next call builds the window again.
        if (!window || !tk::doMethod(app, tk::method::AddMember, reinterpret_cast<Word>(window))) {
            drop({window});
            return fl_error_with_string(FL_ERR_CREATE_OBJECT, "Aboutwindow");
        }
        // Closing only closes: the window stays in the application for the next call.
        tk::doMethod(window, tk::method::Notify, tk::attr::WinCloseRequest, tk::kEveryTime, tk::kNotifySelf, 3,
                     tk::method::SetAttr, tk::attr::WinOpen, 0);
        // The notification fires when Pressed goes back to 0, which is the release after a press.
        // It passes the About window along with the call.
        tk::doMethod(aboutToolkit, tk::method::Notify, tk::attr::Pressed, 0, reinterpret_cast<Word>(app), 2,
                     tk::method::AppAboutToolkit, reinterpret_cast<Word>(window));
        tk::doMethod(settings, tk::method::Notify, tk::attr::Pressed, 0, reinterpret_cast<Word>(app), 2,
                     tk::method::AppOpenConfigWindow, 0);
        // The window and its serial are recorded only after adding and wiring succeed, so a failed
        // build never leaves a half-made window to reopen.
        g_window = window;
        g_windowSerial = window->serial;
    }
    // The window is opened on every call, whether it was just built or kept from before.
    tk::set(g_window, tk::attr::WinOpen, 1);
    return 0;
}

int fl_about_ferrolin(FlMethodCall *call, bool *handled)
{
    *handled = true;
    tk::Object *app = call->record ? call->record->object : nullptr;
    if (!app) return fl_error_with_string(FL_ERR_CREATE_OBJECT, "Aboutwindow");
    const FlAboutLogo *logo = nullptr;
    // The logo is decoded before the window is built. A decoding error returns here with nothing
    // built.
    if (int err = fl_about_logo(&logo)) return err;
    return fl_show_about_window(app, *logo, fl_about_text());
}

void fl_free_about_window_class()
{
    // If the delete does not answer 0, the class pointer is kept. The window pointer is cleared in
    // either case.
    if (g_logoClass && tk::deleteCustomClass(g_logoClass) == 0) g_logoClass = nullptr;
    g_window = nullptr;
}
