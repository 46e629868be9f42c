/*
 * Checks how a shop hires workers, gives them spots, pays for their work and lets them go. The
 * shop's numbers come from a sheet, while templates make the shop with its spots and a worker
 * whose behaviours compete by rank. The tests change the wanted count through the assign ability,
 * play short spans of time and then read who employs whom and who holds which spot. Employment and
 * occupation are abilities added to the worker and to the spot, so the helpers read them and treat
 * a missing one as nobody.
 */
#include "economy/business/business_extensions.h"
#include "economy/business/business_sheet_columns.h"
#include "economy/business/income/business_income_config.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/workers/business_interact_config.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/business/workers/contain_interactables_ability.h"
#include "economy/wallet/currency_config.h"
#include "engine/content/content.h"
#include "support/game_test.h"
#include "world/battles/business_attack_target_ability.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/hospital/recovery_health_marker.h"
#include "world/characters/interactables/behaviours/interact_behaviour.h"
#include "world/characters/interactables/interactable.h"
#include "world/characters/interactables/interactable_config.h"
#include "world/characters/interactables/interactable_markers.h"
#include "world/characters/interactables/providers/interactable_providers.h"

namespace cr {
namespace {

// A shop that pays 5 cash a cycle of 2 s, with as many work spots in use as its places parameter gives (1, and 2
// once raised) out of three.
const char* const Configs = R"({ "$assets": {
    "test_sheet": { "$type": "SheetConfig", "TableConfig": "balance", "SheetName": "TestWork" },
    "test_spot": { "$type": "InteractableConfig" },
    "test_post": { "$type": "InteractableConfig" },
    "test_income": { "$type": "ParameterTypeConfig", "Id": "TestIncome" },
    "test_time": { "$type": "ParameterTypeConfig", "Id": "TestTime" },
    "test_places": { "$type": "ParameterTypeConfig", "Id": "TestPlaces" },
    "test_shop": { "$type": "BusinessConfig", "Id": "TestShop", "OnlineConfigSheet": "test_sheet",
        "OnlineConfigId": "TestShop", "Parts": [ { "$type": "BusinessUpgradeConfig" },
        { "$type": "BusinessParameterConfig" }, { "$type": "BusinessIncomeConfig" },
        { "$type": "BusinessInteractConfig" } ] } } })";

// A row with an empty ID goes on with the business above it, and a row with an empty parameter
// name goes on with the parameter above it and adds its next border. Income is 5 on level 0, time
// stays 2, and places are 1 + 1 * level. The head row is an inline variable defined above this
// one, so it is initialised before it is used here.
const std::string Sheet =
    BusinessSheetColumns +
    "TestShop,Shop,,Shop,Shop,,Cash,0,Cash,10,0,Gems,2,,,Income,TestIncome,Income,Income,ArithmeticProgression,5,5,0,"
    "Cash,ArithmeticProgression,10,0,,,,,test_spot,1\n"
    ",,,,,,,1,,,0,,,,,,,,,,,,1,,,,,,,,,test_spot,3\n"
    ",,,,,,,,,,,,,,,Time,TestTime,Time,Time,ArithmeticProgression,2,0,0,Cash,ArithmeticProgression,10,0,,,,,,\n"
    ",,,,,,,,,,,,,,,,,,,,,,1,,,,,,,,,,\n"
    ",,,,,,,,,,,,,,,Places,TestPlaces,Places,Places,ArithmeticProgression,1,1,0,Cash,ArithmeticProgression,10,0,,,,"
    ",,\n"
    ",,,,,,,,,,,,,,,,,,,,,,1,,,,,,,,,,\n";

