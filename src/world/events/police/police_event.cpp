/*
 * Plays the street arrest and decides whether the player wins it. The execute ability puts
 * PoliceActivatedMarker on a free unit and then only listens: PoliceCompleteMarker appearing means
 * a win, the activated marker going first means a loss. On the unit, the way ability runs the
 * arrest as a chain in which each finished move starts the next, while the health ability counts
 * taps and can cut the chain short through SetCompleted. Behaviours are paused and resumed by
 * adding and removing deactivators, so whoever adds one has to remove it with the same owner.
 */
#include "world/events/police/police_event.h"

#include <algorithm>

#include "app/audio/audio_track.h"
#include "app/audio/i_audio_manager.h"
#include "app/lifecycle/i_object_creator.h"
#include "engine/animation/animator.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "world/characters/animation/animation_ability.h"
#include "world/characters/behaviours/move_along_path_behaviour.h"
#include "world/characters/behaviours/move_to_target_behaviour.h"
#include "world/characters/character.h"
#include "world/characters/cosmetics/tap_handle_character_ability.h"
#include "world/characters/movement/move_to_target_ability.h"
#include "world/characters/view/fade_ability.h"
#include "world/events/launch/event_markers.h"
#include "world/events/rewards/spawn_reward_ability.h"

namespace cr {
namespace {

constexpr float AppearSeconds = 0.25f;
constexpr float TurnSeconds = 0.5f;
constexpr float BoardSeconds = 1;
// ResetAnimations lowers exactly these flags, so a flag newly raised through SetFlag has to be
// listed here too, or it stays up into the next arrest.
constexpr const char* Flags[] = {"Pistol", "Crouch", "Mirror", "Hand", "CarEnter", "RunAway"};

// Does nothing when the character, its animation ability or its animator is missing, so callers
// need no checks of their own.
void SetFlag(Character* character, const char* flag, bool value = true) {
    const auto* animation = character ? character->GetAbility<AnimationAbility>() : nullptr;
    if (Animator* animator = animation ? animation->Animator() : nullptr) {
        animator->SetBool(flag, value);
    }
}

// Turns the character to face along a direction, level.
void TurnTo(Character* character, Vec3 direction) {
    direction.y = 0;
    // Two figures on the same spot, or one right above the other, give no level direction, and
    // normalizing a zero vector would yield NaNs.
    if (!character || glm::length(direction) < 1e-4f) {
        return;
    }
    // In its default right-handed form quatLookAt points local -Z along its argument, so the
    // negated direction leaves local +Z, the figure's front, facing the target.
    TweenRotation(character->GetTransform(), glm::quatLookAt(-glm::normalize(direction), Vec3(0, 1, 0)), TurnSeconds);
}

}  // namespace

DESCRIBE(PoliceInteractiveEventConfig) {
    FIELD(QuestIcon);
    FIELD(RewardMultiplier);
}

void PoliceInteractiveEventConfig::ConfigureFromRemote(const InteractiveEventOnlineData& data) {
    InteractiveEventConfig::ConfigureFromRemote(data);
    // Overwrites the configured multiplier unconditionally; the field's own value holds only until
    // remote data is applied.
    RewardMultiplier = data.RewardMultiplier;
}

DESCRIBE(PoliceInteractiveEventsExecuteAbility) {
    FIELD(_polices);
}

DESCRIBE(PoliceFloatingViewAbility) {}

DESCRIBE(PoliceWayAbility) {
    FIELD(_waypoints);
    FIELD(PoliceCar).Required();
    FIELD(LeftPoliceman).Required();
    FIELD(RightPoliceman).Required();
    FIELD(Suspected).Required();
    FIELD(_leftPolicemanPoint).Required();
    FIELD(_rightPolicemanPoint).Required();
    FIELD(_suspectedPoint).Required();
    FIELD(_suspectedStartPoint).Required();
}

DESCRIBE(PoliceHealthAbility) {
    FIELD(_maxHealth);
    FIELD(_runawayModificator);
    FIELD(_tapAbility).Required();
    FIELD(_suspectedRunawayPoint).Required();
    FIELD(_callToTap).Optional();
    FIELD(_tapTrack);
    FIELD(_tapEffect).Optional();
}

// Answers with the type of the ability that runs the event, not with the config's own type.
const cr::Type& PoliceInteractiveEventConfig::Type() const {
    return PoliceInteractiveEventsExecuteAbility::StaticType();
}

// Each launch watches its own unit and reports once: a later arrest on the same unit starts with no watch of the
// one before.
void PoliceInteractiveEventsExecuteAbility::Launch() {
    _watches.Dispose();
    _won = false;
    // With no unit at all FreeUnits would stay empty and StartArrest would wait forever without a
    // word.
    Require(std::ranges::any_of(_polices, [](const Handle<GameUnit>& unit) { return bool(unit); }),
            "The police event has no police units");
    // Not awaited: Launch returns at once, though the arrest may begin much later, when a unit
    // comes free.
    StartArrest();
}

// A unit counts as free while it lacks PoliceActivatedMarker. The raw pointers are a snapshot for
// immediate use and should not be kept across a co_await.
std::vector<GameUnit*> PoliceInteractiveEventsExecuteAbility::FreeUnits() const {
    std::vector<GameUnit*> units;
    for (const Handle<GameUnit>& unit : _polices) {
        if (unit && !unit->GetAbility<PoliceActivatedMarker>()) {
            units.push_back(unit.Get());
        }
    }
    return units;
}

Task<> PoliceInteractiveEventsExecuteAbility::StartArrest() {
    co_await Until([this] { return !FreeUnits().empty(); });
    // Collected again after the wait, since the condition above only tested its list; no
    // suspension lies between the two, so the list is not empty here.
    const std::vector<GameUnit*> units = FreeUnits();
    GameUnit& unit = *GameRandom().Pick(units);
    _current = &unit;
    // Claims the unit: from here FreeUnits skips it until the arrest removes the marker.
    unit.AddAbility<PoliceActivatedMarker>();
    unit.AbilityAdded
        .AddListener(this,
                     [this](AbilityBase& ability) {
                         if (ability.Is<PoliceCompleteMarker>()) {
                             Finish(true);
                         }
                     })
        .AddTo(_watches);
    unit.AbilityRemoved
        .AddListener(this,
                     [this](AbilityBase& ability) {
                         // After a win this watch is already gone, so the marker that OnEscaped
                         // removes later does not turn the win into a loss.
                         if (ability.Is<PoliceActivatedMarker>()) {
                             Finish(false);
                         }
                     })
        .AddTo(_watches);
}

// Drops the watches first, so that nothing done to the markers below can report a second ending.
// The result is stored before OnComplete is raised, because its listeners may ask IsWon.
void PoliceInteractiveEventsExecuteAbility::Finish(bool won) {
    _watches.Dispose();
    _won = won;
    for (const Handle<GameUnit>& unit : _polices) {
        if (unit) {
            // Left in place, the marker would keep the next win on this unit from showing up as a
            // newly added ability.
            unit->RemoveAbility<PoliceCompleteMarker>();
        }
    }
    OnComplete.Invoke();
}

void PoliceFloatingViewAbility::SetBarValue(float value) {
    if (IsActive()) {
        Instance().SetBarValue(value);
    }
}

// Caches the behaviours and leaves the scene empty: car parked, invisible and switched off,
// figures hidden. The right policeman needs no walking behaviour, as he is only placed, turned and
// slid.
void PoliceWayAbility::Initialize() {
    _fadeAbility = PoliceCar->GetAbility<FadeAbility>();
    _carPath = PoliceCar->GetAbility<MoveAlongPathBehaviour>();
    _leftMove = LeftPoliceman->GetAbility<MoveToTargetBehaviour>();
    _suspectMove = Suspected->GetAbility<MoveToTargetBehaviour>();
    Require(_fadeAbility && _carPath && _leftMove && _suspectMove,
            "The police need a car that fades and drives, and a policeman and a suspect who walk");
    _carPath->AddDeactivator(this);
    ShowCharacters(false);
    PoliceCar->GetObject().SetActive(false);
    Fade(0, 0);
}

// The running fade is killed so that two tweens never write the alpha together. Since _alpha
// follows every step, a new fade starts from what is on screen: one interrupted at 0.4 goes from
// 0.4 to its target. A duration of zero or less applies the alpha at once.
void PoliceWayAbility::Fade(float alpha, float duration) {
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

void PoliceWayAbility::ShowCharacters(bool shown) {
    LeftPoliceman->GetObject().SetActive(shown);
    RightPoliceman->GetObject().SetActive(shown);
    Suspected->GetObject().SetActive(shown);
}

// The figures keep their animator between arrests, so the flags of the last one are lowered first.
void PoliceWayAbility::ResetAnimations() {
    for (Character* character : {LeftPoliceman.Get(), RightPoliceman.Get(), Suspected.Get()}) {
        for (const char* flag : Flags) {
            SetFlag(character, flag, false);
        }
    }
}

// Starts the arrest from a clean state, whatever the last one left behind. Only the car and the
// suspect appear now; the policemen follow in OnStop.
void PoliceWayAbility::OnActivated() {
    _completed = false;
    _arresting = false;
    _canTap = false;
    _steps.Dispose();
    if (auto* health = GetAbility<PoliceHealthAbility>()) {
        // Holds back the tap counting and its bar while the car is driving; OnStop lets them go.
        health->AddDeactivator(this);
    }
    PoliceCar->GetObject().SetActive(true);
    Fade(1, AppearSeconds);
    // The jump to the first waypoint matters because the car may still stand where the last arrest
    // ended. Without waypoints it stays where it is.
    if (!_waypoints.empty()) {
        PoliceCar->SetPosition(_waypoints.front()->Position());
        PoliceCar->GetTransform().SetRotation(_waypoints.front()->Rotation());
    }
    _carPath->RemoveDeactivator(this);
    _carPath->SetWaypoints(_waypoints, false);
    // Kept in _steps, which OnStop disposes, so the drive back, using the same Completed event,
    // does not run OnStop again.
    _carPath->Completed.AddListener(this, &PoliceWayAbility::OnStop).AddTo(_steps);
    ResetAnimations();
    Suspected->GetObject().SetActive(true);
    Suspected->SetPosition(_suspectedStartPoint->Position());
    Suspected->GetTransform().SetRotation(_suspectedStartPoint->Rotation());
    // Pins the suspect to his start point until the cuffs are on, so OnStop can aim the left
    // policeman at a target that stands still.
    _suspectMove->AddDeactivator(this);
    _leftMove->RemoveDeactivator(this);
}

// The car has arrived: taps begin to count, and the policemen are set at their points, which serve
// later as the places where they board.
void PoliceWayAbility::OnStop() {
    if (auto* health = GetAbility<PoliceHealthAbility>()) {
        health->RemoveDeactivator(this);
    }
    _carPath->AddDeactivator(this);
    _steps.Dispose();
    _canTap = true;
    for (auto [policeman, point] : {std::pair{LeftPoliceman.Get(), _leftPolicemanPoint.Get()},
                                    std::pair{RightPoliceman.Get(), _rightPolicemanPoint.Get()}}) {
        policeman->SetPosition(point->Position());
        policeman->GetTransform().SetRotation(point->Rotation());
        policeman->GetObject().SetActive(true);
    }
    SetFlag(LeftPoliceman, "Pistol");
    SetFlag(RightPoliceman, "Pistol");
    SetFlag(RightPoliceman, "Crouch");
    SetFlag(RightPoliceman, "Mirror");
    SetFlag(Suspected, "Pistol");
    TurnTo(RightPoliceman, Suspected->Position() - RightPoliceman->Position());
    // The target is the suspect's position at this moment; it is not followed.
    _leftMove->SetWaypoints(Suspected->Position());
    _leftMove->Completed.AddListener(this, [this] { Handcuff(); }).AddTo(_steps);
}

// Runs when the left policeman reaches the suspect. His hand goes up after 1 second, the suspect's
// after 2, and both set off after 4, unless the player has freed the suspect by then.
Task<> PoliceWayAbility::Handcuff() {
    _steps.Dispose();
    if (_completed) {
        co_return;
    }
    _leftMove->AddDeactivator(this);
    // The suspect takes the policeman's own heading, so both face the same way.
    TurnTo(Suspected, LeftPoliceman->GetTransform().Forward());
    co_await DelayUnscaled(1);
    SetFlag(LeftPoliceman, "Hand");
    co_await DelayUnscaled(1);
    SetFlag(Suspected, "Hand");
    co_await DelayUnscaled(2);
    // Checked again because taps still count during the waits, and a freed suspect must not be
    // sent back to the car.
    if (_completed) {
        co_return;
    }
    _suspectMove->RemoveDeactivator(this);
    _leftMove->RemoveDeactivator(this);
    _leftMove->SetWaypoints(_leftPolicemanPoint->Position());
    _suspectMove->SetWaypoints(_suspectedPoint->Position());
    // Both walks report to Arrest, as either may end first; the earlier call finds the other walk
    // unfinished and returns.
    _leftMove->Completed.AddListener(this, [this] { Arrest(); }).AddTo(_steps);
    _suspectMove->Completed.AddListener(this, [this] { Arrest(); }).AddTo(_steps);
}

Task<> PoliceWayAbility::Arrest() {
    // Comes before the other checks because a freed suspect's run uses the same behaviour, and its
    // end would otherwise reach this step as if he had come to the car.
    if (_completed) {
        _steps.Dispose();
        co_return;
    }
    if (!_leftMove->IsComplete() || !_suspectMove->IsComplete() || _arresting) {
        co_return;
    }
    // Set before the first wait, so a further Completed event cannot start a second boarding.
    _arresting = true;
    _steps.Dispose();
    _leftMove->AddDeactivator(this);
    _suspectMove->AddDeactivator(this);
    // From here the outcome is settled: OnTap ignores the player while the figures board.
    _canTap = false;
    const Vec3 carFacing = PoliceCar->GetTransform().Forward();
    for (Character* character : {Suspected.Get(), LeftPoliceman.Get(), RightPoliceman.Get()}) {
        SetFlag(character, "CarEnter");
        TurnTo(character, carFacing);
    }
    // Half a second, the length of the turn started above, so the figures face along the car
    // before they slide to their places.
    co_await DelayUnscaled(0.5);
    TweenPosition(Suspected->GetTransform(), _suspectedPoint->Position(), BoardSeconds);
    TweenPosition(LeftPoliceman->GetTransform(), _leftPolicemanPoint->Position(), BoardSeconds);
    TweenPosition(RightPoliceman->GetTransform(), _rightPolicemanPoint->Position(), BoardSeconds);
    co_await DelayUnscaled(BoardSeconds);
    ShowCharacters(false);
    // The same waypoints reversed: a car that came by A, B, C leaves by C, B, A.
    std::vector<Handle<Transform>> back(_waypoints.rbegin(), _waypoints.rend());
    _carPath->SetWaypoints(back, false);
    _carPath->RemoveDeactivator(this);
    _carPath->Completed.AddListener(this, &PoliceWayAbility::OnDeparted).AddTo(_steps);
}

void PoliceWayAbility::OnDeparted() {
    _steps.Dispose();
    // Removing the marker is what reports the loss to the execute ability; it also makes the unit
    // free again.
    Unit().RemoveAbility<PoliceActivatedMarker>();
}

// Whatever became of the arrest, nobody is left standing in the street, and the walks are free for the next one.
void PoliceWayAbility::OnDeactivated() {
    _steps.Dispose();
    _canTap = false;
    // A Handcuff still in its waits sees this when it resumes and stops there.
    _completed = true;
    // During destruction the car and the figures may already be gone, so nothing below may touch
    // them.
    if (IsBeingDestroyed()) {
        return;
    }
    _carPath->AddDeactivator(this);
    _leftMove->RemoveDeactivator(this);
    _suspectMove->RemoveDeactivator(this);
    _alphaTween.Kill();
    // Same tween as in Fade, built here because the objects may be switched off only once it has
    // ended; sooner, and they would vanish without fading.
    _alphaTween = TweenValue(this, _alpha, 0.0f, AppearSeconds, [this](float value) {
                      _alpha = value;
                      if (_fadeAbility) {
                          _fadeAbility->SetAlpha(value);
                      }
                  }).OnComplete([this] {
        PoliceCar->GetObject().SetActive(false);
        ShowCharacters(false);
    });
}

// Becomes active when the car stops. Refills the tap health and empties the bar, and listens to
// both the car and the optional call-to-tap button, which lead to the same OnTap.
void PoliceHealthAbility::OnActivated() {
    _barView = GetAbility<PoliceFloatingViewAbility>();
    _way = GetAbility<PoliceWayAbility>();
    if (_barView) {
        _barView->RemoveDeactivator(this);
        _barView->SetBarValue(0);
    }
    _tapAbility->RemoveDeactivator(this);
    _tapAbility->OnTapHandled.AddListener(this, &PoliceHealthAbility::OnTap).AddTo(_tapDisposable);
    if (_callToTap) {
        _callToTap->Clicked.AddListener(this, &PoliceHealthAbility::OnTap).AddTo(_tapDisposable);
        _callToTap->RemoveDeactivator(this);
    }
    _tapHealth = _maxHealth;
}

void PoliceHealthAbility::OnDeactivated() {
    _tapAbility->AddDeactivator(this);
    if (_callToTap) {
        _callToTap->AddDeactivator(this);
    }
    if (_barView) {
        _barView->AddDeactivator(this);
    }
    _tapDisposable.Dispose();
}

void PoliceHealthAbility::OnTap() {
    // The health check ignores extra taps once the suspect is free, since CanTap stays true while
    // he runs.
    if (!_way || !_way->CanTap() || _tapHealth <= 0) {
        return;
    }
    if (_tapTrack) {
        _audioManager->PlayOneShot(_tapTrack);
    } else {
        Log::Error("Tap Track is null: " + GetObject().Name());
    }
    if (_tapEffect) {
        Service<IObjectCreator>().Instantiate(*_tapEffect, nullptr, _way->PoliceCar->Position());
    }
    _tapHealth -= 1;
    if (_barView) {
        // The bar fills as the health falls: with a maximum of 6 the first tap leaves 5 and shows
        // about 0.17, the third shows 0.5, the last 1. The casts avoid integer division, which
        // would give 0 for every value below the maximum.
        _barView->SetBarValue(1 - static_cast<float>(_tapHealth) / static_cast<float>(_maxHealth));
    }
    if (_callToTap) {
        // The prompt has done its work after the first counted tap.
        _callToTap->AddDeactivator(this);
    }
    if (_tapHealth > 0) {
        return;
    }
    if (_barView) {
        _barView->AddDeactivator(this);
    }
    _tapAbility->AddDeactivator(this);
    _way->LeftPoliceman->GetObject().SetActive(false);
    _way->RightPoliceman->GetObject().SetActive(false);
    // Set before the win is announced and the run begins, so the steps still pending in the way
    // ability back out rather than fight over the suspect.
    _way->SetCompleted();
    // The execute ability hears this and reports the win now, while the suspect is still running.
    // The activated marker stays until OnEscaped, which keeps the unit from being picked
    // meanwhile.
    Unit().AddAbility<PoliceCompleteMarker>();
    Character& suspect = *_way->Suspected;
    SetFlag(&suspect, "Hand", false);
    SetFlag(&suspect, "RunAway");
    auto* run = suspect.GetAbility<MoveToTargetBehaviour>();
    if (!run) {
        return;
    }
    // The suspect's walk is held in the way ability's name, so the release has to name it too.
    run->RemoveDeactivator(_way.Get());
    run->SetWaypoints(_suspectedRunawayPoint->Position());
    _stepDisposable.Dispose();
    run->Completed.AddListener(this, &PoliceHealthAbility::OnEscaped).AddTo(_stepDisposable);
    if (auto* walk = suspect.GetAbility<MoveToTargetAbility>()) {
        // Passes this object as the modifier, so ModifyValue multiplies his speed: by the default
        // 3, a speed of 2 becomes 6.
        walk->AddSpeedModificator(*this);
    }
}

// The suspect runs at his own pace again at the next arrest.
void PoliceHealthAbility::OnEscaped() {
    _stepDisposable.Dispose();
    if (auto* walk = _way->Suspected->GetAbility<MoveToTargetAbility>()) {
        walk->RemoveSpeedModificator(*this);
    }
    // Read before the marker goes, because its removal shuts the arrest down; the chest then drops
    // where the car stood.
    const Vec3 carPosition = _way->PoliceCar->Position();
    Unit().RemoveAbility<PoliceActivatedMarker>();
    if (auto* reward = GetAbility<SpawnRewardAbility>()) {
        reward->SpawnReward(carPosition, Placement);
    }
}

}  // namespace cr
