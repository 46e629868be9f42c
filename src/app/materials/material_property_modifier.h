#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace cr {

class Renderer;

// Names a property of a material.
class PropertyModifierType : public Asset {
    REFLECTED(PropertyModifierType, Asset)

public:
    std::string ParameterName = "_Color";
};

// The property of one renderer that a modifier overrides.
class MaterialPropertyTarget : public Component {
    REFLECTED(MaterialPropertyTarget, Component)

public:
    const PropertyModifierType* Type = nullptr;
    // The one on the same object, unless content names another.
    Handle<cr::Renderer> Renderer;

protected:
    cr::Renderer& TargetRenderer();

    int _materialIndex = 0;
};

// Settles who decides a material property: the request with the lowest priority number wins, and when the last is
// withdrawn the material's own value returns. The shared material is never changed.
template <class T>
class MaterialPropertyModifier : public MaterialPropertyTarget {
    REFLECTED_TEMPLATE(MaterialPropertyModifier, MaterialPropertyTarget) {}

public:
    // A requester has one request; another call replaces it.
    void AddModifier(const Object* requester, T value, float priority) {
        const ObjectId id = requester->GetInstanceID();
        auto found = std::ranges::find(_modifiers, id, &Modifier::Requester);
        *(found == _modifiers.end() ? _modifiers.emplace(found) : found) = {id, value, priority};
        Apply();
    }
    void RemoveModifier(const Object* requester) {
        const ObjectId id = requester->GetInstanceID();
        if (std::erase_if(_modifiers, [id](const Modifier& modifier) { return modifier.Requester == id; }) > 0) {
            Apply();
        }
    }
    // What the material gives when nobody asks for anything.
    T DefaultValue() const { return _defaultValue; }
    // Tries a value out, as a request of the modifier's own.
    void EditorTestValue(T value) { AddModifier(this, value, 0); }

protected:
    void OnCreated() override { _defaultValue = GetDefaultValue(); }
    virtual T GetDefaultValue() = 0;
    virtual void SetValue(T value) = 0;

private:
    struct Modifier {
        ObjectId Requester;
        T Value;
        float Priority = 0;
    };

    void Apply() {
        SetValue(_modifiers.empty() ? _defaultValue : std::ranges::min(_modifiers, {}, &Modifier::Priority).Value);
    }

    std::vector<Modifier> _modifiers;
    T _defaultValue{};
};

class MaterialPropertyColorModifier : public MaterialPropertyModifier<Color> {
    REFLECTED(MaterialPropertyColorModifier, MaterialPropertyModifier<Color>)

private:
    Color GetDefaultValue() override;
    void SetValue(Color value) override;

    float _alphaModifer = 1;
};

class MaterialPropertyFloatModifier : public MaterialPropertyModifier<float> {
    REFLECTED(MaterialPropertyFloatModifier, MaterialPropertyModifier<float>)

private:
    float GetDefaultValue() override;
    void SetValue(float value) override;
};

class MaterialPropertyVectorModifier : public MaterialPropertyModifier<Vec4> {
    REFLECTED(MaterialPropertyVectorModifier, MaterialPropertyModifier<Vec4>)

private:
    Vec4 GetDefaultValue() override;
    void SetValue(Vec4 value) override;
};

}  // namespace cr
