/*
 * Shows what a business is and which other businesses must reach a level before it can be built or
 * upgraded. Initialize fills the header, then BuildPanels assigns a panel to each business
 * condition and SortPanels marks and orders them. Level changes in the required businesses run
 * SortPanels again while the window is open. Subscriptions live in _showing, which is emptied
 * before each showing and on disposal.
 */
#include "windows/business/panel/business_conditions_window.h"

#include <algorithm>

#include "app/configs/config_parts.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/business/business_extensions.h"
#include "economy/business/conditions/business_conditions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/focus/business_focus_ability.h"
#include "economy/business/income/business_income_config.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/upgrade/business_upgrade_config.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/canvas/layout/layout_system.h"
#include "engine/localization/localized_string.h"
#include "framework/filters/unit_manager.h"
#include "quests/conditions/i_condition.h"
#include "windows/business/panel/condition_panel.h"

namespace cr {
namespace {

std::string ToUpper(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which
    // bytes outside ASCII can be where char is signed. The work is done byte by byte, so it suits
    // single-byte letters.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

DESCRIBE(BusinessConditionsWindow) {
    FIELD(_businessIconImage);
    FIELD(_smallIconImage);
    FIELD(_productIconImage);
    FIELD(_titleText);
    FIELD(_functionText);
    FIELD(_panels);
    FIELD(_scrollRect);
    FIELD(_parentPanels);
    FIELD(_conditionPrefab);
    FIELD(_okButton);
}

void BusinessConditionsWindow::Initialize(const Payload& payload) {
    Require(payload.Business, "The conditions window needs a business");
    _showing.Dispose();
    _business = payload.Business;
    const BusinessConfig& config = *_business->BusinessConfig;
    const auto& upgradeConfig = config.GetPart<BusinessUpgradeConfig>();

    const auto* smallIcon = config.Configs.TryGet<parts::BusinessSmallIcon>();
    _smallIconImage->GetObject().SetActive(smallIcon && smallIcon->Value);
    _smallIconImage->SetOverrideSprite(smallIcon ? smallIcon->Value : nullptr);
    _businessUpgradeAbility = _business->GetAbility<BusinessUpgradeAbility>();
    _businessFocusAbility = _business->GetAbility<BusinessFocusAbility>();
    Require(_businessUpgradeAbility, "The conditions window needs a business with levels");
    // The picture of the first level, where it has one, goes before the business's main icon.
    const Sprite* overrideIcon = upgradeConfig.Levels.empty() ? nullptr : upgradeConfig.Levels.front()->OverrideIcon;
    _businessIconImage->SetOverrideSprite(overrideIcon ? overrideIcon : config.Configs.Get<parts::MainIcon>().Value);
    _titleText->SetText(config.GetLocalizedName(true));

    // Both are reset first because neither branch below may apply, and the window would keep the
    // product of the business shown before. A function text takes precedence over a product.
    _productIconImage->GetObject().SetActive(false);
    _functionText->SetText("");
    if (!config.LocalizeFunction.empty()) {
        _functionText->SetText(ToUpper(Translate(KEY_LOCAL_FUNCTION)) + ": " + config.GetLocalizeFunction());
    } else if (const auto* income = config.TryGetPart<BusinessIncomeConfig>(); income && income->OutputResourceType) {
        _productIconImage->GetObject().SetActive(true);
        _productIconImage->SetOverrideSprite(income->OutputResourceType->Config.Get<parts::MainIcon>());
        _functionText->SetText(ToUpper(Translate(KEY_LOCAL_PRODUCT)) + ":");
    }

    const auto& conditions = _businessUpgradeAbility->LevelConfig().Conditions;
    _scrollRect->SetScrollable(conditions.size() > ConditionsWithoutScroll);
    _okButton->Clicked.AddListener(this, &BusinessConditionsWindow::Ok).AddTo(_showing);

    BuildPanels();
    SortPanels();
    for (const std::shared_ptr<ICondition>& condition : conditions) {
        const auto* required = dynamic_cast<const BusinessUpgradeCondition*>(condition.get());
        if (!required) {
            continue;
        }
        // A required business that cannot be found gives no ability, so there is nothing to listen
        // to; its panel is still shown.
        if (auto* upgrade = BusinessExtensions::TryGetBusinessAbility<BusinessUpgradeAbility>(
                *_unitManager, required->BusinessConfig)) {
            upgrade->OnLevelChanged.AddListener(this, &BusinessConditionsWindow::SortPanels).AddTo(_showing);
        }
    }
    // The panels have just been switched and reordered, so the layout is brought up to date before
    // the scroll returns to the start.
    RebuildLayouts();
    _scrollRect->ScrollToStart();
}

// Panels are pooled: all are hidden, then those needed are shown again. With three panels and four
// conditions one more is made, and it stays in _panels for later showings.
void BusinessConditionsWindow::BuildPanels() {
    _currentPanels.clear();
    for (const Handle<ConditionPanel>& panel : _panels) {
        if (panel) {
            panel->GetObject().SetActive(false);
        }
    }
    const auto& conditions = _businessUpgradeAbility->LevelConfig().Conditions;
    for (size_t i = 0; i < conditions.size(); ++i) {
        if (i >= _panels.size()) {
            _panels.emplace_back(&_objectCreator->Instantiate(*_conditionPrefab, _parentPanels.Get()));
        }
        const auto* required = dynamic_cast<const BusinessUpgradeCondition*>(conditions[i].get());
        // Panel i belongs to condition i, so a condition that names no business leaves its panel
        // hidden instead of moving the others up. _currentPanels holds just the panels in use.
        if (!required || !required->BusinessConfig) {
            continue;
        }
        ConditionPanel& panel = *_panels[i];
        panel.GetObject().SetActive(true);
        panel.Init(*required);
        _currentPanels.emplace_back(&panel);
    }
}

void BusinessConditionsWindow::SortPanels() {
    for (const Handle<ConditionPanel>& panel : _currentPanels) {
        const bool isValid = panel->BusinessUpgradeCondition()->IsValid();
        if (isValid) {
            // Moving each met condition to the end leaves the unmet ones on top and keeps the
            // order within both groups: with A met, B unmet and C met, the list reads B, A, C.
            // Running it again gives the same result.
            panel->GetObject().SetAsLastSibling();
        }
        panel->ChangeComplete(isValid);
    }
    for (size_t i = 0; i < _currentPanels.size(); ++i) {
        _currentPanels[i]->ChangeBack(i % 2 == 1);
    }
}

void BusinessConditionsWindow::Ok() {
    const auto& conditions = _businessUpgradeAbility->LevelConfig().Conditions;
    // Checked at the press, since conditions can be met while the window is open. This covers all
    // conditions, also those without a panel, and an empty list counts as met.
    const bool isMet = std::ranges::all_of(conditions, [](const auto& condition) { return condition->IsValid(); });
    if (isMet && _businessFocusAbility) {
        _businessFocusAbility->Focus();
    }
    Close();
}

void BusinessConditionsWindow::OnDispose() {
    _showing.Dispose();
    // Initialize does not require the focus ability, so it may be missing here.
    if (_businessFocusAbility) {
        _businessFocusAbility->Unfocus();
    }
}

}  // namespace cr
