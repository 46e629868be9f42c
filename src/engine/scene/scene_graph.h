#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace cr {

enum class LoadMode { Single, Additive };

// A scene on its way in. The old scenes run on until its activation is allowed.
class SceneLoad {
public:
    // 0.9 while the activation is held, 1 when done.
    float Progress() const { return _progress; }
    // The new scene's objects have had their first-frame hook by then.
    bool IsDone() const { return _progress >= 1; }
    void AllowActivation() { _isAllowed = true; }

private:
    friend class SceneGraph;

    std::string _name;
    LoadMode _mode = LoadMode::Single;
    bool _isAllowed = false;
    float _progress = 0;
};

// The loaded scenes and the objects kept across them. A scene is a file below content/scenes/, named without that
// folder; the children of its top node become root objects.
class SceneGraph {
public:
    SceneGraph();
    ~SceneGraph();

    std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Single, bool allowActivation = true);
    // Loads and activates inside the call. For tools and tests, between frames.
    void LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);
    void Unload(std::string_view name);
    bool IsLoaded(std::string_view name) const;
    // Switches every root object of a loaded scene off: a scene that is being left stands still until its
    // replacement arrives.
    void SwitchOff(std::string_view name);
    // The scene that takes new root objects.
    const std::string& ActiveScene() const;
    void SetActiveScene(std::string_view name);

    // The kept objects first, then each scene's in order of loading.
    std::vector<SceneObject*> Roots() const;
    // Scene-wide searches, depth first. They walk everything, so keep them out of per-frame code.
    SceneObject* FindObject(std::string_view name, Inactive inactive = Inactive::Skip) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindComponent(Inactive inactive = Inactive::Skip) const {
        for (const auto& scene : _scenes) {
            if (T* found = scene->GetComponentInChildren<T>(inactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const auto& scene : _scenes) {
            scene->CollectBelow(found, inactive);
        }
        return found;
    }

    // After a scene's created hooks and before its first-frame hooks.
    DisposableAction<const std::string&> SceneLoaded;

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;
    friend SceneObject& Instantiate(const SceneObject&, Transform*, const Placement&);
    friend void Destroy(SceneObject*, float);
    friend void DestroyComponent(Component*);
    friend Component& InstantiateComponent(const Component&, Transform*, const Placement&);

    SceneObject* FindFirst(const std::function<bool(const SceneObject&)>& matches) const;
    SceneObject& AddScene(std::unique_ptr<SceneObject> scene);
    SceneObject& AddEmptyScene(std::string name);
    SceneObject& ParentOrActiveScene(Transform* parent) const;
    SceneObject* FindScene(std::string_view name) const;
    SceneObject& KeptScene() const { return *_scenes.front(); }
    void DestroyScene(SceneObject& scene);

    std::unique_ptr<SceneObject> CopyTree(const SceneObject& original);
    Component& Spawn(const SceneObject& original, Transform* parent, const Placement& placement, size_t componentIndex);
    void Enter(SceneObject& tree);
    void Doom(SceneObject& object);
    void Doom(Component& component);
    void Disable(SceneObject& tree);
    void Enlist(Component& component);

    // The engine's frame.
    void AdvanceLoads();
    void RunFirstFrames();
    void RunFixedPass() { RunPass(0, &Component::OnFixedStep); }
    void RunUpdatePass() { RunPass(1, &Component::OnFrame); }
    void RunLatePass() { RunPass(2, &Component::OnLateFrame); }
    void RunPass(size_t index, void (Component::*hook)());
    void FlushDestroyed();
    void DestroyAll();

    std::vector<std::unique_ptr<SceneObject>> _scenes;
    SceneObject* _activeScene = nullptr;
    std::vector<std::shared_ptr<SceneLoad>> _loads;
    std::vector<Handle<Component>> _awaitingFirstFrame;
    std::array<std::vector<Handle<Component>>, 3> _passes;
    std::vector<std::unique_ptr<SceneObject>> _doomedObjects;
    std::vector<std::unique_ptr<Component>> _doomedComponents;
};

}  // namespace cr
