/*
 * Fills a fixed set of cards with the lost areas from the payload and opens the capture window on
 * a press. Initialize hides the cards first, then pairs them with the configs by index and shows
 * those that it fills. A card takes its name and icon from the config, and its backs from its own
 * art table.
 */
#include "windows/areas/lose_area_window.h"

#include <algorithm>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "ui/windows/i_window_manager.h"
#include "windows/areas/capture_area_window.h"
#include "world/areas/area_config.h"

namespace cr {

DESCRIBE(LoseAreaItemView::LoseAreaArt) {
    FIELD(AreaConfig);
    FIELD(BackItem);
    FIELD(BackIcon);
}

DESCRIBE(LoseAreaItemView) {
    FIELD(_nameText);
    FIELD(_iconImage);
    FIELD(_backItemImage).Optional();
    FIELD(_backIconImage).Optional();
    FIELD(_loseAreaArts);
}

// Keeps the config's address, not a copy, so the config must outlive its use by the card.
void LoseAreaItemView::Init(const AreaConfig& config) {
    _areaConfig = &config;
    ViewParametrs();
}

void LoseAreaItemView::ViewParametrs() {
    // The entry is found by the config's address. Without one the backs keep their sprites, and
    // the name and icon are still set.
    const auto art = std::ranges::find(_loseAreaArts, _areaConfig, &LoseAreaArt::AreaConfig);
    _nameText->SetText(_areaConfig->GetLocalizedName());
    if (art != _loseAreaArts.end()) {
        if (_backItemImage && art->BackItem) {
            _backItemImage->SetSprite(art->BackItem);
        }
        if (_backIconImage && art->BackIcon) {
            _backIconImage->SetSprite(art->BackIcon);
        }
    }
    if (_areaConfig->Icon) {
        _iconImage->SetSprite(_areaConfig->Icon);
    }
}

DESCRIBE(LoseAreaWindow) {
    FIELD(_loseAreaItemViews);
    FIELD(_clashButton);
}

void LoseAreaWindow::Initialize(const Payload& payload) {
    _loseAreaConfigs = payload.LoseAreaConfigs;
    DisableAll();
    // The shorter list decides: 3 cards and 5 configs show the first 3 areas, while 3 cards and 1
    // config leave two cards hidden. A null on either side leaves its place empty, and later pairs
    // do not move up.
    const size_t shown = std::min(_loseAreaItemViews.size(), _loseAreaConfigs.size());
    for (size_t i = 0; i < shown; ++i) {
        if (_loseAreaItemViews[i] && _loseAreaConfigs[i]) {
            _loseAreaItemViews[i]->Init(*_loseAreaConfigs[i]);
            _loseAreaItemViews[i]->GetObject().SetActive(true);
        }
    }
    _clashButton->Clicked.AddListener(this, &LoseAreaWindow::OnClashClick).AddTo(_disposable);
}

void LoseAreaWindow::DisableAll() {
    for (const Handle<LoseAreaItemView>& view : _loseAreaItemViews) {
        if (view) {
            view->GetObject().SetActive(false);
        }
    }
}

void LoseAreaWindow::OnClashClick() {
    _windowManager->Open<CaptureAreaWindow>();
}

}  // namespace cr
