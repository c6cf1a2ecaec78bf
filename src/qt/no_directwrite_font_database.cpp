// Windows build only. The static Qt this game is built against leaves out
// Qt's DirectWrite font engine (Direct2D is off in its build), yet its Windows
// platform plugin still names the DirectWrite font database, which Qt 6.4
// creates only when asked to with "-platform windows:fontengine=directwrite".
// The game never asks; this stands in for that constructor so the plugin
// links, and ends the program plainly if anyone asks by hand.
#include <QtGlobal>

// The constructor's linker name; MinGW-w64 adds no underscore on x86-64.
[[noreturn]] void snakeNoDirectWriteFontDatabase() __asm__("_ZN31QWindowsDirectWriteFontDatabaseC1Ev");

void snakeNoDirectWriteFontDatabase() {
    qFatal("This build of the game has no DirectWrite font engine; start it without fontengine=directwrite.");
}
