// Table arguments (rectangles, points, colours, dates) and the tables that
// carry libharu's records back to scripts.
#include "arguments.h"

#include "../frame/fields.h"

#include <cmath>

namespace {

// Reads the numeric field `key` of the table at `pos`; 1159 names a missing or non-numeric one.
int number_field(ScriptState *state, int pos, const char *key, double *out)
{
    const KsScriptServices &s = sv_script();
    // getField pushes the field's value; the single pop below runs on both the numeric and the
    // failing path, so the stack is left as it was found.
    s.getField(state, pos, key);
    int isNumber = 0;
    *out = s.toNumber(state, -1, &isNumber);
    s.pop(state, 1);
    // The key becomes the error string so the message can name the field; for example, a rectangle
    // table without "top" reports "top".
    if (!isNumber) {
        sv_system().setErrorString(key);
        return KS_ERR_TABLE_FIELD;
    }
    return 0;
}

// Reads the fields in order into single-precision numbers, each checked as a real argument.
int real_fields(ScriptState *state, int pos, const char *const *keys, HPDF_REAL *const *out)
{
    // The table check comes before any field read, so a non-table argument fails without touching
    // `out`.
    sv_script().checkTable(state, pos);
    // `keys` ends at its nullptr, and `out` must hold one pointer per key in the same order.
    for (int i = 0; keys[i]; i++) {
        double v;
        if (int err = number_field(state, pos, keys[i], &v)) return err;
        char what[64];
        sv_runtime().format(what, sizeof what, "Field \"%s\" of argument %d", keys[i], pos);
        // Fields are read and checked in key order, so earlier fields may already be written into
        // `out` when a later one fails.
        if (int err = sv_check_real(v, what, out[i])) return err;
    }
    return 0;
}

// The table must be on top of the stack when this is called; the value is pushed above it and
// stored into the table at -2.
void set_integer(ScriptState *state, const char *key, int64_t value)
{
    sv_script().pushInteger(state, value);
    sv_script().setField(state, -2, key);
}

} // namespace

// NaN becomes 0, values at or beyond ±9.2e18 clamp to INT64_MAX or INT64_MIN so the cast stays in
// range, and anything else truncates toward zero; for example, 3.9 gives 3 and -2.7 gives -2.
int64_t sv_truncate(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= 9.2e18) return INT64_MAX;
    if (value <= -9.2e18) return INT64_MIN;
    return int64_t(value);
}

int sv_check_real(double value, const char *what, HPDF_REAL *out)
{
    // NaN, infinities and values outside the HPDF limits are rejected, and `out` is left
    // unchanged. The message shows the limits cast to int.
    if (!std::isfinite(value) || value < HPDF_LIMIT_MIN_REAL || value > HPDF_LIMIT_MAX_REAL) {
        char text[160];
        sv_runtime().format(text, sizeof text, "%s must be a finite number from %d to %d!", what,
                            int(HPDF_LIMIT_MIN_REAL), int(HPDF_LIMIT_MAX_REAL));
        return sv_error_with_string(SV_ERR_LIBRARY_TEXT, text);
    }
    *out = HPDF_REAL(value);
    return 0;
}

int sv_read_real(ScriptState *state, int pos, HPDF_REAL *out)
{
    char what[32];
    // `what` reads like "Argument 3", which becomes the start of sv_check_real's message.
    sv_runtime().format(what, sizeof what, "Argument %d", pos);
    return sv_check_real(sv_script().checkNumber(state, pos), what, out);
}

int sv_out_of_range(int pos, int64_t value, int64_t low, int64_t high)
{
    // The message reads, for example, "Argument 2 is out of range: 9 is not from 0 to 4!".
    char text[160];
    sv_runtime().format(text, sizeof text, "Argument %d is out of range: %lld is not from %lld to %lld!", pos,
                        (long long)value, (long long)low, (long long)high);
    return sv_error_with_string(SV_ERR_LIBRARY_TEXT, text);
}

int sv_read_rect(ScriptState *state, int pos, HPDF_Rect *out)
{
    // The key order must match the field pointers below: left, bottom, right, top. This differs
    // from the left, top, right, bottom argument order of page:TextRect.
    static const char *const keys[] = {"left", "bottom", "right", "top", nullptr};
    HPDF_REAL *const fields[] = {&out->left, &out->bottom, &out->right, &out->top};
    return real_fields(state, pos, keys, fields);
}

int sv_read_point(ScriptState *state, int pos, HPDF_Point *out)
{
    static const char *const keys[] = {"x", "y", nullptr};
    HPDF_REAL *const fields[] = {&out->x, &out->y};
    return real_fields(state, pos, keys, fields);
}

int sv_read_rgb(ScriptState *state, int pos, HPDF_RGBColor *out)
{
    static const char *const keys[] = {"r", "g", "b", nullptr};
    HPDF_REAL *const fields[] = {&out->r, &out->g, &out->b};
    return real_fields(state, pos, keys, fields);
}

