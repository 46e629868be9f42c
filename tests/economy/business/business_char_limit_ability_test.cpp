/*
 * Checks that a business's limit on characters is worked out from its saved level and its config's
 * value curve. Each business is built from a template after its level has been written to the
 * progress manager, so the level is there when the upgrade ability starts. An upgrade then has to
 * move the limit and raise the change event once.
 */
#include "economy/business/limits/business_char_limit_ability.h"

#include "app/saves/i_progress_manager.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "engine/content/content.h"
#include "support/game_test.h"

namespace cr {
namespace {

// A hideout that houses two more of the crew with each level; a shed without a limit.
const char* const CharLimitContent = R"({ "$assets": {
    "test_hideout": { "$type": "BusinessConfig", "Id": "TestHideout", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {}, {} ] },
        { "$type": "BusinessGangLimitConfig",
          "ValueProgression": { "$type": "ArithmeticProgression", "baseValue": 3.9, "delta": 2 } } ] },
    "test_shed": { "$type": "BusinessConfig", "Id": "TestShed", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {} ] } ] } } })";

// Splices in the config's name alone, so the hideout and the shed carry the same abilities and
// differ by config.
std::string CharLimitTemplate(const std::string& config) {
    return R"({ "Business": { "BusinessConfig": ")" + config + R"(" }, "children": [
        { "name": "upgrade", "BusinessUpgradeAbility": {} },
        { "name": "limit", "BusinessCharLimitAbility": {} } ] })";
}

class BusinessCharLimitAbilityTest : public GameTest {
protected:
    BusinessCharLimitAbilityTest()
        : GameTest({{"configs/test_char_limit.jsonc", CharLimitContent},
                    {"templates/test/hideout.jsonc", CharLimitTemplate("test_hideout")},
                    {"templates/test/shed.jsonc", CharLimitTemplate("test_shed")}}) {}

    // Saved as built up to the level.
    Business& Build(const std::string& name, const std::string& id, int level) {
        auto record = std::make_shared<BusinessUpgradeAbility::PersistentData>();
        record->Level = level;
        // The id in the key has to match the config's Id, or the business would come up without
        // this level. A second Build with the same id overwrites the first record.
        Service<IProgressManager>().Set("Location/Businesses/" + id + "/Upgrade", record);
        Business& business = Instantiate(*GameContent().Template("test/" + name).GetComponent<Business>());
        Play(1);
        return business;
    }
};

TEST_F(BusinessCharLimitAbilityTest, TheLimitFollowsTheLevelFromTheFirstLevelOn) {
    auto& unbuilt = *Build("hideout", "TestHideout", 0).GetAbility<BusinessCharLimitAbility>();
    EXPECT_EQ(unbuilt.CharLimit(), 0) << "not built, though the curve gives a value";

    Business& hideout = Build("hideout", "TestHideout", 1);
    auto& limit = *hideout.GetAbility<BusinessCharLimitAbility>();
    int changes = 0;
    limit.OnUpgradeChanged.AddListener(&hideout, [&] { ++changes; });
    EXPECT_EQ(limit.CharLimit(), 3) << "the curve's first value, cut to a whole number";
    hideout.GetAbility<BusinessUpgradeAbility>()->UpgradeOneLevel();
    // 3.9 + 2 = 5.9 at the second level, cut to 5; rounding would give 6.
    EXPECT_EQ(limit.CharLimit(), 5);
    EXPECT_EQ(changes, 1);

    // A built business whose config sets no limit reports 0, the same value as an unbuilt one.
    EXPECT_EQ(Build("shed", "TestShed", 1).GetAbility<BusinessCharLimitAbility>()->CharLimit(), 0);
}

}  // namespace
}  // namespace cr
