#pragma once

#include <string>

namespace cr {

// One step of a stateful widget's look: it sets one property of one piece of UI, or starts a small animation.
class IStatefulWidgetInstruction {
public:
    virtual ~IStatefulWidgetInstruction() = default;

    virtual void Execute() = 0;
    // One line that tells what it does, for those who edit the templates.
    virtual std::string Name() const = 0;
};

}  // namespace cr
