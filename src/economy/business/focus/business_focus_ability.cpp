#include "economy/business/focus/business_focus_ability.h"

#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/configs/i_config_provider.h"
#include "economy/business/business_extensions.h"
#include "economy/business/focus/business_skip_view_ability.h"
#include "economy/business/focus/tap_handle_ability.h"
#include "economy/business/passive_income/business_passive_income_ability.h"
#include "economy/business/representation/business_representation_ability.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "engine/scene/transform.h"
#include "framework/filters/unit_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/business/business_passive_income_window.h"
#include "windows/business/business_unlock_window.h"
#include "windows/business/panel/business_conditions_window.h"
#include "windows/business/panel/business_upgrade_window.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_unit.h"

namespace cr {

DESCRIBE(BusinessFocusAbility) {
    FIELD(_focusPoint).Optional();
    FIELD(_isOverrideZoom);
    FIELD(_overrideZoom);
}

Transform& BusinessFocusAbility::FocusPoint() const {
    return _focusPoint ? *_focusPoint : Unit().GetTransform();
}

void BusinessFocusAbility::OnActivated() {
    Base::OnActivated();
    _camera = _unitManager->GetUnit<CameraUnit>();
    if (!_focusPoint) {
        _focusPoint = &Unit().GetTransform();
    }
    if (auto* tap = GetAbility<business::TapHandleAbility>()) {
        tap->OnTapHandled.AddListener(this, [this] { Focus(); }).AddTo(_disposable);
    }
}

void BusinessFocusAbility::OnDeactivated() {
    _disposable.Dispose();
    Base::OnDeactivated();
}

Task<> BusinessFocusAbility::Focus() {
    if (!_camera) {
        _camera = _unitManager->GetUnit<CameraUnit>();
    }
    // A second tap during a flight lands here and does nothing.
    if (!CameraExtensions::CanFocus(_camera.Get())) {
        co_return;
    }
    _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().OpenWindow);
    Business& business = Unit();
    // Passive income wins over every state.
    if (GetAbility<BusinessPassiveIncomeAbility>()) {
        co_await WhenAll({FocusMove(true, true), _windowManager->Open<BusinessPassiveIncomeWindow>(
                                                     BusinessPassiveIncomeWindow::Payload{&business})});
        co_return;
    }
    if (BusinessExtensions::CurrentStateIs<BusinessConstructionState>(business)) {
        // The view is not saved: the skip window's close brings the camera back to where the last saving focus left.
        Task<> opening;
        auto* skipView = GetAbility<BusinessSkipViewAbility>();
        if (!skipView || !skipView->TryOpenSkipWindow(opening)) {
            co_return;
        }
        co_await FocusMove(true, false);
        co_return;
    }
    auto* upgrade = GetAbility<BusinessUpgradeAbility>();
    if (!upgrade || upgrade->Level() != 0) {
        co_await WhenAll({FocusMove(true, true), OpenBusinessPanel()});
        co_return;
    }
    const auto* representation = GetAbility<BusinessRepresentationAbility>();
    if (upgrade->IsCompletedConditions() && representation && representation->IsActive()) {
        co_await WhenAll({FocusMove(true, true),
                          _windowManager->Open<BusinessUnlockWindow>(BusinessUnlockWindow::Payload{&business})});
        co_return;
    }
    co_await WhenAll({FocusMove(true, true),
                      _windowManager->Open<BusinessConditionsWindow>(BusinessConditionsWindow::Payload{&business})});
}

// An open panel is turned to this business and opens again, in place of a second panel.
Task<> BusinessFocusAbility::OpenBusinessPanel() {
    const BusinessUpgradeWindow::Payload payload{&Unit()};
    if (auto* panel = _windowManager->TryGetWindow<BusinessUpgradeWindow>()) {
        panel->Dispose();
        panel->Initialize(payload);
        co_await panel->PlayOpen();
        co_return;
    }
    co_await _windowManager->Open<BusinessUpgradeWindow>(payload);
}

Task<> BusinessFocusAbility::Unfocus() {
    if (CameraExtensions::CanFocus(_camera.Get())) {
        co_await CameraExtensions::Unfocus(_camera.Get());
    }
    ChangeFocusAction.Invoke(false);
}

// Every focus move here opens a window along the foot of the screen, so the business is shown above the centre, where
// its own panel leaves it in sight.
Task<> BusinessFocusAbility::FocusMove(bool raiseChange, bool saveZoom) {
    co_await CameraExtensions::Focus(_camera.Get(), FocusPoint().Position(), ScreenPoint::Top, Zoom(), saveZoom);
    if (raiseChange) {
        ChangeFocusAction.Invoke(true);
    }
}

}  // namespace cr
