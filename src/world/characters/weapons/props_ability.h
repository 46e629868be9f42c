#pragma once

#include <vector>

#include "world/characters/character.h"

namespace cr {

// Marks the template of something that is held at work.
class Prop : public Component {
    REFLECTED(Prop, Component)
};

// Where in a model one kind of prop is held.
class PropSocket : public Component {
    REFLECTED(PropSocket, Component)

public:
    Handle<Prop> PropPrefab;
};

// Holds one prop at a time, and shows it while it is active.
class PropsAbility : public Ability<Character> {
    REFLECTED(PropsAbility, Ability<Character>)

public:
    // Does nothing for null, or for a prop that the model has no socket for.
    void TakeProp(const Prop* prefab);
    void ReleaseProp();

private:
    void Initialize() override;
    void OnActivated() override { ShowProp(); }
    void OnDeactivated() override { ShowProp(); }
    void ShowProp() const;

    std::vector<Handle<PropSocket>> _sockets;
    Handle<Prop> _prop;
};

}  // namespace cr
