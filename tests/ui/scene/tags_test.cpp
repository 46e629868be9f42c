/*
 * Checks tag lookups on game units and on a UI object, using two tags and three templates that the
 * fixture defines. The boss carries its tag on a child's TagAbility, the plain unit has none, and
 * the marked object holds its tag in a TagComponent.
 */
#include "support/game_test.h"
#include "ui/scene/tag_component.h"
#include "ui/widgets/tag.h"
#include "world/game_unit/tag_ability.h"

namespace cr {
namespace {

class TagsTest : public GameTest {
protected:
    TagsTest()
        : GameTest({{"configs/test_tags.jsonc", R"({ "$assets": {
                        "test_boss": { "$type": "Tag" }, "test_guard": { "$type": "Tag" } } })"},
                    {"templates/test/boss.jsonc",
                     R"({ "GameUnit": {}, "children": [ { "TagAbility": { "Tags": [ "test_boss" ] } } ] })"},
                    {"templates/test/plain.jsonc", R"({ "GameUnit": {} })"},
                    {"templates/test/marked.jsonc", R"({ "TagComponent": { "Tag": "test_guard" } })"}}) {}

    // The lookups take a tag by pointer, so tests pass the address of the loaded asset and not of
    // a tag made here.
    static const Tag* Named(std::string_view name) { return &GameContent().Get<Tag>(std::string(name)); }
};

TEST_F(TagsTest, UnitsAndUIObjectsAnswerForTheirOwnTagsOnly) {
    auto& boss = *Instantiate(GameContent().Template("test/boss")).GetComponent<GameUnit>();
    auto& plain = *Instantiate(GameContent().Template("test/plain")).GetComponent<GameUnit>();
    auto& marked = *Instantiate(GameContent().Template("test/marked")).GetComponent<TagComponent>();
    Play(1);
    EXPECT_TRUE(GameUnitExtensions::HasTag(boss, Named("test_boss")));
    EXPECT_FALSE(GameUnitExtensions::HasTag(boss, Named("test_guard")));
    EXPECT_FALSE(GameUnitExtensions::HasTag(plain, Named("test_boss")));
    EXPECT_TRUE(marked.Equals(Named("test_guard")));
    EXPECT_FALSE(marked.Equals(Named("test_boss")));
    // Only the marked object has a TagComponent; the boss's TagAbility must not show up in this
    // list.
    EXPECT_EQ(Lifetime::GetList<TagComponent>().Count(), 1u);
}

}  // namespace
}  // namespace cr
