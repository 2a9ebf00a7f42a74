// The person's input in a Kestrune widget, posted to its display: the mouse's
// moves and buttons and the wheel at their place in the widget's inside, and
// keys as the host's key codes with the modifiers held, followed by the
// character a key types.
#include "../core/plugin.h"
#include "kestrune_widget_data.h"

#include "toolkit/attributes.h"
#include "toolkit/keymap.h"
#include "toolkit/layout.h"
#include "toolkit/object.h"

namespace {

// Raw keys that type no visible character and the host's key code for each.
struct SpecialKey {
    uint32_t raw;
    int32_t code;
};
constexpr SpecialKey kSpecialKeys[] = {
    {65, 271}, {66, 272}, {68, 274},  {67, 273},  {69, 275},  {64, 276},  {70, 277},  {76, 256},
    {77, 257}, {78, 258}, {79, 259},  {95, 260},  {80, 261},  {81, 262},  {82, 263},  {83, 264},
    {84, 265}, {85, 266}, {86, 267},  {87, 268},  {88, 269},  {89, 270},  {71, 280},  {72, 283},
    {73, 284}, {75, 278}, {108, 285}, {110, 286}, {111, 279}, {112, 281}, {113, 282},
};
constexpr int32_t kSpaceKey = 276;

// The layer's qualifiers as the host's modifier bits.
struct Modifier {
    uint32_t qualifier;
    uint32_t bit;
};
constexpr Modifier kModifiers[] = {
    {tk::kQualControl, KS_MODIFIER_CONTROL},        {tk::kQualLAlt, KS_MODIFIER_LEFT_ALT},
    {tk::kQualRAlt, KS_MODIFIER_RIGHT_ALT},         {tk::kQualLShift, KS_MODIFIER_LEFT_SHIFT},
    {tk::kQualRShift, KS_MODIFIER_RIGHT_SHIFT},     {tk::kQualLCommand, KS_MODIFIER_LEFT_COMMAND},
    {tk::kQualRCommand, KS_MODIFIER_RIGHT_COMMAND},
};

// Mouse buttons: the layer's press and release codes and the host's event type.
struct Button {
    uint32_t down, up;
    int type;
};
constexpr Button kButtons[] = {
    {tk::kSelectDown, tk::kSelectUp, KS_INPUT_LEFT_BUTTON},
    {tk::kMenuDown, tk::kMenuUp, KS_INPUT_RIGHT_BUTTON},
    {tk::kMiddleDown, tk::kMiddleUp, KS_INPUT_MIDDLE_BUTTON},
};

// Host versions from which key code 0 (a change of modifiers) and character events exist.
constexpr uintptr_t kModifierKeyVersion = 6, kCharacterVersion = 7;

uint32_t modifiers(uint32_t qualifier)
{
    uint32_t bits = uint32_t(KS_MODIFIER_BASE);
    for (const Modifier &m : kModifiers)
        if (qualifier & m.qualifier) bits |= m.bit;
    return bits;
}

// A character of the system set that shows something: not a control
// character, not the space, and in ISO-8859-1 not 127 to 160.
bool visible(uint32_t c) { return c > 32 && c != 127 && !(c >= 128 && c <= 160) && c <= 255; }

int post(FlKestrune *k, int type, const KsInputRecord &record)
{
    return k->display ? fl.api->display->postDisplayInput(k->display, type, &record) : 0;
}

void post_key(FlKestrune *k, const tk::InputEvent &e)
{
    const bool pressed = !(e.code & 0x80);
    const uint32_t raw = e.code & 0x7F;
    const uintptr_t version = fl.api->version;
    KsInputRecord record{0, 0, pressed ? 1 : 0, 0, modifiers(e.qualifier)};
    char typed[128];
    if (tk::mapRawKey(raw, e.qualifier, typed, int(sizeof typed)) == 0) {
        // A key that types nothing: the modifiers changed.
        if (version >= kModifierKeyVersion) post(k, KS_INPUT_KEY, record);
        return;
    }
    const uint32_t first = uint8_t(typed[0]);
    if (visible(first)) {
        record.code = int32_t(first);
    } else {
        const SpecialKey *special = nullptr;
        for (const SpecialKey &s : kSpecialKeys)
            if (s.raw == raw) special = &s;
        if (!special && version < kModifierKeyVersion) return;
        record.code = special ? special->code : 0;
    }
    post(k, KS_INPUT_KEY, record);
    if (version < kCharacterVersion || !pressed) return;
    int32_t character = -1;
    if (record.code == kSpaceKey)
        character = ' ';
    else if (record.code <= 255 && visible(uint32_t(record.code)))
        character = record.code;
    if (character < 0) return;
    KsInputRecord typedRecord{0, 0, 1, character, record.modifiers};
    post(k, KS_INPUT_CHARACTER, typedRecord);
}

} // namespace

tk::Word fl_kestrune_input(FlKestrune *k, const tk::InputEvent *e)
{
    // Places are relative to the widget's inside; the event's to its box.
    const tk::Rect box = tk::objectBox(k->self), inside = tk::innerBox(k->self);
    const int32_t x = e->x - (inside.x - box.x), y = e->y - (inside.y - box.y);
    switch (e->kind) {
    case tk::InputEvent::Move: post(k, KS_INPUT_MOVE, KsInputRecord{x, y, 0, 0, 0}); return tk::kEat;
    case tk::InputEvent::Button:
        for (const Button &b : kButtons) {
            if (e->code != b.down && e->code != b.up) continue;
            // A press makes the widget the window's active object: the keys come to it first.
            if (e->code == b.down)
                if (tk::Object *window = tk::windowOf(k->self))
                    tk::set(window, tk::attr::WinActiveObject, reinterpret_cast<tk::Word>(k->self));
            post(k, b.type, KsInputRecord{x, y, e->code == b.down ? 1 : 0, 0, 0});
            return tk::kEat;
        }
        return 0;
    case tk::InputEvent::Wheel:
        post(k, KS_INPUT_WHEEL, KsInputRecord{x, y, e->code == tk::kWheelDown ? 1 : 0, 0, 0});
        return tk::kEat;
    case tk::InputEvent::RawKey: post_key(k, *e); return tk::kEat;
    case tk::InputEvent::Key:
    case tk::InputEvent::Character: return 0; // the same keys come as raw keys
    }
    return 0;
}
