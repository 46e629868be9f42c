#pragma once

#include <memory>

#include "economy/business/business.h"
#include "engine/core/disposable.h"
#include "engine/services/injected.h"

namespace cr {

class Button;
class HeroAppointmentAbility;
class ICondition;
class IWindowManager;
class Image;
class Label;
class Sprite;
class ToggleableWidget;

// The hero panel of the business panel: the business's hero, its level and what it multiplies the income by, or a lock
// while the player does not own it. Its button shows the hero. Its subscriptions go to the group that it is given.
class HeroPanel : public Component {
    REFLECTED(HeroPanel, Component)

public:
    void Initialize(Business& business, CompositeDisposable& group);
    // The button's action: the hero's upgrade window, or where to find a hero still to unlock.
    void OnViewHero();

private:
    void SetHero();
    void ShowLevelAndFactor();

    Handle<Image> iconHeroImage;
    Handle<Image> iconWalletImage;
    Handle<Button> heroButton;
    Handle<Label> factorText;
    Handle<Label> levelText;
    Handle<Label> proffitText;
    Handle<ToggleableWidget> unlockToggleableWidget;
    std::string outputLockalize;
    std::shared_ptr<ICondition> condition;

    Injected<IWindowManager> _windowManager;
    Handle<HeroAppointmentAbility> _heroAppointmentAbility;
    const Sprite* _heroIcon = nullptr;
};

}  // namespace cr