// The repeat makes spot0, spot1 and spot2. Each loops over a wait of the time parameter and then a
// payment, so the pay comes at the end of a cycle and not at its start. The post only waits, so
// standing there earns nothing.
const char* const ShopTemplate = R"({ "Business": { "BusinessConfig": "test_shop" }, "children": [
    { "name": "parameters", "ParameterContainerAbility": {} },
    { "name": "upgrade", "BusinessUpgradeAbility": {} },
    { "name": "income", "BusinessIncomeAbility": { "AmountParameterType": "test_income",
                                                    "TimeParameterType": "test_time" } },
    { "name": "places", "ContainInteractablesAbility": {} },
    { "name": "placesInUse", "ActivateInteractablesForUpgradeAbility": { "placesParameterType": "test_places" } },
    { "name": "workers", "BusinessWorkersAssignAbility": { "interactableType": "test_spot" } },
    { "name": "states", "BusinessHiddenState": {}, "BusinessConstructionState": {},
      "BusinessActiveState": { "abilities": ["upgrade"] }, "BusinessStateMachine": {} },
    { "repeat": 3, "name": "spot${i}", "Interactable": { "Type": "test_spot" }, "children": [
        { "name": "link", "InteractableBusinessAbility": {} },
        { "name": "task", "CompositeTask": { "loop": true }, "children": [
            { "name": "wait", "WaitTask": { "timeParameterConfig": "test_time" } },
            { "name": "earn", "ExecuteActionsTask": {}, "EarnCurrencyAction": {} } ] } ] },
    { "name": "post", "Interactable": { "Type": "test_post" }, "children": [
        { "name": "link", "InteractableBusinessAbility": {} },
        { "name": "task", "WaitTask": { "timeParameterConfig": "test_time" } } ] } ] })";

// A worker who idles unless it has work or a post to defend; a break, held off by the test, outranks both.
const char* const WorkerTemplate = R"({ "Character": {}, "children": [
    { "name": "marker", "CharacterWorkerAbility": {} },
    { "name": "workPlace", "WorkerInteractableProvider": {} },
    { "name": "post", "DefenceInteractableProvider": {} },
    { "name": "brain", "BehaviourGroupAbility": {}, "children": [
        { "name": "idle", "IdleBehaviour": {} },
        { "name": "work", "InteractBehaviour": { "interactableProvider": "workPlace:WorkerInteractableProvider" },
          "WorkBehaviourActivator": { "interactableConfig": "test_spot" } },
        { "name": "defence", "InteractBehaviour": { "interactableProvider": "post:DefenceInteractableProvider" },
          "DefenceBehaviourActivator": { "interactableConfig": "test_post" } },
        { "name": "break", "IdleBehaviour": {} } ] } ] })";

class BusinessWorkersTest : public GameTest {
protected:
    BusinessWorkersTest()
        : GameTest({{"configs/test_work.jsonc", Configs},
                    {"sheets/TestWork.csv", Sheet},
                    {"templates/test/shop.jsonc", ShopTemplate},
                    {"templates/test/worker.jsonc", WorkerTemplate}}) {}

