/*
 * Runs dialogue steps written as content through a script processor and checks the speech bubbles
 * that appear under the UI root. The fixture adds its own speaker, talk and texts, and SetUp
 * prepares the windows and the UI before it spawns the processor. The tests then let time pass,
 * tap or stop the script, and look the bubbles up again after each step.
 */
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/content/content.h"
#include "scripting/dialogue/dialogue_config.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "scripting/scripted_steps.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/tutorial/dialogue_view.h"
#include "ui/tutorial/speech_view.h"
#include "ui/windows/i_window_manager.h"

namespace cr {
namespace {

class DialogueTest : public GameTest, protected ScriptedSteps {
protected:
    // The speeches hold text keys, not lines: "One" is shown through "Dialogues/One" as "First
    // line", so the tests also cover the lookup of the texts.
    DialogueTest()
        : GameTest(
              {{"configs/test_dialogues.jsonc", R"({ "$assets": {
              "test_speaker": { "$type": "DialogueCharacterConfig", "Name": "Tester", "Image": "coin" },
              "test_talk": { "$type": "DialogueConfig", "speeches": [
                  { "Character": "test_speaker", "Side": "Left", "Text": "One" },
                  { "Character": "test_speaker", "Side": "Right", "Text": "Two" } ] },
              "test_play": { "$type": "ExternalYieldInstructionConfig",
                             "Instruction": { "$type": "PlayDialogue", "dialogueConfig": "test_talk" } },
              "test_single": { "$type": "ExternalYieldInstructionConfig", "Instruction": { "$type": "Sequence",
                  "Instructions": [ { "$type": "ShowSingleSpeech", "name": "bubble", "height": 300,
                                      "speech": { "Character": "test_speaker", "Text": "One" } } ] } },
              "test_hide": { "$type": "ExternalYieldInstructionConfig",
                             "Instruction": { "$type": "HideSingleSpeech", "name": "bubble" } } } })"},
               {"texts/english/test_dialogues.jsonc",
                R"({ "Heroes/Tester": "Tess", "Dialogues/One": "First line", "Dialogues/Two": "Second line" })"}}) {}

    void SetUp() override {
        GameTest::SetUp();
        Service<IWindowManager>().Initialize();
        Service<IUIManager>().OnActivate();
        _processor = &Service<YieldInstructionProcessorPool>().Spawn();
    }

    // Searched anew at each call because bubbles come and go. A pointer from an earlier call
    // should not be used after time has passed.
    static std::vector<SpeechView*> Bubbles() {
        return Service<IUIManager>().Root()->GetComponentsInChildren<SpeechView>();
    }
    static DialogueView* Panel() { return Service<IUIManager>().Root()->GetComponentInChildren<DialogueView>(); }
    // Needs a dialogue on screen: Panel returns null once it has ended, and that is not checked
    // here.
    static void Tap() { Panel()->SkipButton->OnPointerClick({}); }
    static std::string LineOf(const SpeechView& bubble) {
        return bubble.GetObject().Find("content/plate/text")->GetComponent<Label>()->Text();
    }
};

// One bubble is up after 1 second and both after 3.5. The last one does not close by time: 10 more
// seconds change nothing, and only the tap ends the run and clears the panel.
TEST_F(DialogueTest, BubblesComeByTimeOrTapAndTheLastTapEndsIt) {
    const Task<> run = RunScript("test_play");
    PlaySeconds(1);
    ASSERT_EQ(Bubbles().size(), 1u);
    EXPECT_EQ(LineOf(*Bubbles()[0]), "First line");
    PlaySeconds(2.5);
    ASSERT_EQ(Bubbles().size(), 2u);
    EXPECT_EQ(LineOf(*Bubbles()[1]), "Second line");

    // A left bubble is mirrored, while its texts still read from left to right.
    const Transform& content = Bubbles()[0]->GetObject().Find("content")->GetTransform();
    const Label& text = *Bubbles()[0]->GetObject().Find("content/plate/text")->GetComponent<Label>();
    EXPECT_LT(content.LocalScale().x, 0);
    // Two negative scales multiply to a positive one, so the text is turned back inside the
    // mirrored bubble.
    EXPECT_GT(content.LocalScale().x * text.GetTransform().LocalScale().x, 0);
    EXPECT_GT(Bubbles()[1]->GetObject().Find("content")->GetTransform().LocalScale().x, 0);

    PlaySeconds(10);
    EXPECT_TRUE(run.IsRunning());
    Tap();
    PlaySeconds(1);
    EXPECT_TRUE(run.IsFinished());
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(Bubbles().empty());
}

TEST_F(DialogueTest, ATapShowsTheNextBubbleAtOnceAndAStopTakesEverythingAway) {
    const Task<> run = RunScript("test_play");
    PlaySeconds(1);
    Tap();
    // A tenth of a second is enough after a tap, where the timed test plays 2.5 seconds for the
    // same bubble.
    PlaySeconds(0.1);
    EXPECT_EQ(Bubbles().size(), 2u);
    // A stop from outside must clean up as a normal end does, leaving neither panel nor bubbles.
    _processor->Stop();
    Play(2);
    EXPECT_TRUE(run.IsFinished());
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(Bubbles().empty());
}

TEST_F(DialogueTest, ADialogueWhosePanelGoesWithItsRootEnds) {
    const Task<> run = RunScript("test_play");
    PlaySeconds(1);
    // The panel is destroyed under a running script. The step has to notice and end, as no tap can
    // reach the panel any more.
    Destroy(&Panel()->GetObject());
    PlaySeconds(4);
    EXPECT_TRUE(run.IsFinished());
}

// The bubble outlasts the script that showed it and is found again through the script variable
// "bubble". It needs no dialogue panel.
TEST_F(DialogueTest, ASingleBubbleStaysUntilItIsHiddenOnce) {
    RunScript("test_single");
    PlaySeconds(1);
    ASSERT_EQ(Bubbles().size(), 1u);
    EXPECT_EQ(Bubbles()[0]->GetObject().GetComponent<RectTransform>()->AnchoredPosition().y, 300);
    EXPECT_EQ(Panel(), nullptr);
    RunScript("test_hide");
    PlaySeconds(0.1);
    EXPECT_TRUE(Bubbles().empty());
    // The first hide took the variable away with the bubble, so the second finds nothing under
    // that name and logs an error.
    RunScript("test_hide");
    PlaySeconds(0.1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("There is no script variable bubble")));
}

}  // namespace
}  // namespace cr
