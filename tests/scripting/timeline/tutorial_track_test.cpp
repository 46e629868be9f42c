/*
 * Checks that a timeline clip starts a lesson and that the end of a camera focus runs a step, both
 * seen through the log. The lesson and the lookout each log a line of their own, a listener
 * gathers the messages, and Said counts how often a line came. SetUp switches the tutorials on and
 * loads the scene before a test plays the film or raises the focus action.
 */
#include "engine/animation/timeline.h"
#include "engine/content/content.h"
#include "engine/scene/scene_graph.h"
#include "scripting/tutorial/i_tutorial_manager.h"
#include "scripting/tutorial/tutorial_config.h"
#include "support/game_test.h"
#include "world/camera/focus_ability.h"

namespace cr {
namespace {

// A film whose clip starts a one-line lesson, and a lookout that says so when the camera leaves it.
class TutorialTrackTest : public GameTest {
protected:
    TutorialTrackTest()
        : GameTest({{"configs/test_film_lesson.jsonc", R"({ "$assets": {
              "film_lesson": { "$type": "TutorialConfig", "UniqueIdentifier": "f11e0000-0000-4000-8000-000000000001",
                "Steps": [ { "Name": "Say", "Identifier": "f11e0000-0000-4000-8000-000000000002",
                  "Instruction": { "$type": "DebugLogInstruction", "message": "the lesson ran" } } ] } } })"},
                    {"scenes/test_film_set.jsonc", R"({ "children": [
              { "name": "tutorials", "TutorialManagerRef": {} },
              { "name": "film", "active": false, "TimelineDirector": { "Tracks": [
                  { "$type": "StartTutorialTrack", "Clips": [ { "$type": "StartTutorialBehaviourAsset",
                      "Start": 0.5, "Duration": 0.5, "tutorialConfig": "film_lesson",
                      "titorialManagerRef": "tutorials" } ] } ] } },
              { "name": "lookout", "GameUnit": {}, "children": [
                  { "name": "focus", "FocusAbility": {} },
                  { "name": "onFocus", "InvokeInstructionOnFocusAbility": {
                      "unfocusInstruction": { "$type": "DebugLogInstruction", "message": "the camera left" } } } ] } ] })"}}) {
    }

    void SetUp() override {
        GameTest::SetUp();
        Service<ITutorialManager>().SetIsActive(true);
        Scenes().LoadNow("test_film_set");
        Play(2);
    }

    static void PlayFilm() {
        TimelineDirector& film = *Scenes().FindObject("film", Inactive::Include)->GetComponent<TimelineDirector>();
        film.GetObject().SetActive(true);
        // Rewinds the film, so that a second showing passes the clip again from the beginning.
        film.SetTime(0);
        film.Play();
    }
    int Said(std::string_view line) const { return static_cast<int>(std::ranges::count(_infos, line)); }

    // Declared before the listener that writes to it, so it is built first and destroyed last, and
    // the listener never outlives the list.
    std::vector<std::string> _infos;
    LogListener _infoLog{[this](const LogEntry& entry) { _infos.push_back(entry.Message); },
                         LogListener::Printing::Muted};
};

TEST_F(TutorialTrackTest, AClipStartsItsLessonOnceAndALearnedLessonNeverAgain) {
    PlayFilm();
    // The clip starts at 0.5 seconds, so nothing may be logged at 0.3. By 1.3 the clip has come
    // and gone.
    PlaySeconds(0.3);
    EXPECT_EQ(Said("the lesson ran"), 0);
    PlaySeconds(1);
    EXPECT_EQ(Said("the lesson ran"), 1);
    EXPECT_TRUE(Service<ITutorialManager>().IsComplete(GameContent().Get<TutorialConfig>("film_lesson")));

    PlayFilm();
    // Long enough to cross the whole clip again, so a count still at 1 means that the completed
    // lesson was not run a second time.
    PlaySeconds(1.5);
    EXPECT_EQ(Said("the lesson ran"), 1);
}

TEST_F(TutorialTrackTest, AFocusRunsNothingWhereOnlyItsEndHasAStepAndTheEndRunsIt) {
    FocusAbility& focus = *Scenes().FindObject("focus")->GetComponent<FocusAbility>();
    // The lookout sets only an unfocusInstruction, so raising the action with true leaves it with
    // no step to run.
    focus.ChangeFocusAction.Invoke(true);
    Play(3);
    EXPECT_EQ(Said("the camera left"), 0);
    focus.ChangeFocusAction.Invoke(false);
    Play(3);
    EXPECT_EQ(Said("the camera left"), 1);

    // Switched off, it hears nothing.
    Scenes().FindObject("onFocus")->SetActive(false);
    focus.ChangeFocusAction.Invoke(false);
    Play(3);
    // The end of a focus was raised once more, so a lookout that still listened would have brought
    // the count to 2.
    EXPECT_EQ(Said("the camera left"), 1);
}

}  // namespace
}  // namespace cr
