#pragma once

#include "economy/business/business.h"
#include "engine/core/disposable.h"
#include "engine/core/disposable_action.h"

namespace cr {

class HeroAppointmentAbility;

// How many of a business's worker places its hero's level opens. Until the hero is appointed only the first one is
// open; each place after it waits for the level that the business's sheet names.
class InteractablesForHeroAbility : public Ability<Business> {
    REFLECTED(InteractablesForHeroAbility, Ability<Business>)

public:
    // Whenever the number of open places changes.
    DisposableAction<> OnAmountChangeAction;

    int InteractablesAmount() const { return _interactablesAmount; }
    // Whether the business's places ask for a hero's level at all.
    bool HasHeroLevels() const;
    // The hero level (as shown, from 1) that place index needs; places past the list need its last level, and a
    // business without levels needs 0.
    int NeedLevelForInteractable(int index) const;

private:
    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }
    void CheckAmount();

    Handle<HeroAppointmentAbility> _heroAppointmentAbility;
    int _interactablesAmount = 1;
    CompositeDisposable _disposable;
};

}  // namespace cr
