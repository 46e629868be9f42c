/*
 * Keeps the side of a unit, restores it from the saves where asked to, and recolours the unit when
 * the side changes. Construct settles the side from the saved record; ChangeGroup then updates the
 * field and the record and tells the listeners. The colouring ability listens from Initialize
 * until Dispose and turns a change into a tween over its material modifiers.
 */
#include "world/groups/game_unit_group_ability.h"

#include "app/materials/material_property_modifier.h"
#include "app/saves/i_progress_manager.h"
#include "engine/core/log.h"
#include "world/characters/character_config.h"

namespace cr {

DESCRIBE(GameUnitGroupAbility::PersistentData) {
    FIELD(Group);
}

DESCRIBE(GameUnitGroupAbility) {
    FIELD(_group);
    FIELD(_needSave);
    FIELD(_uniqueId);
}

std::string GameUnitGroupAbility::SaveKey() const {
    // The id is the only part that varies, so two units that save under one id would share a
    // record.
    return Format("GameUnitGroupAbility/groupAbilityId{0}", _uniqueId.Value);
}

void GameUnitGroupAbility::ChangeGroup(const CharactersGroup* group) {
    if (group == _group) {
        return;
    }
    _group = group;
    if (_needSave && _data) {
        _data->Group = group;
        _progressManager->Save(SaveKey());
    }
    // Called last, so that a listener who reads Group() already gets the new side.
    GroupChangedAction.Invoke(_group);
}

void GameUnitGroupAbility::Construct() {
    if (!_needSave) {
        return;
    }
    _data = _progressManager->Get<PersistentData>(SaveKey());
    if (!_data->Group) {
        // Kept with the record's next save.
        _data->Group = _group;
        GroupChangedAction.Invoke(_group);
    }
    _group = _data->Group;
}

DESCRIBE(GroupObjects) {
    FIELD(Group);
    FIELD(Color);
    FIELD(Priority);
}

DESCRIBE(ColorObjectsFromGroupAbility) {
    FIELD(_coloredGroups);
    FIELD(_objects);
    FIELD(_duration);
    FIELD(_tweenEase);
}

void ColorObjectsFromGroupAbility::Initialize() {
    auto* groupAbility = GetAbility<GameUnitGroupAbility>();
    if (!groupAbility) {
        Log::Error(Format("ColorObjectsFromGroupAbility can't be initialize. {0} has not GameUnitGroupAbility",
                          Unit().ToString()));
        return;
    }
    // The present side is tinted at once, as the action alone would wait for the next change.
    groupAbility->GroupChangedAction.AddListener(this, &ColorObjectsFromGroupAbility::Tint)
        .WithInvoke(groupAbility->Group())
        .AddTo(_disposable);
}

void ColorObjectsFromGroupAbility::Dispose() {
    // Listening ends first so that no new tween is added; the tweens are killed because their
    // callbacks use this object.
    _disposable.Dispose();
    for (const TweenSequence& tween : _tweens) {
        tween.Kill();
    }
    _tweens.clear();
}

void ColorObjectsFromGroupAbility::Tint(const CharactersGroup* group) {
    for (const GroupObjects& entry : _coloredGroups) {
        if (entry.Group != group) {
            continue;
        }
        TweenSequence sequence(this);
        for (MaterialPropertyColorModifier* modifier : _objects) {
            if (!modifier) {
                continue;
            }
            modifier->RemoveModifier(this);
            modifier->AddModifier(this, Color::White(), entry.Priority);
            sequence.Join(TweenValue(this, Color::White(), entry.Color, _duration,
                                     [this, target = Handle(*modifier), priority = entry.Priority](Color color) {
                                         if (target) {
                                             target->AddModifier(this, color, priority);
                                         }
                                     })
                              .SetEase(_tweenEase));
        }
        sequence.Play();
        _tweens.push_back(sequence);
    }
}

}  // namespace cr
