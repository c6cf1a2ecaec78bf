#pragma once
#include <QString>

class QAction;
class QMenuBar;

// A title of the menu bar that opens a menu (Level), told to assistive
// technology as Qt tells it, and with a description that says it opens a
// menu: Qt's bridge to AT-SPI has no role for a menu on a menu bar, and Orca
// says just the title's name, as for the titles that are commands.
void describe_menu_title(QMenuBar& bar, QAction& title, const QString& description);
