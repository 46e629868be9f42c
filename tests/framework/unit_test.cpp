#include "framework/activators/activator.h"
#include "framework/filters/unit_filter.h"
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
struct Closed : Trade {};

DESCRIBE(Kiosk) {}
DESCRIBE(Trade) {}
DESCRIBE(Selling) {}
DESCRIBE(Hours) {}
DESCRIBE(Day) {}
DESCRIBE(Night) {}

class UnitTest : public EngineTest {
protected:
    UnitTest() {
        LoadContent({{"templates/kiosk.jsonc", R"({ "Kiosk": {}, "children": [
            { "name": "trade", "Trade": {} },
            { "name": "selling", "Selling": {}, "ActivatorComponent": { "Activator": {
                "Controller": { "$type": "NotActivatorController", "Child": "ManualActivatorController" },
                "Processor": { "$type": "AbilityActivatorProcessor", "ability": "." } } } },
            { "Day": { "abilities": [ "selling" ] }, "Night": {}, "Hours": {} } ] })"}});
    }

    static Kiosk& NewKiosk() { return Instantiate(*GameContent().Template("kiosk").GetComponent<Kiosk>()); }

    Object _holder;
};

TEST_F(UnitTest, AnAbilityIsOnExactlyWhileNothingHoldsItOrItsUnitOff) {
    Kiosk& kiosk = NewKiosk();
    Trade& trade = *kiosk.GetAbility<Trade>();
    kiosk.AddDeactivator(&_holder);
    kiosk.AddDeactivator(&_holder);
    Step();
    EXPECT_EQ(trade.Reports, "+-");
    kiosk.RemoveDeactivator(&_holder);
    trade.GetObject().SetActive(false);
    trade.GetObject().SetActive(true);
    DestroyObjectOf(&kiosk);
    EXPECT_EQ(trade.Reports, "+-+-+-");
}

TEST_F(UnitTest, StatesAndActivatorsBothDecideWhetherAPassiveAbilityActs) {
    Kiosk& kiosk = NewKiosk();
    Selling& selling = *kiosk.GetAbility<Selling>();
    Step();
    EXPECT_TRUE(selling.IsAvailable());
    kiosk.GetAbility<Hours>()->Enter<Day>();
    Step(3);
    auto& inverter = *selling.GetComponent<ActivatorComponent>()->Activator.Controller->As<NotActivatorController>();
    inverter.Child->As<ManualActivatorController>()->SetState(true);
    Step(3);
    EXPECT_FALSE(selling.IsAvailable());
    inverter.Child->As<ManualActivatorController>()->SetState(false);
    kiosk.GetAbility<Hours>()->Enter<Night>();
    Step(3);
    EXPECT_EQ(selling.Reports, "-+-+-");
    EXPECT_EQ(selling.Acts, 3);
}

TEST_F(UnitTest, AFilterFollowsAbilitiesAndUnitsAndKeepsJoinOrder) {
    Kiosk& first = NewKiosk();
    const auto filter = NewFilter<Kiosk>().With<Selling>().Without<Closed>().Build();
    std::string events;
    filter->AddedAction.AddListener(&_holder, [&] { events += '+'; });
    filter->RemovedAction.AddListener(&_holder, [&] { events += '-'; });
    Kiosk& second = NewKiosk();
    Step();
    first.AddAbility<Closed>();
    first.RemoveAbility<Closed>();
    EXPECT_EQ(&*filter->begin(), &second);
    DestroyObjectOf(&second);
    Step();
    EXPECT_EQ(events, "+-+-");
    EXPECT_EQ(filter->Count(), 1u);
}

TEST_F(UnitTest, AnAbilityThatGoesLeavesEveryListAndCache) {
    Kiosk& kiosk = NewKiosk();
    DestroyObjectOf(kiosk.GetAbility<Trade>());  // before it is initialized
    Step();
    EXPECT_EQ(Lifetime::GetList<Trade>().Count(), 1u);
    ASSERT_EQ(kiosk.GetAbility<Trade>(), kiosk.GetAbility<Selling>());
    kiosk.RemoveAbility<Selling>();
    EXPECT_EQ(kiosk.GetAbility<Trade>(), nullptr);
    EXPECT_EQ(Lifetime::GetCached<Trade>(), nullptr);
}

TEST_F(UnitTest, AWalkSkipsNothingWhenItemsComeAndGo) {
    NewKiosk();
    NewKiosk();
    int visits = 0;
    for (Kiosk& kiosk : Lifetime::GetList<Kiosk>()) {
        kiosk.Release();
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
    Wait(2);
    EXPECT_EQ(done, 1);
    timer.Start();
    DestroyObjectOf(&timer);
    Wait(2);
    EXPECT_EQ(done, 1);
}

}  // namespace unit_test
}  // namespace cr
