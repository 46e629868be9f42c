#pragma once

#include <string>

#include "engine/canvas/controls/control.h"

namespace cr {

class Label;
enum class Key;

// One line of text that the player edits after a click. It shows it in the descendant "text"; "placeholder" shows
// while it is empty and "caret", a child of the text, while it is edited.
class TextField : public Control, public IClickHandler {
    REFLECTED(TextField, Control)

public:
    const std::string& Text() const { return _value; }
    // An equal text raises nothing.
    void SetText(std::string text);
    void SetTextSilently(std::string text);

    bool IsEditing() const { return _isEditing; }
    void BeginEditing();
    void EndEditing();

    DisposableAction<const std::string&> ValueChanged;
    // On Enter or Escape, and on a press elsewhere.
    DisposableAction<const std::string&> EditingEnded;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnFrame() override;

    void Replace(size_t from, size_t to, const std::string& text);
    void Apply(Key key);
    void Show();

    std::string _value;
    Handle<Label> _text;
    Handle<SceneObject> _placeholder;
    Handle<SceneObject> _caret;

    bool _isEditing = false;
    size_t _caretIndex = 0;  // in bytes
    CompositeDisposable _whileEditing;
};

}  // namespace cr
