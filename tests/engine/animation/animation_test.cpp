/*
 * Runs animators and a timeline frame by frame and reads back what they did from the scene.
 * StateAfter sets a parameter and steps frames, while DrawnLift applies the poses and measures how
 * far the arm has moved from its place. The two classes at the top report from inside: a state
 * behaviour writes what it is told into its animator's parameters, and a timeline clip counts its
 * frames in the position of the object it is bound to. The expected numbers rest on sixty frames
 * to a second.
 */
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "support/engine_test.h"

namespace cr {

// Shows what it is told in its animator's parameters.
class ReportingBehaviour : public StateBehaviour {
    REFLECTED(ReportingBehaviour, StateBehaviour)

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        animator.SetInteger("Entries", ++_entries);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) override {
        animator.SetFloat("Loops", info.NormalizedTime);
        // Length is the time that one loop takes at the state's speed, so multiplying by Speed
        // gives the clip's own seconds: 1 * 2 = 2 for "wave" in Walk.
        animator.SetFloat("ClipSeconds", info.Length * info.Speed);
    }

    // Counted in the behaviour itself, so two animators that shared one behaviour would show in
    // each other's "Entries".
    int _entries = 0;
};
DESCRIBE(ReportingBehaviour) {}

// Moves the bound object one metre in every frame.
class PushingClip : public TimelineClip {
    REFLECTED(PushingClip, TimelineClip)

    struct Push : TimelineBehaviour {
        void OnClipStart(double) override { Metres = 0; }
        void OnClipFrame(SceneObject* bound) override { bound->GetTransform().SetLocalPosition({++Metres, 0, 0}); }

        // Far off the expected range, so that a clip whose OnClipStart was not called before its
        // frames would show in the position.
        float Metres = -1000;
    };
    std::unique_ptr<TimelineBehaviour> CreateBehaviour() const override { return std::make_unique<Push>(); }
};
DESCRIBE(PushingClip) {}

namespace {

class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        LoadContent({{"motions.jsonc", R"({ "$assets": {
            "low": { "$type": "AnimationClip", "Move": { "arm": [[0, 1, 0]] } },
            "high": { "$type": "AnimationClip", "Move": { "arm": [[0, 3, 0]] } },
            "wave": { "$type": "AnimationClip", "Length": 2, "Move": { "arm": [[0, 0, 0], [0, 8, 0]] } },
            "hit": { "$type": "AnimationClip", "Loop": false, "Times": [0, 0.25], "Move": { "arm": [[0, 0, 0], [0, 6, 0]] } },
            "resting": { "$type": "AnimatorController", "States": [ { "Name": "Rest" } ] },
            "fighter": { "$type": "AnimatorController", "States": [
                { "Name": "WindUp", "When": ["Attack", "!Tired"] },
                { "Name": "Hit", "After": "WindUp", "Clips": ["hit"], "Blend": 0 },
                { "Name": "Walk", "When": ["Speed > 0.5"], "Clips": ["wave"], "Speed": 2, "Blend": 0,
                  "Behaviours": ["ReportingBehaviour"] },
                { "Name": "Idle", "Clips": ["low", "high"], "Variant": "IdleID", "Blend": 0.5 } ] } } })"},
                     {"scenes/stage.jsonc", R"({ "children": [
            { "repeat": ["hero", "double"], "name": "$item", "Animator": { "Controller": "fighter" },
              "children": [ { "name": "arm", "position": [0, 10, 0] } ] },
            { "name": "film", "children": [ { "name": "car" } ], "TimelineDirector": { "Tracks": [
                { "Bound": "car", "Clips": [ { "$type": "PushingClip", "Start": 1, "Duration": 1 } ] } ] } } ] })"}});
        Scenes().LoadNow("stage");
        _hero = Scenes().FindObject("hero")->GetComponent<Animator>();
    }

    float DrawnLift() const {
        // Stepping frames leaves the transforms alone; the pose reaches the arm here. The arm
        // rests at a height of 10, which is taken off.
        System<AnimationSystem>().ApplyPoses();
        return _hero->GetObject().Find("arm")->GetTransform().LocalPosition().y - 10;
    }

    std::string_view StateAfter(std::string_view parameter, float value, int frames = 1) {
        _hero->SetFloat(parameter, value);
        Step(frames);
        return _hero->StateName();
    }

    Handle<Animator> _hero;
};

