/*
 * Tests a timer that turns time into currency: it runs while the business is active, stops at a
 * longest time, and is paid out and emptied by a claim. Its record holds the accrued seconds and
 * the moment of exit, so time spent away can be added when the record is read. The tests drive it
 * by playing frames, by pausing the engine around a jump of the host clock, or by ending the game
 * and starting it again later. A record written by hand has to be stored before Open builds the
 * kiosk.
 */
#include "economy/business/passive_income/business_passive_income_ability.h"

#include <climits>
#include <filesystem>
#include <vector>

#include "app/clock/i_time_manager.h"
#include "app/saves/i_progress_manager.h"
#include "economy/business/business_extensions.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/wallet/currency_config.h"
#include "engine/content/content.h"
#include "support/game_test.h"

namespace cr {
namespace {

// A kiosk that accrues coins and gems for an hour at most while it is active, and a vault that accrues more than
// any display can hold. Building the kiosk takes half a minute and costs nothing.
const char* const PassiveIncomeContent = R"({ "$assets": {
    "test_coin": { "$type": "CurrencyConfig" },
    "test_gem": { "$type": "CurrencyConfig" },
    "test_kiosk": { "$type": "BusinessConfig", "Id": "TestKiosk", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 30 }, { "Time": 30 }, {} ] },
        { "$type": "BusinessPassiveIncomeConfig", "MaximumTime": 3600,
          "OutputResources": [ { "Type": "test_coin", "Value": 30 }, { "Type": "test_gem", "Value": 6 } ] } ] },
    "test_vault": { "$type": "BusinessConfig", "Id": "TestVault", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {} ] },
        { "$type": "BusinessPassiveIncomeConfig", "MaximumTime": 3600,
          "OutputResources": [ { "Type": "test_coin", "Value": 1e12 } ] } ] } } })";

// Only the active state lists upgrade and passive, so the timer is not held on while the business
// is hidden or under construction. The tests that start an upgrade rely on this.
std::string PassiveIncomeTemplate(const std::string& config) {
    return R"({ "Business": { "BusinessConfig": ")" + config + R"(" }, "children": [
        { "name": "upgrade", "BusinessUpgradeAbility": {} },
        { "name": "passive", "BusinessPassiveIncomeAbility": {} },
        { "name": "states", "BusinessHiddenState": {}, "BusinessConstructionState": {},
          "BusinessActiveState": { "abilities": [ "upgrade", "passive" ] }, "BusinessStateMachine": {} } ] })";
}

class BusinessPassiveIncomeAbilityTest : public GameTest {
protected:
    // Contains the Id of the kiosk's config. The slashes become folders below Saves when IsSaved
    // looks for the file.
    static constexpr const char* KioskKey = "Location/Businesses/TestKiosk/PassiveIncome";

    BusinessPassiveIncomeAbilityTest()
        : GameTest({{"configs/test_passive_income.jsonc", PassiveIncomeContent},
                    {"templates/test/kiosk.jsonc", PassiveIncomeTemplate("test_kiosk")},
                    {"templates/test/vault.jsonc", PassiveIncomeTemplate("test_vault")}}) {}

    // The business once its state machine has switched it on.
    Business& Open(std::string_view name) {
        Business& business = Instantiate(*GameContent().Template("test/" + std::string(name)).GetComponent<Business>());
        // The first state decision comes after about 0.1 s, so a business without a record returns
        // from here active and with about 0.05 s on its timer.
        PlaySeconds(0.15);
        return business;
    }
    static BusinessPassiveIncomeAbility& Passive(const Business& business) {
        return *business.GetAbility<BusinessPassiveIncomeAbility>();
    }
    static const CurrencyConfig* Currency(std::string_view name) { return &GameContent().Get<CurrencyConfig>(name); }
    static IWalletManager& Wallet() { return Service<IWalletManager>(); }
    static DateTime Now() { return Service<ITimeManager>().CurrentDateTime(); }
    // Ends the game as a kill would and starts it again that much later.
    void RestartAfter(Duration away) {
        // The game is destroyed without a call to Quit, so only what has been saved by then
        // survives. The clock is moved while no game exists, which makes the span count as time
        // away. References to businesses taken before this call dangle after it, so a test has to
        // open the business again.
        EndTheFrame();
        _game.reset();
        _host.Advance(away);
        Restart();
    }

    // Must run before Open, because the record is read as the business starts. Set places it in
    // the store and Save writes it out.
    static void WriteRecord(float accrued, DateTime exit) {
        auto record = std::make_shared<BusinessPassiveIncomeAbility::PersistentData>();
        record->TimeToIncome = accrued;
        record->ExitTime = exit;
        Service<IProgressManager>().Set(KioskKey, record);
        Service<IProgressManager>().Save(KioskKey);
    }
    bool IsSaved(const std::string& key) const {
        return std::filesystem::exists(_host.DataFolder() / "Saves" / (key + ".json"));
    }
};

