// One line of a text field as pango lays it out: the caret's places, the
// character under a point, word edges, the horizontal scrolling that keeps
// the caret in view, and the drawing of the text, its marked band and the
// caret, all inside the field's box. Kept until the text or the font
// changes, so moving the caret or the pointer lays nothing out again.
#pragma once

#include "toolkit/rastport.h"

#include <pango/pango.h>

#include <cstdint>
#include <string>

namespace tk {

// What a field shows besides its text: the marked range (from < to, in
// characters) and the caret (-1: none, the field has no focus).
struct FieldLook {
    long markFrom = 0, markTo = 0;
    long caret = -1;
    uint32_t colour = 0; // the text's
};

class FieldLine {
public:
    FieldLine() = default;
    FieldLine(const FieldLine &) = delete;
    FieldLine &operator=(const FieldLine &) = delete;
    ~FieldLine();

    // Lays out the text as shown (system character set; no control
    // characters) in a font kind, when either changed.
    void update(const std::string &shown, int font);
    long length() const { return length_; }
    // The x of the caret before a character, from the text's start.
    int xOf(long position) const;
    // The caret place nearest to x, from the text's start.
    long positionAt(int x) const;
    void wordAround(long position, long *from, long *to) const;
    long wordEdge(long position, bool forward) const;
    // Scrolls so the caret before `position` shows in a view `view` pixels
    // wide, and no room is left empty at the right while the text's start
    // is scrolled off. Answers the pixels scrolled off at the left.
    int follow(long position, int view);
    int scrolled() const { return scroll_; }
    // Draws the line, scrolled, into `box` (window coordinates); nothing
    // outside it.
    void draw(RastPort *rp, const Rect &box, const FieldLook &look) const;

private:
    int byteOf(long position) const;
    PangoLayout *layout_ = nullptr;
    std::string utf8_;
    int font_ = -1;
    long length_ = 0;
    int width_ = 0;
    int scroll_ = 0;
};

} // namespace tk
