// Value: a slider's, a gauge's or a scroll bar's level and range. A slider
// set through the bus is dragged there, as by the pointer; a scroll bar moves.
#include "a11y/accessible.h"
#include "base/class_support.h"
#include "toolkit/robot.h"

namespace tk {

namespace {

// A widget's level and range as doubles; all zero until levelOf fills them.
struct Level {
    double value = 0, minimum = 0, maximum = 0;
};

// The attribute is read as signed so negative levels keep their sign; a minimum of -10 stays -10.
double number(Object *o, Word a) { return double(SWord(getOr(o, a, 0))); }

// Answers false for a dead object or a class that has no level, and leaves `level` unchanged in
// that case.
bool levelOf(AtkValue *value, Level *level)
{
    Object *o = liveObjectOf(ATK_OBJECT(value));
    if (!o) return false;
    if (isA(o, kSliderClass)) {
        *level = {number(o, attr::NumericValue), number(o, attr::NumericMin), number(o, attr::NumericMax)};
    } else if (isA(o, kGaugeClass)) {
        *level = {number(o, attr::GaugeCurrent), 0, number(o, attr::GaugeMax)};
    } else if (isA(o, kScrollbarClass)) {
        // A scroll bar's highest first entry is entries minus visible, never below 0. With 100
        // entries and 20 visible it is 80; with 10 entries and 20 visible it is 0.
        const double last = number(o, attr::PropEntries) - number(o, attr::PropVisible);
        *level = {number(o, attr::PropFirst), 0, last > 0 ? last : 0};
    } else {
        return false;
    }
    return true;
}

// When levelOf fails, the zeroed Level gives a value of 0. No text is ever offered.
void valueAndText(AtkValue *value, gdouble *current, gchar **text)
{
    Level level;
    levelOf(value, &level);
    if (current) *current = level.value;
    if (text) *text = nullptr;
}

// Only sliders, gauges and scroll bars have a range; anything else gets null.
AtkRange *range(AtkValue *value)
{
    Level level;
    return levelOf(value, &level) ? atk_range_new(level.minimum, level.maximum, nullptr) : nullptr;
}

// The step is always 1.
gdouble increment(AtkValue *) { return 1; }

void setValue(AtkValue *value, const gdouble wanted)
{
    Object *o = liveObjectOf(ATK_OBJECT(value));
    Level level;
    // Requests outside the range are ignored. A gauge passes this check, but neither branch below
    // sets it.
    if (!o || !levelOf(value, &level) || wanted < level.minimum || wanted > level.maximum) return;
    // The slider is dragged to the value truncated toward zero, so 3.7 drags to 3.
    if (isA(o, kSliderClass)) drag(Target::of(o), long(wanted));
    if (isA(o, kScrollbarClass)) set(o, attr::PropFirst, Word(SWord(wanted)));
}

// The older calls some clients still make.
void setDouble(GValue *out, double v)
{
    // GLib needs `out` to be an uninitialized (zeroed) GValue before g_value_init.
    g_value_init(out, G_TYPE_DOUBLE);
    g_value_set_double(out, v);
}

// Answers 0 for objects with no level, as do the minimum and maximum calls below.
void currentValue(AtkValue *value, GValue *out)
{
    Level level;
    levelOf(value, &level);
    setDouble(out, level.value);
}

void minimumValue(AtkValue *value, GValue *out)
{
    Level level;
    levelOf(value, &level);
    setDouble(out, level.minimum);
}

void maximumValue(AtkValue *value, GValue *out)
{
    Level level;
    levelOf(value, &level);
    setDouble(out, level.maximum);
}

gboolean setCurrentValue(AtkValue *value, const GValue *wanted)
{
    // Accepts only double or int values. TRUE comes back even when setValue ignores the request.
    if (!G_VALUE_HOLDS_DOUBLE(wanted) && !G_VALUE_HOLDS_INT(wanted)) return FALSE;
    setValue(value, G_VALUE_HOLDS_DOUBLE(wanted) ? g_value_get_double(wanted) : g_value_get_int(wanted));
    return TRUE;
}

} // namespace

// Wires both the range-based calls and the older GValue calls to the same Level reads.
void initValue(AtkValueIface *iface)
{
    iface->get_value_and_text = valueAndText;
    iface->get_range = range;
    iface->get_increment = increment;
    iface->set_value = setValue;
    iface->get_current_value = currentValue;
    iface->get_minimum_value = minimumValue;
    iface->get_maximum_value = maximumValue;
    iface->set_current_value = setCurrentValue;
}

} // namespace tk
