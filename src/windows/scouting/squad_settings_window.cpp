/*
 * Runs the window where a squad is put together for one mission, with its car, heroes, booster,
 * time, rewards and chance of winning. The scouting manager holds the chosen squad: slots and
 * pickers change it there, and its change events bring the handlers back to redraw from it, so the
 * window keeps no copy. The chance widget listens to the same events on its own, taking the
 * mission from the open window. Starting the mission hands the squad over, clears the selection
 * and closes the window.
 */
#include "windows/scouting/squad_settings_window.h"

#include <cmath>

#include "app/configs/config_parts.h"
#include "app/formatters/time_formatter.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/canvas/layout/layout_system.h"
#include "engine/tween/transform_tweens.h"
#include "meta/cars/i_transport_upgrade_manager.h"
#include "meta/cars/transport_item.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/inventory/booster_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/scouting/i_scouting_missions_manager.h"
#include "meta/scouting/scouting_mission_config.h"
#include "meta/scouting/scouting_mission_type.h"
#include "ui/buttons/change_ui_button_activity_with_visual.h"
#include "ui/elements/progress_bar.h"
#include "ui/toasts/i_system_message_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/rewards/rewards_block_view.h"
#include "windows/scouting/select_windows.h"
#include "windows/scouting/squad_hint.h"

