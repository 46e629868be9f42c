/*
 * Gives renderers their materials, their overrides and their place in the WorldRenderer's list,
 * which they join when enabled and leave when disabled. TintOf merges the overrides and the
 * material of a slot into the colours that subclasses use in Submit.
 */
#include "engine/render/renderer.h"

#include "engine/render/drawing/draw_list.h"
#include "engine/render/photo_stage.h"
#include "engine/render/world_renderer.h"

namespace cr {
namespace {

template <class T>
T& SlotEntry(std::vector<T>& entries, int slot) {
    Require(slot >= 0 && slot < MaxMaterialSlots, "A renderer has no such material slot");
    // Grows on demand and never shrinks: slot 2 of an empty vector makes three entries. Growth may
    // move them, so a reference got earlier must not be kept across it.
    entries.resize(std::max<size_t>(entries.size(), slot + 1));
    return entries[slot];
}

}  // namespace

DESCRIBE(Renderer) {
    FIELD(_materials).Named("Materials");
}

Material& Renderer::SharedMaterial(int slot) const {
    // A negative slot becomes a huge size_t, so it too ends at the default material.
    Material* material = static_cast<size_t>(slot) < _materials.size() ? _materials[slot] : nullptr;
    return material ? *material : System<WorldRenderer>().DefaultMaterial();
}

PropertyBlock& Renderer::Overrides(int slot) {
    return SlotEntry(_overrides, slot);
}

const PhotoStage* Renderer::Stage() const {
    // An empty optional means not looked up yet; one that holds a null handle means the world. The
    // search through the parents is thus not repeated until OnParentChanged resets it.
    if (!_stage) {
        _stage.emplace(GetComponentInParent<PhotoStage>());
    }
    return *_stage;
}

void Renderer::OnEnabled() {
    System<WorldRenderer>().Add(*this);
}

void Renderer::OnDisabled() {
    System<WorldRenderer>().Remove(*this);
}

SlotTint Renderer::TintOf(int slot) const {
    const Material& material = SharedMaterial(slot);
    // Each property falls back on its own: the override, then the material, then the fixed
    // default. A slot without overrides reads the material twice, with the same result.
    const PropertyBlock& own = static_cast<size_t>(slot) < _overrides.size() ? _overrides[slot] : material;
    const auto color = [&](std::string_view name, Color fallback) {
        return own.GetColor(name, material.GetColor(name, fallback)).ToVec4();
    };
    const Vec4 flash = color("_FlashColor", Color::Clear());
    SlotTint tint{color("_Color", Color::White()) * color("_TintColor", Color::White()), Vec3(flash) * flash.a};
    tint.Color.a *= own.GetFloat("_Alpha", material.GetFloat("_Alpha", 1));
    return tint;
}

}  // namespace cr
