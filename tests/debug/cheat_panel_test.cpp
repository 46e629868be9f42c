/*
 * Presses the debug console's entries as a tester would and checks their effect on the wallets,
 * the clock, the language, the saves, the quests and the inventory. Entries are found by category
 * and label, and their actions work on the running game's services, so each result is read back
 * from the service and not from the console. The last test covers the console's own ordering
 * without a game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/clock/i_time_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/saves/i_progress_manager.h"
#include "debug/console/debug_console.h"
#include "economy/location/location_config.h"
#include "economy/wallet/wallet_config.h"
#include "engine/localization/localization.h"
#include "meta/cars/transport_item.h"
#include "meta/grades/grade_type_config.h"
#include "meta/heroes/hero_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "quests/model/all_quests_config.h"
#include "quests/model/quest_config.h"
#include "quests/model/quests_collection.h"
#include "quests/registry/i_general_quests_manager.h"
#include "support/game_test.h"

namespace cr {
namespace {

class CheatPanelTest : public GameTest {
protected:
    ConsoleEntry& Entry(std::string_view category, std::string_view label) {
        const ConsoleOption option = Service<DebugConsole>().Find(category, label);
        if (!option) {
            // Throws so that a misspelt or renamed label fails with its name in the message
            // instead of a null dereference.
            throw std::runtime_error("No console entry " + std::string(category) + "/" + std::string(label));
        }
        return *option;
    }
    void Press(std::string_view category, std::string_view label) { Entry(category, label).Action(); }

    const std::vector<const CurrencyConfig*>& Currencies() {
        return Service<IConfigProvider>().Get<WalletConfig>().Currencies;
    }
    double Amount(const CurrencyConfig* currency) { return Service<IWalletManager>().GetCurrency(currency); }
};

TEST_F(CheatPanelTest, EveryTabIsACategoryOfTheConsole) {
    // A superset check leaves room for further categories, such as "Heroes" and "Transport", which
    // later tests use.
    EXPECT_THAT(
        Service<DebugConsole>().Categories(),
        testing::IsSupersetOf({"Wallets", "Business", "Time", "ChangeDayNight", "Ad", "Language", "Data", "Tutorial"}));
}

TEST_F(CheatPanelTest, WalletButtonsActOnTheChosenCurrencyOrOnAll) {
    ASSERT_GE(Currencies().size(), 2u);
    const CurrencyConfig* first = Currencies()[0];
    const CurrencyConfig* second = Currencies()[1];
    // With no choice made, the buttons act on all currencies. Clearing first removes what the
    // wallet holds at the start, so that exact amounts can be compared.
    Press("Wallets", "Clear");
    Press("Wallets", "Add 1000");
    EXPECT_EQ(Amount(first), 1000);
    EXPECT_EQ(Amount(second), 1000);

    ConsoleEntry& choice = Entry("Wallets", "Currency");
    // The list begins with "All", so the currency at position i is item i + 1 and Choose(1) picks
    // the first one.
    ASSERT_EQ(choice.Items.size(), Currencies().size() + 1);
    EXPECT_EQ(choice.Items[0].Label, "All");
    EXPECT_EQ(choice.SelectedIndex(), 0);
    choice.Choose(1);
    EXPECT_EQ(choice.SelectedIndex(), 1);
    Press("Wallets", "x10");
    Press("Wallets", "x2");
    // 1000 * 10 * 2 for the chosen currency, while the other keeps its 1000.
    EXPECT_EQ(Amount(first), 20000);
    EXPECT_EQ(Amount(second), 1000);
    Press("Wallets", "Clear");
    EXPECT_EQ(Amount(first), 0);
    Press("Wallets", "x2");  // nothing doubles to something
    EXPECT_EQ(Amount(first), 0);
}

TEST_F(CheatPanelTest, TimeButtonsFillTheFieldAndRewindJumpsTheClockByIt) {
    ITimeManager& time = Service<ITimeManager>();
    const Duration before = time.Shift();
    Press("Time", "Rewind");  // with 0 entered the shift stays
    EXPECT_EQ(time.Shift(), before);
    Press("Time", "Add Day");
    Press("Time", "Add Hour");
    // The buttons add up in the field, in seconds: 86400 + 3600 = 90000. The clock does not move
    // until Rewind is pressed.
    EXPECT_EQ(std::get<float>(Entry("Time", "Time").Getter()), 90000.0f);
    Press("Time", "Rewind");
    // Despite its label, Rewind adds the entered time to the shift, so the clock goes forward.
    EXPECT_EQ(time.Shift(), before + Duration::FromSeconds(90000));
    Press("Time", "Clear");
    EXPECT_EQ(std::get<float>(Entry("Time", "Time").Getter()), 0.0f);
    // The "Current" entry does not take this text, and the refusal comes as an exception.
    EXPECT_THROW(Entry("Time", "Current").SetValue(std::string("now")), std::exception);
}

TEST_F(CheatPanelTest, AChosenLanguageIsAppliedAgainAtTheNextStart) {
    const std::vector<std::string> languages = System<Localization>().Languages();
    ASSERT_FALSE(languages.empty());
    Press("Language", languages.back());
    // The choice has to be read back from what was stored, as the restart builds the game again.
    Restart();
    EXPECT_EQ(System<Localization>().CurrentLanguage(), languages.back());
}

TEST_F(CheatPanelTest, ResetForgetsEverySaveAndQuits) {
    Press("Wallets", "Add 1000");
    // Saved explicitly so that there is a stored wallet for Reset to remove.
    Service<IProgressManager>().Save("Wallet");
    Press("Data", "Reset");
    EXPECT_TRUE(Engine::Current().IsQuitRequested());
    EXPECT_FALSE(Service<IProgressManager>().HasKey("Wallet"));
    // Checks the file as well as the key, since a file left on disk would bring the wallet back at
    // the next start.
    EXPECT_FALSE(std::filesystem::exists(_host.DataFolder() / "Saves" / "Wallet.json"));
}

TEST_F(CheatPanelTest, CompleteAllClaimsEveryMainQuestOfTheLocation) {
    const AllQuestsConfig* all = AllQuestsConfig::Of(Service<ILocationManager>().CurrentLocation());
    // Both pointers are dereferenced below, so the test stops here if the location has no main
    // quests.
    ASSERT_TRUE(all && all->MainQuestsConfig);
    Press("Main Quests", "Complete All Level 0");
    IGeneralQuestsManager& quests = Service<IGeneralQuestsManager>();
    for (const auto& config : *all->MainQuestsConfig->QuestsCollection) {
        EXPECT_TRUE(quests.IsQuestRewardReceived(*config)) << config->Id;
    }
}

TEST_F(CheatPanelTest, HeroButtonsGrantAndTakeEveryHeroOfTheLocation) {
    const HeroesCollection* heroes = Service<ILocationManager>().CurrentLocation().HeroesCollection;
    // An empty collection would let both loops pass without checking a hero.
    ASSERT_TRUE(heroes && !heroes->Configs.empty());
    IInventoryManager& inventory = Service<IInventoryManager>();
    Press("Heroes", "Add all");
    for (const HeroItemConfig* hero : heroes->Configs) {
        EXPECT_TRUE(inventory.Contains(hero));
    }
    Press("Heroes", "Delete All");
    for (const HeroItemConfig* hero : heroes->Configs) {
        EXPECT_FALSE(inventory.Contains(hero));
    }
}

TEST_F(CheatPanelTest, CarsFromTheTransportTabTakeTheEnteredGradeWithinTheirOwn) {
    IInventoryManager& inventory = Service<IInventoryManager>();
    const int last = Service<IConfigProvider>().Get<TransportOrderGradesTypeConfig>().Count() - 1;
    ConsoleEntry& grade = Entry("Transport", "Grade");
    // Pairs the entered grade with the expected one: 99 is cut to the last grade, and -1 marks
    // that a negative entry falls back to the car's own StartGrade.
    for (const auto& [entered, expected] : {std::pair{99, last}, std::pair{-5, -1}}) {
        grade.SetValue(entered);
        // Cars from the previous round would keep their old grade, so they are removed before new
        // ones are added.
        Press("Transport", "Delete All");
        Press("Transport", "Add all");
        for (const auto& car : inventory.GetAll<TransportItem>()) {
            EXPECT_EQ(car->Grade(), expected < 0 ? car->Config()->StartGrade : expected);
        }
    }
    Press("Transport", "Delete All");
    EXPECT_TRUE(std::ranges::empty(inventory.GetAll<TransportItem>()));
}

TEST(DebugConsoleTest, EntriesKeepTheirCategoryAndOrder) {
    DebugConsole console;
    // Categories are listed in the order they first appear, so "B" comes before "A". Within a
    // category a lower priority goes first, so "early" precedes "late" although it was added after
    // it.
    console.Add({.Category = "B", .Label = "late", .Priority = 1});
    console.Add({.Category = "A", .Label = "one"});
    const ConsoleOption early = console.Add({.Category = "B", .Label = "early"});
    EXPECT_THAT(console.Categories(), testing::ElementsAre("B", "A"));
    ASSERT_EQ(console.Entries("B").size(), 2u);
    EXPECT_EQ(console.Entries("B")[0]->Label, "early");
    console.Remove(early);
    EXPECT_EQ(console.Find("B", "early"), nullptr);
    EXPECT_NE(console.Find("B", "late"), nullptr);
}

}  // namespace
}  // namespace cr
