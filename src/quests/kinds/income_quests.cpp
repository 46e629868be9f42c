#include "quests/kinds/income_quests.h"

#include "app/configs/sprite_dictionary.h"
#include "app/formatters/currency_formatter.h"
#include "economy/business/business.h"
#include "economy/business/business_extensions.h"
#include "economy/business/passive_income/business_passive_income_ability.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "framework/filters/unit_manager.h"
#include "quests/model/quest_online_data.h"

namespace cr {

DESCRIBE(CollectPassiveIncomeFewTimesConfig) {
    FIELD(TargetCount);
}

DESCRIBE(CollectPassiveIncomeFewTimesData) {
    FIELD(Counter);
}

DESCRIBE(CollectPassiveIncomeFewTimesQuest) {}

void CollectPassiveIncomeFewTimesConfig::ConfigurateFromOnline(const QuestOnlineData& data) {
    QuestConfig<>::ConfigurateFromOnline(data);
    TargetCount = data.CollectPassiveIncomeCount;
}

const Sprite* CollectPassiveIncomeFewTimesQuest::Icon() const {
    const Sprite* icon = SpriteDictionary::Find("Icon_case_with_resourse");
    return icon ? icon : Quest::Icon();
}

float CollectPassiveIncomeFewTimesQuest::Progress() const {
    return ProgressRatio(Data->Counter, TypedConfig->TargetCount);
}

std::string CollectPassiveIncomeFewTimesQuest::Current() const {
    return CurrencyFormatter::ToShortCurrency(Data->Counter);
}

std::string CollectPassiveIncomeFewTimesQuest::Target() const {
    return CurrencyFormatter::ToShortCurrency(TypedConfig->TargetCount);
}

std::string CollectPassiveIncomeFewTimesQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    return Format(Translate(TypedConfig->LocalizationKey(), overrideLanguage), TypedConfig->TargetCount);
}

bool CollectPassiveIncomeFewTimesQuest::CanBrowse() const {
    for (const BusinessPassiveIncomeAbility& ability : _unitManager->GetUnits<BusinessPassiveIncomeAbility>()) {
        if (ability.TimeToIncome() > 0) {
            return true;
        }
    }
    return false;
}

void CollectPassiveIncomeFewTimesQuest::OnActivate() {
    for (BusinessPassiveIncomeAbility& ability : _unitManager->GetUnits<BusinessPassiveIncomeAbility>()) {
        ability.ClaimAction
            .AddListener(this,
                         [this] {
                             Data->Counter += 1;
                             NotifyProgressChanged();
                         })
            .AddTo(Disposable);
    }
}

void CollectPassiveIncomeFewTimesQuest::Browse() {
    for (BusinessPassiveIncomeAbility& ability : _unitManager->GetUnits<BusinessPassiveIncomeAbility>()) {
        if (ability.TimeToIncome() > 0) {
            // Not awaited: the camera flies and the passive-income window opens.
            BusinessExtensions::Focus(ability.Unit());
            return;
        }
    }
}

}  // namespace cr
