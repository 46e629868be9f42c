#pragma once

#include "engine/scene/scene_object.h"

namespace cr {

class BusinessConfig;
class Tag;
class Window;

// Accepts or rejects a candidate of a provider's search.
class ISceneObjectValidator {
public:
    virtual ~ISceneObjectValidator() = default;

    virtual bool IsValid(const SceneObject& object) const = 0;
};

using SceneObjectValidators = std::vector<std::shared_ptr<ISceneObjectValidator>>;

// The first component T at or above the object, passing over switched-off objects. Validators that look for a view
// compare only this one.
template <class T>
const T* NearestActive(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at->IsActiveInHierarchy()) {
            if (const T* found = at->GetComponent<T>()) {
                return found;
            }
        }
    }
    return nullptr;
}

// Every validator accepts it; none means any.
bool PassesAll(const SceneObjectValidators& validators, const SceneObject& object);

class ActiveInHierarchyValidator : public Object, public ISceneObjectValidator {
    REFLECTED(ActiveInHierarchyValidator, Object)

public:
    bool IsValid(const SceneObject& object) const override;

private:
    bool activeInHierarchy = true;
};

// The object itself carries the tag.
class TagValidator : public Object, public ISceneObjectValidator {
    REFLECTED(TagValidator, Object)

public:
    bool IsValid(const SceneObject& object) const override;

private:
    const Tag* tag = nullptr;
    // Whether a switched-off tag counts too.
    bool includeInactive = false;
};

// The object itself is the building of that business.
class BusinessValidator : public Object, public ISceneObjectValidator {
    REFLECTED(BusinessValidator, Object)

public:
    bool IsValid(const SceneObject& object) const override;

private:
    const BusinessConfig* config = nullptr;
};

// The nearest window at or above the object, passing over switched-off objects, is of the same class as the
// template's.
class LocatedInWindowValidator : public Object, public ISceneObjectValidator {
    REFLECTED(LocatedInWindowValidator, Object)

public:
    bool IsValid(const SceneObject& object) const override;

private:
    Handle<Window> locatedInWindow;
};

// The object lies in a recycled list.
class SceneObjectInRecycleViewValidator : public Object, public ISceneObjectValidator {
    REFLECTED(SceneObjectInRecycleViewValidator, Object)

public:
    bool IsValid(const SceneObject& object) const override;

    // A label for authors.
    std::string Name = "SceneObjectInRecycleViewValidator";
};

}  // namespace cr
