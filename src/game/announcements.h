#pragma once
#include <cstdint>
#include <string>

#include "text/text.h"

// What the game tells a player who does not see the screen, the moment it
// happens (a screen reader speaks it). Every such text is made here.
namespace announcements {

Text new_game(const std::string& level);   // "New game, level Easy"
Text paused();                             // "Game paused!", as the panel shows it
Text resumed();                            // "Game resumed"
Text meal(int16_t score);                  // "Score 3"
Text sound_switched(bool on);              // "Sound on" / "Sound off"
Text guide_switched(bool on);              // "Play by ear on" / "Play by ear off"
// The loss message with the final score after its first line:
// "You lost! Final score 3. (F2 for a new game)".
Text lost(int16_t score);
// One entry of the score table, as the score window shows it: "ALICE: 10, Easy".
Text entry(const std::string& name, const std::string& score, const std::string& level);
Text no_entry(const std::string& name);   // "No score saved for ALICE"
Text saved();                             // "Saved", after Yes, once the entry is stored
// The save question with the entry it asks about.
Text question(const std::string& name, const std::string& score, const std::string& level, const Text& question);

// A level's name as text: the three of the design are translated where
// shown; anything else read from the store stays as it is.
Text level_name(const std::string& level);

}   // namespace announcements
