#pragma once

#include <vector>

#include "world/characters/character.h"

namespace cr {

class CharacterBehaviour;

// The character's one brain: of the behaviours at and below its object it runs exactly one, the last in the
// template's order that is switched on. It never weighs conditions itself; activators switch the behaviours, and a
// change takes effect in its next pass. When none is on, the last one runs on.
class BehaviourGroupAbility : public Ability<Character>, public IPassiveAbility {
    REFLECTED(BehaviourGroupAbility, Ability<Character>)

public:
    // After the running behaviour was replaced, with the new one.
    DisposableAction<CharacterBehaviour&> BehaviourChangedAction;

    // Null until the first choice.
    CharacterBehaviour* CurrentBehaviour() const { return _currentBehaviour; }

private:
    void Initialize() override;
    // Switching the brain off switches every behaviour off, without stopping the running one.
    void OnActivated() override;
    void OnDeactivated() override;
    void PassiveAct() override;
    void ChooseCandidate();

    std::vector<Handle<CharacterBehaviour>> _behaviours;  // in the template's order
    Handle<CharacterBehaviour> _currentBehaviour;
    Handle<CharacterBehaviour> _possibleBehaviour;
    CompositeDisposable _behaviourListeners;
};

}  // namespace cr
