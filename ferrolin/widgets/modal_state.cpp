// Modal dialog state and the event-loop ending of a dialog's run.
#include "modal_state.h"

#include "../core/class_registry.h"
#include "../core/plugin.h"
#include "../core/records.h"
#include "toolkit/attributes.h"
#include "toolkit/object.h"

#include <vector>

FlModalState fl_modal;

namespace {

// The application's windows: those of the description and those added since (dialogs made by CreateDialog).
const std::vector<tk::Object *> *application_windows()
{
    const FlRecord *app = fl_registry.application;
    return app && app->object ? &app->object->children : nullptr;
}

// Whether `object` is still one of the application's windows.
bool window_exists(const tk::Object *object)
{
    if (const std::vector<tk::Object *> *windows = application_windows())
        for (const tk::Object *window : *windows)
            if (window == object) return true;
    return false;
}

bool sleeps_now(tk::Object *window, const FlRecord *dialog)
{
    return window && (!dialog || window != dialog->object) && tk::getOr(window, tk::attr::WinOpen, 0);
}

} // namespace

void fl_wake_level(int level)
{
    for (int i = 0; i < fl_modal.asleepCount[level]; i++)
        if (window_exists(fl_modal.asleep[level][i])) tk::set(fl_modal.asleep[level][i], tk::attr::WinSleep, 0);
    fl_system().freeMem(fl_modal.asleep[level]);
    fl_modal.asleep[level] = nullptr;
    fl_modal.asleepCount[level] = 0;
}

void fl_sleep_others(FlRecord *dialog, bool on)
{
    const int level = fl_modal.level;
    if (!on) return fl_wake_level(level);
    fl_wake_level(level); // a level puts windows to sleep once
    const std::vector<tk::Object *> *windows = application_windows();
    if (!windows) return;
    int open = 0;
    for (tk::Object *window : *windows)
        if (sleeps_now(window, dialog)) open++;
    if (!open) return;
    auto **asleep = static_cast<tk::Object **>(fl_system().allocMem(sizeof(tk::Object *) * size_t(open), 0, "modal"));
    // Without memory the windows stay awake: the dialog still runs, only not modally.
    if (!asleep) return;
    int count = 0;
    // Setting Sleep runs no script code: the window list stays as it is while it is walked.
    for (tk::Object *window : *windows) {
        if (count == open || !sleeps_now(window, dialog)) continue;
        tk::set(window, tk::attr::WinSleep, 1);
        asleep[count++] = window;
    }
    fl_modal.asleep[level] = asleep;
    fl_modal.asleepCount[level] = count;
}

int fl_modal_level_of(const FlRecord *dialog)
{
    for (int level = fl_modal.level; dialog && level >= 1; level--)
        if (fl_modal.dialog[level] == dialog) return level;
    return 0;
}

void fl_end_modal_loop(FlRecord *dialog, uint32_t result)
{
    // Window sleep counts: the windows a nested run put to sleep stay asleep until that run ends.
    const int level = fl_modal_level_of(dialog);
    if (level) fl_wake_level(level);
    if (dialog->object) tk::set(dialog->object, tk::attr::WinOpen, 0);
    if (!level) return;
    fl_modal.done[level] = 1;
    fl_modal.ended[level] = result;
}

void fl_modal_forget(const FlRecord *record)
{
    for (int level = 1; level <= fl_modal.level; level++)
        if (fl_modal.dialog[level] == record) fl_modal.dialog[level] = nullptr;
}

void fl_modal_release()
{
    for (int level = 0; level < FL_MODAL_LEVELS; level++) {
        fl_system().freeMem(fl_modal.asleep[level]);
        fl_modal.asleep[level] = nullptr;
        fl_modal.asleepCount[level] = 0;
    }
}

int fl_modal_free_signal() { return fl_error(FL_ERR_INTERNAL_METHOD); }
