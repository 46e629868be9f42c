/*
 * Waits until the expected number of area notices has come, then takes stages back for the time
 * the player was away. Refresh orders the status abilities by strength, CheckLostAreas works out
 * the losses and hands them to OnLoseArea stage by stage, and one window reports the areas hit.
 * The debug wins go the other way, from the weakest area up, and run through the location's battle
 * ability.
 */
#include "world/areas/raids/area_raid_manager.h"

#include <algorithm>
#include <cmath>

#include "app/clock/i_time_manager.h"
#include "app/configs/i_config_provider.h"
#include "economy/location/location_unit.h"
#include "framework/filters/unit_manager.h"
#include "quests/activators/quest_activators.h"
#include "ui/windows/i_window_manager.h"
#include "windows/areas/lose_area_window.h"
#include "world/areas/area.h"
#include "world/areas/area_config.h"
#include "world/areas/area_raid_ability.h"
#include "world/areas/area_status_ability.h"
#include "world/battles/location_area_battle_ability.h"

namespace cr {

DESCRIBE(AreaRaidManagerConfig) {
    FIELD(AreaConfigs);
    FIELD(MaxCountLoseArea);
    FIELD(TimeOfflineToLoseAreaInHours);
}

DESCRIBE(AreaRaidManager::PersistentData) {}

void AreaRaidManager::Initialize() {
    _persistentData.Load(SAVE_KEY);
    // Refresh reads the config, so it must be set before the filter's listener is added and before
    // the direct call below.
    _config = &_configProvider->Get<AreaRaidManagerConfig>();
    _areas = NewFilter<Area>().With<AreaRaidAbility>().Build(_disposable);
    _areas->ChangedAction.AddListener(this, &AreaRaidManager::Refresh).AddTo(_disposable);
    Refresh();
}

void AreaRaidManager::Refresh() {
    // The direct call from Initialize counts as the first notice. With 4 configs listed, the check
    // runs on the third filter change after it. The test is for equality, so later changes do not
    // take stages again.
    if (++_notifications != static_cast<int>(_config->AreaConfigs.size())) {
        return;
    }
    _statusAbilities.clear();
    std::vector<AreaStatusAbility*> statuses;
    for (Area& area : *_areas) {
        if (auto* status = area.GetAbility<AreaStatusAbility>()) {
            statuses.push_back(status);
        }
    }
    // Strongest first; areas of equal power keep the filter's order.
    std::ranges::stable_sort(statuses, std::greater<>(), &AreaStatusAbility::MaxPower);
    for (AreaStatusAbility* status : statuses) {
        _statusAbilities.emplace_back(*status);
    }
    CheckLostAreas();
}

int AreaRaidManager::StagesToLose(double secondsOffline, int hoursPerStage, int maxStages) {
    const double period = static_cast<double>(hoursPerStage) * 3600;
    // A period of zero hours or less turns the losses off and keeps the division below valid.
    if (period <= 0) {
        return 0;
    }
    // The cap is tested on the doubles, so a huge absence never reaches the integer cast. With 24
    // hours per stage and a cap of 3, 50 hours away cost 180000 / 86400 = 2 stages, and 100 hours
    // cost 3.
    if (secondsOffline / period >= maxStages) {
        return maxStages;
    }
    return static_cast<int>(static_cast<long long>(secondsOffline) / static_cast<long long>(period));
}

void AreaRaidManager::CheckLostAreas() {
    const int periods =
        StagesToLose(_timeManager->SecondsOffline(), _config->TimeOfflineToLoseAreaInHours, _config->MaxCountLoseArea);
    int held = 0;
    for (const Handle<AreaStatusAbility>& status : _statusAbilities) {
        if (status && status->Unit().AreaConfig->CanLose) {
            held += status->Progress();
        }
    }
    // Losses cannot exceed the stages held in areas that may be lost. A negative absence also ends
    // here.
    int remaining = std::min(periods, held);
    if (remaining <= 0) {
        return;
    }
    _lostAreas.clear();
    // One pass takes at most one stage of each area, so the losses spread over the strongest first.
    while (remaining > 0) {
        bool tookAny = false;
        // With 3 stages to lose, a strong area holding 2 and a weaker one holding 1, the order is
        // strong, weak, strong.
        for (const Handle<AreaStatusAbility>& status : _statusAbilities) {
            if (remaining <= 0) {
                break;
            }
            if (!status || !status->Unit().AreaConfig->CanLose || status->Progress() <= 0) {
                continue;
            }
            const AreaConfig* config = status->Unit().AreaConfig;
            // An area hit in several passes is listed once in the window.
            if (std::ranges::find(_lostAreas, config) == _lostAreas.end()) {
                _lostAreas.push_back(config);
            }
            status->OnLoseArea();
            --remaining;
            tookAny = true;
        }
        // Ends the loop when a pass finds nothing left to take, which would otherwise repeat
        // forever.
        if (!tookAny) {
            break;
        }
    }
    _windowManager->AddQueue<LoseAreaWindow>(LoseAreaWindow::Payload{_lostAreas});
}

std::vector<Area*> AreaRaidManager::AreasByPower() const {
    std::vector<Area*> areas;
    for (Area& area : _unitManager->GetUnits<Area>()) {
        if (area.GetAbility<AreaStatusAbility>()) {
            areas.push_back(&area);
        }
    }
    std::ranges::stable_sort(areas, {},
                             [](const Area* area) { return area->GetAbility<AreaStatusAbility>()->MaxPower(); });
    return areas;
}

void AreaRaidManager::WinWeakest(bool untilCaptured) {
    auto* location = _unitManager->Get<LocationUnit>();
    auto* battle = location ? location->GetAbility<LocationAreaBattleAbility>() : nullptr;
    if (!battle) {
        return;
    }
    for (Area* area : AreasByPower()) {
        const auto* status = area->GetAbility<AreaStatusAbility>();
        if (!status->CanFight()) {
            continue;
        }
        battle->AddArea(*area);
        do {
            // The status is read again after each win, so the loop relies on CheatWin moving
            // Progress up to the last stage. Even a full capture begins with one unconditional
            // win, as CanFight was checked above.
            battle->CheatWin();
        } while (untilCaptured && status->CanFight());
        return;
    }
}

void AreaRaidManager::CheatUnlockRaids() {
    for (Area& area : _unitManager->GetUnits<Area>()) {
        // Children that are switched off are searched too, so their activators are removed as
        // well.
        for (QuestConditionMetActivator* activator :
             area.GetObject().GetComponentsInChildren<QuestConditionMetActivator>(Inactive::Include)) {
            DestroyComponent(activator);
        }
    }
}

void AreaRaidManager::CheatWin() {
    WinWeakest(false);
}

void AreaRaidManager::CheatWinArea() {
    WinWeakest(true);
}

}  // namespace cr
