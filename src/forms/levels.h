#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "text/text.h"

// The levels, one row each: a new level is a row here (and its caption's
// translations). The Level menu's items, their marks and the command they
// run, the window's designed state, New and the tick all read this table.
struct Level {
    int interval_ms;           // Timer1's period: the pace
    int16_t points_per_meal;   // added to the score by a meal
    int16_t growth_per_meal;   // segments a meal adds
    const char* caption;       // levellbl2's text and the menu item's, in English (also stored with a score)
    const char* item_name;     // the menu item's name, by which tests and assistive tools find it
};

// In the order of the Level menu. A level's number, kept in Module1::level,
// is its place here counted from 1.
inline constexpr std::array levels{
    //: A level's name: an item of the Level menu, the status line's value after "Level:" (129 px, bold
    //: Arial 11.25), the score table's level field (73 px, bold), and spoken after the word for level
    //: ("New game, level %1", "Score %1, level %2"): the form that agrees with your word for level (an
    //: adjective, not an adverb). Stored scores keep the English, whatever the language.
    Level{250, 3, 2, TR_CAPTION("Level", "Easy"), "MNUeasy"},
    //: A level's name: an item of the Level menu, the status line's value after "Level:" (129 px, bold
    //: Arial 11.25), the score table's level field (73 px, bold), and spoken after the word for level
    //: ("New game, level %1", "Score %1, level %2"): the form that agrees with your word for level (an
    //: adjective, not an adverb). Stored scores keep the English, whatever the language.
    Level{100, 5, 2, TR_CAPTION("Level", "Medium"), "MNUmid"},
    //: A level's name: an item of the Level menu, the status line's value after "Level:" (129 px, bold
    //: Arial 11.25), the score table's level field (73 px, bold), and spoken after the word for level
    //: ("New game, level %1", "Score %1, level %2"): the form that agrees with your word for level (an
    //: adjective, not an adverb). Stored scores keep the English, whatever the language.
    Level{10, 7, 4, TR_CAPTION("Level", "Hard"), "MNUhard"},
};
inline constexpr std::size_t level_count = levels.size();

// The level the program starts with, and the window's design shows.
inline constexpr int16_t default_level = 2;   // Medium

// The level with this number; null for a number that is no level.
inline const Level* find_level(int16_t number) {
    return number >= 1 && static_cast<std::size_t>(number) <= level_count ? &levels[number - 1] : nullptr;
}
