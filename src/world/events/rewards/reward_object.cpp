/*
 * Lets a reward lie in the world as a spinning model and pays it out on a tap. SetReward must come
 * before the tap, which is otherwise ignored; the tap grants the reward, shows a number for
 * currency and destroys the object. A separate small component removes its object after a set
 * time.
 */
#include "world/events/rewards/reward_object.h"

#include "app/audio/audio_track.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/config_parts.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "engine/tween/transform_tweens.h"
#include "meta/rewards/i_reward.h"
#include "ui/effects/profit_numbers.h"
#include "ui/overlays/floating_canvas.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"

namespace cr {
namespace {

constexpr float TurnSeconds = 2;

}  // namespace

DESCRIBE(RewardObject) {
    FIELD(_modelParent).Required();
    FIELD(_pickupSound);
    FIELD(_profitNumbersPrefab).Required();
    FIELD(_layer).Required();
}

DESCRIBE(ObjectLifetime) {
    FIELD(_lifetime);
}

SettingsTakeReward RewardObject::MakeSettings() {
    SettingsTakeReward settings;
    settings.Placement = PLACEMENT;
    // The item plays its own pickup sound in OnTap, so the grant is told not to.
    settings.IsPlaySound = false;
    settings.IsWithWindow = false;
    return settings;
}

// The reward must not be null, as its config is read at once; a config without a model simply
// shows nothing.
void RewardObject::SetReward(std::shared_ptr<IReward> reward, const std::string& /*placement*/) {
    _reward = std::move(reward);
    if (const auto* model = _reward->GetConfig().TryGet<parts::Model>(); model && model->Value) {
        SceneObject& shown = _objectCreator->Instantiate(*model->Value, &_modelParent->GetTransform());
        shown.GetTransform().SetLocalPosition(Vec3(0));
    }
    _modelParent->SetRotation(Quat(1, 0, 0, 0));
    // Each two-second loop adds another 360 degrees to the last at constant speed, so the spin has
    // no visible seam.
    TweenLocalRotation(*_modelParent, Vec3(0, 360, 0), TurnSeconds)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Endless, LoopType::Incremental);
}

void RewardObject::OnTap() {
    if (_isTapped || !_reward) {
        return;
    }
    // Set before the grant, so a second tap cannot pay the reward twice.
    _isTapped = true;
    _reward->Accept(_settings);
    _audioManager->PlayOneShot(_pickupSound);
    // Only currency has a number to show; other rewards, or a missing UI root, skip the popup but
    // are still granted.
    if (const auto* amount = dynamic_cast<const CurrencyAmount*>(_reward.get()); amount && _uiManager->Root()) {
        RectTransform& layer = _uiManager->Root()->Layer(_layer);
        // Created under the UI layer and not under the item, so destroying the item below does not
        // take the number with it.
        ProfitNumbers& numbers = _objectCreator->Instantiate(*_profitNumbersPrefab, &layer.GetTransform());
        const auto* icon = amount->Type ? amount->Type->Config.TryGet<parts::MainIcon>() : nullptr;
        numbers.Init(amount->Value, icon ? icon->Value : nullptr);
        if (auto* canvas = numbers.GetComponent<FloatingCanvas>()) {
            canvas->Construct(&GetTransform(), 0, 0);
        }
    }
    cr::Destroy(&GetObject());
}

void ObjectLifetime::OnFirstFrame() {
    // Destroys the whole object, not just this component.
    DelayedCall(this, _lifetime, [this] { cr::Destroy(&GetObject()); });
}

}  // namespace cr
