#pragma once

#include "debug/console/debug_console.h"
#include "engine/scene/component.h"

namespace cr {

class Button;
class Dropdown;
class Label;
class TextField;
class Toggle;

// One row of the debug console: it shows an entry with whichever of its controls the row's template has.
class ConsoleEntryView : public Component {
    REFLECTED(ConsoleEntryView, Component)

public:
    void Bind(const ConsoleOption& option);
    const ConsoleOption& Option() const { return _option; }

private:
    void OnDestroyed() override { _binding.Dispose(); }
    void Redraw();
    void Commit(const std::string& text);

    Handle<Label> _label;
    Handle<Button> _button;
    Handle<Label> _value;  // a read-only value
    Handle<TextField> _field;
    Handle<Toggle> _toggle;
    Handle<Dropdown> _dropdown;

    ConsoleOption _option;
    CompositeDisposable _binding;
};

}  // namespace cr
