/*
 * Lets the player fill a raid squad one worker at a time and start the raid on the chosen area.
 * Initialize spawns the squads, hands the area to LocationAreaBattleAbility and draws both sides
 * from the powers that ability reports. From then on the add and remove clicks go through
 * ChangeCountUnits, which moves _countUnits and the squad together and then refreshes buttons,
 * powers and worker counts. The worker figures also follow the free-worker filter and the
 * businesses' own events. On dispose _isRaidStarted decides whether the squads stay for the raid
 * or are sent home.
 */
#include "windows/areas/area_raid_window_new.h"

#include <algorithm>

#include "app/formatters/currency_formatter.h"
#include "economy/business/business.h"
#include "economy/business/config/business_config.h"
#include "economy/business/states/business_state_machine.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/business/workers/workers_extensions.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"
#include "framework/filters/unit_manager.h"
#include "meta/heroes/i_heroes_manager.h"
#include "ui/elements/progress_bar.h"
#include "ui/widgets/toggleable_widget.h"
#include "ui/widgets/ui_helper.h"
#include "windows/areas/raid_squads.h"
#include "world/areas/area.h"
#include "world/areas/area_config.h"
#include "world/areas/area_raid_ability.h"
#include "world/areas/area_status_ability.h"
#include "world/battles/base_battle_ability.h"
#include "world/battles/location_area_battle_ability.h"
#include "world/battles/spawn_squad_ability.h"
#include "world/battles/squad_battle_ability.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/character.h"
#include "world/characters/character_config.h"
#include "world/game_unit/game_unit.h"

