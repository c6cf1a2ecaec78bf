#pragma once
class QWidget;

// For start-up measurements: with SNAKE_EXIT_AFTER_FIRST_FRAME set in the
// environment, the program quits as soon as the widget's first frame is
// painted. Does nothing otherwise.
void exit_after_first_frame_if_asked(QWidget* widget);
