/*
 * Checks how guards and an attacked business behave while a storage wave is on, using businesses,
 * a location and guards written inline as JSON. The fixture registers that content, Place sets up
 * the location, the shop and the post, and Employ adds a guard who is tied to the post. One test
 * raises the battle's start and end actions by hand, the other starts a real attack and strikes
 * the mark it leaves. Place has to run first, because Employ uses the post's handle and Battle
 * looks for the location among the registered units.
 */
#include "app/saves/i_progress_manager.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/location/location_unit.h"
#include "engine/content/content.h"
#include "framework/filters/unit_manager.h"
#include "support/game_test.h"
#include "world/battles/business_attack_target_ability.h"
#include "world/battles/business_deffence_zone_ability.h"
#include "world/battles/storage_battle_ability.h"
#include "world/characters/attack/selection_ability.h"
#include "world/characters/behaviours/character_roles.h"

namespace cr {
namespace {

// Storage waves of power 10 every 100 s against a built shop; a guard post whose workers defend; the wave's mark is
// worn down by two blows.
const char* const DefenceContent = R"({ "$assets": {
    "test_defended_battle": { "$type": "BattleConfig", "BattleEnable": true, "EnemyGroup": "configs/characters/enemies",
        "MinWaveCooldown": 100, "MaxWaveCooldown": 100, "DefaultWave": "default_wave", "RaidWave": "raid_wave",
        "PowerFromLevel": [10] },
    "test_defended_shop": { "$type": "BusinessConfig", "Id": "TestDefendedShop", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {} ] } ] },
    "test_guard_post": { "$type": "BusinessConfig", "Id": "TestGuardPost", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {} ] } ] } } })";

// The config is named by its asset key in DefenceContent, while the saved upgrade record goes by
// the Id inside that asset, TestDefendedShop. A rename has to keep both links.
const char* const DefendedShop = R"({ "Business": { "BusinessConfig": "test_defended_shop" }, "children": [
    { "name": "upgrade", "BusinessUpgradeAbility": {} },
    { "name": "workers", "BusinessWorkersAssignAbility": { "interactableType": "work_place" } } ] })";

// The zone reads the stats "damage" and "health", the same two that the Guard template defines.
const char* const GuardPost = R"({ "Business": { "BusinessConfig": "test_guard_post" }, "position": [20, 0, 0],
    "children": [
    { "name": "upgrade", "BusinessUpgradeAbility": {} },
    { "name": "defence", "BusinessDeffenceZoneAbility": { "damageParameterStatConfig": "damage",
        "healthParameterStatConfig": "health" } } ] })";

// "@test/wave_mark" points to the template that the constructor registers, whereas "reward" and
// "spawn" are names of objects within this same template.
const char* const DefendedLocation = R"({ "children": [
    { "name": "location", "LocationUnit": { "Config": "configs/locations/old_quarter" }, "children": [
        { "name": "waves", "StorageBattleAbility": { "battleConfig": "test_defended_battle",
            "healthStatConfig": "health", "powerStatConfig": "damage",
            "businessAttackTargetAbility": "@test/wave_mark", "possibleRewardPoints": ["reward"] } },
        { "name": "reward" } ] },
    { "name": "battle", "BattleSceneSettings": { "enemySpawnPoints": ["spawn"] }, "children": [
        { "name": "spawn", "position": [-30, 0, 0] } ] } ] })";

// The repeat makes one StatElement for each pair, $item.0 being the stat and $item.1 its base
// value: 100 health and 8 damage. The selection ability has to be here because IsFighting reads
// it.
const char* const Guard = R"({ "Character": {}, "children": [
    { "name": "stats", "StatsContainerAbility": {}, "children": [
        { "repeat": [["health", 100], ["damage", 8]],
          "StatElement": { "Config": "$item.0", "Stat": { "BaseValue": "$item.1" } } } ] },
    { "name": "health", "HealthAbility": { "HealthConfig": "health" } },
    { "name": "role", "CharacterWorkerAbility": {} },
    { "name": "selectable", "SelectableAbility": {} },
    { "name": "selection", "SelectionAbility": {} } ] })";

class StorageDefenceTest : public GameTest {
protected:
    // Each key is a content path, and a template is later asked for without its folder and
    // extension: "templates/test/guard.jsonc" becomes "test/guard".
    StorageDefenceTest()
        : GameTest({{"configs/test_defence.jsonc", DefenceContent},
                    {"templates/test/defended_shop.jsonc", DefendedShop},
                    {"templates/test/guard_post.jsonc", GuardPost},
                    {"templates/test/defended_location.jsonc", DefendedLocation},
                    {"templates/test/guard.jsonc", Guard},
                    {"templates/test/wave_mark.jsonc",
                     R"({ "BusinessAttackTargetAbility": { "isDestroy": true, "health": 2 } })"}}) {}

