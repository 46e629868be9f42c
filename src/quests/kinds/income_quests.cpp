/*
 * Moves a counting quest on each time a passive-income ability reports a claim, and leads the
 * player to a business through its go-to. OnActivate subscribes to the abilities found at that
 * moment, while CanBrowse and Browse query the unit manager afresh on each call and keep no result
 * between them.
 */
#include "quests/kinds/income_quests.h"

#include "app/configs/sprite_dictionary.h"
#include "economy/business/business.h"
#include "economy/business/business_extensions.h"
#include "economy/business/passive_income/business_passive_income_ability.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "framework/filters/unit_manager.h"

namespace cr {

DESCRIBE(CollectPassiveIncomeFewTimesConfig) {}

DESCRIBE(CollectPassiveIncomeFewTimesData) {}

DESCRIBE(CollectPassiveIncomeFewTimesQuest) {}

const Sprite* CollectPassiveIncomeFewTimesQuest::Icon() const {
    const Sprite* icon = SpriteDictionary::Find("Icon_case_with_resourse");
    return icon ? icon : Quest::Icon();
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
        // An ability that appears after this loop has run gets no listener here.
        ability.ClaimAction.AddListener(this, [this] { CountOne(); }).AddTo(Disposable);
    }
}

void CollectPassiveIncomeFewTimesQuest::Browse() {
    for (BusinessPassiveIncomeAbility& ability : _unitManager->GetUnits<BusinessPassiveIncomeAbility>()) {
        // The same test as in CanBrowse: the first match wins, and without a match nothing
        // happens.
        if (ability.TimeToIncome() > 0) {
            // Not awaited: the camera flies and the passive-income window opens.
            BusinessExtensions::Focus(ability.Unit());
            return;
        }
    }
}

}  // namespace cr
