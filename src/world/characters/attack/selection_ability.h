#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "world/characters/character.h"

namespace cr {

class HealthAbility;
struct Damage;

// While it is held on, enemies may pick this character as their target.
class SelectableAbility : public Ability<Character>, public IActiveAbility {
    REFLECTED(SelectableAbility, Ability<Character>)

public:
    // Who has picked it. This only steers the search, and is no exact count of attackers.
    OrderedSet<Handle<Character>> Selectors;
};

// Keeps one target among the selectable characters of other groups: the nearest that nobody has picked, else the
// nearest. A living target stays, unless a nearer character strikes. Switching off does not clear it.
class SelectionAbility : public Ability<Character>, public IActiveAbility, public IPassiveAbility {
    REFLECTED(SelectionAbility, Ability<Character>)

public:
    // Raised with null in every frame in which there are enemies but none can be picked.
    DisposableAction<Character*> OnSelectedCharacterChanged;
    Handle<Character> SelectedCharacter;

    // Infinite without a target.
    float GetDistanceToTarget() const;

private:
    void Construct() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void PassiveAct() override;

    std::vector<SelectableAbility*> Enemies() const;
    SelectableAbility* Choose(std::vector<SelectableAbility*> enemies) const;
    void Select(Character* target);
    void Retaliate(HealthAbility& health, const Damage& damage);
    void ShowMarker(bool shown);
    float DistanceTo(const Character& other) const;

    Handle<SceneObject> _selectionViewObject;
    Handle<SelectableAbility> _currentSelectableAbility;
    Handle<HealthAbility> _healthAbility;
    CompositeDisposable _disposable;
};

}  // namespace cr
