#pragma once

#include <string_view>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/scene/component.h"

namespace cr {

class Button;
class Label;

// A text that ships with the game, such as its terms of use, in a scrolling dialog over everything until the player
// closes it.
class DocumentPopup : public Component {
    REFLECTED(DocumentPopup, Component)

public:
    void Fill(std::string_view title, std::string_view text);

private:
    void OnEnabled() override;
    void OnDisabled() override { _disposable.Dispose(); }

    Handle<Label> _title;
    Handle<Label> _text;
    std::vector<Handle<Button>> _closeButtons;
    CompositeDisposable _disposable;
};

}  // namespace cr
