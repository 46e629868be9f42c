/*
 * Runs three hero goals: a number of level-ups, a level to reach and a number of star parts to
 * reach. The first stores its count through CountOne. The other two store no number and read it
 * from the hero whenever asked, so their hero events only call NotifyProgressChanged. For a named
 * hero, OnActivate looks it up in the inventory and keeps it in _hero, or listens for its arrival;
 * with no named hero, the best owned one is searched for on each read.
 */
#include "quests/kinds/hero_quests.h"

#include <algorithm>

#include "app/configs/config_parts.h"
#include "app/configs/sprite_dictionary.h"
#include "app/formatters/currency_formatter.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/content/content.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_manager_extensions.h"
#include "quests/model/quest_online_data.h"
#include "ui/windows/i_window_manager.h"
#include "windows/heroes/heroes_window.h"

namespace cr {

DESCRIBE(UpgradeHeroLevelFewTimesConfig) {
    // TargetCount is already described by the TargetCountConfig base, so only the hero is listed.
    FIELD(HeroItemConfig);
}

DESCRIBE(UpgradeHeroLevelFewTimesData) {}

DESCRIBE(UpgradeHeroToLevelConfig) {
    FIELD(HeroItemConfig);
    FIELD(TargetLevel);
}

// No fields: the level is read from the hero and never copied into the record.
DESCRIBE(UpgradeHeroToLevelData) {}

DESCRIBE(UpgradeHeroToStarRatingConfig) {
    FIELD(HeroItemConfig);
    FIELD(TargetRating);
}

DESCRIBE(UpgradeHeroToStarRatingData) {}

DESCRIBE(UpgradeHeroLevelFewTimesQuest) {}

DESCRIBE(UpgradeHeroToLevelQuest) {}

DESCRIBE(UpgradeHeroToStarRatingQuest) {}

namespace {

const Sprite* HeroSpriteOr(const char* name, const Sprite* fallback) {
    // The dictionary's key, or else a sprite of that name.
    const Sprite* sprite = SpriteDictionary::Find(name, GameContent().Find<Sprite>(name));
    return sprite ? sprite : fallback;
}

// The hero's main icon; the fallback when the hero or its icon is missing.
const Sprite* HeroIcon(const HeroItemConfig* hero, const Sprite* fallback) {
    const auto* icon = hero ? hero->Parts.TryGet<parts::MainIcon>() : nullptr;
    return icon && icon->Value ? icon->Value : fallback;
}

std::string HeroNameOf(const HeroItemConfig& hero, const std::string& language) {
    const auto* name = hero.Parts.TryGet<parts::Name>();
    // The Name part wins over the HeroName field, which serves only heroes without that part.
    return name ? name->Value.ToString(language) : hero.HeroName.ToString(language);
}

// With a hero the title names it first; without one the number comes first.
std::string HeroTitle(const QuestConfig<>& config, const HeroItemConfig* hero, int number,
                      const std::string& language) {
    const std::string term = Translate(config.LocalizationKey(), language);
    return hero ? Format(term, HeroNameOf(*hero, language), number) : Format(term, number);
}

// The hero of the config when it is owned, or the owned hero that is best by the measure; null when none counts.
template <class TMeasure>
std::shared_ptr<HeroItem> HeroThatCounts(const IInventoryManager& inventory, const HeroItemConfig* config,
                                         const std::shared_ptr<HeroItem>& held, TMeasure measure) {
    // A named hero is never replaced by another: if it is not owned yet, held is null and so is
    // the result. The inventory is not searched here, so the caller must keep held up to date.
    if (config) {
        return held;
    }
    std::shared_ptr<HeroItem> best;
    for (const std::shared_ptr<HeroItem>& hero : inventory.GetAll<HeroItem>()) {
        // The strict comparison keeps the first of equals: with levels 3, 7 and 7 the second hero
        // is returned. With no heroes owned, best stays null.
        if (!best || measure(*hero) > measure(*best)) {
            best = hero;
        }
    }
    return best;
}

// Looks the config up by pointer among the changed items; a null change set counts as no change.
bool ChangesHero(const IReadOnlyInventoryChanges* changes, const HeroItemConfig* hero) {
    return changes && changes->ChangedItemByConfig().contains(hero);
}

}  // namespace

void UpgradeHeroLevelFewTimesConfig::ConfigurateFromOnline(const QuestOnlineData& data) {
    TargetCountConfig::ConfigurateFromOnline(data);
    HeroItemConfig = data.UpgradeHeroLevelFewTimesHero;
}

void UpgradeHeroToLevelConfig::ConfigurateFromOnline(const QuestOnlineData& data) {
    QuestConfig<>::ConfigurateFromOnline(data);
    HeroItemConfig = data.UpgradeHeroToLevelHero;
    TargetLevel = data.UpgradeHeroToLevelTargetLevel;
}

void UpgradeHeroToStarRatingConfig::ConfigurateFromOnline(const QuestOnlineData& data) {
    QuestConfig<>::ConfigurateFromOnline(data);
    HeroItemConfig = data.UpgradeHeroToStarRatingHero;
    TargetRating = data.UpgradeHeroToStarRatingTargetRating;
}

const Sprite* UpgradeHeroLevelFewTimesQuest::Icon() const {
    const HeroItemConfig* hero = TypedConfig->HeroItemConfig;
    // A named hero shows its own icon, while the general goal shows the common heroes icon. Either
    // one falls back to the quest's icon.
    return hero ? HeroIcon(hero, Quest::Icon()) : HeroSpriteOr("icon_heroes_02", Quest::Icon());
}

std::string UpgradeHeroLevelFewTimesQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    return HeroTitle(*TypedConfig, TypedConfig->HeroItemConfig, TypedConfig->TargetCount, overrideLanguage);
}

