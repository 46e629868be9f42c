#pragma once

#include "ui/buttons/base_btn_click.h"

namespace cr {

class IWindowManager;
class Window;

// Opens a window that needs no data, of the class of the template that it names.
class OpenWindowButton : public BaseBtnClick {
    REFLECTED(OpenWindowButton, BaseBtnClick)

protected:
    void OnClick() override;

private:
    Injected<IWindowManager> _windowManager;
    Handle<Window> window;
};

}  // namespace cr
