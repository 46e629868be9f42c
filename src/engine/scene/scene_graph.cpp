/*
 * Holds the loaded scenes as hidden top objects, copies templates into them and runs the component
 * hooks of each frame. New objects pass through Enter, which injects them and refreshes their
 * activity; components that start running come back through Enlist, wait for their first frame and
 * then join the lists that RunPass walks. Destroying disables things at once and parks them in the
 * doomed lists until FlushDestroyed runs the last hooks and frees them.
 */
#include "engine/scene/scene_graph.h"

#include <unordered_map>
#include <utility>

#include "engine/core/guarded.h"
#include "engine/frame/engine.h"
#include "engine/types/serialization.h"

namespace cr {
namespace {

constexpr float HeldProgress = 0.9f;

}  // namespace

SceneGraph::SceneGraph() {
    // KeptScene takes the first entry and FindScene starts at the second, so the kept scene must
    // be added first. Boot is an ordinary scene that the first Single load destroys.
    AddEmptyScene("Kept");
    _activeScene = &AddEmptyScene("Boot");
}

SceneGraph::~SceneGraph() = default;

std::shared_ptr<SceneLoad> SceneGraph::Load(std::string name, LoadMode mode, bool allowActivation) {
    GameContent().Template("scenes/" + name);  // an unknown scene fails here, for the caller to see
    auto load = std::make_shared<SceneLoad>();
    load->_name = std::move(name);
    load->_mode = mode;
    load->_isAllowed = allowActivation;
    return _loads.emplace_back(std::move(load));
}

void SceneGraph::LoadNow(const std::string& name, LoadMode mode) {
    // The copy is made before anything is destroyed, so a name without a template fails with the
    // old scenes intact.
    std::unique_ptr<SceneObject> copy = CopyTree(GameContent().Template("scenes/" + name));
    SceneObject& scene = *copy;
    scene._name = name;
    while (mode == LoadMode::Single && _scenes.size() > 1) {
        DestroyScene(*_scenes.back());
    }
    // The old scenes run their OnDestroyed hooks before the new one is listed, so those hooks
    // cannot find it by name.
    FlushDestroyed();
    AddScene(std::move(copy));
    if (mode == LoadMode::Single) {
        // Set before Enter, so that objects which the new scene's hooks create without a parent
        // land in this scene.
        _activeScene = &scene;
    }
    Enter(scene);
    Guarded(nullptr, [&] { SceneLoaded.Invoke(name); });
    RunFirstFrames();
}

// A load needs at least two calls: the first lifts its progress from 0 to 0.9 and queues it again,
// a later one activates it if allowed. The queue is emptied before the walk, so a Load from a hook
// waits for the next call.
void SceneGraph::AdvanceLoads() {
    for (const auto& load : std::exchange(_loads, {})) {
        if (load->_isAllowed && load->_progress > 0) {
            Guarded(nullptr, [&] { LoadNow(load->_name, load->_mode); });
            load->_progress = 1;
        } else {
            load->_progress = HeldProgress;
            _loads.push_back(load);
        }
    }
}

void SceneGraph::Unload(std::string_view name) {
    if (SceneObject* scene = FindScene(name)) {
        DestroyScene(*scene);
    }
}

void SceneGraph::SwitchOff(std::string_view name) {
    if (SceneObject* scene = FindScene(name)) {
        for (SceneObject* root : std::vector(scene->_children)) {
            root->SetActive(false);
        }
    }
}

bool SceneGraph::IsLoaded(std::string_view name) const {
    return FindScene(name) != nullptr;
}

const std::string& SceneGraph::ActiveScene() const {
    return _activeScene->Name();
}

void SceneGraph::SetActiveScene(std::string_view name) {
    SceneObject* scene = FindScene(name);
    Require(scene, "The scene " + std::string(name) + " is not loaded");
    _activeScene = scene;
}

std::vector<SceneObject*> SceneGraph::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& scene : _scenes) {
        roots.insert(roots.end(), scene->_children.begin(), scene->_children.end());
    }
    return roots;
}

SceneObject* SceneGraph::FindObject(std::string_view name, Inactive inactive) const {
    return FindFirst([&](const SceneObject& object) {
        return object._name == name && (inactive == Inactive::Include || object._isActiveInHierarchy);
    });
}

SceneObject* SceneGraph::FindWithTag(std::string_view tag) const {
    return FindFirst([&](const SceneObject& object) { return object._tag == tag && object._isActiveInHierarchy; });
}

SceneObject* SceneGraph::FindFirst(const std::function<bool(const SceneObject&)>& matches) const {
    for (SceneObject* root : Roots()) {
        for (SceneObject* object : root->Tree()) {
            if (matches(*object)) {
                return object;
            }
        }
    }
    return nullptr;
}

