/*
 * Checks two abilities: one holds the side a unit belongs to, saves it and has the wall tinted by
 * it, the other lends a business's guard posts out and takes them back. The yard is spawned twice
 * from the same template, so both spawns share the save id "yard" and the second finds what the
 * first left.
 */
#include "app/materials/material_property_modifier.h"
#include "app/saves/i_progress_manager.h"
#include "economy/business/business.h"
#include "engine/render/renderer.h"
#include "support/game_test.h"
#include "world/characters/character_config.h"
#include "world/groups/defence_positions_ability.h"
#include "world/groups/game_unit_group_ability.h"

namespace cr {
namespace {

// A yard that changes hands and is tinted by its side, and a business with three guard posts.
class GroupsTest : public GameTest {
protected:
    GroupsTest()
        : GameTest(
              {{"configs/test_sides.jsonc", R"({ "$assets": {
                        "test_gang": { "$type": "CharactersGroup", "Guid": "TestGang" },
                        "test_crew": { "$type": "CharactersGroup", "Guid": "TestCrew" } } })"},
               {"templates/test/yard.jsonc", R"({ "GameUnit": {}, "children": [
            { "name": "wall", "MeshRenderer": { "Model": { "box": 1 } }, "MaterialPropertyColorModifier": { "Type": "configs/characters/fade_color" } },
            { "GameUnitGroupAbility": { "Group": "test_gang", "NeedSave": true, "UniqueId": "yard" } },
            { "ColorObjectsFromGroupAbility": { "Objects": ["wall"], "Duration": 1, "ColoredGroups": [
                { "Group": "test_crew", "Color": "#3DC33B", "Priority": 2 } ] } } ] })"},
               {"configs/test_guarded.jsonc", R"({ "$type": "BusinessConfig", "Id": "TestGuarded" })"},
               {"templates/test/guarded.jsonc", R"({ "Business": { "BusinessConfig": "test_guarded" }, "children": [
            { "DefencePositionsAbility": { "DefencePositions": ["a", "b", "c"] } },
            { "name": "a" }, { "name": "b" }, { "name": "c" }, { "name": "elsewhere" } ] })"}}) {}

    static GameUnitGroupAbility& SpawnYard() {
        SceneObject& yard = Instantiate(GameContent().Template("test/yard"));
        return *yard.GetComponent<GameUnit>()->GetAbility<GameUnitGroupAbility>();
    }
    static const CharactersGroup* Side(std::string_view name) { return &GameContent().Get<CharactersGroup>(name); }
};

TEST_F(GroupsTest, ASavedSideIsKeptChangedOnlyToAnotherAndTintsTheUnit) {
    GameUnitGroupAbility& yard = SpawnYard();
    Play(1);
    EXPECT_EQ(yard.Group(), Side("test_gang"));
    EXPECT_EQ(Service<IProgressManager>().TryGet<GameUnitGroupAbility::PersistentData>(yard.SaveKey())->Group,
              Side("test_gang"));
    int changes = 0;
    const Object listener;
    yard.GroupChangedAction.AddListener(&listener, [&] { ++changes; });
    // Asking for the side it already has must not raise the action, so the count stays 0; the crew
    // then raises it once.
    yard.ChangeGroup(Side("test_gang"));
    EXPECT_EQ(changes, 0);
    yard.ChangeGroup(Side("test_crew"));
    EXPECT_EQ(changes, 1);

    auto& wall = *yard.Unit().GetObject().Find("wall")->GetComponent<Renderer>();
    // The tint takes its Duration of 1 second; 1.1 lets it finish.
    PlaySeconds(1.1);
    EXPECT_EQ(wall.Overrides().GetColor("_Color").ToHex(), "#3DC33B");

    // The template still says test_gang, so a yard that comes up as test_crew must have read it
    // from the save. What was spawned before the restart is not used again.
    Restart();
    GameUnitGroupAbility& again = SpawnYard();
    Play(1);
    EXPECT_EQ(again.Group(), Side("test_crew"));
}

TEST_F(GroupsTest, GuardsTakeTheFirstFreePostAndAStrangePostIsIgnored) {
    SceneObject& business = Instantiate(GameContent().Template("test/guarded"));
    Play(1);
    auto& posts = *business.GetComponent<Business>()->GetAbility<DefencePositionsAbility>();
    Transform* first = posts.TakePosition();
    Transform* second = posts.TakePosition();
    EXPECT_EQ(&first->GetObject(), business.Find("a"));
    EXPECT_EQ(&second->GetObject(), business.Find("b"));
    // This object is not in DefencePositions, so nothing is freed: b, at index 1, is still taken
    // below, and a is free only through the next call.
    posts.ReleasePosition(&business.Find("elsewhere")->GetTransform());
    posts.ReleasePosition(first);
    EXPECT_FALSE(posts.IsPositionTaken(0));
    EXPECT_TRUE(posts.IsPositionTaken(1));
    // The search starts from the front again: a, just freed, goes out before c, which was never
    // taken. The next call gives c, and with all three out the one after gives null.
    EXPECT_EQ(posts.TakePosition(), first);
    EXPECT_NE(posts.TakePosition(), nullptr);
    EXPECT_EQ(posts.TakePosition(), nullptr);
}

}  // namespace
}  // namespace cr
