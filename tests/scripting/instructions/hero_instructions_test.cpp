/*
 * Starts three waits for a hero's raise side by side, makes a single upgrade and reads from the
 * tasks which waits it ended. The hero, its level and the cash have to be in place before the
 * waits start, so that the upgrade is the only raise they can see.
 */
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/content/content.h"
#include "meta/heroes/hero_item.h"
#include "meta/heroes/heroes_content.h"
#include "meta/heroes/i_heroes_manager.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_manager_extensions.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "scripting/scripted_steps.h"
#include "support/game_test.h"

namespace cr {
namespace {

// Adds one file of steps to the shared heroes content. A map's emplace keeps the old entry when
// the key is taken, so this path must not be one that HeroesContent already uses.
std::map<std::string, std::string> WithHeroSteps() {
    std::map<std::string, std::string> files = HeroesContent();
    files.emplace("configs/test_hero_steps.jsonc", R"({ "$assets": {
        "wait_a_to_3": { "$type": "ExternalYieldInstructionConfig",
            "Instruction": { "$type": "WaitHeroLevelUp", "heroConfig": "hero_a", "level": 3 } },
        "wait_b": { "$type": "ExternalYieldInstructionConfig",
            "Instruction": { "$type": "WaitHeroLevelUp", "heroConfig": "hero_b", "level": -1 } },
        "wait_any": { "$type": "ExternalYieldInstructionConfig",
            "Instruction": { "$type": "WaitHeroLevelUp", "level": 3 } } } })");
    return files;
}

// A lesson that waits for the player to raise a hero.
class HeroInstructionsTest : public GameTest, protected ScriptedSteps {
protected:
    HeroInstructionsTest() : GameTest(WithHeroSteps()) {}

    void SetUp() override {
        GameTest::SetUp();
        _processor = &Service<YieldInstructionProcessorPool>().Spawn();
    }
};

// Only raises after the start count, of the named hero to the level, or of any hero when none is named.
TEST_F(HeroInstructionsTest, TheWaitEndsWithARaiseOfItsHeroToItsLevel) {
    IInventoryManager& inventory = Service<IInventoryManager>();
    ASSERT_TRUE(inventory.TryAdd(&GameContent().Get<InventoryItemConfig>("token_a"), 25, "Test"));
    // The hero is looked up only after its tokens are added, and the test cannot go on without it.
    const auto hero = InventoryManagerExtensions::GetHeroItem(inventory, &GameContent().Get<HeroItemConfig>("hero_a"));
    ASSERT_TRUE(hero);
    // Level 5 is already past the 3 that two of the waits ask for. A wait that only compared the
    // current level would end at once, before the upgrade.
    hero->SetLevel(5);
    Service<IWalletManager>().SetCurrency(&GameContent().Get<CurrencyConfig>("cash"), 1e6, true);

    const Task<> toThree = RunScript("wait_a_to_3");
    const Task<> other = RunScript("wait_b");
    const Task<> any = RunScript("wait_any");
    Play(3);
    EXPECT_TRUE(toThree.IsRunning()) << "a hero already past the level waits for a raise";
    // The raise starts from level 5, so the asked level 3 acts as a lower bound, not as an exact
    // match. The wait for hero_b is the control: it must not react to another hero. An upgrade
    // that does not go through shows up as the first two waits still running.
    Service<IHeroesManager>().TryUpgradeLevel(hero.get());
    Play(2);
    EXPECT_TRUE(toThree.IsFinished());
    EXPECT_TRUE(any.IsFinished());
    EXPECT_TRUE(other.IsRunning());
    TakeErrors();  // the queued reveal, which this test has no windows for
}

}  // namespace
}  // namespace cr
