#pragma once

#include "engine/canvas/canvas_element.h"

namespace cr {

// The sides of a rectangle that keep clear of notches and rounded corners.
enum class IndentSide { None = 0, Top = 1, Bottom = 2, Left = 4, Right = 8 };
// When an AdaptiveContainer fits itself again.
enum class UpdateMode { None = 0, Created = 1, Enabled = 2, FirstFrame = 4, EveryFrame = 8 };

// Fills its parent less the screen's unsafe edges on the chosen sides, so that a bar can run under a notch's
// corners and keep its buttons clear. It fits again only when the screen has changed.
//
//     "AdaptiveContainer": { "Sides": "Top|Left|Right", "UpdateMode": "Enabled|EveryFrame" }
class AdaptiveContainer : public CanvasElement {
    REFLECTED(AdaptiveContainer, CanvasElement)

public:
    // At a moment that the update mode lacks, it does nothing.
    void Resize(UpdateMode mode);

private:
    void OnCreated() override { Resize(UpdateMode::Created); }
    void OnEnabled() override;
    void OnFirstFrame() override { Resize(UpdateMode::FirstFrame); }
    void OnFrame() override { Resize(UpdateMode::EveryFrame); }

    void Fit();

    IndentSide _sides = IndentSide::None;
    UpdateMode _updateMode = UpdateMode::Enabled;
    Vec2 _lastScreenSize{0};
    Vec4 _lastSafeInsets{-1};
};

}  // namespace cr
