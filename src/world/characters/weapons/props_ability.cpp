/*
 * Finds the model's sockets once and hangs a copy of a prop's template on the first socket that
 * names it. ShowProp matches the copy to the ability's state, after each taking and each switch.
 */
#include "world/characters/weapons/props_ability.h"

namespace cr {

DESCRIBE(Prop) {}

DESCRIBE(PropSocket) {
    FIELD(PropPrefab);
}

DESCRIBE(PropsAbility) {}

void PropsAbility::TakeProp(const Prop* prefab) {
    const auto socket =
        std::ranges::find_if(_sockets, [&](const PropSocket* held) { return held && held->PropPrefab == prefab; });
    // Checked before the release, so a refused request leaves the present prop in hand.
    if (!prefab || socket == _sockets.end()) {
        return;
    }
    ReleaseProp();
    _prop = Instantiate(*prefab, &(*socket)->GetTransform());
    ShowProp();
}

void PropsAbility::ReleaseProp() {
    DestroyObjectOf(std::exchange(_prop, nullptr));
}

void PropsAbility::Initialize() {
    const std::vector<PropSocket*> sockets = Unit().GetComponentsInChildren<PropSocket>();
    _sockets.assign(sockets.begin(), sockets.end());
}

void PropsAbility::ShowProp() const {
    if (_prop) {
        _prop->GetObject().SetActive(IsActive());
    }
}

}  // namespace cr
