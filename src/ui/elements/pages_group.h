#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace cr {

class Image;
class LayoutElement;
class Label;
class Button;
class PageButton;
class Sprite;

// One page of a paged panel, with the button that opens it.
struct Page {
    RECORD(Page)

    enum class State { Locked = 0, Normal = 1 };

    Handle<PageButton> button;
    State state = State::Normal;
    // With the page and its new state.
    DisposableAction<Page&, State> StateChanged;

    void SetState(State newState);
};

// The pages of a paged panel.
class PagesGroup : public Component {
    REFLECTED(PagesGroup, Component)

public:
    // The buttons keep their pages, so the list keeps its length.
    std::span<Page> Pages() { return _pages; }

private:
    void OnCreated() override;

    std::vector<Page> _pages;
};

// The button of one page: shown and usable while its page is open to the player, switched off while it is locked.
class PageButton : public Component {
    REFLECTED(PageButton, Component)

public:
    Handle<cr::Button> Button;
    Handle<Image> icon;
    Handle<Image> lockIcon;
    Handle<Label> pageText;

    // The group is not kept.
    void Setup(PagesGroup& group, Page& page);
    void SetPageState(Page::State state);
    void SetState(Page::State state);
    Page::State CurrentState() const { return currentState; }
    cr::Page* Page() const { return _page; }

private:
    Handle<Image> _background;
    const Sprite* _activeBackground = nullptr;
    const Sprite* _normalBackground = nullptr;
    Handle<LayoutElement> _layoutElement;
    cr::Page* _page = nullptr;
    Page::State currentState = Page::State::Normal;
};

}  // namespace cr
