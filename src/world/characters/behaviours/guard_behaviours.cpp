/*
 * Sends characters to places that they are to hold. MoveToTargetAreaBehaviour heads for an area
 * under raid, cannot be picked on the way, and completes once it is within the area's radius. The
 * two vault behaviours share a base that takes hold of movement and weapon, finds the posts of a
 * defended business and passes control to OnPostsFound, where one starts a patrol and the other
 * takes up a fixed position.
 */
#include "world/characters/behaviours/guard_behaviours.h"

#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "framework/filters/unit_manager.h"
#include "world/areas/area.h"
#include "world/areas/area_config.h"
#include "world/areas/area_raid_ability.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/movement/move_to_target_ability.h"
#include "world/characters/weapons/weapon_ability.h"
#include "world/groups/defence_positions_ability.h"

namespace cr {

DESCRIBE(MoveToTargetAreaBehaviour) {}

float MoveToTargetAreaBehaviour::ModifyValue(float value) {
    const float distance = glm::distance(Unit().Position(), _targetPosition);
    // The factor is the distance itself, capped at SlowingDistance. If that were 3, a value of 2
    // would become 6 from 10 away, but 2 from 1 away, and it falls to zero at the target.
    return std::min(distance, SlowingDistance) * value;
}

void MoveToTargetAreaBehaviour::OnInitialize() {
    _moveAbility = GetAbility<MoveToTargetAbility>();
    _selectableAbility = GetAbility<SelectableAbility>();
}

void MoveToTargetAreaBehaviour::Activate() {
    if (_selectableAbility) {
        _selectableAbility->AddDeactivator(this);
    }
    _areaRaidAbility = nullptr;
    for (Area& area : _unitManager->GetUnits<Area>()) {
        auto* raid = area.GetAbility<AreaRaidAbility>();
        if (raid && raid->IsInAttack()) {
            _areaRaidAbility = raid;
            break;
        }
    }
    // Without a raid or a move ability nothing is ordered, and the first UpdateBehaviour completes
    // at once.
    if (!_areaRaidAbility || !_moveAbility) {
        return;
    }
    _moveAbility->AddActivator(this);
    // Read once for each run, and before the speed modifier is added, since ModifyValue measures
    // the distance to it.
    _targetPosition = _areaRaidAbility->GetTargetPosition();
    _moveAbility->Move(_targetPosition, StoppingDistance);
    _moveAbility->AddSpeedModificator(*this);
}

void MoveToTargetAreaBehaviour::UpdateBehaviour() {
    if (_areaRaidAbility && _moveAbility) {
        _moveAbility->Move(_targetPosition, StoppingDistance);
        const Vec3 offset = _targetPosition - Unit().Position();
        const auto* config = _areaRaidAbility->BaseUnit()->As<Area>()->AreaConfig;
        // Squares are compared, which saves the root: with SqrRaduis at 25, an offset of (3, 0, 4)
        // gives 25 and counts as arrived, while (4, 0, 4) gives 32 and does not. An area without a
        // config counts as reached at once.
        if (config && glm::dot(offset, offset) > config->SqrRaduis) {
            return;
        }
    }
    if (_selectableAbility) {
        _selectableAbility->RemoveDeactivator(this);
    }
    // After arrival this is called in every further update of the run, so listeners have to cope
    // with repeats.
    Complete();
}

void MoveToTargetAreaBehaviour::Deactivate() {
    if (_moveAbility) {
        _moveAbility->RemoveSpeedModificator(*this);
        _moveAbility->RemoveActivator(this);
    }
    if (_selectableAbility) {
        _selectableAbility->RemoveDeactivator(this);
    }
}

DESCRIBE(VaultGuardBehaviour) {
    FIELD(_defencedBusinesses);
    FIELD(_speedModificator);
}

void VaultGuardBehaviour::OnInitialize() {
    _moveAbility = GetAbility<MoveToTargetAbility>();
    _weaponAbility = GetAbility<WeaponAbility>();
}

void VaultGuardBehaviour::Activate() {
    if (_moveAbility) {
        _moveAbility->AddActivator(this);
        _moveAbility->AddSpeedModificator(*this);
    }
    if (_weaponAbility) {
        _weaponAbility->AddActivator(this);
    }
    // The order of the list is the order of preference: the first business with posts is taken. If
    // none has any, OnPostsFound is not called and _currentDefence stays null.
    for (const BusinessConfig* config : _defencedBusinesses) {
        if (auto* posts = BusinessExtensions::TryGetBusinessAbility<DefencePositionsAbility>(*_unitManager, config)) {
            // Set before OnPostsFound, whose overrides use it without a check.
            _currentDefence = posts;
            OnPostsFound();
            return;
        }
    }
}

void VaultGuardBehaviour::Deactivate() {
    if (_moveAbility) {
        _moveAbility->RemoveSpeedModificator(*this);
        _moveAbility->RemoveActivator(this);
    }
    if (_weaponAbility) {
        _weaponAbility->RemoveActivator(this);
    }
    _currentDefence = nullptr;
}

DESCRIBE(PatrolVaultBehaviour) {
    FIELD(_stopDistance);
}

void PatrolVaultBehaviour::OnPostsFound() {
    GoToNextPost();
}

void PatrolVaultBehaviour::UpdateBehaviour() {
    if (_currentDefence && _moveAbility && _moveAbility->IsDestinationReached()) {
        GoToNextPost();
    }
}

void PatrolVaultBehaviour::GoToNextPost() {
    std::vector<Transform*> others;
    for (const Handle<Transform>& post : _currentDefence->PatrolWaypoints()) {
        // Leaving out the current waypoint makes each move go somewhere else. If it is the only
        // post, the list is empty and the character stays there.
        if (post && post != _currentWaypoint) {
            others.push_back(post.Get());
        }
    }
    if (others.empty() || !_moveAbility) {
        return;
    }
    // This counts on an exclusive upper bound: with three candidates the index has to be 0 to 2.
    _currentWaypoint = others[GameRandom().Range(0, static_cast<int>(others.size()))];
    _moveAbility->Move(*_currentWaypoint, _stopDistance);
}

DESCRIBE(DeffenceVaultBehaviour) {}

void DeffenceVaultBehaviour::OnPostsFound() {
    _targetPos = _currentDefence->TakePosition();
    // TakePosition can yield null, and the guard then gets no order to move.
    if (_targetPos && _moveAbility) {
        _moveAbility->Move(*_targetPos, 0);
    }
}

void DeffenceVaultBehaviour::Deactivate() {
    // The position goes back before the base method clears _currentDefence. Clearing _targetPos
    // afterwards keeps a second call from releasing it again.
    if (_currentDefence && _targetPos) {
        _currentDefence->ReleasePosition(_targetPos.Get());
    }
    _targetPos = nullptr;
    VaultGuardBehaviour::Deactivate();
}

}  // namespace cr
