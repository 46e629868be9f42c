#pragma once

#include "economy/business/business.h"
#include "engine/core/disposable.h"
#include "engine/tasks/task.h"

namespace cr {

class CameraUnit;
class IAudioManager;
class IConfigProvider;
class IUnitManager;
class IWindowManager;
class Transform;

// The player's way into a business: a tap flies the camera onto the building and opens the window that fits its
// state. Windows, quest hints and scripted steps call Focus too.
class BusinessFocusAbility : public Ability<Business> {
    REFLECTED(BusinessFocusAbility, Ability<Business>)

public:
    // True when a focus flight has finished, false when an unfocus has.
    DisposableAction<bool> ChangeFocusAction;

    // The point the camera centres on: the business itself unless the template names one.
    Transform& FocusPoint() const;
    // The business's own zoom, or -1 for the camera's default focus zoom.
    float Zoom() const { return _isOverrideZoom ? _overrideZoom : -1; }

    // Does nothing while the camera cannot focus (a flight is running, or there is no camera).
    Task<> Focus();
    Task<> Unfocus();

private:
    void OnActivated() override;
    void OnDeactivated() override;

    Task<> FocusMove(bool raiseChange, bool saveZoom);
    Task<> OpenBusinessPanel();

    Handle<Transform> _focusPoint;  // may be empty
    bool _isOverrideZoom = false;
    float _overrideZoom = 30;
    Handle<CameraUnit> _camera;
    CompositeDisposable _disposable;
    Injected<IConfigProvider> _configProvider;
    Injected<IUnitManager> _unitManager;
    Injected<IWindowManager> _windowManager;
    Injected<IAudioManager> _audioManager;
};

}  // namespace cr
