#pragma once

class QPainter;
class QRect;
class QWidget;

// A frame round the control that has the keyboard, as plain to see as the
// menus' highlight: a ring of the highlight's colour, two pixels wide, and
// on a filled control inside it one of the highlight's text colour. The
// style's own dotted or thin outline is easily missed on the score window's
// picture.
namespace focus_frame {

// What the frame is drawn on: text on the window's light picture (the link),
// where the highlight's ring stands out alone, or a filled control (a
// button, the green name box).
enum class Ground { picture, filled };

// Draws the frame just inside `area` of `widget`, in its palette.
void paint(QPainter& p, const QWidget& widget, const QRect& area, Ground ground);

}   // namespace focus_frame
