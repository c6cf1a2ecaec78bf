/*
 * Loads the player's two sound switches from per-user Qt settings into the GameSounds while its
 * hook is unset, so loading writes nothing back. It then installs a hook that saves both switches
 * each time it runs.
 */
#include "app/sound_choices.h"

#include <QSettings>

#include "game/game_sounds.h"

namespace {
QSettings choices() { return QSettings(QStringLiteral("snake"), QStringLiteral("sound")); }
const QString cues_key = QStringLiteral("cues");
const QString guide_key = QStringLiteral("guide");
}   // namespace

void keep_sound_choices(GameSounds& sounds, bool screen_reader_running) {
    {
        const QSettings kept = choices();
        // Set quietly: nothing was switched.
        const auto on_switch = std::exchange(sounds.on_switch, nullptr);
        sounds.set_cues(kept.value(cues_key, true).toBool());
        sounds.set_guide(kept.value(guide_key, screen_reader_running).toBool());
        sounds.on_switch = on_switch;
    }
    // `sounds` is captured by reference, so the GameSounds must outlive every call of this hook.
    sounds.on_switch = [&sounds] {
        QSettings kept = choices();
        kept.setValue(cues_key, sounds.cues_on());
        kept.setValue(guide_key, sounds.guide_on());
    };
}
