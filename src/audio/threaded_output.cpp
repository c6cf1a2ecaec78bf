/*
 * play() and prepare() on the caller's side hand work to one worker thread through `incoming_`,
 * guarded by `mutex_` and signalled by `wake_`. The worker sleeps until clips arrive, then opens a
 * device and mixes 10 ms blocks into it until it has been quiet for `linger_ms`. It then drains
 * and closes the device and sleeps again. The destructor sets `quit_` and joins.
 */
#include "audio/threaded_output.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "audio/mixer.h"

ThreadedOutput::~ThreadedOutput() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    // There is no thread if neither play() nor prepare() was ever called.
    if (thread_.joinable()) thread_.join();
}

void ThreadedOutput::play(const Clip& clip) {
    {
        const std::lock_guard lock(mutex_);
        // A game that cannot be heard keeps no backlog.
        if (incoming_.size() >= 16) incoming_.pop_front();
        incoming_.push_back(clip);
        start_thread();
    }
    // Notifying after the lock is released means the woken thread does not at once block on
    // `mutex_`.
    wake_.notify_one();
}

void ThreadedOutput::prepare() {
    const std::lock_guard lock(mutex_);
    start_thread();
}

void ThreadedOutput::start_thread() {
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
}

void ThreadedOutput::say_once(const std::string& why) {
    // Only the worker thread calls this, so `said_` needs no lock.
    if (said_) return;
    said_ = true;
    std::fprintf(stderr, "snake: playing without sound: %s\n", why.c_str());
}

void ThreadedOutput::run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point retry_after{};
    if (prepare_) prepare_();
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || !incoming_.empty(); });
            if (quit_) return;
            // Inside the retry window, clips are discarded so that no backlog plays once a device
            // opens again.
            if (Clock::now() < retry_after) {
                incoming_.clear();
                continue;
            }
        }
        std::string why;
        // The device is opened outside the lock, so play() never waits for it. It is closed when
        // `device` goes out of scope at the end of this pass.
        const std::unique_ptr<SoundDevice> device = open_(why);
        if (!device) {
            say_once(why);
            retry_after = Clock::now() + std::chrono::milliseconds(retry_ms);
            continue;
        }
        play_while_sounding(*device);
    }
}

void ThreadedOutput::play_while_sounding(SoundDevice& device) {
    Mixer mixer;
    std::vector<int16_t> block(block_frames * 2);
    int quiet_ms = 0;
    while (quiet_ms < linger_ms) {
        {
            const std::lock_guard lock(mutex_);
            if (quit_) return;
            while (!incoming_.empty()) {
                mixer.add(std::move(incoming_.front()));
                incoming_.pop_front();
            }
        }
        // Each silent block adds 10 ms and any sounding block resets the count: with `linger_ms`
        // at 500, 50 silent blocks in a row end the loop.
        quiet_ms = mixer.render(block.data(), block_frames) ? 0 : quiet_ms + 10;
        if (!device.write(block.data(), block_frames)) {
            say_once("the sound server went away");
            return;
        }
    }
    device.drain();
}
