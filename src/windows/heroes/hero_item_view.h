#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/scene/component.h"
#include "engine/services/injected.h"
#include "framework/filters/unit_filter.h"

namespace cr {

class Business;
class Button;
class HeroItem;
class HeroItemConfig;
class ICondition;
class IHeroesManager;
class IInventoryManager;
class Image;
class Label;
class Sprite;
class StarItemView;

// A hero's card in the heroes window: its portrait on its grade's plate, its level and stars when it is owned, and
// how many of its tokens the player holds towards unlocking it.
class HeroItemView : public Component {
    REFLECTED(HeroItemView, Component)

public:
    struct StateArt {
        RECORD(StateArt)

        const Sprite* Back = nullptr;
        const Sprite* Points = nullptr;
    };

    std::function<void(const cr::HeroItemConfig*)> OnClickAction;
    // The hero is owned.
    bool IsActive = false;
    const cr::HeroItemConfig* HeroItemConfig = nullptr;

    void Init(const cr::HeroItemConfig* config, std::function<void(const cr::HeroItemConfig*)> onClick);
    void ChangeSelect(bool isSelected);
    // The card's pop-in after a delay.
    void ViewAnim(float delay);

private:
    void OnDestroyed() override { _disposable.Dispose(); }
    void ViewImages();
    void ChangeState();
    void TryViewLevel();
    void TryViewStars();
    void TryViewCountTokens();
    void ChangeBySubscribe();
    void Subscribes();
    void CheckNotification();
    void UpdateNotification();

    Handle<Image> iconImage;
    Handle<Image> backImage;
    Handle<Image> pointsImage;
    Handle<Image> typeIconImage;
    std::vector<Handle<StarItemView>> starItemViews;
    Handle<Label> levelText;
    Handle<Label> nameText;  // the hero's name, where the card has room for it
    Handle<Button> button;
    Handle<SceneObject> activePanel;
    Handle<SceneObject> deactivePanel;
    Handle<SceneObject> notification;
    std::vector<StateArt> stateArts;
    Handle<Label> counTokensText;
    Handle<Image> tokensProgressBar;
    std::shared_ptr<ICondition> notificationCondition;

    Injected<IInventoryManager> _inventoryManager;
    Injected<IHeroesManager> _heroesManager;
    std::shared_ptr<HeroItem> _heroItem;
    float _speedAnim = 0.3f;
    CompositeDisposable _disposable;
    std::shared_ptr<UnitFilter<Business>> _businesses;
};

}  // namespace cr
