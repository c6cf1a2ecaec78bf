/*
 * Turns a configured target into an http or https address and opens it through the game's browser
 * service. If the address is refused, or the browser fails, the player is told through the message
 * box.
 */
#include "windows/more_games_link.h"

#include <algorithm>
#include <cctype>

#include "state/game.h"

namespace {
// The cast to unsigned char keeps tolower defined for bytes above 127.
bool starts_with_nocase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}
}  // namespace

std::string web_address(const std::string& target) {
    // Only spaces are trimmed. A tab at either end stays in the address, and the control-character
    // check then refuses it.
    const auto first = target.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = target.find_last_not_of(' ');
    std::string url = target.substr(first, last - first + 1);
    const bool web = starts_with_nocase(url, "http://") || starts_with_nocase(url, "https://");
    const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char ch) {
        return ch < 0x20 || ch == 0x7F || ch == ' ';
    });
    return web && clean && url.size() > 8 ? url : std::string();
}

void open_link(Game& game, const std::string& target) {
    const std::string url = web_address(target);
    // Because of the short-circuit, the browser is never called with an empty address, and both
    // failures show the same message.
    if (url.empty() || !game.services.browser.open(url)) {
        game.services.message_box.inform("The page for more games could not be opened.", "Play More Games");
    }
}
