/*
 * Lets an owner bind a hero to a card and then steer its selection, mission mark and button; Init
 * has to come first for a press to reach the callback.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace cr {

class Button;
class HeroItem;
class HeroOrderGradesTypeConfig;
class IConfigProvider;
class Image;
class Label;
class StarItemView;

// A hero card to pick a fighter with: portrait on its grade's back, level and power. A press hands the hero to the
// card's owner.
class HeroFightItemView : public Component {
    REFLECTED(HeroFightItemView, Component)

public:
    using Callback = std::function<void(const std::shared_ptr<HeroItem>&)>;

    // Within the class this name hides the type of the same name, hence cr::HeroItem in the
    // declarations below.
    const std::shared_ptr<HeroItem>& HeroItem() const { return _heroItem; }
    std::string Id() const;
    int Grade() const;
    double Power() const;

    void Init(std::shared_ptr<cr::HeroItem> hero, Callback callback);
    void ChangeSelect(const cr::HeroItem* hero);
    void ChangeSelect(bool isSelected);
    void ChangeOnMission(bool isOnMission);
    void SetActiveButton(bool isActive);

private:
    void OnDestroyed() override;
    void Refresh();

    Handle<Image> _iconImage;
    Handle<Image> _backImage;
    Handle<Image> _gradientImage;
    Handle<Image> _typeIconImage;
    Handle<Label> _levelText;
    Handle<Label> _powerText;
    Handle<Button> _button;
    Handle<SceneObject> _selectObject;
    Handle<SceneObject> _onMissionObject;
    std::vector<Handle<StarItemView>> _starItemViews;

    Injected<IConfigProvider> _configProvider;
    // Shared ownership keeps the hero alive for as long as the card refers to it.
    std::shared_ptr<cr::HeroItem> _heroItem;
    Callback _callback;
    // Not owned, and null until Init; while it is null Refresh skips the grade's art.
    const HeroOrderGradesTypeConfig* _grades = nullptr;
    // Holds the button's and the hero's subscriptions, emptied by each Init and on destruction.
    CompositeDisposable _disposable;
};

}  // namespace cr
