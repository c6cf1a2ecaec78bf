#pragma once
#include <string>

class Game;
class SettingsStore;

// One player's entry: score and level texts exactly as stored.
struct ScoreEntry {
    std::string score;
    std::string level;
};

// Writes the name's score and level together, replacing any earlier entry.
// Throws StoreError when the store cannot be written.
void save_entry(SettingsStore& store, const std::string& name, const std::string& score_text,
                const std::string& level_text);

// The name's entry; empty texts when it has none.
ScoreEntry read_entry(SettingsStore& store, const std::string& name);

// Looks a name up for the score window: a store that cannot be read is
// reported to the player and the entry shows empty; so is anything the store
// had to do on its own.
ScoreEntry lookup_score_entry(Game& game, const std::string& name);

// Saves from the score window: a store that cannot be written is reported to
// the player, and the game goes on; so is anything the store had to do on its
// own (such as keeping a damaged file aside).
void save_score_entry(Game& game, const std::string& name, const std::string& score_text,
                      const std::string& level_text);
