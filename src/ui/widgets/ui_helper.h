#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace cr {

class Image;
class LayoutGroup;
class SceneObject;
class SizeFitter;
class Sprite;

// Small jobs on UI that views share.
struct UIHelper {
    // Lay out at once what is on the object and below it, for code that reads sizes right after a change.
    static void FixLayoutGroups(SceneObject& parent);
    static void FixContentSizeFitters(SceneObject& parent);
    static void ForceRebuildLayoutImmediateLayoutGroup(std::span<LayoutGroup* const> groups);
    static void ForceRebuildLayoutImmediateContentSizeFitter(std::span<SizeFitter* const> fitters);

    // Sets the sprite, null keeping the image's own, and puts the rectangle's pivot where the sprite's is.
    static void AssignSpriteWithPivotOffset(Image& image, const Sprite* sprite);
    // "<color=#RRGGBBAA>message</color>".
    static std::string AddColorToString(std::string_view message, Color color);
    // Renames a copy: every "(Clone)" becomes addInfo.
    static std::string ReplaceClone(std::string_view message, std::string_view addInfo);
};

}  // namespace cr
