/*
 * Wires the button on its first frame: the click goes to OnClick, and each condition is injected,
 * watched for changes and then evaluated once. The active condition drives both the press and the
 * badge, so its changes refresh the badge too. OnInitialize runs last, when the derived button
 * finds all of this in place.
 */
#include "windows/hud/base_bottom_button.h"

#include "app/lifecycle/i_object_creator.h"
#include "engine/canvas/controls/button.h"
#include "quests/conditions/i_condition.h"

namespace cr {

DESCRIBE(BaseBottomButton) {
    FIELD(_notification).Optional();
    FIELD(_activeCondition);
    FIELD(_notificationCondition);
}

void BaseBottomButton::OnFirstFrame() {
    _button = GetComponent<Button>();
    _button->Clicked.RemoveAllListeners();
    _button->Clicked.AddListener(this, [this] { OnClick(); });
    if (_activeCondition) {
        _objectCreator->InjectInstance(_activeCondition);
        _activeCondition->AddChangeValidCallback([this] { UpdateActiveCondition(); }, Disposable);
    }
    if (_notificationCondition) {
        _objectCreator->InjectInstance(_notificationCondition);
        _notificationCondition->AddChangeValidCallback([this] { UpdateNotification(); }, Disposable);
    }
    if (_activeCondition) {
        UpdateActiveCondition();
    }
    if (_notificationCondition) {
        UpdateNotification();
    } else if (_notification) {
        _notification->SetActive(false);
    }
    OnInitialize();
}

void BaseBottomButton::UpdateActiveCondition() {
    const bool isActive = _activeCondition->IsValid();
    _button->SetInteractable(isActive);
    OnUpdateActiveCondition(isActive);
    if (_notificationCondition) {
        UpdateNotification();
    }
}

void BaseBottomButton::UpdateNotification() {
    if (!_notification) {
        return;
    }
    const bool isActive = !_activeCondition || _activeCondition->IsValid();
    // The notification condition is not tested for null here; callers check it before they call.
    _notification->SetActive(isActive && _notificationCondition->IsValid());
}

}  // namespace cr
