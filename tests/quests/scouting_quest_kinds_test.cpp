/*
 * Checks which finished scouting missions a quest counts, by type, chance and difficulty, and that
 * its count is kept when the quest is made again. Start builds a config and starts its quest
 * through the shared helper, and Finish then announces a finished mission to whatever quests are
 * listening. Only the last test sends a real mission, to show that the same announcement comes
 * from play.
 */
#include "meta/scouting/scouting_mission_type.h"
#include "meta/scouting/scouting_test.h"
#include "quests/kinds/scouting_quests.h"
#include "quests/registry/i_general_quests_manager.h"
#include "quests/started_quests.h"

namespace cr {
namespace {

class ScoutingQuestKindsTest : public ScoutingMissionsManagerTest, protected StartedQuests {
protected:
    ScoutingQuestKindsTest() : StartedQuests("TestScoutingKinds") {}

    // Counts pair with types by position, so {"smarts", "muscle"} with {2, 1} wants two of the
    // first and one of the second. With no types, a single count covers missions of every type.
    std::shared_ptr<Quest<>> Start(std::vector<std::string> types, std::vector<int> counts,
                                   ComparisonResultFull comparison = ComparisonResultFull::None, float chance = 0,
                                   const char* difficulty = nullptr, const char* title = nullptr) {
        auto config = std::make_shared<CompleteScoutingMissionFewTimesConfig>();
        for (const std::string& type : types) {
            config->Type.push_back(&GameContent().Get<ScoutingMissionType>(type));
        }
        config->TargetCount = std::move(counts);
        config->ChanceComparisonResult = comparison;
        config->ChanceValue = chance;
        config->Difficulty = difficulty ? &GameContent().Get<ScoutingMissionDifficulty>(difficulty) : nullptr;
        if (title) {
            config->SetLocalizationKey(title);
        }
        // The number is taken before this config joins the list, so the first quest is
        // T_Scouting_0 and ids do not repeat within a test.
        return StartedQuests::Start(config, "T_Scouting_" + std::to_string(_configs.size()));
    }
    // A mission of the list finished with this chance, won or not.
    static void Finish(const char* id, float chance) {
        auto mission = std::make_shared<MissionProgressData>();
        mission->MissionId = id;
        mission->Chance = chance;
        mission->IsCompleted = true;
        // Invoking the action directly skips sending a mission, so a test can choose the exact
        // chance.
        Scouting().MissionCompleteAction.Invoke(mission);
    }
};

// "Easy" is a smarts job on easy, "Wall" a muscle job on hard.
TEST_F(ScoutingQuestKindsTest, EachTypeCountsUpToItsOwnTargetAndTheDoneTypesAreDimmedInTheTitle) {
    const auto quest = Start({"smarts", "muscle"}, {2, 1}, ComparisonResultFull::None, 0, nullptr,
                             "Quests/CompleteScoutingMissionsOfTypes");
    // Three smarts jobs fill 2 of 2 and the third is dropped, which leaves 2 of 3 in all. An id
    // that is not in the list adds nothing, and the one muscle job then completes the quest even
    // at chance 0, as no comparison is set.
    for (int i = 0; i < 3; ++i) {
        Finish("Easy", 1);
    }
    EXPECT_EQ(quest->Current(), "2") << "a third smarts job is past its target";
    EXPECT_EQ(quest->Target(), "3");
    EXPECT_NE(quest->GetLocalizedTitle().find("<alpha=#88>"), std::string::npos);
    Finish("Unknown", 1);
    EXPECT_FALSE(quest->IsConditionsMet());
    Finish("Wall", 0);
    EXPECT_TRUE(quest->IsConditionsMet());
}

TEST_F(ScoutingQuestKindsTest, TheChanceAndTheDifficultyDecideWhichJobsCount) {
    struct Case {
        ComparisonResultFull Comparison;
        const char* Difficulty;
        int Counted;  // of Easy at 0.5, Easy at 0.49 and Wall at 0.5
    };
    const Case cases[] = {
        {ComparisonResultFull::GreaterOrEquals, nullptr, 2}, {ComparisonResultFull::Less, nullptr, 1},
        {ComparisonResultFull::Equals, nullptr, 2},          {ComparisonResultFull::None, nullptr, 3},
        {ComparisonResultFull::None, "mission_hard", 1},
    };
    // All five quests listen to the same three missions. The target of 10 keeps each of them short
    // of its goal, so none stops counting early.
    std::vector<std::shared_ptr<Quest<>>> quests;
    for (const Case& test : cases) {
        quests.push_back(Start({}, {10}, test.Comparison, 0.5f, test.Difficulty));
    }
    Finish("Easy", 0.5f);
    Finish("Easy", 0.49f);
    Finish("Wall", 0.5f);
    for (size_t i = 0; i < quests.size(); ++i) {
        EXPECT_EQ(quests[i]->Current(), std::to_string(cases[i].Counted)) << "case " << i;
    }
    EXPECT_NE(quests[0]->GetLocalizedTitle().find("10"), std::string::npos);
}

TEST_F(ScoutingQuestKindsTest, ARealMissionCountsAndTheCountersOutliveARestart) {
    Start({}, {2});
    SendAndFinish(Mission("test_easy"));
    auto& registry = Service<IGeneralQuestsManager>();
    // Stands in for a restart: the running quest is put away and a second one is made from the
    // same config, which the fixture still holds. It must begin at 1, and one more mission brings
    // it to 2 of 2.
    registry.DeactivateAllQuestsInCategory("TestScoutingKinds");
    const auto again = registry.CreateQuest(*_configs.front());
    registry.ActivateQuest(again);
    EXPECT_EQ(again->Current(), "1");
    Finish("Easy", 1);
    EXPECT_TRUE(again->IsConditionsMet());
}

}  // namespace
}  // namespace cr
