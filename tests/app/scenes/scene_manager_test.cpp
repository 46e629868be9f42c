/*
 * Loads scene sets through a SceneManager and checks what the engine reports as simulated frames
 * go by. The fixture supplies two scenes of one object each and two sets, one naming only the yard
 * and one adding the shed. Loads need stepped frames to finish, so tests start one, step, then
 * look at its task. Passing false to TryLoad leaves activation to a later Activate call; with true
 * the scene appears without one.
 */
#include "app/scenes/scene_manager.h"

#include "app/scenes/scene_config.h"
#include "support/engine_test.h"

namespace cr {
namespace {

class SceneManagerTest : public EngineTest {
protected:
    SceneManagerTest() {
        LoadContent({{"scenes/yard.jsonc", R"({ "children": [ { "name": "crate" } ] })"},
                     {"scenes/shed.jsonc", R"({ "children": [ { "name": "barrel" } ] })"},
                     {"configs/sets.jsonc", R"({ "$assets": {
                          "yard": { "$type": "SceneConfig", "MainScene": "yard", "ActiveScene": "yard" },
                          "yard_and_shed": { "$type": "SceneConfig", "MainScene": "yard", "AdditionalScenes": ["shed"],
                                             "ActiveScene": "shed" } } })"}});
    }

    static const SceneConfig& Set(std::string_view name) { return GameContent().Get<SceneConfig>(name); }

    SceneManager _scenes;
};

TEST_F(SceneManagerTest, ALoadWaitsForActivationWhileTheMainSceneOfASetComesAtOnce) {
    _scenes.TryLoad(Set("yard_and_shed"), false);
    const Task<> loading = _scenes.LoadingTask();
    EXPECT_FALSE(loading.IsFinished());
    Step(2);
    EXPECT_TRUE(loading.IsFinished());
    EXPECT_TRUE(Scenes().IsLoaded("yard"));
    // A finished loading task covers the main scene alone; the additional shed counts as loaded
    // only after Activate.
    EXPECT_FALSE(Scenes().IsLoaded("shed"));

    const Task<> activation = _scenes.Activate();
    Step(2);
    EXPECT_TRUE(activation.IsFinished());
    EXPECT_EQ(Scenes().ActiveScene(), "shed");
    EXPECT_NE(Scenes().FindObject("barrel"), nullptr);
}

TEST_F(SceneManagerTest, TryLoadLeavesTheCurrentSetAloneAndLoadStartsItAfresh) {
    _scenes.TryLoad(Set("yard"), true);
    Step(3);
    Handle<SceneObject> crate = Scenes().FindObject("crate");
    // The yard set is already current, so both tasks are finished without a frame being stepped.
    _scenes.TryLoad(Set("yard"), false);
    EXPECT_TRUE(_scenes.LoadingTask().IsFinished());
    EXPECT_TRUE(_scenes.Activate().IsFinished());

    // Another location in the same scene must find it as the scene has it, not as the last location left it.
    _scenes.Load(Set("yard"), false);
    EXPECT_FALSE(_scenes.LoadingTask().IsFinished());
    Step(2);
    const Task<> activation = _scenes.Activate();
    Step(2);
    EXPECT_TRUE(activation.IsFinished());
    // The handle equals null once its object is gone, which proves that Load replaced the crate
    // instead of keeping it.
    EXPECT_EQ(crate, nullptr);
    EXPECT_NE(Scenes().FindObject("crate"), nullptr);

    // The shed was not loaded in this test, so this covers unloading an absent scene.
    _scenes.Unload("shed");
    _scenes.Unload("yard");
    Step();
    EXPECT_FALSE(Scenes().IsLoaded("yard"));
}

TEST(SceneConfigTest, ASetNamesScenesThatExistAndMakesOneOfThemActive) {
    SimulatedHost host;
    Engine engine(host);
    GameContent().AddFile("scenes/yard.jsonc", R"({ "children": [] })");
    // The set names "pier" as active, which is neither its main scene nor an additional one, so
    // loading throws.
    GameContent().AddFile("configs/set.jsonc",
                          R"({ "$type": "SceneConfig", "MainScene": "yard", "ActiveScene": "pier" })");
    EXPECT_THROW(GameContent().Load(), ContentError);
}

}  // namespace
}  // namespace cr
