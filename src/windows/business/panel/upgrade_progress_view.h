#pragma once

#include <vector>

#include "economy/business/business.h"

namespace cr {

class BusinessLevelConfig;
class BusinessLevelIcons;
class Image;
class Sprite;
class Label;

// A border of the home's level track: a level whose look changes, with its icon and number.
class UpgradeProgressBorderView : public Component {
    REFLECTED(UpgradeProgressBorderView, Component)

public:
    Handle<SceneObject> Fill;  // shown once the business has reached the border
    Handle<Image> Icon;
    Handle<cr::Label> Label;  // its template text is a format with {0} for the level
};

// The stretch of the track between two borders.
class UpgradeProgressBarView : public Component {
    REFLECTED(UpgradeProgressBarView, Component)

public:
    Handle<Image> Fill;
};

// The home's level track: each level at which the home takes a new look, and how far the home has come between
// them.
class UpgradeProgressView : public Component {
    REFLECTED(UpgradeProgressView, Component)

public:
    // A level whose look differs from the border before it.
    struct BusinessBorderData {
        const BusinessLevelConfig* LevelConfig = nullptr;
        int Level = 0;
        const Sprite* Icon = nullptr;
    };

    void Initialize(Business& business);

    // With a location's own icons, those stand in for the config's, and the borders are where they change.
    static std::vector<BusinessBorderData> Borders(const std::vector<std::shared_ptr<BusinessLevelConfig>>& levels,
                                                   const BusinessLevelIcons* icons = nullptr);
    // How full the bar from border `from` to border `to` is on that level.
    static float BarValue(int level, int from, int to);

private:
    void Clear();

    Handle<UpgradeProgressBorderView> _borderPrefab;
    Handle<UpgradeProgressBarView> _barPrefab;
    Handle<Transform> _anchor;
    std::vector<Handle<SceneObject>> _borders;
    std::vector<Handle<SceneObject>> _bars;
};

}  // namespace cr
