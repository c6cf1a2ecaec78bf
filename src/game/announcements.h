#pragma once
#include <cstdint>
#include <string>

// What the game tells a player who does not see the screen, the moment it
// happens (a screen reader speaks it). Every such text is made here.
namespace announcements {

std::string new_game(const std::string& level);   // "New game, level Easy"
std::string resumed();                            // "Game resumed"
std::string meal(int16_t score);                  // "Score 3"
// The loss message with the final score after its first line:
// "You lost! Final score 3. (F2 for a new game)".
std::string lost(const std::string& message, int16_t score);
// One entry of the score table, as the score window shows it: "ALICE: 10, Easy".
std::string entry(const std::string& name, const std::string& score, const std::string& level);
std::string no_entry(const std::string& name);   // "No score saved for ALICE"
// The save question with the entry it asks about.
std::string question(const std::string& entry, const std::string& question);

}   // namespace announcements
