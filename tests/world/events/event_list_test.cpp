/*
 * Checks how the rows of a CSV sheet fill in the event configs of a JSON list, and which kind of
 * config each type key creates. The fixture's Load joins a test's rows to a fixed header and loads
 * them with the configs; a row finds its event by the UID column and names its kind in the Type
 * column. The factory is tested by itself, without any content.
 */
#include "support/engine_test.h"
#include "world/events/collectables/collectables_config.h"
#include "world/events/collectables/collectables_execute_ability.h"
#include "world/events/gang_attack/gang_attack_event.h"
#include "world/events/graffiti/graffiti_configs.h"
#include "world/events/graffiti/graffiti_execute_ability.h"
#include "world/events/police/police_event.h"

namespace cr {
namespace {

// A graffiti event and a pick-up, with their numbers in the rows of a little sheet.
class EventListTest : public EngineTest {
protected:
    // Rows must follow the header's column order and end with a newline each. The list names
    // "Events" as its id in the sheet, which is what the first row of a block carries in the ID
    // column.
    void Load(const std::string& rows) {
        LoadContent({{"configs/events.jsonc", R"({ "$assets": {
                        "book": { "$type": "TableConfig" },
                        "sheet": { "$type": "SheetConfig", "TableConfig": "book", "SheetName": "Events" },
                        "paint": { "$type": "GraffitiInteractiveEventConfig", "Id": "Paint", "GraffitiCount": 9 },
                        "find": { "$type": "CollectablesInteractiveEventConfig", "Id": "Find" },
                        "list": { "$type": "InteractiveEventListConfig", "OnlineConfigSheet": "sheet",
                                  "OnlineConfigId": "Events", "Events": ["paint", "find"] } } })"},
                     {"sheets/Events.csv",
                      "ID,Number,UID,Type,QuestTitle,GraffitiCount,RewardMultiplier,CollectablesCount,"
                      "CollectablesCollectTime\n" +
                          rows}});
    }
    static const InteractiveEventListConfig& List() { return GameContent().Get<InteractiveEventListConfig>("list"); }
};

TEST_F(EventListTest, EachRowGivesItsEventTheColumnsOfItsKind) {
    // The second row has an empty ID and still belongs to the block that "Events" opens, which is
    // why Rows counts two.
    Load(
        "Events,1,Find,Collectables,Quests/Find,4,2,5,2.5\n"
        ",2,Drive,GangAttack,Events/Drive,0,3,0,0\n");
    const auto& find = dynamic_cast<const CollectablesInteractiveEventConfig&>(*List().Find("Find"));
    EXPECT_EQ(find.QuestTitle, "Quests/Find");
    EXPECT_EQ(find.CollectablesCount, 5);
    EXPECT_FLOAT_EQ(find.CollectTime, 2.5f);
    EXPECT_FLOAT_EQ(find.RewardMultiplier, 2);
    // Without a row an event keeps its file's numbers; a row of an event that the list leaves out is not read.
    EXPECT_EQ(dynamic_cast<const GraffitiInteractiveEventConfig&>(*List().Find("Paint")).GraffitiCount, 9);
    EXPECT_EQ(List().Find("Drive"), nullptr);
    EXPECT_EQ(List().Rows.size(), 2);
}

TEST_F(EventListTest, ARowOfAnotherKindThanItsEventOrOfNoKindStopsTheLoad) {
    // The first row gives a graffiti event a kind that exists but is not its own; the second names
    // a kind that does not exist. Either one makes the whole load throw.
    for (const char* row : {"Events,1,Paint,Police,,0,1,0,0\n", "Events,1,Find,Fireworks,,0,1,0,0\n"}) {
        EXPECT_THROW(Load(row), ContentError) << row;
    }
    TakeErrors();
}

TEST(EventKindsTest, EachKeyMakesAConfigOfItsKindAndAnUnknownOneNone) {
    const std::vector<std::pair<std::string, const Type*>> kinds{
        {"Graffiti", &GraffitiInteractiveEventsExecuteAbility::StaticType()},
        {"Collectables", &CollectablesInteractiveEventsExecuteAbility::StaticType()},
        {"Police", &PoliceInteractiveEventsExecuteAbility::StaticType()},
        {"GangAttack", &GangAttackInteractiveEventExecuteAbility::StaticType()}};
    std::unique_ptr<InteractiveEventConfig> config;
    for (const auto& [key, executor] : kinds) {
        ASSERT_TRUE(InteractiveEventConfigFactory::TryCreate(key, config)) << key;
        // Type gives the ability that carries out the event, not the config's own class, and
        // comparing addresses works because StaticType returns a reference to one shared object.
        EXPECT_EQ(&config->Type(), executor) << key;
    }
    // Keys are matched with their case. The pointer still holds the last config of the loop, so
    // the null below shows that a failed call clears it.
    EXPECT_FALSE(InteractiveEventConfigFactory::TryCreate("graffiti", config));
    EXPECT_EQ(config, nullptr);
}

}  // namespace
}  // namespace cr
