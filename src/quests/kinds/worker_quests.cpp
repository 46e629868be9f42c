/*
 * Holds two quests about workers, each following an ability of a unit and reporting its number as
 * progress. The first waits until the wanted business has its assign ability, then keeps the
 * highest worker count in its saved data. The second saves no number of its own and reads the
 * worker limit anew whenever it is asked. Both keep their listeners in _disposable, which
 * OnDispose releases, and both report once on binding, so a target that is already reached need
 * not wait for a change.
 */
#include "quests/kinds/worker_quests.h"

#include <algorithm>

#include "app/configs/config_parts.h"
#include "app/configs/sprite_dictionary.h"
#include "economy/business/business.h"
#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/limits/business_char_limit_ability.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/location/location_unit.h"
#include "economy/location/workers/worker_spawn_ability.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "framework/filters/unit_filter.h"
#include "framework/filters/unit_manager.h"
#include "quests/kinds/business_hint.h"
#include "quests/model/quest_online_data.h"

namespace cr {

DESCRIBE(HireWorkersConfig) {
    FIELD(BusinessConfig);
}

DESCRIBE(HireWorkersData) {
    FIELD(WorkesAssignCount);
}

DESCRIBE(HireWorkersQuest) {}

DESCRIBE(WorkersTotalConfig) {}

DESCRIBE(WorkersTotalData) {}

DESCRIBE(WorkersTotalQuest) {}

void HireWorkersConfig::ConfigurateFromOnline(const QuestOnlineData& data) {
    TargetCountConfig::ConfigurateFromOnline(data);
    BusinessConfig = data.HireBusinessConfig;
}

const Sprite* HireWorkersQuest::Icon() const {
    const Sprite* icon = SpriteDictionary::Find("icon_gang_5 1");
    return icon ? icon : Quest::Icon();
}

std::string HireWorkersQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    const auto* business = TypedConfig->BusinessConfig;
    return Format(Translate(TypedConfig->LocalizationKey(), overrideLanguage),
                  business ? business->GetLocalizedName(false, overrideLanguage) : std::string());
}

void HireWorkersQuest::OnActivate() {
    // The business may be there already; the callback is registered only when it is not.
    if (auto* ability = BusinessExtensions::TryGetBusinessAbility<BusinessWorkersAssignAbility>(
            *_unitManager, TypedConfig->BusinessConfig)) {
        Bind(*ability);
        return;
    }
    _unitManager
        ->AddInitializedCallback<BusinessWorkersAssignAbility>(
            this,
            [this](BusinessWorkersAssignAbility& ability) {
                // The callback can come for other businesses with this ability, which are passed
                // over. Once one is bound, later calls are ignored, so the listener is not added
                // twice.
                if (_businessWorkersAssign || ability.Unit().BusinessConfig != TypedConfig->BusinessConfig) {
                    return;
                }
                Bind(ability);
            })
        .AddTo(_disposable);
}

void HireWorkersQuest::Bind(BusinessWorkersAssignAbility& ability) {
    // Set before the direct call below, which would return at once while the handle is empty.
    _businessWorkersAssign = ability;
    ability.OnWorkersCountChanged.AddListener(this, &HireWorkersQuest::OnWorkersCountChanged).AddTo(_disposable);
    OnWorkersCountChanged();
}

void HireWorkersQuest::OnWorkersCountChanged() {
    if (!_businessWorkersAssign || !IsCounting()) {
        return;
    }
    // With 3 saved, a drop to 2 keeps 3 and a rise to 5 stores 5.
    Data->WorkesAssignCount = std::max(Data->WorkesAssignCount, _businessWorkersAssign->WorkersCount());
    NotifyProgressChanged();
}

void HireWorkersQuest::Browse() {
    if (_businessWorkersAssign) {
        FocusAndHint(&_businessWorkersAssign->Unit(), BusinessHint::WorkersAddButton);
    }
}

int WorkersTotalQuest::CurrentValue() const {
    return _workerSpawnAbility ? _workerSpawnAbility->MaxWorkerCount() : 0;
}

bool WorkersTotalQuest::EnsureConditionMet() {
    // Without the ability CurrentValue gives 0, which would satisfy a target of 0, so the handle
    // is tested too.
    return _workerSpawnAbility && CurrentValue() >= TypedConfig->TargetCount;
}

const Sprite* WorkersTotalQuest::Icon() const {
    const Sprite* icon = SpriteDictionary::Find("icon_gang_GREEN");
    return icon ? icon : Quest::Icon();
}

void WorkersTotalQuest::OnActivate() {
    const LocationUnit* location = _unitManager->GetUnit<LocationUnit>();
    WorkerSpawnAbility* spawn = location ? location->GetAbility<WorkerSpawnAbility>() : nullptr;
    // Built ahead of the spawn check, so Browse can still find a house when there is no limit to
    // watch.
    _houses = NewFilter<Business>().With<BusinessCharLimitAbility>().Build(_disposable);
    // Without a spawn ability there is nothing to listen to, and the quest waits.
    if (!spawn) {
        return;
    }
    _workerSpawnAbility = *spawn;
    spawn->OnLimitChanged.AddListener(this, [this] { NotifyProgressChanged(); }).AddTo(_disposable);
    NotifyProgressChanged();
}

void WorkersTotalQuest::Browse() {
    if (!_houses) {
        return;
    }
    using Rule = bool (*)(const BusinessUpgradeAbility&);
    // In order of preference. Houses above level 0 come first, those that pass
    // AssertBusinessUpgradeAbility ahead of those merely not at their maximum. Houses at level 0
    // follow, and the last rule falls back to a house above level 0 even if everything in it is
    // upgraded.
    const Rule rules[] = {
        [](const BusinessUpgradeAbility& upgrade) {
            return upgrade.Level() > 0 && upgrade.AssertBusinessUpgradeAbility();
        },
        [](const BusinessUpgradeAbility& upgrade) {
            return upgrade.Level() > 0 && !upgrade.AllParametersUpgradedToMax();
        },
        [](const BusinessUpgradeAbility& upgrade) {
            return upgrade.Level() == 0 && upgrade.AssertBusinessUpgradeAbility();
        },
        [](const BusinessUpgradeAbility& upgrade) { return upgrade.Level() == 0 && upgrade.IsCompletedConditions(); },
        [](const BusinessUpgradeAbility& upgrade) { return upgrade.Level() > 0; },
    };
    // Rules form the outer loop, so a better rule beats an earlier house. If the first house is at
    // level 0 and fits the third rule, and the second is at level 2 and fits the first, the second
    // is focused. When no rule fits, nothing happens.
    for (const Rule rule : rules) {
        for (Business& house : *_houses) {
            const auto* upgrade = house.GetAbility<BusinessUpgradeAbility>();
            if (upgrade && rule(*upgrade)) {
                // Not awaited: the camera flies and the house's window opens.
                BusinessExtensions::Focus(house);
                return;
            }
        }
    }
}

}  // namespace cr
