#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace cr {

// How far a joint is from its place in the template.
struct JointPose {
    Vec3 Move{0};
    Vec3 Rotate{0};
    Vec3 Scale{1};

    JointPose Towards(const JointPose& other, float share) const;
};

// Key poses for named objects below an animator, with an eased motion between them.
class AnimationClip : public Asset {
    REFLECTED(AnimationClip, Asset)

public:
    // In seconds.
    float Length() const { return _length; }
    std::vector<std::string> Joints() const;

    // The time counts in lengths of the clip. Past its end a clip starts over or, if it does not loop, holds.
    JointPose Sample(const std::string& joint, double normalizedTime) const;

    void Validate() const override;

private:
    using Tracks = std::map<std::string, std::vector<Vec3>>;

    Vec3 SampleTrack(const Tracks& tracks, const std::string& joint, float phase, Vec3 rest) const;
    float KeyTime(size_t key, size_t count) const;

    float _length = 1;
    bool _loop = true;
    // When the keys fall, from 0 to 1, in the tracks that have this many. Other tracks space theirs evenly.
    std::vector<float> _times;
    Tracks _move;
    Tracks _rotate;
    Tracks _scale;
};

}  // namespace cr
