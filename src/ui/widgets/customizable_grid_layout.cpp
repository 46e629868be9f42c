#include "ui/widgets/customizable_grid_layout.h"

namespace cr {

DESCRIBE(CustomizableGridLayout) {
    FIELD(cellSize);
    FIELD(maxCount);
}

void CustomizableGridLayout::OnLateFrame() {
    std::vector<SceneObject*> children;
    for (SceneObject* child : GetObject().Children()) {
        if (child->IsActiveSelf()) {
            children.push_back(child);
        }
    }
    if (children.empty()) {
        return;
    }
    RectTransform& own = GetRectTransform();
    const Rect area = own.LocalRect();
    const float left = area.x;
    const float top = area.y + area.height;
    const int count = static_cast<int>(children.size());
    for (int i = 0; i < count; ++i) {
        const int column = maxCount > 0 ? i % maxCount : i;
        const int row = maxCount > 0 ? i / maxCount : 0;
        RectTransform& cell = RectTransform::Of(*children[i]);
        cell.SetSizeDelta(cellSize);
        cell.GetTransform().SetLocalPosition({left + cellSize.x * (0.5f + static_cast<float>(column)),
                                              top - cellSize.y * (0.5f + static_cast<float>(row)), 0});
    }
    const int columns = maxCount > 0 ? std::min(count, maxCount) : count;
    const int rows = maxCount > 0 ? (count + maxCount - 1) / maxCount : 1;
    own.SetSizeDelta({cellSize.x * static_cast<float>(columns), cellSize.y * static_cast<float>(rows)});
}

}  // namespace cr
