// The mixer, and the output's thread on a fake device: the device is open
// only while something sounds, a device that fails is let go, and no device
// leaves the game silent.
#include <QtTest>

#include <atomic>
#include <mutex>

#include "audio/mixer.h"
#include "audio/threaded_output.h"

namespace {

Clip constant(float left, float right, size_t frames) {
    Clip c{"constant", {}};
    for (size_t i = 0; i < frames; ++i) c.samples.push_back(left), c.samples.push_back(right);
    return c;
}

// What the fake devices saw, shared with the output's thread.
struct Seen {
    std::mutex mutex;
    int prepared = 0, opened = 0, closed = 0, drained = 0;
    long sounding_frames = 0;   // frames written that were not silence
    bool fail_writes = false;
    bool no_device = false;
};
Seen seen;

class FakeDevice : public SoundDevice {
public:
    ~FakeDevice() override {
        const std::lock_guard lock(seen.mutex);
        ++seen.closed;
    }
    bool write(const int16_t* frames, size_t count) override {
        const std::lock_guard lock(seen.mutex);
        if (seen.fail_writes) return false;
        for (size_t i = 0; i < count; ++i) {
            if (frames[2 * i] != 0 || frames[2 * i + 1] != 0) ++seen.sounding_frames;
        }
        return true;
    }
    void drain() override {
        const std::lock_guard lock(seen.mutex);
        ++seen.drained;
    }
};

std::unique_ptr<SoundDevice> open_fake(std::string& why) {
    const std::lock_guard lock(seen.mutex);
    if (seen.no_device) {
        why = "no device (a test)";
        return nullptr;
    }
    ++seen.opened;
    return std::make_unique<FakeDevice>();
}

void prepare_fake() {
    const std::lock_guard lock(seen.mutex);
    ++seen.prepared;
}

int prepared() {
    const std::lock_guard lock(seen.mutex);
    return seen.prepared;
}
int opened() {
    const std::lock_guard lock(seen.mutex);
    return seen.opened;
}
int closed() {
    const std::lock_guard lock(seen.mutex);
    return seen.closed;
}
long sounding() {
    const std::lock_guard lock(seen.mutex);
    return seen.sounding_frames;
}
void reset() {
    const std::lock_guard lock(seen.mutex);
    seen.prepared = seen.opened = seen.closed = seen.drained = 0;
    seen.sounding_frames = 0;
    seen.fail_writes = seen.no_device = false;
}

}   // namespace

class OutputTest : public QObject {
    Q_OBJECT
private slots:
    void init() { reset(); }

    void mixerAddsAndHoldsAtFullScale() {
        Mixer m;
        m.add(constant(0.25f, -0.5f, 300));
        m.add(constant(0.25f, -0.75f, 100));
        std::vector<int16_t> block(2 * 220);
        QVERIFY(m.render(block.data(), 220));
        QCOMPARE(block[0], int16_t(16384));    // 0.5
        QCOMPARE(block[1], int16_t(-32767));   // -1.25, held at full scale
        QCOMPARE(block[2 * 150], int16_t(8192));
        QVERIFY(m.render(block.data(), 220));   // the first clip's last 80 frames
        QCOMPARE(block[2 * 79], int16_t(8192));
        QCOMPARE(block[2 * 80], int16_t(0));
        QVERIFY(m.idle());
        QVERIFY(!m.render(block.data(), 220));
    }

    void openOnlyWhileSounding() {
        {
            ThreadedOutput out(open_fake);
            QCOMPARE(opened(), 0);   // nothing opened before the first sound
            out.play(constant(0.5f, 0.5f, 2205));
            QTRY_COMPARE_WITH_TIMEOUT(closed(), 1, 30000);
            QCOMPARE(opened(), 1);
            QCOMPARE(sounding(), 2205L);
            // The next sound opens a stream again.
            out.play(constant(0.5f, 0.5f, 100));
            QTRY_COMPARE_WITH_TIMEOUT(closed(), 2, 30000);
            QCOMPARE(sounding(), 2305L);
        }
        QCOMPARE(opened(), 2);
    }

    void preparedAheadOpensNothing() {
        {
            ThreadedOutput out(open_fake, prepare_fake);
            QCOMPARE(prepared(), 0);   // not at its making: after the first frame
            out.prepare();
            QTRY_COMPARE_WITH_TIMEOUT(prepared(), 1, 30000);
            out.prepare();
            QCOMPARE(opened(), 0);   // no stream on the title screen
            out.play(constant(0.5f, 0.5f, 100));
            QTRY_COMPARE_WITH_TIMEOUT(closed(), 1, 30000);
        }
        QCOMPARE(prepared(), 1);
        QCOMPARE(sounding(), 100L);
    }

    void aDeviceThatFailsIsLetGo() {
        ThreadedOutput out(open_fake);
        {
            const std::lock_guard lock(seen.mutex);
            seen.fail_writes = true;
        }
        out.play(constant(0.5f, 0.5f, 2205));
        QTRY_COMPARE_WITH_TIMEOUT(closed(), 1, 30000);
        {
            const std::lock_guard lock(seen.mutex);
            seen.fail_writes = false;
        }
        // The server back: the next sound is heard.
        out.play(constant(0.5f, 0.5f, 100));
        QTRY_COMPARE_WITH_TIMEOUT(closed(), 2, 30000);
        QCOMPARE(sounding(), 100L);
    }

    void noDeviceIsSilence() {
        {
            const std::lock_guard lock(seen.mutex);
            seen.no_device = true;
        }
        ThreadedOutput out(open_fake);
        for (int i = 0; i < 100; ++i) out.play(constant(0.5f, 0.5f, 100));
        // Ends at once, with no device and clips still waiting.
    }
};

QTEST_GUILESS_MAIN(OutputTest)
#include "threaded_output.moc"
