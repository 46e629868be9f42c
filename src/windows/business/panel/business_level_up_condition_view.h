#pragma once

#include <functional>
#include <string>

#include "engine/core/disposable.h"
#include "engine/scene/component.h"

namespace cr {

class Button;
class Image;
class Label;
class Sprite;

// One requirement of a level-up: a business at a level, or an amount of a currency, marked met or not. An unmet
// business requirement offers a button that goes to that business. Unmet rows come first.
class BusinessLevelUpConditionView : public Component {
    REFLECTED(BusinessLevelUpConditionView, Component)

public:
    void UpdateView(const Sprite* sprite, const std::string& text, bool complete, bool showButton);
    // Stripes the rows by their place among their siblings.
    void CheckBackground();
    void AddButtonListener(std::function<void()> action, IGroupedDisposable& group);

    bool IsComplete() const { return _isComplete; }
    const Label& Text() const { return *_label; }
    bool IsButtonShown() const;

private:
    Color _evenColor = Color::White();
    Color _oddColor = Color::White();
    Color _textCompleteColor = Color::White();
    Color _textNotCompleteColor = Color::White();
    const Sprite* _checkSprite = nullptr;
    const Sprite* _crossSprite = nullptr;
    Handle<Image> _backgroundImage;
    Handle<Image> _icon;
    Handle<Image> _mark;
    Handle<Label> _label;
    Handle<Button> _button;
    Handle<SceneObject> _buttonDummy;
    bool _isComplete = false;
};

}  // namespace cr
