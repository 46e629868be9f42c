#pragma once

#include <vector>

#include "engine/core/disposable_action.h"
#include "engine/services/injected.h"
#include "engine/tween/tween.h"
#include "framework/units/ability.h"
#include "framework/updates/updatable.h"
#include "world/events/rewards/currency_group.h"
#include "world/events/views/event_floating_views.h"
#include "world/game_unit/floating_view_ability.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class CollectableConfig;
class IObjectCreator;
class RewardContainer;

// What the collectables event gave this spot: the kind, the time to pick it up and how to size its reward.
class CollectableConfigureAbility : public Ability<GameUnit> {
    REFLECTED(CollectableConfigureAbility, Ability<GameUnit>)

public:
    const CollectableConfig* Config = nullptr;
    float CollectTime = 0;
    std::vector<CurrencyGroup> MaxAvailableCurrencyGroups;
    std::vector<CurrencyGroup> RandomCurrencyGroups;
    float RewardMultiplier = 1;

    void Configure(const CollectableConfig* config, float collectTime, std::vector<CurrencyGroup> maxAvailable,
                   std::vector<CurrencyGroup> random, float multiplier);
};

// The timed pick-up of a spot. It is on while the spot carries its activated marker, so that only a collectable that
// lies there can be picked up; a tap on the spot or on its button starts it.
class CollectableProcessAbility : public Ability<GameUnit>, public IUpdatable {
    REFLECTED(CollectableProcessAbility, Ability<GameUnit>)

public:
    DisposableAction<> ProcessStartAction;
    DisposableAction<> ProcessEndAction;
    // Seconds still to go.
    float Timer = 0;

    void StartCollect();

private:
    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }
    void OnUpdate() override;

    CompositeDisposable _disposable;
};

// Pays a collected spot: a chest of its own, scattered at once.
class CollectableRewardAbility : public Ability<GameUnit> {
    REFLECTED(CollectableRewardAbility, Ability<GameUnit>)

public:
    static constexpr const char* Placement = "MissionHelicopter";

    void SpawnReward();

private:
    Handle<RewardContainer> _rewardContainer;
};

// Shows the kind's model on the spot, popping up and shrinking away.
class CollectableWorldViewAbility : public Ability<GameUnit> {
    REFLECTED(CollectableWorldViewAbility, Ability<GameUnit>)

private:
    void OnActivated() override;
    void OnDeactivated() override;

    Injected<IObjectCreator> _objectCreator;
    float _scale = 1;
    float _duration = 0.3f;
    Handle<SceneObject> _model;
    Tween _tween;
};

// The button over a collectable that starts picking it up.
class CollectableAttentionFloatingViewAbility : public EventFloatingViewAbility<CollectableAttentionFloatingView> {
    REFLECTED(CollectableAttentionFloatingViewAbility, EventFloatingViewAbility<CollectableAttentionFloatingView>)

private:
    void OnViewCreated(CollectableAttentionFloatingView& view) override;
};

// The pick-up's progress over the spot, with the kind's icon.
class CollectableProgressFloatingViewAbility : public EventFloatingViewAbility<CollectableProgressFloatingView>,
                                               public IUpdatable {
    REFLECTED(CollectableProgressFloatingViewAbility, EventFloatingViewAbility<CollectableProgressFloatingView>)

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnViewCreated(CollectableProgressFloatingView& /*view*/) override {}
    void OnUpdate() override;
    float Fill() const;
};

}  // namespace cr
