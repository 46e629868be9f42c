/*
 * Finds the parameters that a quest names and turns their levels or values into progress. Track
 * builds a filter of matching businesses, TrackBusiness watches each one's container, and
 * HandleContainer records a parameter and subscribes to its level changes. Those changes come back
 * through the callback to the quest's OnLevelChanged, which counts them or just announces new
 * progress. The level and value kinds compute their sums from the tracked list on each call, so
 * they store no running total. Browse uses the same list to find a business where the parameter
 * has room to grow.
 */
#include "quests/kinds/parameter_quests.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/formatters/currency_formatter.h"
#include "economy/business/business.h"
#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_config.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "framework/filters/unit_filter.h"
#include "framework/filters/unit_manager.h"
#include "quests/kinds/business_hint.h"

namespace cr {

DESCRIBE(UpgradeParameterFewTimesConfig) {}

DESCRIBE(UpgradeParameterFewTimesData) {}

DESCRIBE(UpgradeParameterFewTimesQuest) {}

DESCRIBE(UpgradeParameterToLevelConfig) {}

DESCRIBE(UpgradeParameterToLevelData) {}

DESCRIBE(UpgradeParameterToLevelQuest) {}

DESCRIBE(UpgradeParameterToValueConfig) {}

DESCRIBE(UpgradeParameterToValueData) {}

DESCRIBE(UpgradeParameterToValueQuest) {}

namespace {

bool SameName(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal is given no end for b and would read past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, which a plain char
               // can hold, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Takes the first match in the order of the list, and gives null for a null business, a missing
// parameter part or an unknown name.
const ParameterConfig* FirstMatching(const BusinessConfig* business, const std::string& name) {
    const auto* part = business ? business->TryGetPart<BusinessParameterConfig>() : nullptr;
    if (!part) {
        return nullptr;
    }
    for (const auto& config : part->Parameters) {
        if (config && SameName(config->Name, name)) {
            return config.get();
        }
    }
    return nullptr;
}

std::string ParameterTitle(const std::string& key, const std::string& overrideLanguage, const ParameterConfig* first,
                           const std::string& target) {
    // With nothing tracked yet there is no parameter name to show, so the title stays empty.
    if (!first) {
        return {};
    }
    return Format(Translate(key, overrideLanguage), first->GetLocalizedName(overrideLanguage), target);
}

}  // namespace

// Keeps plain pointers to owner and group, so both must outlive the tracking. The fields are set
// and the old lists cleared before the filter is walked, because TrackBusiness and HandleContainer
// read them at once.
void ParameterQuestTracking::Track(const std::string& parameterName, Object& owner, CompositeDisposable& group,
                                   std::function<void()> onLevelChanged) {
    _parameterName = parameterName;
    _owner = &owner;
    _group = &group;
    _onLevelChanged = std::move(onLevelChanged);
    _targetBusinesses.clear();
    _tracked.clear();
    _initializedBusinesses = NewFilter<Business>()
                                 .WithAdditionalRule([name = parameterName](Business& business) {
                                     // The name is captured by copy, since the filter keeps the
                                     // rule after this call returns.
                                     return FirstMatching(business.BusinessConfig, name) != nullptr;
                                 })
                                 .Build(group);
    // The loop takes the businesses already in the filter; the listener below takes those that
    // join later.
    for (Business& business : *_initializedBusinesses) {
        TrackBusiness(business);
    }
    _initializedBusinesses->AddedAction.AddListener(_owner, [this](Business& business) { TrackBusiness(business); })
        .AddTo(group);
}

void ParameterQuestTracking::TrackBusiness(Business& business) {
    auto* container = business.GetAbility<ParameterContainerAbility>();
    if (!container) {
        return;
    }
    HandleContainer(business);
    // The listener may fire after the business is gone, so it holds a handle and tests it instead
    // of keeping a reference.
    Handle<Business> handle = business;
    container->OnParameterAddedAction
        .AddListener(_owner,
                     [this, handle] {
                         if (handle) {
                             HandleContainer(*handle);
                         }
                     })
        .AddTo(*_group);
}

void ParameterQuestTracking::HandleContainer(Business& business) {
    const ParameterConfig* config = FirstMatching(business.BusinessConfig, _parameterName);
    const auto* container = business.GetAbility<ParameterContainerAbility>();
    if (!config || !container) {
        return;
    }
    std::shared_ptr<Parameter> parameter;
    for (const auto& candidate : container->Parameters()) {
        // Either the very same config or an equal Type is accepted, so a parameter built from
        // another config object can still match.
        if (&candidate->Config() == config || candidate->Config().Type == config->Type) {
            parameter = candidate;
            break;
        }
    }
    // The insert comes last on purpose: a config is marked as taken once a parameter has been
    // found. Marked earlier, it would be refused when its parameter is added later. A second
    // business with the same config stops here, as does a repeated call for the first.
    if (!parameter || !_targetBusinesses.insert(business.BusinessConfig).second) {
        return;
    }
    _tracked.push_back({business, parameter, config});
    parameter->OnLevelChanged.AddListener(_owner, [this] { _onLevelChanged(); }).AddTo(*_group);
}

const Sprite* ParameterQuestTracking::Icon() const {
    // Null makes ParameterQuest::Icon fall back to the general quest icon.
    return FirstConfig() ? FirstConfig()->Icon : nullptr;
}

// Looks first for a business whose parameter is below the border for its level, then settles for a
// business to focus without a button hint. Businesses at upgrade level 0 are left out, and if none
// remain nothing happens.
void ParameterQuestTracking::Browse(bool lastBorderBeyondTable) const {
    std::vector<Business*> businesses;
    for (Business& business : Service<IUnitManager>().GetUnits<Business>()) {
        const auto* upgrade = business.GetAbility<BusinessUpgradeAbility>();
        if (_targetBusinesses.contains(business.BusinessConfig) && upgrade && upgrade->Level() > 0) {
            businesses.push_back(&business);
        }
    }
    if (businesses.empty()) {
        return;
    }
    for (Business* business : businesses) {
        const int level = business->GetAbility<BusinessUpgradeAbility>()->Level();
        for (const Tracked& tracked : _tracked) {
            const auto parameter = tracked.Parameter.lock();
            if (tracked.Business.Get() != business || !parameter) {
                continue;
            }
            const auto& borders = tracked.Config->Borders;
            const bool inTable = level < static_cast<int>(borders.size());
            if (!inTable && (!lastBorderBeyondTable || borders.empty())) {
                continue;
            }
            // The business level is the index: with borders {5, 10, 20}, level 1 allows up to 10.
            // Level 3 is outside the table and takes 20 if lastBorderBeyondTable is set; otherwise
            // it was skipped above. A parameter already at its border has no room.
            const int border = inTable ? borders[level] : borders.back();
            if (parameter->Level() < border) {
                FocusAndHint(business, BusinessHint::ParameterUpgradeButton, tracked.Config);
                return;
            }
        }
    }
    // Each later step overrides the one before: a business under construction wins over one not
    // yet at its maximum, which wins over the first in the list.
    Business* target = businesses.front();
    if (const auto notAtMax =
            std::find_if(businesses.begin(), businesses.end(),
                         [](Business* business) {
                             return !business->GetAbility<BusinessUpgradeAbility>()->IsBusinessUpgradedToMax();
                         });
        notAtMax != businesses.end()) {
        target = *notAtMax;
    }
    if (const auto building =
            std::find_if(businesses.begin(), businesses.end(),
                         [](Business* business) {
                             return BusinessExtensions::CurrentStateIs<BusinessConstructionState>(*business);
                         });
        building != businesses.end()) {
        target = *building;
    }
    BusinessExtensions::Focus(*target);
}

// The sheet's own name of the parameter, as it is written there.
std::string UpgradeParameterFewTimesQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    return Format(Translate(TypedConfig->LocalizationKey(), overrideLanguage), TypedConfig->ParameterName,
                  TypedConfig->Target);
}

void UpgradeParameterFewTimesQuest::OnLevelChanged() {
    // Level-ups outside the counting state leave the stored counter alone.
    if (!IsCounting()) {
        return;
    }
    Data->Counter += 1;
    NotifyProgressChanged();
}

double UpgradeParameterToLevelQuest::CurrentValue() const {
    int sum = 0;
    for (const auto& tracked : Tracking().Parameters()) {
        const auto parameter = tracked.Parameter.lock();
        const auto* upgrade = tracked.Business ? tracked.Business->GetAbility<BusinessUpgradeAbility>() : nullptr;
        if (parameter && upgrade && upgrade->Level() > 0) {
            // Stored levels start at 0 and shown ones at 1: parameters at levels 4 and 0 add 5 and
            // 1, so 6 in all. This is why unbuilt businesses are skipped; each would otherwise add
            // at least 1.
            sum += parameter->Level() + 1;
        }
    }
    return sum;
}

std::string UpgradeParameterToLevelQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    return ParameterTitle(TypedConfig->LocalizationKey(), overrideLanguage, Tracking().FirstConfig(),
                          std::to_string(TypedConfig->Target));
}

double UpgradeParameterToValueQuest::CurrentValue() const {
    // A single NaN would make the whole sum NaN, and NaN >= Target is false, so the quest could
    // not complete. An expired parameter counts as 0.
    double sum = 0;
    for (const auto& tracked : Tracking().Parameters()) {
        const auto parameter = tracked.Parameter.lock();
        const double value = parameter ? parameter->Value() : 0;
        // A parameter without a value progression adds nothing.
        sum += std::isnan(value) ? 0 : value;
    }
    return sum;
}

std::string UpgradeParameterToValueQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    return ParameterTitle(TypedConfig->LocalizationKey(), overrideLanguage, Tracking().FirstConfig(),
                          CurrencyFormatter::ToShortCurrency(TypedConfig->Target));
}

}  // namespace cr
