/*
 * Checks which reward rows the attack result window shows for the location it opens in. A test
 * passes the name of a location template to Rewards, which saves a level for the mill, places mill
 * and location, starts the UI, opens the window and hands back the label texts below its "rewards"
 * object. The two locations differ just in the currency their battle config lists, so a difference
 * in the rows comes from the battle and not from the mill.
 */
#include "app/saves/i_progress_manager.h"
#include "economy/business/business.h"
#include "economy/business/producer_content.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/location/location_unit.h"
#include "engine/canvas/graphics/label.h"
#include "engine/content/content.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/areas/attack_result_window.h"

namespace cr {
namespace {

// A mill that makes 40 cash a minute, and two locations whose waves leave different currencies behind.
std::string Content() {
    return R"({ "$assets": {
        "test_income": { "$type": "ParameterTypeConfig", "Id": "TestIncome" },
        "test_cycle": { "$type": "ParameterTypeConfig", "Id": "TestCycle" },
        "test_cash_waves": { "$type": "BattleConfig", "BattleEnable": false, "EnemyGroup": "configs/characters/enemies",
            "DefaultWave": "default_wave", "RaidWave": "raid_wave",
            "Rewards": { "0": { "List": [ "configs/currencies/cash" ] } } },
        "test_gem_waves": { "$type": "BattleConfig", "BattleEnable": false, "EnemyGroup": "configs/characters/enemies",
            "DefaultWave": "default_wave", "RaidWave": "raid_wave",
            "Rewards": { "0": { "List": [ "configs/currencies/gems" ] } } }, )" +
           ProducerConfig("test_mill", "TestMill", "configs/currencies/cash", 40, 60) + " } }";
}

std::string Location(std::string_view battle) {
    // The text goes through fmt::format, so literal braces are doubled and the lone pair takes the
    // battle config's name.
    return fmt::format(R"({{ "LocationUnit": {{ "Config": "configs/locations/docks" }}, "children": [
        {{ "name": "waves", "LocationBattleAbility": {{ "battleConfig": "{}", "healthStatConfig": "health",
            "powerStatConfig": "damage", "businessAttackTargetAbility": "@battles/attack_target",
            "possibleRewardPoints": ["reward"] }} }},
        {{ "name": "reward" }} ] }})",
                       battle);
}

class AttackResultTest : public GameTest {
protected:
    AttackResultTest()
        : GameTest({{"configs/test_attack_result.jsonc", Content()},
                    {"templates/test/mill.jsonc", ProducerTemplate("test_mill")},
                    {"templates/test/cash_location.jsonc", Location("test_cash_waves")},
                    {"templates/test/gem_location.jsonc", Location("test_gem_waves")}}) {}

    std::vector<std::string> Rewards(std::string_view location) {
        auto record = std::make_shared<BusinessUpgradeAbility::PersistentData>();
        record->Level = 1;
        // The key carries the mill's id, "TestMill", as given to ProducerConfig. The record is
        // stored before the mill is instantiated, so level 1 is already there when the mill starts
        // up.
        Service<IProgressManager>().Set("Location/Businesses/TestMill/Upgrade", record);
        Instantiate(*GameContent().Template("test/mill").GetComponent<Business>());
        Instantiate(*GameContent().Template("test/" + std::string(location)).GetComponent<LocationUnit>());
        Service<IUIManager>().OnActivate();
        Service<IWindowManager>().Initialize();
        Play(1);
        Service<IWindowManager>().Open<AttackResultWindow>({});
        PlaySeconds(0.5);
        std::vector<std::string> rows;
        const auto* window = Service<IWindowManager>().TryGetWindow<AttackResultWindow>();
        for (const SceneObject* row : window->GetObject().Find("rewards")->Children()) {
            // Texts are gathered flat across the rows: a row with two labels gives two entries,
            // and a row without a label gives none.
            for (const Label* label : row->GetComponentsInChildren<Label>()) {
                rows.push_back(label->PlainText());
            }
        }
        return rows;
    }
};

// Each location's waves name their own rewards: the window reads the battle of the location it opens in.
TEST_F(AttackResultTest, TheRewardsAreThoseOfTheLocationsOwnWaves) {
    // The mill makes 40 in 60 seconds, so 3 x 40 = 120. ElementsAre also fails on a second row or
    // a second label.
    EXPECT_THAT(Rewards("cash_location"), testing::ElementsAre("+120")) << "three minutes of the mill's 40";
}

// The mill is set up as in the cash test but the waves list gems, so the empty result comes from
// the currency and not from a lack of income.
TEST_F(AttackResultTest, WavesThatNameNothingTheBusinessesMakeLeaveNoRows) {
    EXPECT_THAT(Rewards("gem_location"), testing::IsEmpty());
}

}  // namespace
}  // namespace cr
