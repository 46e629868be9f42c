/*
 * Lights star cells part by part. Each cell starts dark on creation, and ShowStars repaints a
 * whole row from the hero's star and part counts.
 */
#include "windows/heroes/star_item_view.h"

#include <algorithm>

#include "meta/heroes/hero_item.h"

namespace cr {

DESCRIBE(StarItemView) {
    FIELD(starParts);
}

void StarItemView::OnCreated() {
    ActiveParts(static_cast<int>(starParts.size()), false);
}

void StarItemView::ActiveParts(int count, bool isActive) {
    const int shown = std::min(count, static_cast<int>(starParts.size()));
    for (int i = 0; i < shown; ++i) {
        if (starParts[i]) {
            starParts[i]->SetActive(isActive);
        }
    }
}

void StarItemView::ShowStars(const std::vector<Handle<StarItemView>>& cells, const HeroItem& hero) {
    const DefaultHeroItemConfig& settings = *hero.Config()->DefaultConfig;
    const int partsStar = settings.PartsStar;
    const int stars = hero.CountStars();
    const int cellCount = static_cast<int>(cells.size());
    // ActiveParts leaves the parts beyond its count alone, so every cell is darkened before any is
    // lit.
    for (const auto& cell : cells) {
        cell->ActiveParts(partsStar, false);
    }
    for (int i = 0; i < std::min(stars, cellCount); ++i) {
        cells[i]->ActiveParts(partsStar, true);
    }
    // With 5 parts to a star, 2 stars and 13 parts, cells 0 and 1 are full and cell 2 shows 13 % 5
    // = 3. The last test also prevents a modulo by zero.
    if (stars < settings.MaxStars && stars < cellCount && partsStar > 0) {
        cells[stars]->ActiveParts(hero.StarPartsCount() % partsStar, true);
    }
}

}  // namespace cr
