/*
 * Checks how living components are listed by type, how a perceiver hears of them, and how
 * activators switch abilities on. Stock and its two subclasses are made and released while lists
 * are read, and Clerk writes each notice down as one letter, so a string shows the exact order.
 * Stand and Serve do the same for abilities: plain Objects serve as activators, and Step lets the
 * engine's systems run. Many checks come straight after a change with no Step between, as lists
 * and notices have to follow at once.
 */
#include <set>

#include "framework/lifetime/lifetime_behaviour.h"
#include "framework/units/active_ability_system.h"
#include "framework/units/passive_system.h"
#include "framework/units/unit.h"
#include "support/engine_test.h"

namespace cr {
namespace lifetime_test {

// Has no tie to LifetimeBehaviour or to reflection, so listing it shows that a list can be asked
// for by a plain interface too.
class ICounted {
public:
    virtual ~ICounted() = default;
};

class Stock : public LifetimeBehaviour, public ICounted {
    REFLECTED(Stock, LifetimeBehaviour)
};
class Crate : public Stock {
    REFLECTED(Crate, Stock)
};
class Barrel : public Stock {
    REFLECTED(Barrel, Stock)
};

// Follows every Stock by itself, and writes down what it hears.
class Clerk : public LifetimeBehaviour, public ILifetimePerceiver<Stock> {
    REFLECTED(Clerk, LifetimeBehaviour)

public:
    std::string Heard;

private:
    void OnConstructed(Stock&) override { Heard += 'c'; }
    void OnInitialized(Stock&) override { Heard += 'i'; }
    void OnDisposed(Stock&) override { Heard += 'd'; }
};

DESCRIBE(Stock) {}
DESCRIBE(Crate) {}
DESCRIBE(Barrel) {}
DESCRIBE(Clerk) {}

// Each component gets a scene object of its own, so releasing one leaves the rest alone.
template <class T>
T& Make() {
    return SceneObject::Create("item").AddComponent<T>();
}

template <class T>
std::vector<const Object*> Walk() {
    std::vector<const Object*> items;
    for (T& item : Lifetime::GetList<T>()) {
        items.push_back(ObjectOf(&item));
    }
    return items;
}

class LifetimeTest : public EngineTest {};

TEST_F(LifetimeTest, ATypeListsItsOwnInstancesFirstThenThoseOfEachSubclass) {
    Crate& crate = Make<Crate>();
    Stock& stock = Make<Stock>();
    Barrel& barrel = Make<Barrel>();
    Crate& secondCrate = Make<Crate>();
    // The crate was made first, yet the Stock comes before it, as the asked type's own instances
    // lead. The two crates then stand together in the order they were made, ahead of the barrel.
    EXPECT_EQ(Walk<Stock>(), (std::vector<const Object*>{&stock, &crate, &secondCrate, &barrel}));
    EXPECT_EQ(Lifetime::GetCached<Stock>(), &stock);
    EXPECT_EQ(Lifetime::GetList<ICounted>().Count(), 4u);
    EXPECT_EQ(Lifetime::GetCached<Barrel>(), &barrel);
    stock.Release();
    EXPECT_EQ(Lifetime::GetCached<Stock>(), &crate);  // a subclass instance, once no own one is left
}

TEST_F(LifetimeTest, AWalkMeetsEveryItemOnceWhileItemsLeaveAndJoin) {
    // Leaving moves the last item of a class into the freed place: the walk must still meet it.
    std::vector<Crate*> crates{&Make<Crate>(), &Make<Crate>(), &Make<Crate>(), &Make<Crate>()};
    Make<Barrel>();
    std::vector<const Object*> met;
    for (Stock& item : Lifetime::GetList<Stock>()) {
        met.push_back(&item);
        // By now the walk has met crates 0, 1 and 2. Releasing two of them moves crate 3 towards
        // the front, to places already passed, where a walk by plain index would miss it.
        if (&item == crates[2]) {
            crates[0]->Release();  // behind the walk
            crates[2]->Release();  // the current one
            Make<Crate>();         // joins the part that the walk has passed
        }
    }
    // Four crates, the barrel and the crate made during the walk give 6. Of these two were
    // released, which leaves 4 in the list.
    EXPECT_EQ(met.size(), 6u);
    EXPECT_EQ(std::set(met.begin(), met.end()).size(), 6u);
    EXPECT_EQ(Lifetime::GetList<Stock>().Count(), 4u);
}

TEST_F(LifetimeTest, APerceiverHearsOfEveryInstanceWithoutRegistering) {
    Make<Crate>();
    Make<Stock>();
    Clerk& clerk = Make<Clerk>();
    EXPECT_EQ(clerk.Heard, "cc");  // on its construction, of those that there are
    Step();                        // the two are initialized, then the clerk, which hears again of both
    EXPECT_EQ(clerk.Heard, "cciiii");
    // No Step comes between making and releasing, so the barrel is never initialized and adds c
    // and d without an i.
    Make<Barrel>().Release();
    EXPECT_EQ(clerk.Heard, "cciiiicd");
    clerk.Release();
    EXPECT_EQ(clerk.Heard, "cciiiicddd");  // it lets go, hearing once of each that there is
    // Made after the clerk let go, so it must leave no letter.
    Make<Barrel>();
    EXPECT_EQ(clerk.Heard, "cciiiicddd");
}

// An active ability is off until an activator holds it on, through the component of the active ability system.
class Stand : public Unit<Stand> {
    REFLECTED(Stand, Unit<Stand>)
};
// Being an active ability, it needs an activator to be on; being a passive one, it acts once a
// frame while on.
class Serve : public Ability<Stand>, public IActiveAbility, public IPassiveAbility {
    REFLECTED(Serve, Ability<Stand>)

public:
    bool Fails = false;
    int Acts = 0;
    void PassiveAct() override {
        // Counted before the throw, so a failing act is counted as well.
        ++Acts;
        if (Fails) {
            throw std::runtime_error("out of change");
        }
    }
};
DESCRIBE(Stand) {}
DESCRIBE(Serve) {}

class ActiveAbilityTest : public EngineTest {
protected:
    ActiveAbilityTest() {
        LoadContent(
            {{"templates/stand.jsonc", R"({ "Stand": {}, "children": [ { "name": "serve", "Serve": {} } ] })"}});
    }