SceneObject& SceneGraph::AddScene(std::unique_ptr<SceneObject> scene) {
    scene->_isSceneRoot = true;
    for (SceneObject* object : scene->Tree()) {
        object->_isInScene = true;
    }
    return *_scenes.emplace_back(std::move(scene));
}

SceneObject& SceneGraph::AddEmptyScene(std::string name) {
    SceneObject& scene = AddScene(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    scene._isActiveInHierarchy = true;
    return scene;
}

SceneObject* SceneGraph::FindScene(std::string_view name) const {
    // Skipping the first entry keeps the kept scene out of Unload, SwitchOff and SetActiveScene.
    // Of two loaded scenes with one name, the earlier is found.
    const auto found = std::find_if(_scenes.begin() + 1, _scenes.end(), [&](auto& s) { return s->Name() == name; });
    return found == _scenes.end() ? nullptr : found->get();
}

SceneObject& SceneGraph::ParentOrActiveScene(Transform* parent) const {
    Require(!parent || parent->GetObject().IsInScene(), "A template cannot take children: instantiate it");
    return parent ? parent->GetObject() : *_activeScene;
}

void SceneGraph::DestroyScene(SceneObject& scene) {
    const auto owner = std::ranges::find(_scenes, &scene, &std::unique_ptr<SceneObject>::get);
    // The doomed list takes ownership before the emptied entry is erased, so the reference stays
    // valid. Disable comes last: its hooks no longer find the scene, and new root objects go to
    // another one, if need be the kept scene.
    _doomedObjects.push_back(std::move(*owner));
    _scenes.erase(owner);
    if (_activeScene == &scene) {
        _activeScene = _scenes.back().get();
    }
    Disable(scene);
}

// Works in two passes. The first builds objects and components and maps each original to its copy;
// the second copies fields, when even a reference to a later sibling can be remapped. References
// that leave the tree keep their target. Components keep their order, so index 2 of the original
// is index 2 of the copy.
std::unique_ptr<SceneObject> SceneGraph::CopyTree(const SceneObject& original) {
    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<const Component*, Component*>> components;
    const auto copyObject = [&](const auto& self, const SceneObject& from) -> std::unique_ptr<SceneObject> {
        std::unique_ptr<SceneObject> to(new SceneObject(from._name));
        to->_tag = from._tag;
        to->_layer = from._layer;
        to->_isActiveSelf = from._isActiveSelf;
        copies[&from] = to.get();
        for (const Component* component : from._components) {
            Component* copy = to->_transform;
            if (component != from._transform) {
                copy =
                    &to->Adopt(std::unique_ptr<Component>(static_cast<Component*>(CreateLike(*component).release())));
            }
            copies[component] = copy;
            components.emplace_back(component, copy);
        }
        for (const SceneObject* child : from._children) {
            self(self, *child).release()->Link(*to);
        }
        return to;
    };
    std::unique_ptr<SceneObject> root = copyObject(copyObject, original);

    const HandleRemap remap = [&](Object* target) {
        const auto found = copies.find(target);
        return found == copies.end() ? target : found->second;
    };
    for (const auto& [from, to] : components) {
        CopyFields(from->GetType(), AddressOf(*from), AddressOf(*to), remap);
    }
    return root;
}

Component& SceneGraph::Spawn(const SceneObject& original, Transform* parent, const Placement& placement,
                             size_t componentIndex) {
    SceneObject& holder = ParentOrActiveScene(parent);
    SceneObject& copy = *CopyTree(original).release();
    // The world pose is set after linking, since it depends on the parent, and before Enter, so
    // that the hooks see it.
    copy.Link(holder);
    copy._name += "(Clone)";
    if (placement.Position) {
        copy._transform->SetPosition(*placement.Position);
    }
    if (placement.Rotation) {
        copy._transform->SetRotation(*placement.Rotation);
    }
    // Taken before Enter, as a hook may remove components and shift the indexes.
    Component& component = *copy._components[componentIndex];
    Enter(copy);
    return component;
}

void SceneGraph::Enter(SceneObject& tree) {
    // Components on inactive objects get OnInjected too, and the whole tree has had it before
    // RefreshActivity runs the OnCreated hooks.
    for (Component* component : tree.GetComponentsInChildren<Component>(Inactive::Include)) {
        Guarded(component, [&] { component->OnInjected(); });
    }
    tree.RefreshActivity();
    if (tree._parent) {
        tree._parent->NotifyChildrenChanged();
    }
}

void SceneGraph::Doom(SceneObject& object) {
    Require(object._isInScene, "A template cannot be destroyed");
    // Unlink leaves _parent set, so Path still works in the hooks and the old parent can be
    // notified at the end.
    object.Unlink();
    _doomedObjects.emplace_back(&object);
    Disable(object);
    object._parent->NotifyChildrenChanged();
}

void SceneGraph::Doom(Component& component) {
    SceneObject& object = component.GetObject();
    Require(object._isInScene && &component != object._transform, "This component cannot be destroyed on its own");
    std::erase(object._components, &component);
    _doomedComponents.emplace_back(&component);
    component._isDoomed = true;
    component.Refresh();
}

void SceneGraph::Disable(SceneObject& tree) {
    // The whole subtree is marked before the hooks run, so IsBeingDestroyed is true throughout it
    // and a further Destroy from a hook is ignored.
    for (SceneObject* object : tree.Tree()) {
        object->_isDoomed = true;
    }
    tree.RefreshActivity();
}

void SceneGraph::Enlist(Component& component) {
    if (!component._isStarted) {
        _awaitingFirstFrame.emplace_back(component);
        return;
    }
    for (size_t index = 0; index < _passes.size(); ++index) {
        const uint8_t pass = 1 << index;
        // Picks the passes that the component still wants and is not yet listed for. With _passes
        // 5 and _listedPasses 1, only 4 is left, so it joins index 2.
        if (component._passes & pass & ~component._listedPasses) {
            component._listedPasses |= pass;
            _passes[index].emplace_back(component);
        }
    }
}

void SceneGraph::RunFirstFrames() {
    while (!_awaitingFirstFrame.empty()) {
        for (Component* component : std::exchange(_awaitingFirstFrame, {})) {
            // A component that is switched off by now is dropped, and Refresh enlists it again
            // when it next runs. _isStarted is set before Enlist, which would otherwise put the
            // component back on the waiting list without end; it also absorbs duplicate entries.
            if (component && component->_isRunning && !std::exchange(component->_isStarted, true)) {
                Enlist(*component);
                Guarded(component, [&] { component->OnFirstFrame(); });
            }
        }
    }
}

void SceneGraph::RunPass(size_t index, void (Component::*hook)()) {
    const uint8_t pass = 1 << index;
    std::vector<Handle<Component>>& list = _passes[index];
    // Walked by index, since a hook may enlist components and make the vector grow; the added ones
    // run in this same pass.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        if (component && component->_isRunning) {
            Guarded(component, [&] { (component->*hook)(); });
        }
    }
    std::erase_if(list, [&](Component* component) {
        // A default hook clears its own bit, so a component without an override is called once and
        // leaves: _passes 7 becomes 5 after OnFrame, and 5 & 2 is 0. Clearing the listed bit lets
        // Enlist add a switched-off component again later.
        const bool stays = component && component->_isRunning && (component->_passes & pass);
        if (component && !stays) {
            component->_listedPasses &= ~pass;
        }
        return !stays;
    });
}

