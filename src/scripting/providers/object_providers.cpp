/*
 * Searches the registered units or the loaded scenes and returns the first candidate that passes,
 * or nothing when none does. The search runs afresh at each call and keeps no result, so the
 * answer follows the present state of the game. Providers that scripts use wrap the object in a
 * handle, while the unit and UI searches return a plain pointer.
 */
#include "scripting/providers/object_providers.h"

#include "framework/filters/unit_manager.h"
#include "framework/lifetime/lifetime_behaviour.h"
#include "ui/elements/ui_element.h"
#include "ui/widgets/tag.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/game_unit/game_unit.h"
#include "world/game_unit/tag_ability.h"

namespace cr {

DESCRIBE(UIElementProvider) {
    FIELD(validators);
}

UIElement* UIElementProvider::TryProvide() const {
    for (UIElement& element : _unitManager->GetUnits<UIElement>()) {
        if (PassesAll(validators, element.GetObject())) {
            return &element;
        }
    }
    return nullptr;
}

DESCRIBE(UnitTagValidator) {
    FIELD(tag).Required();
}

bool UnitTagValidator::IsValid(const GameUnit& unit) const {
    return GameUnitExtensions::HasTag(unit, tag);
}

DESCRIBE(UnitProvider) {
    FIELD(validators);
}

GameUnit* UnitProvider::TryProvide() const {
    for (GameUnit& unit : _unitManager->GetUnits<GameUnit>()) {
        // An empty list accepts the first unit, but a null entry in the list rejects every unit.
        if (std::ranges::all_of(validators,
                                [&unit](const auto& validator) { return validator && validator->IsValid(unit); })) {
            return &unit;
        }
    }
    return nullptr;
}

DESCRIBE(SceneObjectProvider) {
    FIELD(validators);
}

SceneObject* SceneObjectProvider::TryProvideObject() const {
    // Only objects that carry a LifetimeBehaviour are candidates; an object without one is never
    // found, whatever the validators would say.
    for (LifetimeBehaviour* behaviour : Scenes().FindComponents<LifetimeBehaviour>(Inactive::Include)) {
        if (PassesAll(validators, behaviour->GetObject())) {
            return &behaviour->GetObject();
        }
    }
    return nullptr;
}

std::optional<ScriptValue> SceneObjectProvider::TryProvide() {
    SceneObject* found = TryProvideObject();
    return found ? std::optional(ScriptValue(Handle<Object>(found))) : std::nullopt;
}

DESCRIBE(LastAssignedWorkerProvider) {}

std::optional<ScriptValue> LastAssignedWorkerProvider::TryProvide() {
    const auto& employed = _unitManager->GetUnits<CharacterEmployedAbility>();
    if (employed.Count() == 0) {
        return std::nullopt;
    }
    // With three employed characters this reads index 2. The check above is needed because an
    // empty registry has no last entry.
    const CharacterEmployedAbility& last = employed[employed.Count() - 1];
    return ScriptValue(Handle<Object>(&last.BaseUnit()->GetObject()));
}

DESCRIBE(LinkSceneObjectProvider) {
    FIELD(_object);
}

DESCRIBE(StringProvider) {
    FIELD(stringValue);
}

}  // namespace cr
