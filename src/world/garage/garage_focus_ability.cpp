/*
 * Turns a tap on the garage into a chain of awaited steps: sound, camera flight, scouting map,
 * garage window. Closing the map runs the way back through Unfocus. Two disposables hold the
 * listeners: one lives as long as the ability is active, the other as long as the opened map is
 * being watched.
 */
#include "world/garage/garage_focus_ability.h"

#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "engine/scene/transform.h"
#include "framework/filters/unit_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/garage/garage_window.h"
#include "windows/scouting/scouting_window.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_unit.h"
#include "world/game_unit/tap_handle_ability.h"

namespace cr {

DESCRIBE(GarageFocusAbility) {
    FIELD(focusPoint).Optional();
    FIELD(isOverrideZoom);
    FIELD(overrideZoom);
}

void GarageFocusAbility::OnActivated() {
    Base::OnActivated();
    _camera = _unitManager->GetUnit<CameraUnit>();
    // The fallback is written into the field itself, so later flights aim at the unit as if the
    // template had named it.
    if (!focusPoint) {
        focusPoint = &Unit().GetTransform();
    }
    if (auto* tap = GetAbility<TapHandleAbility>()) {
        tap->TapHandledAction.AddListener(this, [this] { Focus(); }).AddTo(_disposable);
    }
}

void GarageFocusAbility::OnDeactivated() {
    _disposable.Dispose();
    Base::OnDeactivated();
}

Task<> GarageFocusAbility::Focus() {
    // The lookup on activation may have found no camera, so it is repeated when one is needed.
    if (!_camera) {
        _camera = _unitManager->GetUnit<CameraUnit>();
    }
    // Taps that come while the camera flies or the windows open would open them twice.
    if (_isFocusing || !CameraExtensions::CanFocus(_camera.Get())) {
        co_return;
    }
    // Set before the first co_await and cleared after the last, so a tap that arrives in between
    // returns early with no second sound or flight.
    _isFocusing = true;
    _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().OpenWindow);
    co_await FocusCamera();
    co_await OpenWindows();
    _isFocusing = false;
}

Task<> GarageFocusAbility::FocusCamera() {
    if (!_camera) {
        _camera = _unitManager->GetUnit<CameraUnit>();
    }
    // Checked again although Focus has checked, because this method is public and can be called on
    // its own.
    if (!CameraExtensions::CanFocus(_camera.Get())) {
        return {};
    }
    const Vec3 target = focusPoint ? focusPoint->Position() : Unit().GetTransform().Position();
    // The zoom field counts only with its switch on: with the default of 30, the call gets 30 when
    // isOverrideZoom is true and -1 when it is false.
    return CameraExtensions::Focus(_camera.Get(), target, ScreenPoint::Center, isOverrideZoom ? overrideZoom : -1.0f,
                                   true);
}

Task<> GarageFocusAbility::UnfocusCamera() {
    if (!_camera || !CameraExtensions::CanFocus(_camera.Get())) {
        return {};
    }
    return CameraExtensions::Unfocus(_camera.Get());
}

Task<> GarageFocusAbility::OpenWindows() {
    // A second tap while the map is up has nothing more to open.
    if (_windowManager->TryGetWindow<ScoutingWindow>()) {
        co_return;
    }
    ScoutingWindow* map = co_await _windowManager->Open<ScoutingWindow>();
    if (map) {
        // The old listener goes before the new one is added; two of them would run Unfocus twice
        // for one closing.
        _windowDisposable.Dispose();
        map->ClosedAction().AddListener(this, [this] { Unfocus(); }).AddTo(_windowDisposable);
    }
    if (!_windowManager->TryGetWindow<GarageWindow>()) {
        co_await _windowManager->Open<GarageWindow>();
    }
}

Task<> GarageFocusAbility::Unfocus() {
    _windowDisposable.Dispose();
    // The garage that came up with the map goes with it, and the city is the player's again.
    if (_windowManager->TryGetWindow<GarageWindow>()) {
        // The closing is not awaited, so the camera's return does not wait for it.
        static_cast<void>(_windowManager->Close<GarageWindow>());
    }
    co_await UnfocusCamera();
}

}  // namespace cr
