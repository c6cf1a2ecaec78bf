#include "scores/score_table.h"

#include "platform/message_box.h"
#include "platform/settings_store.h"

namespace {
void tell(MessageBox& boxes, const Text& text) {
    if (!text.empty()) boxes.inform(text, Text(TR("ScoreWindow", "Scores")));
}
}   // namespace

Text save_entry(SettingsStore& store, const std::string& name, const std::string& score_text,
                const std::string& level_text) {
    // One write, so an entry never has a score without its level.
    return store.write({{"Snake", "Scores", name, score_text}, {"Snake", "level", name, level_text}});
}

ScoreEntry read_entry(SettingsStore& store, const std::string& name) {
    // The score, then the level: read together, so that a look-up waits for
    // another program once.
    StoreReads both = store.read_all({{"snake", "scores", name}, {"snake", "level", name}});
    return {std::move(both.values.at(0)), std::move(both.values.at(1)), std::move(both.notice)};
}

ScoreEntry lookup_score_entry(SettingsStore& store, MessageBox& boxes, const std::string& name) {
    try {
        ScoreEntry entry = read_entry(store, name);
        tell(boxes, entry.notice);
        return entry;
    } catch (const StoreError& e) {
        // The store may have had to deal with something on the way (a
        // damaged file kept aside); the player hears of it too.
        //: A look-up failed; %1 is the score store's own message (which file, and why); the scores are the
        //: saved entries of the score table.
        const Text failed(TR("ScoreTable", "The scores could not be read.\n\n%1"), {e.text()});
        tell(boxes, Text::paragraphs({failed, e.notice()}));
        return {};
    }
}

void save_score_entry(SettingsStore& store, MessageBox& boxes, const std::string& name, const std::string& score_text,
                      const std::string& level_text) {
    try {
        tell(boxes, save_entry(store, name, score_text, level_text));
    } catch (const StoreError& e) {
        //: A save failed; %1 is the score store's own message (which file, and why). "Your score" is the
        //: entry the player chose to save; "the scores" are the saved entries.
        const Text failed(TR("ScoreTable",
                             "Your score could not be saved.\n\n%1\n\nThe game goes on, and the scores "
                             "saved before are unchanged."),
                          {e.text()});
        tell(boxes, Text::paragraphs({failed, e.notice()}));
    }
}
