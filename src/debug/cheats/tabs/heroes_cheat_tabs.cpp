/*
 * Builds the debug buttons that grant or remove heroes and hero tokens through the inventory
 * manager; changes of level and stars go to the heroes manager instead. Each tab looks its
 * collection up once in Initialize and keeps a plain pointer to it, which the bulk buttons read
 * when pressed. The buttons for single items capture the config pointer itself, so the configs
 * have to outlive the buttons.
 */
#include "app/configs/config_parts.h"
#include "debug/cheats/cheat_tab.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_config.h"
#include "engine/core/format.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/inventory/hero_token_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_config.h"

namespace cr {
namespace {

// Asks for the English text by name, so a button's label does not depend on the language the game
// is showing.
std::string EnglishName(const HeroItemConfig& hero) {
    return Translate(hero.HeroName.Term, "English");
}

}  // namespace

// The heroes of the location that is current at start-up: granted, taken away, and their levels and stars.
class HeroesCheatTab : public CheatTab {
    REFLECTED(HeroesCheatTab, CheatTab)

public:
    std::string Name() const override { return "Heroes"; }

    void Initialize() override {
        // Must come before the loop at the end of this method, which calls Heroes() at once: with
        // the pointer still null it would add no button for a single hero.
        _heroesCollection = _locationManager->CurrentLocation().HeroesCollection;
        AddButton("Add all", [this] {
            for (const HeroItemConfig* hero : Heroes()) {
                _inventoryManager->TryAdd(hero, 1, CheatsPlacement);
            }
        });
        AddButton("Delete All", [this] {
            for (const HeroItemConfig* hero : Heroes()) {
                _inventoryManager->TryRemove(hero, std::string());
            }
        });
        AddButton("Reset All Heroes Level", [this] { _heroesManager->CheatResetLevelForAllHeroes(); });
        AddButton("Reset All Heroes Stars", [this] { _heroesManager->CheatResetStarsForAllHeroes(); });
        AddButton("Set Max All Heroes Stars", [this] { _heroesManager->CheatSetMaxAllHeroesStars(); });
        AddButton("Set Max All Heroes Levels", [this] { _heroesManager->CheatSetMaxAllHeroesLevels(); });
        // The pointer is captured by value, so each button keeps its own hero after the loop
        // variable is gone.
        for (const HeroItemConfig* hero : Heroes()) {
            AddButton("Add " + EnglishName(*hero),
                      [this, hero] { _inventoryManager->TryAdd(hero, 1, CheatsPlacement); });
        }
    }

private:
    // Turns a missing collection into an empty list, so callers can loop without a null check. The
    // list is returned by value, so a loop that adds or removes heroes walks its own copy.
    std::vector<const HeroItemConfig*> Heroes() const {
        return _heroesCollection ? _heroesCollection->Configs : std::vector<const HeroItemConfig*>();
    }

    Injected<IHeroesManager> _heroesManager;
    Injected<IInventoryManager> _inventoryManager;
    Injected<ILocationManager> _locationManager;
    // Not owned. Null until Initialize has run, and afterwards too when the location has no heroes
    // collection.
    const HeroesCollection* _heroesCollection = nullptr;
};

DESCRIBE(HeroesCheatTab) {}

// Hero tokens: those of one hero by the hero's name, then those of a grade.
class HeroesTokensCheatTab : public CheatTab {
    REFLECTED(HeroesTokensCheatTab, CheatTab)

public:
    std::string Name() const override { return "Heroes Tokens"; }

    void Initialize() override {
        _heroesTokenCollection = FindConfig<HeroesTokenCollection>();
        // The lambdas below use the pointer without a check of their own, so no button may be
        // added when the collection is missing.
        if (!_heroesTokenCollection) {
            return;
        }
        AddButton("Add all", [this] {
            for (const HeroTokenItemConfig* token : _heroesTokenCollection->Configs) {
                _inventoryManager->TryAdd(token, 1, CheatsPlacement);
            }
        });
        AddButton("Delete All", [this] {
            for (const HeroTokenItemConfig* token : _heroesTokenCollection->Configs) {
                _inventoryManager->TryRemove(token, std::string());
            }
        });
        // Two passes over one list give the order. With tokens A (a hero's), B (grade 2) and C (a
        // hero's), the first pass adds A and C, the second adds B. Within a pass the collection's
        // own order holds.
        for (const bool isNamed : {true, false}) {
            for (const HeroTokenItemConfig* token : _heroesTokenCollection->Configs) {
                // The cast gives null both for a token without a target and for a target that is
                // not a hero; either way the token is labelled by its grade.
                const auto* hero = dynamic_cast<const HeroItemConfig*>(token->TargetConfig);
                if ((hero != nullptr) != isNamed) {
                    continue;
                }
                AddButton(hero ? "Add token " + EnglishName(*hero) : Format("Add token grade {0}", token->Grade),
                          [this, token] { _inventoryManager->TryAdd(token, 1, CheatsPlacement); });
            }
        }
    }

private:
    Injected<IInventoryManager> _inventoryManager;
    const HeroesTokenCollection* _heroesTokenCollection = nullptr;
};

DESCRIBE(HeroesTokensCheatTab) {}

}  // namespace cr
