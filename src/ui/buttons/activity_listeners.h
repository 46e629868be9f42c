#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "ui/buttons/i_activity_listener.h"

namespace cr {

class Canvas;
class CanvasGroup;
class Image;
class Label;
class Sprite;

// The listeners that a button's activity switch tells. Those that drive a component of their own object find it on
// first use.

class CanvasGroupBlockRaycastsActivityListener : public Component, public IActivityListener {
    REFLECTED(CanvasGroupBlockRaycastsActivityListener, Component)

public:
    void OnActivityChanged(bool active) override;

private:
    mutable Handle<CanvasGroup> _canvasGroup;
};

class CanvasGroupInteractableActivityListener : public Component, public IActivityListener {
    REFLECTED(CanvasGroupInteractableActivityListener, Component)

public:
    void OnActivityChanged(bool active) override;

private:
    mutable Handle<CanvasGroup> _canvasGroup;
};

// Lifts the object's nested canvas in front while active.
class CanvasLayerActivityListener : public Component, public IActivityListener {
    REFLECTED(CanvasLayerActivityListener, Component)

public:
    void OnActivityChanged(bool active) override;

private:
    int activeLayer = 0;
    int inactiveLayer = 0;
    mutable Handle<Canvas> _canvas;
};

// Shows one sprite or the other in place of the image's own.
class ImageSpriteActivityListener : public Component, public IActivityListener {
    REFLECTED(ImageSpriteActivityListener, Component)

public:
    void OnActivityChanged(bool active) override;

private:
    const Sprite* activeSprite = nullptr;
    const Sprite* inactiveSprite = nullptr;
    mutable Handle<Image> _image;
};

class TextLabelColorActivityListener : public Component, public IActivityListener {
    REFLECTED(TextLabelColorActivityListener, Component)

public:
    void OnActivityChanged(bool active) override;

private:
    Handle<Label> label;
    Color activeColor;
    Color inactiveColor;
};

}  // namespace cr
