/*
 * Declares small steps that pair one target with one value, so that a stateful widget can hold
 * them as data and run them through a shared interface. Object is the reflected base, and
 * IStatefulWidgetInstruction brings Execute and Name. Targets are held by Handle, materials and
 * sprites by plain pointer. The fields must be filled in before Execute, which keeps no record of
 * the previous value, so undoing a step takes another step.
 */
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/types/reflection.h"
#include "ui/widgets/i_stateful_widget_instruction.h"

namespace cr {

// Forward declarations suffice here, since the steps hold only handles and pointers; code that
// calls into the targets includes their headers.
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Label;
class Material;
class SceneObject;
class Sprite;

// The steps of a stateful widget that each set one property at once. Each needs its target, but for
// ChangeActiveSceneObject, which does nothing without one.

class ButtonSetInteractable : public Object, public IStatefulWidgetInstruction {
    REFLECTED(ButtonSetInteractable, Object)

public:
    Handle<Button> button;
    // A step left at its defaults locks the button.
    bool value = false;

    void Execute() override;
    std::string Name() const override;
};

class CanvasSetAlpha : public Object, public IStatefulWidgetInstruction {
    REFLECTED(CanvasSetAlpha, Object)

public:
    Handle<CanvasGroup> canvasGroup;
    // Left at 0, the step makes the group fully transparent.
    float alpha = 0;

    void Execute() override;
    std::string Name() const override;
};

// The sorting order of a nested canvas, which lifts its subtree in front of or behind others.
class CanvasSetOrder : public Object, public IStatefulWidgetInstruction {
    REFLECTED(CanvasSetOrder, Object)

public:
    Handle<Canvas> canvas;
    int order = 0;

    void Execute() override;
    std::string Name() const override;
};

class ChangeActiveSceneObject : public Object, public IStatefulWidgetInstruction {
    REFLECTED(ChangeActiveSceneObject, Object)

public:
    Handle<SceneObject> changeObject;
    // Unless set, the step switches the object off.
    bool isActive = false;

    void Execute() override;
    std::string Name() const override;
};

class ImageSetColor : public Object, public IStatefulWidgetInstruction {
    REFLECTED(ImageSetColor, Object)

public:
    Handle<Image> image;
    Color color;

    void Execute() override;
    std::string Name() const override;
};

class ImageSetMaterial : public Object, public IStatefulWidgetInstruction {
    REFLECTED(ImageSetMaterial, Object)

public:
    Handle<Image> image;
    // The step never deletes the material, and passes a null on to the image as it is.
    const Material* material = nullptr;

    void Execute() override;
    std::string Name() const override;
};

class ImageSetSprite : public Object, public IStatefulWidgetInstruction {
    REFLECTED(ImageSetSprite, Object)

public:
    Handle<Image> image;
    const Sprite* sprite = nullptr;

    void Execute() override;
    std::string Name() const override;
};

class TextLabelSetColor : public Object, public IStatefulWidgetInstruction {
    REFLECTED(TextLabelSetColor, Object)

public:
    Handle<Label> label;
    Color color;

    void Execute() override;
    std::string Name() const override;
};

class TextLabelSetMaterial : public Object, public IStatefulWidgetInstruction {
    REFLECTED(TextLabelSetMaterial, Object)

public:
    Handle<Label> label;
    const Material* material = nullptr;

    void Execute() override;
    std::string Name() const override;
};

}  // namespace cr
