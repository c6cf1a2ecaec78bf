#pragma once

class QPainter;
class QRect;
class QWidget;

// A frame round the control that has the keyboard, as plain to see as the
// menus' highlight: the highlight's colour, two pixels wide. The style's own
// dotted or thin outline is easily missed on the score window's picture.
namespace focus_frame {

// Draws the frame just inside `area` of `widget`, in its palette.
void paint(QPainter& p, const QWidget& widget, const QRect& area);

}   // namespace focus_frame
