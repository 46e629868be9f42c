/*
 * Shows the chosen option and runs the list that pops up. Open copies the template item for each
 * option and listens for presses outside; Close destroys the copies and drops that listener.
 * Picking an item, pressing outside and setting new options all go through Close.
 */
#include "engine/canvas/controls/dropdown.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/layout/layout_system.h"
#include "engine/canvas/pointer/pointer_system.h"

namespace cr {

namespace {

constexpr int OpenListOrder = 30000;

// Moves a list that would run off the bottom of the screen up onto it.
void KeepOnScreen(RectTransform& list) {
    // The rectangle's y is its bottom edge: at -40 the list moves up by 40, and at 0 or more it
    // stays.
    const float overhang = std::max(-list.ScreenRect().y, 0.0f);
    list.GetTransform().SetPosition(list.GetTransform().Position() + Vec3(0, overhang, 0));
}

}  // namespace

DESCRIBE(Dropdown) {
    FIELD(_options);
    FIELD(_value);
    FIELD(_caption);
    FIELD(_list);
    FIELD(_item);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    // Fits the old index to the new options without raising ValueChanged: index 4 with three
    // options becomes 2.
    SetValueSilently(_value);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueSilently(index);
    if (_value != before) {
        ValueChanged.Invoke(_value);
    }
}

void Dropdown::SetValueSilently(int index) {
    // Without options the value is 0 and the caption empty, so _options is not indexed.
    _value = _options.empty() ? 0 : Clamp(index, 0, static_cast<int>(_options.size()) - 1);
    _caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (_list->IsActiveSelf()) {
        Close();
    } else if (IsUsable()) {
        Open();
    }
}

void Dropdown::OnEnabled() {
    Base::OnEnabled();
    // The item is only a template; AddItem activates the copies.
    _item->GetObject().SetActive(false);
    SetValueSilently(_value);
    Close();
}

void Dropdown::OnDisabled() {
    Base::OnDisabled();
    // Only the listener goes here. The list itself is closed by the next OnEnabled.
    _whileOpen.Dispose();
}

void Dropdown::Open() {
    _list->SetActive(true);
    _list->GetOrAddComponent<Canvas>().SetSortingOrder(OpenListOrder);
    for (int index = 0; index < std::ssize(_options); ++index) {
        AddItem(index);
    }
    // The new items must be laid out before KeepOnScreen measures the list.
    RebuildLayouts();

    RectTransform& list = RectTransform::Of(*_list);
    // The first opening stores the authored position and later ones start from it, so the shifts
    // made by KeepOnScreen do not add up.
    _listPosition = _listPosition.value_or(list.AnchoredPosition());
    list.SetAnchoredPosition(*_listPosition);
    KeepOnScreen(list);
    System<PointerSystem>().AddOutsidePressListener(*this, [this] { Close(); }).AddTo(_whileOpen);
}

void Dropdown::Close() {
    _whileOpen.Dispose();
    _list->SetActive(false);
    for (const Button* item : std::exchange(_items, {})) {
        DestroyObjectOf(item);
    }
}

void Dropdown::AddItem(int index) {
    Button& item = Instantiate(*_item, _item->GetTransform().Parent());
    _items.emplace_back(item);
    item.GetObject().SetActive(true);
    Handle(item.GetComponentInChildren<Label>())->SetText(_options[index]);
    item.Clicked.AddListener(this, [this, index] {
        // Closing first means that ValueChanged listeners find the list already closed.
        Close();
        SetValue(index);
    });
}

}  // namespace cr
