/*
 * Describes the fields of the audio config to the content system and marks each of them as
 * required. A field added to the class needs its own line here to be described as well.
 */
#include "app/audio/audio_config.h"

#include "app/audio/audio_track.h"

namespace cr {

DESCRIBE(AudioConfig) {
    // Setting a volume goes straight through this pointer, so it has to be filled in.
    FIELD(Mixer).Required();
    // This and the next are names of mixer parameters, and must match those that the mixer has.
    FIELD(MusicVolumeName).Required();
    FIELD(SoundsVolumeName).Required();
    FIELD(AmbientTrack).Required();
    FIELD(MusicTrack).Required();
    FIELD(ButtonClickTrack).Required();
    FIELD(SpeechAppearanceTrack).Required();
    FIELD(BusinessIncomeCollectTrack).Required();
    FIELD(BusinessStageCompleteTrack).Required();
    FIELD(ActivateBusinessTrack).Required();
    FIELD(BusinessStartUpgrade).Required();
    FIELD(BusinessUpgrade).Required();
    FIELD(QuestConditionsMetTrack).Required();
    FIELD(ResourceCollectTrack).Required();
    FIELD(VictoryBattle).Required();
    FIELD(LoseBattle).Required();
    FIELD(OpenWindow).Required();
    FIELD(OpenChest).Required();
    FIELD(OpenHero).Required();
    FIELD(UpgradeHero).Required();
    FIELD(TakeRewardOnWindow).Required();
    FIELD(MergeTransport).Required();
    FIELD(UpgradeTransport).Required();
    FIELD(StartScouting).Required();
    FIELD(OpenScoutingWindow).Required();
    FIELD(RepaintingAfterRaid).Required();
}

}  // namespace cr
