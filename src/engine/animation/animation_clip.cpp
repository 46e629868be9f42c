/*
 * Samples a clip's keyed offsets for one joint. Sample turns the time into a phase from 0 to 1,
 * and SampleTrack eases between the two keys around it, for move, rotate and scale separately.
 * KeyTime says when a key falls, and Validate keeps the order that the search relies on.
 */
#include "engine/animation/animation_clip.h"

namespace cr {

JointPose JointPose::Towards(const JointPose& other, float share) const {
    return {Lerp(Move, other.Move, share), Lerp(Rotate, other.Rotate, share), Lerp(Scale, other.Scale, share)};
}

DESCRIBE(AnimationClip) {
    FIELD(_length);
    FIELD(_loop);
    FIELD(_times);
    FIELD(_move);
    FIELD(_rotate);
    FIELD(_scale);
}

std::vector<std::string> AnimationClip::Joints() const {
    std::vector<std::string> joints;
    for (const Tracks* tracks : {&_move, &_rotate, &_scale}) {
        // A joint is listed once for each track that names it, so one that moves and scales
        // appears twice.
        for (const auto& [joint, keys] : *tracks) {
            joints.push_back(joint);
        }
    }
    return joints;
}

JointPose AnimationClip::Sample(const std::string& joint, double normalizedTime) const {
    // A looping clip keeps the fraction, so 2.25 gives 0.25 and -0.25 gives 0.75; otherwise 2.25
    // gives 1.
    const auto phase =
        static_cast<float>(_loop ? normalizedTime - std::floor(normalizedTime) : Clamp01(normalizedTime));
    return {SampleTrack(_move, joint, phase, Vec3(0)), SampleTrack(_rotate, joint, phase, Vec3(0)),
            SampleTrack(_scale, joint, phase, Vec3(1))};
}

void AnimationClip::Validate() const {
    Require(_length > 0, "A clip needs a Length");
    Require(_times.empty() || (_times.front() == 0 && _times.back() <= 1 && std::ranges::is_sorted(_times)),
            "A clip's Times must rise from 0 to at most 1");
}

Vec3 AnimationClip::SampleTrack(const Tracks& tracks, const std::string& joint, float phase, Vec3 rest) const {
    const auto track = tracks.find(joint);
    if (track == tracks.end() || track->second.empty()) {
        return rest;
    }
    const std::vector<Vec3>& keys = track->second;
    size_t next = 1;
    while (next < keys.size() && KeyTime(next, keys.size()) <= phase) {
        ++next;
    }
    const bool isPastLast = next == keys.size();
    // Also takes a single key, for which KeyTime would divide by count - 1 = 0.
    if (isPastLast && !_loop) {
        return keys.back();
    }
    // A loop's last stretch runs to phase 1 and back to key 0: with 4 even keys, phase 0.875 is
    // halfway from key 3 to key 0.
    const float share = InverseLerp(KeyTime(next - 1, keys.size()), isPastLast ? 1 : KeyTime(next, keys.size()), phase);
    return Lerp(keys[next - 1], keys[next % keys.size()], SmoothStep(0, 1, share));
}

float AnimationClip::KeyTime(size_t key, size_t count) const {
    return count == _times.size() ? _times[key]
                                  : static_cast<float>(key) / static_cast<float>(_loop ? count : count - 1);
}

}  // namespace cr
