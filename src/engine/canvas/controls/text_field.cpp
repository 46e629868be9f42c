/*
 * Edits UTF-8 text at a caret kept as a byte index. BeginEditing asks the input system for text
 * and listens for presses outside; OnFrame then feeds typed text and keys into the value, and
 * EndEditing withdraws both and reports the result. Show brings the label, placeholder and caret
 * in line with that state.
 */
#include "engine/canvas/controls/text_field.h"

#include "engine/canvas/graphics/label.h"
#include "engine/canvas/pointer/pointer_system.h"
#include "engine/input/input.h"

namespace cr {

namespace {

// The start of the character before or after the one at a byte index of UTF-8 text.
size_t NeighbourIndex(const std::string& text, size_t index, bool isForward) {
    const size_t end = isForward ? text.size() : 0;
    while (index != end) {
        index = isForward ? index + 1 : index - 1;
        // Bytes of the form 10xxxxxx continue a character and are passed over: stepping back from
        // behind a two-byte character moves by 2. At text.size() a std::string yields a zero byte,
        // which ends the forward search.
        if ((text[index] & 0xC0) != 0x80) {
            break;
        }
    }
    return index;
}

}  // namespace

DESCRIBE(TextField) {
    FIELD(_value);
    FIELD(_text);
    FIELD(_placeholder).Optional();
    FIELD(_caret).Optional();
}

void TextField::SetText(std::string text) {
    if (_value != text) {
        SetTextSilently(std::move(text));
        ValueChanged.Invoke(_value);
    }
}

void TextField::SetTextSilently(std::string text) {
    _value = std::move(text);
    // The old index could lie beyond the new text or inside one of its characters.
    _caretIndex = _value.size();
    Show();
}

void TextField::BeginEditing() {
    // A second call keeps the caret where it is and adds no second listener.
    if (std::exchange(_isEditing, true)) {
        return;
    }
    _caretIndex = _value.size();
    System<Input>().SetTextWanted(*this, true);
    System<PointerSystem>().AddOutsidePressListener(*this, [this] { EndEditing(); }).AddTo(_whileEditing);
    Show();
}

void TextField::EndEditing() {
    // Clearing the flag first lets a repeated call, such as the one from OnDisabled, return here,
    // so EditingEnded is raised once per edit.
    if (!std::exchange(_isEditing, false)) {
        return;
    }
    _whileEditing.Dispose();
    System<Input>().SetTextWanted(*this, false);
    Show();
    EditingEnded.Invoke(_value);
}

void TextField::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        BeginEditing();
    }
}

void TextField::OnEnabled() {
    Base::OnEnabled();
    Show();
}

void TextField::OnDisabled() {
    Base::OnDisabled();
    EndEditing();
}

void TextField::OnFrame() {
    if (!_isEditing) {
        return;
    }
    const Input& input = System<Input>();
    Replace(_caretIndex, _caretIndex, input.TypedText());
    for (const Key key : input.Keys()) {
        // Enter, Escape or a ValueChanged listener may end the editing within this loop; the
        // remaining keys are then dropped.
        if (_isEditing) {
            Apply(key);
        }
    }
    // Repeated in each frame of editing, which also makes the caret blink.
    Show();
}

void TextField::Replace(size_t from, size_t to, const std::string& text) {
    // Covers a frame without typing, Backspace at the start and Delete at the end, none of which
    // should raise ValueChanged.
    if (from == to && text.empty()) {
        return;
    }
    _value.replace(from, to - from, text);
    // Set before the event, so that a listener calling SetText has the last word on the caret.
    _caretIndex = from + text.size();
    ValueChanged.Invoke(_value);
}

void TextField::Apply(Key key) {
    switch (key) {
        case Key::Backspace:
            Replace(NeighbourIndex(_value, _caretIndex, false), _caretIndex, "");
            break;
        case Key::Delete:
            Replace(_caretIndex, NeighbourIndex(_value, _caretIndex, true), "");
            break;
        case Key::Left:
        case Key::Right:
            _caretIndex = NeighbourIndex(_value, _caretIndex, key == Key::Right);
            break;
        case Key::Home:
        case Key::End:
            _caretIndex = key == Key::Home ? 0 : _value.size();
            break;
        case Key::Enter:
        case Key::Escape:
            EndEditing();
            break;
        default:
            break;
    }
}

void TextField::Show() {
    // Tags that the player types are shown as plain characters.
    _text->SetRichText(false);
    _text->SetText(_value);
    if (_placeholder) {
        _placeholder->SetActive(_value.empty() && !_isEditing);
    }
    if (!_caret) {
        return;
    }
    // The caret is visible for the first 0.6 of each second.
    _caret->SetActive(_isEditing && Repeat(static_cast<float>(Time().UnscaledNow), 1) < 0.6f);
    if (_isEditing) {
        Transform& caret = _caret->GetTransform();
        caret.SetLocalPosition({_text->CaretPosition(_caretIndex).x, caret.LocalPosition().y, 0});
    }
}

}  // namespace cr