    // Plays no time, so callers must play a little before they ask for the worker counts.
    static Business& BuildShop() {
        Business& shop = Instantiate(*GameContent().Template("test/shop").GetComponent<Business>());
        return shop;
    }
    // A worker at a distance from the shop, with its break held off by the test.
    Character& Spawn(float distance) {
        Character& worker = Instantiate(*GameContent().Template("test/worker").GetComponent<Character>());
        worker.SetPosition({distance, 0, 0});
        // The break outranks work and defence, so without this a worker would do neither. The same
        // owner must be given to RemoveDeactivator to let the break run.
        Break(worker).AddDeactivator(&_owner);
        return worker;
    }
    static AbilityBase& Break(const Character& worker) {
        return *worker.GetObject().Find("break")->GetComponent<CharacterBehaviour>();
    }
    // A worker has two behaviours of this class, so they are found by the name of their child and
    // not by class.
    static InteractBehaviour& Work(const Character& worker) {
        return *worker.GetObject().Find("work")->GetComponent<InteractBehaviour>();
    }
    static InteractBehaviour& Defence(const Character& worker) {
        return *worker.GetObject().Find("defence")->GetComponent<InteractBehaviour>();
    }
    // Null when the worker has no employment ability, or when the handle in it points to no
    // business.
    static Business* EmployerOf(const Character& worker) {
        const auto* employed = worker.GetAbility<CharacterEmployedAbility>();
        return employed ? employed->Business.Get() : nullptr;
    }
    // The index runs from 0 to 2, after the names that the template's repeat gives.
    static Interactable& Spot(const Business& shop, int index) {
        return *shop.GetObject().Find("spot" + std::to_string(index))->GetComponent<Interactable>();
    }
    static Interactable& Post(const Business& shop) {
        return *shop.GetObject().Find("post")->GetComponent<Interactable>();
    }
    // The holder is whoever the spot's occupied ability names. It can be somebody who has only
    // reserved the place, as the test of the post shows.
    static const Character* HolderOf(const Interactable& spot) {
        const auto* occupied = spot.GetAbility<InteractableOccupiedAbility>();
        return occupied ? occupied->Character.Get() : nullptr;
    }
    static double Cash() { return Service<IWalletManager>().GetCurrency(&GameContent().Get<CurrencyConfig>("cash")); }
    // Level 1 makes the parameter worth 1 + 1 = 2 places. It is set directly, so the shop's own
    // level stays as it is.
    static void RaisePlaces(const Business& shop) {
        shop.GetAbility<ParameterContainerAbility>()->TryGetParameter("TestPlaces")->SetLevel(1);
    }

    // Stands for the test wherever a listener or a deactivator needs an owner. It is a member so
    // that it lives as long as the test runs.
    Object _owner;
};

TEST_F(BusinessWorkersTest, TheSheetGivesEachKindItsCountOnEveryLevel) {
    const auto& config = GameContent().Get<BusinessConfig>("test_shop").GetPart<BusinessInteractConfig>();
    const auto* spot = &GameContent().Get<InteractableConfig>("test_spot");
    // The sheet names only test_spot, so the post is not counted. The list holds one count for
    // each level, 1 on level 0 and 3 on level 1.
    ASSERT_EQ(config.InteractablesCount().size(), 1u);
    EXPECT_THAT(config.InteractablesCount().at(spot), testing::ElementsAre(1, 3));
    // The Require columns of the sheet are empty, so the income needs no resources.
    EXPECT_THAT(GameContent().Get<BusinessConfig>("test_shop").GetPart<BusinessIncomeConfig>().RequiredResources,
                testing::IsEmpty());
}

TEST_F(BusinessWorkersTest, TheShopHiresTheNearestFreeWorkerAndTakesItsCountBackAfterARestart) {
    Business& shop = BuildShop();
    // The far worker is made first, so a shop that hired by order of arrival would pick the wrong
    // one.
    Character& far = Spawn(30);
    Character& near = Spawn(5);
    PlaySeconds(0.3);
    auto& workers = *shop.GetAbility<BusinessWorkersAssignAbility>();
    EXPECT_EQ(workers.MaxWorkersCount(), 1);
    EXPECT_EQ(BusinessExtensions::GetMaxWorkersCount(shop), 1);
    ASSERT_TRUE(workers.CanAddWorker());
    int told = 0;
    workers.OnWorkersCountChanged.AddListener(&_owner, [&] { ++told; });
    workers.IncreaseWorkersCount();
    EXPECT_EQ(EmployerOf(near), &shop);
    EXPECT_EQ(EmployerOf(far), nullptr);
    EXPECT_FALSE(workers.CanAddWorker());
    RaisePlaces(shop);
    EXPECT_EQ(workers.MaxWorkersCount(), 2) << "the places parameter opens a second spot at once";
    workers.IncreaseWorkersCount();
    EXPECT_EQ(EmployerOf(far), &shop);
    EXPECT_EQ(workers.WorkersCount(), 2);
    // One call for each of the two hirings; opening the second place made none.
    EXPECT_EQ(told, 2);

    Restart();
    Business& again = BuildShop();
    PlaySeconds(0.3);
    // After the restart the saved count of 2 is filled by workers as they appear. The third is the
    // nearest at distance 1 but comes last, when both jobs are gone, so distance plays no part
    // here.
    Character& first = Spawn(10);
    Character& second = Spawn(20);
    Character& third = Spawn(1);
    PlaySeconds(0.1);
    EXPECT_EQ(again.GetAbility<BusinessWorkersAssignAbility>()->WorkersCount(), 2);
    EXPECT_EQ(EmployerOf(first), &again) << "workers who turn up are taken back as they come";
    EXPECT_EQ(EmployerOf(second), &again);
    EXPECT_EQ(EmployerOf(third), nullptr);
}

