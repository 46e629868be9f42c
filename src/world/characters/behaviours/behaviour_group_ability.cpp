#include "world/characters/behaviours/behaviour_group_ability.h"

#include "world/characters/behaviours/character_behaviour.h"

namespace cr {

DESCRIBE(BehaviourGroupAbility) {}

void BehaviourGroupAbility::Initialize() {
    for (CharacterBehaviour* behaviour : GetComponentsInChildren<CharacterBehaviour>()) {
        _behaviours.emplace_back(behaviour);
    }
    for (CharacterBehaviour* behaviour : _behaviours) {
        behaviour->InitializeBehaviour(*this);
    }
}

void BehaviourGroupAbility::OnActivated() {
    for (CharacterBehaviour* behaviour : _behaviours) {
        behaviour->DeactivatorsChanged.AddListener(this, &BehaviourGroupAbility::ChooseCandidate)
            .AddTo(_behaviourListeners);
        behaviour->Activated.AddListener(this, &BehaviourGroupAbility::ChooseCandidate).AddTo(_behaviourListeners);
        behaviour->RemoveDeactivator(this);
    }
    ChooseCandidate();
}

void BehaviourGroupAbility::OnDeactivated() {
    _behaviourListeners.Dispose();
    for (CharacterBehaviour* behaviour : _behaviours) {
        if (behaviour) {
            behaviour->AddDeactivator(this);
        }
    }
}

void BehaviourGroupAbility::ChooseCandidate() {
    _possibleBehaviour = nullptr;
    for (CharacterBehaviour* behaviour : _behaviours) {
        if (behaviour && behaviour->IsActive()) {
            _possibleBehaviour = behaviour;
        }
    }
}

void BehaviourGroupAbility::PassiveAct() {
    if (_possibleBehaviour && _possibleBehaviour != _currentBehaviour) {
        if (_currentBehaviour) {
            _currentBehaviour->Deactivate();
        }
        _currentBehaviour = _possibleBehaviour;
        _currentBehaviour->ActivateBehaviour();
        BehaviourChangedAction.Invoke(*_currentBehaviour);
    }
    if (_currentBehaviour) {
        _currentBehaviour->UpdateBehaviour();
    }
}

}  // namespace cr
