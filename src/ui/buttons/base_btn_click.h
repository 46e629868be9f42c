#pragma once

#include "engine/scene/component.h"

namespace cr {

class Button;

// The base of components that act on a click of the button on their object, or on the switching of its toggle: on
// turns call OnClick and then OnToggleChange(true), off calls OnToggleChange(false). A toggle's state is also
// told once when the object is created. An object with neither is left alone.
class BaseBtnClick : public Component {
    REFLECTED(BaseBtnClick, Component)

public:
    // Switches the button component; a toggle is left as it is.
    void EnabledBtn(bool enabled);

protected:
    // A subclass that overrides it calls the base first.
    void OnCreated() override;

    virtual void OnClick() = 0;
    virtual void OnToggleChange(bool) {}

private:
    void OnToggleValue(bool isOn);

    Handle<Button> _btn;
};

}  // namespace cr
