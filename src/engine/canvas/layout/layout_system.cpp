/*
 * Collects the roots of changed layouts and rebuilds them in the layout phase of the frame. A
 * change climbs through the groups that place its object to the outermost one, and from there the
 * tree is settled, widths before heights. Changes to other roots during a rebuild are taken up in
 * the next round.
 */
#include "engine/canvas/layout/layout_system.h"

#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/layout/size_fitter.h"
#include "engine/core/guarded.h"

namespace cr {

namespace {

// A rebuild can resize other layouts. What has not settled after so many rounds waits for the next frame.
constexpr int MaxLayoutRounds = 8;

LayoutGroup* EnabledGroupOn(const SceneObject& object) {
    auto* group = object.GetComponent<LayoutGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

bool IsPlacedByParent(const SceneObject& object) {
    return object.Parent() && EnabledGroupOn(*object.Parent()) && !LayoutElement::IsIgnored(object);
}

void ArrangeTree(const SceneObject& object, Axis axis) {
    LayoutGroup* group = EnabledGroupOn(object);
    if (!group) {
        return;
    }
    // A parent goes before its children, because a child's group divides the size that it has just
    // been given.
    group->Arrange(axis);
    for (const RectTransform* child : group->LayoutChildren()) {
        ArrangeTree(child->GetObject(), axis);
    }
}

void RebuildTree(const SceneObject& root) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // No group sizes the root, so its fitter does, before the children are placed in that
        // size.
        if (auto* fitter = root.GetComponent<SizeFitter>()) {
            fitter->Fit(axis);
        }
        ArrangeTree(root, axis);
    }
}

}  // namespace

LayoutSize MeasureContent(const SceneObject& object, Axis axis) {
    std::vector<ILayoutSource*> sources = object.GetComponents<ILayoutSource>();
    // Higher ranks come later and write over lower ones; among equals the later source wins.
    // Starting from zeros means that no value ends up negative.
    std::ranges::stable_sort(sources, {}, &ILayoutSource::LayoutRank);
    LayoutSize size{0, 0, 0};
    for (const ILayoutSource* source : sources) {
        if (dynamic_cast<const Component&>(*source).IsEnabled()) {
            size = size.OverruledBy(source->Measure(axis));
        }
    }
    size.Preferred = std::max(size.Preferred, size.Min);
    return size;
}

void LayoutSystem::MarkDirty(SceneObject& object) {
    SceneObject* root = &object;
    while (IsPlacedByParent(*root)) {
        root = root->Parent();
    }
    // Arranging resizes groups within the tree, and each marks itself dirty. Without the first
    // test the root in hand would queue itself again in every round.
    if (_rootInHand == root || !(EnabledGroupOn(*root) || root->GetComponent<SizeFitter>())) {
        return;
    }
    if (std::find(_dirtyRoots.begin(), _dirtyRoots.end(), root) == _dirtyRoots.end()) {
        _dirtyRoots.emplace_back(root);
    }
}

void LayoutSystem::Rebuild() {
    // A call from within a rebuild does nothing, as the outer loop picks up whatever was marked.
    if (_rootInHand) {
        return;
    }
    for (int round = 0; round < MaxLayoutRounds && !_dirtyRoots.empty(); ++round) {
        // The list is emptied before the loop, since rebuilding can add to it.
        for (SceneObject* root : std::exchange(_dirtyRoots, {})) {
            // Since it was marked, a root may have gone, been switched off or come under a group
            // that now places it.
            if (root && root->IsActiveInHierarchy() && !IsPlacedByParent(*root)) {
                _rootInHand = root;
                Guarded(root, [&] { RebuildTree(*root); });
                _rootInHand = nullptr;
            }
        }
    }
}

void LayoutSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Layout) {
        Rebuild();
    }
}

}  // namespace cr
