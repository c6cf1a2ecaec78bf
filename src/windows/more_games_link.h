#pragma once
#include <string>

class Game;

// Opens the "Play More Games" page. Only web addresses are opened, never a
// command line; a failure is reported, not fatal.
void open_link(Game& game, const std::string& target);

// The target with spaces at either end removed, if it is an http or https
// address; empty text otherwise.
std::string web_address(const std::string& target);
