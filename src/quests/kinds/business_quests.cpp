/*
 * Tracks the quests for building a business, raising one to a level and raising whichever ones the
 * player likes. The two single-business quests hand a config and a target level to a shared
 * binding on activation; its condition calls back when its validity changes, and the quest then
 * reads level and validity through the binding again. The third quest keeps no binding: on
 * activation it builds a filter of upgradable businesses, counts their level events, and later
 * walks the same filter to choose where its go-to flies.
 */
#include "quests/kinds/business_quests.h"

#include <algorithm>

#include "app/configs/config_parts.h"
#include "app/configs/sprite_dictionary.h"
#include "app/formatters/currency_formatter.h"
#include "economy/business/business_extensions.h"
#include "economy/business/conditions/business_conditions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "framework/filters/unit_filter.h"
#include "framework/filters/unit_manager.h"
#include "quests/kinds/business_hint.h"
#include "quests/model/quest_online_data.h"

namespace cr {

DESCRIBE(StartBusinessConfig) {
    FIELD(BusinessConfig);
}

DESCRIBE(StartBusinessData) {}

DESCRIBE(UpgradeBusinessConfig) {
    FIELD(BusinessConfig);
    FIELD(TargetLevel);
}

DESCRIBE(UpgradeBusinessData) {}

DESCRIBE(UpgradeAnyBusinessesConfig) {}

DESCRIBE(UpgradeAnyBusinessesData) {}

DESCRIBE(UpgradeAnyBusinessesQuest) {}

DESCRIBE(StartBusinessQuest) {}

DESCRIBE(UpgradeBusinessQuest) {}

void StartBusinessConfig::ConfigurateFromOnline(const QuestOnlineData& data) {
    QuestConfig<>::ConfigurateFromOnline(data);
    BusinessConfig = data.BusinessConfig;
}

// The level comes from LevelTarget, not from UpgradeBusinessCount, which feeds the quest that
// counts level steps on whichever business.
void UpgradeBusinessConfig::ConfigurateFromOnline(const QuestOnlineData& data) {
    QuestConfig<>::ConfigurateFromOnline(data);
    BusinessConfig = data.BusinessConfig;
    TargetLevel = data.LevelTarget;
}

// Call this before relying on the other methods: until then the config and condition are null, so
// IsReached is false, Level is 0 and Name is empty. The callers' callbacks capture the quest
// itself, so the group passed in must be disposed no later than the quest.
void BusinessLevelQuestBinding::Bind(const cr::BusinessConfig* config, int targetLevel,
                                     const std::function<void()>& onChanged, IGroupedDisposable& group) {
    _config = config;
    _condition = std::make_shared<BusinessUpgradeCondition>(config, targetLevel);
    Inject(_condition);
    _condition->AddChangeValidCallback(onChanged, group);
}

// Looks the business up on each call instead of keeping a pointer, so one that appears after Bind
// is picked up, and one that is missing simply gives null.
Business* BusinessLevelQuestBinding::Find() const {
    return _config ? BusinessExtensions::TryGetBusiness(Service<IUnitManager>(), _config) : nullptr;
}

bool BusinessLevelQuestBinding::IsReached() const {
    return _condition && _condition->IsValid();
}

int BusinessLevelQuestBinding::Level() const {
    const Business* business = Find();
    // The clamp keeps a level below zero out of the progress: -1 reads as 0, the same as a
    // business that is not there.
    return business ? std::max(0, BusinessExtensions::GetLevel(*business)) : 0;
}

// Null when there is no config or the config has no main icon; both quests then fall back to their
// own icon.
const Sprite* BusinessLevelQuestBinding::Icon() const {
    const auto* icon = _config ? _config->Configs.TryGet<parts::MainIcon>() : nullptr;
    return icon ? static_cast<const Sprite*>(*icon) : nullptr;
}

bool BusinessLevelQuestBinding::IsShown() const {
    const Business* business = Find();
    return business && !BusinessExtensions::CurrentStateIs<BusinessHiddenState>(*business);
}

std::string BusinessLevelQuestBinding::Name() const {
    return _config ? _config->GetLocalizedName(false) : std::string();
}

void BusinessLevelQuestBinding::Browse(bool hintUpgrade) const {
    Business* business = Find();
    if (!business) {
        return;
    }
    if (hintUpgrade) {
        // Starts the coroutine without awaiting it; it takes the business as a handle, which it
        // tests again before use.
        FocusAndHint(business, BusinessHint::UpgradeButton);
    } else {
        // Not awaited: the camera flies and the window opens while the caller goes on.
        BusinessExtensions::Focus(*business);
    }
}

const Sprite* StartBusinessQuest::Icon() const {
    const Sprite* icon = _binding.Icon();
    return icon ? icon : Quest::Icon();
}

std::string StartBusinessQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    return Format(Translate(TypedConfig->LocalizationKey(), overrideLanguage), _binding.Name());
}

