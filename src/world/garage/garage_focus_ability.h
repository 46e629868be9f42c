#pragma once

#include "engine/core/disposable.h"
#include "engine/tasks/task.h"
#include "framework/units/ability.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class CameraUnit;
class IAudioManager;
class IConfigProvider;
class IUnitManager;
class IWindowManager;
class Transform;

// A tap on the garage flies the camera to it and opens the scouting map with the garage window over it; closing the
// map flies the camera back.
class GarageFocusAbility : public Ability<GameUnit> {
    REFLECTED(GarageFocusAbility, Ability<GameUnit>)

public:
    Task<> Focus();
    Task<> Unfocus();
    // Only the camera's flight to the garage, keeping the view to come back to; nothing while the camera is busy.
    Task<> FocusCamera();
    // Back to the view that FocusCamera kept.
    Task<> UnfocusCamera();

private:
    void OnActivated() override;
    void OnDeactivated() override;
    Task<> OpenWindows();

    Handle<Transform> focusPoint;  // the unit itself when left out
    bool isOverrideZoom = false;
    float overrideZoom = 30;
    Injected<IConfigProvider> _configProvider;
    Injected<IUnitManager> _unitManager;
    Injected<IWindowManager> _windowManager;
    Injected<IAudioManager> _audioManager;
    Handle<CameraUnit> _camera;
    CompositeDisposable _disposable;
    // The map's close listener: one at a time, however often the garage is tapped.
    CompositeDisposable _windowDisposable;
    bool _isFocusing = false;
};

}  // namespace cr
