/*
 * Ties pages to their buttons. On creation the group hands each button the address of its page,
 * which the button keeps as a plain pointer. A change of state enters through Page::SetState or
 * the button's SetPageState, which leads there too: it stores the state, redraws the button and
 * then tells the listeners. PageButton::SetState by itself changes the button alone, so neither
 * the page nor its listeners learn of it.
 */
#include "ui/elements/pages_group.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/tween/transform_tweens.h"

namespace cr {

DESCRIBE(Page) {
    FIELD(button);
    FIELD(state);
}

DESCRIBE(PagesGroup) {
    FIELD(_pages);
}

DESCRIBE(PageButton) {
    FIELD(Button);
    FIELD(icon);
    FIELD(lockIcon);
    FIELD(pageText).Optional();
    FIELD(_background);
    FIELD(_activeBackground);
    FIELD(_normalBackground).Required();
    FIELD(_layoutElement);
}

void Page::SetState(State newState) {
    state = newState;
    button->SetState(newState);
    StateChanged.Invoke(*this, newState);
}

void PagesGroup::OnCreated() {
    for (Page& page : _pages) {
        page.button->Setup(*this, page);
    }
}

void PageButton::Setup(PagesGroup&, cr::Page& page) {
    _page = &page;
}

void PageButton::SetPageState(Page::State state) {
    _page->SetState(state);
}

void PageButton::SetState(Page::State state) {
    currentState = state;
    // A value other than the two named states is remembered, but changes nothing on the screen.
    if (state != Page::State::Normal && state != Page::State::Locked) {
        return;
    }
    const bool isNormal = state == Page::State::Normal;
    GetObject().SetActive(isNormal);
    Button->SetInteractable(isNormal);
    icon->GetObject().SetActive(isNormal);
    lockIcon->GetObject().SetActive(!isNormal);
    _background->SetSprite(_normalBackground);
    TweenProperty(*_layoutElement, &LayoutElement::MinSize, &LayoutElement::SetMinSize, Vec2(0), 0.5f);
    TweenScale(icon->GetTransform(), 1, 0.25f);
}

}  // namespace cr
