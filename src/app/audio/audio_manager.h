/*
 * Declares the audio manager, the pool that makes its sources, and a component through which
 * content can play a track. The manager gets the pool by injection, and the component reaches the
 * manager only through its interface.
 */
#pragma once

#include "app/audio/i_audio_manager.h"
#include "app/startup/i_initializable.h"
#include "app/utilities/pool.h"
#include "engine/audio/audio_source.h"
#include "engine/services/container.h"

namespace cr {

// Sources on objects that are kept across scenes.
class AudioSourcePool : public Object, public Pool<Handle<AudioSource>> {
public:
    AudioSourcePool();

private:
    // Makes a source on a new object under the shared parent, which is itself created at the first
    // call.
    AudioSource& Create();

    Handle<SceneObject> _parent;
};

// Ticks because one-shots end on their own and nobody else gives their sources back.
class AudioManager : public Object, public IAudioManager, public IInitializableSync, public ITickable {
public:
    void Initialize() override;

    Handle<AudioSource> PlayLoop(const AudioTrack* track) override { return Play(track, true); }
    Handle<AudioSource> PlayOneShot(const AudioTrack* track) override { return Play(track, false); }
    void Stop(AudioSource* source) override;

    void SetMasterVolume(float volume) override;
    void SetSoundVolume(float volume) override;
    void SetHeightAudioListener(float height) override;

private:
    void Tick() override;
    Handle<AudioSource> Play(const AudioTrack* track, bool loop);

    Injected<AudioSourcePool> _pool;
    Handle<AudioListener> _listener;
    // One-shots that have not been given back yet; a loop is never in here.
    std::vector<Handle<AudioSource>> _oneShots;
};

// Lets content wire a sound to an event.
class PlayOneShotAudio : public Component {
    REFLECTED(PlayOneShotAudio, Component)

public:
    const AudioTrack* Track = nullptr;

    // The returned source can be ignored, since a one-shot needs no Stop.
    void Play() { _audioManager->PlayOneShot(Track); }

private:
    Injected<IAudioManager> _audioManager;
};

}  // namespace cr
