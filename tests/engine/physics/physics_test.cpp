/*
 * Casts rays and spheres along +z through a row of colliders and checks which are hit, how far off
 * and in what order. Hits turns each hit into a name and a distance in tenths of a metre, so 9.5
 * reads as 95.
 */
#include "engine/physics/physics.h"

#include "support/engine_test.h"

namespace cr {
namespace {

using testing::ElementsAre;

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        LoadContent({{"scenes/range.jsonc", R"({ "children": [
            { "name": "far", "position": [0, 0, 20], "scale": [2, 1, 1], "SphereCollider": { "Radius": 1 } },
            { "name": "near", "position": [0, 0, 5], "rotation": [0, 90, 0], "BoxCollider": { "Size": [4, 1, 1] } },
            { "name": "trigger", "position": [0, 0, 10], "layer": 3, "BoxCollider": { "IsTrigger": true } },
            { "name": "ignored", "position": [0, 0, 12], "layer": 2, "BoxCollider": {} },
            { "name": "aside", "position": [0, 0, 15], "BoxCollider": { "Center": [1.2, 0, 0] } },
            { "name": "behind", "position": [0, 0, -3], "SphereCollider": {} } ] })"}});
        Scenes().LoadNow("range");
    }

    static std::vector<std::string> Hits(float radius, float distance, CastFilter filter = {}, Vec3 from = Vec3(0)) {
        std::vector<std::string> hits;
        for (const CastHit& hit : System<Physics>().SphereCast({from, WorldForward}, radius, distance, filter)) {
            hits.push_back(hit.Collider->GetObject().Name() + " " + std::to_string(RoundToInt(hit.Distance * 10)));
        }
        return hits;
    }
};

TEST_F(PhysicsTest, CastsGiveEveryHitNearestFirst) {
    // The box of near is turned, so its length of 4 runs along z and begins at 3. The sphere of
    // far takes its largest scale, giving radius 2, and begins at 18. The default filter leaves
    // out layer 2.
    EXPECT_THAT(Hits(0, 100), ElementsAre("near 30", "trigger 95", "far 180"));
    EXPECT_THAT(Hits(0, 9), ElementsAre("near 30"));
    // Each hit comes one metre nearer. The box of aside begins at x = 0.7 and is now met; it
    // counts as grown by the radius on its sides, so its face at 14.5 gives 13.5.
    EXPECT_THAT(Hits(1, 100), ElementsAre("near 20", "trigger 85", "aside 135", "far 170"));
    // A cast that starts inside a collider hits it at distance 0.
    EXPECT_THAT(Hits(0, 100, {}, {0, 0, 21}), ElementsAre("far 0"));
}

TEST_F(PhysicsTest, CastsSkipWhatIsFilteredOrSwitchedOff) {
    // Bits 2 and 3 stand for the layers of ignored and trigger.
    EXPECT_THAT(Hits(0, 100, {.Layers = 0b1100}), ElementsAre("trigger 95", "ignored 115"));
    Scenes().FindObject("near")->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_THAT(Hits(0, 100, {.HitsTriggers = false}), ElementsAre("far 180"));
    // A destroyed collider must leave the casts at once, with no frame stepped.
    Destroy(Scenes().FindObject("far"));
    EXPECT_THAT(Hits(0, 100), ElementsAre("trigger 95"));
}

TEST_F(PhysicsTest, BoundsFollowTheObjectsRotation) {
    const Bounds bounds = Scenes().FindObject("near")->GetComponent<Collider>()->WorldBounds();
    EXPECT_LT(glm::distance(bounds.Max(), Vec3(0.5f, 0.5f, 7)), 0.001f);
}

}  // namespace
}  // namespace cr