void UpgradeHeroLevelFewTimesQuest::Browse() {
    Quest::Browse();
    _windowManager->Open<HeroesWindow>();
}

void UpgradeHeroLevelFewTimesQuest::OnActivate() {
    _heroesManager->OnHeroLevelChanged
        .AddListener(this,
                     [this](HeroItem* hero) {
                         const HeroItemConfig* wanted = TypedConfig->HeroItemConfig;
                         // With a hero wanted, an event without a hero or for a different one is
                         // dropped. With none wanted, every event counts, even one that carries a
                         // null hero.
                         if (wanted && (!hero || hero->Config() != wanted)) {
                             return;
                         }
                         CountOne();
                     })
        .AddTo(Disposable);
}

int UpgradeHeroToLevelQuest::CurrentLevel() const {
    const auto hero = HeroThatCounts(*_inventoryManager, TypedConfig->HeroItemConfig, _hero,
                                     [](const HeroItem& item) { return item.Level(); });
    // The -1 keeps "no hero" apart from stored level 0. A TargetLevel of 1 asks for stored level
    // 0, which a fresh hero meets and -1 does not; a TargetLevel of 10 is met at stored level 9.
    return hero ? hero->Level() : -1;
}

const Sprite* UpgradeHeroToLevelQuest::Icon() const {
    // Without a hero of its own, the hero that counts lends its face.
    const HeroItemConfig* hero = TypedConfig->HeroItemConfig;
    // Passing null for the config makes HeroThatCounts search the inventory. With no heroes owned,
    // hero stays null and HeroIcon returns the common icon.
    if (!hero) {
        const auto best =
            HeroThatCounts(*_inventoryManager, nullptr, nullptr, [](const HeroItem& item) { return item.Level(); });
        hero = best ? best->Config() : nullptr;
    }
    return HeroIcon(hero, HeroSpriteOr("icon_heroes_02", Quest::Icon()));
}

std::string UpgradeHeroToLevelQuest::Current() const {
    const int level = CurrentLevel();
    // Stored levels start at 0 and shown ones at 1, so stored level 4 shows as 5. "0" is left to
    // mean that no hero counts yet.
    return level < 0 ? "0" : CurrencyFormatter::ToShortCurrency(level + 1);
}

std::string UpgradeHeroToLevelQuest::Target() const {
    // TargetLevel already counts from 1, so it needs no shift as Current does.
    return std::to_string(TypedConfig->TargetLevel);
}

std::string UpgradeHeroToLevelQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    return HeroTitle(*TypedConfig, TypedConfig->HeroItemConfig, TypedConfig->TargetLevel, overrideLanguage);
}

void UpgradeHeroToLevelQuest::Browse() {
    Quest::Browse();
    _windowManager->Open<HeroesWindow>();
}

