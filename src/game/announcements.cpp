#include "game/announcements.h"

#include "forms/levels.h"

namespace announcements {

Text level_name(const std::string& level) {
    for (const Level& l : levels) {
        if (level == l.caption) return Text({"Level", l.caption});
    }
    return Text::value(level);
}

//: Spoken by a screen reader as a game starts; %1 is the level's name as the Level menu has it (Easy,
//: Medium, Hard in your words), so it must read well after your word for level.
Text new_game(const std::string& level) { return {TR("Announcement", "New game, level %1"), {level_name(level)}}; }

//: Shown over the playfield while the game is paused (the key P; any other key goes on) and spoken:
//: "paused", not "stopped". A panel of 263 px, bold Arial 14; it may take two lines.
Text paused() { return Text(TR("MainWindow", "Game paused!")); }

//: Spoken by a screen reader as a paused game goes on.
Text resumed() { return Text(TR("Announcement", "Game resumed")); }

//: Spoken by a screen reader after each meal; %1 is the running points of this game (a number).
Text meal(int16_t score) { return {TR("Announcement", "Score %1"), {Text::value(std::to_string(score))}}; }

Text sound_switched(bool on) {
    //: Spoken by a screen reader as F7 (or the Level menu) turns the game's sounds on.
    if (on) return Text(TR("Announcement", "Sound on"));
    //: Spoken by a screen reader as F7 (or the Level menu) turns the game's sounds off.
    return Text(TR("Announcement", "Sound off"));
}

Text guide_switched(bool on) {
    //: Spoken as F8 (or the Level menu) turns on the guide: a beacon that tells by sound where the food lies.
    if (on) return Text(TR("Announcement", "Play by ear on"));
    //: Spoken as F8 (or the Level menu) turns off the guide that tells by sound where the food lies.
    return Text(TR("Announcement", "Play by ear off"));
}

Text lost(int16_t score) {
    //: Spoken by a screen reader as a game is lost: the loss message with the game's final points (%1, a
    //: number); word it as the message over the playfield ("You lost!") is.
    return {TR("Announcement", "You lost! Final score %1. (F2 for a new game)"), {Text::value(std::to_string(score))}};
}

Text entry(const std::string& name, const std::string& score, const std::string& level) {
    //: One saved entry of the score table, spoken: %1 the name, %2 its points (a number), %3 the level's
    //: name as the Level menu has it ("ALICE: 10, Easy").
    return {TR("Announcement", "%1: %2, %3"), {Text::value(name), Text::value(score), level_name(level)}};
}

Text no_entry(const std::string& name) {
    //: Spoken by a screen reader when a look-up (menu "my score") finds no saved entry; %1 is the name typed.
    return {TR("Announcement", "No score saved for %1"), {Text::value(name)}};
}

//: Spoken by a screen reader once a score the player chose to save is stored.
Text saved() { return Text(TR("Announcement", "Saved")); }

Text question(const std::string& name, const std::string& score, const std::string& level, const Text& question) {
    //: What a screen reader reads as the save question: %1 the entry ("ALICE: 10, Easy"), %2 the question.
    return {TR("Announcement", "%1. %2"), {entry(name, score, level), question}};
}

}   // namespace announcements
