#pragma once

class GameSounds;

// The player's sound switches, kept per user with Qt's settings (on Linux
// ~/.config/snake/sound.conf), apart from the score store. Read once the
// first frame is up, with whether a screen reader runs: the guide is on by
// default for a player who listens to one, off otherwise; the cues are on.
// Every switch is written at once.
void keep_sound_choices(GameSounds& sounds, bool screen_reader_running);
