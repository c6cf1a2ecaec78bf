#pragma once
#include <string>

#include "text/text.h"

class MessageBox;
class SettingsStore;
class UrlOpener;

// Where the player may point "Play More Games" elsewhere: application "Snake",
// section "Links", key "MoreGames" (by hand, in the score store as the row
// 'snake', 'links', 'moregames'; see the README).
inline constexpr const char* more_games_app = "Snake";
inline constexpr const char* more_games_section = "Links";
inline constexpr const char* more_games_key = "MoreGames";

// Opens the "Play More Games" page: the player's own setting when it holds a
// web address, else the designed target (the link's tag). Only http and https
// addresses are opened, through the desktop's handler for web addresses,
// never a command line; a failure is reported, not fatal, and so is anything
// the store did on its own while its setting was read.
void open_link(SettingsStore& store, UrlOpener& browser, MessageBox& boxes, const std::string& designed_target);

// The page the link leads to (empty text when neither the setting nor the
// designed target is a web address), and what the store did on its own
// while reading the setting.
struct LinkPage {
    std::string url;
    Text notice;
};
LinkPage more_games_page(SettingsStore& store, const std::string& designed_target);

// The target with spaces at either end removed, if it is an http or https
// address with a host; empty text otherwise.
std::string web_address(const std::string& target);
