#pragma once

#include <functional>

#include "economy/business/business.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace cr {

class BaseChangeUIButtonActivity;
class BusinessStateMachine;
class BusinessUpgradeAbility;
class Button;
class Image;
class Label;

// One business of the full construction queue: its name, levels, countdown and progress, and a skip for hard
// currency where its step has a skip price, else for a rewarded ad; either acts only while the business is under
// construction.
class MaxBuildingView : public Component {
    REFLECTED(MaxBuildingView, Component)

public:
    using SkipAction = std::function<void(BusinessUpgradeAbility&)>;

    cr::Business* Business() const { return _business.Get(); }

    // The skip's listener joins the group.
    void Setting(cr::Business& business, SkipAction skipByAd, SkipAction skipForCurrency, IGroupedDisposable& group);
    // Empties and hides a row that shows no business.
    void Clear();
    void UpdateTime(DateTime now);
    // The ad skip takes presses only while an ad is ready.
    void UpdateSkipButtonActivity(bool isReady);

private:
    bool IsInConstruction() const;
    void ListenWhileInConstruction(Button& button, SkipAction skip, IGroupedDisposable& group);

    Handle<Label> _nameLabel;
    Handle<Image> _businessIconImage;
    Handle<Image> _progressBar;  // filled by the share of the construction that is done
    Handle<Label> _timeLabel;
    Handle<Label> _businessLevelLabel;
    Handle<Label> _nextbusinessLevelLabel;
    Handle<Button> _skipButton;  // the ad skip
    Handle<BaseChangeUIButtonActivity> _skipButtonActivity;
    Handle<Button> _skipButtonHardCurrency;
    Handle<Label> _skipButtonHardCurrencyValue;
    Handle<Image> _skipButtonHardCurrencyImage;

    Handle<cr::Business> _business;
    Handle<BusinessUpgradeAbility> _upgradeAbility;
    Handle<BusinessStateMachine> _stateMachine;
};

}  // namespace cr
