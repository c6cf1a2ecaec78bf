#include "scores/score_table.h"

#include "platform/settings_store.h"
#include "state/game.h"

void save_entry(SettingsStore& store, const std::string& name, const std::string& score_text,
                const std::string& level_text) {
    // One write, so an entry never has a score without its level.
    store.write({{"Snake", "Scores", name, score_text}, {"Snake", "level", name, level_text}});
}

ScoreEntry read_entry(SettingsStore& store, const std::string& name) {
    ScoreEntry e;
    e.score = store.read("snake", "scores", name);
    e.level = store.read("snake", "level", name);
    return e;
}

namespace {
// The store may have had to deal with something on the way (a damaged file
// kept aside); the player hears of it, whatever else happened.
void tell(Game& game, std::string text) {
    const std::string notice = game.services.store.take_notice();
    if (!notice.empty()) text += (text.empty() ? "" : "\n\n") + notice;
    if (!text.empty()) game.services.message_box.inform(text, "Scores");
}
}   // namespace

ScoreEntry lookup_score_entry(Game& game, const std::string& name) {
    ScoreEntry entry;
    std::string text;
    try {
        entry = read_entry(game.services.store, name);
    } catch (const StoreError& e) {
        entry = {};
        text = std::string("The scores could not be read.\n\n") + e.what();
    }
    tell(game, text);
    return entry;
}

void save_score_entry(Game& game, const std::string& name, const std::string& score_text,
                      const std::string& level_text) {
    std::string text;
    try {
        save_entry(game.services.store, name, score_text, level_text);
    } catch (const StoreError& e) {
        text = std::string("Your score could not be saved.\n\n") + e.what() +
               "\n\nThe game goes on, and the scores saved before are unchanged.";
    }
    tell(game, text);
}
