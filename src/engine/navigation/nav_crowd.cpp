/*
 * Runs members on a Detour crowd and adds searches without a queue, cheap small changes of
 * destination and a way out of jams. WalkTo or Drive sets where a member goes, Steer turns its
 * state into parameters for the next Step, and Position and Velocity read the result. An errand
 * for each place holds what Detour does not keep. The crowd itself is created by the first Add, so
 * the calls that take a member need a number that Add gave.
 */
#include "engine/navigation/nav_crowd.h"

#include <algorithm>
#include <limits>

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "engine/navigation/nav_mesh.h"

namespace cr {
namespace {

constexpr int FirstCapacity = 64;
constexpr float WidestRadius = 0.6f;
constexpr float LookAround = 2;
// A destination that has moved less than this since the last search only bends the end of the path.
constexpr float NudgeDistance = 2;
// The last stretch is walked through others, so that nobody who stands on a spot can bar it for good.
constexpr float LastStretch = 1;
// Likewise, whoever has been held below this share of their speed for so many steps walks through for as many.
constexpr float StalledShare = 0.3f;
constexpr int PatienceSteps = 60;

Vec3 ToVector(const float* values) {
    return {values[0], values[1], values[2]};
}

void SetAvoidanceQualities(dtCrowd& crowd) {
    // Slot 0 is the template and stays as it is. The others are numbered by the enum's values,
    // which Steer passes on as obstacleAvoidanceType.
    for (int quality = 1; quality <= static_cast<int>(AvoidanceQuality::High); ++quality) {
        dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
        params.velBias = 0.5f;
        params.horizTime = 1;
        params.adaptiveDivs = quality < 3 ? 5 : 7;
        params.adaptiveRings = 2;
        params.adaptiveDepth = static_cast<unsigned char>(quality);
        crowd.setObstacleAvoidanceParams(quality, &params);
    }
}

void CopyWalk(const dtCrowdAgent& from, dtCrowdAgent& to) {
    // This sets only the target and the path; the corridor's own position was already placed by
    // addAgent.
    to.corridor.setCorridor(from.corridor.getTarget(), from.corridor.getPath(), from.corridor.getPathCount());
    // A pending search belongs to the old crowd's queue, so the new crowd has to ask again.
    to.targetState = from.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH
                         ? static_cast<unsigned char>(DT_CROWDAGENT_TARGET_REQUESTING)
                         : from.targetState;
    to.targetRef = from.targetRef;
    // For a driven member Detour keeps the ordered velocity in this field, so the copy serves both
    // kinds of order.
    dtVcopy(to.targetPos, from.targetPos);
    dtVcopy(to.vel, from.vel);
}

}  // namespace

NavCrowd::NavCrowd(const NavMesh& mesh) : _mesh(mesh) {}

NavCrowd::~NavCrowd() = default;

std::optional<int> NavCrowd::Add(Vec3 position) {
    const std::optional<NavMesh::Spot> spot = _mesh.Locate(position, NavMesh::SnapDistance);
    if (!spot) {
        return std::nullopt;
    }
    // There is one errand for each place, so equal counts mean a full crowd. At first both are
    // zero, which makes the first Add create it.
    if (_memberCount == std::ssize(_errands)) {
        Grow();
    }
    dtCrowdAgentParams params{};
    params.height = 1;
    const int member = _crowd->addAgent(&spot->Point.x, &params);
    // Numbers of removed members are used again, and the old errand must not pass to the new
    // member.
    _errands[member] = {};
    ++_memberCount;
    return member;
}

void NavCrowd::Remove(int member) {
    _crowd->removeAgent(member);
    --_memberCount;
}

void NavCrowd::WalkTo(int member, Vec3 destination) {
    Errand& errand = _errands[member];
    if (errand.Destination == destination) {
        return;
    }
    // Without an earlier destination there is no path to bend. A refused nudge also ends in a full
    // search.
    if (!errand.Destination || !Nudge(member, destination)) {
        Plan(member, destination);
    }
    errand.Destination = destination;
}

void NavCrowd::Drive(int member, Vec3 velocity) {
    velocity.y = 0;
    // Forgetting the destination makes a later WalkTo to the same spot plan afresh instead of
    // returning early.
    _errands[member] = {};
    _crowd->requestMoveVelocity(member, &velocity.x);
    // Written straight into the agent, so the ordered speed holds at once instead of being reached
    // by acceleration.
    dtVcopy(_crowd->getEditableAgent(member)->vel, &velocity.x);
}

void NavCrowd::Steer(int member, const NavSteering& steering) {
    dtCrowdAgent& agent = *_crowd->getEditableAgent(member);
    Errand& errand = _errands[member];
    // Infinity keeps a member without a destination from ever counting as arrived or on its last
    // stretch.
    const float remaining =
        errand.Destination ? dtVdist2D(agent.npos, agent.corridor.getTarget()) : std::numeric_limits<float>::infinity();
    const bool hasArrived = remaining < steering.StoppingDistance * 0.9f;
    const bool walks = errand.Destination && !hasArrived && steering.Speed > 0;
    // Counts calls, not time, which is why a walker has to be steered once before every step.
    const bool pushesThrough = errand.LosesPatience(walks && dtVlen(agent.vel) < steering.Speed * StalledShare);
    const bool heedsOthers =
        steering.Avoidance != AvoidanceQuality::None && !hasArrived && remaining > LastStretch && !pushesThrough;

    agent.params.radius = steering.Radius;
    agent.params.maxSpeed = hasArrived ? 0 : steering.Speed;
    // With no speed allowed and no limit on braking, an arrived member stops within one step.
    agent.params.maxAcceleration = hasArrived ? std::numeric_limits<float>::max() : steering.Acceleration;
    // A range of zero leaves no neighbours to keep away from, so the member passes through them.
    agent.params.collisionQueryRange = heedsOthers ? LookAround : 0;
    agent.params.separationWeight = static_cast<float>(steering.AvoidancePriority) / 100;
    agent.params.obstacleAvoidanceType = static_cast<unsigned char>(steering.Avoidance);
    // Sampling velocities is most of a step's cost, and pointless with nobody near.
    const bool dodges = walks && heedsOthers && agent.nneis > 0;
    agent.params.updateFlags = dodges ? DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION : 0;
}

void NavCrowd::Step(float seconds) {
    // The count also guards the pointer, which is null until the first Add.
    if (_memberCount > 0 && seconds > 0) {
        _crowd->update(seconds, nullptr);
    }
}

Vec3 NavCrowd::Position(int member) const {
    return _mesh.OnGround(ToVector(_crowd->getAgent(member)->npos));
}

Vec3 NavCrowd::Velocity(int member) const {
    return ToVector(_crowd->getAgent(member)->vel);
}

bool NavCrowd::Errand::LosesPatience(bool isStalled) {
    // The counter does two jobs. Below 60 it goes up with each stalled step and down with each
    // free one, so a short gap does not wipe out the wait. From 60 to 119 it runs on by itself,
    // which gives 60 steps of walking through, and then wraps to 0.
    if (StalledSteps >= PatienceSteps) {
        StalledSteps = (StalledSteps + 1) % (2 * PatienceSteps);
        return true;
    }
    StalledSteps = std::max(0, StalledSteps + (isStalled ? 1 : -1));
    return false;
}

// Every place is taken when this runs, so adding the members in order keeps their numbers.
void NavCrowd::Grow() {
    const int capacity = std::max(FirstCapacity, _memberCount * 2);
    auto larger = std::make_unique<dtCrowd>();
    larger->init(capacity, WidestRadius, _mesh._polygons.get());
    *larger->getEditableFilter(0) = *_mesh._costs;
    SetAvoidanceQualities(*larger);
    for (int member = 0; member < _memberCount; ++member) {
        const dtCrowdAgent& agent = *_crowd->getAgent(member);
        larger->addAgent(agent.npos, &agent.params);
        CopyWalk(agent, *larger->getEditableAgent(member));
    }
    _crowd = std::move(larger);
    // Must match the crowd's capacity, as Add takes the size of this list for the number of
    // places.
    _errands.resize(capacity);
}

// Searches at once: the crowd's own queue would keep a busy street standing for seconds.
void NavCrowd::Plan(int member, Vec3 destination) {
    dtCrowdAgent& agent = *_crowd->getEditableAgent(member);
    const NavMesh::Spot start{agent.corridor.getFirstPoly(), ToVector(agent.npos)};
    // With no ground near the destination the goal is the member's own spot, so it stays where it
    // is.
    const NavMesh::Spot goal = _mesh.Locate(destination, NavMesh::SnapDistance).value_or(start);
    const NavMesh::Corridor corridor = _mesh.Connect(start, goal);
    agent.corridor.setCorridor(&corridor.End.x, corridor.Polygons.data(), static_cast<int>(corridor.Polygons.size()));
    _crowd->requestMoveTarget(member, goal.Polygon, &goal.Point.x);
    // The request above marks the target as still to be searched for. The corridor is already
    // complete, so this stops the crowd from searching again.
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    _errands[member].PlannedFor = destination;
}

bool NavCrowd::Nudge(int member, Vec3 destination) {
    dtCrowdAgent& agent = *_crowd->getEditableAgent(member);
    // Measured from the last full search, not the last nudge, so small moves add up: with steps of
    // half a metre in one direction, four are nudged and the fifth, at 2.5 m, plans anew.
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID ||
        glm::distance(destination, _errands[member].PlannedFor) > NudgeDistance) {
        return false;
    }
    const Vec3 flat(destination.x, 0, destination.z);
    agent.corridor.moveTargetPosition(&flat.x, _mesh._query.get(), _mesh._costs.get());
    agent.targetRef = agent.corridor.getLastPoly();
    dtVcopy(agent.targetPos, agent.corridor.getTarget());
    // The target slides over the mesh and stops at its edges. If it ends a cell or more from the
    // wish, something is in between and only a full search finds the way round.
    return dtVdist2D(agent.targetPos, &flat.x) < NavGrid::CellSize;
}

}  // namespace cr
