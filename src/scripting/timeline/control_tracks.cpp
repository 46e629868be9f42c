/*
 * Moves transforms frame by frame while a timeline clip plays. An asset's CreateBehaviour copies
 * its settings into a new behaviour, which then does the moving. For waypoints OnClipStart has to
 * come before the frames, as it sets the pace and the first waypoint to head for.
 */
#include "scripting/timeline/control_tracks.h"

#include "engine/frame/engine.h"
#include "engine/scene/scene_object.h"

namespace cr {
namespace {

void CollectWaypoints(const SceneObject& parent, std::vector<Handle<Transform>>& waypoints) {
    for (SceneObject* child : parent.Children()) {
        // Skipping the whole branch loses nothing, since objects below a switched-off one are not
        // active in the hierarchy either.
        if (child->IsActiveInHierarchy()) {
            waypoints.emplace_back(child->GetTransform());
            CollectWaypoints(*child, waypoints);
        }
    }
}

template <class Clip>
void RequireClipsOf(const TimelineTrack& track, std::string_view trackName) {
    for (const auto& clip : track.Clips) {
        Require(clip && clip->template Is<Clip>(),
                std::string(trackName) + " holds only clips of " + ClassName(typeid(Clip)));
    }
}

}  // namespace

void MoveToTargetControlBehaviour::OnClipFrame(SceneObject*) {
    if (!Target || !Transform) {
        return;
    }
    const Vec3 position = Transform->Position();
    // At Speed 5 a frame of 0.02 s gives a share of 0.1, so a gap of 10 units shrinks to 9. The
    // clamp makes a very long frame land on the target instead of beyond it.
    const float share = Clamp01(DeltaTime() * Speed);
    Transform->SetPosition(position + (Target->Position() - position) * share);
}

DESCRIBE(MoveToTargetControlBehaviourAsset) {
    FIELD(target);
    FIELD(transform);
    FIELD(speed);
}

std::unique_ptr<TimelineBehaviour> MoveToTargetControlBehaviourAsset::CreateBehaviour() const {
    auto behaviour = std::make_unique<MoveToTargetControlBehaviour>();
    behaviour->Target = target;
    behaviour->Transform = transform;
    behaviour->Speed = speed;
    return behaviour;
}

void WaypointsControlBehaviour::OnClipStart(double duration) {
    if (waypoints.empty()) {
        return;
    }
    // The walk starts on waypoint 0, so the first one to head for is 1.
    currentWaypoint = 1;
    _distance = 0;
    for (size_t i = 1; i < waypoints.size(); ++i) {
        _distance += glm::distance(waypoints[i - 1]->Position(), waypoints[i]->Position());
    }
    // Legs of 6 and 4 units in a clip of 5 s give 2 units per second. A clip without length gets
    // speed 0, which avoids a division by zero.
    _moveSpeed = duration > 0 ? static_cast<float>(_distance / duration) : 0;
    PlaceAtStart();
}

void WaypointsControlBehaviour::PlaceAtStart() {
    if (!target || waypoints.empty()) {
        return;
    }
    const Vec3 start = waypoints[0]->Position();
    target->SetPosition(start);
    if (waypoints.size() > 1) {
        Vec3 ahead = waypoints[1]->Position() - start;
        // Dropping the height keeps the target level at the start. If nothing is left, the next
        // waypoint lies straight above, below or on the first, there is no direction to face, and
        // the rotation stays.
        ahead.y = 0;
        if (SqrMagnitude(ahead) > 0) {
            target->SetRotation(LookRotation(ahead));
        }
    }
}

void WaypointsControlBehaviour::OnClipFrame(SceneObject* bound) {
    if (!target && bound) {
        target = bound->GetTransform();
        // OnClipStart could not place a target that was still unknown, so it is done here. Past
        // the first leg it is skipped, so that a late target is not thrown back to the start.
        if (currentWaypoint == 1) {
            PlaceAtStart();
        }
    }
    if (!target || currentWaypoint >= static_cast<int>(waypoints.size())) {
        return;
    }
    const Vec3 toWaypoint = waypoints[currentWaypoint]->Position() - target->Position();
    const float distance = glm::length(toWaypoint);
    const float dt = DeltaTime();
    if (SqrMagnitude(toWaypoint) > 0) {
        target->SetRotation(Slerp(target->Rotation(), LookRotation(toWaypoint), dt * _rotateSpeed));
    }
    // The step follows the target's own facing, not the straight line to the waypoint, so the path
    // curves while the rotation catches up.
    target->SetPosition(target->Position() + target->Forward() * (dt * _moveSpeed));
    // The distance was measured before this frame's step, so an arrival is noticed on the next
    // frame, and at most one waypoint is passed per frame.
    if (distance <= NextWaypointRadius) {
        ++currentWaypoint;
    }
}

DESCRIBE(WaypointsControlBehaviourAsset) {
    FIELD(target).Optional();
    FIELD(waypointsParent);
    FIELD(nextWaypointRadius);
}

std::unique_ptr<TimelineBehaviour> WaypointsControlBehaviourAsset::CreateBehaviour() const {
    auto behaviour = std::make_unique<WaypointsControlBehaviour>();
    behaviour->target = target;
    if (waypointsParent) {
        // The list is fixed here; objects switched on later do not join the chain.
        CollectWaypoints(waypointsParent->GetObject(), behaviour->waypoints);
    }
    behaviour->NextWaypointRadius = nextWaypointRadius;
    return behaviour;
}

DESCRIBE(MoveToTargetControlTrack) {}

void MoveToTargetControlTrack::Validate() const {
    RequireClipsOf<MoveToTargetControlBehaviourAsset>(*this, "A MoveToTargetControlTrack");
}

DESCRIBE(WaypointsControlTrack) {}

void WaypointsControlTrack::Validate() const {
    RequireClipsOf<WaypointsControlBehaviourAsset>(*this, "A WaypointsControlTrack");
}

}  // namespace cr