TEST_F(AnimationTest, TheFirstStateThatHoldsPlaysAndAFollowThroughFinishes) {
    // The condition is a strict "Speed > 0.5", so exactly 0.5 does not start Walk.
    EXPECT_EQ(StateAfter("Speed", 0.5f), "Idle");
    EXPECT_EQ(StateAfter("Speed", 1), "Walk");
    EXPECT_EQ(StateAfter("Attack", 1), "WindUp");
    // Once Attack is back at 0, WindUp gives way to Hit. After 50 frames the last key, at 0.25
    // seconds, is long past, and its lift of 6 is held.
    EXPECT_EQ(StateAfter("Attack", 0, 50), "Hit");
    EXPECT_FLOAT_EQ(DrawnLift(), 6);
    EXPECT_EQ(StateAfter("Attack", 1), "WindUp");
    // Tired ends WindUp although Attack is still 1. Hit then runs its course, and Walk follows
    // because Speed is still 1 from above.
    EXPECT_EQ(StateAfter("Tired", 1, 63), "Walk");
}

TEST_F(AnimationTest, BehavioursRunUndrawnAndBelongToOneAnimator) {
    // The double enters Walk a frame earlier, so a shared behaviour would give the hero 2 entries.
    Scenes().FindObject("double")->GetComponent<Animator>()->SetFloat("Speed", 1);
    Step();
    StateAfter("Speed", 1, 151);
    EXPECT_EQ(_hero->GetInteger("Entries"), 1);
    // The first of the 151 frames enters the state at time 0; the other 150 last 2.5 seconds,
    // which at speed 2 is 5 seconds of a 2 second clip.
    EXPECT_NEAR(_hero->GetFloat("Loops"), 2.5, 0.001);
    EXPECT_EQ(_hero->GetFloat("ClipSeconds"), 2);
    EXPECT_EQ(_hero->GetObject().Find("arm")->GetTransform().LocalPosition().y, 10);
    // A looped clip goes back to its first key: half way through the loop the lift is at its peak
    // of 8, and a quarter of a loop later it is half way down, at 4.
    EXPECT_NEAR(DrawnLift(), 8, 0.01);
    Wait(0.25);
    EXPECT_NEAR(DrawnLift(), 4, 0.01);
}

TEST_F(AnimationTest, ParametersOutliveAControllerButNotBeingSwitchedOff) {
    // An IdleID of 3 is past the two clips and still picks "high", with its lift of 3.
    _hero->SetInteger("IdleID", 3);
    Step();
    EXPECT_EQ(DrawnLift(), 3);
    _hero->SetController(&GameContent().Get<AnimatorController>("resting"));
    Wait(1);
    EXPECT_EQ(DrawnLift(), 0);
    _hero->SetController(&GameContent().Get<AnimatorController>("fighter"));
    // IdleID has survived the other controller. The first frame enters Idle and 15 more make 0.25
    // of the 0.5 seconds of blending, so half of 3 shows.
    Step(16);
    EXPECT_NEAR(DrawnLift(), 1.5, 0.01);

    _hero->GetObject().SetActive(false);
    _hero->GetObject().SetActive(true);
    Step();
    // IdleID is back at 0, which picks "low", and its lift of 1 shows at once, without a blend.
    EXPECT_EQ(DrawnLift(), 1);
}

TEST_F(AnimationTest, ATimelinePlaysItsClipsFromAnyTimeAndStopsAtItsEnd) {
    TimelineDirector& film = *Scenes().FindComponent<TimelineDirector>();
    Transform& car = film.GetObject().Find("car")->GetTransform();
    // The clip covers seconds 1 to 2 and pushes one metre a frame: a start at 0 gives all 60, a
    // start at 1.5 gives 30, and a start at 5, past the end, gives none.
    for (const auto& [start, metres] : {std::pair{0.0, 60}, {1.5, 30}, {5.0, 0}}) {
        car.SetLocalPosition(Vec3(0));
        film.SetTime(start);
        film.Play();
        Wait(3);
        EXPECT_NEAR(car.LocalPosition().x, metres, 1);
        EXPECT_EQ(film.CurrentTime(), 2);
        EXPECT_FALSE(film.IsPlaying());
    }
}

TEST(AnimatorConditionTest, RefusesWhatItCannotRead) {
    // An operator that is not known, a limit that is not a number, and words left over after the
    // number.
    for (const char* text : {"Speed >= 1", "Speed > fast", "Speed > 1 or so"}) {
        EXPECT_THROW(AnimatorCondition::FromJson(text), ContentError) << text;
    }
}

}  // namespace
}  // namespace cr
