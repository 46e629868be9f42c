#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace cr {

class Button;
class ICondition;
class IObjectCreator;

// The base of the HUD's navigation buttons. When each may be pressed and when it wears its badge is data: the rules
// in its template. A button without an active condition can always be pressed; one without a notification condition
// never shows its badge. A derived button only says what a press does.
class BaseBottomButton : public Component {
    REFLECTED(BaseBottomButton, Component)

protected:
    virtual void OnInitialize() {}
    virtual void OnClick() {}
    // After each test of the active condition, with its answer.
    virtual void OnUpdateActiveCondition(bool /*isActive*/) {}

    CompositeDisposable Disposable;

private:
    // The button takes no other listeners than this one's.
    void OnFirstFrame() override;
    void OnDestroyed() override { Disposable.Dispose(); }
    void UpdateActiveCondition();
    // An inactive button hides its badge whatever the notification condition says.
    void UpdateNotification();

    Injected<IObjectCreator> _objectCreator;
    Handle<SceneObject> _notification;
    std::shared_ptr<ICondition> _activeCondition;
    std::shared_ptr<ICondition> _notificationCondition;
    Handle<Button> _button;
};

}  // namespace cr
