#include "meta/cars/i_transport_merge_manager.h"
#include "meta/rewards/settings_take_reward.h"
#include "meta/scouting/parking_place_reward.h"
#include "meta/scouting/scouting_conditions.h"
#include "meta/scouting/scouting_test.h"
#include "ui/root/i_ui_manager.h"
#include "world/garage/garage_parking.h"

namespace cr {
namespace {

// A finished job waits to be collected whatever its chance was; the car's extra reward is paid from a copy, so the
// content's own reward keeps its amount however often it is paid.
TEST_F(ScoutingMissionsManagerTest, AFinishedJobHasARewardAndTheCarsExtraRewardNeverGrows) {
    EXPECT_THAT(Offered(), testing::ElementsAre("Easy", "Wall"));
    HasFinishedScoutingMissionsCondition waiting;
    int calls = 0;
    CompositeDisposable group;
    waiting.AddChangeValidCallback([&] { ++calls; }, group);
    EXPECT_FALSE(waiting.IsValid());
    SendAndFinish(Mission("test_wall"));
    EXPECT_TRUE(waiting.IsValid());
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(Scouting().GetMissionData("Wall")->IsCompleted);
    EXPECT_FALSE(Scouting().GetMissionData("Wall")->IsOverReward);
    EXPECT_TRUE(Scouting().HasReward()) << "a job at a chance of 1 or less is collected too";

    const double before = Cash();
    Scouting().TryTakeReward(Mission("test_wall"), false);
    Play(1);
    EXPECT_DOUBLE_EQ(Cash() - before, 50) << "a lost job pays half its cash and nothing of the car";
    EXPECT_FALSE(Scouting().HasReward());
    EXPECT_THAT(Offered(), testing::ElementsAre("Easy", "Wall")) << "a lost job stays on offer";

    const auto* extra = _van->CurrentEffects()->TryGetExtension<AdditionalRewardExtension>();
    for (int claim = 0; claim < 2; ++claim) {
        const ScoutingMissionConfig& mission = Mission(claim == 0 ? "test_easy" : "test_later");
        SendAndFinish(mission);
        ASSERT_TRUE(Scouting().GetMissionData(mission.Id)->IsWin);
        const double start = Cash();
        Scouting().TryTakeReward(mission, false);
        Play(1);
        const double base = claim == 0 ? 100 : 50;
        // Over a chance of 1 a won job pays a fifth more, and the van's 30 joins the cash.
        EXPECT_DOUBLE_EQ(Cash() - start, base * 1.2 + 30);
        EXPECT_DOUBLE_EQ(extra->Reward->GetValue(), 30);
    }
    EXPECT_DOUBLE_EQ(Mission("test_easy").Rewards[0]->GetValue(), 100);
}

TEST_F(ScoutingMissionsManagerTest, AHeroWithoutACarToSitInChangesNothing) {
    int changes = 0;
    Object listener;
    Scouting().SelectedHeroesChangedAction.AddListener(&listener, [&] { ++changes; });
    Scouting().SelectHero(_hero.get());
    EXPECT_TRUE(Scouting().SelectedSquadData().Heroes.empty());
    EXPECT_EQ(changes, 0);

    Scouting().SelectTransport(_van.get());
    Scouting().SelectHero(_hero.get());
    EXPECT_THAT(Scouting().SelectedSquadData().Heroes, testing::ElementsAre(_hero->InstanceId));
    Scouting().SelectTransport(nullptr);
    EXPECT_TRUE(Scouting().SelectedSquadData().Heroes.empty()) << "without the car its seats go";
    EXPECT_EQ(changes, 2);
}

// Saves that name missions which have left the content lose them: from the offer, which opens its stage again once
// emptied, and from the running jobs.
TEST_F(ScoutingMissionsManagerTest, ARestartForgetsMissionsThatLeftTheContent) {
    SendAndFinish(Mission("test_easy"));
    Scouting().TryTakeReward(Mission("test_easy"), false);
    EXPECT_THAT(Offered(), testing::ElementsAre("Wall"));
    auto saved =
        Service<IProgressManager>().TryGet<ScoutingMissionsManager::PersistentData>(ScoutingMissionsManager::SaveKey);
    ASSERT_NE(saved, nullptr);
    saved->ActiveMissionsIds = {"Gone"};
    auto gone = std::make_shared<MissionProgressData>();
    gone->MissionId = "Gone";
    saved->MissionsInProgress.push_back(gone);
    Service<IProgressManager>().Save(ScoutingMissionsManager::SaveKey);

    Restart();
    Play(1);
    EXPECT_THAT(Offered(), testing::ElementsAre("Easy", "Wall"));
    EXPECT_TRUE(Scouting().GetMissionsInProgress().empty());
    EXPECT_FALSE(Scouting().HasReward());
    Play(1);
}

// A clock that ran ahead for a while left the job ending years from now: it takes its whole time again.
TEST_F(ScoutingMissionsManagerTest, AJobSavedToEndYearsAwayEndsWithinItsOwnTimeFromNow) {
    Scouting().SelectTransport(_van.get());
    Scouting().SelectHero(_hero.get());
    Scouting().StartMissionProgress(Mission("test_easy"), Scouting().SelectedSquadData());
    auto saved =
        Service<IProgressManager>().TryGet<ScoutingMissionsManager::PersistentData>(ScoutingMissionsManager::SaveKey);
    saved->MissionsInProgress.front()->FinishTime = Service<ITimeManager>().CurrentDateTime().AddDays(3652);
    Service<IProgressManager>().Save(ScoutingMissionsManager::SaveKey);

    Restart();
    PlaySeconds(59);
    EXPECT_FALSE(Scouting().GetMissionsInProgress().front()->IsCompleted);
    PlaySeconds(2);
    EXPECT_TRUE(Scouting().GetMissionsInProgress().front()->IsCompleted) << "a mission of 60 seconds";
}

// A number of places outside the limits, as a damaged save may hold, comes back within them, so that the garage has
// parking for each.
TEST_F(ScoutingMissionsManagerTest, ARestartKeepsTheNumberOfPlacesWithinTheLimits) {
    for (const auto& [saved, expected] : {std::pair{-1, 2}, {1'000'000, 3}, {3, 3}}) {
        auto data = Service<IProgressManager>().TryGet<ScoutingMissionsManager::PersistentData>(
            ScoutingMissionsManager::SaveKey);
        ASSERT_NE(data, nullptr);
        data->MaxInProgressMissionsCount = saved;
        Service<IProgressManager>().Save(ScoutingMissionsManager::SaveKey);

        Restart();
        Play(1);
        EXPECT_EQ(Scouting().MaxInProgressMissionsCount(), expected) << saved;
    }
}

// A place granted behind the reward window tells of itself when the window lets it; at the limit it adds nothing.
TEST_F(ScoutingMissionsManagerTest, AParkingPlaceHeldBackRaisesItsEventOnlyWhenCalled) {
    Object listener;
    int changes = 0;
    Scouting().MaxInProgressMissionsCountChangedAction.AddListener(&listener, [&] { ++changes; });
    const auto* config = &GameContent().Get<ParkingPlaceRewardConfig>("parking_place");
    SettingsTakeReward quiet;
    quiet.IsNeedInvokeEvent = false;
    const auto reward = std::make_shared<ParkingPlaceReward>(config, 2.5)->Clone();
    reward->Accept(quiet);
    EXPECT_EQ(Scouting().MaxInProgressMissionsCount(), 3) << "two and a half places round to two, under the limit";
    EXPECT_EQ(changes, 0);
    reward->CallRewardEvent();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(reward->SameAs(std::make_shared<ParkingPlaceReward>(config, 1).get()));
    EXPECT_FALSE(reward->Merge(std::make_shared<ParkingPlaceReward>(config, 1).get()));
}

// A van away on a job is kept out of merges until the job's time is up, reward taken or not; a merge that uses the
// squad's chosen van leaves the squad with the van it makes.
TEST_F(ScoutingMissionsManagerTest, AVanOnAJobStaysOutOfMergesAndAMergedVanKeepsItsPlaceInTheSquad) {
    ITransportMergeManager& merger = Service<ITransportMergeManager>();
    const auto away = Add<TransportItem>("test_van");
    const auto spare = Add<TransportItem>("test_van");
    Scouting().SelectTransport(away.get());
    Scouting().SelectHero(_hero.get());
    Scouting().StartMissionProgress(Mission("test_easy"), Scouting().SelectedSquadData());
    Scouting().ClearSelectedSquad();
    EXPECT_FALSE(merger.HasTransportForMerge());
    EXPECT_EQ(std::ranges::count(merger.GetTransportAvailableForMerge(), away), 0);
    std::shared_ptr<TransportItem> merged;
    EXPECT_FALSE(merger.Merge({_van, away, spare}, merged));

    Scouting().CompleteMissionProgress(Mission("test_easy"));
    ASSERT_TRUE(Scouting().HasReward());
    EXPECT_TRUE(merger.HasTransportForMerge()) << "a finished job frees its van before the reward is taken";

    Scouting().SelectTransport(away.get());
    ASSERT_TRUE(merger.Merge({_van, away, spare}, merged));
    EXPECT_EQ(Scouting().SelectedSquadData().Transport, merged->InstanceId);
    EXPECT_EQ(Scouting().SelectedTransportCapacity(), 2);
}

// A job sent without a car still holds a parking place, with its countdown and no car in it, so that the places
// count the jobs out.
TEST_F(ScoutingMissionsManagerTest, AJobWithoutACarStillHoldsAParkingPlace) {
    GameContent().AddFile("templates/test/garage.jsonc", R"({ "GameUnit": {}, "children": [
        { "name": "parking", "GarageParkingAbility": { "places": [ "p0", "p1" ] } },
        { "use": "city/garage/parking_place", "name": "p0" }, { "use": "city/garage/parking_place", "name": "p1" } ] })");
    Service<IUIManager>().OnActivate();
    SceneObject& garage = Instantiate(GameContent().Template("test/garage"));
    Play(1);
    const auto place = [&](std::string_view name) { return garage.Find(name)->GetComponent<GameUnit>(); };
    ScoutingSquadData walking;
    walking.Heroes = {_hero->InstanceId};
    Scouting().StartMissionProgress(Mission("test_easy"), walking);
    Play(1);
    EXPECT_TRUE(place("p0")->HasAbility<GarageParkingPlaceOccupiedAbility>());
    EXPECT_TRUE(place("p0")->IsActive());
    EXPECT_FALSE(place("p1")->HasAbility<GarageParkingPlaceOccupiedAbility>());

    Scouting().SelectTransport(_van.get());
    Scouting().StartMissionProgress(Mission("test_wall"), Scouting().SelectedSquadData());
    Play(1);
    EXPECT_TRUE(place("p1")->HasAbility<GarageParkingPlaceOccupiedAbility>()) << "the car parks in the next place";
}

}  // namespace
}  // namespace cr
