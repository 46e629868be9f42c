#pragma once

#include <vector>

#include "world/characters/behaviours/character_behaviour.h"

namespace cr {

// A character's brain. It runs one of the CharacterBehaviours at and below its object: the last, in the order of the
// template, of those that are on. It decides nothing itself; activators decide by switching behaviours on and off.
// When none is on, the one that ran last keeps running, so every brain needs a first behaviour that is always on.
//
// A change takes effect in the group's next pass, in which the old behaviour is deactivated, the new one activated and
// updated. Switching the group off holds every behaviour off but stops none: the running one keeps what it holds.
class BehaviourGroupAbility : public Ability<Character>, public IPassiveAbility {
    REFLECTED(BehaviourGroupAbility, Ability<Character>)

public:
    // After a new behaviour has started.
    DisposableAction<CharacterBehaviour&> BehaviourChangedAction;

    // Null until the first pass that finds one on.
    CharacterBehaviour* CurrentBehaviour() const { return _currentBehaviour.Get(); }
    // In the order in which they override each other, the strongest last.
    const std::vector<Handle<CharacterBehaviour>>& Behaviours() const { return _behaviours; }

private:
    void Initialize() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void PassiveAct() override;
    void ChoosePossibleBehaviour();

    std::vector<Handle<CharacterBehaviour>> _behaviours;
    Handle<CharacterBehaviour> _possibleBehaviour;  // the one to run from the next pass on
    Handle<CharacterBehaviour> _currentBehaviour;
    CompositeDisposable _disposable;
};

}  // namespace cr