void StartBusinessQuest::OnActivate() {
    // Building is watched as reaching level 1, so this quest needs no condition of its own.
    _binding.Bind(TypedConfig->BusinessConfig, 1, [this] { NotifyProgressChanged(); }, Disposable);
}

const Sprite* UpgradeBusinessQuest::Icon() const {
    const Sprite* icon = _binding.Icon();
    return icon ? icon : Quest::Icon();
}

float UpgradeBusinessQuest::Progress() const {
    return ProgressRatio(_binding.Level(), TypedConfig->TargetLevel);
}

// The shown level stops at the target: at level 7 with a target of 5 this gives 5, so the text
// never runs past the goal.
std::string UpgradeBusinessQuest::Current() const {
    return CurrencyFormatter::ToShortCurrency(std::min(_binding.Level(), TypedConfig->TargetLevel));
}

std::string UpgradeBusinessQuest::Target() const {
    return CurrencyFormatter::ToShortCurrency(TypedConfig->TargetLevel);
}

std::string UpgradeBusinessQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    // The name is the first argument and the level the second, so the translated strings must
    // number their placeholders in that order.
    return Format(Translate(TypedConfig->LocalizationKey(), overrideLanguage), _binding.Name(),
                  TypedConfig->TargetLevel);
}

void UpgradeBusinessQuest::OnActivate() {
    _binding.Bind(
        TypedConfig->BusinessConfig, TypedConfig->TargetLevel, [this] { NotifyProgressChanged(); }, Disposable);
}

const Sprite* UpgradeAnyBusinessesQuest::Icon() const {
    return SpriteDictionary::Find("icon_business", Quest::Icon());
}

// The businesses are walked once, here, so the listeners go only to those the filter holds at
// activation. Each event adds one to the count. The filter stays in a member because Browse needs
// it afterwards.
void UpgradeAnyBusinessesQuest::OnActivate() {
    _businesses = NewFilter<Business>().With<BusinessUpgradeAbility>().Build(Disposable);
    for (Business& business : *_businesses) {
        business.GetAbility<BusinessUpgradeAbility>()
            ->OnLevelChanged.AddListener(this, [this] { CountOne(); })
            .AddTo(Disposable);
    }
}

// Tries its choices from the most useful down and stops at the first hit. The first two also point
// at a button; the later ones only fly to the business. If nothing matches, the call does nothing,
// as it does before activation, when there is no filter yet.
void UpgradeAnyBusinessesQuest::Browse() {
    if (!_businesses) {
        return;
    }
    // Returns the first match in the filter's order, or null. The ability is dereferenced
    // unchecked because the filter admits only businesses that have it; dropping that requirement
    // from the filter would break this line.
    const auto firstWhere = [this](auto&& rule) -> Business* {
        for (Business& business : *_businesses) {
            if (rule(business, *business.GetAbility<BusinessUpgradeAbility>())) {
                return &business;
            }
        }
        return nullptr;
    };
    if (Business* ready = firstWhere(
            [](Business&, const BusinessUpgradeAbility& upgrade) { return upgrade.AssertBusinessUpgradeAbility(); })) {
        FocusAndHint(ready, BusinessHint::UpgradeButton);
        return;
    }
    if (Business* raisable = firstWhere([](Business&, const BusinessUpgradeAbility& upgrade) {
            return upgrade.TryGetFirstUpgradableParameter() != nullptr;
        })) {
        // Asks for the parameter again, since the rule above hands back only the business and the
        // hint needs to know which parameter's button to light.
        FocusAndHint(raisable, BusinessHint::ParameterUpgradeButton,
                     raisable->GetAbility<BusinessUpgradeAbility>()->TryGetFirstUpgradableParameter());
        return;
    }
    // Nothing can be bought right now, so take a business that still has levels to gain, even if
    // the player must wait for it.
    Business* target =
        firstWhere([](Business&, const BusinessUpgradeAbility& upgrade) { return !upgrade.IsBusinessUpgradedToMax(); });
    // When each business is at its maximum, one under construction is preferred to one that is
    // merely active.
    if (!target) {
        target = firstWhere([](Business& business, const BusinessUpgradeAbility&) {
            return BusinessExtensions::CurrentStateIs<BusinessConstructionState>(business);
        });
    }
    if (!target) {
        target = firstWhere([](Business& business, const BusinessUpgradeAbility&) {
            return BusinessExtensions::CurrentStateIs<BusinessActiveState>(business);
        });
    }
    if (target) {
        // Not awaited: the camera flies and the window opens while the caller goes on.
        BusinessExtensions::Focus(*target);
    }
}

}  // namespace cr
