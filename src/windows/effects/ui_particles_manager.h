#pragma once

#include <memory>
#include <vector>

#include "app/startup/i_initializable.h"
#include "engine/core/disposable.h"

namespace cr {

class FlyingResourceConfig;
class IConfigProvider;
class ILocationManager;
class IObjectCreator;
class IReward;
class IUIManager;
class RewardObjectsAnimation;

// Flies the icons of granted rewards from where they were won to the HUD counter that shows them. Effects are pooled:
// a finished one serves the next reward, and those that went with an old UI root are forgotten.
class UIParticlesManager : public Object, public IInitializableSync {
    REFLECTED(UIParticlesManager, Object)

public:
    void Initialize() override;

    // Without a start the icons come from the HUD. Nothing flies without a UI root, for a reward of 0, or for a
    // kind of reward that no marker on screen receives.
    void SpawnCurrencyAnimation(std::shared_ptr<IReward> reward, Transform* start = nullptr);

private:
    RewardObjectsAnimation& TakeInstance(Transform& start);

    Injected<IConfigProvider> _configProvider;
    Injected<IObjectCreator> _objectCreator;
    Injected<IUIManager> _uiManager;
    Injected<ILocationManager> _locationManager;
    const FlyingResourceConfig* _config = nullptr;
    std::vector<Handle<RewardObjectsAnimation>> _rewardObjectsAnimationPool;
    CompositeDisposable _disposable;
};

}  // namespace cr
