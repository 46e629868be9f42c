/*
 * Shows a business's passive income timer as a fill and a text, and focuses the business when
 * pressed. Setup stores the handles and either binds at once or waits for the world camera; Bind
 * then starts the updates, and OnUpdate reads the ability afresh each frame.
 */
#include "windows/business/overlays/business_passive_income_floating_canvas.h"

#include "app/formatters/time_formatter.h"
#include "economy/business/business.h"
#include "economy/business/business_extensions.h"
#include "economy/business/passive_income/business_passive_income_ability.h"
#include "economy/business/passive_income/business_passive_income_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "framework/filters/unit_manager.h"
#include "ui/buttons/anim_view_ui_item.h"
#include "world/camera/camera_unit.h"

namespace cr {

DESCRIBE(BusinessPassiveIncomeFloatingCanvas) {
    FIELD(_incomeFillImage);
    FIELD(_timeText);
    FIELD(_viewClickBtn);
    FIELD(_animation).Optional();
}

void BusinessPassiveIncomeFloatingCanvas::Setup(Business& business, const Sprite*) {
    _unit = &business;
    _passiveIncomeAbility = business.GetAbility<BusinessPassiveIncomeAbility>();
    if (_unitManager->GetUnit<CameraUnit>()) {
        Bind();
    } else {
        _cameraWait = _unitManager->AddInitializedCallback<CameraUnit>(this, [this](CameraUnit&) {
            // The wait ends with the first camera, so Bind is not run again by a later one.
            _cameraWait.Dispose();
            Bind();
        });
    }
}

void BusinessPassiveIncomeFloatingCanvas::Bind() {
    _viewClickBtn->Clicked.AddListener(this, [this] {
        if (_unit) {
            BusinessExtensions::Focus(*_unit);
        }
    });
    EnableUpdates();
    // Fills in real values at once, so the template's placeholders are not seen for a frame.
    OnUpdate();
}

void BusinessPassiveIncomeFloatingCanvas::SetActiveView(bool isActive) {
    if (_animation) {
        _animation->ChangeActive(isActive);
    } else {
        GetObject().SetActive(isActive);
    }
}

void BusinessPassiveIncomeFloatingCanvas::OnUpdate() {
    // A business without passive income, or without its config, leaves the timer as drawn.
    if (!_passiveIncomeAbility || !_passiveIncomeAbility->PassiveIncomeConfig()) {
        return;
    }
    const float seconds = _passiveIncomeAbility->TimeToIncome();
    const float longest = _passiveIncomeAbility->PassiveIncomeConfig()->MaximumTime;
    // With 1800 seconds out of a maximum of 7200 the fill is 0.25. A maximum of zero shows a full
    // ring and avoids the division.
    _incomeFillImage->SetFillAmount(longest > 0 ? seconds / longest : 1);
    _timeText->SetText(TimeFormatter::ToShortTime(seconds));
}

void BusinessPassiveIncomeFloatingCanvas::OnDestroyed() {
    DisableUpdates();
    // Destruction may come before the camera does, and the callback would then bind a dead
    // overlay.
    _cameraWait.Dispose();
}

}  // namespace cr
