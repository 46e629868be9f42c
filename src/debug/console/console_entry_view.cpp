/*
 * Shows one console option and carries the user's input back to it. Bind ties the option to
 * whichever controls the view has; from then on input flows from a control into the option, and
 * the option's Changed event leads to Redraw, which writes the value back. Redraw uses the silent
 * setters, so that showing a value is not taken for new input.
 */
#include "debug/console/console_entry_view.h"

#include <charconv>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/text_field.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/label.h"
#include "engine/core/format.h"

namespace cr {
namespace {

std::string ToText(const ConsoleValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, bool>) {
                return held ? "true" : "false";
            } else {
                return Format("{0}", held);
            }
        },
        value);
}

// The typed text as a value of the entry's kind, or nothing when it does not read as one.
std::optional<ConsoleValue> Parse(const ConsoleValue& kind, const std::string& text) {
    if (std::holds_alternative<std::string>(kind)) {
        return ConsoleValue(text);
    }
    if (std::holds_alternative<int>(kind)) {
        int number = 0;
        // Parsing stops at the first character that does not fit, so the end is compared as well:
        // "12" gives 12, while "12a", " 12" and an empty text give nothing. A number too large for
        // an int is reported as an error.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc() && end == text.data() + text.size() ? std::optional(ConsoleValue(number))
                                                                        : std::nullopt;
    }
    if (std::holds_alternative<float>(kind)) {
        float number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc() && end == text.data() + text.size() ? std::optional(ConsoleValue(number))
                                                                        : std::nullopt;
    }
    // Reached for a kind that is not read from text, such as bool, which the toggle sets instead.
    return std::nullopt;
}

}  // namespace

DESCRIBE(ConsoleEntryView) {
    // Each control may be absent, so one view class can serve differently built entries; the code
    // below therefore checks a control before using it.
    FIELD(_label).Optional();
    FIELD(_button).Optional();
    FIELD(_value).Optional();
    FIELD(_field).Optional();
    FIELD(_toggle).Optional();
    FIELD(_dropdown).Optional();
}

void ConsoleEntryView::Bind(const ConsoleOption& option) {
    // Ends the subscriptions to the former option first; otherwise a view bound again would answer
    // one press several times and still follow the old option.
    _binding.Dispose();
    // Set before anything else reads it: the listeners and Redraw work from this member, not from
    // the parameter.
    _option = option;
    GetObject().SetName(option->Label);
    if (_label) {
        _label->SetText(option->Label);
    }
    if (_button) {
        _button->Clicked
            .AddListener(this,
                         [this] {
                             if (_option->Action) {
                                 _option->Action();
                             }
                         })
            .AddTo(_binding);
    }
    if (_field) {
        _field->EditingEnded.AddListener(this, &ConsoleEntryView::Commit).AddTo(_binding);
    }
    if (_toggle) {
        _toggle->ValueChanged.AddListener(this, [this](bool isOn) { _option->SetValue(isOn); }).AddTo(_binding);
    }
    if (_dropdown) {
        std::vector<std::string> labels;
        for (const ConsoleDropDownItem& item : option->Items) {
            labels.push_back(item.Label);
        }
        _dropdown->SetOptions(std::move(labels));
        _dropdown->ValueChanged
            .AddListener(this,
                         [this](int index) {
                             _option->Choose(index);
                             _option->NotifyChanged();
                         })
            .AddTo(_binding);
    }
    option->Changed.AddListener(this, &ConsoleEntryView::Redraw).AddTo(_binding);
    // Draws the starting value, since Changed tells only of later ones.
    Redraw();
}

void ConsoleEntryView::Redraw() {
    if (_option->Getter) {
        const ConsoleValue value = _option->Getter();
        if (_value) {
            _value->SetText(ToText(value));
        }
        // A field in use is left alone, so a refresh that comes in meanwhile does not overwrite
        // what is being typed.
        if (_field && !_field->IsEditing()) {
            _field->SetTextSilently(ToText(value));
        }
        if (_toggle && std::holds_alternative<bool>(value)) {
            _toggle->SetOnSilently(std::get<bool>(value));
        }
    }
    if (_dropdown && _option->SelectedIndex) {
        const int index = _option->SelectedIndex();
        // A negative index names no entry, so the dropdown keeps what it shows.
        if (index >= 0) {
            _dropdown->SetValueSilently(index);
        }
    }
}

// The current value tells Parse which kind to read, so an option edited through a text field must
// have a getter.
void ConsoleEntryView::Commit(const std::string& text) {
    // A text that is not a number of the entry's kind is dropped, and the field shows the value again.
    if (const std::optional<ConsoleValue> value = Parse(_option->Getter(), text)) {
        _option->SetValue(*value);
    } else {
        Redraw();
    }
}

}  // namespace cr
