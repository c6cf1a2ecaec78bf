#include "app/command_line.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#ifndef SNAKE_VERSION
#error "SNAKE_VERSION must be defined by the build (the CMake project version)"
#endif

namespace {
// Exit status for a misused command line, as the shells and getopt tools use.
constexpr int usage_error = 2;

//: The answer to --help, printed in a terminal: keep the option names, the blank
//: lines and the columns lined up. Each line has at most 80 columns (a Chinese or
//: Japanese character takes two); break lines where your sentence needs it. Qt's
//: WxH+X+Y is width x height + x + y: name them in your words, or keep it.
constexpr TextSource help_text =
    TR("CommandLine",
       "Usage: snake [OPTION]...\n"
       "Steer the snake to the food with the arrow keys; avoid the wall and yourself.\n"
       "\n"
       "Options:\n"
       "  -h, --help     show this help and exit\n"
       "  -v, --version  show the version and exit\n"
       "\n"
       "Qt's standard options work too, such as -style NAME, -platform NAME,\n"
       "-reverse and -qwindowgeometry WxH+X+Y.\n"
       "\n"
       "In the game: arrow keys steer, P pauses, any other key resumes,\n"
       "F2 starts a new game, F10 or Alt reaches the menus. Scores are stored\n"
       "per player name.\n");

// The options Qt's applications take (QApplication, QGuiApplication and the
// X11 platform), as Qt reads them: "-name" or "--name", a value in the next
// argument, and for some also "-name=value".
struct QtOption {
    std::string_view name;
    bool takes_value;
    bool value_after_equals;
};
constexpr QtOption qt_options[] = {
    {"style", true, true},
    {"stylesheet", true, true},
    {"widgetcount", false, false},
    {"reverse", false, false},
    {"qmljsdebugger", true, true},
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"session", true, false},
    {"display", true, false},
    {"geometry", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
};

enum class Ask { nothing, help, version };

// How many arguments from argv[i] on are one of Qt's options: 0 when
// argv[i] is none, 1 or 2 when it is; -1 when its value is missing.
int qt_option_length(int argc, const char* const* argv, int i) {
    std::string_view arg = argv[i];
    if (arg.size() < 2 || arg.front() != '-') return 0;
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    const size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const auto* option =
        std::find_if(std::begin(qt_options), std::end(qt_options), [&](const QtOption& o) { return o.name == name; });
    if (option == std::end(qt_options)) return 0;
    if (equals != std::string_view::npos) return option->value_after_equals ? 1 : 0;
    if (!option->takes_value) return 1;
    return i + 1 < argc ? 2 : -1;
}

}   // namespace

const char* snake_version() { return SNAKE_VERSION; }

std::optional<int> handle_command_line(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                       const Words& words) {
    // Every argument is checked first, so a typo is never half-obeyed.
    Ask ask = Ask::nothing;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        Ask this_one = Ask::nothing;
        if (arg == "-h" || arg == "--help") {
            this_one = Ask::help;
        } else if (arg == "-v" || arg == "--version") {
            this_one = Ask::version;
        } else if (const int length = qt_option_length(argc, argv, i); length > 0) {
            i += length - 1;   // Qt's, with its value
        } else {
            const std::vector<Text> given{Text::value(std::string(arg))};
            Text refusal;
            if (length < 0) {
                //: %1 is the option as given, such as -style.
                refusal = Text(TR("CommandLine", "snake: option '%1' needs a value"), given);
            } else if (arg.size() > 1 && arg.front() == '-') {
                //: %1 is the option as given.
                refusal = Text(TR("CommandLine", "snake: unknown option '%1'"), given);
            } else {
                //: %1 is the argument as given.
                refusal =
                    Text(TR("CommandLine", "snake: unexpected argument '%1' (the game takes no arguments)"), given);
            }
            err << words(refusal) << '\n'
                //: Printed in a terminal after a refusal of the command line; keep snake --help as it is.
                << words(Text(TR("CommandLine", "Try 'snake --help' for more information."))) << '\n';
            return usage_error;
        }
        if (ask == Ask::nothing) ask = this_one;
    }
    switch (ask) {
        case Ask::help: out << words(Text(help_text)); return 0;
        case Ask::version: out << "snake " << SNAKE_VERSION << '\n'; return 0;
        case Ask::nothing: break;
    }
    return std::nullopt;
}
