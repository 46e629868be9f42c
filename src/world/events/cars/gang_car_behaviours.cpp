/*
 * Drives raid cars to a business in a column, sends cars off through an exit and fades wrecks
 * away. Both driving behaviours take a route from CarNavigationAbility, hand it to
 * MoveAlongPathAbility, switch that on and then poll it in UpdateBehaviour. Raid cars find one
 * another through the _raidCars filter and read each other's place in the column and active state,
 * so switching one behaviour off affects the cars behind it.
 */
#include "world/events/cars/gang_car_behaviours.h"

#include <algorithm>

#include "economy/business/states/business_state_machine.h"
#include "economy/business/states/business_states.h"
#include "economy/location/location_unit.h"
#include "economy/location/world/location_navigation_ability.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/filters/unit_manager.h"
#include "world/battles/business_attack_target_ability.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/character.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/view/fade_ability.h"
#include "world/characters/waypoints/car_navigation_ability.h"
#include "world/characters/waypoints/move_along_path_ability.h"

namespace cr {
namespace {

constexpr float AppearSeconds = 0.25f;

}  // namespace

DESCRIBE(MoveToBusinessThroughWaypoints) {
    FIELD(_setPositionOnStart);
    FIELD(_carSpacing);
}

DESCRIBE(LeaveThroughWaypoints) {
    FIELD(_setPositionOnStart);
}

DESCRIBE(FadeAfterDeath) {
    FIELD(_beforeFadeTime);
    FIELD(_fadeTime);
}

void MoveToBusinessThroughWaypoints::OnInitialize() {
    _moveAbility = GetAbility<MoveAlongPathAbility>();
    _carNavigationAbility = GetAbility<CarNavigationAbility>();
}

Business* MoveToBusinessThroughWaypoints::PickTarget() const {
    std::vector<Business*> candidates;
    for (Business& business : *_attackBusiness) {
        const auto* states = business.GetAbility<BusinessStateMachine>();
        // Only a business known to be under construction is passed over; one without a state
        // machine or a current state remains a candidate.
        if (!states || !states->CurrentState() || !states->CurrentState()->Is<BusinessConstructionState>()) {
            candidates.push_back(&business);
        }
    }
    return candidates.empty() ? nullptr : GameRandom().Pick(candidates);
}

void MoveToBusinessThroughWaypoints::Activate() {
    _attackBusiness = NewFilter<Business>().With<BusinessAttackTargetAbility>().Build(_disposable);
    _raidCars = NewFilter<Character>().With<MoveToBusinessThroughWaypoints>().Build(_disposable);
    // PickTarget walks the filter built above, so it cannot run earlier.
    _targetBusiness = PickTarget();
    _waypoints.clear();
    _placeInColumn = 0;
    if (!_targetBusiness || !_moveAbility || !_carNavigationAbility) {
        // With no target or no means of driving, the behaviour switches itself off.
        AddDeactivator(this);
        return;
    }
    _waypoints = _carNavigationAbility->GetPath(Unit().GetTransform(), _targetBusiness->GetTransform());
    if (_setPositionOnStart && !_waypoints.empty()) {
        // Needs the finished route, because its first point is the head of the column.
        PlaceInColumn();
    }
    _moveAbility->Move(_waypoints, false);
    _moveAbility->AddActivator(this);
    if (auto* selectable = GetAbility<SelectableAbility>()) {
        selectable->AddActivator(this);
    }
    if (auto* selection = GetAbility<SelectionAbility>()) {
        selection->AddActivator(this);
    }
}

void MoveToBusinessThroughWaypoints::PlaceInColumn() {
    const Transform& start = *_waypoints.front();
    for (const Character& car : *_raidCars) {
        const auto* other = car.GetAbility<MoveToBusinessThroughWaypoints>();
        if (other != this && other->IsActive() && !other->_waypoints.empty() &&
            other->_waypoints.front().Get() == &start && other->_moveAbility &&
            other->_moveAbility->CurrentWaypoint() == 0) {
            // One behind the last car still heading for the same first point: with places 0 and 1
            // taken, this car gets 2.
            _placeInColumn = std::max(_placeInColumn, other->_placeInColumn + 1);
        }
    }
    // Lane points carry no heading of their own, so the column lines up along the first stretch of the route.
    Vec3 heading = start.Forward();
    if (_waypoints.size() > 1 && _waypoints[1]) {
        heading = _waypoints[1]->Position() - start.Position();
        heading.y = 0;
    }
    // When the first two points lie on top of each other no level direction is left, and
    // normalizing zero would give no usable one, so a fixed axis stands in.
    heading = glm::length(heading) > 0 ? glm::normalize(heading) : Vec3(0, 0, 1);
    // With a spacing of 6, the car in place 2 starts 12 units before the first point.
    Unit().SetPosition(start.Position() - heading * (_carSpacing * static_cast<float>(_placeInColumn)));
    Unit().GetTransform().SetRotation(_placeInColumn == 0 ? start.Rotation() : LookRotation(heading));
}

const MoveToBusinessThroughWaypoints* MoveToBusinessThroughWaypoints::CarAhead() const {
    const Vec3 position = Unit().Position();
    const Vec3 facing = Unit().GetTransform().Forward();
    for (const Character& car : *_raidCars) {
        const auto* other = car.GetAbility<MoveToBusinessThroughWaypoints>();
        const auto* health = car.GetAbility<HealthAbility>();
        // A dead car does not hold up the ones behind it.
        if (other == this || (health && !health->IsAlive())) {
            continue;
        }
        Vec3 offset = car.Position() - position;
        // The dot product taken below is the distance times the cosine of the angle off the
        // facing. On level ground 0.7 admits cars up to about 45 degrees to either side: one 4
        // units away must lie more than 2.8 units forward.
        offset.y = 0;
        const float distance = glm::length(offset);
        if (distance >= _carSpacing) {
            continue;
        }
        // Two cars on one spot: the one placed first in the column goes first. One that drives towards this one is
        // on the other lane, and never holds it up, or the two would wait for each other.
        const bool isAhead =
            distance < 0.1f ? other->_placeInColumn < _placeInColumn : glm::dot(facing, offset) > 0.7f * distance;
        // A car whose behaviour is off is not oncoming, whichever way it faces. UpdateBehaviour
        // relies on this to notice a car that has stopped ahead.
        const bool isOncoming = other->IsActive() && glm::dot(facing, car.GetTransform().Forward()) <= 0;
        if (isAhead && !isOncoming) {
            return other;
        }
    }
    return nullptr;
}

void MoveToBusinessThroughWaypoints::Hold(bool isHeld) {
    // UpdateBehaviour calls this every frame, so the deactivator is added or removed only when the
    // state changes.
    if (isHeld == _isHeld || !_moveAbility) {
        return;
    }
    _isHeld = isHeld;
    if (isHeld) {
        _moveAbility->AddDeactivator(this);
    } else {
        _moveAbility->RemoveDeactivator(this);
    }
}

void MoveToBusinessThroughWaypoints::Arrive() {
    // Released first, so that this behaviour does not stay behind as a deactivator of the mover.
    Hold(false);
    Complete();
    // Being off is what the car behind looks for: it then arrives where it stands, and so the halt
    // passes down the column.
    AddDeactivator(this);
}

void MoveToBusinessThroughWaypoints::UpdateBehaviour() {
    // Deactivate disposes of what the filters were built with, so CarAhead is reached only while
    // the behaviour is active.
    if (!IsActive() || !_targetBusiness || !_moveAbility) {
        return;
    }
    // An empty route counts as reached, so a car without a way to the business arrives where it
    // stands.
    if (_moveAbility->IsDestinationReached()) {
        Arrive();
        return;
    }
    const MoveToBusinessThroughWaypoints* ahead = CarAhead();
    if (ahead && !ahead->IsActive()) {
        // The car ahead has arrived, or is leaving: this one attacks from where it stands.
        _moveAbility->Move({}, false);
        // The mover's path is already empty here, so releasing the hold does not set the car
        // driving again.
        Arrive();
        return;
    }
    Hold(ahead != nullptr);
}

void MoveToBusinessThroughWaypoints::Deactivate() {
    Hold(false);
    _disposable.Dispose();
}

void MoveToBusinessThroughWaypoints::Dispose() {
    if (_targetBusiness && !_targetBusiness->IsBeingDestroyed()) {
        // Takes away the mark that the target filter selects by, so this business is no candidate
        // for later cars. One already being destroyed is left alone.
        _targetBusiness->RemoveAbility(_targetBusiness->GetAbility<BusinessAttackTargetAbility>());
    }
    _disposable.Dispose();
    Base::Dispose();
}

void LeaveThroughWaypoints::OnInitialize() {
    _moveAbility = GetAbility<MoveAlongPathAbility>();
    _carNavigationAbility = GetAbility<CarNavigationAbility>();
}

// A car that cannot find its way out stays where it is.
void LeaveThroughWaypoints::Activate() {
    try {
        auto* location = _unitManager->GetUnit<LocationUnit>();
        auto* navigation = location ? location->GetAbility<LocationNavigationAbility>() : nullptr;
        // This check and the next throw before the route is filled. An empty route keeps
        // UpdateBehaviour from destroying the car.
        Require(navigation && !navigation->LeaveWayPoints.empty(), "the location has no exits");
        Require(_moveAbility && _carNavigationAbility, "the car cannot drive a route");
        Transform& exit = *GameRandom().Pick(navigation->LeaveWayPoints);
        _waypoints = _carNavigationAbility->GetPath(Unit().GetTransform(), exit);
        // The lane route ends at the point nearest the exit, so the exit itself is added. It also
        // guarantees a first waypoint when no lanes were found.
        _waypoints.emplace_back(&exit);
        if (_setPositionOnStart) {
            Unit().SetPosition(_waypoints.front()->Position());
            Unit().GetTransform().SetRotation(_waypoints.front()->Rotation());
        }
        _moveAbility->Move(_waypoints, false);
        // Has to follow Move, since it turns the car by the current waypoint of the new path.
        _moveAbility->ResetRotation();
        _moveAbility->AddActivator(this);
    } catch (const std::exception& error) {
        Log::Error(Format("LeaveThroughWaypoints error {0}", error.what()));
    }
}

void LeaveThroughWaypoints::UpdateBehaviour() {
    // The mover also reports an empty path as reached, so the route is checked as well.
    if (_moveAbility && !_waypoints.empty() && _moveAbility->IsDestinationReached()) {
        Unit().DestroyCharacter();
    }
}

void FadeAfterDeath::OnInitialize() {
    _fadeAbility = GetAbility<FadeAbility>();
    Fade(1, AppearSeconds);
}

void FadeAfterDeath::Fade(float value, float duration) {
    // Stops the running fade, so that two do not write the alpha at once. The new one starts from
    // the alpha reached so far: a fade-out begun at 0.6 runs from 0.6 to 0.
    _tween.Kill();
    if (!_fadeAbility) {
        return;
    }
    _tween = TweenValue(this, _alpha, value, duration, [this](float alpha) {
        _alpha = alpha;
        // Checked again, as the ability may be gone by the time a later step runs.
        if (_fadeAbility) {
            _fadeAbility->SetAlpha(alpha);
        }
    });
}

// Both waits are in real time, so a slowed game does not keep a wreck on the street any longer; the fade runs beside
// the second wait.
Task<> FadeAfterDeath::Hide() {
    // Only the first call goes on, so repeated calls neither restart the fade nor destroy the
    // character twice.
    if (std::exchange(_isHiding, true)) {
        co_return;
    }
    // Rounds to whole milliseconds: 1.2346 seconds becomes 1235 milliseconds, or 1.235 seconds.
    co_await DelayUnscaled(std::nearbyint(_beforeFadeTime * 1000) / 1000);
    Fade(0, _fadeTime);
    co_await DelayUnscaled(std::nearbyint(_fadeTime * 1000) / 1000);
    Unit().DestroyCharacter();
}

}  // namespace cr
