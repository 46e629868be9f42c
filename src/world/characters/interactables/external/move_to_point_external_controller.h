#pragma once

#include <optional>

#include "engine/navigation/nav_path.h"
#include "world/characters/interactables/external/external_controller.h"

namespace cr {

class MoveAbility;

// Steers the character along a path on the navigation mesh to a point, slowing within a unit of each corner, and
// then, when asked, turns it to face a direction: the given forward, or else the way to the path's next corner.
class MoveToPointExternalController : public ExternalController {
public:
    MoveToPointExternalController(cr::Character& character, Vec3 targetPoint, float distance, bool rotate,
                                  std::optional<Vec3> forward, float angle);

    Vec3 TargetPoint() const { return _targetPoint; }
    const NavPath& Path() const { return _path; }
    // The length of the path's straight pieces; -1 when there is no path.
    float GetPathLength() const;

    void Initialize() override;
    void OnAborted() override;
    // Whether the character is within the arrival distance of the current corner.
    bool DistanceReached();

private:
    struct Test {
        bool IsDone = false;
        bool IsDistanceReached = false;
    };

    void OnWorkUpdateInternal() override;
    void OnFinishedInternal() override { LetGoOfMovement(); }
    Test RunTest() const;
    Vec3 CurrentTarget() const;
    Vec3 FacingVector() const;
    void FindPath();
    void LetGoOfMovement();

    Vec3 _targetPoint;
    NavPath _path;
    std::optional<Vec3> _forward;
    float _angle = 5;
    float _distance = 0;
    bool _rotate = false;
    Handle<MoveAbility> _moveAbility;
    bool _isDistanceReached = false;
};

}  // namespace cr
