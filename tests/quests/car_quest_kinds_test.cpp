/*
 * Starts car quest kinds from configs made in code, drives the upgrade, merge and camera services,
 * and reads the quests back. The first test works on cars alone; the second builds a lot, a camera
 * and a garage and watches where Browse leads. A quest has to be started before the action it is
 * to count, so Start comes ahead of the upgrades and the merge.
 */
#include "engine/scene/scene_object.h"
#include "framework/filters/unit_manager.h"
#include "meta/cars/cars_test.h"
#include "quests/kinds/car_quests.h"
#include "quests/registry/i_general_quests_manager.h"
#include "quests/started_quests.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/garage/merge_window.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_unit.h"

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
    // The 1 is a stored level, and the quests show one more than that, so the untouched van
    // already counts as level 2 in the check after the cab's upgrade.
    const auto van = Car("test_van", 1);
    GiveCash(1000);
    ASSERT_TRUE(Upgrades().UpgradeLevel(*cab));
    EXPECT_EQ(level->Current(), "2") << "the van, stored level 1";
    EXPECT_EQ(ups->Current(), "1");
    // The van goes from stored level 1 to 2, which reads as 3 and meets the level goal, while the
    // counting quest stands at two of three.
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

// The car kinds' Go flies to the garage; the merge kind then opens the merge window.
TEST_F(CarQuestKindsTest, TheGoOfACarKindFliesToTheGarageAndTheMergeKindOpensTheMergeWindow) {
    Service<IUIManager>().OnActivate();
    Service<IWindowManager>().Initialize();
    // The bounds reach 60 each way from the origin, so the garage set at (30, 30) on the ground
    // lies inside them.
    GameContent().AddFile("templates/test/lot.jsonc", R"({ "LocationUnit": { "Config": "old_quarter" }, "children": [
        { "name": "bounds", "LocationBoundsAbility": { "XMin": -60, "XMax": 60, "ZMin": -60, "ZMax": 60 } } ] })");
    Instantiate(GameContent().Template("test/lot"));
    Instantiate(GameContent().Template("city/camera"));
    // The garage with its places, which the city puts beside it.
    GameContent().AddFile("templates/test/garage.jsonc", R"({ "use": "city/garage/garage", "children": [
        { "use": "city/garage/parking_place", "name": "parkingPlace0" },
        { "use": "city/garage/parking_place", "name": "parkingPlace1" },
        { "use": "city/garage/parking_place", "name": "parkingPlace2" } ] })");
    SceneObject& garage = Instantiate(GameContent().Template("test/garage"));
    garage.GetTransform().SetPosition({30, 0, 30});
    Play(2);
    const auto* camera = Service<IUnitManager>().GetUnit<CameraUnit>();
    const Vec3 focusPoint = garage.Find("focusPoint")->GetTransform().Position();
    // Measured on the ground plane: the camera's height is left out, since it would keep the
    // distance up even right over the focus point.
    const auto distance = [&] {
        const Vec3 at = camera->GetTransform().Position();
        return glm::distance(Vec2(at.x, at.z), Vec2(focusPoint.x, focusPoint.z));
    };
    // The camera has to start well away from the garage, or the later check for less than 0.5
    // would hold without a flight.
    ASSERT_GT(distance(), 5);

    auto levelUps = std::make_shared<UpgradeTransportLevelFewTimesConfig>();
    levelUps->TargetCount = 3;
    const auto ups = Start(levelUps, "T_Ups");
    ASSERT_TRUE(ups->CanBrowse());
    ups->Browse();
    PlaySeconds(1.5);
    EXPECT_LT(distance(), 0.5f);
    EXPECT_FALSE(Service<IWindowManager>().IsOpen<MergeWindow>());

    // Releases the focus left by the first flight before the merge quest asks for its own. Unfocus
    // needs a mutable unit, hence the cast on a pointer held as const.
    CameraExtensions::Unfocus(const_cast<CameraUnit*>(camera));
    PlaySeconds(1.5);
    auto merges = std::make_shared<MergeTransportFewTimesConfig>();
    merges->TargetCount = 1;
    const auto merge = Start(merges, "T_Merge");
    ASSERT_TRUE(merge->CanBrowse());
    merge->Browse();
    PlaySeconds(1.5);
    EXPECT_LT(distance(), 0.5f);
    EXPECT_TRUE(Service<IWindowManager>().IsOpen<MergeWindow>());
}

}  // namespace
}  // namespace cr
