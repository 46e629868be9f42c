/*
 * Checks a character's distance and facing against a spot, and builds the walk that corrects them
 * when either is off. Both checks ignore height.
 */
#include "world/characters/interactables/external/interact_radius_rule.h"

#include <cmath>

#include "engine/navigation/navigation.h"
#include "world/characters/character.h"
#include "world/characters/interactables/external/move_to_point_external_controller.h"

namespace cr {

namespace {

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace

DESCRIBE(InteractRadiusRule) {
    FIELD(_radius);
    FIELD(_targetForward).Optional();
    FIELD(_angleFinished);
}

bool InteractRadiusRule::IsSatisfiesTheRules(const Character& character) const {
    const Vec3 here = GetTransform().Position();
    // When no mesh point is found near the rule's object, its own position serves instead.
    const Vec3 standing = System<Navigation>().NearestPoint(here, _radius).value_or(here);
    // With a radius of 0.5, an offset of (0.3, 2, 0.3) flattens to a length of about 0.42 and
    // passes, despite the height of 2.
    if (glm::length(Flat(standing - character.Position())) > _radius) {
        return false;
    }
    const Vec3 facing =
        _targetForward ? Flat(_targetForward->GetTransform().Forward()) : Flat(here - character.Position());
    const Vec3 forward = Flat(character.GetTransform().Forward());
    // A character exactly on the point has no direction to it, so any facing will do.
    if (glm::length(facing) == 0) {
        return true;
    }
    return AngleBetween(facing, forward) <= _angleFinished;
}

// The walk there turns the character within 5 degrees, whatever the rule's own tolerance.
bool InteractRadiusRule::TryGetResolver(Character& character, std::shared_ptr<ExternalController>& controller,
                                        float& cost) const {
    controller = nullptr;
    cost = 0;
    if (IsSatisfiesTheRules(character)) {
        return false;
    }
    // Left empty without a target object, which makes the walk face along its own path instead.
    std::optional<Vec3> forward;
    if (_targetForward) {
        forward = Flat(_targetForward->GetTransform().Forward());
    }
    auto walk = std::make_shared<MoveToPointExternalController>(character, GetTransform().Position(), _radius, true,
                                                                forward, 5.0f);
    // The walk finds its path in its constructor, so the length is known before it is started. It
    // must be read before the move below empties the pointer.
    cost = walk->GetPathLength();
    controller = std::move(walk);
    return true;
}

}  // namespace cr
