/*
 * Shows, hides and flashes the objects that make up a place's look. InteractableViewAbility
 * gathers the renderers, another ability switches that view on and off along with itself, and the
 * upgrade ability flashes the gathered renderers when a parameter of the place's business is
 * upgraded.
 */
#include "world/characters/interactables/interactable_view_abilities.h"

#include "app/materials/material_property_modifier.h"
#include "economy/business/business.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "world/characters/interactables/interactable_markers.h"

namespace cr {

DESCRIBE(InteractableViewAbility) {
    FIELD(Root).Optional();
    FIELD(Roots);
}

void InteractableViewAbility::Construct() {
    // Emptied first, so that constructing again does not list renderers twice.
    _renderers.clear();
    if (Root) {
        for (cr::Renderer* renderer : Root->GetComponentsInChildren<cr::Renderer>()) {
            _renderers.emplace_back(renderer);
        }
    }
    for (const Handle<SceneObject>& root : Roots) {
        // Inactive children are asked for explicitly here, unlike under Root. A renderer that lies
        // under both Root and one of these is listed twice.
        for (cr::Renderer* renderer : root->GetComponentsInChildren<cr::Renderer>(Inactive::Include)) {
            _renderers.emplace_back(renderer);
        }
    }
}

void InteractableViewAbility::Show(bool shown) const {
    if (Root) {
        Root->SetActive(shown);
    }
    for (const Handle<SceneObject>& root : Roots) {
        root->SetActive(shown);
    }
}

DESCRIBE(InteractableActivateViewAbility) {}

void InteractableActivateViewAbility::OnActivated() {
    if (_view) {
        // This ability is its own key, so it takes back only the hold that OnDeactivated placed.
        _view->RemoveDeactivator(this);
    }
}

void InteractableActivateViewAbility::OnDeactivated() {
    if (_view) {
        _view->AddDeactivator(this);
    }
}

DESCRIBE(InteractableUpgradeViewAbility) {}

DESCRIBE(InteractableViewUpgradeAbility) {
    FIELD(_propertyModifierType).Required();
}

void InteractableViewUpgradeAbility::OnActivated() {
    _view = GetAbility<InteractableViewAbility>();
    const auto* link = GetAbility<InteractableBusinessAbility>();
    const Business* business = link ? link->Business() : nullptr;
    // A place outside any business has no container, so it subscribes to nothing and never
    // flashes.
    _parameterContainer = business ? business->GetAbility<ParameterContainerAbility>() : nullptr;
    // The previous subscription goes first; otherwise activating twice would start two flashes for
    // each upgrade.
    _disposable.Dispose();
    if (_parameterContainer) {
        _parameterContainer->OnParameterUpgraded.AddListener(this, &InteractableViewUpgradeAbility::UpdateView)
            .AddTo(_disposable);
    }
}

void InteractableViewUpgradeAbility::UpdateView() {
    if (!_view) {
        return;
    }
    for (cr::Renderer* renderer : _view->Renderers()) {
        auto* modifier = renderer ? renderer->GetComponent<MaterialPropertyColorModifier>() : nullptr;
        // Renderers without a color modifier of the configured type are passed over.
        if (!modifier || modifier->Type != _propertyModifierType) {
            continue;
        }
        const Handle<MaterialPropertyColorModifier> target = modifier;
        const auto show = [this, target](Color color) { target->AddModifier(this, color, 1); };
        // The flash rises from black to white in 0.2 seconds, then ResetColor brings it back in
        // 0.1, about 0.3 seconds in all.
        TweenValue(this, Color::Black(), Color::White(), 0.2f, show).OnComplete([this, target] { ResetColor(target); });
    }
}

void InteractableViewUpgradeAbility::ResetColor(Handle<MaterialPropertyColorModifier> target) {
    const auto show = [this, target](Color color) { target->AddModifier(this, color, 1); };
    TweenValue(this, Color::White(), Color::Black(), 0.1f, show).OnComplete([this, target] {
        // Black is only the end of the fade; removing the modifier ends this ability's hold on the
        // color.
        target->RemoveModifier(this);
    });
}

void InteractableViewUpgradeAbility::StopFlashing() {
    _disposable.Dispose();
    // The tweens are stopped before the modifiers are removed, as a running one would add its
    // modifier again on its next step.
    KillTweens(this);
    if (!_view) {
        return;
    }
    for (cr::Renderer* renderer : _view->Renderers()) {
        if (auto* modifier = renderer ? renderer->GetComponent<MaterialPropertyColorModifier>() : nullptr) {
            // A flash cut short may have left its modifier on. The type is not checked here, so
            // this asks every color modifier found on the view's renderers.
            modifier->RemoveModifier(this);
        }
    }
}

}  // namespace cr
