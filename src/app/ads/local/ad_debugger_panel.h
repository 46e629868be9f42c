#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace cr {

class Button;
class Label;

// One of the ad service's debugger screens: a panel of named values and a close button.
class AdDebuggerPanel : public Component {
    REFLECTED(AdDebuggerPanel, Component)

public:
    using Rows = std::vector<std::pair<std::string, std::string>>;

    void Fill(const Rows& rows);

private:
    void OnEnabled() override;
    void OnDisabled() override { _disposable.Dispose(); }

    Handle<Label> _names;
    Handle<Label> _values;
    Handle<Button> _closeButton;
    CompositeDisposable _disposable;
};

}  // namespace cr
