#pragma once

#include "world/characters/overlays/character_floating_view_ability.h"
#include "world/characters/overlays/character_overlay_views.h"

namespace cr {

class IAnalyticsManager;
class ILocationManager;
class Interactable;
class ProfitNumbers;
class RecoveryHealthAbility;
class Sprite;
class StatConfig;

// The ring of a worker at work, while the place's work-progress reaction holds it on.
class WorkProgressFloatingViewAbility : public CharacterFloatingViewAbility<WorkProgressFloatingCanvas>,
                                        public IActiveAbility {
    REFLECTED(WorkProgressFloatingViewAbility, CharacterFloatingViewAbility<WorkProgressFloatingCanvas>)

public:
    void Setup(const Interactable& interactable);
    // From 0 to 1.
    void UpdateProgress(float progress);

private:
    void OnViewCreated(WorkProgressFloatingCanvas&) override {}
};

// The sign of a worker in recovery. Only the first location has a hospital: elsewhere the ability removes itself the
// first time its overlay is made.
class DamageFloatingViewAbility : public CharacterFloatingViewAbility<WorkerFloatingCanvas>, public IActiveAbility {
    REFLECTED(DamageFloatingViewAbility, CharacterFloatingViewAbility<WorkerFloatingCanvas>)

public:
    // Hides the sign, as the work starts.
    void OnDeactive();

private:
    // Coming on shows nothing by itself: the recovery does.
    void OnActivated() override {}
    void Dispose() override;
    void OnViewCreated(WorkerFloatingCanvas& view) override;

    Injected<ILocationManager> _locationManager;
    Handle<RecoveryHealthAbility> _recoveryHealthAbility;
    CompositeDisposable _disposable;
};

// The bubble of a hungry worker, shown while the ability is on.
class CharacterHungerFloatingViewAbility : public CharacterFloatingViewAbility<CharacterHungerFloatingCanvas> {
    REFLECTED(CharacterHungerFloatingViewAbility, CharacterFloatingViewAbility<CharacterHungerFloatingCanvas>)

private:
    void OnViewCreated(CharacterHungerFloatingCanvas&) override {}
};

// An attacker's strength over its head while it is on, in the first location only. The overlay outlives the
// ability's going off, and goes with the ability.
class EnemyAttackViewAbility : public Ability<Character> {
    REFLECTED(EnemyAttackViewAbility, Ability<Character>)

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void Dispose() override;

    Injected<IUIManager> _uiManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<ILocationManager> _locationManager;
    Handle<Transform> _viewTarget;
    const UILayerConfig* _layer = nullptr;
    Handle<EnemyAttackCanvas> _viewPrefab;
    const StatConfig* _damageStatConfig = nullptr;
    Handle<EnemyAttackCanvas> _viewInstance;
};

// Pops up what the character has just earned.
class ProfitNumbersAbility : public Ability<Character> {
    REFLECTED(ProfitNumbersAbility, Ability<Character>)

public:
    // Without a UI root, nothing shows, and analytics hears why.
    void Init(double profit, const Sprite* icon);

private:
    Injected<IUIManager> _uiManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<IAnalyticsManager> _analyticsManager;
    Handle<ProfitNumbers> _profitNumbersPrefab;
    const UILayerConfig* _layer = nullptr;
};

}  // namespace cr
