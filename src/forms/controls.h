#pragma once
#include <cstdint>
#include <string>

#include "platform/timer.h"

// The model of a window's controls: plain data that the game logic reads and
// writes, and that the Qt layer paints. Positions and sizes are twips as
// 32-bit floats, exactly as stored.

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Box {
    float left = 0, top = 0, width = 0, height = 0;
};

struct FontSpec {
    std::string family;   // the family the design names; the Qt layer maps it
    float points = 0;
    bool bold = false;
    bool underline = false;
};

enum class Align { left, center };

struct Label : Box {
    std::string caption;
    bool visible = true;
    FontSpec font;
    Rgb color;   // text colour
    Align align = Align::left;
    std::string tag;
};

struct TextBox : Box {
    std::string text;
    bool visible = true;
};

struct Button : Box {
    std::string caption;
    bool visible = true;
};

enum class Picture { none, title };

struct Image : Box {
    Picture picture = Picture::none;
    bool visible = true;
};

struct PictureBox : Box {
    bool visible = true;
    Rgb fill;
};

struct RectShape : Box {
    bool visible = true;
};

struct Line {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool visible = true;
};

// One element of the snake: a dark-grey square whose tag is its order number
// in the chain (0 = front).
struct Segment : Box {
    bool loaded = true;
    bool visible = true;
    int16_t tag = 0;
};

struct MenuItem {
    std::string caption;
    bool enabled = true;
    bool checked = false;
};

// Whether a window is loaded and on screen; `raise_count` grows with every
// show, so the toolkit can bring an already shown window to the front.
struct WindowState {
    bool loaded = false;
    bool visible = false;
    unsigned raise_count = 0;
};
