/*
 * Widgets pass show, hide and interactable calls on to UI elements: either the one on their own
 * object or a bound list. The page button turns the interactable flag into a page state instead.
 * Forced calls use the elements' immediate variants, while the plain ones return a task that the
 * caller can await.
 */
#include "ui/widgets/widget.h"

#include "ui/elements/pages_group.h"
#include "ui/elements/ui_element.h"
#include "ui/widgets/tag.h"

namespace cr {

DESCRIBE(Widget) {
    FIELD(Type);
}

DESCRIBE(SingleWidget) {}

DESCRIBE(CompositeWidget) {
    FIELD(_elements);
}

DESCRIBE(PageButtonWidget) {
    FIELD(pageButton);
}

void SingleWidget::ForceShow() {
    Element().ShowImmediate();
}

void SingleWidget::ForceHide() {
    Element().HideImmediate();
}

Task<> SingleWidget::Show() {
    return Element().Show();
}

Task<> SingleWidget::Hide() {
    return Element().Hide();
}

void SingleWidget::SetInteractable(bool value) {
    Element().SetInteractable(value);
}

UIElement& SingleWidget::Element() const {
    // Looked up at the first call and then kept, so an object without a UIElement fails at first
    // use, not at creation.
    if (!_element) {
        _element = GetComponent<UIElement>();
        Require(_element != nullptr, ToString() + " shows the UIElement on its object, and has none");
    }
    return *_element;
}

void CompositeWidget::ForceShow() {
    for (const Handle<UIElement>& element : _elements) {
        element->ShowImmediate();
    }
}

void CompositeWidget::ForceHide() {
    for (const Handle<UIElement>& element : _elements) {
        element->HideImmediate();
    }
}

Task<> CompositeWidget::Show() {
    // Every element's task is collected before any waiting, so the combined one ends with the
    // slowest fade.
    std::vector<Task<>> fades;
    for (const Handle<UIElement>& element : _elements) {
        fades.push_back(element->Show());
    }
    return WhenAll(std::move(fades));
}

Task<> CompositeWidget::Hide() {
    std::vector<Task<>> fades;
    for (const Handle<UIElement>& element : _elements) {
        fades.push_back(element->Hide());
    }
    return WhenAll(std::move(fades));
}

void CompositeWidget::SetInteractable(bool value) {
    for (const Handle<UIElement>& element : _elements) {
        element->SetInteractable(value);
    }
}

void PageButtonWidget::SetInteractable(bool value) {
    // True sets Normal whatever state the page button had before.
    pageButton->SetPageState(value ? Page::State::Normal : Page::State::Locked);
}

}  // namespace cr
