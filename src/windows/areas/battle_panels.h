#pragma once

#include <memory>

#include "engine/localization/localized_string.h"
#include "framework/filters/unit_filter.h"
#include "framework/lifetime/lifetime_behaviour.h"
#include "framework/updates/updatable.h"

namespace cr {

class Button;
class Character;
class IUnitManager;
class Label;
class LocationBattleAbility;
class LocationUnit;
class ITutorialManager;
class IWindowManager;
class ProgressBar;
class StorageBattleAbility;

// The battle marker of the main screen: up while rivals are in the streets, with a button that shows the fight.
class BattleScreenInfo : public LifetimeBehaviour {
    REFLECTED(BattleScreenInfo, LifetimeBehaviour)

public:
    // Flies the camera between the nearest worker and rival.
    void FocusBattle();

private:
    void Construct() override;
    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }
    void UpdateBattleFrame();

    Handle<SceneObject> _battlePanel;
    Handle<Button> _showFightButton;
    Injected<IUnitManager> _unitManager;
    std::shared_ptr<UnitFilter<Character>> _workers;
    std::shared_ptr<UnitFilter<Character>> _enemies;
    CompositeDisposable _disposable;
};

// The countdown to the next wave of the location's waves, with a mark that one is on its way.
class AttackTimerPanel : public Component, public IUpdatable {
    REFLECTED(AttackTimerPanel, Component)

private:
    void OnFirstFrame() override;
    void OnDestroyed() override { DisableUpdates(); }
    void OnUpdate() override;
    void Take(LocationUnit& location);

    Handle<SceneObject> _attackTimer;
    Handle<ProgressBar> _attackProgress;
    Handle<Label> _attackTimeText;
    Handle<SceneObject> _attackNotification;
    Injected<IUnitManager> _unitManager;
    Handle<LocationBattleAbility> _battleAbility;
    bool _attackIsSoon = false;
    Subscription _locationWait;
};

// The countdown to the next storage wave. A minute before the wave it opens the warning, which reveals the countdown
// as it goes; a location without storage waves has no use for the panel and removes it.
class LocationBattleTimerPanel : public Component, public IUpdatable {
    REFLECTED(LocationBattleTimerPanel, Component)

public:
    void OnLocationInitialize(LocationUnit& location);
    // With whether the warning should pop up; the countdown runs only while a wave is awaited.
    void CheckActive(bool isViewPopup);
    void ChangeView(bool isShown);
    // Whether a wave is still awaited, so that the countdown means something.
    bool IsCounting() const;

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void OnUpdate() override;

    Handle<SceneObject> _attackTimer;
    Handle<ProgressBar> _attackProgress;
    Handle<Label> _attackTimeText;
    LocalizedString _attackKey;
    Injected<IUnitManager> _unitManager;
    Injected<IWindowManager> _windowManager;
    Injected<ITutorialManager> _tutorialManager;
    Handle<StorageBattleAbility> _battleAbility;
    CompositeDisposable _disposable;
    std::string _label;  // the translated key, taken once
};

}  // namespace cr