TEST_F(BusinessWorkersTest, LettingOneWorkerGoLeavesTheOthersReplacedWhenTheyAreDestroyed) {
    Business& shop = BuildShop();
    RaisePlaces(shop);
    Character& first = Spawn(1);
    Character& second = Spawn(2);
    const Handle<Character> third = Spawn(3);
    Character& spare = Spawn(4);
    PlaySeconds(0.3);
    auto& workers = *shop.GetAbility<BusinessWorkersAssignAbility>();
    workers.IncreaseWorkersCount();
    workers.IncreaseWorkersCount();
    // There are two places, yet a third worker is hired. Whoever calls this has to ask
    // CanAddWorker first if the places are to be respected.
    workers.IncreaseWorkersCount();
    EXPECT_EQ(EmployerOf(*third), &shop) << "hiring does not test the places";
    workers.ReduceWorkersCount();
    EXPECT_EQ(EmployerOf(*third), nullptr) << "the last one hired goes";
    EXPECT_EQ(workers.WorkersCount(), 2);

    // Destroying a worker does not lower the wanted count of 2, so the shop looks for a
    // replacement. The third is free at distance 3 and the spare at 4, so the third is taken back.
    first.DestroyCharacter();
    PlaySeconds(0.1);
    EXPECT_EQ(EmployerOf(*third), &shop) << "the nearest free worker takes the destroyed one's place";
    EXPECT_EQ(EmployerOf(spare), nullptr);
    EXPECT_EQ(EmployerOf(second), &shop);
    EXPECT_EQ(workers.WorkersCount(), 2);

    workers.ReduceWorkersCount();
    workers.ReduceWorkersCount();
    // Two workers are left and this is the third reduction, so it finds nothing to lower and the
    // count stays at 0 instead of going negative.
    workers.ReduceWorkersCount();
    EXPECT_EQ(workers.WorkersCount(), 0);
    EXPECT_FALSE(workers.CanRemoveWorker());
}

// A worker still in treatment is not free to hire, and a business under attack in the first location keeps its
// workers until the attack ends.
TEST_F(BusinessWorkersTest, AWorkerInTreatmentIsNotHiredAndABusinessUnderAttackKeepsItsWorkers) {
    Business& shop = BuildShop();
    RaisePlaces(shop);
    Character& hurt = Spawn(1);
    Character& well = Spawn(20);
    // The nearer worker is the one in treatment, so the choice of the farther one shows that the
    // marker counts before distance.
    hurt.AddAbility<RecoveryHealthMarker>();
    PlaySeconds(0.3);
    auto& workers = *shop.GetAbility<BusinessWorkersAssignAbility>();
    workers.IncreaseWorkersCount();
    // Nobody is free for this second request, and it is dropped, not kept for later. That is why
    // the treated worker is not hired below until the count is raised again.
    workers.IncreaseWorkersCount();
    EXPECT_EQ(EmployerOf(hurt), nullptr);
    EXPECT_EQ(EmployerOf(well), &shop);
    EXPECT_EQ(workers.WorkersCount(), 1) << "no second free worker to hire";
    ASSERT_TRUE(workers.CanRemoveWorker());

    // The attack is seen at once, with no play in between, while its end is given a moment of
    // play.
    shop.AddAbility<BusinessAttackTargetAbility>();
    EXPECT_FALSE(workers.CanRemoveWorker());
    shop.RemoveAbility<BusinessAttackTargetAbility>();
    PlaySeconds(0.1);
    EXPECT_TRUE(workers.CanRemoveWorker());
    hurt.RemoveAbility<RecoveryHealthMarker>();
    PlaySeconds(0.1);
    EXPECT_EQ(EmployerOf(hurt), nullptr) << "the count asks for one, and it has one";
    workers.IncreaseWorkersCount();
    EXPECT_EQ(EmployerOf(hurt), &shop) << "treated, it is free again";
}

