/*
 * Turns the decibels of a group into a factor and finds groups by the name of their volume
 * parameter. The level is kept in the group itself, so a change reaches every source that uses it.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace cr {

DESCRIBE(AudioMixerGroup) {
    FIELD(VolumeParameter);
}

float AudioMixerGroup::Gain() const {
    // At -20 dB the factor is 0.1. From -80 dB down it is exactly 0 instead of a faint rest.
    return _decibels <= SilentDecibels ? 0 : std::pow(10.0f, _decibels / 20);
}

DESCRIBE(AudioMixer) {
    FIELD(_groups);
}

const AudioMixerGroup& AudioMixer::GroupOf(std::string_view parameter) const {
    const auto group = std::ranges::find(_groups, parameter, &AudioMixerGroup::VolumeParameter);
    Require(group != _groups.end(), ToString() + " has no parameter " + std::string(parameter));
    return **group;
}

}  // namespace cr
