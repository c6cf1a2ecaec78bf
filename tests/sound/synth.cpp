// The cues: never clipping, starting and ending quietly, each its own.
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "sound/cues.h"
#include "sound/guide.h"
#include "sound/synth.h"

Q_DECLARE_METATYPE(Cue)

namespace {
float peak(const Clip& c) {
    float p = 0;
    for (float s : c.samples) p = std::max(p, std::abs(s));
    return p;
}
// The loudest sample within the first or last `ms` of a clip.
float edge_peak(const Clip& c, double ms, bool at_end) {
    const auto n = static_cast<size_t>(ms * Clip::rate / 1000) * 2;
    float p = 0;
    for (size_t i = 0; i < n && i < c.samples.size(); ++i) {
        const size_t k = at_end ? c.samples.size() - 1 - i : i;
        p = std::max(p, std::abs(c.samples[k]));
    }
    return p;
}
}   // namespace

class SynthTest : public QObject {
    Q_OBJECT
private slots:
    void cues_data() {
        QTest::addColumn<Cue>("cue");
        QTest::newRow("new game") << Cue::new_game;
        QTest::newRow("meal") << Cue::meal;
        QTest::newRow("lost: wall") << Cue::lost_wall;
        QTest::newRow("lost: body") << Cue::lost_body;
        QTest::newRow("paused") << Cue::paused;
        QTest::newRow("resumed") << Cue::resumed;
    }
    void cues() {
        QFETCH(Cue, cue);
        // At full volume too, no sample reaches full scale.
        for (double volume : {0.5, 1.0, 3.0}) {
            const Clip c = cue_clip(cue, volume);
            QVERIFY(peak(c) < 1.0f);
            QVERIFY(peak(c) <= synth::headroom + 1e-6f);
            QVERIFY(peak(c) > 0.05f);
            // Short: a cue never holds the game's sound for long.
            QVERIFY(c.frames() < Clip::rate * 6 / 10);
            QCOMPARE(c.samples.size() % 2, size_t(0));
            // Faded in and out: the first and last half millisecond are near silence.
            QVERIFY(edge_peak(c, 0.5, false) < 0.1f * peak(c));
            QVERIFY(edge_peak(c, 0.5, true) < 0.1f * peak(c));
        }
    }

    void cuesDiffer() {
        const Cue all[] = {Cue::new_game, Cue::meal, Cue::lost_wall, Cue::lost_body, Cue::paused, Cue::resumed};
        for (Cue a : all) {
            for (Cue b : all) {
                if (a != b) QVERIFY(cue_clip(a, 0.5).samples != cue_clip(b, 0.5).samples);
            }
        }
        // The two losses are told apart by more than their names.
        QVERIFY(cue_clip(Cue::lost_wall, 0.5).frames() != cue_clip(Cue::lost_body, 0.5).frames());
    }

    void louderNotesAreScaledBelowFullScale() {
        // Four loud notes at once would add up to 3.2.
        std::vector<synth::Note> notes(4, synth::Note{0, 100, 440, 440, 0.8, 0, synth::Timbre::buzz});
        const Clip c = synth::render("chord", notes);
        QVERIFY(peak(c) <= synth::headroom + 1e-6f);
        QVERIFY(peak(c) > 0.8f);
    }

    void panPutsTheSoundInOneEar() {
        const Clip left = synth::render("l", {synth::Note{0, 100, 440, 440, 0.5, -1, synth::Timbre::pure}});
        const Clip right = synth::render("r", {synth::Note{0, 100, 440, 440, 0.5, 1, synth::Timbre::pure}});
        double l_left = 0, l_right = 0, r_left = 0, r_right = 0;
        for (size_t i = 0; i < left.frames(); ++i) {
            l_left += std::abs(left.samples[2 * i]), l_right += std::abs(left.samples[2 * i + 1]);
            r_left += std::abs(right.samples[2 * i]), r_right += std::abs(right.samples[2 * i + 1]);
        }
        QVERIFY(l_right < 1e-3 * l_left);
        QVERIFY(r_left < 1e-3 * r_right);
        // The middle gives each ear the same.
        const synth::EarGains mid = synth::pan_gains(0);
        QCOMPARE(mid.left, mid.right);
    }
};

QTEST_APPLESS_MAIN(SynthTest)
#include "synth.moc"
