#pragma once

#include <vector>

#include "app/configs/unique_identifier.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class CharactersGroup;
class IProgressManager;
class MaterialPropertyColorModifier;

// The side that a game unit stands for, which may change hands in play and may be kept in the saves.
class GameUnitGroupAbility : public Ability<GameUnit> {
    REFLECTED(GameUnitGroupAbility, Ability<GameUnit>)

public:
    struct PersistentData {
        RECORD(PersistentData)

        const CharactersGroup* Group = nullptr;
    };

    // With the new side.
    DisposableAction<const CharactersGroup*> GroupChangedAction;

    const CharactersGroup* Group() const { return _group; }
    // Nothing happens for the present side.
    void ChangeGroup(const CharactersGroup* group);
    void ChangeGroup(const GameUnitGroupAbility& other) { ChangeGroup(other.Group()); }

    std::string SaveKey() const;

private:
    // A saved side is back before anyone listens.
    void Construct() override;

    Injected<IProgressManager> _progressManager;
    const CharactersGroup* _group = nullptr;  // content's value is the side at the start
    bool _needSave = false;
    UniqueIdentifier _uniqueId;
    std::shared_ptr<PersistentData> _data;
};

// The tint of one side.
struct GroupObjects {
    RECORD(GroupObjects)

    const CharactersGroup* Group = nullptr;
    cr::Color Color = cr::Color::White();
    float Priority = 0;
};

// Tints the unit's renderers in the colour of its present side, from white over a short tween.
class ColorObjectsFromGroupAbility : public Ability<GameUnit> {
    REFLECTED(ColorObjectsFromGroupAbility, Ability<GameUnit>)

private:
    void Initialize() override;
    void Dispose() override;
    void Tint(const CharactersGroup* group);

    std::vector<GroupObjects> _coloredGroups;
    std::vector<Handle<MaterialPropertyColorModifier>> _objects;
    float _duration = 2;
    Ease _tweenEase = Ease::Linear;
    CompositeDisposable _disposable;
    std::vector<TweenSequence> _tweens;
};

}  // namespace cr
