/*
 * Binds a quest row to running quests and a count label to a quest collection, then checks that
 * both follow progress and claims. The row is built on first use and rebound by further Construct
 * calls, so a test can recall it to another quest. The tests drive the quests by earning and
 * claiming and read the views straight afterwards, playing no frames themselves.
 */
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "quests/quests_fixture.h"
#include "windows/quests/quest_view.h"

namespace cr {
namespace {

// A count of the test's main quests that wait for their claim.
const char* const CountTemplate = R"({ "Label": {}, "TextLabelTextBinding": {
    "Provider": { "$type": "QuestConditionMetCount", "questsCollections": ["configs/quests/quests/test_main"] } } })";

class QuestViewsTest : public QuestsTest {
protected:
    QuestViewsTest() : QuestsTest(3, {{"templates/test/count.jsonc", CountTemplate}}) {}

    QuestView& Row() {
        // Made once and kept, so that a later Construct rebinds this same row; a fresh one would
        // have no old binding to let go of.
        if (!_row) {
            _row = &Instantiate(*GameContent().Template("ui/windows/quests/quest_row").GetComponent<QuestView>());
        }
        return *_row;
    }
    SceneObject& FindBelow(const std::string& name) {
        SceneObject* found = Row().GetObject().Find(name);
        if (!found) {
            throw Error("The row has no " + name);
        }
        return *found;
    }
    bool Shows(const std::string& child) { return FindBelow(child).IsActiveInHierarchy(); }
    std::string Progress() { return FindBelow("progress").GetComponent<Label>()->Text(); }

    Handle<QuestView> _row;
    CompositeDisposable _owner;
};

TEST_F(QuestViewsTest, ARowOffersItsGoToThenItsClaimThenShowsItDone) {
    Row().Construct(Running("T_Shop"), _owner, {});
    EXPECT_TRUE(Shows("browseButton"));
    EXPECT_FALSE(Shows("claimButton"));

    const auto quest = Running("T_Earn_1");
    Row().Construct(quest, _owner, {});
    EXPECT_FALSE(Shows("browseButton")) << "earning has no go-to";
    EXPECT_EQ(Progress(), "0/100");
    Earn(100);
    EXPECT_TRUE(Shows("claimButton"));
    EXPECT_TRUE(Shows("ready"));
    EXPECT_FALSE(Shows("complete"));
    quest->ClaimReward();
    EXPECT_FALSE(Shows("claimButton"));
    EXPECT_FALSE(Shows("ready"));
    EXPECT_TRUE(Shows("complete"));
}

// Both quests count the same earnings: 100 reaches the goal of T_Earn_1 but is half of the 200 for
// T_Earn_3. The test does not dispose _owner between the two calls, so the row itself has to let
// go of the first quest.
TEST_F(QuestViewsTest, ARowRecalledToAnotherQuestNoLongerFollowsTheFirst) {
    Row().Construct(Running("T_Earn_1"), _owner, {});
    Row().Construct(Running("T_Earn_3"), _owner, {});
    Earn(100);
    EXPECT_EQ(Progress(), "100/200");
    EXPECT_FALSE(Shows("claimButton")) << "the first quest is reached, but the row shows the other";
}

TEST_F(QuestViewsTest, TheCountShowsAtOnceAndFollowsTheQuests) {
    Label& count = Instantiate(*GameContent().Template("test/count").GetComponent<Label>());
    EXPECT_EQ(count.Text(), "0");
    // 250 is past both goals, 100 and 200, so two quests wait for a claim; claiming one leaves 1.
    Earn(250);
    EXPECT_EQ(count.Text(), "2");
    Running("T_Earn_1")->ClaimReward();
    EXPECT_EQ(count.Text(), "1");
}

}  // namespace
}  // namespace cr
