/*
 * Carries one collectable spot from tap to payout by swapping marker abilities on its unit.
 * Configure stores what the event chose, and it has to run before the activated marker goes on,
 * because the model and the progress view read it as they start. StartCollect trades the activated
 * marker for the in-progress one and starts the timer; OnUpdate later trades that for the
 * collected marker and spawns the reward.
 */
#include "world/events/collectables/collectable_spot_abilities.h"

#include "app/lifecycle/i_object_creator.h"
#include "engine/tween/transform_tweens.h"
#include "world/events/collectables/collectables_config.h"
#include "world/events/launch/event_markers.h"
#include "world/events/rewards/reward_container.h"
#include "world/game_unit/tap_handle_ability.h"

namespace cr {

DESCRIBE(CollectableConfigureAbility) {}

DESCRIBE(CollectableProcessAbility) {}

DESCRIBE(CollectableRewardAbility) {
    FIELD(_rewardContainer);
}

DESCRIBE(CollectableWorldViewAbility) {
    FIELD(_scale);
    FIELD(_duration);
}

DESCRIBE(CollectableAttentionFloatingViewAbility) {}

DESCRIBE(CollectableProgressFloatingViewAbility) {}

void CollectableConfigureAbility::Configure(const CollectableConfig* config, float collectTime,
                                            std::vector<CurrencyGroup> maxAvailable, std::vector<CurrencyGroup> random,
                                            float multiplier) {
    Config = config;
    CollectTime = collectTime;
    MaxAvailableCurrencyGroups = std::move(maxAvailable);
    RandomCurrencyGroups = std::move(random);
    RewardMultiplier = multiplier;
}

void CollectableProcessAbility::Initialize() {
    if (auto* tap = GetAbility<TapHandleAbility>()) {
        tap->TapHandledAction.AddListener(this, &CollectableProcessAbility::StartCollect).AddTo(_disposable);
    }
}

void CollectableProcessAbility::StartCollect() {
    // Starting takes off the activated marker, and this ability goes off with it, so a second tap
    // during the pick-up ends here and can't restart the timer.
    if (!IsActive()) {
        return;
    }
    const auto* configure = GetAbility<CollectableConfigureAbility>();
    Unit().AddAbility<CollectableInProgressMarker>();
    Unit().RemoveAbility<CollectableActivatedMarker>();
    Timer = configure ? configure->CollectTime : 0;
    EnableUpdates();
    ProcessStartAction.Invoke();
}

// The timer runs on after the process ability goes off with the activated marker.
void CollectableProcessAbility::OnUpdate() {
    // The test comes before the subtraction, so the finish falls on the update after the timer has
    // dropped below 0: from 1 in steps of 0.5 it goes 0.5, 0, -0.5, and the fourth update
    // completes.
    if (Timer >= 0) {
        Timer -= DeltaTime();
        return;
    }
    // Clears the overshoot, so that Fill gives exactly 1 from here on.
    Timer = 0;
    DisableUpdates();
    // The event's execute ability listens for this marker to move the spot to its collected list
    // and save.
    Unit().AddAbility<CollectableCollectedMarker>();
    Unit().RemoveAbility<CollectableInProgressMarker>();
    if (auto* reward = GetAbility<CollectableRewardAbility>()) {
        reward->SpawnReward();
    }
    ProcessEndAction.Invoke();
}

void CollectableRewardAbility::SpawnReward() {
    const auto* configure = GetAbility<CollectableConfigureAbility>();
    if (!configure || !_rewardContainer) {
        return;
    }
    auto rewards = CurrencyRewardSizing::MakeRewards(configure->MaxAvailableCurrencyGroups,
                                                     configure->RandomCurrencyGroups, configure->RewardMultiplier);
    _rewardContainer->SetupRewards(std::move(rewards), false, Placement);
    _rewardContainer->SpawnRewards();
}

void CollectableWorldViewAbility::OnActivated() {
    const auto* configure = GetAbility<CollectableConfigureAbility>();
    if (!configure || !configure->Config || _model) {
        return;
    }
    SceneObject& model = _objectCreator->Instantiate(*configure->Config->Prefab, &GetTransform());
    model.GetTransform().SetLocalPosition(Vec3(0));
    // Range picks degrees about the vertical axis, while Quat takes radians.
    model.GetTransform().SetLocalRotation(Quat(glm::radians(Vec3(0, GameRandom().Range(0, 360), 0))));
    model.GetTransform().SetLocalScale(Vec3(0));
    _model = &model;
    _tween.Kill();
    _tween = TweenScale(model.GetTransform(), _scale, _duration).SetEase(Ease::InOutCubic);
}

void CollectableWorldViewAbility::OnDeactivated() {
    if (!_model) {
        return;
    }
    _tween.Kill();
    SceneObject* model = _model.Get();
    _model = {};
    // On destruction the model goes at once, with no tween left to run after its ability.
    if (IsBeingDestroyed()) {
        cr::Destroy(model);
        return;
    }
    // The model may be destroyed by something else while it shrinks, so the callback holds a
    // handle and checks it.
    _tween = TweenScale(model->GetTransform(), 0.f, _duration)
                 .SetEase(Ease::InOutCubic)
                 .OnComplete([handle = Handle<SceneObject>(model)] {
                     if (handle) {
                         cr::Destroy(handle.Get());
                     }
                 });
}

void CollectableAttentionFloatingViewAbility::OnViewCreated(CollectableAttentionFloatingView& view) {
    view.Initialize([this] {
        if (auto* process = GetAbility<CollectableProcessAbility>()) {
            process->StartCollect();
        }
    });
}

// Share of the pick-up done: with CollectTime 4 and Timer 1 it is 1 - 1/4 = 0.75. A missing
// ability or a time of 0 or less counts as full, which also avoids dividing by 0.
float CollectableProgressFloatingViewAbility::Fill() const {
    const auto* configure = GetAbility<CollectableConfigureAbility>();
    const auto* process = GetAbility<CollectableProcessAbility>();
    if (!configure || !process || configure->CollectTime <= 0) {
        return 1;
    }
    return 1 - process->Timer / configure->CollectTime;
}

void CollectableProgressFloatingViewAbility::OnActivated() {
    EventFloatingViewAbility::OnActivated();
    const auto* configure = GetAbility<CollectableConfigureAbility>();
    if (!configure || !configure->Config) {
        return;
    }
    Instance().SetIcon(configure->Config->Icon);
    Instance().SetFill(Fill());
    EnableUpdates();
}

void CollectableProgressFloatingViewAbility::OnDeactivated() {
    EventFloatingViewAbility::OnDeactivated();
    DisableUpdates();
}

void CollectableProgressFloatingViewAbility::OnUpdate() {
    Instance().SetFill(Fill());
}

}  // namespace cr
