/*
 * Passes playing and stopping on to AudioSystem, which holds the record of what plays, and works
 * out how loud a source is from its present settings and place.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace cr {

DESCRIBE(AudioSource) {
    FIELD(Clip);
    FIELD(Group);
    FIELD(Loop);
    FIELD(PlayOnEnable);
    FIELD(Volume);
    FIELD(SpatialBlend);
    FIELD(MinDistance);
    FIELD(MaxDistance);
    FIELD(RolloffMode);
}

void AudioSource::Play() {
    // Ends the earlier sound first, so that a source has at most one voice.
    Stop();
    if (Clip && IsActiveAndEnabled()) {
        System<AudioSystem>().Start(*this);
    }
}

void AudioSource::Stop() {
    System<AudioSystem>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return System<AudioSystem>().IsPlaying(*this);
}

float AudioSource::Gain() const {
    const float distance = glm::distance(GetTransform().Position(), System<AudioSystem>().ListenerPosition());
    // SpatialBlend mixes full loudness with the falloff: with a Volume of 0.8, no group, a falloff
    // of 0.5 and a blend of 0.5, the gain is 0.8 * 0.75 = 0.6.
    return Volume * (Group ? Group->Gain() : 1) * Lerp(1.0f, Falloff(distance), SpatialBlend);
}

void AudioSource::OnEnabled() {
    if (PlayOnEnable) {
        Play();
    }
}

float AudioSource::Falloff(float distance) const {
    // Returning here also keeps a MinDistance of 0 from dividing zero by zero below.
    if (distance <= MinDistance) {
        return 1;
    }
    if (RolloffMode == AudioRolloffMode::Logarithmic) {
        // With a MinDistance of 1, a distance of 4 gives 0.25. Past MaxDistance the gain stays at
        // its last value and does not reach 0.
        return MinDistance / Clamp(distance, MinDistance, MaxDistance);
    }
    const float far = InverseLerp(MinDistance, MaxDistance, distance);
    // Halfway between the two distances, Linear gives 0.5 and Custom 0.75.
    return 1 - (RolloffMode == AudioRolloffMode::Linear ? far : far * far);
}

DESCRIBE(AudioListener) {}

void AudioListener::OnEnabled() {
    System<AudioSystem>().SetListener(*this);
}

}  // namespace cr
