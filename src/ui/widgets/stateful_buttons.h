#pragma once

#include "ui/widgets/stateful_widget.h"

namespace cr {

class Button;

enum class DefaultButtonState { Active = 0, Deactive = 1 };
enum class TabButtonState { Locked = 0, Active = 1, Pressed = 2 };

// A button whose look follows whether it can be used now.
class DefaultButton : public StatefulWidget<DefaultButtonState> {
    REFLECTED(DefaultButton, StatefulWidget<DefaultButtonState>)

public:
    // The button on its object, for wiring its clicks.
    cr::Button& Button() const;

private:
    mutable Handle<cr::Button> _button;
};

// The button of one tab: locked, open to a tap, or the tab that is shown.
class TabButton : public StatefulWidget<TabButtonState> {
    REFLECTED(TabButton, StatefulWidget<TabButtonState>)

public:
    cr::Button& Button() const;

private:
    mutable Handle<cr::Button> _button;
};

}  // namespace cr
