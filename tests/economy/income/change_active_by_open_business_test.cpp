/*
 * Checks scenery that switches itself on or off with the level of a business. An open shop
 * activates an object whose IsChangeActive is true and deactivates one where it is false; before
 * the opening the two stand the other way round. No test waits for an upgrade to run its time: the
 * level is written straight into the saved record, and where the shop already stands the level
 * event is raised by hand.
 */
#include "app/saves/i_progress_manager.h"
#include "economy/business/business.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "engine/content/content.h"
#include "support/game_test.h"

namespace cr {
namespace {

class ChangeActiveByOpenBusinessTest : public GameTest {
protected:
    // The sign is the awning's template with shown set to false, so the two differ only in the
    // value that $shown hands to IsChangeActive.
    ChangeActiveByOpenBusinessTest()
        : GameTest({{"configs/test_shop.jsonc", R"({ "$type": "BusinessConfig", "Id": "TestShop", "Name": "Shop",
                         "OnlineConfigId": "TestShop", "Parts": [ { "$type": "BusinessUpgradeConfig",
                         "Levels": [ { "Time": 5 }, { "Time": 5 }, {} ] } ] })"},
                    {"templates/test/shop.jsonc", R"({ "Business": { "BusinessConfig": "test_shop" }, "children": [
                         { "name": "parameters", "ParameterContainerAbility": {} },
                         { "name": "upgrade", "BusinessUpgradeAbility": {} } ] })"},
                    {"templates/test/awning.jsonc", R"({ "params": { "shown": true },
                         "ChangeActiveByOpenBusiness": { "BusinessConfig": "test_shop", "IsChangeActive": "$shown" } })"},
                    {"templates/test/sign.jsonc", R"({ "use": "test/awning", "shown": false })"}}) {}

    // The level as the business finds it in its record, or as an upgrade leaves it.
    static void SetLevel(int level) {
        // Raises no event, so it is meant for the time before the shop is built; for a standing
        // shop use LevelUp.
        Service<IProgressManager>()
            .Get<BusinessUpgradeAbility::PersistentData>("Location/Businesses/TestShop/Upgrade")
            ->Level = level;
    }
    static Business& BuildShop() { return Instantiate(*GameContent().Template("test/shop").GetComponent<Business>()); }
    static SceneObject& Place(std::string_view scenery) {
        return Instantiate(GameContent().Template(std::string("test/") + std::string(scenery)));
    }
    static void LevelUp(Business& shop, int level) {
        // The record changes first and the event follows, so that a listener which looks up the
        // level during the event finds the new one.
        Service<IProgressManager>().Get<BusinessUpgradeAbility::PersistentData>(shop.GetSaveKey() + "/Upgrade")->Level =
            level;
        shop.GetAbility<BusinessUpgradeAbility>()->OnLevelChanged.Invoke();
    }
};

TEST_F(ChangeActiveByOpenBusinessTest, SceneryTakesItsTurnWhenTheBusinessFirstOpens) {
    Business& shop = BuildShop();
    Play(1);
    SceneObject& awning = Place("awning");
    SceneObject& sign = Place("sign");
    EXPECT_FALSE(awning.IsActiveSelf());
    EXPECT_TRUE(sign.IsActiveSelf());
    LevelUp(shop, 1);
    EXPECT_TRUE(awning.IsActiveSelf());
    EXPECT_FALSE(sign.IsActiveSelf());
    // The second raise tells opening from toggling: an awning that flipped on every level event
    // would be hidden again here.
    LevelUp(shop, 2);
    EXPECT_TRUE(awning.IsActiveSelf());
}

TEST_F(ChangeActiveByOpenBusinessTest, SceneryOfAnOpenBusinessShowsAtOnceAndSceneryThatCameFirstWaitsForTheBusiness) {
    SceneObject& early = Place("sign");
    EXPECT_TRUE(early.IsActiveSelf()) << "no business yet";
    // The sign is already placed and the shop is not, so the sign has to notice the opening
    // through the shop's arrival; the test raises no level event here.
    SetLevel(2);
    BuildShop();
    Play(1);
    EXPECT_FALSE(early.IsActiveSelf());
    EXPECT_TRUE(Place("awning").IsActiveSelf());
    EXPECT_FALSE(Place("sign").IsActiveSelf());
}

}  // namespace
}  // namespace cr
