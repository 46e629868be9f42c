/*
 * Holds the audio choices of the game in one asset: the mixer, the names of its two volume
 * parameters and a track for each named sound. PlaySound takes a pointer to one of the track
 * members, so a caller picks a sound by member and the track is read from the config at the time
 * of play.
 */
#pragma once

#include <string>

#include "engine/content/asset.h"

namespace cr {

class AudioMixer;
class AudioTrack;

// The game's named sounds, and the names of the two volumes that the settings switch.
class AudioConfig : public Asset {
    REFLECTED(AudioConfig, Asset)

public:
    const AudioMixer* Mixer = nullptr;
    // The name of a parameter, not a volume: SetMasterVolume writes to this one and SetSoundVolume
    // to the next.
    std::string MusicVolumeName;
    std::string SoundsVolumeName;

    // The tracks all have the same type, which lets one PlaySound accept any of them. A null track
    // plays nothing.
    const AudioTrack* AmbientTrack = nullptr;
    const AudioTrack* MusicTrack = nullptr;
    const AudioTrack* ButtonClickTrack = nullptr;
    const AudioTrack* SpeechAppearanceTrack = nullptr;
    const AudioTrack* BusinessIncomeCollectTrack = nullptr;
    const AudioTrack* BusinessStageCompleteTrack = nullptr;
    const AudioTrack* ActivateBusinessTrack = nullptr;
    const AudioTrack* BusinessStartUpgrade = nullptr;
    const AudioTrack* BusinessUpgrade = nullptr;
    const AudioTrack* QuestConditionsMetTrack = nullptr;
    const AudioTrack* ResourceCollectTrack = nullptr;
    const AudioTrack* VictoryBattle = nullptr;
    const AudioTrack* LoseBattle = nullptr;
    const AudioTrack* OpenWindow = nullptr;
    const AudioTrack* OpenChest = nullptr;
    const AudioTrack* OpenHero = nullptr;
    const AudioTrack* UpgradeHero = nullptr;
    const AudioTrack* TakeRewardOnWindow = nullptr;
    const AudioTrack* MergeTransport = nullptr;
    const AudioTrack* UpgradeTransport = nullptr;
    const AudioTrack* StartScouting = nullptr;
    const AudioTrack* OpenScoutingWindow = nullptr;
    const AudioTrack* RepaintingAfterRaid = nullptr;
};

}  // namespace cr
