/*
 * Stages the gang car attack: Launch marks the unit as active, OnActivated sends the car along the
 * waypoints, and OnUpdate alternates plain driving with slow stretches in which Shoot damages the
 * nearest business. Taps wear down _tapHealth, and the last one swaps in the wreck and calls
 * Complete. That adds the completion marker, which Launch's listener turns into OnComplete, while
 * HideCar still has to fade the wreck and remove the attack marks and the activated marker.
 * Listeners in _attackDisposable last for one attack; those in _disposable outlast it.
 */
#include "world/events/gang_attack/gang_attack_event.h"

#include "app/audio/audio_track.h"
#include "app/audio/i_audio_manager.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/business/business.h"
#include "economy/business/business_extensions.h"
#include "economy/business/states/business_state_machine.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/log.h"
#include "framework/filters/unit_filter.h"
#include "world/battles/business_attack_target_ability.h"
#include "world/characters/behaviours/move_along_path_behaviour.h"
#include "world/characters/character.h"
#include "world/characters/cosmetics/tap_handle_character_ability.h"
#include "world/characters/view/fade_ability.h"
#include "world/characters/waypoints/move_along_path_ability.h"
#include "world/events/launch/event_markers.h"
#include "world/events/rewards/spawn_reward_ability.h"

namespace cr {
namespace {

constexpr float AppearSeconds = 0.25f;
constexpr double WreckSeconds = 2;
constexpr double FadeSeconds = 0.25;
constexpr int ShotDamage = 2;

}  // namespace

DESCRIBE(GangAttackInteractiveEventConfig) {
    FIELD(QuestIcon);
    FIELD(RewardMultiplier);
}

void GangAttackInteractiveEventConfig::ConfigureFromRemote(const InteractiveEventOnlineData& data) {
    InteractiveEventConfig::ConfigureFromRemote(data);
    RewardMultiplier = data.RewardMultiplier;
}

DESCRIBE(GangAttackInteractiveEventExecuteAbility) {
    FIELD(_gangAttack).Required();
}

DESCRIBE(GangAttackFloatingViewAbility) {}

DESCRIBE(GangAttackAbility) {
    FIELD(_carStarPoint).Required();
    FIELD(_waypoints);
    FIELD(_gangCar).Required();
    FIELD(_smokeEffects);
    FIELD(_maxHealth);
    FIELD(_tapTrack);
    FIELD(_tapEffect).Optional();
    FIELD(_gang).Required();
    FIELD(_gangPoint).Required();
    FIELD(_tapHandleAbility).Required();
    FIELD(_attackCooldown);
    FIELD(_slowdownCooldown);
    FIELD(_callToTap).Optional();
    FIELD(_shotEffects);
    FIELD(_businessAttackTargetAbility).Required();
    FIELD(_normalCar).Required();
    FIELD(_explosionCar).Required();
}

const cr::Type& GangAttackInteractiveEventConfig::Type() const {
    return GangAttackInteractiveEventExecuteAbility::StaticType();
}

// The only ability that an attack adds to the unit is its completion marker, which is a signal and goes at once.
void GangAttackInteractiveEventExecuteAbility::Launch() {
    _watch.Dispose();
    _gangAttack->AddAbility<GangAttackActivatedMarker>();
    // Watching starts after the activated marker is on, since the watch ends at the first ability
    // added and would otherwise be spent on that marker.
    _watch = _gangAttack->AbilityAdded.AddListener(this, [this](AbilityBase& ability) {
        _watch.Dispose();
        if (ability.Is<GangAttackCompleteMarker>()) {
            _gangAttack->RemoveAbility<GangAttackCompleteMarker>();
            OnComplete.Invoke();
        }
    });
}

void GangAttackFloatingViewAbility::SetBarValue(float value) {
    if (IsActive()) {
        Instance().SetBarValue(value);
    }
}

void GangAttackAbility::Initialize() {
    _pathBehaviour = _gangCar->GetAbility<MoveAlongPathBehaviour>();
    _moveAbility = _gangCar->GetAbility<MoveAlongPathAbility>();
    _fadeAbility = _gangCar->GetAbility<FadeAbility>();
    _barView = GetAbility<GangAttackFloatingViewAbility>();
    Require(_pathBehaviour && _moveAbility && _fadeAbility, "The gang car needs a path, a path behaviour and a fade");
    _businesses = NewFilter<Business>().With<BusinessWorkersAssignAbility>().Build(_disposable);
    // This listener stays connected between attacks, so it has to check IsActive itself, unlike
    // the tap listener that OnActivated makes for one attack.
    if (_callToTap) {
        _callToTap->Clicked
            .AddListener(this,
                         [this] {
                             if (IsActive()) {
                                 OnTap();
                             }
                         })
            .AddTo(_disposable);
    }
    ResetObjects();
    Fade(0, 0);
}

void GangAttackAbility::ResetObjects() {
    _pathBehaviour->AddDeactivator(this);
    _gangCar->GetObject().SetActive(false);
    _gang->SetActive(false);
}

// Starts from the current _alpha, so a fade that cuts off another goes on without a jump: stopped
// at 0.4 on the way to 1, it runs from 0.4 to 0. Killing the old tween keeps two of them from
// writing the alpha in turn.
void GangAttackAbility::Fade(float alpha, float duration) {
    _alphaTween.Kill();
    if (duration <= 0) {
        _alpha = alpha;
        _fadeAbility->SetAlpha(alpha);
        return;
    }
    _alphaTween = TweenValue(this, _alpha, alpha, duration, [this](float value) {
        _alpha = value;
        if (_fadeAbility) {
            _fadeAbility->SetAlpha(value);
        }
    });
}

void GangAttackAbility::OnActivated() {
    // Lifts the block that the last tap of the previous attack put on the car's movement.
    _moveAbility->RemoveDeactivator(this);
    _speedFactor = 2;
    _explosionCar->SetActive(false);
    _normalCar->SetActive(true);
    if (_barView) {
        // The view has to come back on before the bar is reset, as SetBarValue ignores calls while
        // it is off.
        _barView->RemoveDeactivator(this);
        _barView->SetBarValue(0);
    }
    _tapHealth = _maxHealth;
    for (const Handle<SceneObject>& smoke : _smokeEffects) {
        if (smoke) {
            smoke->SetActive(false);
        }
    }
    Transform& car = _gangCar->GetTransform();
    car.SetPosition(_carStarPoint->Position());
    car.SetRotation(_carStarPoint->Rotation());
    _gangCar->GetObject().SetActive(true);
    Fade(1, AppearSeconds);
    _tapHandleAbility->OnTapHandled.AddListener(this, &GangAttackAbility::OnTap).AddTo(_attackDisposable);
    // The first waypoint replaces the start position but not the rotation, which still comes from
    // _carStarPoint.
    if (!_waypoints.empty()) {
        car.SetPosition(_waypoints.front()->Position());
    }
    // The path is handed over before the block is lifted, so the behaviour doesn't set off without
    // it.
    _pathBehaviour->SetWaypoints(_waypoints, true);
    _pathBehaviour->RemoveDeactivator(this);
    _gang->SetActive(true);
    if (_callToTap) {
        _callToTap->RemoveDeactivator(this);
    }
    EnableUpdates();
}

void GangAttackAbility::OnUpdate() {
    // The gang is put on _gangPoint by hand, and before the early return, so that it also follows
    // the car during plain driving.
    _gang->GetTransform().SetPosition(_gangPoint->Position());
    _gang->GetTransform().SetRotation(_gangPoint->Rotation());
    _slowdownTimer += DeltaTime();
    // One cycle lasts twice the cooldown. With _slowdownCooldown 4 the car just drives until the
    // timer reaches 4 and shoots from 4 to 8; at 8 the shots and the speed change are taken off
    // and the timer returns to 0.
    if (_slowdownTimer < _slowdownCooldown) {
        return;
    }
    ShowShots(true);
    _speedFactor = 0.25f;
    _moveAbility->AddSpeedModificator(*this);
    _attackTimer -= DeltaTime();
    if (_attackTimer <= 0) {
        Shoot();
        _attackTimer = _attackCooldown;
    }
    if (_slowdownTimer >= 2 * _slowdownCooldown) {
        ShowShots(false);
        _moveAbility->RemoveSpeedModificator(*this);
        _slowdownTimer = 0;
    }
}

void GangAttackAbility::Shoot() {
    std::vector<Business*> built;
    for (Business& business : *_businesses) {
        const auto* upgrade = business.GetAbility<BusinessUpgradeAbility>();
        if (upgrade && upgrade->Level() > 0) {
            built.push_back(&business);
        }
    }
    const Vec3 car = _gangCar->Position();
    // Squared distances sort in the same order as real ones and need no root. Equally distant
    // businesses keep their filter order.
    std::ranges::stable_sort(built, {}, [car](const Business* business) {
        const Vec3 offset = business->GetTransform().Position() - car;
        return glm::dot(offset, offset);
    });
    std::erase_if(built, [](const Business* business) {
        const auto* states = business->GetAbility<BusinessStateMachine>();
        return states && states->CurrentState() && states->CurrentState()->Is<BusinessConstructionState>();
    });
    if (built.empty()) {
        return;
    }
    Business& target = *built.front();
    auto* mark = target.GetAbility<BusinessAttackTargetAbility>();
    // Marks added here are recorded, so that HideCar removes them but leaves a mark that the
    // business already had. Later shots find the same mark and damage it further.
    if (!mark) {
        mark = &target.AddAbility(*_businessAttackTargetAbility);
        _addedTargets.emplace_back(*mark);
    }
    mark->Damage(ShotDamage);
}

void GangAttackAbility::ShowShots(bool shown) {
    for (const Handle<SceneObject>& shot : _shotEffects) {
        if (shot) {
            shot->SetActive(shown);
        }
    }
}

void GangAttackAbility::OnTap() {
    // The button's listener is still connected while the wreck is shown, so late taps have to end
    // here, or Complete would run again. A _maxHealth of 0 also stops here, before the division
    // below.
    if (_tapHealth <= 0) {
        return;
    }
    _tapHealth -= 1;
    if (_callToTap) {
        _callToTap->AddDeactivator(this);
    }
    if (!_smokeEffects.empty()) {
        // With _maxHealth 5 and 3 effects, the third tap gives 5 - 2 = 3, clamped to 2, so later
        // taps stay on the last effect.
        const int index = std::clamp(_maxHealth - _tapHealth, 0, static_cast<int>(_smokeEffects.size()) - 1);
        if (_smokeEffects[index]) {
            _smokeEffects[index]->SetActive(true);
        }
    }
    if (_barView) {
        // The casts avoid integer division: 4 of 5 left gives 1 - 0.8 = 0.2, and the last tap
        // gives 1.
        _barView->SetBarValue(1 - static_cast<float>(_tapHealth) / static_cast<float>(_maxHealth));
    }
    if (_tapTrack) {
        _audioManager->PlayOneShot(_tapTrack);
    } else {
        Log::Error("Tap Track is null: " + GetObject().Name());
    }
    if (_tapEffect) {
        Service<IObjectCreator>().Instantiate(*_tapEffect, nullptr, _gangCar->Position());
    }
    if (_tapHealth > 0) {
        return;
    }
    _speedFactor = 0;
    _normalCar->SetActive(false);
    _explosionCar->SetActive(true);
    if (_barView) {
        _barView->AddDeactivator(this);
    }
    ShowShots(false);
    _moveAbility->RemoveSpeedModificator(*this);
    _moveAbility->AddDeactivator(this);
    _attackDisposable.Dispose();
    Complete();
}

void GangAttackAbility::Complete() {
    Unit().AddAbility<GangAttackCompleteMarker>();
    _gang->SetActive(false);
    _pathBehaviour->AddDeactivator(this);
    // Not awaited, so the reward below doesn't wait for the 2.25 seconds that hiding takes.
    HideCar();
    _moveAbility->AddSpeedModificator(*this);
    if (auto* reward = GetAbility<SpawnRewardAbility>()) {
        reward->SpawnReward(_gangCar->Position(), Placement);
    }
}

// Real time, so that a changed game speed leaves the wreck on screen as long.
Task<> GangAttackAbility::HideCar() {
    co_await DelayUnscaled(WreckSeconds);
    Fade(0, static_cast<float>(FadeSeconds));
    // Waits as long as the fade lasts, so that the attack doesn't end with the car still partly
    // visible.
    co_await DelayUnscaled(FadeSeconds);
    try {
        // The exchange empties the member before the loop, so the next attack starts with an empty
        // list even if a removal throws. A mark that is already gone is passed over.
        for (const Handle<BusinessAttackTargetAbility>& mark : std::exchange(_addedTargets, {})) {
            if (mark) {
                mark->Unit().RemoveAbility(mark.Get());
            }
        }
    } catch (const std::exception& error) {
        // A failure is logged and goes no further, so the activated marker still comes off below.
        Log::Error(Format("HideCar catch error {0}", error.what()));
    }
    Unit().RemoveAbility<GangAttackActivatedMarker>();
}

// Repeats some of what the last tap has done, so that an attack ended in another way also loses
// its speed change and its listeners.
void GangAttackAbility::OnDeactivated() {
    _moveAbility->RemoveSpeedModificator(*this);
    DisableUpdates();
    _attackDisposable.Dispose();
    if (!IsBeingDestroyed()) {
        ResetObjects();
    }
}

}  // namespace cr
