// Owns nothing between sounds: plays wave samples on the desktop's sound server (PulseAudio, or
// PipeWire through it), whose client library is loaded with the first sound, not at start-up.
#pragma once

#include "ui/platform/wavheader.h"

#include <QString>

#include <atomic>
#include <memory>

namespace golazium::soundserver {

// What the player thread and the caller share.
struct Playback {
    std::atomic<bool> done{false};   // played, or could not be played
    std::atomic<bool> cancel{false}; // the caller stopped waiting: what is left is dropped
};

// Starts playing in a thread of its own and returns at once. With no sound server, no client
// library or a format the server does not take, done comes at once and nothing is heard.
std::shared_ptr<Playback> start(const WavSamples &wav, const QString &name);

} // namespace golazium::soundserver