int sv_read_cmyk(ScriptState *state, int pos, HPDF_CMYKColor *out)
{
    static const char *const keys[] = {"c", "m", "y", "k", nullptr};
    HPDF_REAL *const fields[] = {&out->c, &out->m, &out->y, &out->k};
    return real_fields(state, pos, keys, fields);
}

int sv_read_date(ScriptState *state, int pos, HPDF_Date *out)
{
    const KsScriptServices &s = sv_script();
    s.checkTable(state, pos);
    // All six fields are required numbers, each truncated into an HPDF_INT.
    static const char *const keys[] = {"year", "month", "day", "hour", "minutes", "seconds"};
    HPDF_INT *const fields[] = {&out->year, &out->month, &out->day, &out->hour, &out->minutes, &out->seconds};
    for (int i = 0; i < 6; i++) {
        double v;
        if (int err = number_field(state, pos, keys[i], &v)) return err;
        *fields[i] = HPDF_INT(sv_truncate(v));
    }
    s.getField(state, pos, "ind");
    const char *ind = s.typeOf(state, -1) == KS_TYPE_STRING ? s.toString(state, -1, nullptr) : nullptr;
    // Only the first character of "ind" is kept, and an empty string gives 0.
    out->ind = ind ? ind[0] : 0;
    s.pop(state, 1);
    // A missing or non-string "ind" fails only after the six numeric fields have already been
    // written.
    if (!ind) return KS_ERR_STRING_FIELD;
    static const char *const offsets[] = {"off_hour", "off_minutes"};
    HPDF_INT *const offsetFields[] = {&out->off_hour, &out->off_minutes};
    for (int i = 0; i < 2; i++) {
        *offsetFields[i] = 0;
        // A nil field is skipped. Any other value is read again through number_field, so a
        // non-number fails and names the offset key.
        if (s.getField(state, pos, offsets[i]) == KS_TYPE_NIL) {
            s.pop(state, 1);
            continue;
        }
        s.pop(state, 1);
        double v;
        if (int err = number_field(state, pos, offsets[i], &v)) return err;
        *offsetFields[i] = HPDF_INT(sv_truncate(v));
    }
    return 0;
}

void sv_push_rect(ScriptState *state, HPDF_Rect value)
{
    sv_script().newTable(state, 0, 4);
    sv_set_numbers(state, {{"left", value.left}, {"bottom", value.bottom}, {"right", value.right}, {"top", value.top}});
}

void sv_push_rgb(ScriptState *state, HPDF_RGBColor value)
{
    sv_script().newTable(state, 0, 3);
    sv_set_numbers(state, {{"r", value.r}, {"g", value.g}, {"b", value.b}});
}

void sv_push_cmyk(ScriptState *state, HPDF_CMYKColor value)
{
    sv_script().newTable(state, 0, 4);
    sv_set_numbers(state, {{"c", value.c}, {"m", value.m}, {"y", value.y}, {"k", value.k}});
}

void sv_push_matrix(ScriptState *state, HPDF_TransMatrix value)
{
    sv_script().newTable(state, 0, 6);
    sv_set_numbers(state,
                   {{"a", value.a}, {"b", value.b}, {"c", value.c}, {"d", value.d}, {"x", value.x}, {"y", value.y}});
}

// {ptn = {8 slots at keys 1 to 8}, num_ptn, phase}
void sv_push_dash(ScriptState *state, HPDF_DashMode value)
{
    const KsScriptServices &s = sv_script();
    s.newTable(state, 0, 3);
    // libharu's 0-based ptn array becomes script keys 1 to 8. All eight slots are always copied,
    // and num_ptn tells how many of them are in use.
    s.newTable(state, 8, 0);
    for (int i = 0; i < 8; i++) {
        s.pushInteger(state, value.ptn[i]);
        s.setIndex(state, -2, i + 1);
    }
    // The inner pattern table, now on top, is stored in the outer table under "ptn".
    s.setField(state, -2, "ptn");
    set_integer(state, "num_ptn", value.num_ptn);
    set_integer(state, "phase", value.phase);
}

void sv_push_text_width(ScriptState *state, HPDF_TextWidth value)
{
    sv_script().newTable(state, 0, 4);
    set_integer(state, "numchars", value.numchars);
    set_integer(state, "numwords", value.numwords);
    set_integer(state, "width", value.width);
    set_integer(state, "numspace", value.numspace);
}

int sv_missing_function(const char *name)
{
    char text[160];
    // The message names the requested function, for example "HPDF_Page_CreateWidgetAnnot" from
    // page:CreateWidgetAnnot.
    sv_runtime().format(text, sizeof text, "%s is not available in the libharu this plugin is built with!", name);
    return sv_error_with_string(SV_ERR_LIBRARY_TEXT, text);
}
