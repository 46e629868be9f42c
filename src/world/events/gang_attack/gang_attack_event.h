#pragma once

#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/handle.h"
#include "engine/services/injected.h"
#include "engine/tween/tween.h"
#include "framework/updates/updatable.h"
#include "world/characters/stats/i_modifier.h"
#include "world/events/launch/interactive_event_config.h"
#include "world/events/launch/interactive_events_execute_ability.h"
#include "world/events/views/event_floating_views.h"
#include "world/game_unit/floating_view_ability.h"

namespace cr {

class AudioTrack;
class Business;
class BusinessAttackTargetAbility;
class Character;
class FadeAbility;
class IAudioManager;
class MoveAlongPathAbility;
class MoveAlongPathBehaviour;
class Sprite;
class TapHandleCharacterAbility;
template <class T>
class UnitFilter;

// A gang car that circles the city shooting at businesses until the player taps it to a wreck.
class GangAttackInteractiveEventConfig : public InteractiveEventConfig {
    REFLECTED(GangAttackInteractiveEventConfig, InteractiveEventConfig)

public:
    const Sprite* QuestIcon = nullptr;
    int RewardMultiplier = 1;

    const cr::Type& Type() const override;
    void ConfigureFromRemote(const InteractiveEventOnlineData& data) override;
};

// Starts the gang attack on the gang-attack unit and hears when the car is down.
class GangAttackInteractiveEventExecuteAbility
    : public InteractiveEventsExecuteAbility<GangAttackInteractiveEventConfig> {
    REFLECTED(GangAttackInteractiveEventExecuteAbility,
              InteractiveEventsExecuteAbility<GangAttackInteractiveEventConfig>)

public:
    void Launch() override;

private:
    void Dispose() override { _watch.Dispose(); }

    Handle<GameUnit> _gangAttack;
    Subscription _watch;
};

// The bar of a gang car's tap health, and the call to tap it.
class GangAttackFloatingViewAbility : public EventFloatingViewAbility<GangAttackFloatingView> {
    REFLECTED(GangAttackFloatingViewAbility, EventFloatingViewAbility<GangAttackFloatingView>)

public:
    // Only while the ability is on.
    void SetBarValue(float value);

private:
    void OnViewCreated(GangAttackFloatingView& view) override { view.SetBarValue(0); }
};

// The gang attack itself, on the gang-attack unit, on while the unit carries GangAttackActivatedMarker. The car drives
// its looped route; every slowdownCooldown seconds it slows to a quarter and shoots for as long, hitting the nearest
// built business every attackCooldown seconds, and each tap on it takes one of maxHealth. When it is down it turns into
// a wreck, a chest drops, and two seconds later it fades out. Its timers carry over from one attack to the next, so an
// attack may begin with shooting.
class GangAttackAbility : public Ability<GameUnit>, public IUpdatable, public IModifier<float> {
    REFLECTED(GangAttackAbility, Ability<GameUnit>)

public:
    static constexpr const char* Placement = "CoreEvent_Cargang";

    float ModifyValue(float value) override { return _speedFactor * value; }

private:
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate() override;

    void ResetObjects();
    void Fade(float alpha, float duration);
    void OnTap();
    void Complete();
    Task<> HideCar();
    void ShowShots(bool shown);
    // The nearest built business that is not under construction takes a hit; with none, the shots hit nothing.
    void Shoot();

    Handle<Transform> _carStarPoint;
    std::vector<Handle<Transform>> _waypoints;
    Handle<Character> _gangCar;
    std::vector<Handle<SceneObject>> _smokeEffects;
    int _maxHealth = 5;
    const AudioTrack* _tapTrack = nullptr;
    Handle<SceneObject> _tapEffect;  // a template
    Handle<SceneObject> _gang;
    Handle<Transform> _gangPoint;
    Handle<TapHandleCharacterAbility> _tapHandleAbility;
    float _attackCooldown = 1;
    float _slowdownCooldown = 3;
    Handle<EventButtonFloatingViewAbility> _callToTap;
    std::vector<Handle<SceneObject>> _shotEffects;
    Handle<BusinessAttackTargetAbility> _businessAttackTargetAbility;  // a template
    Handle<SceneObject> _normalCar;
    Handle<SceneObject> _explosionCar;

    Injected<IAudioManager> _audioManager;
    std::shared_ptr<UnitFilter<Business>> _businesses;
    Handle<MoveAlongPathBehaviour> _pathBehaviour;
    Handle<MoveAlongPathAbility> _moveAbility;
    Handle<FadeAbility> _fadeAbility;
    Handle<GangAttackFloatingViewAbility> _barView;
    int _tapHealth = 0;
    float _attackTimer = 0;
    float _slowdownTimer = 0;
    float _speedFactor = 0.5f;
    float _alpha = 0;
    Tween _alphaTween;
    // The marks that this attack gave businesses that had none; they go with the wreck.
    std::vector<Handle<BusinessAttackTargetAbility>> _addedTargets;
    CompositeDisposable _attackDisposable;
    CompositeDisposable _disposable;
};

}  // namespace cr
