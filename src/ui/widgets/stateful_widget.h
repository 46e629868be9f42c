#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/utilities/serializable_dictionary.h"
#include "engine/core/format.h"
#include "engine/scene/component.h"
#include "ui/widgets/i_stateful_widget_instruction.h"

namespace cr {

// The steps of one state of a stateful widget, run in order.
struct StatefulWidgetInstructionList {
    RECORD(StatefulWidgetInstructionList)

    std::vector<std::shared_ptr<IStatefulWidgetInstruction>> List;
};

// A piece of UI whose look follows a small enumeration of states. The template gives each state its steps:
//
//     "DefaultButton": { "CurrentState": "Deactive", "states": {
//         "Active": { "List": [ { "$type": "ImageSetSprite", "image": ".", "sprite": "button_green" } ] },
//         "Deactive": { "List": [ { "$type": "ImageSetSprite", "image": ".", "sprite": "button_grey" } ] } } }
//
// The template's state is applied when the widget is created. Every state that is ever set needs an entry.
template <class TState>
class StatefulWidget : public Component {
    REFLECTED_TEMPLATE(StatefulWidget, Component) {
        FIELD(CurrentState);
        FIELD(states);
    }

public:
    // After every SetState, also of the state that it had.
    DisposableAction<> StateChangedAction;
    // Writing it alone changes nothing that is seen.
    TState CurrentState{};

    // Runs the state's steps again even when it is the current one.
    virtual void SetState(TState state) {
        CurrentState = state;
        const auto found = states.find(state);
        Require(found != states.end(), Format("{0} has no steps for the state {1}", ToString(), EnumName(state)));
        for (const std::shared_ptr<IStatefulWidgetInstruction>& instruction : found->second.List) {
            instruction->Execute();
        }
        StateChangedAction.Invoke();
    }
    void HandleCurrentStateChange() { SetState(CurrentState); }

protected:
    void OnCreated() override { SetState(CurrentState); }

    SerializableDictionary<TState, StatefulWidgetInstructionList, std::map<TState, StatefulWidgetInstructionList>>
        states;
};

}  // namespace cr