namespace cr {

DESCRIBE(TypeRaidPanel) {
    FIELD(raidText);
    FIELD(backgroundImage);
    FIELD(frontColorImage);
    FIELD(backTypeImage);
    FIELD(iconTypeImage);
}

DESCRIBE(SquadSlotItemView) {
    FIELD(activePanel);
    FIELD(gradeBackgrounds);
    FIELD(iconBackImage);
    FIELD(iconImage);
    FIELD(minusButton);
    FIELD(bigButton);
}

DESCRIBE(ChanceSquadWinWidget::ChanceBarSettings) {
    FIELD(ChanceLimit);
    FIELD(Sprite);
}

DESCRIBE(ChanceSquadWinWidget::DescriptionSettings) {
    FIELD(ChanceLimit);
    FIELD(Text);
    FIELD(Color);
}

DESCRIBE(ChanceSquadWinWidget) {
    FIELD(chanceBar);
    FIELD(chanceBarFill);
    FIELD(chanceLabel);
    FIELD(bonusWidget);
    // OnSmoothed starts from front() of this list and of descriptionSettings, so each needs at
    // least one entry.
    FIELD(chanceBarSettings).Required();
    FIELD(descriptionLabel);
    FIELD(descriptionSettings).Required();
}

DESCRIBE(SquadSettingsWindow) {
    FIELD(typeRaidPanel);
    FIELD(deactiveObjectsWithoutTransport);
    FIELD(transportActiveBlock);
    FIELD(transportDeactiveBlock);
    FIELD(transportIconImage);
    FIELD(transportButton);
    FIELD(boosterSlotItemView);
    FIELD(boosterButton);
    FIELD(heroSlotItemViews);
    FIELD(heroButton);
    FIELD(timeText);
    FIELD(goButton);
    FIELD(goChangeUIButton);
    FIELD(rewardsBlockView);
    // A layout may leave this label out. ShowHint then does nothing, while GoClickHandle still
    // gives the hint as a message.
    FIELD(hintLabel).Optional();
}

void TypeRaidPanel::Init(const ScoutingMissionConfig* mission) {
    // Initialize passes its mission on before testing it, so null is handled here and leaves the
    // panel as it was. A mission that is given must have both its type and its difficulty.
    if (!mission) {
        return;
    }
    backgroundImage->SetSprite(mission->MissionType->Background);
    iconTypeImage->SetSprite(mission->MissionType->Icon);
    frontColorImage->SetSprite(mission->Difficulty->FrontColorSprite);
    backTypeImage->SetSprite(mission->Difficulty->BackTypeIcon);
    raidText->SetText(mission->GetLocalizedTitle());
}

void SquadSlotItemView::OnCreated() {
    // The listeners are added once and look up the callback at each press. SubscribeButtons can
    // therefore swap callbacks on every redraw without listeners piling up.
    minusButton->Clicked.AddListener(this, [this] {
        if (_removeCallback) {
            _removeCallback();
        }
    });
    bigButton->Clicked.AddListener(this, [this] {
        if (_onClickCallback) {
            _onClickCallback();
        }
    });
}

void SquadSlotItemView::SetValue(bool isActive, int iconBackIndex, const Sprite* icon) {
    activePanel->SetActive(isActive);
    // An index outside the list keeps the present background, which is how callers pass -1 for a
    // slot without a grade. With three backgrounds, grade 2 takes the last and grade 3 changes
    // nothing.
    if (iconBackIndex >= 0 && iconBackIndex < static_cast<int>(gradeBackgrounds.size())) {
        iconBackImage->SetSprite(gradeBackgrounds[iconBackIndex]);
    }
    iconImage->SetOverrideSprite(icon);
}

void SquadSlotItemView::SetHeroItem(const HeroItem& hero) {
    // The grade is used directly as an index, so gradeBackgrounds must be in grade order, starting
    // from grade 0.
    SetValue(true, hero.Config()->Grade, hero.Config()->Parts.Get<parts::MainIcon>());
}

// Replaces both callbacks. An empty one makes its button do nothing, as for the minus of a slot
// with no hero.
void SquadSlotItemView::SubscribeButtons(std::function<void()> onClick, std::function<void()> onRemove) {
    _onClickCallback = std::move(onClick);
    _removeCallback = std::move(onRemove);
}

void ChanceSquadWinWidget::OnFirstFrame() {
    // Without the settings window there is no mission to reckon with, so the widget subscribes to
    // nothing.
    auto* window = _windowManager->TryGetWindow<SquadSettingsWindow>();
    if (!window) {
        return;
    }
    _mission = window->MissionConfig();
    chanceBar->ValueChangedSmoothedAction.AddListener(this, &ChanceSquadWinWidget::OnSmoothed).AddTo(_disposable);
    const auto recalculate = [this] { Recalculate(); };
    _scoutingManager->SelectedHeroesChangedAction.AddListener(this, recalculate).AddTo(_disposable);
    _scoutingManager->SelectedBoosterChangedAction.AddListener(this, recalculate).AddTo(_disposable);
    _scoutingManager->SelectedTransportChangedAction.AddListener(this, recalculate).AddTo(_disposable);
    // A car or a hero that levels up while the window is open changes the chance too.
    _transportUpgradeManager->ItemLevelChangedAction.AddListener(this, [this](InventoryItem&) { Recalculate(); })
        .AddTo(_disposable);
    _heroesManager->OnHeroLevelChanged.AddListener(this, [this](HeroItem*) { Recalculate(); }).AddTo(_disposable);
    Recalculate();
}

void ChanceSquadWinWidget::Recalculate() {
    if (!_mission) {
        return;
    }
    // Kept unclamped and stored before the bar is set, because OnSmoothed reads it for the
    // percentage and the bonus. A chance of 1.25 fills the bar to 1 but is written as 125%.
    _chance = static_cast<float>(_scoutingManager->CalculateChance(*_mission, _scoutingManager->SelectedSquadData()));
    const float shown = std::clamp(_chance, 0.0f, 1.0f);
    chanceBar->SetValue(shown);
    // The words and the colour are those of the new chance at once; the bar catches up.
    OnSmoothed(shown);
}

void ChanceSquadWinWidget::OnSmoothed(float value) {
    // The last entry in list order whose limit is below the value wins, so the list should run
    // from the lowest limit to the highest. The first entry serves when no limit is below it.
    const Sprite* fill = chanceBarSettings.front().Sprite;
    for (const ChanceBarSettings& settings : chanceBarSettings) {
        if (settings.ChanceLimit < value) {
            fill = settings.Sprite;
        }
    }
    chanceBarFill->SetSprite(fill);
    // Comes from the full chance, not from the bar's passing value, and is rounded up: 0.421 shows
    // as 43%.
    chanceLabel->SetText(std::to_string(static_cast<int>(std::ceil(_chance * 100))) + "%");
    // The clamped value cannot tell 1.25 from exactly 1, so _chance is asked too. At a passing
    // value of 0.9 the bonus is hidden whatever the chance.
    const bool isBonus = value >= 1 && _chance > 1;
    bonusWidget->SetActive(isBonus);
    // A chance beyond certain shakes its bonus without end, about the place where the layout put it.
    Transform& bonus = bonusWidget->GetTransform();
    if (_bonusShake.IsActive()) {
        _bonusShake.Kill();
        // Puts the widget back before its position is read again below. Otherwise an offset from
        // the middle of a shake would become the new centre, and the widget would drift with each
        // call.
        bonus.SetLocalPosition(_bonusPosition);
    }
    if (isBonus) {
        _bonusPosition = bonus.LocalPosition();
        _bonusShake =
            TweenShake(bonus, 1, {.Strength = Vec3(2, 2, 0), .Vibrato = 17, .Randomness = 90, .FadesOut = false})
                .SetLoops(Tween::Endless)
                .AddTo(_disposable);
    }
    // Here a limit equal to the value already counts, unlike for the fill. With limits 0 and 0.5,
    // a value of 0.5 takes the second description but still the first fill.
    const DescriptionSettings* description = &descriptionSettings.front();
    for (const DescriptionSettings& settings : descriptionSettings) {
        if (settings.ChanceLimit <= value) {
            description = &settings;
        }
    }
    descriptionLabel->SetText(description->Text.ToString());
    descriptionLabel->SetColor(description->Color);
}

void SquadSettingsWindow::Initialize(const Payload& payload) {
    _mission = payload.ScoutingMissionConfig;
    typeRaidPanel->Init(_mission);
    boosterButton->Clicked.AddListener(this, &SquadSettingsWindow::OnBoosterHandler).AddTo(_disposable);
    transportButton->Clicked.AddListener(this, &SquadSettingsWindow::OnTransportHandler).AddTo(_disposable);
    heroButton->Clicked.AddListener(this, &SquadSettingsWindow::OnSelectFightersHandler).AddTo(_disposable);
    // ChangeBoosterHandler leaves the slot alone when the chosen id has no item in the inventory,
    // so the slot needs an empty state to start from.
    boosterSlotItemView->SetValue(false, -1, nullptr);
    // Set once, since the booster's minus does the same whichever booster is in the slot. The hero
    // slots are subscribed anew on each change because their minus depends on the hero.
    boosterSlotItemView->SubscribeButtons([this] { OnBoosterHandler(); },
                                          [this] { _scoutingManager->SelectBooster(nullptr); });
    _scoutingManager->SelectedHeroesChangedAction.AddListener(this, &SquadSettingsWindow::ChangeHeroHandler)
        .WithInvoke()
        .AddTo(_disposable);
    _scoutingManager->SelectedBoosterChangedAction.AddListener(this, &SquadSettingsWindow::ChangeBoosterHandler)
        .WithInvoke()
        .AddTo(_disposable);
    _scoutingManager->SelectedTransportChangedAction.AddListener(this, &SquadSettingsWindow::HandleTransportChanged)
        .WithInvoke()
        .AddTo(_disposable);
    if (_mission) {
        rewardsBlockView->InitRewards(_mission->Rewards);
    }
    goButton->Clicked.AddListener(this, &SquadSettingsWindow::GoClickHandle).AddTo(_disposable);
    ViewTime();
}

// The lists open over this window and leave it showing: a second tap on a slot while one opens finds it open already.
void SquadSettingsWindow::OnBoosterHandler() {
    if (!_windowManager->IsOpen<SelectBoosterWindow>()) {
        static_cast<void>(_windowManager->Open<SelectBoosterWindow>({_mission}));
    }
}

void SquadSettingsWindow::OnTransportHandler() {
    if (!_windowManager->IsOpen<SelectTransportWindow>()) {
        static_cast<void>(_windowManager->Open<SelectTransportWindow>({_mission}));
    }
}

void SquadSettingsWindow::OnSelectFightersHandler() {
    if (!_windowManager->IsOpen<SelectFightersWindow>()) {
        static_cast<void>(_windowManager->Open<SelectFightersWindow>());
    }
}

void SquadSettingsWindow::ChangeBoosterHandler() {
    const std::string& id = _scoutingManager->SelectedSquadData().Booster;
    if (id.empty()) {
        boosterSlotItemView->SetValue(false, -1, nullptr);
    } else if (const auto booster = _inventoryManager->GetItemByInstanceId<BoosterItem>(id)) {
        boosterSlotItemView->SetValue(true, -1, booster->Config()->Parts.Get<parts::MainIcon>());
    }
    ViewTime();
}

void SquadSettingsWindow::CheckSlots() {
    // Slots beyond the car's seats are hidden: with 2 seats and 4 slots, slots 0 and 1 stay and 2
    // and 3 go.
    const int seats = _scoutingManager->SelectedTransportCapacity();
    for (size_t i = 0; i < heroSlotItemViews.size(); ++i) {
        heroSlotItemViews[i]->GetObject().SetActive(static_cast<int>(i) < seats);
    }
}

void SquadSettingsWindow::ChangeHeroHandler() {
    const auto& heroes = _scoutingManager->SelectedSquadData().Heroes;
    goChangeUIButton->ChangeActivity(!heroes.empty());
    const int seats = _scoutingManager->SelectedTransportCapacity();
    for (size_t i = 0; i < heroSlotItemViews.size(); ++i) {
        SquadSlotItemView& slot = *heroSlotItemViews[i];
        // Drops the removal left from the hero who sat here before, so that an emptied slot cannot
        // act on that hero.
        slot.SubscribeButtons([this] { OnSelectFightersHandler(); }, {});
        // A hero is shown only if its place has a seat and its id is still found in the inventory.
        // With three ids and two seats, the third slot is emptied.
        const auto hero = i < heroes.size() && static_cast<int>(i) < seats
                              ? _inventoryManager->GetItemByInstanceId<HeroItem>(heroes[i])
                              : nullptr;
        if (!hero) {
            slot.SetValue(false, -1, nullptr);
            continue;
        }
        slot.SetHeroItem(*hero);
        slot.SubscribeButtons([this] { OnSelectFightersHandler(); },
                              [this, hero] { _scoutingManager->SelectHero(hero.get()); });
    }
    // HandleTransportChanged ends in this method too, so the hint follows a change of car as well
    // as of heroes.
    ShowHint();
}

void SquadSettingsWindow::ShowHint() {
    if (!hintLabel) {
        return;
    }
    const std::string hint =
        SquadHint::Missing(*_scoutingManager, *_inventoryManager, _locationManager->CurrentLocation());
    hintLabel->SetText(hint);
    hintLabel->GetObject().SetActive(!hint.empty());
    RebuildLayouts();
}

// The lists that were opened over the squad go with it: a list of cars over the city chooses for nothing.
void SquadSettingsWindow::OnPlayClose() {
    PayloadWindow::OnPlayClose();
    if (_windowManager->IsOpen<SelectFightersWindow>()) {
        static_cast<void>(_windowManager->Close<SelectFightersWindow>());
    }
    if (_windowManager->IsOpen<SelectTransportWindow>()) {
        static_cast<void>(_windowManager->Close<SelectTransportWindow>());
    }
    if (_windowManager->IsOpen<SelectBoosterWindow>()) {
        static_cast<void>(_windowManager->Close<SelectBoosterWindow>());
    }
    // The preview is not opened from this window, but it also gives a booster to the squad, so it
    // goes with the others.
    if (_windowManager->IsOpen<BoostersPreviewWindow>()) {
        static_cast<void>(_windowManager->Close<BoostersPreviewWindow>());
    }
}

void SquadSettingsWindow::HandleTransportChanged() {
    const auto car =
        _inventoryManager->GetItemByInstanceId<TransportItem>(_scoutingManager->SelectedSquadData().Transport);
    // An empty id and an id the inventory does not know both count as having no car.
    const bool hasCar = car != nullptr;
    transportDeactiveBlock->SetActive(!hasCar);
    // Shown only without a car. With one, the big buttons of the hero slots open the same list.
    heroButton->GetObject().SetActive(!hasCar);
    transportActiveBlock->SetActive(hasCar);
    for (const Handle<SceneObject>& object : deactiveObjectsWithoutTransport) {
        object->SetActive(hasCar);
    }
    transportIconImage->GetObject().SetActive(hasCar);
    if (hasCar) {
        // A car without a shadowed icon falls back to its main one.
        transportIconImage->SetSprite(car->Config()->IconWithShadow ? car->Config()->IconWithShadow
                                                                    : car->Config()->Parts.Get<parts::MainIcon>());
    }
    ViewTime();
    CheckSlots();
    // The heroes are drawn again because the number of seats may have changed, which decides who
    // gets a slot.
    ChangeHeroHandler();
}

void SquadSettingsWindow::ViewTime() {
    if (!_mission) {
        return;
    }
    const double seconds =
        _scoutingManager->CalculateSquadMissionTime(*_mission, _scoutingManager->SelectedSquadData());
    timeText->SetText(TimeFormatter::ToShortTime(static_cast<float>(seconds)));
    // The new text may differ in width from the old one, so what is laid out around it is arranged
    // again.
    RebuildLayouts();
}

void SquadSettingsWindow::GoClickHandle() {
    // The button is grey without a hero; a grey button lets taps through, so the rule is asked again here, and the
    // player is told what is missing.
    if (!_mission || _scoutingManager->SelectedSquadData().Heroes.empty()) {
        const std::string hint =
            SquadHint::Missing(*_scoutingManager, *_inventoryManager, _locationManager->CurrentLocation());
        // The hint can be empty here, for instance with no mission but a complete squad, and then
        // no message appears.
        if (!hint.empty()) {
            _systemMessageManager->CreateAttantionMessage(hint);
        }
        return;
    }
    // The squad must be handed over before the selection is cleared, or the mission would start
    // with the emptied one.
    _scoutingManager->StartMissionProgress(*_mission, _scoutingManager->SelectedSquadData());
    _scoutingManager->ClearSelectedSquad();
    Close();
}

}  // namespace cr
