/*
 * Gives the image a copy of its material, or a fresh one if it has none, shifts that copy's
 * texture offset on each frame, and hands the first material back on destruction.
 */
#include "ui/elements/image_scrolling.h"

#include "engine/canvas/graphics/image.h"
#include "engine/render/material.h"

namespace cr {

DESCRIBE(ImageScrolling) {
    FIELD(_speed);
    FIELD(_direction);
}

ImageScrolling::ImageScrolling() = default;

ImageScrolling::~ImageScrolling() = default;

void ImageScrolling::OnCreated() {
    _image = GetComponent<Image>();
    Require(_image != nullptr, ToString() + " scrolls an Image on its object, and has none");
    _originalMaterial = _image->GetMaterial();
    _material = _originalMaterial ? std::make_unique<Material>(*_originalMaterial) : std::make_unique<Material>();
    _image->SetMaterial(_material.get());
}

void ImageScrolling::OnFrame() {
    _value += _direction * _speed * DeltaTime();
    for (int axis = 0; axis < 2; ++axis) {
        // Only the fraction is kept, so the offset stays within 0 to 1 however long the scrolling
        // runs: 1.03 becomes 0.03, and -0.1 becomes 0.9.
        _value[axis] = Clamp01(_value[axis] - std::floor(_value[axis]));
    }
    _material->SetVector("TextureScaleOffset", {1, 1, _value.x, _value.y});
}

void ImageScrolling::OnDestroyed() {
    // The image may outlive this component, and must not keep its material.
    if (_image) {
        _image->SetMaterial(_originalMaterial);
    }
}

}  // namespace cr
