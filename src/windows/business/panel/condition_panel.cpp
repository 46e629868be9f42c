/*
 * Fills one row of a list of required businesses: Init picks the icon and text from a condition,
 * while ChangeComplete and ChangeBack switch two objects on and off on the caller's word. The
 * panel doesn't work out by itself whether the condition is met.
 */
#include "windows/business/panel/condition_panel.h"

#include "app/configs/config_parts.h"
#include "economy/business/conditions/business_conditions.h"
#include "economy/business/config/business_config.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"

namespace cr {

DESCRIBE(ConditionPanel) {
    FIELD(_iconImage);
    FIELD(_conditionText);
    FIELD(_backToggleableWidget);
    FIELD(_completeToggleableWidget);
}

void ConditionPanel::Init(const cr::BusinessUpgradeCondition& condition) {
    // Only the address is kept, so the condition has to outlive the panel's use of it.
    _condition = &condition;
    const BusinessConfig& business = *condition.BusinessConfig;
    _iconImage->SetOverrideSprite(business.Configs.Get<parts::MainIcon>());
    const std::string build = Translate(KEY_LOCAL_BUILD);
    const std::string name = business.GetLocalizedName(false);
    // A target level of 0 or 1 just asks for the building, so no level is named. With a target of
    // 3 the text is the build word, a colon, the name, then 3 and the level word.
    _conditionText->SetText(condition.TargetLevel < 2 ? build + ": " + name
                                                      : Format("{0}: {1} {2} {3}", build, name, condition.TargetLevel,
                                                               Translate(KEY_LOCAL_LEVEL)));
}

void ConditionPanel::ChangeComplete(bool isComplete) {
    _completeToggleableWidget->SetActive(isComplete);
}

void ConditionPanel::ChangeBack(bool isBack) {
    _backToggleableWidget->SetActive(isBack);
}

}  // namespace cr
