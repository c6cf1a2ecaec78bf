#include "game/announcements.h"

namespace announcements {

std::string new_game(const std::string& level) { return "New game, level " + level; }

std::string resumed() { return "Game resumed"; }

std::string meal(int16_t score) { return "Score " + std::to_string(score); }

std::string lost(const std::string& message, int16_t score) {
    const std::string::size_type line_end = message.find_first_of("\r\n");
    const std::string first = message.substr(0, line_end);
    std::string rest = line_end == std::string::npos ? std::string() : message.substr(line_end + 1);
    if (!rest.empty() && rest.front() == '\n') rest.erase(0, 1);
    std::string spoken = first + " Final score " + std::to_string(score) + ".";
    if (!rest.empty()) spoken += " " + rest;
    return spoken;
}

std::string entry(const std::string& name, const std::string& score, const std::string& level) {
    return name + ": " + score + ", " + level;
}

std::string no_entry(const std::string& name) { return "No score saved for " + name; }

std::string question(const std::string& entry, const std::string& question) { return entry + ". " + question; }

}   // namespace announcements