TEST_F(BusinessWorkersTest, AWorkerAtItsSpotEarnsEveryCycle) {
    Business& shop = BuildShop();
    Character& worker = Spawn(1);
    PlaySeconds(0.3);
    // Compares with the cash at hand, so the test does not depend on what the wallet starts with.
    const double before = Cash();
    shop.GetAbility<BusinessWorkersAssignAbility>()->IncreaseWorkersCount();
    PlaySeconds(0.1);
    EXPECT_EQ(HolderOf(Spot(shop, 0)), &worker);
    EXPECT_EQ(Spot(shop, 0).Character, &worker);
    // 1.9 seconds since the hiring is short of the 2 second cycle, so nothing is paid yet. The
    // next 0.2 makes 2.1 and brings the first 5.
    PlaySeconds(1.8);
    EXPECT_EQ(Cash(), before);
    PlaySeconds(0.2);
    EXPECT_EQ(Cash(), before + 5);
    // Now 6.1 seconds have passed, with payments after 2, 4 and 6: three times 5 is 15.
    PlaySeconds(4);
    EXPECT_EQ(Cash(), before + 15);
}

TEST_F(BusinessWorkersTest, AnInterruptedWorkerComesBackToItsSpotOrToAnotherIfItWasTaken) {
    Business& shop = BuildShop();
    // Two places are needed, so that a second spot is open when the first is taken.
    RaisePlaces(shop);
    Character& worker = Spawn(1);
    Character& other = Spawn(2);
    PlaySeconds(0.3);
    auto& workers = *shop.GetAbility<BusinessWorkersAssignAbility>();
    workers.IncreaseWorkersCount();
    PlaySeconds(0.1);
    ASSERT_EQ(HolderOf(Spot(shop, 0)), &worker);

    // Letting the break run interrupts the work, because it outranks it. The worker keeps his job
    // and loses only the spot.
    Break(worker).RemoveDeactivator(&_owner);
    PlaySeconds(0.1);
    EXPECT_EQ(HolderOf(Spot(shop, 0)), nullptr) << "a break ends the work and lets the spot go";
    Break(worker).AddDeactivator(&_owner);
    PlaySeconds(0.1);
    EXPECT_EQ(HolderOf(Spot(shop, 0)), &worker) << "it holds its spot again";
    EXPECT_EQ(Work(worker).Interactable(), &Spot(shop, 0));

    Break(worker).RemoveDeactivator(&_owner);
    PlaySeconds(0.1);
    // The worker is still on his break, so spot 0 is free and goes to the newly hired one.
    workers.IncreaseWorkersCount();
    PlaySeconds(0.1);
    ASSERT_EQ(HolderOf(Spot(shop, 0)), &other);
    Break(worker).AddDeactivator(&_owner);
    PlaySeconds(0.1);
    EXPECT_EQ(HolderOf(Spot(shop, 1)), &worker) << "its spot was taken, so it works at the free one";
    EXPECT_EQ(Work(worker).Interactable(), &Spot(shop, 1));
}

