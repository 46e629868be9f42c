#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace cr {

class Character;
class ExternalController;

// Where a character must stand to use a place, and how to get it there.
class IInteractableRule {
public:
    virtual ~IInteractableRule() = default;
    virtual bool IsSatisfiesTheRules(const Character& character) const = 0;
    // False, with no controller and cost 0, when there is nothing to resolve. The cost is the walk's length, -1 when
    // no path leads there.
    virtual bool TryGetResolver(Character& character, std::shared_ptr<ExternalController>& controller,
                                float& cost) const = 0;
};

// The character stands within a radius of the rule's point on the navigation mesh, facing the rule's forward, or
// else facing the point.
class InteractRadiusRule : public Component, public IInteractableRule {
    REFLECTED(InteractRadiusRule, Component)

public:
    bool IsSatisfiesTheRules(const Character& character) const override;
    bool TryGetResolver(Character& character, std::shared_ptr<ExternalController>& controller,
                        float& cost) const override;

private:
    float _radius = 0.5f;
    Handle<SceneObject> _targetForward;
    float _angleFinished = 5;
};

}  // namespace cr