TEST_F(BusinessPassiveIncomeAbilityTest, TheTimerFillsUpToItsLongestTimeAndAClaimPaysEachCurrencyForItsSeconds) {
    Business& kiosk = Open("kiosk");
    auto& passive = Passive(kiosk);
    EXPECT_NEAR(passive.TimeToIncome(), 0.05, 0.02) << "from the first state decision on";
    EXPECT_TRUE(IsSaved(KioskKey)) << "a new record is written at once";
    PlaySeconds(90);
    const float accrued = passive.TimeToIncome();
    // Between 90 and 91 s the timer is worth 45 to 45.5 coins at 30 a minute and 9 to 9.1 gems at
    // 6 a minute, so the whole numbers below hold for any value in these bounds.
    ASSERT_GT(accrued, 90);
    ASSERT_LT(accrued, 91);
    EXPECT_EQ(passive.GetCurrentAmountRound(Currency("test_coin")), 45);
    EXPECT_EQ(passive.GetCurrentAmountRound(Currency("test_gem")), 9);

    std::vector<std::pair<const CurrencyConfig*, double>> credits;
    // The listener sees each credit on its own, which shows the unrounded amounts and that they
    // are paid in the order of OutputResources.
    Wallet().OnCurrencyIncreased.AddListener(
        &kiosk, [&](const CurrencyConfig* currency, double value) { credits.emplace_back(currency, value); });
    int claims = 0;
    passive.ClaimAction.AddListener(&kiosk, [&] { ++claims; });
    passive.Claim();
    ASSERT_EQ(credits.size(), 2);
    EXPECT_EQ(credits[0].first, Currency("test_coin"));
    EXPECT_NEAR(credits[0].second, 30 * accrued / 60, 1e-4) << "fractions of seconds count";
    EXPECT_EQ(credits[1].first, Currency("test_gem"));
    EXPECT_NEAR(credits[1].second, 6 * accrued / 60, 1e-4);
    EXPECT_EQ(claims, 1);
    // No frame has been played since the claim, so the timer reads exactly 0.
    EXPECT_EQ(passive.TimeToIncome(), 0);

    passive.GenerateFull();
    PlaySeconds(1);
    // A full timer gains nothing from a further second. At 30 a minute the hour is worth 60 * 30 =
    // 1800 coins.
    EXPECT_NEAR(passive.TimeToIncome(), 3600, 1.0 / 60);
    EXPECT_EQ(passive.GetCurrentAmountRound(Currency("test_coin")), 1800);

    Business& vault = Open("vault");
    Passive(vault).GenerateFull();
    // 1e12 a minute over 60 minutes is 6e13, far beyond an int. The amount is held at INT_MAX,
    // since converting a double that does not fit into an int is undefined in C++.
    EXPECT_EQ(Passive(vault).GetCurrentAmountRound(Currency("test_coin")), INT_MAX);
    EXPECT_EQ(Passive(vault).GetCurrentAmountRound(Currency("test_gem")), 0) << "not produced here";
}

TEST_F(BusinessPassiveIncomeAbilityTest, TimeAwayIsAddedAsTheRecordIsReadWithinZeroAndTheLongestTime) {
    struct Case {
        const char* Name;
        float Accrued;
        Duration SinceExit;  // negative where the clock has gone back
        float Expected;
    };
    // 100 + 7200 is cut to 3600, 100 - 30 leaves 70, and 100 - 3600 would be negative and is held
    // at 0. The exit is written as now minus the span, so a negative span puts it in the future.
    for (const Case& check : {Case{"two hours away", 100, Duration::FromHours(2), 3600},
                              Case{"the clock went back a little", 100, Duration::FromSeconds(-30), 70},
                              Case{"the clock went back a lot", 100, -Duration::FromHours(1), 0}}) {
        SCOPED_TRACE(check.Name);
        WriteRecord(check.Accrued, Now() - check.SinceExit);
        Business& kiosk = Open("kiosk");
        EXPECT_NEAR(Passive(kiosk).TimeToIncome(), check.Expected, 0.2);
        // The kiosk has to be gone before the next round writes its record, or two kiosks would
        // share one key.
        Destroy(&kiosk.GetObject());
        Play(1);
    }
    // Measured from the earliest date, the time away is far longer than an hour, so the timer
    // comes up full.
    WriteRecord(5, DateTime::Min());
    EXPECT_EQ(Passive(Open("kiosk")).TimeToIncome(), 3600) << "an exit that was never recorded";
}

TEST_F(BusinessPassiveIncomeAbilityTest, AConstructionDoesNotRefillTheTimerAndAClaimIsNotPaidAgainAfterAKill) {
    Business& kiosk = Open("kiosk");
    ASSERT_TRUE(kiosk.GetAbility<BusinessUpgradeAbility>()->TryUpgradeBusiness());
    // Building takes 30 s; the extra 0.3 s leaves the state machine time to go back to the active
    // state.
    PlaySeconds(30.3);
    ASSERT_EQ(BusinessExtensions::GetLevel(kiosk), 1);
    ASSERT_TRUE(BusinessExtensions::CurrentStateIs<BusinessActiveState>(kiosk));
    EXPECT_LT(Passive(kiosk).TimeToIncome(), 1) << "the timer stood still while the kiosk was being built";

    PlaySeconds(60);
    Passive(kiosk).Claim();
    EXPECT_NEAR(Wallet().GetCurrency(Currency("test_coin")), 30, 0.5);
    // If the claim were not saved at once, the restart would bring back the minute that has just
    // been paid on top of these 20 s.
    const DateTime claimed = Now();
    RestartAfter(Duration::FromSeconds(20));
    // C++ does not fix which argument is evaluated first, so the 0.15 s that Open plays may be
    // missing from Now(). The tolerance of 0.2 leaves room for that.
    EXPECT_NEAR(Passive(Open("kiosk")).TimeToIncome(), (Now() - claimed).TotalSeconds(), 0.2)
        << "only the time since the claim";
}

