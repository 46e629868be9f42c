/*
 * Fades one named colour property of a renderer's shared material, or sets it at once.
 */
#include "ui/scene/material_color_tween.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace cr {

DESCRIBE(MaterialColorTween) {
    FIELD(_renderer);
    FIELD(_property).Required();
    FIELD(_duration);
}

void MaterialColorTween::TweenColor(Color color) {
    _tween.Kill();
    Material& material = _renderer->SharedMaterial();
    // Both lambdas refer to the material found above, so the tween stays with it even if the
    // renderer is given another.
    _tween = TweenTo(
                 this, [&material, this] { return material.GetColor(_property); },
                 [&material, this](Color value) { material.SetColor(_property, value); }, color, _duration)
                 .SetEase(DefaultEase);
}

void MaterialColorTween::ResetColor(Color color) {
    _renderer->SharedMaterial().SetColor(_property, color);
}

}  // namespace cr
