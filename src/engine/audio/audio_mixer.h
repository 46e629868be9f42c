#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

namespace cr {

// Sounds that are turned up and down together.
class AudioMixerGroup : public Asset {
    REFLECTED(AudioMixerGroup, Asset)

public:
    static constexpr float SilentDecibels = -80;

    // The name under which a mixer offers this group's volume.
    std::string VolumeParameter;

    // The factor on the samples: 1 at 0 dB, 0 when silent.
    float Gain() const;

private:
    friend class AudioMixer;

    mutable float _decibels = 0;
};

// The volumes of its groups, in decibels. An unknown parameter throws.
class AudioMixer : public Asset {
    REFLECTED(AudioMixer, Asset)

public:
    float GetFloat(std::string_view parameter) const { return GroupOf(parameter)._decibels; }
    void SetFloat(std::string_view parameter, float decibels) const { GroupOf(parameter)._decibels = decibels; }

private:
    const AudioMixerGroup& GroupOf(std::string_view parameter) const;

    std::vector<const AudioMixerGroup*> _groups;
};

}  // namespace cr
