/*
 * Checks when units and their abilities are on, and how filters, lists, callbacks and timers
 * follow them. Abilities append a plus when switched on, a minus when switched off and an
 * exclamation mark when they act, so one string records the whole history of a test. The fixture
 * loads two templates: a kiosk with plain, passive and state abilities, and a stall that needs an
 * activator. Instances are made from them and take effect at the next Step, so the place of each
 * Step decides what a test sees.
 */
#include "framework/activators/activator.h"
#include "framework/filters/unit_filter.h"
#include "framework/filters/unit_manager.h"
#include "framework/units/i_act_ability.h"
#include "framework/units/state_machine_ability.h"
#include "framework/updates/timer.h"
#include "support/engine_test.h"

namespace cr {
namespace unit_test {

class Kiosk : public Unit<Kiosk> {
    REFLECTED(Kiosk, Unit<Kiosk>)
};

class Trade : public Ability<Kiosk> {
    REFLECTED(Trade, Ability<Kiosk>)

public:
    std::string Reports;

private:
    void OnActivated() override { Reports += '+'; }
    void OnDeactivated() override { Reports += '-'; }
};

// Inherits the reports of Trade and is itself a Trade, so a lookup of Trade can find it.
class Selling : public Trade, public IActiveAbility, public IPassiveAbility {
    REFLECTED(Selling, Trade)

public:
    int Acts = 0;
    void PassiveAct() override { ++Acts; }
};

class Hours : public StateMachineAbility<Kiosk> {
    REFLECTED(Hours, StateMachineAbility<Kiosk>)
};
class Day : public StateAbility<Kiosk> {
    REFLECTED(Day, StateAbility<Kiosk>)
};
class Night : public StateAbility<Kiosk> {
    REFLECTED(Night, StateAbility<Kiosk>)
};
// A bare marker, added and removed in code to make a filter let go of a unit and take it back.
struct Closed : Trade {};

// A unit that is on only while something holds it on, with an ability that acts when asked.
class Stall : public Unit<Stall>, public IActiveUnit {
    REFLECTED(Stall, Unit<Stall>)
};
class Counter : public Ability<Stall>, public IActAbility {
    REFLECTED(Counter, Ability<Stall>)

public:
    std::string Reports;

private:
    void OnActivated() override { Reports += '+'; }
    void OnDeactivated() override { Reports += '-'; }
    void OnAct() override { Reports += '!'; }
};

DESCRIBE(Stall) {}
DESCRIBE(Counter) {}
DESCRIBE(Kiosk) {}
DESCRIBE(Trade) {}
DESCRIBE(Selling) {}
DESCRIBE(Hours) {}
DESCRIBE(Day) {}
DESCRIBE(Night) {}

class UnitTest : public EngineTest {
protected:
    // Selling is governed twice. Its activator is a manual switch turned over by a Not controller,
    // so it permits the ability while the switch is off. Day lists selling among its abilities, so
    // the state has to be entered as well.
    UnitTest() {
        LoadContent(
            {{"templates/kiosk.jsonc", R"({ "Kiosk": {}, "children": [
            { "name": "trade", "Trade": {} },
            { "name": "selling", "Selling": {}, "ActivatorComponent": { "Activator": {
                "Controller": { "$type": "NotActivatorController", "Child": "ManualActivatorController" },
                "Processor": { "$type": "AbilityActivatorProcessor", "ability": "." } } } },
            { "Day": { "abilities": [ "selling" ] }, "Night": {}, "Hours": {} } ] })"},
             {"templates/stall.jsonc", R"({ "Stall": {}, "children": [ { "name": "counter", "Counter": {} } ] })"}});
    }

    static Kiosk& NewKiosk() { return Instantiate(*GameContent().Template("kiosk").GetComponent<Kiosk>()); }

    // Stands for whoever holds something on or off, and owns the listeners.
    Object _holder;
};

TEST_F(UnitTest, AnAbilityIsOnExactlyWhileNothingHoldsItOrItsUnitOff) {
    Kiosk& kiosk = NewKiosk();
    Trade& trade = *kiosk.GetAbility<Trade>();
    // Added twice but removed once below: the same holder counts once.
    kiosk.AddDeactivator(&_holder);
    kiosk.AddDeactivator(&_holder);
    Step();
    EXPECT_EQ(trade.Reports, "+-");
    kiosk.RemoveDeactivator(&_holder);
    trade.GetObject().SetActive(false);
    trade.GetObject().SetActive(true);
    DestroyObjectOf(&kiosk);
    // After the first plus and minus, removing the holder gives a plus, hiding the object a minus,
    // showing it a plus, and destroying the kiosk the last minus.
    EXPECT_EQ(trade.Reports, "+-+-+-");
}

TEST_F(UnitTest, StatesAndActivatorsBothDecideWhetherAPassiveAbilityActs) {
    Kiosk& kiosk = NewKiosk();
    Selling& selling = *kiosk.GetAbility<Selling>();
    Step();
    // Available but not on: the inverted switch permits it, and no state holds it on yet.
    EXPECT_TRUE(selling.IsAvailable());
    kiosk.GetAbility<Hours>()->Enter<Day>();
    Step(3);
    auto& inverter = *selling.GetComponent<ActivatorComponent>()->Activator.Controller->As<NotActivatorController>();
    inverter.Child->As<ManualActivatorController>()->SetState(true);
    Step(3);
    EXPECT_FALSE(selling.IsAvailable());
    // The switch permits it again while Day still holds it, which gives a plus; Night then gives a
    // minus. No Step lies between the two, so the ability does not act.
    inverter.Child->As<ManualActivatorController>()->SetState(false);
    kiosk.GetAbility<Hours>()->Enter<Night>();
    Step(3);
    EXPECT_EQ(selling.Reports, "-+-+-");
    // Only the three frames under Day with the switch off count.
    EXPECT_EQ(selling.Acts, 3);
}

