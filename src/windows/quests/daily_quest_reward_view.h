#pragma once

#include "ui/widgets/stateful_widget.h"

namespace cr {

class Button;
class Label;

enum class DailyQuestRewardViewState { Locked = 0, ReadyToClaim = 1, Claimed = 2 };

// One stage on the daily bar: the experience it takes, and its chest, whose look follows the stage's state.
class DailyQuestRewardView : public StatefulWidget<DailyQuestRewardViewState> {
    REFLECTED(DailyQuestRewardView, StatefulWidget<DailyQuestRewardViewState>)

public:
    Handle<Transform> iconTransform;
    Handle<Label> CountLabel;
    Handle<cr::Button> Button;

private:
    void OnDestroyed() override;
};

}  // namespace cr
