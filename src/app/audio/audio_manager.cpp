/*
 * Plays tracks on pooled sources and takes the sources back. Play sets a source up from its track
 * and lists it if it is a one-shot; Tick finds listed sources that have ended and passes them to
 * Stop, which returns them to the pool. Loops are not listed and wait for the caller's Stop.
 * Volumes are turned into decibels and set on the config's mixer.
 */
#include "app/audio/audio_manager.h"

#include "app/audio/audio_track.h"
#include "app/configs/i_config_provider.h"

namespace cr {
namespace {

SceneObject& CreateKeptObject(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.KeepAcrossScenes();
    return object;
}

void SetMixerVolume(const std::string AudioConfig::* parameter, float volume) {
    const AudioConfig& config = GetConfig<AudioConfig>();
    // The blend is linear in decibels: 1 gives 0 dB, which leaves the level unchanged, 0 gives
    // SilentDecibels, and 0.5 gives half of SilentDecibels, which is not half the loudness.
    config.Mixer->SetFloat(config.*parameter, Lerp(AudioMixerGroup::SilentDecibels, 0.0f, volume));
}

}  // namespace

// The function holds this pool's address and uses _parent, which is built after the base, so it
// may run only once the pool is complete.
AudioSourcePool::AudioSourcePool() : Pool([this] { return Handle(Create()); }) {}

AudioSource& AudioSourcePool::Create() {
    if (!_parent) {
        _parent = CreateKeptObject("Audio Sources");
    }
    return SceneObject::Create({}, &_parent->GetTransform()).AddComponent<AudioSource>();
}

void AudioManager::Initialize() {
    // A repeated Initialize keeps the listener that is there.
    if (!_listener) {
        _listener = CreateKeptObject("AudioListener").AddComponent<AudioListener>();
    }
}

void AudioManager::Stop(AudioSource* source) {
    if (!source) {
        return;
    }
    source->Stop();
    // Taken off the list before the release; otherwise Tick could later stop the same source while
    // it serves another sound. For a loop there is nothing to erase.
    std::erase(_oneShots, source);
    _pool->Release(source);
}

void AudioManager::SetMasterVolume(float volume) {
    SetMixerVolume(&AudioConfig::MusicVolumeName, volume);
}

void AudioManager::SetSoundVolume(float volume) {
    SetMixerVolume(&AudioConfig::SoundsVolumeName, volume);
}

void AudioManager::SetHeightAudioListener(float height) {
    // Needs Initialize to have run, since that creates the listener. The other two coordinates are
    // reset to zero.
    _listener->GetTransform().SetPosition({0, height, 0});
}

void AudioManager::Tick() {
    // Goes through a copy, because Stop erases from _oneShots during the loop.
    for (AudioSource* source : std::vector(_oneShots)) {
        if (source && !source->IsPlaying()) {
            Stop(source);
        }
    }
}

Handle<AudioSource> AudioManager::Play(const AudioTrack* track, bool loop) {
    if (!track) {
        return nullptr;
    }
    const Handle<AudioSource> source = _pool->Get();
    // A pooled source still has the settings of its last sound, so each setting that a track
    // decides is written again before playing.
    source->GetObject().SetName(std::string(track->AssetName()) + " Source");
    source->Loop = loop;
    // Asked for just once, as a randomized track moves on to another clip with each call.
    source->Clip = track->Clip();
    source->Group = track->Group;
    source->SpatialBlend = track->SpatialBlend;
    source->MinDistance = track->MinDistance;
    source->MaxDistance = track->MaxDistance;
    source->RolloffMode = track->RolloffMode;
    source->Play();
    if (!loop) {
        _oneShots.push_back(source);
    }
    return source;
}

void PlaySound(const AudioTrack* AudioConfig::* track) {
    Service<IAudioManager>().PlayOneShot(GetConfig<AudioConfig>().*track);
}

DESCRIBE(PlayOneShotAudio) {
    FIELD(Track).Required();
    METHOD(Play);
}

}  // namespace cr