    // The location comes first, as in a scene; then the built shop and the guard post.
    void Place() {
        // The record is stored before the shop is created, so that the shop finds itself built.
        // The config has two levels, 0 and 1, so Level 1 is its last.
        auto record = std::make_shared<BusinessUpgradeAbility::PersistentData>();
        record->Level = 1;
        Service<IProgressManager>().Set("Location/Businesses/TestDefendedShop/Upgrade", record);
        Instantiate(GameContent().Template("test/defended_location"));
        _shop = Instantiate(*GameContent().Template("test/defended_shop").GetComponent<Business>());
        _post = Instantiate(*GameContent().Template("test/guard_post").GetComponent<Business>());
        Play(1);
    }
    Character& Employ() {
        Character& guard = Instantiate(*GameContent().Template("test/guard").GetComponent<Character>());
        // The callback gets the new ability and sets its employer from _post, so that handle must
        // already be filled.
        guard.AddAbility<CharacterEmployedAbility>([this](CharacterEmployedAbility& job) { job.Business = _post; });
        Play(1);
        return guard;
    }
    // An active selection ability stands for fighting here: it is what lets the tests tell a guard
    // on the attack from one at work.
    static bool IsFighting(const Character& guard) { return guard.GetAbility<SelectionAbility>()->IsActive(); }
    // The ability sits on the child "waves", yet it is reached through the location unit that the
    // unit manager holds.
    static StorageBattleAbility& Battle() { return *Unit<LocationUnit>().GetAbility<StorageBattleAbility>(); }
    template <class T>
    static T& Unit() {
        return *Service<IUnitManager>().Get<T>();
    }

    Handle<Business> _shop;
    Handle<Business> _post;
};

TEST_F(StorageDefenceTest, TheGuardsGoForTheRivalsFromTheStartOfAWaveToItsEnd) {
    Place();
    Character& first = Employ();
    EXPECT_FALSE(IsFighting(first));

    // Raising the action by hand avoids waiting out the 100 s cooldown. Nothing is played before
    // the next check, so the guard has to react within the call itself.
    Battle().BattleStartedAction.Invoke(_shop.Get());
    EXPECT_TRUE(IsFighting(first));
    // One taken on during the wave joins it; one who leaves the post stands down.
    Character& second = Employ();
    EXPECT_TRUE(IsFighting(second));
    // Only the job is taken away; the character stays in the scene, so his selection can still be
    // read afterwards.
    second.RemoveAbility<CharacterEmployedAbility>();
    Play(1);
    EXPECT_FALSE(IsFighting(second));

    // As at the start, no time passes before the check: the guards stand down during the call.
    Battle().BattleEndedAction.Invoke();
    EXPECT_FALSE(IsFighting(first));
    // Taken on after the wave, a guard keeps to his work.
    EXPECT_FALSE(IsFighting(Employ()));
}

TEST_F(StorageDefenceTest, AWavesMarkTakesThePlaceOfAGangCarsSoThatTheRivalCanWreckTheBusiness) {
    Place();
    // A gang car has been shooting at the shop: its mark is never used up.
    _shop->AddAbility(*GameContent().Template("battles/attack_target").GetComponent<BusinessAttackTargetAbility>());
    // The shop already carries the gang car's mark at this point, so the attack has to replace it
    // rather than find the place empty.
    Battle().StartAttack();
    Play(1);
    // An ASSERT, because the blows below mean nothing if no battle has begun.
    ASSERT_TRUE(Battle().BattleActive());

    int wrecks = 0;
    // Declared after wrecks and so destroyed before it: the listener's owner goes while the
    // counter it writes to still exists.
    Object owner;
    // Fetched only after the attack has begun, so this should be the wave's mark with health 2. If
    // the car's mark were still found, two blows would not wreck the shop.
    auto* mark = _shop->GetAbility<BusinessAttackTargetAbility>();
    ASSERT_NE(mark, nullptr);
    mark->BusinessDestroyAction.AddListener(&owner, [&] { ++wrecks; });
    // The first blow takes the mark from 2 to 1 and nothing happens; the second takes it to 0 and
    // reports the wreck once.
    mark->Damage(1);
    EXPECT_EQ(wrecks, 0);
    mark->Damage(1);
    EXPECT_EQ(wrecks, 1);
}

}  // namespace
}  // namespace cr
