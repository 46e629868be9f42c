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
    if (!_camera) {
        _camera = _unitManager->GetUnit<CameraUnit>();
    }
    if (!CameraExtensions::CanFocus(_camera.Get())) {
        co_return;
    }
    _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().OpenWindow);
    co_await CameraExtensions::Focus(_camera.Get(), focusPoint->Position(), ScreenPoint::Center,
                                     isOverrideZoom ? overrideZoom : -1.0f, true);
    co_await OpenWindows();
}

Task<> GarageFocusAbility::OpenWindows() {
    ScoutingWindow* map = co_await _windowManager->Open<ScoutingWindow>();
    if (map) {
        _windowDisposable.Dispose();
        map->ClosedAction().AddListener(this, [this] { Unfocus(); }).AddTo(_windowDisposable);
    }
    co_await _windowManager->Open<GarageWindow>();
}

Task<> GarageFocusAbility::Unfocus() {
    _windowDisposable.Dispose();
    if (CameraExtensions::CanFocus(_camera.Get())) {
        co_await CameraExtensions::Unfocus(_camera.Get());
    }
}

}  // namespace cr