TEST_F(BusinessPassiveIncomeAbilityTest, QuittingOrPausingRecordsWhenTheTimerStopped) {
    for (const bool isQuit : {true, false}) {
        SCOPED_TRACE(isQuit ? "quit" : "paused, then killed");
        // Nothing accrued and an exit that lies 10 s back by the time of Open give the kiosk about
        // 10 s to start with.
        WriteRecord(0, Now());
        PlaySeconds(10);
        // Kept as a plain number, because the business does not outlive RestartAfter.
        const float accrued = Passive(Open("kiosk")).TimeToIncome();
        const DateTime left = Now();
        if (isQuit) {
            _game->GetEngine().Quit();
        } else {
            // The pause records the moment it began. The 5 s played after it come later than that
            // moment, so they return as time away after the kill: about 10 + 5 + 100 s, against 10
            // + 100 s after a quit. One formula based on the moment of leaving therefore fits both
            // rounds.
            _game->GetEngine().SetPaused(true);
            _game->GetEngine().SetPaused(false);
            PlaySeconds(5);
        }
        RestartAfter(Duration::FromSeconds(100));
        Business& again = Open("kiosk");
        EXPECT_NEAR(Passive(again).TimeToIncome(), accrued + (Now() - left).TotalSeconds(), 0.2);
        Destroy(&again.GetObject());
        Play(1);
    }
}

TEST_F(BusinessPassiveIncomeAbilityTest, APauseCountsAsTimeAway) {
    Business& kiosk = Open("kiosk");
    PlaySeconds(10);
    const float accrued = Passive(kiosk).TimeToIncome();
    _game->GetEngine().SetPaused(true);
    // Just the host clock moves and no frame is played, so the 600 s can come only from pausing
    // and resuming.
    _host.Advance(Duration::FromMinutes(10));
    _game->GetEngine().SetPaused(false);
    EXPECT_NEAR(Passive(kiosk).TimeToIncome(), accrued + 600, 0.1);
    _game->GetEngine().SetPaused(true);
    // About 610 + 7200 s would be due, which is cut to the limit; hence the exact comparison.
    _host.Advance(Duration::FromHours(2));
    _game->GetEngine().SetPaused(false);
    EXPECT_EQ(Passive(kiosk).TimeToIncome(), 3600);
}

TEST_F(BusinessPassiveIncomeAbilityTest, ARecordThatIsWrittenWhileTheBusinessIsOffCountsItsTimeOnce) {
    Business& kiosk = Open("kiosk");
    PlaySeconds(60);
    const float accrued = Passive(kiosk).TimeToIncome();
    const DateTime stopped = Now();
    ASSERT_TRUE(kiosk.GetAbility<BusinessUpgradeAbility>()->TryUpgradeBusiness());
    PlaySeconds(10);
    // The construction is 10 s old and the timer is off, yet its record is written now. The
    // expected total is about 60 + 10 + 30 s; counting the 10 s both at this write and at the next
    // read would give 10 s too many.
    _game->GetEngine().SetPaused(true);  // the store writes every record
    _game->GetEngine().SetPaused(false);
    // The 10 s before and the 30 s away exceed the 30 s of building, so the kiosk opens finished
    // and active, which the timer needs.
    RestartAfter(Duration::FromSeconds(30));
    Business& built = Open("kiosk");
    ASSERT_TRUE(BusinessExtensions::CurrentStateIs<BusinessActiveState>(built));
    EXPECT_NEAR(Passive(built).TimeToIncome(), accrued + (Now() - stopped).TotalSeconds(), 0.2);
}

TEST_F(BusinessPassiveIncomeAbilityTest, NothingIsWrittenOnceTheLocationsRecordsAreGone) {
    Business& kiosk = Open("kiosk");
    PlaySeconds(5);
    // The records go while the kiosk still lives, so the claim and the destruction both come
    // afterwards, and a write by either would bring the file back.
    Service<IProgressManager>().ClearCategory("Location");
    Passive(kiosk).Claim();
    Destroy(&kiosk.GetObject());
    Play(1);
    EXPECT_FALSE(IsSaved(KioskKey));
    // About 5 s at 30 coins a minute make 2.5.
    EXPECT_NEAR(Wallet().GetCurrency(Currency("test_coin")), 2.5, 0.1) << "the claim itself is paid";
}

}  // namespace
}  // namespace cr
