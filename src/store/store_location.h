#pragma once
#include <QString>

// Where the player's scores live: the folder the system names for a
// program's own data where it names one (Windows: the local application-data
// folder), else $XDG_CONFIG_HOME/snake-game as the XDG rules give it.
QString default_store_folder();
