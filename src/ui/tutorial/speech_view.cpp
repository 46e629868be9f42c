/*
 * Fills a dialogue bubble with its sprites and texts and turns it to one side by mirroring.
 */
#include "ui/tutorial/speech_view.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace cr {

DESCRIBE(SpeechView) {
    FIELD(_content).Required();
    FIELD(_icon).Required();
    FIELD(_plate).Required();
    FIELD(_nameLabel).Required();
    FIELD(_textLabel).Required();
}

void SpeechView::Construct(const Sprite* portrait, const Sprite* plate, const std::string& name,
                           const std::string& text, int side) {
    _icon->SetSprite(portrait);
    _plate->SetSprite(plate);
    _nameLabel->SetText(name);
    _textLabel->SetText(text);
    const auto mirror = [side](Transform& transform) {
        Vec3 scale = transform.LocalScale();
        // The absolute value drops the sign left by an earlier call: with side -1, both 1 and -1
        // give -1. Side multiplies the width, so it should be 1 or -1.
        scale.x = std::abs(scale.x) * static_cast<float>(side);
        transform.SetLocalScale(scale);
    };
    mirror(*_content);
    // Where a label lies under the mirrored content, its own flip cancels the parent's, -1 times
    // -1, and the text reads forward.
    mirror(_nameLabel->GetTransform());
    mirror(_textLabel->GetTransform());
}

}  // namespace cr
