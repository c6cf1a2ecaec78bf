/*
 * Plays the game's sounds: cues go straight to the output while switched on, and the guide feeds
 * its pacer a scene of the main window after each step, playing any clip the tick returns. Either
 * switch then tells on_switch.
 */
#include "game/game_sounds.h"

#include "game/main_window.h"
#include "game/playfield.h"

void GameSounds::set_cues(bool on) {
    cues_on_ = on;
    if (on_switch) on_switch();
}

void GameSounds::set_guide(bool on) {
    guide_on_ = on;
    pacer_.restart();
    if (on_switch) on_switch();
}

void GameSounds::cue(Cue cue) {
    if (cues_on_) output_.play(cue_clip(cue, volume));
}

void GameSounds::new_game() {
    pacer_.restart();
    cue(Cue::new_game);
}

void GameSounds::after_step(const Form1& form, int interval_ms) {
    if (!guide_on_) return;
    pacer_.volume = volume;
    if (auto clip = pacer_.tick(guide_scene(form), interval_ms)) output_.play(*clip);
}

guide::Scene guide_scene(const Form1& form) {
    const MainWindowControls& c = form.controls;
    guide::Scene s;
    // Indexes run up to added + 8: with added 0 the chain covers indexes 0 to 8, and the segment
    // tagged 8 is left out of the body.
    const int last = form.added + 8;
    for (int i = 0; i <= last && i < static_cast<int>(c.snake.size()); ++i) {
        const Segment& seg = c.snake[static_cast<size_t>(i)];
        if (seg.tag == 0) s.head = {seg.left, seg.top};
        // The segment last in the chain moves away at the next step.
        else if (seg.tag != last) s.body.push_back({seg.left, seg.top});
    }
    s.food = {c.point1.left, c.point1.top};
    s.dx = form.dx;
    s.dy = form.dy;
    // With no segments loaded, the step falls back to 135.
    s.step = c.snake.empty() ? 135 : c.snake[0].width;
    s.left_wall = playfield::left_wall;
    s.right_wall = playfield::right_wall;
    s.top_wall = c.score1lbl.height + playfield::top_wall_below_status;
    s.bottom_wall = playfield::bottom_wall;
    return s;
}
