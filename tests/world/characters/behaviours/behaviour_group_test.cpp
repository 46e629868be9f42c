/*
 * Steps a character whose brain holds several behaviours and checks which of them its group
 * starts, updates and stops. The behaviours write to one static journal, which SetUp clears and
 * TakeJournal empties, so an expectation sees just what was written since the last take. The tests
 * switch behaviours with a single shared deactivator, and the group acts on a switch in the next
 * Step, not at the call. Reactions count their own firings, and the test reads those counts by
 * object name.
 */
#include "support/engine_test.h"
#include "world/characters/behaviours/behaviour_group_ability.h"
#include "world/characters/behaviours/behaviour_reaction.h"

namespace cr {
namespace {

// Writes down what the group does with it, as "name:what".
class JournalBehaviour : public CharacterBehaviour {
    REFLECTED(JournalBehaviour, CharacterBehaviour)

public:
    // Static, so it outlives the character and the fixture. Entries left by one test would show up
    // in the next one without the clear in SetUp.
    static inline std::vector<std::string> Journal;

    void UpdateBehaviour() override { Note("update"); }

private:
    void OnInitialize() override { Note("init"); }
    void Activate() override { Note("start"); }
    void Deactivate() override { Note("stop"); }
    void Note(const std::string& what) const { Journal.push_back(GetObject().Name() + ":" + what); }
};
DESCRIBE(JournalBehaviour) {}

// Counts its firings.
class TallyReaction : public BehaviourReaction {
    REFLECTED(TallyReaction, BehaviourReaction)

public:
    int Fired = 0;

private:
    void ReactionHandle() override { ++Fired; }
};
DESCRIBE(TallyReaction) {}

class BehaviourGroupTest : public EngineTest {
protected:
    void SetUp() override {
        JournalBehaviour::Journal.clear();
        // The order of the children matters: of the behaviours that are on, the group runs the one
        // furthest down this list. The priority of 9 on walk does not outweigh that, as flee and
        // work both take over from it. The flee object carries its own reaction and refers to it
        // with a leading dot.
        LoadContent({{"templates/brainy.jsonc", R"({ "Character": {}, "children": [
            { "name": "brain", "BehaviourGroupAbility": {}, "children": [
                { "name": "never", "TallyReaction": {} },
                { "name": "start", "TallyReaction": { "ReactionType": "OnStart" } },
                { "name": "done", "TallyReaction": { "ReactionType": "OnComplete" } },
                { "name": "both", "TallyReaction": { "ReactionType": "OnStart|OnComplete" } },
                { "name": "walk", "JournalBehaviour": { "Priority": 9, "Reactions": ["never", "start", "done", "both"] } },
                { "name": "work", "JournalBehaviour": {} },
                { "name": "away", "active": false, "JournalBehaviour": {} },
                { "name": "flee", "JournalBehaviour": { "Reactions": [".:DestroyBehaviourReaction"] }, "DestroyBehaviourReaction": { "ReactionType": "OnComplete" } } ] } ] })"}});
        _character = Instantiate(*GameContent().Template("brainy").GetComponent<Character>());
        // Both are held off before the first Step, so the first pass finds walk as the only
        // behaviour that is on. Held off later, flee would already have been started and the
        // journal would begin differently.
        Hold("work", false);
        Hold("flee", false);
        Step();
    }

    BehaviourGroupAbility& Group() const { return *_character->GetAbility<BehaviourGroupAbility>(); }
    CharacterBehaviour& Behaviour(std::string_view name) const {
        return *_character->GetObject().Find(name)->GetComponent<CharacterBehaviour>();
    }
    // Switches a behaviour as an activator would.
    void Hold(std::string_view name, bool on) {
        // On means taking the deactivator away and off means adding it, so the calls look
        // reversed.
        on ? Behaviour(name).RemoveDeactivator(&_activator) : Behaviour(name).AddDeactivator(&_activator);
    }
    static std::vector<std::string> TakeJournal() { return std::exchange(JournalBehaviour::Journal, {}); }
    int Fired(std::string_view reaction) const {
        return _character->GetObject().Find(reaction)->GetComponent<TallyReaction>()->Fired;
    }

