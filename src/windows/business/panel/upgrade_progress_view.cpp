/*
 * Builds a track of level borders with a bar between each neighbouring pair. Borders picks the
 * levels to mark, BarValue tells how full a bar is, and Initialize instantiates the pieces under
 * one anchor. The track is a snapshot: the level is read once and nothing is subscribed to, so a
 * new level shows only after another Initialize.
 */
#include "windows/business/panel/upgrade_progress_view.h"

#include "app/utilities/math_extensions.h"
#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/upgrade/business_level_icons.h"
#include "economy/business/upgrade/business_upgrade_config.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace cr {

DESCRIBE(UpgradeProgressBorderView) {
    FIELD(Fill);
    FIELD(Icon);
    FIELD(Label);
}

DESCRIBE(UpgradeProgressBarView) {
    FIELD(Fill);
}

DESCRIBE(UpgradeProgressView) {
    FIELD(_borderPrefab);
    FIELD(_barPrefab);
    FIELD(_anchor);
}

// Each icon is compared with that of the last border taken, not with all earlier ones: icons A, A,
// B, B, A, all with ShowIconView, give borders at 0, 2 and 4. A level without ShowIconView is
// passed over and leaves lastIcon alone. Leading levels with a null icon give no border, since
// lastIcon starts as null. The result points into the configs, so they must outlive it.
std::vector<UpgradeProgressView::BusinessBorderData> UpgradeProgressView::Borders(
    const std::vector<std::shared_ptr<BusinessLevelConfig>>& levels, const BusinessLevelIcons* icons) {
    std::vector<BusinessBorderData> borders;
    const Sprite* lastIcon = nullptr;
    for (size_t index = 0; index < levels.size(); ++index) {
        const BusinessLevelConfig& level = *levels[index];
        const Sprite* icon = icons ? icons->LevelIcon(level, index) : level.OverrideIcon;
        if (level.ShowIconView && icon != lastIcon) {
            borders.push_back({&level, static_cast<int>(index), icon});
            lastIcon = icon;
        }
    }
    return borders;
}

// For a bar from 10 to 20, level 9 gives 0 and level 21 gives 1; only 10 to 20 reach Normalize.
// Borders come in rising order, so Initialize never passes an empty range.
float UpgradeProgressView::BarValue(int level, int from, int to) {
    if (level < from) {
        return 0;
    }
    return level > to ? 1 : MathExtensions::Normalize(level, from, to);
}

void UpgradeProgressView::Initialize(Business& business) {
    // Done before the early returns, so a failed call leaves no pieces of the former track.
    Clear();
    const auto* upgradeConfig = business.BusinessConfig->TryGetPart<BusinessUpgradeConfig>();
    if (!upgradeConfig) {
        Log::Error("Business config does not contains BusinessUpgradeConfig");
        GetObject().SetActive(false);
        return;
    }
    const std::vector<BusinessBorderData> borders = Borders(upgradeConfig->Levels, BusinessLevelIcons::Of(business));
    if (borders.empty()) {
        Log::Error("BusinessUpgradeConfig does not contains any border levels");
        GetObject().SetActive(false);
        return;
    }
    const int level = BusinessExtensions::GetLevel(business);
    for (size_t i = 0; i < borders.size(); ++i) {
        // The bar is made before the border at its right end, so the pieces are created as border,
        // bar, border: three borders get two bars.
        if (i > 0) {
            UpgradeProgressBarView& bar = Instantiate(*_barPrefab, _anchor.Get());
            bar.Fill->SetFillAmount(BarValue(level, borders[i - 1].Level, borders[i].Level));
            _bars.emplace_back(&bar.GetObject());
        }
        UpgradeProgressBorderView& border = Instantiate(*_borderPrefab, _anchor.Get());
        border.Icon->GetObject().SetActive(borders[i].Icon != nullptr);
        border.Icon->SetOverrideSprite(borders[i].Icon);
        // The new instance still holds its template text, which serves as the format and is then
        // overwritten.
        border.Label->SetText(Format(border.Label->Text(), borders[i].Level));
        border.Fill->SetActive(level >= borders[i].Level);
        _borders.emplace_back(&border.GetObject());
    }
}

void UpgradeProgressView::Clear() {
    for (auto* pieces : {&_borders, &_bars}) {
        for (const Handle<SceneObject>& piece : *pieces) {
            if (piece) {
                Destroy(piece.Get());
            }
        }
        pieces->clear();
    }
}

}  // namespace cr
