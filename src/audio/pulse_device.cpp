#include "audio/pulse_device.h"

#include <dlfcn.h>
#include <pulse/error.h>
#include <pulse/simple.h>

namespace {

// The library's functions, looked up once. Loaded on first use rather than
// linked: the game starts without the sound server's libraries, and runs
// silent where they are missing.
struct PulseSimple {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_simple_free) free = nullptr;
    decltype(&pa_strerror) error_text = nullptr;
    bool loaded = false;
};

const PulseSimple& pulse_simple() {
    static const PulseSimple lib = [] {
        PulseSimple l;
        void* h = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!h) return l;
        l.open = reinterpret_cast<decltype(&pa_simple_new)>(dlsym(h, "pa_simple_new"));
        l.write = reinterpret_cast<decltype(&pa_simple_write)>(dlsym(h, "pa_simple_write"));
        l.drain = reinterpret_cast<decltype(&pa_simple_drain)>(dlsym(h, "pa_simple_drain"));
        l.free = reinterpret_cast<decltype(&pa_simple_free)>(dlsym(h, "pa_simple_free"));
        l.error_text = reinterpret_cast<decltype(&pa_strerror)>(dlsym(h, "pa_strerror"));
        l.loaded = l.open && l.write && l.drain && l.free && l.error_text;
        return l;
    }();
    return lib;
}

class PulseDevice : public SoundDevice {
public:
    explicit PulseDevice(pa_simple* stream) : stream_(stream) {}
    ~PulseDevice() override { pulse_simple().free(stream_); }
    PulseDevice(const PulseDevice&) = delete;
    PulseDevice& operator=(const PulseDevice&) = delete;

    bool write(const int16_t* frames, size_t count) override {
        int error = 0;
        return pulse_simple().write(stream_, frames, count * 2 * sizeof(int16_t), &error) >= 0;
    }
    void drain() override {
        int error = 0;
        (void)pulse_simple().drain(stream_, &error);
    }

private:
    pa_simple* stream_;
};

}   // namespace

void prepare_pulse_device() {
    // Loading the library and the ones it needs (a few tens of ms, most of
    // the first sound's delay before).
    (void)pulse_simple();
}

std::unique_ptr<SoundDevice> open_pulse_device(std::string& why) {
    const PulseSimple& lib = pulse_simple();
    if (!lib.loaded) {
        why = "libpulse-simple.so.0 is not installed";
        return nullptr;
    }
    const pa_sample_spec format{PA_SAMPLE_S16LE, Clip::rate, 2};
    // A short buffer: a sound is heard within a few blocks of the event.
    constexpr uint32_t block_bytes = ThreadedOutput::block_frames * 2 * sizeof(int16_t);
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = 3 * block_bytes;
    attr.prebuf = static_cast<uint32_t>(-1);
    attr.minreq = block_bytes;
    attr.fragsize = static_cast<uint32_t>(-1);
    int error = 0;
    pa_simple* stream =
        lib.open(nullptr, "Snake", PA_STREAM_PLAYBACK, nullptr, "game sounds", &format, nullptr, &attr, &error);
    if (!stream) {
        why = lib.error_text(error);
        return nullptr;
    }
    return std::make_unique<PulseDevice>(stream);
}
