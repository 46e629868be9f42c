#pragma once

#include <memory>
#include <vector>

#include "economy/business/business.h"
#include "engine/scene/component.h"
#include "framework/filters/unit_filter.h"

namespace cr {

class HeroPanel;
class ActivateInteractablesForLevelAbility;
class ActivateInteractablesForUpgradeAbility;
class BusinessWorkersAssignAbility;
class Button;
class Character;
class ContainInteractablesAbility;
class HeroAppointmentAbility;
class ILocationManager;
class InteractablesForHeroAbility;
class IObjectCreator;
class Interactable;
class Sprite;
class WorkerSlotView;

// The workers panel of one business: a slot per work place, filled or free, and the buttons that give the business
// one more of the city's free workers or let one go. Where no worker is free in the first location, the add button
// leads the player to a house, which brings more workers to the city. Places that wait for the business's hero to
// reach a level show that level, or are hidden where the template does not show them.
class WorkersView : public Component {
    REFLECTED(WorkersView, Component)

public:
    // Binds the panel to a business anew, dropping all that an earlier binding left. The subscriptions end with the
    // group as well, so that a closed window no longer follows the business.
    // The hero panel, when the window shows one, is where a full place leads: the hero that opens the next one.
    virtual void Initialize(cr::Business& business, IGroupedDisposable& group, HeroPanel* heroPanel = nullptr);
    // Redraws the slots and the buttons.
    virtual void UpdateSlots();

    Button& AddButton() const { return *_addButton; }
    cr::Business* Business() const { return _business.Get(); }

protected:
    // The places that the business's hero allows, without end where the places ask for no hero.
    int InteractablesAmountForHero() const;

    Injected<ILocationManager> _locationManager;
    bool isViewForHero = true;  // places past the hero's limit show locked, else hidden

private:
    void OnDestroyed() override { _disposable.Dispose(); }

    void BindSlot(size_t index);
    void ShowCharacter(Character& character);
    void AddWorker();
    void RemoveWorker();
    void GuideToHouse();
    // A button that is not usable shows grey; one that still leads somewhere keeps taking taps.
    void SetUsable(Button& button, bool isUsable, bool isTappable) const;
    // Whether every place that the hero allows is taken, with a hero panel to lead to the hero who opens more.
    bool LeadsToHero() const;
    bool CanAddWorker() const;

    Handle<WorkerSlotView> _slotPrefab;
    Handle<SceneObject> _slotContainer;
    Handle<Button> _removeButton;
    Handle<Button> _addButton;
    const Sprite* _inactiveButtonSprite = nullptr;  // the plate of a button that cannot be pressed now

    Injected<IObjectCreator> _objectCreator;
    Handle<cr::Business> _business;
    std::vector<Handle<WorkerSlotView>> _slots;
    Handle<BusinessWorkersAssignAbility> _workersAbility;
    Handle<ContainInteractablesAbility> _containInteractablesAbility;
    Handle<InteractablesForHeroAbility> _interactablesForHeroAbility;
    Handle<HeroAppointmentAbility> _heroAppointmentAbility;
    Handle<HeroPanel> _heroPanel;
    std::shared_ptr<UnitFilter<Character>> _freeWorkers;
    std::shared_ptr<UnitFilter<cr::Business>> _houses;
    CompositeDisposable _disposable;  // one binding's subscriptions
};

}  // namespace cr
