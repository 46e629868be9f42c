/*
 * The layout helpers gather the groups or fitters under an object, mark them all dirty and then
 * rebuild once, so that a caller can read sizes straight after. The others set a sprite together
 * with its pivot, or build strings, and keep no state between calls.
 */
#include "ui/widgets/ui_helper.h"

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/layout/layout_system.h"
#include "engine/canvas/layout/size_fitter.h"

namespace cr {

void UIHelper::FixLayoutGroups(SceneObject& parent) {
    ForceRebuildLayoutImmediateLayoutGroup(parent.GetComponentsInChildren<LayoutGroup>());
}

void UIHelper::FixContentSizeFitters(SceneObject& parent) {
    ForceRebuildLayoutImmediateContentSizeFitter(parent.GetComponentsInChildren<SizeFitter>());
}

void UIHelper::ForceRebuildLayoutImmediateLayoutGroup(std::span<LayoutGroup* const> groups) {
    for (LayoutGroup* group : groups) {
        group->MarkLayoutDirty();
    }
    RebuildLayouts();
}

void UIHelper::ForceRebuildLayoutImmediateContentSizeFitter(std::span<SizeFitter* const> fitters) {
    for (SizeFitter* fitter : fitters) {
        fitter->MarkLayoutDirty();
    }
    RebuildLayouts();
}

void UIHelper::AssignSpriteWithPivotOffset(Image& image, const Sprite* sprite) {
    // Null falls back to the image's present sprite; when that is null too, the pivot stays as it
    // is.
    if (!sprite) {
        sprite = image.GetSprite();
    }
    if (sprite) {
        image.GetRectTransform().SetPivot(sprite->Pivot);
    }
    image.SetSprite(sprite);
}

std::string UIHelper::AddColorToString(std::string_view message, Color color) {
    // The tag adds its own "#", so the first character is dropped. Six digits carry no alpha and
    // get a full one: FF8000 becomes FF8000FF.
    std::string hex = color.ToHex().substr(1);
    if (hex.size() == 6) {
        hex += "FF";
    }
    return "<color=#" + hex + ">" + std::string(message) + "</color>";
}

std::string UIHelper::ReplaceClone(std::string_view message, std::string_view addInfo) {
    constexpr std::string_view clone = "(Clone)";
    std::string result(message);
    // The search goes on behind the inserted text, so an addInfo that itself contains "(Clone)"
    // cannot loop forever.
    for (size_t at = result.find(clone); at != std::string::npos; at = result.find(clone, at + addInfo.size())) {
        result.replace(at, clone.size(), addInfo);
    }
    return result;
}

}  // namespace cr
