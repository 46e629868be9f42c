/*
 * Links scene objects into a tree and turns each change of it into hook calls. Link, Unlink, Adopt
 * and PropagateActivity change state silently; their callers run the hooks afterwards, when links
 * and flags agree. An object's activity is cached: it follows from its own flag, its doomed mark
 * and its parent, so RefreshActivity has to run after one of them changes.
 */
#include "engine/scene/scene_object.h"

#include <utility>

#include "engine/core/guarded.h"
#include "engine/frame/engine.h"

namespace cr {
namespace {

// NOLINTNEXTLINE(*-reference-coroutine-parameters): the task belongs to the object and ends with it.
Task<> DestroyLater(SceneObject& object, float seconds) {
    co_await Delay(seconds);
    Destroy(&object);
}

}  // namespace

// The Transform is adopted first and stays at index 0: NotifyChildrenChanged skips it by starting
// at 1, and Instantiate passes 0 as an index that exists on every object.
SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    _transform = &static_cast<Transform&>(Adopt(std::make_unique<Transform>()));
}

SceneObject::~SceneObject() {
    // The tree's links are plain pointers, since every lookup walks them; this is the one place that frees them.
    while (!_children.empty()) {
        const std::unique_ptr<SceneObject> child(_children.back());
        _children.pop_back();
    }
    while (!_components.empty()) {
        const std::unique_ptr<Component> component(_components.back());
        _components.pop_back();
    }
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    auto* object = new SceneObject(std::move(name));
    object->Link(Scenes().ParentOrActiveScene(parent));
    Scenes().Enter(*object);
    return *object;
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    // Without a parent, as at the top of a template, only the flag is stored. The parent is
    // notified even when an inactive ancestor keeps the activity unchanged.
    if (std::exchange(_isActiveSelf, active) != active && _parent) {
        RefreshActivity();
        _parent->NotifyChildrenChanged();
    }
}

SceneObject* SceneObject::Parent() const {
    return _parent && !_parent->_isSceneRoot ? _parent : nullptr;
}

void SceneObject::SetParent(Transform* parent, Keep keep) {
    MoveUnder(Scenes().ParentOrActiveScene(parent), keep);
}

void SceneObject::KeepAcrossScenes() {
    MoveUnder(Scenes().KeptScene(), Keep::World);
}

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
    Require(_isInScene, "A template cannot be moved: instantiate it");
    Require(!parent.IsInside(*this), "An object cannot become its own descendant");
    if (_isDoomed || _parent == &parent) {
        return;
    }
    // Read while the old parent still counts; after Link the same calls would give the pose under
    // the new one.
    const Vec3 position = _transform->Position();
    const Quat rotation = _transform->Rotation();
    const Vec3 scale = _transform->WorldScale();
    SceneObject& oldParent = *_parent;
    Unlink();
    Link(parent);
    if (keep == Keep::World) {
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
        const Vec3 parentScale = parent._transform->WorldScale();
        // World scale 2 under a parent of world scale 4 becomes local scale 0.5. If an axis of the
        // parent is 0, the division is skipped and the local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0) {
            _transform->SetLocalScale(scale / parentScale);
        }
    }
    // Reaches inactive objects too, and comes before RefreshActivity, so OnParentChanged precedes
    // the OnEnabled or OnDisabled that the move causes.
    for (Component* component : GetComponentsInChildren<Component>(Inactive::Include)) {
        Guarded(component, [&] { component->OnParentChanged(); });
    }
    RefreshActivity();
    oldParent.NotifyChildrenChanged();
    parent.NotifyChildrenChanged();
}

int SceneObject::SiblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent || _isDoomed) {
        return;
    }
    auto& siblings = _parent->_children;
    // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C, while 5
    // is clamped to 2 and gives B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    _parent->NotifyChildrenChanged();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

// Searches breadth first, inactive objects included. If the nearest "a" has no "b" below it, "a/b"
// goes on to the next "a".
SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    std::vector<SceneObject*> queue = _children;
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object->_name == path.substr(0, slash)) {
            if (SceneObject* found = slash == path.npos ? object : object->Find(path.substr(slash + 1))) {
                return found;
            }
        }
        queue.insert(queue.end(), object->_children.begin(), object->_children.end());
    }
    return nullptr;
}

Component& SceneObject::AddComponent(const Type& type) {
    Require(type.DerivesFrom(Component::StaticType()), type.Name() + " is not a component");
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(type.Create().release())));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = Adopt(std::move(component));
    if (_isInScene) {
        Guarded(&added, [&] { added.OnInjected(); });
        // On an inactive object neither call runs a hook; RefreshActivity does so once the object
        // becomes active.
        added.Create();
        added.Refresh();
    }
    return added;
}

void SceneObject::Link(SceneObject& parent) {
    _parent = &parent;
    parent._children.push_back(this);
    _transform->Invalidate();
    // Brings the subtree's flags in line with the parent, so an object put under a doomed parent
    // is doomed too and does not become active.
    if (_isInScene != parent._isInScene || parent._isDoomed) {
        for (SceneObject* object : Tree()) {
            object->_isInScene = parent._isInScene;
            object->_isDoomed = parent._isDoomed;
        }
    }
}

void SceneObject::Unlink() {
    std::erase(_parent->_children, this);
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    component->_object = this;
    return *_components.emplace_back(component.release());
}

std::vector<SceneObject*> SceneObject::Tree() {
    std::vector<SceneObject*> objects;
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* object = objects.emplace_back(stack.back());
        stack.pop_back();
        // Pushing in reverse makes the first child come off the stack first: a root with A (child
        // A1) and B gives root, A, A1, B.
        stack.insert(stack.end(), object->_children.rbegin(), object->_children.rend());
    }
    return objects;
}

void SceneObject::RefreshActivity() {
    // The whole tree has its new state before any hook runs. The pointers last, as freeing waits for the frame's end.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // Two separate loops, so that OnEnabled of one component can rely on OnCreated of the others
    // in the subtree.
    for (Component* component : affected) {
        component->Create();
    }
    for (Component* component : affected) {
        component->Refresh();
    }
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = _isActiveSelf && !_isDoomed && (_parent ? _parent->_isActiveInHierarchy : _isSceneRoot);
    // No change here means none below, as a child's activity depends on its own state and this
    // one. The top of a template has no parent and is no scene root, so it stays inactive.
    if (std::exchange(_isActiveInHierarchy, active) == active) {
        return;
    }
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (SceneObject* child : _children) {
        child->PropagateActivity(affected);
    }
}

void SceneObject::NotifyChildrenChanged() {
    // The size is read again each time, as a hook may add or remove components.
    for (size_t i = 1; _isInScene && i < _components.size(); ++i) {
        Component* component = _components[i];
        Guarded(component, [&] { component->OnChildrenChanged(); });
    }
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent, const Placement& placement) {
    return Scenes().Spawn(original, parent, placement, 0).GetObject();
}

void Destroy(SceneObject* object, float afterSeconds) {
    if (!object || object->IsBeingDestroyed()) {
        return;
    }
    // Until the delay ends the object stays as active as it was. If it is doomed by other means
    // first, the late call returns early.
    if (afterSeconds > 0) {
        DestroyLater(*object, afterSeconds);
    } else {
        Scenes().Doom(*object);
    }
}

}  // namespace cr
