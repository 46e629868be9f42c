/*
 * Follows components through their life: copied from a template, switched off and on, destroyed,
 * and replaced along with their scene. Each probe writes its hooks into a journal shared as a
 * service, and Take empties it, so that a check sees only what happened since the last one.
 */
#include "support/engine_test.h"

namespace cr {
namespace scene_test {

using testing::ElementsAre;
using testing::HasSubstr;

struct Journal : Object {
    std::vector<std::string> Lines;
};

class Probe : public Component {
    REFLECTED(Probe, Component)

public:
    std::string Id;
    Handle<Probe> Other;
    bool Fails = false;
    int Frames = 0;

private:
    void Note(std::string_view hook) { _journal->Lines.push_back(Id + " " + std::string(hook)); }
    void OnInjected() override { Note("injected"); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisabled() override { Note("disabled"); }
    // Other still answering here shows that neither probe is freed before both have run this hook.
    void OnDestroyed() override { Note(Other ? "destroyed, sees " + Other->Id : "destroyed"); }
    void OnFrame() override {
        // Counted before the check, so a failing frame counts too.
        ++Frames;
        Require(!Fails, "broken");
    }

    Injected<Journal> _journal;
};

DESCRIBE(Probe) {
    FIELD(Id);
    FIELD(Other).Optional();
    FIELD(Fails);
}

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        LoadContent(
            {{"templates/pair.jsonc", R"({ "Probe": { "Id": "a" }, "position": [1, 0, 0], "children": [
                         { "name": "other", "position": [0, 0, 2], "Probe": { "Id": "b", "Other": ".." } } ] })"},
             {"scenes/one.jsonc", R"({ "children": [ { "use": "pair" } ] })"},
             {"scenes/two.jsonc", R"({ "children": [ { "Probe": { "Id": "c" } }, { "Probe": { "Id": "d" } } ] })"}});
    }

    // Copying a component copies its whole object with the children, and gives back the matching
    // component of the copy.
    static Probe& SpawnPair() { return Instantiate(*GameContent().Template("pair").GetComponent<Probe>()); }
    std::vector<std::string> Take() { return std::exchange(_journal.Lines, {}); }

    // Member initialisers run before the constructor's body, so the journal is bound before
    // content is loaded.
    Journal& _journal = _engine->Services().Bind<Journal>();
};

TEST_F(SceneTest, ACopyRunsItsHooksInOrderAndPointsIntoItself) {
    Probe& a = SpawnPair();
    // Hooks run in passes, parent before child: both probes are injected before either is created,
    // and both created before either is enabled.
    EXPECT_THAT(Take(), ElementsAre("a injected", "b injected", "a created", "b created", "a enabled", "b enabled"));
    EXPECT_EQ(a.GetObject().Name(), "pair(Clone)");
    EXPECT_EQ(a.Other->Other.Get(), &a);
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("a first", "b first"));

    a.GetObject().SetActive(false);
    Step();
    a.GetObject().SetActive(true);
    Step();
    // Switching on again does not repeat the first-frame hook.
    EXPECT_THAT(Take(), ElementsAre("a disabled", "b disabled", "a enabled", "b enabled"));
    // Two frames before the switch, none while off, one after.
    EXPECT_EQ(a.Other->Frames, 3);
}

TEST_F(SceneTest, DestroyingDisablesAtOnceAndKeepsHandlesUntilAllHooksHaveRun) {
    const Handle<Probe> a = SpawnPair();
    Take();
    DestroyObjectOf(a);
    // The second call must add nothing to the journal.
    DestroyObjectOf(a);
    EXPECT_THAT(Take(), ElementsAre("a disabled", "b disabled"));
    EXPECT_EQ(Scenes().FindComponent<Probe>(Inactive::Include), nullptr);
    ASSERT_TRUE(a);

    Step();
    EXPECT_THAT(Take(), ElementsAre("a destroyed, sees b", "b destroyed, sees a"));
    // A new pair gets a new id, so the old handle cannot come to lead to it.
    EXPECT_NE(SpawnPair().GetInstanceID(), a.Id());
    EXPECT_FALSE(a);
    EXPECT_THROW(a->IsEnabled(), Error);
}

TEST_F(SceneTest, DestructionCanBeTimedOrTakeOneComponent) {
    const Handle<Probe> a = SpawnPair();
    DestroyComponent(a->Other);
    DestroyObjectOf(a, 0.5f);
    // Half a second is 30 frames: the object lives through 29 and goes with the next.
    Step(29);
    EXPECT_FALSE(a->Other);
    EXPECT_NE(a->GetObject().Find("other"), nullptr);
    Step();
    EXPECT_FALSE(a);
}

TEST_F(SceneTest, AFailingComponentIsNamedAndThePassGoesOn) {
    Probe& a = SpawnPair();
    a.Fails = true;
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken on pair(Clone)")));
    EXPECT_EQ(a.Other->Frames, 1);
}

TEST_F(SceneTest, AHeldSceneLeavesTheOldOneRunningAndKeptObjectsSurvive) {
    Scenes().LoadNow("one");
    const Handle<Probe> old = Scenes().FindComponent<Probe>();
    const Handle<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();
    // The last argument holds the new scene back: progress stops at 0.9 while the old scene keeps
    // getting its frames.
    const auto load = Scenes().Load("two", LoadMode::Single, false);
    Step(5);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(old->Frames, 5);

    Take();
    load->AllowActivation();
    Step();
    EXPECT_TRUE(load->IsDone() && kept && !old);
    // One step makes the whole change, and the old scene is destroyed in full before the first
    // hook of the new one.
    EXPECT_THAT(Take(),
                ElementsAre("a disabled", "b disabled", "a destroyed, sees b", "b destroyed, sees a", "c injected",
                            "d injected", "c created", "d created", "c enabled", "d enabled", "c first", "d first"));

    Scenes().LoadNow("one", LoadMode::Additive);
    EXPECT_EQ(Scenes().FindComponents<Probe>().size(), 4u);
    EXPECT_EQ(Scenes().ActiveScene(), "two");
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndCanKeepTheirPlaceWhenMoved) {
    Probe& a = SpawnPair();
    Transform& child = a.Other->GetTransform();
    EXPECT_EQ(child.Position(), Vec3(1, 0, 2));
    a.GetTransform().SetRotation(Euler(0, 90, 0));
    // The turn carries the child's offset from 2 along z to 2 along x, so x is 1 + 2 = 3.
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-4f);
    child.GetObject().SetParent(nullptr, Keep::World);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(3, 0, 0)), 1e-4f);
    // An object cannot become its own parent.
    EXPECT_THROW(a.GetObject().SetParent(&a.GetTransform()), Error);
}

}  // namespace scene_test
}  // namespace cr
