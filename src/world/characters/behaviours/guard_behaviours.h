#pragma once

#include <vector>

#include "world/characters/behaviours/character_behaviour.h"
#include "world/characters/stats/i_modifier.h"

namespace cr {

class AreaRaidAbility;
class BusinessConfig;
class DefencePositionsAbility;
class IUnitManager;
class MoveToTargetAbility;
class SelectableAbility;
class WeaponAbility;

// Walks a raider into the area whose raid is running, unpickable by enemies on the way, and completes inside the
// area's radius (at once when no raid runs). It slows down over the last steps.
class MoveToTargetAreaBehaviour : public CharacterBehaviour, public IModifier<float> {
    REFLECTED(MoveToTargetAreaBehaviour, CharacterBehaviour)

public:
    float ModifyValue(float value) override;
    void UpdateBehaviour() override;

private:
    static constexpr float StoppingDistance = 0.5f;
    static constexpr float SlowingDistance = 1.5f;

    void OnInitialize() override;
    void Activate() override;
    void Deactivate() override;

    Handle<MoveToTargetAbility> _moveAbility;
    Handle<SelectableAbility> _selectableAbility;
    Handle<AreaRaidAbility> _areaRaidAbility;
    Vec3 _targetPosition{0};
    Injected<IUnitManager> _unitManager;
};

// What the two guards of a business share: they hold their weapon out, walk faster, and serve the first of their
// businesses that has guard posts.
class VaultGuardBehaviour : public CharacterBehaviour, public IModifier<float> {
    REFLECTED(VaultGuardBehaviour, CharacterBehaviour)

public:
    float ModifyValue(float value) override { return _speedModificator * value; }

protected:
    void OnInitialize() override;
    void Activate() override;
    void Deactivate() override;
    virtual void OnPostsFound() = 0;

    std::vector<const BusinessConfig*> _defencedBusinesses;
    float _speedModificator = 2;
    Handle<MoveToTargetAbility> _moveAbility;
    Handle<WeaponAbility> _weaponAbility;
    Handle<DefencePositionsAbility> _currentDefence;
    Injected<IUnitManager> _unitManager;
};

// A guard walking from one post of its business to another, never the same twice in a row.
class PatrolVaultBehaviour : public VaultGuardBehaviour {
    REFLECTED(PatrolVaultBehaviour, VaultGuardBehaviour)

public:
    void UpdateBehaviour() override;

private:
    void OnPostsFound() override;
    void GoToNextPost();

    float _stopDistance = 1;
    Handle<Transform> _currentWaypoint;
};

// A guard standing at a free post of its business, which it keeps until it stops; with none free it stays put.
class DeffenceVaultBehaviour : public VaultGuardBehaviour {
    REFLECTED(DeffenceVaultBehaviour, VaultGuardBehaviour)

private:
    void OnPostsFound() override;
    void Deactivate() override;

    Handle<Transform> _targetPos;
};

}  // namespace cr
