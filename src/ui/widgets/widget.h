#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cr {

class PageButton;
class Tag;
class UIElement;

// A piece of UI that scripted steps and windows show, hide and lock through one switch, whatever it is made of.
// Its tag lets a WidgetQuery find it.
class Widget : public Component {
    REFLECTED(Widget, Component)

public:
    const Tag* Type = nullptr;

    virtual void ForceShow() = 0;
    virtual void ForceHide() = 0;
    // These fade, and end when the fade has.
    virtual Task<> Show() = 0;
    virtual Task<> Hide() = 0;
    virtual void SetInteractable(bool value) = 0;
};

// A widget of the UIElement on its own object.
class SingleWidget : public Widget {
    REFLECTED(SingleWidget, Widget)

public:
    void ForceShow() override;
    void ForceHide() override;
    Task<> Show() override;
    Task<> Hide() override;
    void SetInteractable(bool value) override;

protected:
    UIElement& Element() const;

private:
    mutable Handle<UIElement> _element;
};

// A widget of several elements that go together.
class CompositeWidget : public Widget {
    REFLECTED(CompositeWidget, Widget)

public:
    void ForceShow() override;
    void ForceHide() override;
    // The elements fade together; it ends when the last has.
    Task<> Show() override;
    Task<> Hide() override;
    void SetInteractable(bool value) override;

private:
    std::vector<Handle<UIElement>> _elements;
};

// The element of a page's button, whose locking locks the page too.
class PageButtonWidget : public SingleWidget {
    REFLECTED(PageButtonWidget, SingleWidget)

public:
    Handle<PageButton> pageButton;

    // False locks the page, which hides its button.
    void SetInteractable(bool value) override;
};

}  // namespace cr
