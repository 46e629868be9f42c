#pragma once

#include "engine/scene/component.h"

namespace cr {

class BusinessUpgradeCondition;
class Image;
class Label;

// One business that must be built before another can be: its icon and "Build: name", with a mark once it stands.
// Its back and complete looks are objects that are switched on and off.
class ConditionPanel : public Component {
    REFLECTED(ConditionPanel, Component)

public:
    static constexpr const char* KEY_LOCAL_BUILD = "Build";
    static constexpr const char* KEY_LOCAL_LEVEL = "Level";

    const cr::BusinessUpgradeCondition* BusinessUpgradeCondition() const { return _condition; }

    void Init(const cr::BusinessUpgradeCondition& condition);
    void ChangeComplete(bool isComplete);
    void ChangeBack(bool isBack);

private:
    Handle<Image> _iconImage;
    Handle<Label> _conditionText;
    Handle<SceneObject> _backToggleableWidget;
    Handle<SceneObject> _completeToggleableWidget;

    const cr::BusinessUpgradeCondition* _condition = nullptr;
};

}  // namespace cr
