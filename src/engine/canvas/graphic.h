#pragma once

#include "engine/canvas/canvas_element.h"

namespace cr {

class CanvasPainter;

// Something that is drawn in a rectangle and can be hit by a pointer, whatever its alpha. By itself it draws
// nothing, which makes an invisible touch area.
class Graphic : public CanvasElement {
    REFLECTED(Graphic, CanvasElement)

public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    // Controls darken their graphic through the tint, which leaves its colour to the game.
    void SetTint(Color tint) { _tint = tint; }
    Color TintedColor() const { return _color * _tint; }

    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }
    bool IsHitAt(Vec2 screenPoint) const;

    virtual void Paint(CanvasPainter&) {}

protected:
    Color _color;
    bool _raycastTarget = true;

private:
    float _touchMargin = 0;  // how far outside its rectangle it still takes a pointer
    Color _tint;
};

}  // namespace cr