TEST_F(BusinessWorkersTest, ADestroyedWorkerStopsEarningAndItsSpotIsFreeForTheNext) {
    Business& shop = BuildShop();
    Character& worker = Spawn(1);
    Character& next = Spawn(9);
    PlaySeconds(0.3);
    shop.GetAbility<BusinessWorkersAssignAbility>()->IncreaseWorkersCount();
    // Stops halfway through the 2 second cycle, so that time already worked could be carried over
    // by mistake and would show.
    PlaySeconds(1);
    const double before = Cash();
    worker.DestroyCharacter();
    PlaySeconds(0.1);
    EXPECT_EQ(HolderOf(Spot(shop, 0)), &next) << "the next worker is hired and takes the spot";
    // 1.6 seconds after the destruction, the old cycle would have paid had it gone on, since it
    // had about 1 second left. The new worker's cycle needs 2, so no cash may come yet.
    PlaySeconds(1.5);
    EXPECT_EQ(Cash(), before) << "the destroyed worker's cycle was aborted, and the new one starts afresh";
    // 2.2 seconds in all, enough for one full cycle of the new worker.
    PlaySeconds(0.6);
    EXPECT_EQ(Cash(), before + 5);
}

TEST_F(BusinessWorkersTest, AnEmployedWorkerHoldsAUsablePostOfItsEmployerUntilThePostOrTheJobGoes) {
    Business& shop = BuildShop();
    Character& worker = Spawn(1);
    PlaySeconds(0.3);
    auto& workers = *shop.GetAbility<BusinessWorkersAssignAbility>();
    workers.IncreaseWorkersCount();
    PlaySeconds(0.1);
    Interactable& post = Post(shop);
    ASSERT_EQ(HolderOf(Spot(shop, 0)), &worker);
    EXPECT_EQ(HolderOf(post), nullptr) << "a post switched off takes nobody";

    // This ability is what makes a post usable. Adding and removing it plays the threat that comes
    // and goes.
    post.AddAbility<InteractableActiveAbility>();
    PlaySeconds(0.1);
    EXPECT_EQ(HolderOf(post), &worker);
    EXPECT_EQ(Defence(worker).Interactable(), &post);
    EXPECT_EQ(HolderOf(Spot(shop, 0)), nullptr) << "the stand outranks the work";
    // Longer than the post's wait of 2 seconds, so the stand itself has ended and only the usable
    // post keeps him there.
    PlaySeconds(3);
    EXPECT_EQ(HolderOf(post), &worker) << "its stand is over, and it keeps the post while the post is usable";
    post.RemoveAbility<InteractableActiveAbility>();
    PlaySeconds(0.1);
    EXPECT_EQ(HolderOf(post), nullptr);
    EXPECT_EQ(HolderOf(Spot(shop, 0)), &worker) << "back at work";

    // The break now outranks the stand, so the worker does not go to the post, but his provider
    // still claims it for him.
    Break(worker).RemoveDeactivator(&_owner);
    post.AddAbility<InteractableActiveAbility>();
    PlaySeconds(0.1);
    EXPECT_EQ(HolderOf(post), &worker) << "reserved while the break outranks the stand";
    post.RemoveAbility<InteractableActiveAbility>();
    PlaySeconds(0.1);
    EXPECT_EQ(HolderOf(post), nullptr) << "a post never taken up is let go with the threat";

    Break(worker).AddDeactivator(&_owner);
    post.AddAbility<InteractableActiveAbility>();
    PlaySeconds(0.1);
    ASSERT_EQ(HolderOf(post), &worker);
    // He is the only worker, so he is the one let go, while the post is still usable. It is the
    // loss of the job that must free it.
    workers.ReduceWorkersCount();
    PlaySeconds(0.1);
    EXPECT_EQ(EmployerOf(worker), nullptr);
    EXPECT_EQ(HolderOf(post), nullptr) << "a worker let go leaves its post";
    // The provider must forget the post as well, or the worker would still point to a place that
    // he no longer holds.
    EXPECT_EQ(worker.GetAbility<DefenceInteractableProvider>()->Interactable, nullptr);
}

}  // namespace
}  // namespace cr
