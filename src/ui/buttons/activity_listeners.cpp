/*
 * Each listener turns a button's active flag into one visual or input setting: raycast blocking,
 * interactability, sorting order, sprite or label color. All but the label listener work on a
 * component of their own object, which OwnComponent fetches and keeps.
 */
#include "ui/buttons/activity_listeners.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"

namespace cr {
namespace {

// Looks the component up only while the cache is empty, so later changes skip the search. A
// missing component is reported with the listener and the type it needs, before the handle is
// dereferenced.
template <class T>
T& OwnComponent(const Component& listener, Handle<T>& cache) {
    if (!cache) {
        cache = listener.GetComponent<T>();
        Require(cache != nullptr, listener.ToString() + " needs a " + T::StaticType().Name() + " on its object");
    }
    return *cache;
}

}  // namespace

DESCRIBE(CanvasGroupBlockRaycastsActivityListener) {}

DESCRIBE(CanvasGroupInteractableActivityListener) {}

DESCRIBE(CanvasLayerActivityListener) {
    FIELD(activeLayer);
    FIELD(inactiveLayer);
}

DESCRIBE(ImageSpriteActivityListener) {
    FIELD(activeSprite);
    FIELD(inactiveSprite);
}

DESCRIBE(TextLabelColorActivityListener) {
    FIELD(label);
    FIELD(activeColor);
    FIELD(inactiveColor);
}

void CanvasGroupBlockRaycastsActivityListener::OnActivityChanged(bool active) {
    OwnComponent(*this, _canvasGroup).BlocksRaycasts = active;
}

void CanvasGroupInteractableActivityListener::OnActivityChanged(bool active) {
    OwnComponent(*this, _canvasGroup).Interactable = active;
}

void CanvasLayerActivityListener::OnActivityChanged(bool active) {
    OwnComponent(*this, _canvas).SetSortingOrder(active ? activeLayer : inactiveLayer);
}

void ImageSpriteActivityListener::OnActivityChanged(bool active) {
    OwnComponent(*this, _image).SetOverrideSprite(active ? activeSprite : inactiveSprite);
}

void TextLabelColorActivityListener::OnActivityChanged(bool active) {
    // The label comes from the described data, not from a search, so it may sit on another object.
    label->SetColor(active ? activeColor : inactiveColor);
}

}  // namespace cr
