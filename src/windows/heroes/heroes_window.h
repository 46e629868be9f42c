#pragma once

#include <memory>
#include <vector>

#include "engine/services/injected.h"
#include "ui/windows/window.h"

namespace cr {

class Button;
class HeroItem;
class HeroItemConfig;
class HeroItemView;
class ICondition;
class IHeroesManager;
class IInventoryManager;
class ILocationManager;
class IUnitManager;

// The heroes of the location: owned ones first, the strongest leading, then those still to unlock by grade. A card
// opens the hero's upgrade window, which browses all of them. The city behind stops drawing while it is open.
class HeroesWindow : public Window, public IDefaultWindow {
    REFLECTED(HeroesWindow, Window)

public:
    void Initialize() override;

private:
    void OnOpenAnimationComplete() override;
    void Close() override;
    void OnDispose() override;
    void SetCameraActive(bool isActive);

    void CreateItems();
    void SortItemViews();
    void PlayAnims();
    // Every hero of the location by descending grade, ties in the collection's order, whatever the cards' order.
    std::vector<const HeroItemConfig*> SortHeroItemConfigs() const;
    void OnClickItem(const HeroItemConfig* config);
    void UpdateNotification();

    Handle<Button> recruitButton;
    Handle<SceneObject> notification;
    Handle<SceneObject> prefabHeroItemView;
    Handle<Transform> parentItems;
    std::shared_ptr<ICondition> notificationCondition;

    Injected<IInventoryManager> _inventoryManager;
    Injected<IHeroesManager> _heroesManager;
    Injected<IUnitManager> _unitManager;
    Injected<ILocationManager> _locationManager;
    float _delayViewAnim = 0.05f;
    // In descending grade, ties in the collection's order.
    std::vector<Handle<HeroItemView>> _heroItemViews;
    std::vector<std::shared_ptr<HeroItem>> _heroItems;
};

}  // namespace cr
