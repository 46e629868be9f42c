/*
 * Runs the step that prepares a scouting squad twice and reads the selected squad after each run.
 * SetUp gives the player a car and two heroes, and Strongest works out on its own which hero
 * should be seated. The squad lives in the missions manager and carries over from one run to the
 * next, which is why the second run ends differently.
 */
#include "engine/content/content.h"
#include "meta/cars/transport_item.h"
#include "meta/heroes/hero_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/inventory/inventory_manager_extensions.h"
#include "meta/scouting/i_scouting_missions_manager.h"
#include "meta/scouting/scouting_squad_data.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "support/game_test.h"

namespace cr {
namespace {

// A player with one car and two heroes, and the step that seats a first squad.
class ScoutingInstructionsTest : public GameTest {
protected:
    ScoutingInstructionsTest()
        : GameTest({{"configs/test_scouting_steps.jsonc", R"({ "$assets": {
              "prepare": { "$type": "ExternalYieldInstructionConfig",
                "Instruction": { "$type": "PrepareTutorialScoutingMissionInstruction" } } } })"}}) {}

    void SetUp() override {
        GameTest::SetUp();
        _processor = &Service<YieldInstructionProcessorPool>().Spawn();
        IInventoryManager& inventory = Service<IInventoryManager>();
        ASSERT_TRUE(inventory.TryAdd(&GameContent().Get<TransportItemConfig>("car_rust_bucket"), 1, ""));
        for (const char* hero : {"hero_newsboy", "hero_boxer"}) {
            // A fatal failure in SetUp keeps the test body from running, so the test can count on
            // having both heroes.
            ASSERT_TRUE(inventory.TryAdd(&GameContent().Get<HeroItemConfig>(hero), 1, ""));
        }
    }

    // The step is injected by hand before it goes to the processor, as this fixture does not use
    // ScriptedSteps. A failed assertion here only leaves this function; the test itself goes on.
    void Prepare() {
        const auto& instruction = GameContent().Get<ExternalYieldInstructionConfig>("prepare").Instruction;
        Inject(instruction);
        const Task<> run = _processor->Run(instruction);
        Play(2);
        ASSERT_TRUE(run.IsFinished());
    }
    // Asks the manager anew on each call, so a check after the second run does not rest on a
    // reference taken before it.
    static const ScoutingSquadData& Squad() { return Service<IScoutingMissionsManager>().SelectedSquadData(); }
    static std::string Strongest() {
        std::shared_ptr<HeroItem> strongest;
        for (const char* name : {"hero_newsboy", "hero_boxer"}) {
            auto hero = InventoryManagerExtensions::GetHeroItem(Service<IInventoryManager>(),
                                                                &GameContent().Get<HeroItemConfig>(name));
            // The comparison is strict, so on equal power the first name in the list stays. Both
            // heroes must be in the inventory, as the item is used without a check.
            if (!strongest || hero->Power() > strongest->Power()) {
                strongest = hero;
            }
        }
        return strongest->InstanceId;
    }

    YieldInstructionProcessor* _processor = nullptr;
};

TEST_F(ScoutingInstructionsTest, TheCarAndTheStrongestHeroAreSeatedAndASecondRunTakesTheHeroOutAgain) {
    Prepare();
    EXPECT_FALSE(Squad().Transport.empty());
    EXPECT_EQ(Squad().Heroes, std::vector<std::string>{Strongest()});

    // The hero from the first run is still seated when this one starts. The step takes it out and
    // puts no other in its place, while the car stays.
    Prepare();
    EXPECT_FALSE(Squad().Transport.empty());
    EXPECT_TRUE(Squad().Heroes.empty());
}

}  // namespace
}  // namespace cr
