#pragma once

#include <cstdint>

#include "framework/lifetime/lifetime_behaviour.h"

namespace cr {

class Character;
class CharacterBehaviour;

// When a reaction fires. Both flags make it fire on every start and on every completion.
enum class ReactionType : uint8_t { None = 0, OnStart = 1, OnComplete = 2 };

// Something that happens when a behaviour starts or completes, such as removing a character that has left. The
// behaviour lists its reactions and sets them up once; a behaviour outside a group never does.
class BehaviourReaction : public LifetimeBehaviour {
    REFLECTED(BehaviourReaction, LifetimeBehaviour)

public:
    cr::ReactionType ReactionType = cr::ReactionType::None;

    // Listens to the behaviour until this reaction is disposed.
    void Setup(Character& character, CharacterBehaviour& behaviour);

protected:
    virtual void ReactionHandle() = 0;

    Character* GetCharacter() const { return _character.Get(); }
    CharacterBehaviour* Behaviour() const { return _characterBehaviour.Get(); }

private:
    void Dispose() override { _disposable.Dispose(); }
    void React(cr::ReactionType moment);

    Handle<CharacterBehaviour> _characterBehaviour;
    Handle<Character> _character;
    CompositeDisposable _disposable;
};

// Takes the character out of the world in its next update.
class DestroyBehaviourReaction : public BehaviourReaction {
    REFLECTED(DestroyBehaviourReaction, BehaviourReaction)

    void ReactionHandle() override;
};

}  // namespace cr
