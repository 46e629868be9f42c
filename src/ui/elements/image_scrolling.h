#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace cr {

class Image;
class Material;

// Scrolls the texture of the image on its object, which gets a material of its own so that no other image moves.
class ImageScrolling : public Component {
    REFLECTED(ImageScrolling, Component)

public:
    ImageScrolling();
    ~ImageScrolling() override;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    float _speed = 0.1f;
    Vec2 _direction{1, 0};
    Handle<Image> _image;
    const Material* _originalMaterial = nullptr;
    std::unique_ptr<Material> _material;
    Vec2 _value{0};
};

}  // namespace cr
