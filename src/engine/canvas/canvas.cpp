/*
 * Sizes root canvases to the screen and decides the order in which canvases are drawn. An enabled
 * canvas enters itself in the CanvasSystem list and a disabled one leaves it. The system refits
 * the roots in the Input phase and builds the sorted list on request. Sorting order and visibility
 * both come from walking up the parent canvases.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/pointer/pointer_system.h"
#include "engine/input/input.h"

namespace cr {

DESCRIBE(Canvas) {
    FIELD(_sortingOrder);
    FIELD(ReceivesPointer);
}

float Canvas::ScaleFactor() {
    // A screen 1389 pixels high gives 0.5. The floor of one pixel keeps the factor above zero,
    // because FitScreen divides by it.
    return std::max(Engine::Current().Screen().Size().y, 1.0f) / ReferenceHeight;
}

int Canvas::SortingOrder() const {
    if (_sortingOrder) {
        return *_sortingOrder;
    }
    const Canvas* parent = ParentCanvas();
    return parent ? parent->SortingOrder() : 0;
}

void Canvas::OnEnabled() {
    Base::OnEnabled();
    // Systems start on first use, and a canvas needs these running.
    System<Input>();
    System<PointerSystem>();
    System<CanvasSystem>()._canvases.emplace_back(this);
    FitScreen();
}

void Canvas::OnDisabled() {
    std::erase(System<CanvasSystem>()._canvases, this);
}

Canvas* Canvas::ParentCanvas() const {
    const SceneObject* parent = GetObject().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

void Canvas::FitScreen() {
    if (!IsRoot()) {
        return;
    }
    const Vec2 screen = Engine::Current().Screen().Size();
    const Vec3 scale(ScaleFactor());
    RectTransform& rect = GetRectTransform();
    rect.SetAnchors(Anchors::At(Alignment::Center));
    rect.SetPivot(Vec2(0.5f));
    // The height is fixed and the width follows the aspect: a screen of 2778 x 1389 gives a scale
    // of 0.5 and a size of 5556 x 2778.
    rect.SetSizeDelta({screen.x / scale.x, ReferenceHeight});
    rect.SetAnchoredPosition(screen * 0.5f);
    if (GetTransform().LocalScale() != scale) {
        GetTransform().SetLocalScale(scale);
    }
}

std::vector<Canvas*> CanvasSystem::SortedCanvases() const {
    const auto isShown = [](const Canvas* canvas) {
        // The climb reaches null only if each canvas on the way is enabled; a disabled one stops
        // it early and hides those below.
        while (canvas && canvas->IsEnabled()) {
            canvas = canvas->ParentCanvas();
        }
        return canvas == nullptr;
    };
    std::vector<Canvas*> sorted;
    for (Canvas* canvas : _canvases) {
        if (canvas && canvas->IsSortedAlone() && isShown(canvas)) {
            sorted.push_back(canvas);
        }
    }
    // Stable, so canvases of equal order stay in the order in which they were enabled.
    std::ranges::stable_sort(sorted, {}, &Canvas::SortingOrder);
    return sorted;
}

void CanvasSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) {
        return;
    }
    for (Canvas* canvas : _canvases) {
        if (canvas) {
            canvas->FitScreen();
        }
    }
}

}  // namespace cr
