#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace cr {

// A sound and how it is played.
class AudioTrack : public Asset {
    REFLECTED(AudioTrack, Asset)

public:
    const AudioMixerGroup* Group = nullptr;
    float SpatialBlend = 0;
    float MinDistance = 1;
    float MaxDistance = 135;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;

    // Ask once for each play. It may be null.
    virtual const AudioClip* Clip() const = 0;
};

class DefaultAudioTrack : public AudioTrack {
    REFLECTED(DefaultAudioTrack, AudioTrack)

public:
    DefaultAudioTrack() { RolloffMode = AudioRolloffMode::Linear; }

    const AudioClip* Clip() const override { return _clip; }

private:
    const AudioClip* _clip = nullptr;
};

// One of several clips, never the one that it gave last to anybody.
class RandomizedAudioTrack : public AudioTrack {
    REFLECTED(RandomizedAudioTrack, AudioTrack)

public:
    const AudioClip* Clip() const override;

private:
    std::vector<const AudioClip*> _clips;
    mutable const AudioClip* _previous = nullptr;
};

}  // namespace cr
