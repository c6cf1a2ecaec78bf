#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sound_output.h"

// A device's way of playing blocks of 16-bit stereo frames, used on the
// output's own thread only.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Plays a block; blocks while the device's buffer is full, which paces
    // the thread. False when the device is gone.
    virtual bool write(const int16_t* frames, size_t count) = 0;
    // Lets what was written play out.
    virtual void drain() = 0;
};

// Opens a device; null (and why, in `why`) when there is none.
using DeviceOpener = std::unique_ptr<SoundDevice> (*)(std::string& why);
// Readies the sound system so that a device opens quickly (its library
// loaded and looked up), without opening one.
using DevicePreparer = void (*)();

// Plays clips on a thread of its own, started by prepare() or the first
// clip (nothing of the sound system is loaded before). The device is open only while
// something sounds, and for half a second after: on the title screen and in
// a pause no stream is held and the thread sleeps. Without a device the game
// stays silent and says so once on stderr.
class ThreadedOutput : public SoundOutput {
public:
    explicit ThreadedOutput(DeviceOpener open, DevicePreparer ready = nullptr) : open_(open), prepare_(ready) {}
    ~ThreadedOutput() override;
    ThreadedOutput(const ThreadedOutput&) = delete;
    ThreadedOutput& operator=(const ThreadedOutput&) = delete;

    void play(const Clip& clip) override;
    // Starts the thread, which readies the sound system and sleeps: the
    // first sound then waits only for its stream. Called once the first
    // frame is on the screen, so that start-up does not pay for it.
    void prepare();

    // Frames in a block: 10 ms, the step at which a clip can start.
    static constexpr size_t block_frames = Clip::rate / 100;
    static constexpr int linger_ms = 500;
    // After a failed opening, clips are dropped for this long before the
    // next try.
    static constexpr int retry_ms = 5000;

private:
    void run();
    void play_while_sounding(SoundDevice& device);
    void say_once(const std::string& why);

    void start_thread();   // with mutex_ held

    DeviceOpener open_;
    DevicePreparer prepare_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Clip> incoming_;
    bool quit_ = false;
    bool said_ = false;
    std::thread thread_;
};
