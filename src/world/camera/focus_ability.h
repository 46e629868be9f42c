#pragma once

#include "world/game_unit/game_unit.h"

namespace cr {

class CameraUnit;
class IUnitManager;

// Flies the world camera to its game unit when the unit is tapped or when asked, and tells of the flight.
class FocusAbility : public Ability<GameUnit> {
    REFLECTED(FocusAbility, Ability<GameUnit>)

public:
    // Raised by every attempt, also one that cannot go ahead, and once more by one that does.
    DisposableAction<> TryStartFocusAction;
    // Raised by a focus that reports changes.
    DisposableAction<> StartFocusAction;
    DisposableAction<> EndFocusAction;
    // True once a reporting focus has arrived, false once an unfocus has.
    DisposableAction<bool> ChangeFocusAction;

    // A forced zoom of -1 leaves the zoom to the unit: its own, or else the camera's.
    Task<> Focus(int forcedZoom, bool saveValues, bool reportChanges);
    Task<> Unfocus();

    const Transform& FocusPoint() const { return _focusPoint ? *_focusPoint : GetTransform(); }
    // -1 for the camera's own focus zoom.
    float Zoom() const { return _isOverrideZoom ? _overrideZoom : -1; }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    CameraUnit* Camera();

    Handle<Transform> _focusPoint;
    bool _isOverrideZoom = false;
    float _overrideZoom = 30;
    Injected<IUnitManager> _unitManager;
    Handle<CameraUnit> _camera;
    bool _isActive = false;
    CompositeDisposable _disposable;
};

}  // namespace cr
