#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace cr {

class PhotoStage;
struct DrawList;
struct SlotTint;

// Something that cameras see while it is active and enabled.
class Renderer : public Component {
    REFLECTED(Renderer, Component)

public:
    // The material of a slot; where none was given, the game's default one.
    Material& SharedMaterial(int slot = 0) const;
    // Properties that take the place of the material's for this renderer alone. docs/models.md lists them.
    PropertyBlock& Overrides(int slot = 0);

    // Adds what it shows now to a picture whose view is already set.
    virtual void Submit(DrawList& list) const = 0;
    // Null in the world.
    const PhotoStage* Stage() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override { _stage.reset(); }

    SlotTint TintOf(int slot) const;

private:
    friend class WorldRenderer;

    std::vector<Material*> _materials;
    std::vector<PropertyBlock> _overrides;
    mutable std::optional<Handle<const PhotoStage>> _stage;
    size_t _listIndex = 0;
};

}  // namespace cr
