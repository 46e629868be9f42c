/*
 * Checks the order in which a group starts, updates and stops two logging behaviours, and how a
 * looping path reports the points it has passed. The behaviours add to one static string: "+name"
 * for a start, "-name" for a stop and the bare name for an update. SetUp clears that string after
 * the walker is made and TakeLog empties it, so the tests compare just the newest part.
 */
#include "support/engine_test.h"
#include "world/characters/behaviours/behaviour_group_ability.h"
#include "world/characters/behaviours/character_behaviour.h"
#include "world/characters/movement/move_along_path_ability.h"

namespace cr {

// Writes down what the group does with it.
class LoggingBehaviour : public CharacterBehaviour {
    REFLECTED(LoggingBehaviour, CharacterBehaviour)

public:
    static inline std::string Log;

    void UpdateBehaviour() override { Log += GetObject().Name() + " "; }
    void Deactivate() override { Log += "-" + GetObject().Name() + " "; }

private:
    void OnInitialize() override {}
    void Activate() override { Log += "+" + GetObject().Name() + " "; }
};
DESCRIBE(LoggingBehaviour) {}

namespace {

class BehavioursTest : public EngineTest {
protected:
    void SetUp() override {
        // Wait and flee both start switched on, so the first pass has to choose, and it takes
        // flee, the later child. The walker's speed is the stat with base value 1, which makes
        // seconds and metres equal in the path test.
        LoadContent({{"speed.jsonc", R"({ "$type": "StatConfig" })"},
                     {"templates/walker.jsonc", R"({ "Character": {}, "children": [
            { "name": "stats", "StatsContainerAbility": {}, "StatElement": { "Config": "speed", "Stat": { "BaseValue": 1 } } },
            { "name": "path", "MoveAlongPathAbility": { "MoveStatConfig": "speed", "NextWaypointDistance": 0.5 } },
            { "name": "brain", "BehaviourGroupAbility": {}, "children": [
                { "name": "wait", "LoggingBehaviour": {} }, { "name": "flee", "LoggingBehaviour": {} } ] } ] })"}});
        _walker = Instantiate(*GameContent().Template("walker").GetComponent<Character>());
        LoggingBehaviour::Log.clear();
    }

    CharacterBehaviour& Behaviour(std::string_view name) const {
        return *_walker->GetObject().Find(name)->GetComponent<CharacterBehaviour>();
    }
    std::string TakeLog() const { return std::exchange(LoggingBehaviour::Log, {}); }

    Object _off;
    Handle<Character> _walker;
};

TEST_F(BehavioursTest, TheLastSwitchedOnBehaviourRunsFromTheNextPassAndTheLastToRunRunsOnWhenNoneIsOn) {
    Step();
    EXPECT_EQ(TakeLog(), "+flee flee ");
    Behaviour("flee").AddDeactivator(&_off);
    // Switching the running behaviour off writes nothing by itself. The stop, the start of the
    // next one and its first update all come together in the following Step.
    EXPECT_EQ(TakeLog(), "");
    Step();
    EXPECT_EQ(TakeLog(), "-flee +wait wait ");
    Behaviour("wait").AddDeactivator(&_off);
    Step();
    EXPECT_EQ(TakeLog(), "wait ");

    Behaviour("wait").RemoveDeactivator(&_off);
    auto& group = *_walker->GetAbility<BehaviourGroupAbility>();
    group.AddDeactivator(&_off);
    group.RemoveDeactivator(&_off);
    Step();
    EXPECT_EQ(TakeLog(), "wait ") << "the same behaviour is not started again";
}

TEST_F(BehavioursTest, ALoopingPathGoesBackToItsStartAndNeverEnds) {
    Step();
    auto& path = *_walker->GetAbility<MoveAlongPathAbility>();
    Transform& a = SceneObject::Create("a").GetTransform();
    Transform& b = SceneObject::Create("b").GetTransform();
    a.SetPosition({1, 0, 0});
    b.SetPosition({1, 0, 1});
    // Despite its name, the object serves here as the activator that switches the path ability on.
    path.AddActivator(&_off);
    // The second argument makes the path loop, so after b the next point is a again.
    path.Move({a, b}, true);
    EXPECT_FALSE(path.IsReached(a));
    EXPECT_TRUE(path.IsReached(_walker->GetTransform())) << "a point off the path counts as passed";
    // Without a way to turn it drives straight on, along +z: past a's side, and through b after 1 s.
    _walker->SetPosition({1, 0, -0.4f});
    Step();
    // The walker starts 0.4 from a, which is within the NextWaypointDistance of 0.5, so one step
    // is enough to pass it.
    EXPECT_TRUE(path.IsReached(a));
    // At speed 1 the walker gets from z = -0.4 to about z = 1, where b stands. Passing b begins a
    // new round, so a is ahead again and the destination is never counted as reached.
    Wait(1.4);
    EXPECT_FALSE(path.IsReached(a)) << "b was passed, and a comes round again";
    EXPECT_FALSE(path.IsDestinationReached());
}

}  // namespace
}  // namespace cr
