/*
 * Connects the modifier template to a renderer for colours, floats and vectors. Defaults are read
 * from the shared material, while values go to the renderer's overrides for the same material
 * index, so writing a value leaves the source of the default alone.
 */
#include "app/materials/material_property_modifier.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace cr {

DESCRIBE(PropertyModifierType) {
    FIELD(ParameterName);
}

DESCRIBE(MaterialPropertyTarget) {
    FIELD(Type).Required();
    FIELD(_materialIndex);
    FIELD(Renderer).Optional();
}

Renderer& MaterialPropertyTarget::TargetRenderer() {
    // Looked up on first use and then kept; a renderer named in content is used as it is.
    if (!Renderer) {
        Renderer = GetComponent<cr::Renderer>();
    }
    return *Renderer;
}

DESCRIBE(MaterialPropertyColorModifier) {
    FIELD(_alphaModifer);
}

Color MaterialPropertyColorModifier::GetDefaultValue() {
    const Material& material = TargetRenderer().SharedMaterial(_materialIndex);
    // A missing colour is only warned about, and the default is then a clear colour.
    if (!material.FindColor(Type->ParameterName)) {
        Log::Warning(Format("Material {0} has not color {1}", material, Type->ParameterName));
    }
    return material.GetColor(Type->ParameterName, Color::Clear());
}

void MaterialPropertyColorModifier::SetValue(Color value) {
    // The default passes through here too when the last request goes, so its alpha is scaled as
    // well: 0.5 with a modifier of 0.5 gives 0.25.
    TargetRenderer().Overrides(_materialIndex).SetColor(Type->ParameterName, value.WithAlpha(value.a * _alphaModifer));
}

DESCRIBE(MaterialPropertyFloatModifier) {}

float MaterialPropertyFloatModifier::GetDefaultValue() {
    return TargetRenderer().SharedMaterial(_materialIndex).GetFloat(Type->ParameterName, 0);
}

void MaterialPropertyFloatModifier::SetValue(float value) {
    TargetRenderer().Overrides(_materialIndex).SetFloat(Type->ParameterName, value);
}

DESCRIBE(MaterialPropertyVectorModifier) {}

Vec4 MaterialPropertyVectorModifier::GetDefaultValue() {
    return TargetRenderer().SharedMaterial(_materialIndex).GetVector(Type->ParameterName, Vec4(0));
}

void MaterialPropertyVectorModifier::SetValue(Vec4 value) {
    TargetRenderer().Overrides(_materialIndex).SetVector(Type->ParameterName, value);
}

}  // namespace cr
