/*
 * Keeps a row of worker slots and two buttons in step with one business. Initialize binds
 * abilities and filters, and their events lead back to UpdateSlots, which recomputes the slots and
 * both buttons from current counts rather than from what changed. Button clicks ask the workers
 * ability for a change, and its count event then brings the redraw. The hero's limit from
 * InteractablesAmountForHero is shared by the slots, the add button and the click handler, so
 * these must agree on it.
 */
#include "windows/business/workers/workers_view.h"

#include <algorithm>
#include <limits>

#include "app/lifecycle/i_object_creator.h"
#include "economy/business/business_extensions.h"
#include "economy/business/limits/business_char_limit_ability.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/activate_interactables_abilities.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/business/workers/contain_interactables_ability.h"
#include "economy/location/i_location_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/sprite.h"
#include "meta/heroes/hero_appointment_ability.h"
#include "meta/heroes/interactables_for_hero_ability.h"
#include "windows/business/workers/worker_slot_view.h"
#include "windows/heroes/hero_panel.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/interactables/interactable.h"

namespace cr {

DESCRIBE(WorkersView) {
    FIELD(_slotPrefab);
    FIELD(_slotContainer);
    FIELD(_removeButton);
    FIELD(_addButton);
    FIELD(_inactiveButtonSprite).Required();
    FIELD(isViewForHero);
}

void WorkersView::Initialize(cr::Business& business, IGroupedDisposable& group, HeroPanel* heroPanel) {
    // Ends the earlier binding before its slots are destroyed, so none of its events can reach
    // them.
    _disposable.Dispose();
    _heroPanel = heroPanel;
    // The group may outlive the view, so the action holds a handle and checks it before use.
    group.Add(std::make_shared<DisposeAction>([view = Handle<WorkersView>(this)] {
        if (view) {
            view->_disposable.Dispose();
        }
    }));
    _business = business;
    _workersAbility = business.GetAbility<BusinessWorkersAssignAbility>();
    _containInteractablesAbility = business.GetAbility<ContainInteractablesAbility>();
    // UpdateSlots and the click handlers use this ability without a null check.
    Require(_workersAbility, "The business takes no workers");
    // Slots are rebuilt for each binding, because BindSlot runs only when a slot is created. A
    // slot kept from before would have lost its place listeners with the old disposable.
    for (const Handle<WorkerSlotView>& slot : _slots) {
        if (slot) {
            DestroyObjectOf(slot.Get());
        }
    }
    _slots.clear();

    _freeWorkers =
        NewFilter<Character>().With<CharacterWorkerAbility>().Without<CharacterEmployedAbility>().Build(_disposable);
    // GuideToHouse picks from this filter; here a house is a business with the character limit
    // ability.
    _houses = NewFilter<cr::Business>().With<BusinessCharLimitAbility>().Build(_disposable);
    _houses->AddedAction.AddListener(this, &WorkersView::UpdateSlots).AddTo(_disposable);
    if (auto* forLevel = business.GetAbility<ActivateInteractablesForLevelAbility>()) {
        forLevel->OnAmountChangeAction.AddListener(this, &WorkersView::UpdateSlots).AddTo(_disposable);
    }
    if (auto* forUpgrade = business.GetAbility<ActivateInteractablesForUpgradeAbility>()) {
        forUpgrade->OnAmountChanged.AddListener(this, &WorkersView::UpdateSlots).AddTo(_disposable);
    }
    _interactablesForHeroAbility = business.GetAbility<InteractablesForHeroAbility>();
    if (_interactablesForHeroAbility) {
        _interactablesForHeroAbility->OnAmountChangeAction.AddListener(this, &WorkersView::UpdateSlots)
            .AddTo(_disposable);
    }
    _heroAppointmentAbility = business.GetAbility<HeroAppointmentAbility>();
    _freeWorkers->ChangedAction.AddListener(this, &WorkersView::UpdateSlots).AddTo(_disposable);
    _workersAbility->OnWorkersCountChanged.AddListener(this, &WorkersView::UpdateSlots).AddTo(_disposable);
    _removeButton->Clicked.AddListener(this, &WorkersView::RemoveWorker).AddTo(_disposable);
    _addButton->Clicked.AddListener(this, &WorkersView::AddWorker).AddTo(_disposable);
    _workersAbility->Activated.AddListener(this, &WorkersView::UpdateSlots).AddTo(_disposable);
    _workersAbility->Deactivated.AddListener(this, &WorkersView::UpdateSlots).AddTo(_disposable);
    // Runs last, since it reads the abilities gathered above. The call is virtual, so a derived
    // row refreshes its own labels here too.
    UpdateSlots();
}

int WorkersView::InteractablesAmountForHero() const {
    if (_heroAppointmentAbility && _heroAppointmentAbility->IsNeedHero() && _interactablesForHeroAbility &&
        _interactablesForHeroAbility->HasHeroLevels()) {
        return _interactablesForHeroAbility->InteractablesAmount();
    }
    // The largest int stands for no limit: comparing a place index with it never locks a slot, and
    // std::min with it leaves the other number as it is.
    return std::numeric_limits<int>::max();
}

// With 5 places, a hero limit of 3 and 2 workers, slots 0 and 1 are filled, slot 2 is free, and
// slots 3 and 4 are locked. The lock is tested first, so a place past the limit shows locked even
// if the worker count reaches it.
void WorkersView::UpdateSlots() {
    const int places = _workersAbility->MaxWorkersCount();
    const int forHero = InteractablesAmountForHero();
    const int workers = _workersAbility->WorkersCount();
    for (int i = 0; i < places; ++i) {
        // The index grows by one, so at most one slot is missing at each step and slot i always
        // stands for place i.
        if (i == static_cast<int>(_slots.size())) {
            _slots.emplace_back(&_objectCreator->Instantiate(*_slotPrefab, &_slotContainer->GetTransform()));
            BindSlot(_slots.size() - 1);
        }
        if (i >= forHero) {
            // The ability is not null here: a limit that an index can reach comes only from the
            // branch that has checked it.
            _slots[i]->LockState(_interactablesForHeroAbility->NeedLevelForInteractable(i));
            // Must follow LockState, which switches the object on.
            _slots[i]->GetObject().SetActive(isViewForHero);
        } else if (i < workers) {
            _slots[i]->ActiveState();
        } else {
            _slots[i]->DeactiveState();
        }
    }
    // Places that the business no longer has.
    for (size_t i = std::max(places, 0); i < _slots.size(); ++i) {
        // Surplus slots are hidden, not destroyed; if the places return, the state calls above
        // switch them on again. The start is held at zero because a negative count would turn into
        // a huge size_t and skip this loop.
        _slots[i]->GetObject().SetActive(false);
    }
    const bool isOn = _workersAbility->IsActive();
    const bool canAdd = isOn && CanAddWorker();
    // Look and tap are separate: with the hero's 3 places all taken and a hero panel present in
    // the first location, the button is grey yet still takes the tap that opens the hero.
    SetUsable(*_addButton, canAdd, canAdd || (isOn && LeadsToHero()));
    const bool canRemove = isOn && _workersAbility->CanRemoveWorker();
    SetUsable(*_removeButton, canRemove, canRemove);
}

bool WorkersView::LeadsToHero() const {
    // Without a hero limit the right side is the largest int, so the button does not lead to the
    // hero.
    return _heroPanel && _workersAbility->WorkersCount() >= InteractablesAmountForHero();
}

void WorkersView::SetUsable(Button& button, bool isUsable, bool isTappable) const {
    button.SetInteractable(isTappable);
    if (auto* plate = button.GetComponent<Image>()) {
        plate->SetOverrideSprite(isUsable ? nullptr : _inactiveButtonSprite);
    }
}

// Slot i shows the worker at place i of each kind of the business's places.
void WorkersView::BindSlot(size_t index) {
    if (!_containInteractablesAbility) {
        return;
    }
    for (const auto& [kind, places] : _containInteractablesAbility->Interactables()) {
        // Kinds may have different numbers of places, so an index past the end or an empty entry
        // is skipped.
        if (Interactable* place = index < places.size() ? places[index].Get() : nullptr) {
            place->AddCharacter.AddListener(this, &WorkersView::ShowCharacter).AddTo(_disposable);
            _slots[index]->SetCharacter(place->Character.Get());
        }
    }
}

// The event hands over only the character, so the place is found by searching for whoever holds it
// now. The search stops at the first match within a kind but goes on to the other kinds.
void WorkersView::ShowCharacter(Character& character) {
    for (const auto& [kind, places] : _containInteractablesAbility->Interactables()) {
        for (size_t i = 0; i < places.size() && i < _slots.size(); ++i) {
            if (places[i] && places[i]->Character == &character) {
                _slots[i]->SetCharacter(&character);
                break;
            }
        }
    }
}

// In the first location the hero's limit holds the crew back too.
bool WorkersView::CanAddWorker() const {
    // With 5 places, a hero limit of 3 and 3 workers, the limit is 3 and nobody can be added.
    // Without a hero limit the 5 places decide.
    if (_locationManager->CurrentLocationIndex() == 0) {
        const int limit = std::min(_workersAbility->MaxWorkersCount(), InteractablesAmountForHero());
        return _workersAbility->WorkersCount() < limit;
    }
    return _workersAbility->CanAddWorker();
}

// Only a business that is at work and has room takes a worker.
void WorkersView::AddWorker() {
    if (!_workersAbility->IsActive()) {
        return;
    }
    // Every place that the hero allows is taken: the next one opens with the hero, so the plus leads there.
    if (LeadsToHero()) {
        _heroPanel->OnViewHero();
        return;
    }
    if (!CanAddWorker()) {
        return;
    }
    // The count rises only while an unemployed worker exists; otherwise the tap looks for a house.
    if (_freeWorkers->Count() > 0) {
        _workersAbility->IncreaseWorkersCount();
    } else {
        GuideToHouse();
    }
}

void WorkersView::RemoveWorker() {
    // The same test that enables the button in UpdateSlots, repeated at the moment of the click.
    if (_workersAbility->IsActive() && _workersAbility->CanRemoveWorker()) {
        _workersAbility->ReduceWorkersCount();
    }
}

// The house that can bring more workers soonest: one to level up now, one to raise, one to build now, one that may
// be built, else any built one.
void WorkersView::GuideToHouse() {
    if (_locationManager->CurrentLocationIndex() != 0) {
        return;
    }
    // Returns the first match in filter order and passes over houses without an upgrade ability.
    // Each call scans all houses, so a later rule counts only when no house met the earlier ones.
    // If A at level 0 can be built now and B at level 2 can only be raised later, B wins by the
    // second rule.
    const auto first = [this](const auto& fits) -> cr::Business* {
        for (cr::Business& house : *_houses) {
            const auto* upgrade = house.GetAbility<BusinessUpgradeAbility>();
            if (upgrade && fits(*upgrade)) {
                return &house;
            }
        }
        return nullptr;
    };
    cr::Business* house = first([](const BusinessUpgradeAbility& upgrade) {
        return upgrade.Level() > 0 && upgrade.AssertBusinessUpgradeAbility();
    });
    if (!house) {
        house = first([](const BusinessUpgradeAbility& upgrade) {
            return upgrade.Level() > 0 && !upgrade.AllParametersUpgradedToMax();
        });
    }
    if (!house) {
        house = first([](const BusinessUpgradeAbility& upgrade) {
            return upgrade.Level() == 0 && upgrade.AssertBusinessUpgradeAbility();
        });
    }
    if (!house) {
        house = first([](const BusinessUpgradeAbility& upgrade) {
            return upgrade.Level() == 0 && upgrade.IsCompletedConditions();
        });
    }
    if (!house) {
        house = first([](const BusinessUpgradeAbility& upgrade) { return upgrade.Level() > 0; });
    }
    // If no rule matches, the tap has no effect.
    if (house) {
        BusinessExtensions::Focus(*house);
    }
}

}  // namespace cr
