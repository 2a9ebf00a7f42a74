// The About text, in the order the window shows it: the heading in bold
// underlined type, the slogan in italics, then plain centred lines with
// separators between the blocks.
#include "about_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char *kCentre = "\33c";
constexpr const char *kSeparator = "-----------------------------"; // 29 characters

const char *const kHeading = "Ferrolin 1.2";
const char *const kSlogan = "Windows described, scripts in charge.";
const char *const kRights = "Copyright (C) 2026 the Ferrolin developers";
const char *const kContact[] = {"Questions, bugs and ideas:", "ferrolin@kestrune.example"};
const char *const kThanks[] = {"Thanks to", "Ilse Marrow, Tobiah Quenn, Seraphine Ould", "and Jarek Pellinor",
                               "for testing and good advice."};
const char *const kNotices[] = {
    "This software uses the Kestrune",
    "widget layer (libtoolkit) with its",
    "classes and add-on classes.",
    "See its documentation for the licence.",
    "",
    "It uses expat (XML), cairo, pango,",
    "pixman, FreeType, fontconfig (drawing),",
    "SDL2 (the desktop), litehtml (HTML),",
    "zlib, libpng and libjpeg (pictures).",
    "Each comes under its own licence:",
    "see its documentation for the terms.",
};

// "dd.mm.yy" from the compiler's "Mmm dd yyyy".
std::string build_date()
{
    // The twelve three-letter names are packed with no gaps, so a month found at offset 9 is the
    // fourth: 9 / 3 + 1 = 4. A month that is not found gives 00.
    static const char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const char *date = __DATE__;
    char month[4] = {date[0], date[1], date[2], 0};
    const char *at = std::strstr(kMonths, month);
    const int number = at ? int(at - kMonths) / 3 + 1 : 0;
    char text[32];
    // The day starts at offset 4, and atoi skips the blank before a one-digit day. The year starts
    // at offset 9, which leaves only its last two digits.
    std::snprintf(text, sizeof text, "%02d.%02d.%s", std::atoi(date + 4), number, date + 9);
    return text;
}

// Every line starts with the centring code. A styled line has its codes put in front of the words,
// and only such a line gets a closing code after them, so plain lines carry just the centring
// code.
void line(std::string &text, const char *codes, const char *words)
{
    text += kCentre;
    text += codes;
    text += words;
    if (*codes) text += "\33n";
    text += '\n';
}

// The array size comes from the template, so each block takes whatever number of lines its array
// holds, including empty ones.
template <size_t n> void block(std::string &text, const char *const (&lines)[n])
{
    for (const char *words : lines) line(text, "", words);
}

std::string make_text()
{
    std::string text;
    line(text, "\33b\33u", kHeading);
    line(text, "\33i", kSlogan);
    line(text, "", kRights);
    // The platform line is chosen by pointer size: 8-byte pointers give the 64-bit text and any
    // other size gives the 32-bit one.
    line(text, "", sizeof(void *) == 8 ? "Platform: Linux [64-bit]" : "Platform: Linux [32-bit]");
    // The temporary string lives until the end of this statement, which is long enough because
    // line copies the words into text.
    line(text, "", ("Build date: " + build_date()).c_str());
    line(text, "", kSeparator);
    block(text, kContact);
    line(text, "", kSeparator);
    block(text, kThanks);
    line(text, "", kSeparator);
    block(text, kNotices);
    return text;
}

} // namespace

const char *fl_about_text()
{
    // The function-local static is built on the first call only and never changed afterwards, so
    // the pointer handed back stays valid for the rest of the process.
    static const std::string text = make_text();
    return text.c_str();
}
