/*
 * Holds three HUD elements that follow the fighting at a location. BattleScreenInfo watches the
 * enemies through a filter and moves the camera to the fight on request. AttackTimerPanel polls
 * the ordinary waves each update and leaves storage waves to LocationBattleTimerPanel, which is
 * driven by battle events and opens AttackWarningWindow. Both timer panels take the location at
 * once if it exists and otherwise wait for it to be initialized. LocationBattleTimerPanel passes
 * itself to the warning, which calls back through IsCounting and ChangeView when it closes.
 */
#include "windows/areas/battle_panels.h"

#include <algorithm>
#include <limits>

#include "app/formatters/time_formatter.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_unit.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "framework/filters/unit_manager.h"
#include "scripting/tutorial/i_tutorial_manager.h"
#include "ui/elements/progress_bar.h"
#include "ui/windows/i_window_manager.h"
#include "windows/areas/attack_warning_window.h"
#include "world/battles/base_battle_ability.h"
#include "world/battles/battle_config.h"
#include "world/battles/location_battle_ability.h"
#include "world/battles/storage_battle_ability.h"
#include "world/camera/camera_config.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_unit.h"
#include "world/camera/screen_point.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/character.h"

namespace cr {

DESCRIBE(BattleScreenInfo) {
    FIELD(_battlePanel);
    FIELD(_showFightButton);
}

void BattleScreenInfo::Construct() {
    _showFightButton->Clicked.AddListener(this, &BattleScreenInfo::FocusBattle).AddTo(_disposable);
}

void BattleScreenInfo::Initialize() {
    _workers = NewFilter<Character>().With<CharacterWorkerAbility>().Build(_disposable);
    // A character with both abilities counts as a worker and not as an enemy. The filters have to
    // exist before UpdateBattleFrame runs, as it reads _enemies straight away.
    _enemies = NewFilter<Character>().With<EnemyAbility>().Without<CharacterWorkerAbility>().Build(_disposable);
    _enemies->ChangedAction.AddListener(this, &BattleScreenInfo::UpdateBattleFrame).AddTo(_disposable);
    UpdateBattleFrame();
}

void BattleScreenInfo::UpdateBattleFrame() {
    const bool isBattle = _enemies->Count() > 0;
    // The filter reports each change, but the objects are switched only when the panel's state
    // differs, in effect when the first enemy appears and when the last one is gone.
    if (_battlePanel->IsActiveSelf() != isBattle) {
        _battlePanel->SetActive(isBattle);
        _showFightButton->GetObject().SetActive(isBattle);
    }
}

// Compares every worker with every enemy and aims at the middle of the closest pair, where a fight
// is most likely going on. A worker at (0, 0, 0) and an enemy at (4, 0, 2) give the point (2, 0,
// 1).
void BattleScreenInfo::FocusBattle() {
    float best = std::numeric_limits<float>::max();
    Vec3 point(0);
    for (const Character& worker : *_workers) {
        for (const Character& enemy : *_enemies) {
            const float distance = glm::distance(worker.Position(), enemy.Position());
            if (distance < best) {
                best = distance;
                point = (worker.Position() + enemy.Position()) * 0.5f;
            }
        }
    }
    auto* camera = _unitManager->GetUnit<CameraUnit>();
    if (!camera) {
        return;
    }
    const CameraConfig& config = *camera->CameraConfig;
    // The zoom is halfway between the two limits, so 4 and 10 would give 7.
    CameraExtensions::Focus(camera, point, ScreenPoint::Center, (config.MinFocusZoom + config.MaxZoom) / 2, true);
}

DESCRIBE(AttackTimerPanel) {
    FIELD(_attackTimer);
    FIELD(_attackProgress);
    FIELD(_attackTimeText);
    FIELD(_attackNotification);
}

void AttackTimerPanel::OnFirstFrame() {
    if (auto* location = _unitManager->Get<LocationUnit>()) {
        Take(*location);
        return;
    }
    _locationWait = _unitManager->AddInitializedCallback<LocationUnit>(this, [this](LocationUnit& location) {
        // The wait is dropped before the location is taken, so a location initialized later does
        // not replace the first one through this callback.
        _locationWait.Dispose();
        Take(location);
    });
}

void AttackTimerPanel::Take(LocationUnit& location) {
    _battleAbility = location.GetAbility<LocationBattleAbility>();
    EnableUpdates();
    // Run once right away so that the panel does not show its prefab state until the next update.
    // If the location has no battle ability, this call hides the timer.
    OnUpdate();
}

void AttackTimerPanel::OnUpdate() {
    // The storage waves have a warning and a countdown of their own.
    const LocationBattleAbility* battle = _battleAbility.Get();
    if (battle && battle->Is<StorageBattleAbility>()) {
        battle = nullptr;
    }
    // The timer is hidden while a wave is being fought, while the battle ability is inactive and
    // when the config turns battles off. The conditions are checked anew each update, so the timer
    // comes back by itself.
    if (!battle || battle->BattleActive() || !battle->IsActive() || !battle->Config().BattleEnable) {
        _attackTimer->SetActive(false);
        if (std::exchange(_attackIsSoon, false)) {
            _attackNotification->SetActive(false);
        }
        return;
    }
    _attackTimer->SetActive(true);
    const float left = battle->TargetWaveTimer - battle->CurrentWaveTimer;
    _attackTimeText->SetText(TimeFormatter::ToFloatMinutes(left));
    _attackProgress->SetValue(0);
    // With a target of 120 and 30 elapsed, 90 are left and the bar stands at 0.25. A negative
    // elapsed time makes left larger than the target and keeps the bar at 0, and the check on the
    // target avoids a division by zero.
    if (left <= battle->TargetWaveTimer && battle->TargetWaveTimer > 0) {
        _attackProgress->SetValue(std::clamp(battle->CurrentWaveTimer / battle->TargetWaveTimer, 0.0f, 1.0f));
    }
    // The flag records that the notification has been switched on, whatever time is left, so
    // SetActive is called once per showing and not on each update.
    if (!_attackIsSoon) {
        _attackNotification->SetActive(true);
        _attackIsSoon = true;
    }
}

DESCRIBE(LocationBattleTimerPanel) {
    FIELD(_attackTimer);
    FIELD(_attackProgress);
    FIELD(_attackTimeText);
    FIELD(_attackKey);
}

// The location may be there already or come later; either way the panel follows its storage waves.
void LocationBattleTimerPanel::OnFirstFrame() {
    if (auto* location = _unitManager->Get<LocationUnit>()) {
        OnLocationInitialize(*location);
        return;
    }
    _unitManager->AddInitializedCallback<LocationUnit>(this, &LocationBattleTimerPanel::OnLocationInitialize)
        .AddTo(_disposable);
}

void LocationBattleTimerPanel::OnLocationInitialize(LocationUnit& location) {
    // Clears the wait for a location along with any earlier battle subscriptions, so it has to
    // come before the new listeners are added to the same container.
    _disposable.Dispose();
    auto* battle = location.GetAbility<StorageBattleAbility>();
    if (!battle) {
        // A location without storage waves has no use for this panel, so the whole object is
        // removed, not just hidden.
        cr::Destroy(&GetObject());
        return;
    }
    _battleAbility = battle;
    battle->WaitStartAttackAction.AddListener(this, &LocationBattleTimerPanel::CheckActive).AddTo(_disposable);
    battle->BattleStartedAction.AddListener(this, [this](Business*) { CheckActive(false); }).AddTo(_disposable);
    // Catches a countdown that was already running before the listeners were added. If none is
    // running, the call simply hides the panel.
    CheckActive(true);
}

// True is only a request: the panel starts counting if the ability is really waiting for a battle.
// False always hides it and stops the updates. The countdown is not shown from here, since the
// warning reveals it through ChangeView as it closes.
void LocationBattleTimerPanel::CheckActive(bool isViewPopup) {
    if (!isViewPopup || !_battleAbility || !_battleAbility->IsWaitBattle()) {
        ChangeView(false);
        DisableUpdates();
        return;
    }
    EnableUpdates();
    // Fills in the text and the bar before the panel is revealed. Updates go on while the timer is
    // hidden, so the warning uncovers a current value.
    OnUpdate();
    if (!_tutorialManager->InProgress()) {
        _windowManager->Open<AttackWarningWindow>({this});
    }
}

void LocationBattleTimerPanel::ChangeView(bool isShown) {
    _attackTimer->SetActive(isShown);
}

// Lets the closing warning ask whether there is still a countdown to reveal, as the wave may have
// begun while the warning was open.
bool LocationBattleTimerPanel::IsCounting() const {
    return _battleAbility && _battleAbility->IsWaitBattle();
}

void LocationBattleTimerPanel::OnUpdate() {
    const StorageBattleAbility* battle = _battleAbility.Get();
    if (!battle) {
        return;
    }
    // The localized label is looked up on the first update and kept, so later updates only join it
    // to the time.
    if (_label.empty()) {
        _label = _attackKey.ToString();
    }
    const float left = battle->TargetWaveTimer - battle->CurrentWaveTimer;
    _attackProgress->SetValue(0);
    _attackTimeText->SetText(_label + ": " + TimeFormatter::ToFloatMinutes(left));
    if (left <= battle->TargetWaveTimer && battle->TargetWaveTimer > 0) {
        _attackProgress->SetValue(std::clamp(battle->CurrentWaveTimer / battle->TargetWaveTimer, 0.0f, 1.0f));
    }
}

void LocationBattleTimerPanel::OnDestroyed() {
    DisableUpdates();
    _disposable.Dispose();
}

}  // namespace cr