    // Only the addresses matter: they tell one holder from another.
    Object _first, _second;
};

TEST_F(ActiveAbilityTest, TwoActivatorsHoldAnAbilityOnAndEachChangeIsReported) {
    Serve& serve = *Instantiate(*GameContent().Template("stand").GetComponent<Stand>()).GetAbility<Serve>();
    Step();
    ASSERT_NE(Scenes().FindObject("ActiveAbilitySystem"), nullptr);
    auto* component = serve.GetComponent<ActiveComponent>();
    ASSERT_NE(component, nullptr);
    std::string events;
    component->ActivatorAdded.AddListener(&_first, [&](ActiveComponent&, const Object*) { events += '+'; });
    component->ActivatorRemoved.AddListener(&_first, [&](ActiveComponent&, const Object*) { events += '-'; });
    EXPECT_FALSE(serve.IsActive());
    EXPECT_TRUE(serve.IsAvailable());

    ActiveComponentExtensions::AddActivator(serve, &_first);
    // The same activator a second time changes nothing and raises no event, so one removal is
    // enough to take it off again.
    ActiveComponentExtensions::AddActivator(serve, &_first);
    ActiveComponentExtensions::AddActivator(serve, &_second);
    EXPECT_TRUE(ActiveComponentExtensions::RemoveActivator(serve, &_first));
    EXPECT_TRUE(serve.IsActive());
    EXPECT_TRUE(ActiveComponentExtensions::RemoveActivator(serve, &_second));
    // The activator has already gone, so the call returns false and adds no second minus for it.
    EXPECT_FALSE(ActiveComponentExtensions::RemoveActivator(serve, &_second));
    EXPECT_FALSE(serve.IsActive());
    EXPECT_EQ(events, "++--");

    // A deactivator outweighs any activator. IsAvailable asks only whether something holds the
    // ability off, which is why it was true at the start while IsActive was false.
    serve.AddDeactivator(&_first);
    serve.AddActivator(&_second);
    EXPECT_FALSE(serve.IsActive());
    EXPECT_FALSE(serve.IsAvailable());
}

TEST_F(ActiveAbilityTest, AFailingPassiveAbilityLogsEachFrameAndTheOthersGoOn) {
    Serve& failing = *Instantiate(*GameContent().Template("stand").GetComponent<Stand>()).GetAbility<Serve>();
    Serve& working = *Instantiate(*GameContent().Template("stand").GetComponent<Stand>()).GetAbility<Serve>();
    Step();
    failing.Fails = true;
    failing.AddActivator(&_first);
    working.AddActivator(&_first);
    Step(2);
    EXPECT_EQ(working.Acts, 2);
    // Two frames give two equal entries: an ability that throws stays on and is tried again in the
    // next frame, and the throw does not keep the other unit's ability from its two acts.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>(2, "PassiveSystem Custom error: out of change"));
}

}  // namespace lifetime_test
}  // namespace cr
