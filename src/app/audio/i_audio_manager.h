#pragma once

#include "app/audio/audio_config.h"
#include "engine/core/handle.h"

namespace cr {

class AudioSource;

// Plays every sound of the game, on pooled sources. A null track plays nothing and gives no source.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    // The caller keeps a loop's source and must Stop it; a one-shot's returns to the pool by itself.
    virtual Handle<AudioSource> PlayLoop(const AudioTrack* track) = 0;
    virtual Handle<AudioSource> PlayOneShot(const AudioTrack* track) = 0;
    virtual void Stop(AudioSource* source) = 0;

    // From 0 to 1. The master volume is that of the music.
    virtual void SetMasterVolume(float volume) = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual void SetHeightAudioListener(float height) = 0;
};

// Plays one of the named sounds once: PlaySound(&AudioConfig::OpenWindow).
void PlaySound(const AudioTrack* AudioConfig::* track);

}  // namespace cr
