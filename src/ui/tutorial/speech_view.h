#pragma once

#include <string>

#include "engine/canvas/rect_transform.h"

namespace cr {

class Image;
class Label;
class Sprite;

// One speech bubble: the speaker's portrait, name and line on a plate. A left bubble is the mirror image of a right
// one, while its texts read normally.
class SpeechView : public Component {
    REFLECTED(SpeechView, Component)

public:
    // side is -1 for the left and 1 for the right.
    void Construct(const Sprite* portrait, const Sprite* plate, const std::string& name, const std::string& text,
                   int side);

private:
    Handle<Transform> _content;
    Handle<Image> _icon;
    Handle<Image> _plate;
    Handle<Label> _nameLabel;
    Handle<Label> _textLabel;
};

}  // namespace cr