TEST_F(UnitTest, AFilterFollowsAbilitiesAndUnitsAndKeepsJoinOrder) {
    Kiosk& first = NewKiosk();
    // The first kiosk is in the filter as soon as it is built, before the listeners are added, so
    // its joining is not among the events.
    const auto filter = NewFilter<Kiosk>().With<Selling>().Without<Closed>().Build();
    std::string events;
    filter->AddedAction.AddListener(&_holder, [&] { events += '+'; });
    filter->RemovedAction.AddListener(&_holder, [&] { events += '-'; });
    Kiosk& second = NewKiosk();
    Step();
    first.AddAbility<Closed>();
    first.RemoveAbility<Closed>();
    // Gaining Closed took the first kiosk out, and losing it put it back at the end, behind the
    // second.
    EXPECT_EQ(&*filter->begin(), &second);
    DestroyObjectOf(&second);
    Step();
    // The second joins, the first leaves and rejoins, and the second leaves when destroyed.
    EXPECT_EQ(events, "+-+-");
    EXPECT_EQ(filter->Count(), 1u);
}

TEST_F(UnitTest, AnAbilityThatGoesLeavesEveryListAndCache) {
    Kiosk& kiosk = NewKiosk();
    DestroyObjectOf(kiosk.GetAbility<Trade>());  // before it is initialized
    Step();
    EXPECT_EQ(Lifetime::GetList<Trade>().Count(), 1u);
    // With the plain Trade gone, the lookup falls to Selling, which derives from it. A stale cache
    // would still give the destroyed one.
    ASSERT_EQ(kiosk.GetAbility<Trade>(), kiosk.GetAbility<Selling>());
    kiosk.RemoveAbility<Selling>();
    EXPECT_EQ(kiosk.GetAbility<Trade>(), nullptr);
    EXPECT_EQ(Lifetime::GetCached<Trade>(), nullptr);
}

TEST_F(UnitTest, AnActiveUnitIsOnWhileAnyActivatorHoldsItAndActsWhenAsked) {
    Stall& stall = Instantiate(*GameContent().Template("stall").GetComponent<Stall>());
    Counter& counter = *stall.GetAbility<Counter>();
    int acts = 0;
    counter.Acted.AddListener(&_holder, [&] { ++acts; });
    Object other;
    Step();
    stall.AddActivator(&_holder);
    stall.AddActivator(&other);
    // The other activator still holds the stall on, so this removal leaves no mark in the reports.
    stall.RemoveActivator(&_holder);
    counter.Act();
    EXPECT_FALSE(stall.RemoveActivator(&_holder));
    EXPECT_TRUE(stall.RemoveActivator(&other));
    // The first plus and minus come from the start, before any activator is there. One plus covers
    // both activators, and the last minus comes when the second one lets go.
    EXPECT_EQ(counter.Reports, "+-+!-");
    EXPECT_EQ(acts, 1);
}

TEST_F(UnitTest, ARemovedCallbackHearsOfNoMoreUnits) {
    const UnitManager units;
    int initialized = 0;
    units.AddInitializedCallback<Kiosk>(&_holder, [&] { ++initialized; });
    units.AddDisposedCallback<Kiosk>(&_holder, [&] { ++initialized; });
    NewKiosk();
    Step();
    units.RemoveInitializedCallback<Kiosk>(&_holder);
    units.RemoveDisposedCallback<Kiosk>(&_holder);
    DestroyObjectOf(&NewKiosk());
    Step();
    // Both callbacks raise the same number, so 1 means that the first kiosk was heard and neither
    // the making nor the destroying of the second was.
    EXPECT_EQ(initialized, 1);
}

TEST_F(UnitTest, AWalkSkipsNothingWhenItemsComeAndGo) {
    NewKiosk();
    NewKiosk();
    int visits = 0;
    for (Kiosk& kiosk : Lifetime::GetList<Kiosk>()) {
        kiosk.Release();
        // The condition keeps the walk finite: a kiosk made on every visit would always leave one
        // more to meet. Two at the start and one made on the way give 3.
        if (++visits == 1) {
            NewKiosk();
        }
    }
    EXPECT_EQ(visits, 3);
}

TEST_F(UnitTest, ATimerEndsOnceAndItsRegistrationEndsWithIt) {
    Timer& timer = SceneObject::Create("timer").AddComponent<Timer>();
    int done = 0;
    timer.Done.AddListener(&_holder, [&] { ++done; });
    // Start has not been called, so the timer runs by itself once added.
    Wait(2);
    EXPECT_EQ(done, 1);
    timer.Start();
    // Destroyed while running again: the second run must not reach the listener.
    DestroyObjectOf(&timer);
    Wait(2);
    EXPECT_EQ(done, 1);
}

}  // namespace unit_test
}  // namespace cr
