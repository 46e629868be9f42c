/*
 * Plays a worker's needs out on the real city content: going hungry and eating, being knocked out
 * and healed, and, for another kind of worker, being removed. Each test forces a state through one
 * of the worker's abilities and then plays game time, so the walk and the use of a place come from
 * the game's own logic. WaitForPlaceIn links the two by polling until the worker stands where the
 * test expects him.
 */
#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/upgrade/business_upgrade_config.h"
#include "economy/wallet/currency_config.h"
#include "engine/content/content.h"
#include "framework/filters/unit_manager.h"
#include "support/old_quarter_test.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/interactables/interactable.h"
#include "world/characters/interactables/providers/interactable_providers.h"
#include "world/characters/needs/hunger_ability.h"
#include "world/characters/needs/recovery_health_ability.h"

namespace cr {
namespace {

// The old quarter's streets and businesses as the game has them, with the crew house, the launderette, the canteen
// and the hospital built, and one of the city's workers.
class NeedsContentTest : public OldQuarterTest {
protected:
    void SetUp() override {
        OldQuarterTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(BuildInTurn({"home", "laundromat", "canteen", "hospital"}));
        _worker = Instantiate(*GameContent().Template("people/workers/worker").GetComponent<Character>());
        _worker->SetPosition({-20, 0, -22});
        PlaySeconds(0.5);
    }

    static float Flat(const Vec3& a, const Vec3& b) { return glm::distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }
    // Plays until the worker is at a place of the business and uses it, or the time is up.
    const Interactable* WaitForPlaceIn(const Business& business, double seconds) {
        // Looks first and plays half a second after, so a place already in use is returned at
        // once. With 60 seconds that makes up to 120 looks, and null tells that the time ran out.
        for (double waited = 0; waited < seconds; waited += 0.5) {
            for (const Interactable& place : Service<IUnitManager>().GetUnits<Interactable>()) {
                const Vec3 spot = place.GetObject().Find("spot")->GetTransform().Position();
                // A place that names the worker is not enough: he must also stand within 0.6 of
                // its spot, height left out.
                if (place.Character == _worker && place.GetObject().GetComponentInParent<Business>() == &business &&
                    Flat(spot, _worker->Position()) < 0.6f) {
                    return &place;
                }
            }
            PlaySeconds(0.5);
        }
        return nullptr;
    }

    Handle<Character> _worker;
};

TEST_F(NeedsContentTest, AHungryWorkerWalksIntoTheCanteenEatsAndIsFedForMinutes) {
    auto& hunger = *_worker->GetAbility<HungerAbility>();
    EXPECT_GE(hunger.HungryTime(), 90);
    EXPECT_LE(hunger.HungryTime(), 180);
    // Setting the state spares the test the 90 to 180 seconds checked above.
    hunger.SetState(HungerState::Hungry);
    ASSERT_NE(WaitForPlaceIn(Of("canteen"), 60), nullptr);
    PlaySeconds(9);
    EXPECT_FALSE(HungerExtensions::IsHungry(*_worker));
    EXPECT_LT(hunger.Time(), 5);
    // The provider still points at its place, so it is the empty Character there that shows the
    // place was given up.
    EXPECT_EQ(_worker->GetAbility<EatInteractableProvider>()->Interactable->Character.Get(), nullptr);
}

TEST_F(NeedsContentTest, AKnockedOutWorkerLiesInAHospitalBedUntilItIsHealed) {
    auto& health = *_worker->GetAbility<HealthAbility>();
    // Far more than the 100 health he has once healed, so one blow is enough.
    health.Damage({.Amount = 1000});
    ASSERT_FALSE(health.IsAlive());
    ASSERT_TRUE(_worker->GetAbility<RecoveryHealthAbility>()->IsRecoveryHealth());
    ASSERT_NE(WaitForPlaceIn(Of("hospital"), 60), nullptr);
    PlaySeconds(21);
    EXPECT_TRUE(health.IsAlive());
    EXPECT_EQ(health.Health(), 100);
    EXPECT_FALSE(_worker->GetAbility<RecoveryHealthAbility>()->IsRecoveryHealth());
}

TEST_F(NeedsContentTest, AWorkerOfTheLaterLocationsIsGoneOnceKnockedOut) {
    // Held by a handle, because the object is expected to be gone by the last check and the handle
    // then gives null.
    const Handle<Character> worker =
        Instantiate(*GameContent().Template("people/workers/docks_worker").GetComponent<Character>());
    worker->SetPosition({-20, 0, -22});
    PlaySeconds(0.5);
    worker->GetAbility<HealthAbility>()->Damage({.Amount = 1000});
    PlaySeconds(2.5);
    EXPECT_EQ(worker.Get(), nullptr);
}

}  // namespace
}  // namespace cr
