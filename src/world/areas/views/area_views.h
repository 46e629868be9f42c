#pragma once

#include "world/areas/area.h"
#include "world/game_unit/game_unit.h"
#include "world/game_unit/i_tap_listener.h"

namespace cr {

class AreaFloatingCanvas;
class BaseBattleAbility;
class Collider;
class IObjectCreator;
class ISystemMessageManager;
class IUIManager;
class IWindowManager;
class UILayerConfig;

// Turns taps on an area into an event while it is active; while it is not, taps pass through.
class AreaTapHandleAbility : public Ability<Area>, public ITapListener {
    REFLECTED(AreaTapHandleAbility, Ability<Area>)

public:
    DisposableAction<> OnTapHandled;

    void OnTap() override;

private:
    void OnActivated() override { EnableCollider(true); }
    void OnDeactivated() override { EnableCollider(false); }
    void EnableCollider(bool enabled);

    Handle<Collider> _collider;
};

// A tap on the area, or on the marker over its ground, opens its raid window with the camera on the ground.
class AreaRaidViewAbility : public Ability<Area> {
    REFLECTED(AreaRaidViewAbility, Ability<Area>)

private:
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override { _disposable.Dispose(); }
    void OpenRaid(bool isFocusNeeded);

    Injected<IWindowManager> _windowManager;
    Handle<AreaTapHandleAbility> _tapHandleAbility;
    CompositeDisposable _disposable;
};

// Shows the roof while something holds the ability on.
class AreaRoofAbility : public Ability<Area> {
    REFLECTED(AreaRoofAbility, Ability<Area>)

private:
    void OnActivated() override;
    void OnDeactivated() override;

    Handle<SceneObject> _roof;
};

// The raid marker over a battle ground, made once and shown while the ground is on.
class RaidSquadFloatingViewAbility : public Ability<GameUnit> {
    REFLECTED(RaidSquadFloatingViewAbility, Ability<GameUnit>)

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void Dispose() override { _disposable.Dispose(); }
    void Destroy() override;

    const UILayerConfig* _layer = nullptr;
    Handle<AreaFloatingCanvas> _viewPrefab;
    Handle<Transform> _viewTarget;

    Injected<IUIManager> _uiManager;
    Injected<IObjectCreator> _objectCreator;
    Handle<AreaFloatingCanvas> _viewInstance;
    CompositeDisposable _disposable;
};

// Tells the player that a battle ground cannot be raided while an enemy wave is in the streets.
class ShowCantAttackSquadBattleAbility : public Ability<GameUnit> {
    REFLECTED(ShowCantAttackSquadBattleAbility, Ability<GameUnit>)

public:
    static constexpr const char* KEY_LOCALIZE_CANT_ATTACK = "Window.AreaRaidWindow.CanNotAttack";

private:
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override { _disposable.Dispose(); }
    void Show();

    Injected<ISystemMessageManager> _systemMessageManager;
    Handle<BaseBattleAbility> _battleAbility;
    CompositeDisposable _disposable;
};

}  // namespace cr