namespace cr {

DESCRIBE(AreaRaidWindowNew) {
    FIELD(_addButton);
    FIELD(_removeButton);
    FIELD(_fightButton);
    FIELD(_addToggleableWidget);
    FIELD(_removeToggleableWidget);
    FIELD(_fightToggleableWidget);
    FIELD(_powerProgressToggleableWidget);
    FIELD(_resourcesProgressBar);
    FIELD(_powerProgressBar);
    FIELD(_titleText);
    FIELD(_playerPowerText);
    FIELD(_enemyPowerText);
    FIELD(_countWorkersText);
    FIELD(_countStockText);
    FIELD(_countFightersText);
    FIELD(_workersGroup).Required();
    FIELD(_areaIconImage).Optional();
    FIELD(_countFightersLocalizeKey);
}

// An inverse interpolation from stages down to 0, clamped so that progress past the last stage
// reads as empty. With 4 stages and progress 1 it gives (1 - 4) / (0 - 4) = 0.75. The early return
// for zero stages avoids dividing 0 by 0.
float AreaRaidWindowNew::CaptureShareLeft(int progress, int stages) {
    if (stages == 0) {
        return 0;
    }
    return std::clamp(static_cast<float>(progress - stages) / static_cast<float>(0 - stages), 0.0f, 1.0f);
}

void AreaRaidWindowNew::Initialize(const Payload& payload) {
    _countUnits = 0;
    _areaBattleAbility = _unitManager->Get<LocationAreaBattleAbility>();
    _fightButton->Clicked.AddListener(this, &AreaRaidWindowNew::OnFightClick).AddTo(_disposable);
    _area = payload.Area;
    _freeWorkers =
        NewFilter<Character>().With<CharacterWorkerAbility>().Without<CharacterEmployedAbility>().Build(_filters);
    _freeWorkers->ChangedAction.AddListener(this, &AreaRaidWindowNew::RefreshWorkersViews).AddTo(_disposable);
    // A state change can take a business into or out of construction, and that decides whether
    // RefreshWorkersViews listens to its workers, so the subscriptions are rebuilt on each one.
    for (Business& business : _unitManager->GetUnits<Business>()) {
        if (auto* states = business.GetAbility<BusinessStateMachine>()) {
            states->OnStateChanged.AddListener(this, [this](StateAbility<Business>&) { RefreshWorkersViews(); })
                .AddTo(_disposable);
        }
    }
    // A leader who levels up while the window is open adds to the squad's power.
    _heroesManager->OnHeroLevelChanged.AddListener(this, [this](HeroItem*) { ShowPlayerSide(); }).AddTo(_disposable);
    for (SpawnSquadAbility* squad : Squads()) {
        squad->SpawnUnits();
    }
    _addButton->Clicked.AddListener(this, [this] { ChangeCountUnits(true); }).AddTo(_disposable);
    _removeButton->Clicked.AddListener(this, [this] { ChangeCountUnits(false); }).AddTo(_disposable);
    // The ability may be missing. Both powers are then shown as 0 and OnFightClick returns without
    // starting anything. When it is there, the area has to be added before the two sides below
    // read their powers from it.
    if (_areaBattleAbility) {
        _areaBattleAbility->AddArea(*_area);
    }
    _titleText->SetText(_area->AreaConfig->GetLocalizedName());
    if (_areaIconImage && _area->AreaConfig->Icon) {
        _areaIconImage->SetSprite(_area->AreaConfig->Icon);
    }
    ShowEnemySide();
    ShowPlayerSide();
    RefreshWorkersViews();
    CheckStateButtons();
    const auto* status = _area->GetAbility<AreaStatusAbility>();
    // An area without a status ability counts as progress 0, so the bar stands full as long as the
    // area has stages to win.
    _resourcesProgressBar->SetValue(
        CaptureShareLeft(status ? status->Progress() : 0, _area->AreaConfig->WinCountToCapture()));
    UIHelper::FixLayoutGroups(GetObject());
}

std::vector<SpawnSquadAbility*> AreaRaidWindowNew::Squads() const {
    return RaidSquads(_area.Get(), _workersGroup);
}

SpawnSquadAbility* AreaRaidWindowNew::PlayerSquad() const {
    return RaidPlayerSquad(_area.Get(), _workersGroup);
}

void AreaRaidWindowNew::ShowEnemySide() {
    _enemyPowerText->SetText(
        CurrencyFormatter::ToShortCurrency(_areaBattleAbility ? _areaBattleAbility->GetEnemyPower() : 0));
    ShowPowerBar();
}

// Runs after each change of the squad and after a hero's level change. The clamp keeps _countUnits
// within 0 and MaxUnits before it is printed, and the inner Format builds a text such as "3/20"
// that the outer one puts into the localized phrase.
void AreaRaidWindowNew::ShowPlayerSide() {
    _playerPowerText->SetText(
        CurrencyFormatter::ToShortCurrency(_areaBattleAbility ? _areaBattleAbility->GetGeneralPlayerPower() : 0));
    _countUnits = std::clamp(_countUnits, 0, MaxUnits);
    _countFightersText->SetText(Format(_countFightersLocalizeKey.ToString(), Format("{0}/{1}", _countUnits, MaxUnits)));
    UIHelper::FixLayoutGroups(_powerProgressBar->GetObject());
    ShowPowerBar();
}

// The bar is the player's power as a share of the enemy's: 50 against 200 fills a quarter, 250
// against 200 gives 1.25, which is clamped to a full bar and switches the toggle on. With no enemy
// power there is nothing to divide by, so any player power counts as a full bar and none as an
// empty one.
void AreaRaidWindowNew::ShowPowerBar() {
    const float enemy = _areaBattleAbility ? _areaBattleAbility->GetEnemyPower() : 0;
    const float player = _areaBattleAbility ? static_cast<float>(_areaBattleAbility->GetGeneralPlayerPower()) : 0;
    const float ratio = enemy > 0 ? player / enemy : (player > 0 ? 1.0f : 0.0f);
    _powerProgressBar->SetValue(std::clamp(ratio, 0.0f, 1.0f));
    _powerProgressToggleableWidget->SetState(ratio >= 1);
}

// An empty squad leaves only adding enabled, a full one of 20 only removing and fighting.
// ChangeCountUnits and OnFightClick check the same limits themselves, so the rule does not hang on
// the state of these widgets.
void AreaRaidWindowNew::CheckStateButtons() {
    _addToggleableWidget->SetState(_countUnits < MaxUnits);
    _removeToggleableWidget->SetState(_countUnits > 0);
    _fightToggleableWidget->SetState(_countUnits > 0);
}

// The squad is changed before ShowPlayerSide runs, because the power shown there is read back from
// the battle ability. A click at either limit changes neither the count nor the squad and merely
// redraws the same values.
void AreaRaidWindowNew::ChangeCountUnits(bool isAdd) {
    SpawnSquadAbility* squad = PlayerSquad();
    if (isAdd && _countUnits < MaxUnits) {
        ++_countUnits;
        if (squad) {
            squad->AddUnit();
        }
    } else if (!isAdd && _countUnits > 0) {
        --_countUnits;
        if (squad) {
            squad->RemoveUnit();
        }
    }
    CheckStateButtons();
    ShowPlayerSide();
    ChangeWorkersCountStats();
}

// Counts from scratch over all characters on each call, so it keeps no running total that could
// drift when workers are hired, dismissed or removed.
void AreaRaidWindowNew::ChangeWorkersCountStats() {
    int working = 0;
    int unassigned = 0;
    for (const Character& character : _unitManager->GetUnits<Character>()) {
        if (!WorkersExtensions::IsWorker(character)) {
            continue;
        }
        WorkersExtensions::IsEmployed(character) ? ++working : ++unassigned;
    }
    _countWorkersText->SetText(Format("{0}", working));
    // Workers picked for the raid are taken off the stock: 7 unassigned with 3 in the squad show
    // 4. That is why ChangeCountUnits has to refresh this text too.
    _countStockText->SetText(Format("{0}", unassigned - _countUnits));
}

void AreaRaidWindowNew::RefreshWorkersViews() {
    // The old subscriptions go first. Without this each refresh would add one more listener per
    // business, and a single change of workers would trigger several recounts.
    _businessWorkers.Dispose();
    for (Business& business : _unitManager->GetUnits<Business>()) {
        const auto* upgrade = business.GetAbility<BusinessUpgradeAbility>();
        const auto* states = business.GetAbility<BusinessStateMachine>();
        auto* workers = business.GetAbility<BusinessWorkersAssignAbility>();
        const bool isBuilding =
            states && states->CurrentState() && states->CurrentState()->Is<BusinessConstructionState>();
        // Only businesses that have been opened, meaning level 1 or higher, and are not under
        // construction are listened to. A business with no current state counts as not building.
        if (upgrade && upgrade->Level() > 0 && !isBuilding && workers) {
            workers->OnWorkersCountChanged.AddListener(this, &AreaRaidWindowNew::ChangeWorkersCountStats)
                .AddTo(_businessWorkers);
        }
    }
    ChangeWorkersCountStats();
}

void AreaRaidWindowNew::OnFightClick() {
    if (_countUnits <= 0 || !_areaBattleAbility) {
        return;
    }
    // Set before Close, since DeactiveOnClose reads it while the window is disposed and would
    // otherwise send the squads home from a raid that has just begun.
    _isRaidStarted = true;
    _areaBattleAbility->StartRaid(_countUnits);
    Close();
}

void AreaRaidWindowNew::OnDispose() {
    DeactiveOnClose();
}

// The area check covers a window disposed before it was given an area. The flag is cleared here
// because Initialize resets _countUnits but not _isRaidStarted, and a leftover true would keep the
// squads standing after the next close without a fight.
void AreaRaidWindowNew::DeactiveOnClose() {
    if (!_isRaidStarted && _area) {
        SendRaidSquadsHome(_area.Get(), _workersGroup);
    }
    _isRaidStarted = false;
    _businessWorkers.Dispose();
    _filters.Dispose();
}

}  // namespace cr
