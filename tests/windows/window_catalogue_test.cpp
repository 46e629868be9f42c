/*
 * Opens the game's windows one after another on a loaded scene and fails when one does not come
 * up, logs an error or leaves a placeholder in a visible label. SetUp builds the player's state,
 * and the tests then take their windows from the configs, so a window added to the catalogue is
 * tried without a change here. Windows that need data are opened through a map from type name to
 * function, and the others by type alone. Each path ends in ExpectShown, which checks the window
 * and closes it before the next one opens.
 */
#include <functional>
#include <map>

#include "app/configs/config_parts.h"
#include "app/configs/i_config_provider.h"
#include "economy/business/business.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/investor/investor_config.h"
#include "economy/location/location_config.h"
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/graphics/label.h"
#include "engine/content/content.h"
#include "engine/scene/scene_graph.h"
#include "framework/filters/unit_manager.h"
#include "meta/cars/transport_item.h"
#include "meta/heroes/hero_item.h"
#include "meta/inventory/booster_item.h"
#include "meta/inventory/hero_token_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/loot/loot_box_config.h"
#include "meta/offers/i_offer_manager.h"
#include "meta/offers/offer_config.h"
#include "meta/scouting/i_scouting_missions_manager.h"
#include "meta/scouting/scouting_mission_config.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"
#include "ui/windows/window.h"
#include "ui/windows/windows_config.h"
#include "windows/areas/area_raid_window.h"
#include "windows/areas/area_raid_window_new.h"
#include "windows/areas/attack_result_window.h"
#include "windows/areas/attack_warning_window.h"
#include "windows/areas/lose_area_window.h"
#include "windows/business/business_passive_income_window.h"
#include "windows/business/business_skip_upgrade_window.h"
#include "windows/business/business_unlock_window.h"
#include "windows/business/max_count_building_window.h"
#include "windows/business/panel/business_conditions_window.h"
#include "windows/business/panel/business_level_up_window.h"
#include "windows/business/panel/business_upgrade_window.h"
#include "windows/events/graffiti_fill_window.h"
#include "windows/garage/merge_window.h"
#include "windows/heroes/exchange_tokens_window.h"
#include "windows/heroes/get_new_heroes_window.h"
#include "windows/heroes/hero_upgrade_window.h"
#include "windows/heroes/open_hero_window.h"
#include "windows/investor/investor_window.h"
#include "windows/offers/offer_window.h"
#include "windows/rewards/chest_window.h"
#include "windows/rewards/reward_window.h"
#include "windows/scouting/select_windows.h"
#include "windows/scouting/squad_settings_window.h"
#include "world/areas/area.h"
#include "world/areas/area_config.h"
#include "world/events/graffiti/graffiti_configs.h"

namespace cr {
namespace {

// Every window that the game can open, on the old quarter as the game has it: the catalogue's, each offer's and the
// investor's. The crew house is built, the launderette is being built, and the player holds a hero, its tokens, a
// booster and two cars, so that each window has something of the player's to show.
class WindowCatalogueTest : public GameTest {
protected:
    // The order matters: Of() and Hero() read the units and the current location of the loaded
    // quarter, so the scene comes first, then the UI and the windows, and the player's belongings
    // last.
    void SetUp() override {
        GameTest::SetUp();
        Scenes().LoadNow("old_quarter");
        Service<IUIManager>().OnActivate();
        Windows().Initialize();
        Service<IWalletManager>().SetCurrency(&GameContent().Get<CurrencyConfig>("cash"), 1e6, true);
        PlaySeconds(0.5);
        Upgrade(Of("home")).UpgradeBusiness(false);
        // With its upgrade time set to 0 the crew house has nothing left to wait for and is
        // finished during the play below. The laundromat gets no such call, so it is still under
        // construction when the skip-upgrade window is opened on it.
        Upgrade(Of("home")).ResetUpgradeTime(0);
        Upgrade(Of("laundromat")).UpgradeBusiness(false);
        PlaySeconds(0.5);

        IInventoryManager& inventory = Service<IInventoryManager>();
        const HeroItemConfig* hero = Hero();
        inventory.TryAdd(hero, 1, "Test");
        // Tokens are found by the hero they point at, not by name, and the opener of the token
        // exchange uses the same test, so the window is given a token that the player holds.
        for (const HeroTokenItemConfig* token : GameContent().All<HeroTokenItemConfig>()) {
            if (token->TargetConfig == hero) {
                inventory.TryAdd(token, 3, "Test");
            }
        }
        inventory.TryAdd(GameContent().All<BoosterItemConfig>().front(), 1, "Test");
        const TransportItemConfig* car = GameContent().All<TransportItemConfig>().front();
        // Two of the same car, because the merge window is given the list from Cars() and its
        // first entry, and front() needs that list not to be empty.
        inventory.TryAdd(car, 2, "Test");
        // One call after the last add covers the whole batch, and the play that follows gives the
        // game time to react before a window reads the inventory.
        inventory.NotifyDeferredChanges();
        PlaySeconds(0.2);
    }