    Object _activator;
    Handle<Character> _character;
};

TEST_F(BehaviourGroupTest, TheLastBehaviourSwitchedOnRunsFromTheNextPassAndTheOldOneRunsOnWhenNoneIsOn) {
    // Behaviours that are held off are still initialized, but only the chosen one is started. A
    // start and the first update fall in the same pass.
    EXPECT_THAT(TakeJournal(),
                testing::ElementsAre("walk:init", "work:init", "flee:init", "walk:start", "walk:update"));
    EXPECT_EQ(Group().Behaviours().size(), 3);  // the switched-off object's behaviour is not the brain's

    std::vector<std::string> changes;
    Group().BehaviourChangedAction.AddListener(
        &_activator, [&](CharacterBehaviour& behaviour) { changes.push_back(behaviour.GetObject().Name()); });
    // Flee is switched on first and work second, yet flee runs, because the place in the brain
    // decides and not the time of switching. Until the Step the current behaviour is still walk.
    Hold("flee", true);
    Hold("work", true);
    EXPECT_EQ(Group().CurrentBehaviour(), &Behaviour("walk"));
    Step();
    EXPECT_THAT(TakeJournal(), testing::ElementsAre("walk:stop", "flee:start", "flee:update"));

    Hold("flee", false);
    Step();
    EXPECT_THAT(TakeJournal(), testing::ElementsAre("flee:stop", "work:start", "work:update"));

    // With nothing left on, work stays current and gets one update for each of the two steps. It
    // is neither stopped nor started, so the list of changes gains no entry.
    Hold("work", false);
    Hold("walk", false);
    Step(2);
    EXPECT_THAT(TakeJournal(), testing::ElementsAre("work:update", "work:update"));
    EXPECT_EQ(Group().CurrentBehaviour(), &Behaviour("work"));
    EXPECT_THAT(changes, testing::ElementsAre("flee", "work"));

    // Off and on again within a pass: the same behaviour goes on without a new start.
    Hold("work", true);
    Hold("work", false);
    Hold("work", true);
    Step();
    EXPECT_THAT(TakeJournal(), testing::ElementsAre("work:update"));
}

TEST_F(BehaviourGroupTest, ABrainSwitchedOffHoldsEveryBehaviourOffAndResumesWithoutAStart) {
    TakeJournal();
    const Object battle;
    Group().AddDeactivator(&battle);
    Step();
    // Switching the group off makes its behaviours inactive but keeps the current one. No stop is
    // written, and the step spent off brings no update, which leaves a single update in the
    // journal at the end.
    EXPECT_FALSE(Behaviour("walk").IsActive());
    EXPECT_EQ(Group().CurrentBehaviour(), &Behaviour("walk"));
    Group().RemoveDeactivator(&battle);
    Step();
    EXPECT_TRUE(Behaviour("walk").IsActive());
    EXPECT_THAT(TakeJournal(), testing::ElementsAre("walk:update"));
}

TEST_F(BehaviourGroupTest, ReactionsFireAsTheirTypeSaysAndOnEveryCompletion) {
    CharacterBehaviour& walk = Behaviour("walk");
    // The walk was started once in SetUp, so "start" and "both" stand at 1 here. Two completions
    // bring "done" to 2 and "both" to 3, as a second Complete fires again on a behaviour that is
    // already complete. The restart below makes "start" 2 and "both" 4.
    walk.Complete();
    walk.Complete();
    EXPECT_TRUE(walk.IsComplete());
    // Work stands below walk in the brain and so replaces it. Walk has to be replaced first, since
    // a behaviour that is still current is not started anew and would stay complete.
    Hold("work", true);
    Step();
    Hold("work", false);
    Step();  // the walk starts again
    EXPECT_FALSE(walk.IsComplete());
    EXPECT_EQ(Fired("never"), 0);
    EXPECT_EQ(Fired("start"), 2);
    EXPECT_EQ(Fired("done"), 2);
    EXPECT_EQ(Fired("both"), 4);
}

TEST_F(BehaviourGroupTest, AFleeThatCompletesTakesTheCharacterAwayAtItsNextUpdate) {
    Hold("flee", true);
    Step();
    Behaviour("flee").Complete();
    // Complete does not remove the character within the call, so the caller can still use it here.
    // The handle turns null during the steps that follow.
    EXPECT_NE(_character.Get(), nullptr);
    Step(2);
    EXPECT_EQ(_character.Get(), nullptr);
}

}  // namespace
}  // namespace cr
