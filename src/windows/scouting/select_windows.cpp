/*
 * Runs the windows in which a squad is put together: heroes, a car and a booster, with a closer
 * look at the boosters. The choice itself lies in the scouting manager's selected squad, which the
 * windows share; they pass presses to it and mark their cards from what it holds. Heroes and
 * boosters are marked again when the manager reports a change, while the car window marks its
 * cards on the press itself. The booster preview differs in keeping a pressed card to itself until
 * its select button hands it over.
 */
#include "windows/scouting/select_windows.h"

#include <algorithm>

#include "app/configs/config_parts.h"
#include "app/formatters/time_formatter.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_config.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "engine/tween/canvas_tweens.h"
#include "meta/cars/transport_item.h"
#include "meta/heroes/hero_item.h"
#include "meta/inventory/booster_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_changes.h"
#include "meta/scouting/i_scouting_missions_manager.h"
#include "meta/scouting/scouting_mission_config.h"
#include "quests/conditions/i_condition.h"
#include "ui/buttons/change_ui_button_activity_with_visual.h"
#include "ui/toasts/i_system_message_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/areas/hero_fight_item_view.h"
#include "windows/garage/car_order.h"
#include "windows/garage/garage_window.h"
#include "windows/garage/transport_item_view.h"
#include "windows/heroes/heroes_window.h"
#include "windows/scouting/squad_hint.h"
#include "windows/scouting/squad_settings_window.h"

