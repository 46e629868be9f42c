#pragma once

#include "framework/units/unit.h"
#include "framework/updates/updatable.h"

namespace cr {

class CharactersGroup;

// A person or a gang car. Everything that it can do is an ability.
class Character : public Unit<Character>, public IUpdatable {
    REFLECTED(Character, Unit<Character>)

public:
    int Level = 0;
    // Its side. Characters are allies exactly when this is the same, null included.
    const CharactersGroup* Group = nullptr;

    // Raised once, just before the object is destroyed.
    DisposableAction<Character&> OnCharacterDestroy;

    Vec3 Position() const { return GetTransform().Position(); }
    void SetPosition(Vec3 position) { GetTransform().SetPosition(position); }

    // The character leaves the world in its next update, for which it must be active.
    void DestroyCharacter() { _markDestroyed = true; }

private:
    void OnActivated() override { EnableUpdates(); }
    void OnDeactivated() override { DisableUpdates(); }
    void OnUpdate() override;

    bool _markDestroyed = false;
};

// Marks a character that is on its way out, so that filters drop it.
class CharacterDestroyedAbility : public Ability<Character> {
    REFLECTED(CharacterDestroyedAbility, Ability<Character>)
};

}  // namespace cr
