/*
 * Carries out the property steps of a stateful widget and describes each one in a line of text.
 * Execute passes the stored value straight to one setter of the target, and Name builds text
 * shaped like an assignment, such as "Popup.sortingOrder = 5", from the same fields. The DESCRIBE
 * blocks list the fields by which reflection knows each step. Name copes with an empty target by
 * falling back to a fixed word, whereas Execute needs a target, except in the step that switches
 * an object on or off.
 */
#include "ui/widgets/widget_instructions.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "engine/render/material.h"

namespace cr {
namespace {

// A component goes by the name of the object it sits on, a SceneObject by its own. The choice is
// made at compile time, so the branch not taken need not compile for T.
template <class T>
std::string NameOf(const Handle<T>& target, std::string_view fallback) {
    if (!target) {
        return std::string(fallback);
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        return target->Name();
    } else {
        return target->GetObject().Name();
    }
}

// Takes materials and sprites through their Asset base, which is why their full headers are
// included: a forward-declared class would not convert.
std::string NameOf(const Asset* asset, std::string_view fallback) {
    return asset ? std::string(asset->AssetName()) : std::string(fallback);
}

// The hex part is made with alpha 1, so a half-transparent colour shows the same digits as the
// opaque one, and its real alpha appears as the last number, 0.50. The substr drops the leading #
// because the format writes its own.
std::string ColorLine(const std::string& target, Color color) {
    return Format("{0}.color = #{1} ({2:F2}, {3:F2}, {4:F2}, {5:F2})", target, color.WithAlpha(1).ToHex().substr(1),
                  color.r, color.g, color.b, color.a);
}

}  // namespace

DESCRIBE(ButtonSetInteractable) {
    FIELD(button);
    FIELD(value);
}

DESCRIBE(CanvasSetAlpha) {
    FIELD(canvasGroup);
    FIELD(alpha);
}

DESCRIBE(CanvasSetOrder) {
    FIELD(canvas);
    FIELD(order);
}

DESCRIBE(ChangeActiveSceneObject) {
    FIELD(changeObject).Optional();
    FIELD(isActive);
}

DESCRIBE(ImageSetColor) {
    FIELD(image);
    FIELD(color);
}

DESCRIBE(ImageSetMaterial) {
    FIELD(image);
    FIELD(material);
}

DESCRIBE(ImageSetSprite) {
    FIELD(image);
    FIELD(sprite);
}

DESCRIBE(TextLabelSetColor) {
    FIELD(label);
    FIELD(color);
}

DESCRIBE(TextLabelSetMaterial) {
    FIELD(label);
    FIELD(material);
}

void ButtonSetInteractable::Execute() {
    button->SetInteractable(value);
}

std::string ButtonSetInteractable::Name() const {
    return NameOf(button, "button") + ".interactable = " + (value ? "true" : "false");
}

void CanvasSetAlpha::Execute() {
    canvasGroup->SetAlpha(alpha);
}

std::string CanvasSetAlpha::Name() const {
    return Format("{0}.alpha = {1}", NameOf(canvasGroup, "canvas"), alpha);
}

void CanvasSetOrder::Execute() {
    canvas->SetSortingOrder(order);
}

std::string CanvasSetOrder::Name() const {
    return Format("{0}.sortingOrder = {1}", NameOf(canvas, "canvas"), order);
}

void ChangeActiveSceneObject::Execute() {
    if (changeObject) {
        changeObject->SetActive(isActive);
    }
}

std::string ChangeActiveSceneObject::Name() const {
    // With no target and isActive false this reads "null.enable = False".
    return NameOf(changeObject, "null") + ".enable = " + (isActive ? "True" : "False");
}

void ImageSetColor::Execute() {
    image->SetColor(color);
}

std::string ImageSetColor::Name() const {
    return ColorLine(NameOf(image, "image"), color);
}

void ImageSetMaterial::Execute() {
    image->SetMaterial(material);
}

std::string ImageSetMaterial::Name() const {
    return NameOf(image, "image") + ".material = " + NameOf(material, "material");
}

void ImageSetSprite::Execute() {
    image->SetSprite(sprite);
}

std::string ImageSetSprite::Name() const {
    return NameOf(image, "image") + ".sprite = " + NameOf(sprite, "sprite");
}

void TextLabelSetColor::Execute() {
    label->SetColor(color);
}

std::string TextLabelSetColor::Name() const {
    return ColorLine(NameOf(label, "text"), color);
}

void TextLabelSetMaterial::Execute() {
    label->SetMaterial(material);
}

std::string TextLabelSetMaterial::Name() const {
    return NameOf(label, "text") + ".material = " + NameOf(material, "null");
}

}  // namespace cr
