/*
 * Keeps the count of open worker places in step with the hero of the same business.
 * HeroAppointmentAbility supplies both the hero and the level lists; its two events and one call
 * during setup lead to CheckAmount, which stores the count and tells listeners when it moved.
 */
#include "meta/heroes/interactables_for_hero_ability.h"

#include <algorithm>

#include "meta/heroes/hero_appointment_ability.h"
#include "meta/heroes/hero_item.h"

namespace cr {

DESCRIBE(InteractablesForHeroAbility) {}

void InteractablesForHeroAbility::Initialize() {
    _heroAppointmentAbility = GetAbility<HeroAppointmentAbility>();
    Require(_heroAppointmentAbility, "Places opened by a hero's level need a business with a hero");
    _heroAppointmentAbility->OnHeroLevelChangeAction.AddListener(this, &InteractablesForHeroAbility::CheckAmount)
        .AddTo(_disposable);
    _heroAppointmentAbility->OnAppointmentChangeAction.AddListener(this, &InteractablesForHeroAbility::CheckAmount)
        .AddTo(_disposable);
    // The listeners only hear later changes, so a hero already appointed is counted here.
    CheckAmount();
}

bool InteractablesForHeroAbility::HasHeroLevels() const {
    return _heroAppointmentAbility && !_heroAppointmentAbility->InteractablesCount().empty();
}

// The places are the leading entries that the hero's shown level meets, at least one.
void InteractablesForHeroAbility::CheckAmount() {
    const auto& hero = _heroAppointmentAbility->HeroItem();
    // Without a hero the stored count stays as it is, 1 from the start.
    if (!hero) {
        return;
    }
    const int shownLevel = hero->Level() + 1;
    int amount = 1;
    for (const auto& [kind, levels] : _heroAppointmentAbility->InteractablesCount()) {
        // Counting stops at the first level above the hero's, so lists must ascend. With levels 1,
        // 5, 10 and Level() 4, the shown level is 5, the search stops at index 2 and two places
        // are open.
        const auto firstLocked = std::ranges::find_if(levels, [shownLevel](int level) { return level > shownLevel; });
        amount = std::max(amount, static_cast<int>(firstLocked - levels.begin()));
    }
    if (amount != _interactablesAmount) {
        _interactablesAmount = amount;
        OnAmountChangeAction.Invoke();
    }
}

int InteractablesForHeroAbility::NeedLevelForInteractable(int index) const {
    if (!HasHeroLevels()) {
        return 0;
    }
    const std::vector<int>& levels = _heroAppointmentAbility->InteractablesCount().begin()->second;
    if (levels.empty()) {
        return 0;
    }
    // With levels 1, 5, 10, index 1 gives 5, while index 2, anything beyond it and a negative
    // index give 10.
    return index >= 0 && index < static_cast<int>(levels.size()) - 1 ? levels[index] : levels.back();
}

}  // namespace cr