    static IWindowManager& Windows() { return Service<IWindowManager>(); }
    // Finds a business of the loaded scene by its config's asset name. An unknown name throws, so
    // a misspelt or renamed business stops the test with that name in the message instead of
    // handing a null to a window.
    static Business& Of(std::string_view name) {
        for (Business& business : Service<IUnitManager>().GetUnits<Business>()) {
            if (business.BusinessConfig->AssetName() == name) {
                return business;
            }
        }
        throw std::runtime_error("No business " + std::string(name));
    }
    // The ability is dereferenced without a check, so this is only for businesses that have one.
    static BusinessUpgradeAbility& Upgrade(const Business& business) {
        return *business.GetAbility<BusinessUpgradeAbility>();
    }
    // SetUp and the openers both go through this first hero of the location's collection, which
    // keeps the hero given to the player and the hero shown in the windows the same one.
    static const HeroItemConfig* Hero() {
        return Service<ILocationManager>().CurrentLocation().HeroesCollection->Configs.front();
    }
    // The result of the lookup is not looked at: the caller relies on SetUp having put the hero
    // into the inventory.
    static std::shared_ptr<HeroItem> OwnedHero() {
        std::shared_ptr<HeroItem> item;
        Service<IInventoryManager>().TryGetItemByConfig(Hero(), item);
        return item;
    }
    static std::vector<std::shared_ptr<TransportItem>> Cars() {
        std::vector<std::shared_ptr<TransportItem>> cars;
        for (auto car : Service<IInventoryManager>().GetAll<TransportItem>()) {
            cars.push_back(car);
        }
        return cars;
    }
    static Area& FirstArea() { return *Service<IUnitManager>().GetUnits<Area>().begin(); }
    // An active mission is preferred, and the first one in the content stands in when none is
    // running, so the scouting windows get a mission in either case.
    static const ScoutingMissionConfig* Mission() {
        const auto& missions = Service<IScoutingMissionsManager>().GetActiveMissions();
        return missions.empty() ? GameContent().All<ScoutingMissionConfig>().front() : missions.front();
    }
    static std::vector<std::shared_ptr<IReward>> Cash(double value) {
        return {std::make_shared<CurrencyAmount>(&GameContent().Get<CurrencyConfig>("cash"), value)};
    }

    // How each window that needs data is opened; the others open by their type alone.
    std::map<std::string, std::function<void()>> PayloadOpeners() {
        // The functions run long after this method has returned. They capture the manager that
        // this local refers to, not a value on the stack, and they look up areas, businesses and
        // items only when called. A new opener must not capture any other local by reference.
        IWindowManager& windows = Windows();
        return {
            {"AreaRaidWindow", [&] { windows.Open<AreaRaidWindow>({&FirstArea()}); }},
            {"AreaRaidWindowNew", [&] { windows.Open<AreaRaidWindowNew>({&FirstArea()}); }},
            {"AttackWarningWindow", [&] { windows.Open<AttackWarningWindow>({}); }},
            {"AttackResultWindow", [&] { windows.Open<AttackResultWindow>({.EnemiesCount = 6}); }},
            {"LoseAreaWindow", [&] { windows.Open<LoseAreaWindow>({{FirstArea().AreaConfig}}); }},
            {"BusinessUnlockWindow", [&] { windows.Open<BusinessUnlockWindow>({&Of("canteen")}); }},
            {"BusinessConditionsWindow", [&] { windows.Open<BusinessConditionsWindow>({&Of("canteen")}); }},
            {"BusinessUpgradeWindow", [&] { windows.Open<BusinessUpgradeWindow>({&Of("home")}); }},
            {"BusinessLevelUpWindow", [&] { windows.Open<BusinessLevelUpWindow>({&Of("home")}); }},
            {"BusinessPassiveIncomeWindow", [&] { windows.Open<BusinessPassiveIncomeWindow>({&Of("racket")}); }},
            {"BusinessSkipUpgradeWindow", [&] { windows.Open<BusinessSkipUpgradeWindow>({&Of("laundromat"), true}); }},
            {"MaxCountBuildingWindow", [&] { windows.Open<MaxCountBuildingWindow>({{&Of("laundromat")}}); }},
            {"GraffitiFillWindow",
             [&] {
                 windows.Open<GraffitiFillWindow>({GameContent().All<PlayerGraffitiConfig>().front(),
                                                   GameContent().All<EnemyGraffitiConfig>().front()});
             }},
            {"MergeResultWindow", [&] { windows.Open<MergeResultWindow>({Cars(), Cars().front()}); }},
            {"HeroUpgradeWindow",
             [&] {
                 // Hero() is the first entry of the very list passed beside it, so the selected
                 // hero is part of the collection.
                 windows.Open<HeroUpgradeWindow>(
                     {Hero(), Service<ILocationManager>().CurrentLocation().HeroesCollection->Configs});
             }},
            {"HeroUpgradeStarsWindow", [&] { windows.Open<HeroUpgradeStarsWindow>({OwnedHero()}); }},
            {"OpenHeroWindow", [&] { windows.Open<OpenHeroWindow>({Hero()}); }},
            {"GetNewHeroesWindow",
             [&] { windows.Open<GetNewHeroesWindow>({Hero()->Parts.Get<parts::MainIcon>().Value, Hero()}); }},
            {"ExchangeTokensWindow",
             [&] {
                 // When no token points at the hero, nothing is opened here, and it is ExpectShown
                 // that reports the missing window.
                 for (const HeroTokenItemConfig* token : GameContent().All<HeroTokenItemConfig>()) {
                     if (token->TargetConfig == Hero()) {
                         windows.Open<ExchangeTokensWindow>({token});
                     }
                 }
             }},
            {"RewardWindow", [&] { windows.Open<RewardWindow>({Cash(500), {}, StateReward::Victory}); }},
            {"ChestWindow",
             [&] {
                 ChestWindow::Payload payload;
                 payload.LootBoxConfig = GameContent().All<LootBoxConfig>().front();
                 payload.Rewards = Cash(120);
                 payload.Count = 1;
                 windows.Open<ChestWindow>(std::move(payload));
             }},
            {"SquadSettingsWindow", [&] { windows.Open<SquadSettingsWindow>({Mission()}); }},
            {"SelectTransportWindow", [&] { windows.Open<SelectTransportWindow>({Mission()}); }},
            {"SelectBoosterWindow", [&] { windows.Open<SelectBoosterWindow>({Mission()}); }},
            {"BoostersPreviewWindow", [&] { windows.Open<BoostersPreviewWindow>({}); }},
        };
    }

