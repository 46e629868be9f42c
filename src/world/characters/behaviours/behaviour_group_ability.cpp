/*
 * Choosing and switching are kept apart: events from the behaviours only update the possible
 * behaviour, and the pass compares it with the current one and carries out the change. Initialize
 * has to fill the list first, since activation subscribes to its entries and lifts the deactivator
 * that the group puts on them while it is off.
 */
#include "world/characters/behaviours/behaviour_group_ability.h"

namespace cr {

DESCRIBE(BehaviourGroupAbility) {}

void BehaviourGroupAbility::Initialize() {
    Base::Initialize();
    _behaviours.clear();
    for (CharacterBehaviour* behaviour : GetComponentsInChildren<CharacterBehaviour>()) {
        _behaviours.emplace_back(behaviour);
    }
    // A second loop, so that the list is complete before the first OnInitialize can read it
    // through the group.
    for (CharacterBehaviour* behaviour : _behaviours) {
        behaviour->Initialize(*this);
    }
}

void BehaviourGroupAbility::OnActivated() {
    for (CharacterBehaviour* behaviour : _behaviours) {
        behaviour->DeactivatorsChanged.AddListener(this, &BehaviourGroupAbility::ChoosePossibleBehaviour)
            .AddTo(_disposable);
        behaviour->Activated.AddListener(this, [this](AbilityBase&) { ChoosePossibleBehaviour(); }).AddTo(_disposable);
        behaviour->RemoveDeactivator(this);
    }
    ChoosePossibleBehaviour();
}

void BehaviourGroupAbility::OnDeactivated() {
    // The listeners go first, so that holding the behaviours off one by one does not start a new
    // choice each time.
    _disposable.Dispose();
    for (CharacterBehaviour* behaviour : _behaviours) {
        behaviour->AddDeactivator(this);
    }
}

void BehaviourGroupAbility::ChoosePossibleBehaviour() {
    _possibleBehaviour = nullptr;
    // The loop runs to the end on purpose: with the first and third of three on, the third wins.
    for (CharacterBehaviour* behaviour : _behaviours) {
        if (behaviour && behaviour->IsActive()) {
            _possibleBehaviour = behaviour;
        }
    }
}

void BehaviourGroupAbility::PassiveAct() {
    if (_possibleBehaviour && _possibleBehaviour != _currentBehaviour) {
        if (_currentBehaviour) {
            _currentBehaviour->DeactivateBehaviour();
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
