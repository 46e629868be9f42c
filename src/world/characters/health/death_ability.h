#pragma once

#include <vector>

#include "world/characters/character.h"

namespace cr {

// Switches the listed parts of a character off when it is killed, and on with every heal.
class DeathAbility : public Ability<Character> {
    REFLECTED(DeathAbility, Ability<Character>)

public:
    DisposableAction<Character&> DiedAction;
    DisposableAction<Character&> RecoveryAction;
    bool IsDead = false;

private:
    void Construct() override;
    void Dispose() override { _disposable.Dispose(); }
    void SetDead(bool dead);

    std::vector<Handle<AbilityBase>> _abilitisToDeactivate;
    std::vector<Handle<SceneObject>> _objectsToDeactivate;
    std::vector<Handle<Component>> _componentsToDeactivate;
    CompositeDisposable _disposable;
};

}  // namespace cr
