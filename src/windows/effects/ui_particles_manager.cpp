/*
 * Turns a granted reward into an animation that flies from a start transform to the first active
 * marker accepting that reward. Initialize has to run first, as TakeInstance reads the template
 * and the layer from the config stored there. The instance is taken before a marker is looked for,
 * so a reward without one hands it back through CheckFinish.
 */
#include "windows/effects/ui_particles_manager.h"

#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/location/i_location_manager.h"
#include "engine/frame/engine.h"
#include "meta/rewards/i_reward.h"
#include "ui/elements/ui_element.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "windows/effects/flying_resource_config.h"
#include "windows/effects/point_to_finish_anim.h"
#include "windows/effects/reward_objects_animation.h"

namespace cr {

DESCRIBE(UIParticlesManager) {}

void UIParticlesManager::Initialize() {
    _config = &_configProvider->Get<FlyingResourceConfig>();
    _locationManager->OnLocationIndexChanged.AddListener(this, [this] { _rewardObjectsAnimationPool.clear(); })
        .AddTo(_disposable);
}

void UIParticlesManager::SpawnCurrencyAnimation(std::shared_ptr<IReward> reward, Transform* start) {
    UIRoot* root = _uiManager->Root();
    if (!root || !reward) {
        return;
    }
    if (!start) {
        start = &root->Hud->GetTransform();
    }
    RewardObjectsAnimation& instance = TakeInstance(*start);
    PointToFinishAnim* finish = nullptr;
    for (PointToFinishAnim* marker : Scenes().FindComponents<PointToFinishAnim>()) {
        if (marker->IsActiveAndEnabled() && marker->IsFind(*reward)) {
            finish = marker;
            break;
        }
    }
    if (!finish) {
        instance.CheckFinish();
        return;
    }
    instance.Init(std::move(reward), finish->Point().Position(), start);
    instance.StartShowing();
}

// The caller has to check that a UI root exists, and has to call Init or CheckFinish on the result
// before taking another, because an instance counts as idle until Init activates it. The erase
// comes first because the loop below dereferences every handle left in the pool.
RewardObjectsAnimation& UIParticlesManager::TakeInstance(Transform& start) {
    // The effects of an earlier UI root went with it.
    std::erase_if(_rewardObjectsAnimationPool,
                  [](const Handle<RewardObjectsAnimation>& item) { return !item || item->IsBeingDestroyed(); });
    for (const Handle<RewardObjectsAnimation>& item : _rewardObjectsAnimationPool) {
        if (!item->IsActive()) {
            item->GetObject().SetActive(true);
            return *item;
        }
    }
    RectTransform& layer = _uiManager->Root()->Layer(_config->Layer);
    // The start position is given here only to a new instance; a reused one learns its start from
    // Init.
    RewardObjectsAnimation& created =
        _objectCreator->Instantiate(*_config->Template, &layer.GetTransform(), start.Position());
    _rewardObjectsAnimationPool.emplace_back(created);
    return created;
}

}  // namespace cr
