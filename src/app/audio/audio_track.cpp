/*
 * Describes the fields of the track assets and picks the clips of the randomized one.
 */
#include "app/audio/audio_track.h"

#include "engine/core/ordered_map.h"
#include "engine/frame/engine.h"

namespace cr {

DESCRIBE(AudioTrack) {
    FIELD(Group);
    FIELD(SpatialBlend);
    FIELD(MinDistance);
    FIELD(MaxDistance);
    FIELD(RolloffMode);
}

DESCRIBE(DefaultAudioTrack) {
    FIELD(_clip).Required();
}

DESCRIBE(RandomizedAudioTrack) {
    FIELD(_clips);
}

// With clips A and B, A is followed by B and then by A again. A single clip leaves no others and
// is repeated; an empty list gives null. Duplicates merge in the set, so listing a clip twice does
// not make it likelier.
const AudioClip* RandomizedAudioTrack::Clip() const {
    OrderedSet<const AudioClip*> others;
    others.insert(_clips.begin(), _clips.end());
    others.erase(_previous);
    if (!others.empty()) {
        _previous = GameRandom().Pick(others);
    }
    return _previous;
}

}  // namespace cr
