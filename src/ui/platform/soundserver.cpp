#include "ui/platform/soundserver.h"

#include <pulse/simple.h>

#include <dlfcn.h>

#include <algorithm>
#include <thread>

namespace golazium::soundserver {

namespace {

// How the samples are laid out: format, rate and channels, in the client library's own terms.
using StreamFormat = pa_sample_spec;

struct Client {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_simple_flush) flush = nullptr;
    decltype(&pa_simple_free) close = nullptr;
};

// Loaded once, by the first sound: the program starts without the audio stack.
const Client *client() {
    static const Client loaded = [] {
        Client c;
        void *lib = ::dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            return c;
        c.open = reinterpret_cast<decltype(&pa_simple_new)>(::dlsym(lib, "pa_simple_new"));
        c.write = reinterpret_cast<decltype(&pa_simple_write)>(::dlsym(lib, "pa_simple_write"));
        c.drain = reinterpret_cast<decltype(&pa_simple_drain)>(::dlsym(lib, "pa_simple_drain"));
        c.flush = reinterpret_cast<decltype(&pa_simple_flush)>(::dlsym(lib, "pa_simple_flush"));
        c.close = reinterpret_cast<decltype(&pa_simple_free)>(::dlsym(lib, "pa_simple_free"));
        if (!c.open || !c.write || !c.drain || !c.flush || !c.close)
            c = Client{};
        return c;
    }();
    return loaded.open ? &loaded : nullptr;
}

std::optional<pa_sample_format_t> sampleFormat(const WavSamples &wav) {
    if (wav.formatTag == 1) {
        switch (wav.bitsPerSample) {
        case 8:
            return PA_SAMPLE_U8;
        case 16:
            return PA_SAMPLE_S16LE;
        case 24:
            return PA_SAMPLE_S24LE;
        case 32:
            return PA_SAMPLE_S32LE;
        }
    } else if (wav.formatTag == 3 && wav.bitsPerSample == 32) {
        return PA_SAMPLE_FLOAT32LE;
    }
    return std::nullopt;
}

// The client's own helpers live in the main library, which the simple one loads only when needed.
size_t bytesPerSample(pa_sample_format_t format) {
    switch (format) {
    case PA_SAMPLE_U8:
        return 1;
    case PA_SAMPLE_S16LE:
        return 2;
    case PA_SAMPLE_S24LE:
        return 3;
    default:
        return 4;
    }
}

void play(const Client &c, const StreamFormat &layout, const QByteArray &samples, const QByteArray &name,
          Playback &playback) {
    int error = 0;
    pa_simple *stream = c.open(nullptr, "GOLAZIUM", PA_STREAM_PLAYBACK, nullptr, name.constData(), &layout,
                               nullptr, nullptr, &error);
    if (!stream)
        return;
    // Small pieces, so that a caller that stopped waiting is heard no further than one piece.
    const size_t frame = size_t(layout.channels) * bytesPerSample(layout.format);
    const size_t piece = frame * std::max<size_t>(1, layout.rate / 20);
    const char *at = samples.constData();
    size_t left = size_t(samples.size()) / frame * frame;
    while (left > 0 && !playback.cancel) {
        const size_t n = std::min(piece, left);
        if (c.write(stream, at, n, &error) < 0)
            break;
        at += n;
        left -= n;
    }
    if (playback.cancel)
        c.flush(stream, &error);
    else
        c.drain(stream, &error);
    c.close(stream);
}

} // namespace

std::shared_ptr<Playback> start(const WavSamples &wav, const QString &name) {
    auto playback = std::make_shared<Playback>();
    const std::optional<pa_sample_format_t> format = sampleFormat(wav);
    if (!format || wav.channels > int(PA_CHANNELS_MAX) || wav.sampleRate > int(PA_RATE_MAX) ||
        wav.samples.isEmpty()) {
        playback->done = true;
        return playback;
    }
    StreamFormat layout;
    layout.format = *format;
    layout.rate = uint32_t(wav.sampleRate);
    layout.channels = uint8_t(wav.channels);
    // Detached: a server that never answers keeps its thread, never the program.
    std::thread([playback, layout, samples = wav.samples, title = name.toUtf8()] {
        if (const Client *c = client())
            play(*c, layout, samples, title, *playback);
        playback->done = true;
    }).detach();
    return playback;
}

} // namespace golazium::soundserver
