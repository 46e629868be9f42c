#pragma once

#include <optional>

#include "engine/canvas/graphics/panel.h"
#include "engine/content/asset.h"
#include "engine/gpu/bitmap.h"
#include "engine/render/model_picture.h"

namespace cr {

// What an image shows. Every SVG and PNG file is one. In JSON it is a panel, a picture of a model, or another sprite
// with borders or a pivot. Nothing is read or drawn before it is needed.
class Sprite : public Asset {
    REFLECTED(Sprite, Asset)

public:
    // Exactly one of these, unless it is a file.
    std::optional<cr::Panel> Panel;
    std::optional<ModelPicture> Model;
    const Sprite* Source = nullptr;

    // What slicing keeps unstretched, in units from the left, bottom, right and top.
    Vec4 Border{0};
    // As a share of the size, from the bottom left.
    Vec2 Pivot{0.5f};

    // In canvas units: the file's own size or that of the model's picture; zero for a panel.
    Vec2 Size() const;
    // Premultiplied pixels, at most `longSide` of them along the longer side. Only an SVG grows beyond its own size.
    // A model needs the GPU, and leaves another target bound.
    Bitmap Rasterise(int longSide) const;

    void Validate() const override;

private:
    bool IsFile() const;
    // The pixels at the sprite's own size.
    const Bitmap& Original() const;

    Vec2 _pictureSize{384};  // of a model
    mutable std::optional<Bitmap> _original;
};

}  // namespace cr
