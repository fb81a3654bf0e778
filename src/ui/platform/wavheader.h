// Reading the length of a wave file from its header, without an audio stack.
#pragma once

#include <QByteArray>

#include <optional>

namespace golazium {

// Playing time in milliseconds (rounded up) of a RIFF/WAVE image, from its "fmt " and
// "data" chunks; nullopt when the bytes are not a wave file we can time.
// A data chunk that claims more than the bytes present is timed on what is there.
std::optional<int> wavDurationMs(const QByteArray &bytes);

// The samples of a wave image and how to play them.
struct WavSamples {
    int formatTag = 0; // 1: integer PCM, 3: IEEE float
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray samples; // the data chunk, cut to what is present
};
std::optional<WavSamples> wavSamples(const QByteArray &bytes);

} // namespace golazium
