#pragma once

#include <optional>

namespace cr {

class AudioClip;

// Where sounds go to be heard.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    // Gives a channel, which is the caller's until it is released; nothing when all are taken.
    virtual std::optional<int> Play(const AudioClip& clip, bool loop, float gain) = 0;
    virtual void SetGain(int channel, float gain) = 0;
    virtual void Release(int channel) = 0;

    virtual void SetPaused(bool paused) = 0;
};

}  // namespace cr