    // Waits for the open, and fails for a window that did not come up or that shows an unfilled "{0}".
    void ExpectShown(const Type& type) {
        // The wait comes before the lookup because a window may need some frames to appear and to
        // fill its labels.
        PlaySeconds(1);
        const Window* window = Windows().TryGetWindow(type);
        // A failed ASSERT leaves only this helper, not the test that called it, so the loop goes
        // on with the next window.
        ASSERT_NE(window, nullptr) << type.Name() << " did not open";
        for (const Label* label : window->GetObject().GetComponentsInChildren<Label>()) {
            // Inactive labels are skipped, since a template text that the player cannot see may
            // rightly keep its placeholder.
            if (label->GetObject().IsActiveInHierarchy()) {
                // Any opening brace counts: "Level {0}" is found at position 6 and fails, while
                // "Level 3" gives npos and passes.
                EXPECT_EQ(label->PlainText().find('{'), std::string::npos)
                    << type.Name() << " shows \"" << label->PlainText() << "\" in " << label->GetObject().Name();
            }
        }
        // Checked window by window, so that an error is reported under the type that was open when
        // it was logged.
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << type.Name();
        // Offers share one window type, so a window left open here could be taken for the next one
        // and hide that the next did not open.
        Windows().CloseAllImmediate();
        PlaySeconds(0.5);
    }
};

TEST_F(WindowCatalogueTest, EveryWindowOfTheCatalogueOpensWithoutAnError) {
    std::map<std::string, std::function<void()>> openers = PayloadOpeners();
    const WindowsConfig& catalogue = Service<IConfigProvider>().Get<WindowsConfig>();
    // Without a lower bound an empty or half-loaded catalogue would let the loop pass with little
    // or nothing checked.
    ASSERT_GE(catalogue.Windows.size(), 40u);
    for (const Handle<Window>& entry : catalogue.Windows) {
        const Type& type = entry->GetType();
        SCOPED_TRACE(type.Name());
        // The keys are type names written by hand. A renamed window no longer finds its opener and
        // falls to the other branch, and an opener whose window is not in the catalogue is simply
        // not run.
        if (const auto opener = openers.find(type.Name()); opener != openers.end()) {
            opener->second();
        } else {
            // Only a window that implements IDefaultWindow can be opened without data. A new
            // catalogue window that needs data stops the test here until it gets an entry in
            // PayloadOpeners().
            ASSERT_NE(dynamic_cast<const IDefaultWindow*>(entry.Get()), nullptr) << "no way to open " << type.Name();
            Windows().Open(type);
        }
        ExpectShown(type);
    }
}

TEST_F(WindowCatalogueTest, EveryOfferAndTheInvestorOpenTheirOwnWindows) {
    for (const OfferConfig* offer : Service<IConfigProvider>().Get<OfferListConfig>().List) {
        SCOPED_TRACE(offer->Id);
        // Goes through the offer manager, not the window manager, so the offer's own choice of
        // window is tested too. The check then asks for the common type OfferWindow.
        Service<IOfferManager>().ShowWindowOffer(*offer, "Test", {});
        ExpectShown(OfferWindow::StaticType());
    }
    const InvestorConfig* investor = Service<ILocationManager>().CurrentLocation().InvestorConfig;
    // Has to be an ASSERT, as the next statement dereferences the investor.
    ASSERT_NE(investor, nullptr);
    Windows().Open<InvestorWindow>(*investor->InvestorWindow,
                                   InvestorWindow::Payload{.Rewards = {std::make_shared<CurrencyAmount>(
                                                               &GameContent().Get<CurrencyConfig>("cash"), 300)},
                                                           .Multiplier = investor->MultiplierAd});
    ExpectShown(InvestorWindow::StaticType());
}

}  // namespace
}  // namespace cr
