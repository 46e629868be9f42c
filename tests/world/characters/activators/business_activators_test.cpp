/*
 * Checks that markers on a character follow the level and the upgrades of a business elsewhere in
 * the scene. The constructor hands the watcher's template to the base fixture, Watch puts a copy
 * in the scene, and IsOn reads the ability that the activator beside it switches. One watcher is
 * made before the shop exists and one after.
 */
#include "economy/business/business_focus_test.h"
#include "world/characters/character.h"

namespace cr {
namespace {

// A watcher whose markers follow the shop: "built" from level 1 on, "upgrading" from the start of the upgrade away
// from level 1.
class BusinessActivatorsTest : public BusinessFocusTest {
protected:
    BusinessActivatorsTest()
        : BusinessFocusTest({{"templates/test/watcher.jsonc", R"({ "Character": {}, "children": [
            { "name": "built", "CharacterAreaFighterAbility": {},
              "BusinessLevelActivator": { "TargetBusiness": "test_shop", "TargetLevel": 1 } },
            { "name": "upgrading", "CharacterAreaFighterAbility": {},
              "BusinessUpgradeActivator": { "TargetBusiness": "test_shop", "TargetLevel": 1 } } ] })"}}) {}

    Character& Watch() {
        Character& watcher = Instantiate(*GameContent().Template("test/watcher").GetComponent<Character>());
        Play(1);
        return watcher;
    }
    static bool IsOn(const Character& watcher, std::string_view marker) {
        return watcher.GetObject().Find(marker)->GetComponent<AbilityBase>()->IsActive();
    }
};

TEST_F(BusinessActivatorsTest, ALevelIsFollowedFromTheBusinessThatComesLaterAndAnUpgradeFromItsStart) {
    const Character& early = Watch();
    EXPECT_FALSE(IsOn(early, "built") || IsOn(early, "upgrading"));
    Business& shop = BuildRaised("shop", 0);
    EXPECT_FALSE(IsOn(early, "built"));
    auto& upgrade = *shop.GetAbility<BusinessUpgradeAbility>();
    upgrade.UpgradeBusiness(false);
    // With no upgrade time left, the short play that follows is enough to finish the step from
    // level 0 to 1.
    upgrade.ResetUpgradeTime(0);
    PlaySeconds(0.2);
    EXPECT_EQ(upgrade.Level(), 1);
    EXPECT_TRUE(IsOn(early, "built"));
    EXPECT_FALSE(IsOn(early, "upgrading")) << "at the level, not yet upgrading";

    upgrade.UpgradeBusiness(false);
    EXPECT_TRUE(IsOn(early, "upgrading"));
    // This watcher missed both changes, so its activators have to read the shop's present state
    // when they start.
    const Character& late = Watch();
    EXPECT_TRUE(IsOn(late, "built") && IsOn(late, "upgrading"));
}

}  // namespace
}  // namespace cr
