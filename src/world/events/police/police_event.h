#pragma once

#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/handle.h"
#include "engine/services/injected.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "world/characters/stats/i_modifier.h"
#include "world/events/launch/interactive_event_config.h"
#include "world/events/launch/interactive_events_execute_ability.h"
#include "world/events/views/event_floating_views.h"
#include "world/game_unit/floating_view_ability.h"

namespace cr {

class AudioTrack;
class Character;
class FadeAbility;
class IAudioManager;
class MoveAlongPathBehaviour;
class MoveToTargetBehaviour;
class Sprite;
class TapHandleCharacterAbility;

// The police arrest a suspect in the street; enough taps on their car set him free.
class PoliceInteractiveEventConfig : public InteractiveEventConfig {
    REFLECTED(PoliceInteractiveEventConfig, InteractiveEventConfig)

public:
    const Sprite* QuestIcon = nullptr;
    int RewardMultiplier = 1;

    const cr::Type& Type() const override;
    void ConfigureFromRemote(const InteractiveEventOnlineData& data) override;
};

// Sends the police to one of the location's arrests, picked at random, and hears how it ends: won when the suspect
// is freed, lost when the car drives off with him.
class PoliceInteractiveEventsExecuteAbility : public InteractiveEventsExecuteAbility<PoliceInteractiveEventConfig> {
    REFLECTED(PoliceInteractiveEventsExecuteAbility, InteractiveEventsExecuteAbility<PoliceInteractiveEventConfig>)

public:
    void Launch() override;
    bool IsWon() const override { return _won; }

private:
    void Dispose() override { _watches.Dispose(); }
    // Waits for a unit whose last arrest is over: a freed suspect may still be running when the next arrest is due.
    Task<> StartArrest();
    std::vector<GameUnit*> FreeUnits() const;
    void Finish(bool won);

    std::vector<Handle<GameUnit>> _polices;
    Handle<GameUnit> _current;
    CompositeDisposable _watches;
    bool _won = false;
};

// The bar of the police car's tap health.
class PoliceFloatingViewAbility : public EventFloatingViewAbility<PoliceFloatingView> {
    REFLECTED(PoliceFloatingViewAbility, EventFloatingViewAbility<PoliceFloatingView>)

public:
    // Only while the ability is on.
    void SetBarValue(float value);

private:
    void OnViewCreated(PoliceFloatingView& view) override { view.SetBarValue(0); }
};

// The arrest on one police unit, on while it carries PoliceActivatedMarker: the car drives in, two policemen get out,
// one covers the suspect while the other cuffs him, both lead him to the car, and it drives off the way it came.
// Its waits are real time.
class PoliceWayAbility : public Ability<GameUnit> {
    REFLECTED(PoliceWayAbility, Ability<GameUnit>)

public:
    // The car stands and the suspect is not in it yet.
    bool CanTap() const { return _canTap; }
    // The player has freed the suspect; the arrest stops at its next step.
    void SetCompleted() { _completed = true; }

    Handle<Character> PoliceCar;
    Handle<Character> LeftPoliceman;
    Handle<Character> RightPoliceman;
    Handle<Character> Suspected;

private:
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void Fade(float alpha, float duration);
    void ShowCharacters(bool shown);
    void ResetAnimations();
    void OnStop();
    Task<> Handcuff();
    Task<> Arrest();
    void OnDeparted();

    std::vector<Handle<Transform>> _waypoints;
    Handle<Transform> _leftPolicemanPoint;
    Handle<Transform> _rightPolicemanPoint;
    Handle<Transform> _suspectedPoint;
    Handle<Transform> _suspectedStartPoint;

    Handle<FadeAbility> _fadeAbility;
    Handle<MoveAlongPathBehaviour> _carPath;
    Handle<MoveToTargetBehaviour> _leftMove;
    Handle<MoveToTargetBehaviour> _suspectMove;
    float _alpha = 0;
    Tween _alphaTween;
    CompositeDisposable _steps;
    bool _canTap = false;
    bool _completed = false;
    bool _arresting = false;
};

// The player's side of the arrest: while the car stands, each tap on it takes one of maxHealth, and the last one
// frees the suspect, who runs off; once he is away, a chest drops at the car.
class PoliceHealthAbility : public Ability<GameUnit>, public IModifier<float> {
    REFLECTED(PoliceHealthAbility, Ability<GameUnit>)

public:
    static constexpr const char* Placement = "CoreEvent_Police";

    float ModifyValue(float value) override { return _runawayModificator * value; }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnTap();
    void OnEscaped();

    int _maxHealth = 6;
    float _runawayModificator = 3;
    Handle<TapHandleCharacterAbility> _tapAbility;
    Handle<Transform> _suspectedRunawayPoint;
    Handle<EventButtonFloatingViewAbility> _callToTap;
    const AudioTrack* _tapTrack = nullptr;
    Handle<SceneObject> _tapEffect;  // a template

    Injected<IAudioManager> _audioManager;
    Handle<PoliceFloatingViewAbility> _barView;
    Handle<PoliceWayAbility> _way;
    int _tapHealth = 3;
    CompositeDisposable _tapDisposable;
    CompositeDisposable _stepDisposable;
    Subscription _callSubscription;
};

}  // namespace cr
