#pragma once
class QWidget;

// For start-up measurements: with SNAKE_EXIT_AFTER_FIRST_FRAME set in the
// environment, the program ends as soon as the widget's first frame is
// painted and the window system has it, without tearing down. Does nothing
// otherwise.
void exit_after_first_frame_if_asked(QWidget* widget);
