#pragma once
#include "text/text.h"

// What the desktop says of the game before it runs: the desktop entry, the
// AppStream metainfo and the Windows installer. Translated with the game's
// other texts; tools/desktop_translations.py writes each language's into
// those files at build time.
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

}   // namespace desktop_texts
