#pragma once
#include <string>

#include "text/text.h"

class MessageBox;
class SettingsStore;

// One player's entry: score and level texts exactly as stored, and what
// the store did on its own while reading them (empty when nothing).
struct ScoreEntry {
    std::string score;
    std::string level;
    Text notice;
};

// Writes the name's score and level together, replacing any earlier entry.
// Throws StoreError when the store cannot be written. Returns what the store
// did on its own on the way (empty when nothing).
[[nodiscard]] Text save_entry(SettingsStore& store, const std::string& name, const std::string& score_text,
                              const std::string& level_text);

// The name's entry; empty texts when it has none.
ScoreEntry read_entry(SettingsStore& store, const std::string& name);

// Looks a name up for the score window: a store that cannot be read is
// reported to the player and the entry shows empty; so is anything the store
// had to do on its own.
ScoreEntry lookup_score_entry(SettingsStore& store, MessageBox& boxes, const std::string& name);

// Saves from the score window: a store that cannot be written is reported to
// the player, and the game goes on; so is anything the store had to do on its
// own (such as keeping a damaged file aside).
void save_score_entry(SettingsStore& store, MessageBox& boxes, const std::string& name, const std::string& score_text,
                      const std::string& level_text);
