#pragma once
#include "text/text.h"

// What the desktop says of the game before it runs: the desktop entry, the
// AppStream metainfo a software centre shows and the Windows installer.
// Translated with the game's other texts; tools/desktop_translations.py
// writes each language's into those files at build time, and refuses a
// file whose English is not one of these.
namespace desktop_texts {

//: The game's name in menus, software centres and the installer.
inline constexpr TextSource name = TR("Desktop", "Snake");
//: The desktop entry's kind of program, shown beside the name in some menus.
inline constexpr TextSource generic_name = TR("Desktop", "Arcade Game");
//: The desktop entry's tooltip.
inline constexpr TextSource comment =
    TR("Desktop", "Steer a growing snake to the food without hitting the wall or its own tail");
//: One line in a software centre and in the Windows installer.
inline constexpr TextSource summary = TR("Desktop", "Steer a growing snake to the food");

//: A software centre's description of the game (GNOME Software, Discover): its paragraph, before the three
//: points below. Plain text, any length; "scores points" is the running points of a game.
inline constexpr TextSource description =
    TR("Desktop",
       "Snake is a small single-player arcade game. Steer a chain of grey squares with the arrow keys to the red "
       "food square inside a walled playfield. Every meal scores points and makes the snake longer; running into "
       "the wall or into its own body ends the game.");
//: A software centre's description: the first of three points under the paragraph. The levels' names as
//: the Level menu has them.
inline constexpr TextSource levels_point = TR("Desktop", "Three levels set the pace: Easy, Medium and Hard");
//: A software centre's description: the second of three points (P pauses the game; F2 starts a new one).
inline constexpr TextSource keys_point = TR("Desktop", "Pause with P, start a new game with F2");
//: A software centre's description: the third of three points; "your score" is the points of a game,
//: saved as an entry of the score table.
inline constexpr TextSource scores_point = TR("Desktop", "Save your score under your name and look it up again later");
//: A software centre: the caption under the picture of a game being played.
inline constexpr TextSource playing_caption = TR("Desktop", "A game in play");
//: A software centre: the caption under the picture of the title screen.
inline constexpr TextSource title_caption = TR("Desktop", "The title screen");
//: Search words for the desktop's menus and software centres, each followed by a semicolon (keep the last
//: one): not a word-for-word translation but the words a player of your language would search for; the
//: English ones may stay beside them.
inline constexpr TextSource keywords = TR("Desktop", "snake;arcade;retro;classic;");

}   // namespace desktop_texts
