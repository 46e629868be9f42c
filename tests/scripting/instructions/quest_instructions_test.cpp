/*
 * Covers a wait for a quest's reward and a search for a tagged object by the quest of the row
 * around it. The search steps put their result into the processor variable "found", which the
 * Found helper clears, fills by running a script and reads back as an object name. The quest
 * fixture supplies the quests, and the constructor adds the steps and a template of two nested
 * rows, each with a tagged face.
 */
#include "quests/quests_fixture.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "scripting/scripted_steps.h"
#include "windows/quests/quest_view.h"

namespace cr {
namespace {

// The doubled braces are escapes that Format turns into single ones. The validator is inserted as
// it stands, so callers write it with single braces. An object has to pass both the tag check and
// the given validator.
std::string FindingFace(std::string_view validator) {
    return Format(R"({{ "$type": "ExternalYieldInstructionConfig", "Instruction": {{ "$type": "AddVariable",
        "key": "found", "provider": {{ "$type": "SceneObjectProvider", "validators": [
            {{ "$type": "TagValidator", "tag": "test_face" }}, {0} ] }} }} }})",
                  validator);
}

// A lesson's steps about quests: a wait for the first quest's reward, and faces in a quest row, with an empty row
// inside it, that are found by the quest's kind or by its id.
class QuestInstructionsTest : public QuestsTest, protected ScriptedSteps {
protected:
    // The pieces join into one JSON object, so each step after the first needs the comma that
    // opens its piece.
    QuestInstructionsTest()
        : QuestsTest(2,
                     {{"configs/test_quest_steps.jsonc",
                       R"({ "$assets": { "test_face": { "$type": "Tag" },
                              "wait_first": { "$type": "ExternalYieldInstructionConfig",
                                  "Instruction": { "$type": "WaitQuestComplete", "questConfig": "T_Earn_1" } },
                              "earn_kind": )" +
                           FindingFace(R"({ "$type": "QuestViewQuestTypeValidator",
                                              "questType": { "$type": "EarnCurrencyQuest" } })") +
                           R"(, "master_kind": )" + FindingFace(R"({ "$type": "QuestViewQuestTypeValidator",
                                              "questType": { "$type": "MasterQuestsQuest" } })") +
                           R"(, "first": )" +
                           FindingFace(R"({ "$type": "QuestViewTypeValidator", "questConfig": "T_Earn_1" })") +
                           R"(, "third": )" +
                           FindingFace(R"({ "$type": "QuestViewTypeValidator", "questConfig": "T_Earn_3" })") + "} }"},
                      {"templates/test/quest_rows.jsonc", R"({ "name": "rows", "children": [
                              { "use": "ui/windows/quests/quest_row", "name": "outer", "children": [
                                  { "name": "outerFace", "TagComponent": { "Tag": "test_face" } },
                                  { "use": "ui/windows/quests/quest_row", "name": "empty", "children": [
                                      { "name": "emptyFace", "TagComponent": { "Tag": "test_face" } } ] } ] } ] })"}}) {
    }

    void SetUp() override {
        QuestsTest::SetUp();
        _processor = &Service<YieldInstructionProcessorPool>().Spawn();
    }

    // The variable is removed first, or a search that finds nothing would report the face of the
    // previous one. Both an absent variable and one with an empty handle come back as "nothing".
    std::string Found(std::string_view script) {
        _processor->RemoveVariable("found");
        RunScript(script);
        Play(2);
        const auto found = _processor->TryGetVariable<SceneObject>("found");
        return found && *found ? std::string((*found)->Name()) : "nothing";
    }
};

TEST_F(QuestInstructionsTest, AWaitForAQuestEndsWithTheClaimOfItsRewardNotWithItsGoal) {
    // Started before the earning, so the wait sees both the progress and the claim go by and must
    // react only to the claim.
    const Task<> wait = RunScript("wait_first");
    Earn(150);
    Play(3);
    EXPECT_TRUE(wait.IsRunning());
    Running("T_Earn_1")->ClaimReward();
    Play(2);
    EXPECT_TRUE(wait.IsFinished());
}

// Only the nearest row counts, and one that shows no quest takes nothing.
TEST_F(QuestInstructionsTest, AQuestRowIsFoundByTheKindAndByTheIdOfItsQuest) {
    SceneObject& rows = Instantiate(GameContent().Template("test/quest_rows"));
    rows.Find("outer")->GetComponent<QuestView>()->Quest = Running("T_Earn_1");
    // Leaves outerFace as the only active face. Its nearest row is the outer one, which has just
    // been given T_Earn_1.
    rows.Find("emptyFace")->SetActive(false);
    Play(1);
    EXPECT_EQ(Found("earn_kind"), "outerFace");
    EXPECT_EQ(Found("master_kind"), "nothing");
    EXPECT_EQ(Found("first"), "outerFace");
    EXPECT_EQ(Found("third"), "nothing");

    // Now only emptyFace is active, and it lies inside both rows. A lookup that went on past the
    // empty row would reach the outer one, match T_Earn_1 and return emptyFace instead of nothing.
    rows.Find("emptyFace")->SetActive(true);
    rows.Find("outerFace")->SetActive(false);
    Play(1);
    EXPECT_EQ(Found("first"), "nothing");
}

}  // namespace
}  // namespace cr
