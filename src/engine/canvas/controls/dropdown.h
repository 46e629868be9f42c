#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/control.h"

namespace cr {

class Button;
class Label;

// A choice of one text among several, shown in the descendant "caption". A click opens the descendant "list" in front
// of everything, with a copy of its button "item" for each option.
class Dropdown : public Control, public IClickHandler {
    REFLECTED(Dropdown, Control)

public:
    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    // The index of the chosen option. An equal one raises nothing.
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueSilently(int index);

    DisposableAction<int> ValueChanged;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Open();
    void Close();
    void AddItem(int index);

    std::vector<std::string> _options;
    int _value = 0;
    Handle<Label> _caption;
    Handle<SceneObject> _list;
    Handle<Button> _item;

    std::vector<Handle<Button>> _items;
    std::optional<Vec2> _listPosition;  // as authored
    CompositeDisposable _whileOpen;
};

}  // namespace cr
