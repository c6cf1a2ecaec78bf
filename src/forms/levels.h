#pragma once
#include <cstdint>

#include "forms/main_window_layout.h"
#include "game/main_window.h"
#include "text/text.h"

// Everything that sets one level apart, in one place: the Level menu (its
// items, their commands and marks), New and the tick all read it from here.
struct Level {
    int16_t number;                       // the value kept in Module1::level
    int interval_ms;                      // Timer1's period
    int16_t points_per_meal;              // added to the score by a meal
    int16_t growth_per_meal;              // segments a meal adds
    const char* caption;                  // levellbl2's text, in English (also stored)
    MenuItem MainWindowControls::*item;   // the menu item that chooses it
    const char* item_name;                // that item's name
    void (Form1::*command)();             // the command the item runs
};

inline constexpr Level easy_level{
    //: A level's name: an item of the Level menu, the status line's value after "Level:" (129 px, bold
    //: Arial 11.25), the score table's level field (73 px, bold), and spoken after the word for level
    //: ("New game, level %1", "Score %1, level %2"): the form that agrees with your word for level (an
    //: adjective, not an adverb). Stored scores keep the English, whatever the language.
    1, 250, 3, 2, TR_CAPTION("Level", "Easy"), &MainWindowControls::MNUeasy, "MNUeasy", &Form1::MNUeasy_Click};
inline constexpr Level medium_level{
    //: A level's name: an item of the Level menu, the status line's value after "Level:" (129 px, bold
    //: Arial 11.25), the score table's level field (73 px, bold), and spoken after the word for level
    //: ("New game, level %1", "Score %1, level %2"): the form that agrees with your word for level (an
    //: adjective, not an adverb). Stored scores keep the English, whatever the language.
    2, 100, 5, 2, TR_CAPTION("Level", "Medium"), &MainWindowControls::MNUmid, "MNUmid", &Form1::MNUmid_Click};
inline constexpr Level hard_level{
    //: A level's name: an item of the Level menu, the status line's value after "Level:" (129 px, bold
    //: Arial 11.25), the score table's level field (73 px, bold), and spoken after the word for level
    //: ("New game, level %1", "Score %1, level %2"): the form that agrees with your word for level (an
    //: adjective, not an adverb). Stored scores keep the English, whatever the language.
    3, 10, 7, 4, TR_CAPTION("Level", "Hard"), &MainWindowControls::MNUhard, "MNUhard", &Form1::MNUhard_Click};

// In the order of the Level menu.
inline constexpr const Level* levels[] = {&easy_level, &medium_level, &hard_level};

// The level with this number; null for a number that is no level.
inline const Level* find_level(int16_t number) {
    for (const Level* l : levels) {
        if (l->number == number) return l;
    }
    return nullptr;
}
