#pragma once

// Makes the game's pictures and fonts reachable under ":/". The resources
// live in a static library, whose registration the linker would otherwise
// leave out.
void init_game_resources();
