#pragma once

#include <map>
#include <memory>
#include <set>
#include <typeindex>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/math.h"
#include "engine/localization/localized_string.h"
#include "engine/scene/component.h"

namespace cr {

class GradeTypeConfig;
class IConfigProvider;
class IObjectCreator;
class Image;
class Label;
class Sprite;
class TransportItem;

// One line of a car's effects: a dot in its grade's colour where the car has it, a lock where a higher grade brings
// it, the line and its icon.
class TransportEffectInfoView : public Component {
    REFLECTED(TransportEffectInfoView, Component)

public:
    void Setup(const GradeTypeConfig* grade, bool isLocked, const std::string& text, const Sprite* icon);

private:
    std::map<const GradeTypeConfig*, const Sprite*> dotByGrade;
    std::map<const GradeTypeConfig*, const Sprite*> lockByGrade;
    Color textUnlockedColor = Color::White();
    Color textLockedColor = Color::White();
    Handle<Image> dotImage;
    Handle<Image> lockImage;
    Handle<Label> descriptionLabel;
    Handle<Image> iconImage;
};

// A car's name and its effects: its seats, what its grade gives, and, locked, each kind of effect that a higher grade
// brings first.
class TransportItemInfoView : public Component {
    REFLECTED(TransportItemInfoView, Component)

public:
    // None empties it.
    void Setup(std::shared_ptr<TransportItem> item);

private:
    void OnDisabled() override { _disposable.Dispose(); }
    void UpdateEffects();
    TransportEffectInfoView& Row(size_t index);

    Handle<Label> nameLabel;
    Handle<TransportEffectInfoView> effectPrefab;
    Handle<Transform> effectParent;
    LocalizedString capacityString;
    LocalizedString emptyString;    // in place of the name while the player owns no car
    Handle<SceneObject> emptyHint;  // where the first car comes from, shown only while there is none
    const Sprite* capacityIcon = nullptr;
    Injected<IObjectCreator> _objectCreator;
    Injected<IConfigProvider> _configProvider;

    std::vector<Handle<TransportEffectInfoView>> _effects;
    std::set<std::type_index> _effectTypes;
    std::shared_ptr<TransportItem> _item;
    CompositeDisposable _disposable;
};

}  // namespace cr
