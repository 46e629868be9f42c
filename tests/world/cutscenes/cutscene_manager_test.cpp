/*
 * Plays short films through a CutsceneManager and checks when its tasks finish, which film object
 * is active and whether the scene stays loaded. The scene comes from JSON handed to the fixture,
 * and the clip type declared here gives both films their length. A test starts a film with Play,
 * runs frames or seconds by hand, and then reads the task and the film objects, because loading
 * and playing move on only as the game does.
 */
#include "world/cutscenes/cutscene_manager.h"

#include "engine/animation/timeline.h"
#include "engine/scene/scene_graph.h"
#include "support/game_test.h"

namespace cr {

// A stretch of film in which nothing happens but time.
class TestStillClip : public TimelineClip {
    REFLECTED(TestStillClip, TimelineClip)

    std::unique_ptr<TimelineBehaviour> CreateBehaviour() const override {
        return std::make_unique<TimelineBehaviour>();
    }
};
DESCRIBE(TestStillClip) {}

namespace {

// A scene with two films of two seconds, both off until played, over the game's real windows.
class CutsceneManagerTest : public GameTest {
protected:
    CutsceneManagerTest()
        : GameTest({{"scenes/test_cutscene.jsonc", R"({ "children": [
            { "repeat": ["intro", "outro"], "name": "$item", "active": false, "TimelineDirector": { "Tracks": [
                { "Clips": [ { "$type": "TestStillClip", "Start": 0, "Duration": 2 } ] } ] } } ] })"}}) {}

    // Searches inactive objects too, since both films start switched off and would not be found
    // otherwise. It gives null when no object has the name.
    static TimelineDirector* Film(std::string_view name) {
        SceneObject* film = Scenes().FindObject(name, Inactive::Include);
        return film ? film->GetComponent<TimelineDirector>() : nullptr;
    }

    CutsceneManager _cutscenes;
};

TEST_F(CutsceneManagerTest, AFilmPlaysInItsSceneUntilItsEndAndTheSceneGoesAfter) {
    const Task<> play = _cutscenes.Play("test_cutscene", "intro", 0);
    Play(3);
    ASSERT_TRUE(play.IsFinished());
    EXPECT_EQ(play.Status(), TaskStatus::Succeeded);
    TimelineDirector& intro = *Film("intro");
    EXPECT_TRUE(intro.GetObject().IsActiveSelf() && intro.IsPlaying());

    const Task<> end = _cutscenes.WaitForCutsceneEnd();
    // The film lasts 2 seconds: 1.8 on top of the few frames already run falls short of its end,
    // and the further 0.3 goes past it.
    PlaySeconds(1.8);
    EXPECT_TRUE(end.IsRunning());
    PlaySeconds(0.3);
    EXPECT_TRUE(end.IsFinished());

    const Task<> gone = _cutscenes.Dispose();
    Play(2);
    EXPECT_TRUE(gone.IsFinished());
    EXPECT_FALSE(Scenes().IsLoaded("test_cutscene"));
}

TEST_F(CutsceneManagerTest, TheSameFilmIsLeftPlayingAndAnotherOfTheSceneNeedsNoReload) {
    _cutscenes.Play("test_cutscene", "intro", 0);
    Play(3);
    const Handle<TimelineDirector> intro = Film("intro");
    PlaySeconds(1);
    // A start time of 0 does not rewind a film that is already playing, and the task is finished
    // before another frame runs.
    const Task<> again = _cutscenes.Play("test_cutscene", "intro", 0);
    EXPECT_TRUE(again.IsFinished());
    EXPECT_GT(intro->CurrentTime(), 0.9);

    const Task<> outro = _cutscenes.Play("test_cutscene", "outro", 5);
    Play(3);
    EXPECT_TRUE(outro.IsFinished());
    // The handle was taken before the second film. Had the scene been loaded again, the object
    // found now would be a different one.
    EXPECT_EQ(Film("intro"), intro.Get());
    EXPECT_FALSE(intro->GetObject().IsActiveSelf());
    EXPECT_TRUE(Film("outro")->GetObject().IsActiveSelf());
    // It starts past its end, so there is nothing to wait for.
    const Task<> end = _cutscenes.WaitForCutsceneEnd();
    Play(1);
    EXPECT_TRUE(end.IsFinished());
}

TEST_F(CutsceneManagerTest, AFilmThatTheSceneLacksFailsOnceTheSceneIsThere) {
    const Task<> play = _cutscenes.Play("test_cutscene", "credits", 0);
    Play(3);
    EXPECT_EQ(play.Status(), TaskStatus::Failed);
    EXPECT_TRUE(Scenes().IsLoaded("test_cutscene"));
    TakeErrors();
}

}  // namespace
}  // namespace cr
