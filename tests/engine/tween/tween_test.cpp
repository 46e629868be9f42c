/*
 * Plays tweens on an engine advanced by Wait, and checks their values, callbacks and lifetime. The
 * fixture gives one target object, one float for Move to animate, and a list of notes that
 * callbacks and an awaiting coroutine add to. A test builds a tween or sequence, waits a chosen
 * time, then compares the float, the transform or the notes with what that moment should give.
 * Move is linear unless a test sets another ease, so its expected value is a plain share of the
 * time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/tween/canvas_tweens.h"
#include "support/engine_test.h"

namespace cr {

using testing::ElementsAre;

class Tweens : public EngineTest {
protected:
    // The setter writes to the fixture, but the tween's target is _box, so KillTweens(_box) and
    // Destroy(_box) reach it.
    Tween Move(float to, float seconds) {
        return TweenTo(
                   _box, [this] { return _value; }, [this](float value) { _value = value; }, to, seconds)
            .SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string text) {
        return [this, text] { _notes.push_back(text); };
    }
    // The tween is taken by value, so the suspended coroutine keeps its own copy and not a
    // reference to an argument that may be gone.
    Task<> NoteAfter(Tween tween) {
        co_await tween;
        _notes.push_back("woken");
    }

    Handle<SceneObject> _box = SceneObject::Create("box");
    float _value = 0;
    std::vector<std::string> _notes;
};

TEST_F(Tweens, TakesItsStartValueAfterTheDelayAndEndsOnTime) {
    const Tween tween = Move(20, 0.3f).SetDelay(0.5f).SetEase(DefaultEase).OnComplete(Note("done"));
    NoteAfter(tween);
    Wait(0.25);
    _value = 10;
    Wait(0.4);
    // At 0.65 seconds the tween is 0.15 into its 0.3, which is halfway. It starts from the 10 set
    // during the delay, and 10 + 0.75 * 10 = 17.5. A start value of 0, taken at creation, would
    // give 15.
    EXPECT_NEAR(_value, 17.5, 1e-3);
    Wait(0.15);
    EXPECT_EQ(_value, 20);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_THAT(_notes, ElementsAre("done", "woken"));
}

TEST_F(Tweens, EveryEaseIsContinuousFromZeroToOne) {
    for (const EnumEntry& entry : EnumEntries<Ease>()) {
        const auto ease = static_cast<Ease>(entry.Value);
        EXPECT_NEAR(Evaluate(ease, 1e-4f), 0, 0.02) << entry.Name;
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-4f), 1, 0.02) << entry.Name;
        // InOut must be tested first, because those names also start with "In" and would fall into
        // the check for the one-sided eases below.
        if (entry.Name.starts_with("InOut")) {
            EXPECT_NEAR(Evaluate(ease, 0.4999999f), 0.5, 0.01) << entry.Name;
        } else if (ease != Ease::Linear) {
            EXPECT_EQ(Evaluate(ease, 0.5f) < 0.5f, entry.Name.starts_with("In")) << entry.Name;
        }
    }
}

TEST_F(Tweens, LoopsRestartGoBackOrGoOnAloneAndAsASequence) {
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 2, 8}, {LoopType::Yoyo, 6, 0}, {LoopType::Incremental, 10, 16}};
    for (const auto& [type, early, last] : cases) {
        for (const bool isSequence : {false, true}) {
            _value = 0;
            const Tween run = Move(8, 1).SetRelative();
            (isSequence ? TweenSequence(_box).Append(run) : run).SetLoops(2, type);
            // A quarter into the second loop: Restart is at 0.25 * 8 = 2, Yoyo is on its way back
            // at 8 - 2 = 6, and Incremental adds to the first loop, 8 + 2 = 10.
            Wait(1.25);
            EXPECT_NEAR(_value, early, 1e-3) << EnumName(type) << isSequence;
            Wait(1);
            EXPECT_NEAR(_value, last, 1e-3) << EnumName(type) << isSequence;
        }
    }
}

TEST_F(Tweens, AnEndlessLoopOfNoLengthDoesNotSpin) {
    const Tween tween = Move(1, 0).SetLoops(Tween::Endless);
    const Tween sequence = TweenSequence(_box).AppendCallback(Note("call")).SetLoops(Tween::Endless);
    Wait(0.05);
    EXPECT_TRUE(tween.IsPlaying() && sequence.IsPlaying());
    // A pass takes no time, so the number of passes has to be bounded by something other than
    // length; without that bound Wait would not return.
    EXPECT_LE(_notes.size(), 3u);
}

TEST_F(Tweens, ASequencePlaysItsPartsInOrderUnderOneEase) {
    const TweenSequence inner = TweenSequence(_box).AppendCallback(Note("inner")).Append(Move(0, 1));
    // The move fills 0 to 1, the joined scale 0 to 2, the interval 2 to 3 and the inner sequence 3
    // to 4. The interval starts after the longer of the joined parts. InQuad bends the clock of
    // the whole sequence.
    TweenSequence(_box)
        .AppendCallback(Note("first"))
        .Append(Move(4, 1))
        .Join(TweenScale(_box, 3, 2))
        .AppendInterval(1)
        .Append(inner)
        .SetEase(Ease::InQuad)
        .OnComplete(Note("done"));
    Wait(1);
    // After 1 of 4 seconds the eased progress is 0.25 * 0.25 = 0.0625, which is 0.25 seconds of
    // the timeline, so the move to 4 has reached 1.
    EXPECT_NEAR(_value, 1, 1e-3);
    Wait(2);
    // After 3 seconds the progress is 0.5625, or 2.25 seconds of the timeline: the move and scale
    // are over, and the inner sequence has not begun.
    EXPECT_EQ(_value, 4);
    EXPECT_EQ(_box->GetTransform().LocalScale(), Vec3(3));
    EXPECT_THAT(_notes, ElementsAre("first"));
    Wait(1);
    EXPECT_EQ(_value, 0);
    EXPECT_THAT(_notes, ElementsAre("first", "inner", "done"));
}

TEST_F(Tweens, AReusableSequenceCanRewindItselfAndPlayAgain) {
    TweenSequence toast(_box);
    // The callback captures toast by reference and rewinds it from inside its own run, so toast
    // must outlive the waits below.
    toast.Append(Move(1, 0.5f)).Append(Move(5, 0.5f)).AppendCallback([&] {
        _notes.push_back("closed");
        toast.Rewind();
    });
    toast.SetReusable();
    for (int round = 0; round < 2; ++round) {
        toast.Play();
        Wait(0.75);
        // At 0.75 seconds the second move is halfway from 1 to 5. The later 0 comes from the
        // rewind, which puts back the value from before the first move.
        EXPECT_NEAR(_value, 3, 1e-3);
        Wait(1);
        EXPECT_EQ(_value, 0);
    }
    EXPECT_THAT(_notes, ElementsAre("closed", "closed"));
}

TEST_F(Tweens, EveryWayOfKillingSkipsTheCallbacksAndWakesTheWaiter) {
    CompositeDisposable group;
    // Destroying _box has to stay last, since each way before it builds its tween on that object.
    // The OwnedBy entry names an owner that dies at the end of the same statement.
    const std::function<void(const Tween&)> ways[] = {
        [](const Tween& tween) { tween.Kill(); },
        [&](const Tween&) { KillTweens(_box); },
        [&](const Tween&) { group.Dispose(); },
        [](const Tween& tween) { tween.OwnedBy(std::make_unique<Object>().get()); },
        [&](const Tween&) { Destroy(_box); },
    };
    for (const auto& kill : ways) {
        _notes.clear();
        const Tween tween = TweenSequence(_box).Append(Move(1, 1)).AppendCallback(Note("call")).AddTo(group);
        NoteAfter(tween.OnComplete(Note("done")));
        Wait(0.1);
        kill(tween);
        Wait(2);
        // The value is not reset between rounds. Each covers about a tenth of the way left to 1,
        // so it is near 0.41 after five. A tween that survived would reach 1 during the Wait(2).
        EXPECT_LT(_value, 0.9);
        EXPECT_THAT(_notes, ElementsAre("woken"));
    }
}

TEST_F(Tweens, ASequenceSkipsAPartWhoseTargetHasGone) {
    SceneObject& other = SceneObject::Create("other");
    TweenSequence(_box).Append(TweenScale(other, 2, 1)).Append(Move(1, 1));
    Wait(0.5);
    Destroy(&other);
    Wait(1.5);
    EXPECT_EQ(_value, 1);
}

TEST_F(Tweens, CompletingRunsWhatIsLeftAtOnce) {
    // No Wait follows, so the callback and the final value must come inside Complete itself,
    // without the 5 seconds of the interval.
    TweenSequence(_box).AppendInterval(5).AppendCallback(Note("call")).Append(Move(2, 1)).Complete();
    EXPECT_EQ(_value, 2);
    EXPECT_THAT(_notes, ElementsAre("call"));
}

TEST_F(Tweens, OnlyUnscaledCallsComeWhileTimeStandsStill) {
    Time().Scale = 0;
    DelayedCall(_box, 0.1f, Note("scaled"));
    DelayedCallUnscaled(nullptr, 0.1f, Note("unscaled"));
    Wait(1);
    EXPECT_THAT(_notes, ElementsAre("unscaled"));
}

TEST_F(Tweens, AFailureIsLoggedOnceAndSparesTheOthers) {
    TweenValue(_box, 0.0f, 1, 1, [](float) { throw Error("Broken"); });
    Move(1, 1);
    Wait(1);
    EXPECT_EQ(_value, 1);
    // The setter would be called on every frame of the second, so a single entry shows that the
    // tween ends at its first throw.
    EXPECT_THAT(TakeErrors(), ElementsAre("Broken on box"));
}

TEST_F(Tweens, PunchesAndShakesComeBackAndJumpsArc) {
    const Transform& box = _box->GetTransform();
    TweenPunchScale(box, Vec3(0.5f), 1, 1).SetEase(Ease::Linear);
    TweenPunchRotation(&box, {0, 30, 0}, 1);
    TweenShake(_box, 1, {.Strength = Vec3(2)});
    Wait(0.5);
    EXPECT_NEAR(box.LocalScale().x, 1.5, 1e-3);
    EXPECT_NE(box.Position(), Vec3(0));
    Wait(0.5);
    EXPECT_EQ(box.LocalScale(), Vec3(1));
    EXPECT_EQ(box.Position(), Vec3(0));
    EXPECT_LT(AngleBetween(box.Rotation(), Euler(0, 0, 0)), 0.01);

    TweenJump(box, {4, 0, 0}, 6, 1, 1);
    Wait(0.5);
    // Halfway in time the jump is halfway along x and at its full height of 6.
    EXPECT_LT(glm::distance(box.Position(), Vec3(2, 6, 0)), 1e-3);
    Wait(0.5);
    EXPECT_EQ(box.Position(), Vec3(4, 0, 0));
}

TEST_F(Tweens, AnglesTakeTheShortestWayUnlessRelative) {
    const Transform& box = _box->GetTransform();
    TweenLocalRotation(box, {0, 340, 0}, 1).SetEase(Ease::Linear);
    Wait(0.5);
    // From 0 to 340 the short way is 20 degrees backwards, so half of it is -10, read as 350.
    EXPECT_NEAR(EulerAngles(box.Rotation()).y, 350, 0.01);
    KillTweens(box);
    TweenLocalRotation(box, {0, 360, 0}, 1).SetRelative().SetEase(Ease::Linear);
    Wait(0.5);
    // Relative turns are not shortened: 350 plus half of 360 is 530, which reads as 170. The first
    // tween is killed before this one, or both would write the rotation.
    EXPECT_NEAR(EulerAngles(box.Rotation()).y, 170, 0.01);
}

}  // namespace cr