void UpgradeHeroToLevelQuest::OnActivate() {
    const HeroItemConfig* wanted = TypedConfig->HeroItemConfig;
    if (wanted) {
        _hero = InventoryManagerExtensions::GetHeroItem(*_inventoryManager, wanted);
        // A hero that is already owned needs no inventory listeners.
        if (!_hero) {
            // Picked up when it arrives; the level is looked at again on its next level-up.
            const auto pickUp = [this, wanted](const IReadOnlyInventoryChanges* changes) {
                if (ChangesHero(changes, wanted)) {
                    _hero = InventoryManagerExtensions::GetHeroItem(*_inventoryManager, wanted);
                }
            };
            // Each listener captures pickUp by value, since the local lambda is gone once
            // OnActivate returns. Either kind of change can bring the hero, so both are heard.
            _inventoryManager->InventoryInstantChangeAction
                .AddListener(this, [pickUp](const InventoryInstantChangeArgs& args) { pickUp(args.Changes); })
                .AddTo(Disposable);
            _inventoryManager->InventoryDeferredChangeAction
                .AddListener(this, [pickUp](const InventoryDeferredChangeArgs& args) { pickUp(args.Changes); })
                .AddTo(Disposable);
        }
    }
    _heroesManager->OnHeroLevelChanged
        .AddListener(this,
                     [this, wanted](HeroItem* hero) {
                         // Without a wanted hero any level-up matters, because it may raise the
                         // best level or change which hero is best.
                         if (!wanted || (hero && hero->Config() == wanted)) {
                             NotifyProgressChanged();
                         }
                     })
        .AddTo(Disposable);
}

int UpgradeHeroToStarRatingQuest::CurrentRating() const {
    // Ranks the heroes by star parts, so the hero chosen here may differ from the one the level
    // goal would choose.
    const auto hero = HeroThatCounts(*_inventoryManager, TypedConfig->HeroItemConfig, _hero,
                                     [](const HeroItem& item) { return item.StarPartsCount(); });
    return hero ? hero->StarPartsCount() : -1;
}

const Sprite* UpgradeHeroToStarRatingQuest::Icon() const {
    // The star is shown whether or not a hero is named.
    return HeroSpriteOr("star", Quest::Icon());
}

std::string UpgradeHeroToStarRatingQuest::Current() const {
    const int rating = CurrentRating();
    // Star parts are shown as stored, with no shift by one. A hero without star parts shows 0, and
    // a dash means that no hero counts yet.
    return rating < 0 ? "-" : CurrencyFormatter::ToShortCurrency(rating);
}

std::string UpgradeHeroToStarRatingQuest::Target() const {
    return CurrencyFormatter::ToShortCurrency(TypedConfig->TargetRating);
}

std::string UpgradeHeroToStarRatingQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    return HeroTitle(*TypedConfig, TypedConfig->HeroItemConfig, TypedConfig->TargetRating, overrideLanguage);
}

void UpgradeHeroToStarRatingQuest::Browse() {
    Quest::Browse();
    _windowManager->Open<HeroesWindow>();
}

void UpgradeHeroToStarRatingQuest::OnActivate() {
    const HeroItemConfig* wanted = TypedConfig->HeroItemConfig;
    if (wanted) {
        _hero = InventoryManagerExtensions::GetHeroItem(*_inventoryManager, wanted);
        if (!_hero) {
            _inventoryManager->InventoryDeferredChangeAction
                .AddListener(this,
                             [this, wanted](const InventoryDeferredChangeArgs& args) {
                                 if (ChangesHero(args.Changes, wanted)) {
                                     _waitForHero.Dispose();
                                     _hero = InventoryManagerExtensions::GetHeroItem(*_inventoryManager, wanted);
                                 }
                             })
                .AddTo(_waitForHero);
        }
    }
    // Subscribed whether or not the hero is owned yet, so star changes made after its arrival are
    // noticed.
    _heroesManager->OnHeroPartsStarChanged
        .AddListener(this,
                     [this, wanted](HeroItem* hero) {
                         if (!wanted || (hero && hero->Config() == wanted)) {
                             NotifyProgressChanged();
                         }
                     })
        .AddTo(Disposable);
}

}  // namespace cr