namespace cr {

DESCRIBE(BoosterItemView) {
    FIELD(button);
    FIELD(valueText);
    FIELD(iconImage);
    FIELD(selectPanel);
    FIELD(frameSelect);
}

DESCRIBE(SelectFightersWindow) {
    FIELD(parentHeroItems);
    FIELD(heroesButton);
    FIELD(notification).Optional();
    FIELD(notificationCondition);
    FIELD(hintLabel).Optional();
}

DESCRIBE(SelectTransportWindow) {
    FIELD(itemParent);
    FIELD(garageButton);
    FIELD(selectButton);
    FIELD(hintLabel).Optional();
}

DESCRIBE(SelectBoosterWindow) {
    FIELD(parent);
    FIELD(viewButton);
    FIELD(viewChangeUIButton);
    FIELD(nameText);
    FIELD(emptyText);
}

DESCRIBE(BoostersPreviewWindow) {
    FIELD(parent);
    FIELD(selectButton);
    FIELD(selectChangeUIButton);
    FIELD(currentBoosterItemView);
    FIELD(nameText);
    FIELD(descriptionText);
}

// The time depends on the squad as it stands now, so the callers ask again after a choice changes.
// Without a mission the text is left as it was.
void ShowSquadMissionTime(Label& text, IScoutingMissionsManager& scouting, const ScoutingMissionConfig* mission) {
    if (mission) {
        text.SetText(TimeFormatter::ToShortTime(
            static_cast<float>(scouting.CalculateSquadMissionTime(*mission, scouting.SelectedSquadData()))));
    }
}

void BoosterItemView::OnCreated() {
    button->Clicked.AddListener(this, [this] {
        // The preview window gives its large view of the current booster no callback, so a press
        // there has to pass without effect.
        if (_clickCallback) {
            _clickCallback(*this);
        }
    });
}

// Both marks are cleared, so a caller has to set them after this call, not before. Without an item
// the picture is made transparent and the view stays in place as an empty one.
void BoosterItemView::SetItem(std::shared_ptr<cr::BoosterItem> item) {
    _item = std::move(item);
    selectPanel->SetActive(false);
    frameSelect->SetActive(false);
    if (!_item) {
        valueText->SetText("");
        iconImage->SetColor(Color(1, 1, 1, 0));
        return;
    }
    valueText->SetText(Format("x{0}", _item->Count()));
    iconImage->SetSprite(_item->Config()->Parts.Get<parts::MainIcon>());
    // The colour is set back because an earlier call without an item may have left the picture
    // transparent.
    iconImage->SetColor(Color::White());
}

void BoosterItemView::ChangeSelectPanel(bool isActive) {
    selectPanel->SetActive(isActive);
}

void BoosterItemView::ChangeFrameSelectPanel(bool isActive) {
    frameSelect->SetActive(isActive);
}

// The mission comes from the open squad window and not from a payload. When that window is not
// there, the method ends before any listener or card is made.
void SelectFightersWindow::Initialize() {
    auto* squadWindow = _windowManager->TryGetWindow<SquadSettingsWindow>();
    if (!squadWindow) {
        return;
    }
    _mission = squadWindow->MissionConfig();
    FadeIn();
    heroesButton->Clicked
        .AddListener(this,
                     [this] {
                         if (!_windowManager->IsOpen<HeroesWindow>()) {
                             static_cast<void>(_windowManager->Open<HeroesWindow>());
                         }
                     })
        .AddTo(_disposable);
    _scoutingManager->SelectedHeroesChangedAction.AddListener(this, &SelectFightersWindow::MarkSelected)
        .AddTo(_disposable);
    // The hint depends on the car alone, so it follows the transport event; it is also shown once
    // right away, as the event reports nothing at the start.
    _scoutingManager->SelectedTransportChangedAction.AddListener(this, &SelectFightersWindow::ShowHint)
        .WithInvoke()
        .AddTo(_disposable);
    _inventoryManager->InventoryInstantChangeAction
        .AddListener(this,
                     [this](const InventoryInstantChangeArgs& change) {
                         const auto& created = change.Changes->CreatedItems();
                         // The cards are rebuilt when at least one new hero is among the created
                         // items; a new car or booster leaves them alone.
                         if (std::ranges::any_of(created, [](const auto& item) {
                                 return dynamic_cast<const HeroItem*>(item.get()) != nullptr;
                             })) {
                             CreateCards();
                         }
                     })
        .AddTo(_disposable);
    CreateCards();
    if (notification) {
        // Hidden first, so that without a condition the notification stays off.
        notification->SetActive(false);
        if (notificationCondition) {
            // The condition is given its dependencies before it is first asked whether it holds.
            // The callback covers later changes, and the direct call after it sets the first
            // state.
            _objectCreator->InjectInstance(notificationCondition);
            const auto show = [this] { notification->SetActive(notificationCondition->IsValid()); };
            notificationCondition->AddChangeValidCallback(show, _disposable);
            show();
        }
    }
}

// Builds the cards anew from the heroes of the current location, passing over those the player
// does not have, and orders them by their weight for this mission.
void SelectFightersWindow::CreateCards() {
    ClearCards();
    if (!_mission) {
        return;
    }
    std::vector<std::pair<double, HeroFightItemView*>> weighed;
    for (const HeroItemConfig* config : _locationManager->CurrentLocation().HeroesCollection->Configs) {
        std::shared_ptr<HeroItem> hero;
        if (!_inventoryManager->TryGetItemByConfig(config, hero)) {
            continue;
        }
        HeroFightItemView& card = AddCard(parentHeroItems.Get());
        NameCard(card, config->OnlineConfigId);
        card.Init(hero, [this](const std::shared_ptr<HeroItem>& chosen) { Choose(*chosen); });
        weighed.emplace_back(_scoutingManager->CalculateHeroWeight(*_mission, hero.get()), &card);
    }
    // Heaviest first; of equal weight the hero listed later in the location comes first.
    std::ranges::stable_sort(weighed, {}, [](const auto& pair) { return pair.first; });
    // Each card in turn is moved to the front, so the rising order is reversed: weights of 2, 5
    // and 9 end up as 9, 5 and 2.
    for (const auto& [weight, card] : weighed) {
        card->GetObject().SetAsFirstSibling();
    }
    // New cards do not know the squad yet, so they are marked as the last step.
    MarkSelected();
}

// A hero can be picked only when the chosen car has room for heroes at all. Otherwise the press is
// answered with a message on what is missing, unless there is nothing to tell.
void SelectFightersWindow::Choose(const HeroItem& hero) {
    if (_scoutingManager->SelectedTransportCapacity() > 0) {
        _scoutingManager->SelectHero(&hero);
        return;
    }
    const std::string hint =
        SquadHint::Missing(*_scoutingManager, *_inventoryManager, _locationManager->CurrentLocation());
    if (!hint.empty()) {
        _systemMessageManager->CreateAttantionMessage(hint);
    }
}

// Heroes are seated in the car: without one the line above the cards says how to get one.
void SelectFightersWindow::ShowHint() {
    if (!hintLabel) {
        return;
    }
    const std::string hint =
        _scoutingManager->SelectedTransportCapacity() > 0
            ? std::string()
            : SquadHint::Missing(*_scoutingManager, *_inventoryManager, _locationManager->CurrentLocation());
    hintLabel->SetText(hint);
    hintLabel->GetObject().SetActive(!hint.empty());
}

// Brings the cards in line with the manager: those in the squad are marked, and a hero away on a
// mission also has the card's button switched off until a later pass finds the hero back.
void SelectFightersWindow::MarkSelected() {
    const auto& heroes = _scoutingManager->SelectedSquadData().Heroes;
    for (const Handle<HeroFightItemView>& card : _cards) {
        const std::string id = card->Id();
        card->ChangeSelect(std::ranges::find(heroes, id) != heroes.end());
        const bool isAway = _scoutingManager->IsHeroInvolvedInMission(id);
        card->ChangeOnMission(isAway);
        card->SetActiveButton(!isAway);
    }
}

void SelectTransportWindow::Initialize(const Payload& payload) {
    _mission = payload.ScoutingMissionConfig;
    FadeIn();
    // A car may be gained or lost while the window is open, for instance through the garage opened
    // from here, so an inventory change refreshes the whole grid.
    _inventoryManager->InventoryDeferredChangeAction
        .AddListener(this, [this](const InventoryDeferredChangeArgs&) { UpdateItems(); })
        .AddTo(_disposable);
    garageButton->Clicked
        .AddListener(this,
                     [this] {
                         if (!_windowManager->TryGetWindow<GarageWindow>()) {
                             static_cast<void>(_windowManager->Open<GarageWindow>());
                         }
                     })
        .AddTo(_disposable);
    // A pressed car is already in the squad, so this button has nothing left to hand over and just
    // closes the window.
    selectButton->Clicked.AddListener(this, [this] { Close(); }).AddTo(_disposable);
    UpdateItems();
}

// Cards are kept between refreshes: missing ones are added and spare ones switched off. With five
// cards and three cars, cards 3 and 4 are hidden.
void SelectTransportWindow::UpdateItems() {
    CarOrder::Cars cars;
    for (const auto& car : _inventoryManager->GetAll<TransportItem>()) {
        cars.push_back(car);
    }
    cars = CarOrder::Flatten(CarOrder::Groups(std::move(cars)));
    while (_cards.size() < cars.size()) {
        AddCard(itemParent.Get());
    }
    const std::string& chosen = _scoutingManager->SelectedSquadData().Transport;
    for (size_t i = 0; i < _cards.size(); ++i) {
        TransportItemView& card = *_cards[i];
        card.GetObject().SetActive(i < cars.size());
        if (i >= cars.size()) {
            continue;
        }
        card.SetItem(cars[i]);
        NameCard(card, cars[i]->Config()->OnlineConfigId);
        card.SetClickCallback([this](TransportItemView& pressed) { SelectItem(pressed); });
        // The chosen car's card follows the squad at every refresh.
        if (_scoutingManager->IsTransportInvolvedInMission(cars[i]->InstanceId)) {
            // Being away comes before being chosen, so a car on a mission is not shown as selected
            // even if the squad still names it.
            card.SetState(TransportItemViewState::OnMission);
        } else {
            card.SetState(cars[i]->InstanceId == chosen ? TransportItemViewState::Selected
                                                        : TransportItemViewState::Active);
        }
    }
    // No car at all, or every car away: the line under the empty grid says where the next one comes from.
    if (hintLabel) {
        const std::string term =
            SquadHint::MissingTerm(*_scoutingManager, *_inventoryManager, _locationManager->CurrentLocation());
        // The hint can name other things the squad lacks; this window shows just the two that
        // concern cars.
        const bool isShown = term == "Squad/NoCar" || term == "Squad/CarsAway";
        hintLabel->SetText(isShown ? Translate(term) : std::string());
        hintLabel->GetObject().SetActive(isShown);
    }
    ViewTime();
}

void SelectTransportWindow::SelectItem(TransportItemView& card) {
    // Read before any change, because SelectTransport below alters the squad that this compares
    // with.
    const bool isChosen = card.Item() && card.Item()->InstanceId == _scoutingManager->SelectedSquadData().Transport;
    for (const Handle<TransportItemView>& other : _cards) {
        // Just the selected card goes back to active; cards of cars on a mission keep their state.
        if (other->State() == TransportItemViewState::Selected) {
            other->SetState(TransportItemViewState::Active);
        }
    }
    // A press on the chosen car takes it out of the squad. Its card was already set back to active
    // by the loop above.
    if (isChosen) {
        _scoutingManager->SelectTransport(nullptr);
    } else {
        card.SetState(TransportItemViewState::Selected);
        _scoutingManager->SelectTransport(card.Item().get());
    }
    ViewTime();
}

void SelectBoosterWindow::Initialize(const Payload& payload) {
    _mission = payload.ScoutingMissionConfig;
    FadeIn();
    _scoutingManager->SelectedBoosterChangedAction.AddListener(this, &SelectBoosterWindow::MarkCurrentItems)
        .AddTo(_disposable);
    viewButton->Clicked.AddListener(this, &SelectBoosterWindow::HandleViewButtonClicked).AddTo(_disposable);
    // The cards have to exist before they are marked and before the button's state is taken from
    // their number.
    CreateItemsViews();
    MarkCurrentItems();
    viewChangeUIButton->ChangeActivity(!_cards.empty());
}

void SelectBoosterWindow::CreateItemsViews() {
    ClearCards();
    for (const auto& booster : _inventoryManager->GetAll<BoosterItem>()) {
        BoosterItemView& card = AddCard(parent.Get());
        NameCard(card, booster->Config()->Parts.Get<parts::Name>().Value.Term);
        card.SetItem(booster);
        card.SetClickCallback([this](BoosterItemView& pressed) { HandleBoosterClicked(pressed); });
    }
    emptyText->SetActive(_cards.empty());
}

// Finds the chosen booster among the cards, marks it and shows its name. If none matches, the
// marks are cleared and the name is left empty.
void SelectBoosterWindow::MarkCurrentItems() {
    const std::string& chosen = _scoutingManager->SelectedSquadData().Booster;
    const BoosterItem* current = nullptr;
    for (const Handle<BoosterItemView>& card : _cards) {
        const bool isChosen = card->BoosterItem() && card->BoosterItem()->InstanceId == chosen;
        card->ChangeSelectPanel(isChosen);
        if (isChosen) {
            current = card->BoosterItem().get();
        }
    }
    nameText->SetText(current ? current->Config()->Parts.Get<parts::Name>().ToString() : std::string());
    ViewTime();
}

// A second press on the chosen booster takes it out of the squad. No card is touched here: the
// manager's event calls MarkCurrentItems, which redraws the marks.
void SelectBoosterWindow::HandleBoosterClicked(BoosterItemView& card) {
    const bool isChosen =
        card.BoosterItem() && card.BoosterItem()->InstanceId == _scoutingManager->SelectedSquadData().Booster;
    _scoutingManager->SelectBooster(isChosen ? nullptr : card.BoosterItem().get());
}

void SelectBoosterWindow::HandleViewButtonClicked() {
    // The grey button lets taps through.
    if (_cards.empty()) {
        return;
    }
    // This is a fresh lookup by id; when it finds no booster, the preview opens without one asked
    // for.
    const auto chosen =
        _inventoryManager->GetItemByInstanceId<BoosterItem>(_scoutingManager->SelectedSquadData().Booster);
    static_cast<void>(_windowManager->Open<BoostersPreviewWindow>({chosen}));
}

// Opens on the booster asked for, just as if its card had been pressed. When there is none, or it
// is no longer in the inventory, the first booster is shown without being selected, and the select
// button stays grey.
void BoostersPreviewWindow::Initialize(const Payload& payload) {
    selectButton->Clicked.AddListener(this, &BoostersPreviewWindow::OnSelectHandler).AddTo(_disposable);
    ClearCards();
    // The kept card belongs to the ones just cleared, so it is forgotten before new cards can be
    // pressed.
    _selected = {};
    const std::string& chosen = _scoutingManager->SelectedSquadData().Booster;
    BoosterItemView* first = nullptr;
    BoosterItemView* asked = nullptr;
    for (const auto& booster : _inventoryManager->GetAll<BoosterItem>()) {
        BoosterItemView& card = AddCard(parent.Get());
        NameCard(card, booster->Config()->Parts.Get<parts::Name>().Value.Term);
        card.SetItem(booster);
        // The panel marks the booster already in the squad, while the frame marks the card pressed
        // in this window; the two can be on different cards.
        card.ChangeSelectPanel(booster->InstanceId == chosen);
        card.SetClickCallback([this](BoosterItemView& pressed) { HandleBoosterClicked(pressed); });
        first = first ? first : &card;
        if (payload.Item && booster->InstanceId == payload.Item->InstanceId) {
            asked = &card;
        }
    }
    if (asked) {
        HandleBoosterClicked(*asked);
        return;
    }
    ViewCurrentBooster(first ? first->BoosterItem().get() : nullptr);
    selectChangeUIButton->ChangeActivity(false);
}

// Moves the frame to the pressed card and shows its booster, without changing the squad. A second
// press on the same card keeps it selected, unlike in the booster window, where it undoes the
// choice.
void BoostersPreviewWindow::HandleBoosterClicked(BoosterItemView& card) {
    if (_selected.Get() == &card) {
        return;
    }
    if (_selected) {
        _selected->ChangeFrameSelectPanel(false);
    }
    _selected = Handle<BoosterItemView>(&card);
    card.ChangeFrameSelectPanel(true);
    ViewCurrentBooster(card.BoosterItem().get());
    selectChangeUIButton->ChangeActivity(true);
}

void BoostersPreviewWindow::ViewCurrentBooster(const BoosterItem* booster) {
    // The view needs a shared pointer and the method gets a plain one, so the item is looked up
    // again by its instance id.
    currentBoosterItemView->SetItem(booster ? _inventoryManager->GetItemByInstanceId<BoosterItem>(booster->InstanceId)
                                            : nullptr);
    if (!booster) {
        nameText->SetText("");
        descriptionText->SetText("");
        return;
    }
    const CompositeConfig& parts = booster->Config()->Parts;
    nameText->SetText(parts.Get<parts::Name>().ToString());
    // A description may be missing from a booster's config, so it is asked for with TryGet and
    // left empty if absent; the name is taken as given.
    const auto* description = parts.TryGet<parts::Description>();
    descriptionText->SetText(description ? description->ToString() : std::string());
}

void BoostersPreviewWindow::OnSelectHandler() {
    // The grey button lets taps through: nothing is chosen until a card is pressed.
    if (!_selected || !_selected->BoosterItem()) {
        return;
    }
    // The choice reaches the squad here and not on the press, so closing the window any other way
    // leaves the squad's booster as it was.
    _scoutingManager->SelectBooster(_selected->BoosterItem().get());
    Close();
}

}  // namespace cr
