#pragma once

#include "app/lifecycle/i_object_creator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "ui/overlays/floating_canvas.h"
#include "ui/overlays/floating_view.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/widgets/ui_helper.h"
#include "world/characters/character.h"

namespace cr {

class UILayerConfig;

// Gives a character an overlay of class T (a FloatingView) over a point of its figure, on a layer of the UI root:
// made the first time it is needed, shown while this ability is on, hidden while it is off, destroyed with it.
// Between locations there is no UI root, and then no overlay: the ability does nothing.
template <class T>
class CharacterFloatingViewAbility : public Ability<Character> {
    REFLECTED_TEMPLATE(CharacterFloatingViewAbility, Ability<Character>) {
        FIELD(_viewTemplate).Required();
        FIELD(_layer).Required();
        FIELD(_target).Optional();
    }

public:
    // Null while there is no UI root, and once a derived class has given the overlay up.
    T* Instance();

protected:
    void Dispose() override { DestroyView(); }
    void OnActivated() override { ShowView(true); }
    void OnDeactivated() override { ShowView(false); }
    // Once, right after the overlay has been made and bound to the target.
    virtual void OnViewCreated(T& view) = 0;

    void ShowView(bool shown) {
        // A character on its way out switches its abilities off; it needs no overlay for that.
        if (_instance || !(IsBeingDestroyed() || Unit().IsBeingDestroyed())) {
            if (T* view = Instance()) {
                view->SetActiveView(shown);
            }
        }
    }
    void DestroyView() {
        if (_instance) {
            cr::Destroy(&_instance->GetObject());
            _instance = nullptr;
        }
    }
    Transform* Target() const { return _target.Get(); }

private:
    Injected<IUIManager> _uiManager;
    Injected<IObjectCreator> _objectCreator;
    Handle<T> _viewTemplate;
    const UILayerConfig* _layer = nullptr;
    Handle<Transform> _target;
    Handle<T> _instance;
};

// The name of the character whose work-progress overlay stands on the transform, or "null".
std::string OverlayOwnerName(const Transform* target);

template <class T>
T* CharacterFloatingViewAbility<T>::Instance() {
    if (_instance) {
        return _instance.Get();
    }
    const UIRoot* root = _uiManager->Root();
    if (!root) {
        return nullptr;
    }
    _instance = _objectCreator->Instantiate(*_viewTemplate, &root->Layer(_layer).GetTransform());
    SceneObject& object = _instance->GetObject();
    object.SetName(UIHelper::ReplaceClone(object.Name(), "_" + OverlayOwnerName(_target.Get())));
    if (!_target) {
        Log::Warning("<color=red>FloatingViewAbility target is null</color>");
    }
    if (auto* canvas = object.GetComponent<FloatingCanvas>()) {
        canvas->Construct(_target.Get(), 0, 0);
    }
    T& view = *_instance;
    OnViewCreated(view);
    return _instance.Get();
}

}  // namespace cr