void SceneGraph::FlushDestroyed() {
    // Hooks may destroy more. Nothing expires until all have run, and nothing is freed until all has expired.
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<std::unique_ptr<Component>> singles;
    std::vector<Object*> expiring;
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        std::vector<Component*> components;
        for (auto& single : std::exchange(_doomedComponents, {})) {
            components.push_back(singles.emplace_back(std::move(single)).get());
        }
        for (auto& root : std::exchange(_doomedObjects, {})) {
            for (SceneObject* object : objects.emplace_back(std::move(root))->Tree()) {
                expiring.push_back(object);
                components.insert(components.end(), object->_components.begin(), object->_components.end());
            }
        }
        for (Component* component : components) {
            expiring.push_back(component);
            if (component->_isCreated) {
                Guarded(component, [&] { component->OnDestroyed(); });
            }
        }
    }
    for (Object* object : expiring) {
        object->Expire();
    }
    // Single components go first, while the objects they point to still exist. The objects follow
    // in the order in which they were doomed.
    singles.clear();
    for (auto& object : objects) {
        object.reset();
    }
}

void SceneGraph::DestroyAll() {
    _loads.clear();
    while (_scenes.size() > 1) {
        DestroyScene(*_scenes.back());
    }
    FlushDestroyed();
    // Kept objects go one at a time from the last, each flushed before the next, so the earlier
    // ones are still there for its hooks. Objects that hooks add to this scene are caught by the
    // loop as well.
    while (!KeptScene()._children.empty()) {
        Doom(*KeptScene()._children.back());
        FlushDestroyed();
    }
}

}  // namespace cr
