/*
 * Each pass either keeps a living target or searches the selectable units of other groups for a
 * new one. Every change of target goes through Select, which keeps the character, its selectable
 * ability and the event in step. The Selectors sets on the candidates are shared between all
 * searchers: a picker enters itself there, so that others spread over different targets. While the
 * ability is active, damage can also switch the target to a nearer attacker.
 */
#include "world/characters/attack/selection_ability.h"

#include "world/characters/health/health_ability.h"

namespace cr {
namespace {

bool IsLiving(const Character& character) {
    // A character without a health ability counts as not living, so the search passes over it.
    const HealthAbility* health = character.GetAbility<HealthAbility>();
    return health && health->IsAlive();
}

}  // namespace

DESCRIBE(SelectableAbility) {}

DESCRIBE(SelectionAbility) {
    FIELD(_selectionViewObject).Optional();
}

float SelectionAbility::GetDistanceToTarget() const {
    return SelectedCharacter ? DistanceTo(*SelectedCharacter) : std::numeric_limits<float>::infinity();
}

void SelectionAbility::Construct() {
    _healthAbility = GetAbility<HealthAbility>();
}

void SelectionAbility::OnActivated() {
    ShowMarker(true);
    _healthAbility->Damaged.AddListener(this, &SelectionAbility::Retaliate).AddTo(_disposable);
}

void SelectionAbility::OnDeactivated() {
    ShowMarker(false);
    _disposable.Dispose();
}

void SelectionAbility::PassiveAct() {
    if (SelectedCharacter && IsLiving(*SelectedCharacter)) {
        return;
    }
    const std::vector<SelectableAbility*> enemies = Enemies();
    // With no enemies at all the method ends here: the selection stays as it is and no event is
    // raised.
    if (enemies.empty()) {
        return;
    }
    if (SelectableAbility* choice = Choose(enemies)) {
        choice->Selectors.insert(Handle(Unit()));
        Select(&choice->Unit());
        return;
    }
    // This must come before Select(nullptr), which clears _currentSelectableAbility and with it
    // the way back to the set.
    if (_currentSelectableAbility) {
        _currentSelectableAbility->Selectors.erase(Handle(Unit()));
    }
    Select(nullptr);
}

// Sides are compared on every search, because spawners set them after a character has been created.
std::vector<SelectableAbility*> SelectionAbility::Enemies() const {
    std::vector<SelectableAbility*> enemies;
    for (SelectableAbility& selectable : Lifetime::GetList<SelectableAbility>()) {
        if (selectable.Unit().Group != Unit().Group) {
            enemies.push_back(&selectable);
        }
    }
    return enemies;
}

SelectableAbility* SelectionAbility::Choose(std::vector<SelectableAbility*> enemies) const {
    std::erase_if(enemies,
                  [](const SelectableAbility* enemy) { return !enemy->IsActive() || !IsLiving(enemy->Unit()); });
    // Pairs compare their first member first, and false sorts before true: an unpicked enemy at
    // distance 30 beats a picked one at 5. Distance decides only between enemies that are alike in
    // this.
    const auto best = std::ranges::min_element(enemies, {}, [this](const SelectableAbility* enemy) {
        return std::pair(!enemy->Selectors.empty(), DistanceTo(enemy->Unit()));
    });
    return best == enemies.end() ? nullptr : *best;
}

void SelectionAbility::Select(Character* target) {
    SelectedCharacter = target;
    _currentSelectableAbility = target ? target->GetAbility<SelectableAbility>() : nullptr;
    OnSelectedCharacterChanged.Invoke(target);
}

void SelectionAbility::Retaliate(HealthAbility&, const Damage& damage) {
    // Without a target the distance is infinite, so any attacker at a finite distance is taken.
    // With a target at 4, an attacker at 4 changes nothing, as the comparison is strict.
    if (damage.Source && DistanceTo(*damage.Source) < GetDistanceToTarget()) {
        Select(damage.Source);
    }
}

void SelectionAbility::ShowMarker(bool shown) {
    if (_selectionViewObject) {
        _selectionViewObject->SetActive(shown);
    }
}

float SelectionAbility::DistanceTo(const Character& other) const {
    return glm::distance(Unit().Position(), other.Position());
}

}  // namespace cr
