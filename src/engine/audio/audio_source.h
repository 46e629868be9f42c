#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace cr {

// How a sound fades between its least and greatest distance. Custom holds up longer and then drops off.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// Plays one clip at a time, in unscaled time. It keeps time the same way whether or not anything can be heard.
class AudioSource : public Component {
    REFLECTED(AudioSource, Component)

public:
    const AudioClip* Clip = nullptr;
    const AudioMixerGroup* Group = nullptr;
    bool Loop = false;
    bool PlayOnEnable = false;
    float Volume = 1;

    // From 0, the same everywhere, to 1, fully subject to the distance from the listener.
    float SpatialBlend = 0;
    float MinDistance = 1;
    float MaxDistance = 500;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;

    // Starts from the beginning. Without a clip, or while switched off, nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // How loud it reaches the listener, after its volume, its group and the distance.
    float Gain() const;

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    float Falloff(float distance) const;
};

// The ear. Of several, the one that was switched on last hears; with none, it is at the origin.
class AudioListener : public Component {
    REFLECTED(AudioListener, Component)

private:
    void OnEnabled() override;
};

}  // namespace cr
