#include "meta/cars/cars_test.h"
#include "quests/kinds/car_quests.h"
#include "quests/registry/i_general_quests_manager.h"
#include "quests/started_quests.h"

namespace cr {
namespace {

class CarQuestKindsTest : public CarsTest, protected StartedQuests {
protected:
    CarQuestKindsTest() : StartedQuests("TestCarKinds") {}
};

TEST_F(CarQuestKindsTest, CarKindsCountLevelUpsAndMergesAndReadTheBestCarFromOne) {
    auto toLevel = std::make_shared<UpgradeTransportToLevelConfig>();
    toLevel->TargetLevel = 3;
    auto levelUps = std::make_shared<UpgradeTransportLevelFewTimesConfig>();
    levelUps->TargetCount = 3;
    auto merges = std::make_shared<MergeTransportFewTimesConfig>();
    merges->TargetCount = 1;
    auto anyLevel = std::make_shared<UpgradeTransportToLevelConfig>();
    anyLevel->TargetLevel = 1;
    const auto level = Start(toLevel, "T_Level");
    const auto ups = Start(levelUps, "T_Ups");
    const auto merge = Start(merges, "T_Merge");
    EXPECT_TRUE(Start(anyLevel, "T_Any")->IsConditionsMet()) << "no car reads level 1";
    EXPECT_EQ(level->Current(), "1");

    const auto cab = Car("test_cab");
    const auto van = Car("test_van", 1);
    GiveCash(1000);
    ASSERT_TRUE(Upgrades().UpgradeLevel(*cab));
    EXPECT_EQ(level->Current(), "2") << "the van, stored level 1";
    EXPECT_EQ(ups->Current(), "1");
    ASSERT_TRUE(Upgrades().UpgradeLevel(*van));
    EXPECT_TRUE(level->IsConditionsMet());
    EXPECT_FALSE(ups->IsConditionsMet());

    const auto second = Car("test_van");
    const auto third = Car("test_van");
    std::shared_ptr<TransportItem> merged;
    ASSERT_TRUE(Merger().Merge({van, second, third}, merged));
    EXPECT_TRUE(merge->IsConditionsMet());
    EXPECT_EQ(merge->GetLocalizedTitle().find('{'), std::string::npos);
}

}  // namespace
}  // namespace cr
