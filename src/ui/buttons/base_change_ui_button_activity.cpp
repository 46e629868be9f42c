/*
 * Collects the parts that follow a button's state once, at creation, and pushes each new state to
 * them through ApplyChangeActivity. Pulse, sound and image are skipped when absent.
 */
#include "ui/buttons/base_change_ui_button_activity.h"

#include "engine/canvas/graphics/image.h"
#include "ui/buttons/i_activity_listener.h"
#include "ui/buttons/pulse_button_animation.h"
#include "ui/buttons/sound_button.h"

namespace cr {

DESCRIBE(BaseChangeUIButtonActivity) {
    FIELD(clickImage).Optional();
    FIELD(isActiveClickAlways);
}

void BaseChangeUIButtonActivity::OnCreated() {
    _pulseButtonAnimation = GetComponent<PulseButtonAnimation>();
    _soundButton = GetComponent<SoundButton>();
    // Listeners on switched-off objects are included, so they are told too; one added after
    // creation is not.
    for (IActivityListener* listener : GetComponentsInChildren<IActivityListener>(Inactive::Include)) {
        _listeners.emplace_back(listener);
    }
}

void BaseChangeUIButtonActivity::ApplyChangeActivity(bool active) {
    for (const Handle<IActivityListener>& listener : _listeners) {
        if (listener) {
            listener->OnActivityChanged(active);
        }
    }
    ChangeActivityButtonComponent(active);
    ChangeActivityAnimationComponent(active);
}

void BaseChangeUIButtonActivity::ChangeActivityButtonComponent(bool active) {
    // Recorded even if the touch stays on, since HoldClickButton repeats by IsActive. A listener
    // that asks IsActive during its own call still sees the previous state.
    _isActive = active;
    if (clickImage && !isActiveClickAlways) {
        clickImage->SetRaycastTarget(active);
    }
}

void BaseChangeUIButtonActivity::ChangeActivityAnimationComponent(bool active) {
    if (_pulseButtonAnimation) {
        _pulseButtonAnimation->ChangeActive(active);
    }
    if (_soundButton) {
        _soundButton->ChangeActive(active);
    }
}

}  // namespace cr
