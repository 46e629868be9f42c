/*
 * Walks a character to a point by steering at one path corner at a time, then turns it if asked.
 * Each update tests first and finishes if it can; otherwise it sends one movement input, and after
 * a walking input it searches the path again from the new position. The activator that walking
 * puts on the move ability is taken off when turning begins and again at the end, whether finished
 * or aborted.
 */
#include "world/characters/interactables/external/move_to_point_external_controller.h"

#include <cmath>

#include "engine/navigation/navigation.h"
#include "world/characters/interactables/external/external_controller_ability.h"
#include "world/characters/movement/move_ability.h"

namespace cr {

namespace {

Vec3 Horizontal(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace

MoveToPointExternalController::MoveToPointExternalController(cr::Character& character, Vec3 targetPoint, float distance,
                                                             bool rotate, std::optional<Vec3> forward, float angle)
    : ExternalController(character),
      _targetPoint(targetPoint),
      _forward(forward),
      _angle(angle),
      _distance(distance),
      _rotate(rotate) {
    // Done at construction so that callers can compare path lengths before any controller is
    // started.
    FindPath();
}

float MoveToPointExternalController::GetPathLength() const {
    if (_path.Status == NavPathStatus::Invalid) {
        return -1;
    }
    float length = 0;
    // Corners (0,0,0), (3,0,0) and (3,0,4) give 3 + 4 = 7; a valid path with fewer than two
    // corners gives 0.
    for (size_t i = 1; i < _path.Corners.size(); ++i) {
        length += glm::distance(_path.Corners[i - 1], _path.Corners[i]);
    }
    return length;
}

void MoveToPointExternalController::Initialize() {
    ExternalController::Initialize();
    // Without a move ability the controller still tests and can finish, but steers nothing.
    _moveAbility = Character() ? Character()->GetAbility<MoveAbility>() : nullptr;
}

void MoveToPointExternalController::OnAborted() {
    ExternalController::OnAborted();
    LetGoOfMovement();
}

bool MoveToPointExternalController::DistanceReached() {
    _isDistanceReached = RunTest().IsDistanceReached;
    return _isDistanceReached;
}

// A path without corners leaves nothing to walk to but the target point itself.
Vec3 MoveToPointExternalController::CurrentTarget() const {
    const auto& corners = _path.Corners;
    if (corners.empty()) {
        return _targetPoint;
    }
    // The path was searched from the character's position, so corner 0 is where it set out and
    // corner 1 is the next one to reach.
    return corners.size() > 1 ? corners[1] : corners[0];
}

Vec3 MoveToPointExternalController::FacingVector() const {
    if (_forward) {
        return Horizontal(*_forward);
    }
    return Horizontal(CurrentTarget() - Character()->Position());
}

MoveToPointExternalController::Test MoveToPointExternalController::RunTest() const {
    const cr::Character* character = Character();
    if (!character) {
        // Both flags are false without a character, so a controller whose character is gone never
        // counts as done.
        return {};
    }
    const Vec3 offset = Horizontal(CurrentTarget() - character->Position());
    Test test;
    test.IsDistanceReached = glm::length(offset) <= _distance;
    if (!test.IsDistanceReached) {
        return test;
    }
    if (!_rotate) {
        test.IsDone = true;
        return test;
    }
    // Facing is tested only once the distance is reached. With an angle of 5, a character 4
    // degrees off is done and one 8 degrees off goes on turning.
    const Vec3 facing = FacingVector();
    test.IsDone =
        glm::length(facing) == 0 || AngleBetween(facing, Horizontal(character->GetTransform().Forward())) <= _angle;
    return test;
}

void MoveToPointExternalController::OnWorkUpdateInternal() {
    cr::Character* character = Character();
    if (!character) {
        return;
    }
    if (_path.Status == NavPathStatus::Invalid) {
        FindPath();
    }
    const Test test = RunTest();
    _isDistanceReached = test.IsDistanceReached;
    // While a finish locker is held, a done controller falls through and keeps steering or
    // turning.
    if (test.IsDone && CanBeFinished()) {
        OnFinished();
        return;
    }
    if (!_moveAbility) {
        return;
    }
    auto* externalAbility = character->GetAbility<ExternalControllerAbility>();
    const Vec3 target = CurrentTarget();
    const Vec3 position = character->Position();
    // Rounding to whole units keeps small height differences out of the length: 0.3 counts as 0,
    // 0.7 as 1.
    const float dy = std::rint(target.y - position.y);
    const float dx = target.x - position.x;
    const float dz = target.z - position.z;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // With the distance reached and no turning wanted, this branch runs only while a locker holds
    // back the finish.
    if (!test.IsDistanceReached || !_rotate) {
        if (externalAbility) {
            _moveAbility->AddActivator(externalAbility);
        }
        const Vec3 offset = target - position;
        const float full = glm::length(offset);
        // Normalized before it is flattened, so a steep way shortens the input: an offset of (3,
        // 4, 0) becomes (0.6, 0, 0). The check spares a division by zero on the target itself.
        const Vec3 direction = full > 0 ? Horizontal(offset / full) : Vec3(0);
        // The input shrinks within the last unit: a level target 0.4 away gives a strength of 0.4,
        // one 3 away gives 1.
        _moveAbility->Move(std::min(1.0f, length) * direction);
        FindPath();
        return;
    }
    const Vec3 facing = FacingVector();
    if (glm::length(facing) == 0) {
        return;
    }
    if (externalAbility) {
        _moveAbility->RemoveActivator(externalAbility);
    }
    // A nearly zero facing is sent as zero, as normalizing it would give no dependable direction.
    _moveAbility->Move(glm::length(facing) <= 1e-5f ? Vec3(0) : glm::normalize(facing));
}

void MoveToPointExternalController::FindPath() {
    if (const cr::Character* character = Character()) {
        _path = System<Navigation>().FindPath(character->Position(), _targetPoint);
    }
}

void MoveToPointExternalController::LetGoOfMovement() {
    const cr::Character* character = Character();
    auto* externalAbility = character ? character->GetAbility<ExternalControllerAbility>() : nullptr;
    if (_moveAbility && externalAbility) {
        _moveAbility->RemoveActivator(externalAbility);
    }
}

}  // namespace cr
