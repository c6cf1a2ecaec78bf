/*
 * Plays blocks through waveOut with a ring of four buffers. Each write waits until the next buffer
 * in turn is done, then copies the block into it, prepares it and queues it. The device signals
 * one auto-reset event whenever a buffer finishes, which paces the writer. Opening builds a 16-bit
 * stereo PCM format at `Clip::rate`. Destruction stops playback, then unprepares the buffers and
 * closes both handles.
 */
#include "audio/winmm_device.h"

// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

#include <array>
#include <vector>

namespace {

// A few blocks in flight: a sound starts within them.
constexpr size_t buffers = 4;

class WinmmDevice : public SoundDevice {
public:
    // Every header starts marked done, so the first four writes do not wait.
    WinmmDevice(HWAVEOUT out, HANDLE done) : out_(out), done_(done) {
        for (size_t i = 0; i < buffers; ++i) {
            data_[i].resize(ThreadedOutput::block_frames * 2);
            headers_[i] = WAVEHDR{};
            headers_[i].lpData = reinterpret_cast<LPSTR>(data_[i].data());
            headers_[i].dwBufferLength = static_cast<DWORD>(data_[i].size() * sizeof(int16_t));
            headers_[i].dwFlags = WHDR_DONE;   // free to fill
        }
    }
    ~WinmmDevice() override {
        // The reset returns every queued buffer first, so that each can then be unprepared.
        waveOutReset(out_);
        for (WAVEHDR& h : headers_) {
            if (h.dwFlags & WHDR_PREPARED) waveOutUnprepareHeader(out_, &h, sizeof(h));
        }
        waveOutClose(out_);
        CloseHandle(done_);
    }
    WinmmDevice(const WinmmDevice&) = delete;
    WinmmDevice& operator=(const WinmmDevice&) = delete;

    bool write(const int16_t* frames, size_t count) override {
        WAVEHDR& h = headers_[next_];
        // Paced by the device: wait for this buffer to have played; a device
        // stuck for seconds is gone.
        for (int waits = 0; !(h.dwFlags & WHDR_DONE); ++waits) {
            // There are at most five one-second waits. A timeout just rechecks the flag, because
            // one signal of the auto-reset event may stand for several finished buffers.
            if (waits == 5 || WaitForSingleObject(done_, 1000) == WAIT_FAILED) return false;
        }
        // A buffer that was played must be unprepared before its data and length change.
        if (h.dwFlags & WHDR_PREPARED) waveOutUnprepareHeader(out_, &h, sizeof(h));
        std::vector<int16_t>& d = data_[next_];
        d.assign(frames, frames + count * 2);
        h.lpData = reinterpret_cast<LPSTR>(d.data());
        h.dwBufferLength = static_cast<DWORD>(d.size() * sizeof(int16_t));
        // Clearing the flags means WHDR_DONE appears again only when the device finishes this
        // buffer.
        h.dwFlags = 0;
        if (waveOutPrepareHeader(out_, &h, sizeof(h)) != MMSYSERR_NOERROR) return false;
        if (waveOutWrite(out_, &h, sizeof(h)) != MMSYSERR_NOERROR) return false;
        // Buffers finish in the order they were queued, so waiting on them in ring order paces the
        // writes.
        next_ = (next_ + 1) % buffers;
        return true;
    }

    void drain() override {
        for (WAVEHDR& h : headers_) {
            // Only buffers that are queued and unfinished are waited for; a timeout or a failed
            // wait ends the drain early.
            while ((h.dwFlags & WHDR_PREPARED) && !(h.dwFlags & WHDR_DONE)) {
                if (WaitForSingleObject(done_, 1000) != WAIT_OBJECT_0) return;
            }
        }
    }

private:
    HWAVEOUT out_;
    HANDLE done_;
    std::array<WAVEHDR, buffers> headers_{};
    std::array<std::vector<int16_t>, buffers> data_;
    size_t next_ = 0;
};

}   // namespace

void prepare_winmm_device() {
    // Asking for the devices loads the system's audio stack behind waveOut
    // (under Wine its sound driver and the sound server's library), which
    // the first stream would otherwise wait for.
    (void)waveOutGetNumDevs();
}

std::unique_ptr<SoundDevice> open_winmm_device(std::string& why) {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 2;
    format.nSamplesPerSec = Clip::rate;
    format.wBitsPerSample = 16;
    // With two 16-bit channels, each frame is 4 bytes, and the byte rate is `Clip::rate` times 4.
    format.nBlockAlign = static_cast<WORD>(format.nChannels * format.wBitsPerSample / 8);
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    // An auto-reset event, created unsignalled.
    HANDLE done = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!done) {
        why = "no event for the sound device";
        return nullptr;
    }
    HWAVEOUT out = nullptr;
    // With CALLBACK_EVENT the device sets `done` when the stream opens, when it closes and when
    // each buffer finishes.
    const MMRESULT r = waveOutOpen(&out, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(done), 0, CALLBACK_EVENT);
    if (r != MMSYSERR_NOERROR) {
        // No device took the event, so it is closed here.
        CloseHandle(done);
        why = "no sound device (waveOutOpen failed with " + std::to_string(r) + ")";
        return nullptr;
    }
    return std::make_unique<WinmmDevice>(out, done);
}
