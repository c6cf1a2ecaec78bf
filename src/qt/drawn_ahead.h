#pragma once
#include <memory>
#include <QRectF>
#include <vector>

#include "qt/playfield_widget.h"
#include "qt/title_words.h"

// The costliest part of the first frame, its text (the faces' first sizes,
// shaping, the letters), drawn on another thread while the windows are made
// and shown, which wait on the window system more than they work. Qt lays
// out and draws text on images in any thread. What the first paint finds
// drawn for its scale and direction it copies; anything else it draws
// itself, as every later paint does.
namespace drawn_ahead {

// Registers the faces of the title's words (fonts.h), with the others,
// before any font is looked up.
void register_fonts();

// Starts drawing the title's words and the status line of the designed
// main window, for a device pixel ratio and a direction. Call once the
// faces are registered.
void start(Qt::LayoutDirection direction, qreal ratio);

// What was drawn for this box (or the designed window), direction and
// ratio, waiting for it if need be; taken once. Null or empty otherwise.
std::unique_ptr<TitleWords> title_words(const QRectF& box, Qt::LayoutDirection direction, qreal ratio);
std::vector<PlayfieldWidget::LabelPicture> labels(qreal ratio, Qt::LayoutDirection direction);

// Waits for what was started and lets it go, taken or not.
void drop();

}   // namespace drawn_ahead
