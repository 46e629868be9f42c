#pragma once

#include <vector>

#include "engine/animation/timeline.h"
#include "engine/scene/transform.h"

// Film tracks that move an object: toward a target, or along a chain of waypoints in the clip's time.
namespace cr {

// Pulls Transform a share of the remaining way toward Target every frame, so that it eases in and never overshoots.
class MoveToTargetControlBehaviour : public TimelineBehaviour {
public:
    Handle<cr::Transform> Target;
    Handle<cr::Transform> Transform;
    float Speed = 5;

    void OnClipFrame(SceneObject* bound) override;
};

class MoveToTargetControlBehaviourAsset : public TimelineClip {
    REFLECTED(MoveToTargetControlBehaviourAsset, TimelineClip)

public:
    std::unique_ptr<TimelineBehaviour> CreateBehaviour() const override;

private:
    Handle<cr::Transform> target;
    Handle<cr::Transform> transform;
    float speed = 5;
};

// Walks its target along the waypoints at the pace that fits the whole chain into the clip, turning smoothly
// toward the next one, and leaves it at the last.
class WaypointsControlBehaviour : public TimelineBehaviour {
public:
    Handle<Transform> target;
    std::vector<Handle<Transform>> waypoints;
    int currentWaypoint = 0;
    // How near a waypoint counts as reached.
    float NextWaypointRadius = 4;

    void OnClipStart(double duration) override;
    // Without a target, the track's object walks.
    void OnClipFrame(SceneObject* bound) override;

    float MoveSpeed() const { return _moveSpeed; }

private:
    void PlaceAtStart();

    float _distance = 0;
    float _moveSpeed = 0;
    float _rotateSpeed = 6;
};

class WaypointsControlBehaviourAsset : public TimelineClip {
    REFLECTED(WaypointsControlBehaviourAsset, TimelineClip)

public:
    // The waypoints are the switched-on objects below the parent, parent first and depth first.
    std::unique_ptr<TimelineBehaviour> CreateBehaviour() const override;

private:
    Handle<Transform> target;
    Handle<Transform> waypointsParent;
    float nextWaypointRadius = 4;
};

// The track kinds only say which clips belong on them.
class MoveToTargetControlTrack : public TimelineTrack {
    REFLECTED(MoveToTargetControlTrack, TimelineTrack)

public:
    void Validate() const override;
};

class WaypointsControlTrack : public TimelineTrack {
    REFLECTED(WaypointsControlTrack, TimelineTrack)

public:
    void Validate() const override;
};

}  // namespace cr
