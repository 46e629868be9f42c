/*
 * Implements the two virtual creators; the using-declaration keeps the base's template
 * CreateInjectedInstance visible, which the override of that name would otherwise hide.
 */
#pragma once

#include "app/lifecycle/i_object_creator.h"

namespace cr {

class ObjectCreator : public Object, public IObjectCreator {
public:
    using IObjectCreator::CreateInjectedInstance;

    std::shared_ptr<Object> CreateInjectedInstance(const Type& type) const override;
    void InjectSceneObject(SceneObject& object) const override;
};

}  // namespace cr
