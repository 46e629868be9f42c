/*
 * Keeps a component's created, enabled and disabled hooks in step with its own flag, its object's
 * activity and its doomed mark. Create runs OnCreated at most once, and Refresh runs a hook only
 * where the wanted state differs from _isRunning. A component that starts running is handed to the
 * scene graph.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/core/guarded.h"
#include "engine/frame/engine.h"

namespace cr {

DESCRIBE(Component) {
    FIELD(_enabled);
}

std::string Component::ToString() const {
    return _object ? _object->Path() + " (" + Object::ToString() + ")" : Object::ToString();
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled && _isCreated) {
        Refresh();
    }
}

Task<> Component::StartRoutine(Routine routine) {
    const Task<> task = routine.GetTask();
    if (!_object->IsActiveInHierarchy() || _isDoomed) {
        task.Stop();
        return task;
    }
    std::erase_if(_routines, [](const Task<>& running) { return running.IsFinished(); });
    // Start runs the first step at once, so the task is listed before it: a StopAllRoutines inside
    // that step then reaches it.
    _routines.push_back(task);
    return std::move(routine).Start();
}

void Component::StopAllRoutines() {
    for (const Task<>& routine : std::exchange(_routines, {})) {
        routine.Stop();
    }
}

void Component::Create() {
    if (!_isCreated && !_isDoomed && _object->IsActiveInHierarchy()) {
        _isCreated = true;
        Guarded(this, [this] { OnCreated(); });
    }
}

void Component::Refresh() {
    const bool isLive = _object->IsActiveInHierarchy() && !_isDoomed;
    // Clearing _enabled alone leaves isLive true, so OnDisabled runs but the routines go on.
    if (!isLive) {
        StopAllRoutines();
    }
    const bool shouldRun = isLive && _enabled && _isCreated;
    // _isRunning changes before the hook, so a hook that calls SetEnabled(false) re-enters with
    // the current state and gets its OnDisabled.
    if (std::exchange(_isRunning, shouldRun) == shouldRun) {
        return;
    }
    if (shouldRun) {
        Scenes().Enlist(*this);
    }
    Guarded(this, [&] { shouldRun ? OnEnabled() : OnDisabled(); });
}

Component& InstantiateComponent(const Component& original, Transform* parent, const Placement& placement) {
    const auto& components = original.GetObject().Components();
    // Doom takes a component out of this list, which leaves index equal to size. Otherwise the
    // index finds the copy, as CopyTree keeps the order.
    const size_t index = std::ranges::find(components, &original) - components.begin();
    Require(index < components.size(), "A destroyed component cannot be copied");
    return Scenes().Spawn(original.GetObject(), parent, placement, index);
}

void DestroyComponent(Component* component) {
    if (component && !component->IsBeingDestroyed()) {
        Scenes().Doom(*component);
    }
}

void DestroyObjectOf(const Component* component, float afterSeconds) {
    if (component) {
        Destroy(&component->GetObject(), afterSeconds);
    }
}

DESCRIBE(MethodCall) {
    FIELD(Target);
    FIELD(Method).Required();
}

void MethodCall::Invoke() const {
    if (!Target) {
        return;
    }
    const Type::Method method = Target->GetType().FindMethod(Method);
    if (!method) {
        throw Error(Target->ToString() + " has no method " + Method);
    }
    method(*Target);
}

}  // namespace cr
