/*
 * Runs wallet steps from a small JSON content file and checks when each of them ends. SetUp spawns
 * the processor that RunScript works on, after the base SetUp. The tests change a balance through
 * Add or through a step, play a few frames and then ask the task whether it is still running.
 */
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/content/content.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "scripting/scripted_steps.h"
#include "support/game_test.h"

namespace cr {
namespace {

class WalletInstructionsTest : public GameTest, protected ScriptedSteps {
protected:
    WalletInstructionsTest()
        : GameTest({{"configs/test_wallet_steps.jsonc", R"({ "$assets": {
              "test_coin": { "$type": "CurrencyConfig", "Guid": "TestCoin" },
              "test_gem": { "$type": "CurrencyConfig", "Guid": "TestGem" },
              "wait_change": { "$type": "ExternalYieldInstructionConfig",
                  "Instruction": { "$type": "WaitCurrencyChanged", "currencyConfig": "test_coin" } },
              "wait_target": { "$type": "ExternalYieldInstructionConfig",
                  "Instruction": { "$type": "WaitCurrencyChangedByTarget", "currencyConfig": "test_coin",
                                   "targetCurrency": 30 } },
              "pay": { "$type": "ExternalYieldInstructionConfig",
                  "Instruction": { "$type": "IncreaseCurrency", "currencyConfig": "test_coin", "amount": 5 } } } })"}}) {
    }

    void SetUp() override {
        GameTest::SetUp();
        _processor = &Service<YieldInstructionProcessorPool>().Spawn();
    }

    static const CurrencyConfig* Coin() { return &GameContent().Get<CurrencyConfig>("test_coin"); }
    // A negative value takes currency away, which the first test uses to bring the balance back
    // down.
    static void Add(std::string_view currency, double value) {
        Service<IWalletManager>().IncreaseCurrency(&GameContent().Get<CurrencyConfig>(currency), value, false, true);
    }
};

TEST_F(WalletInstructionsTest, AWaitCountsOnlyChangesOfItsCurrencyAfterItStarted) {
    Add("test_coin", 30);
    // Both waits start after the first payment, so a wait that counted earlier changes, or a
    // balance already at its target, would end too soon.
    const Task<> change = RunScript("wait_change");
    const Task<> target = RunScript("wait_target");
    Play(3);
    EXPECT_TRUE(change.IsRunning() && target.IsRunning());
    Add("test_gem", 1);
    Play(3);
    EXPECT_TRUE(change.IsRunning());
    // From 30 the coins go to 40, which is a change but not the target. Taking 10 away again
    // brings them to 30 and ends the second wait.
    Add("test_coin", 10);
    Play(3);
    EXPECT_TRUE(change.IsFinished());
    EXPECT_TRUE(target.IsRunning());
    Add("test_coin", -10);
    Play(3);
    EXPECT_TRUE(target.IsFinished());
}

TEST_F(WalletInstructionsTest, APaymentLandsAtOnceAndTheStepEndsAFrameLater) {
    // Read first, so the check does not depend on what the wallet holds at the start.
    const double before = Service<IWalletManager>().GetCurrency(Coin());
    const Task<> pay = RunScript("pay");
    // No frame is played before this check, so the payment has to happen inside the call that
    // starts the step.
    EXPECT_EQ(Service<IWalletManager>().GetCurrency(Coin()), before + 5);
    Play(2);
    EXPECT_TRUE(pay.IsFinished());
}

}  // namespace
}  // namespace cr
