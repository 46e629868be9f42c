/*
 * Tests a candidate scene object against the rules that content lists. PassesAll asks them in
 * order and stops at the first refusal, and the rules read the object or its parents without
 * changing them.
 */
#include "scripting/providers/scene_object_validators.h"

#include "economy/business/business.h"
#include "economy/business/config/business_config.h"
#include "ui/lists/recycler_view.h"
#include "ui/scene/tag_component.h"
#include "ui/widgets/tag.h"
#include "ui/windows/window.h"

namespace cr {

bool PassesAll(const SceneObjectValidators& validators, const SceneObject& object) {
    // A null entry counts as a refusal instead of being skipped, so a single one makes every
    // object fail.
    return std::ranges::all_of(validators,
                               [&object](const auto& validator) { return validator && validator->IsValid(object); });
}

DESCRIBE(ActiveInHierarchyValidator) {
    FIELD(activeInHierarchy);
}

bool ActiveInHierarchyValidator::IsValid(const SceneObject& object) const {
    return object.IsActiveInHierarchy() == activeInHierarchy;
}

DESCRIBE(TagValidator) {
    FIELD(tag).Required();
    FIELD(includeInactive);
}

bool TagValidator::IsValid(const SceneObject& object) const {
    const auto* component = object.GetComponent<TagComponent>();
    // An enabled tag under a switched-off parent still counts as inactive, so it passes only with
    // includeInactive.
    return component && component->Tag == tag &&
           (includeInactive || (component->IsEnabled() && object.IsActiveInHierarchy()));
}

DESCRIBE(BusinessValidator) {
    FIELD(config).Required();
}

bool BusinessValidator::IsValid(const SceneObject& object) const {
    const auto* business = object.GetComponent<Business>();
    return business && business->BusinessConfig == config;
}

DESCRIBE(LocatedInWindowValidator) {
    FIELD(locatedInWindow);
}

bool LocatedInWindowValidator::IsValid(const SceneObject& object) const {
    const Window* window = NearestActive<Window>(object);
    const Window* sample = locatedInWindow.Get();
    // Compares the classes of the two windows, not the instances, so the linked window need not be
    // the one on screen. The match is exact: a subclass of the sample's class fails, and so does
    // an unset sample.
    return window && sample && typeid(*window) == typeid(*sample);
}

DESCRIBE(SceneObjectInRecycleViewValidator) {
    FIELD(Name);
}

bool SceneObjectInRecycleViewValidator::IsValid(const SceneObject& object) const {
    return object.GetComponentInParent<RecyclerView>() != nullptr;
}

}  // namespace cr
