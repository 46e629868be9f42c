#pragma once

#include "ui/widgets/stateful_widget.h"

namespace cr {

enum class ToggleableWidgetState { Active = 0, Inactive = 1 };

// The two looks of a button or panel that is either usable or not.
class ToggleableWidget : public StatefulWidget<ToggleableWidgetState> {
    REFLECTED(ToggleableWidget, StatefulWidget<ToggleableWidgetState>)

public:
    using StatefulWidget::SetState;
    // True is Active.
    void SetState(bool isActive) {
        SetState(isActive ? ToggleableWidgetState::Active : ToggleableWidgetState::Inactive);
    }
};

}  // namespace cr
