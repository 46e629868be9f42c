#pragma once

#include "app/lifecycle/i_object_creator.h"
#include "engine/canvas/rect_transform.h"
#include "ui/overlays/floating_canvas.h"
#include "ui/overlays/floating_view.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "world/game_unit/game_unit.h"

namespace cr {

class UILayerConfig;

// Gives a world unit an overlay of class T (a FloatingView) that stands over it on a layer of the UI root: made the
// first time it is needed, shown while this ability is on, hidden while it is off, and destroyed with the ability.
// A derived class fills the overlay in OnViewCreated.
template <class T>
class FloatingViewAbility : public Ability<GameUnit> {
    REFLECTED_TEMPLATE(FloatingViewAbility, Ability<GameUnit>) {
        FIELD(_viewTemplate).Required();
        FIELD(_layer).Required();
        FIELD(_target);
    }

public:
    // The overlay, made on first use. The UI root and its layer must exist by then.
    T& Instance() {
        if (!_instance) {
            const UIRoot* root = _uiManager->Root();
            Require(root != nullptr, "An overlay is made only while a UI root stands");
            RectTransform& layer = root->Layer(_layer);
            _instance = _objectCreator->Instantiate(*_viewTemplate, &layer.GetTransform());
            _instance->template GetComponent<FloatingCanvas>()->Construct(
                _target ? _target.Get() : &Unit().GetTransform(), 0, 0);
            OnViewCreated(*_instance);
        }
        return *_instance;
    }

protected:
    void Dispose() override {
        if (_instance) {
            cr::Destroy(&_instance->GetObject());
        }
        Base::Dispose();
    }
    void OnActivated() override { Instance().SetActiveView(true); }
    void OnDeactivated() override {
        // A unit on its way out switches its abilities off; it needs no overlay for that.
        if (_instance || !(IsBeingDestroyed() || Unit().IsBeingDestroyed())) {
            Instance().SetActiveView(false);
        }
    }
    // Once, right after the overlay has been made and bound to the target.
    virtual void OnViewCreated(T& view) = 0;

private:
    Injected<IUIManager> _uiManager;
    Injected<IObjectCreator> _objectCreator;
    Handle<T> _viewTemplate;
    const UILayerConfig* _layer = nullptr;
    Handle<Transform> _target;  // the unit itself unless the template names a point
    Handle<T> _instance;
};

}  // namespace cr
