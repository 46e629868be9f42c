/*
 * Injects services into objects made from a runtime type and into the components of a scene
 * object.
 */
#include "app/lifecycle/object_creator.h"

namespace cr {

std::shared_ptr<Object> ObjectCreator::CreateInjectedInstance(const Type& type) const {
    std::shared_ptr<Object> instance = type.Create();
    Inject(instance);
    return instance;
}

void ObjectCreator::InjectSceneObject(SceneObject& object) const {
    // Inactive children are included, so that they too have their services when switched on later.
    for (Component* component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
        Inject(component);
    }
}

}  // namespace cr
