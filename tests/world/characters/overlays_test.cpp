/*
 * Checks the floating signs that characters put on the interface's world layer, and a few small
 * abilities for tapping, turning and fading. The fixture builds one test character that carries
 * them all, and the overlays come from the game's own templates. A test drives an ability
 * directly, plays frames or seconds, and then looks the overlay up by name under the layer, since
 * it is not a child of the character. That is why tests also check that an overlay goes away with
 * its character. Two tests restart the game in another location, where the recovery and strength
 * signs must be missing.
 */
#include "app/analytics/i_analytics_manager.h"
#include "app/saves/i_progress_manager.h"
#include "economy/location/location_manager.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/render/renderer.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "world/characters/cosmetics/rotate_ability.h"
#include "world/characters/cosmetics/tap_handle_character_ability.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/needs/recovery_health_ability.h"
#include "world/characters/overlays/character_overlays.h"
#include "world/characters/overlays/health_bar_floating_canvas.h"
#include "world/characters/view/fade_ability.h"

namespace cr {
namespace {

// A worker with every overlay of the game, on the game's real services, and the game's own overlay templates.
class OverlaysTest : public GameTest {
protected:
    // The base values here are what the tests count on: 100 health makes a blow of 40 leave a bar
    // of 0.6, and a power of 1250 is the text expected on the strength sign. The names of the
    // child objects matter too, as the tests find "gun", "fan" and "body" by them.
    OverlaysTest()
        : GameTest({{"configs/test_overlay_stats.jsonc", R"({ "$assets": {
                        "test_health": { "$type": "StatConfig" }, "test_power": { "$type": "StatConfig" } } })"},
                    {"templates/test/overlaid.jsonc", R"({ "name": "Overlaid", "Character": {}, "children": [
            { "StatsContainerAbility": {}, "children": [
                { "StatElement": { "Config": "test_health", "Stat": { "BaseValue": 100 } } },
                { "StatElement": { "Config": "test_power", "Stat": { "BaseValue": 1250 } } } ] },
            { "HealthAbility": { "HealthConfig": "test_health" } }, { "RecoveryHealthAbility": {} },
            { "name": "head", "position": [0, 2, 0], "WorkProgressFloatingViewAbility": {
                "ViewTemplate": "@ui/overlays/work_progress", "Layer": "world_overlays", "Target": "." } },
            { "name": "recovery", "DamageFloatingViewAbility": { "ViewTemplate": "@ui/overlays/worker_recovery",
              "Layer": "world_overlays", "Target": "." } },
            { "name": "strength", "EnemyAttackViewAbility": { "ViewPrefab": "@ui/overlays/enemy_attack",
              "Layer": "world_overlays", "ViewTarget": "head", "DamageStatConfig": "test_power" } },
            { "name": "profit", "ProfitNumbersAbility": { "ProfitNumbersPrefab": "@ui/overlays/profit",
              "Layer": "world_overlays" } },
            { "name": "tap", "BoxCollider": { "Size": 1 }, "TapHandleCharacterAbility": { "Collider": ".:BoxCollider" } },
            { "name": "turret", "RotateObjectsAbility": { "Objects": ["gun"] }, "children": [ { "name": "gun" } ] },
            { "name": "fan", "RotateObject": { "RotateAxis": [0, 1, 0], "Speed": 90 } },
            { "name": "healthBar", "HealthBarFloatingViewAbility": { "ViewTemplate": "@ui/overlays/health_bar",
              "Layer": "world_overlays", "Target": "head" } },
            { "name": "fade", "FadeAbility": {} },
            { "name": "body", "MeshRenderer": { "Model": { "box": 1 } },
              "MaterialPropertyColorModifier": { "Type": "configs/characters/fade_color" } } ] })"}}) {}

    // The interface is activated and the camera put in place before a character is spawned, so
    // that overlays have a root to hang from and a view to be placed by.
    void SetUp() override {
        GameTest::SetUp();
        Service<IUIManager>().OnActivate();
        Instantiate(GameContent().Template("city/camera"));
        Play(1);
    }
    // The frame played here lets the new character's abilities make their overlays, so tests can
    // look them up right after. The reference is good only until the character is destroyed or the
    // game restarts.
    Character& Spawn() {
        Character& character = Instantiate(*GameContent().Template("test/overlaid").GetComponent<Character>());
        Play(1);
        return character;
    }
    // The index has to be saved before Restart, so that the new run finds it in the stored
    // progress. The interface belongs to the run, so it is activated again as in SetUp. Characters
    // and overlays taken before this call must not be used after it.
    void RestartInLocation(int index) {
        Service<IProgressManager>().TryGet<LocationManager::PersistentData>("Location")->CurrentLocationIndex = index;
        Service<IProgressManager>().Save("Location");
        Restart();
        Service<IUIManager>().OnActivate();
        Play(1);
    }
    // Matches the start of the name, because overlays carry their owner's name behind their own,
    // as in "WorkProgressOverlay_Overlaid(Clone)". Hidden overlays are found as well, and the
    // first match wins. Null means that no child matches or that there is no layer.
    static SceneObject* Overlay(std::string_view name) {
        SceneObject* layer = Service<IUIManager>().Root()->GetObject().Find("WorldOverlays");
        for (SceneObject* child : layer ? layer->Children() : std::vector<SceneObject*>{}) {
            if (child->Name().starts_with(name)) {
                return child;
            }
        }
        return nullptr;
    }

    // Stands for whoever holds an ability on or off or listens to it. The same object must be
    // given when adding and when removing.
    Object _owner;
};

TEST_F(OverlaysTest, TheWorkRingIsNamedAfterItsWorkerAndFillsWhileTheWorkHoldsItOn) {
    Character& worker = Spawn();
    auto& work = *worker.GetAbility<WorkProgressFloatingViewAbility>();
    SceneObject* ring = Overlay("WorkProgressOverlay");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->Name(), "WorkProgressOverlay_Overlaid(Clone)");
    // The ring exists from the start and is merely hidden until an activator comes.
    EXPECT_FALSE(ring->IsActiveSelf());
    work.AddActivator(&_owner);
    work.UpdateProgress(0.25f);
    EXPECT_TRUE(ring->IsActiveSelf());
    EXPECT_FLOAT_EQ(ring->Find("view/fill")->GetComponent<Image>()->FillAmount(), 0.25f);
    PlaySeconds(0.4);
    EXPECT_FLOAT_EQ(ring->Find("view")->GetTransform().LocalScale().x, 1) << "it has popped in";
    work.RemoveActivator(&_owner);
    // One frame after the release the ring is still closing; 0.4 seconds more are enough for it to
    // be hidden.
    Play(1);
    EXPECT_TRUE(ring->IsActiveSelf()) << "it shrinks away before it goes";
    PlaySeconds(0.4);
    EXPECT_FALSE(ring->IsActiveSelf());

    worker.DestroyCharacter();
    Play(2);
    EXPECT_EQ(Overlay("WorkProgressOverlay"), nullptr);
}

TEST_F(OverlaysTest, TheRecoverySignShowsWhileTheWorkerRecoversAndOnlyInTheFirstLocation) {
    Character& worker = Spawn();
    SceneObject* sign = Overlay("WorkerRecoveryOverlay");
    ASSERT_NE(sign, nullptr);
    auto* recovery = worker.GetAbility<RecoveryHealthAbility>();
    recovery->ChangeState(true);
    PlaySeconds(0.5);
    EXPECT_TRUE(sign->IsActiveSelf());
    // Called directly to end the sign while the worker lives on. The overlay object stays, hidden
    // and with "null" in place of its owner's name, which is why the pointer can still be read.
    worker.GetAbility<DamageFloatingViewAbility>()->OnDeactive();
    PlaySeconds(0.5);
    EXPECT_FALSE(sign->IsActiveSelf());
    EXPECT_EQ(sign->Name(), "WorkerRecoveryOverlay_null");

    RestartInLocation(1);
    Character& elsewhere = Spawn();
    Play(1);
    // In the second location the ability itself is missing, not just its sign.
    EXPECT_EQ(elsewhere.GetAbility<DamageFloatingViewAbility>(), nullptr);
    EXPECT_EQ(Overlay("WorkerRecoveryOverlay"), nullptr);
}

TEST_F(OverlaysTest, AnAttackersStrengthShowsInTheFirstLocationOnlyAndGoesWithIt) {
    Character& enemy = Spawn();
    auto* strength = enemy.GetAbility<EnemyAttackViewAbility>();
    SceneObject* pill = Overlay("EnemyAttackOverlay");
    ASSERT_NE(pill, nullptr);
    EXPECT_TRUE(pill->IsActiveSelf());
    EXPECT_EQ(pill->Find("power")->GetComponent<Label>()->Text(), "1250");
    strength->AddDeactivator(&_owner);
    // No frame is played in between, so the sign has to hide within the call itself.
    EXPECT_FALSE(pill->IsActiveSelf());
    enemy.DestroyCharacter();
    // Letting go of the deactivator after the character is destroyed must not bring the sign back.
    strength->RemoveDeactivator(&_owner);
    Play(2);
    EXPECT_EQ(Overlay("EnemyAttackOverlay"), nullptr);

    RestartInLocation(1);
    Spawn();
    EXPECT_EQ(Overlay("EnemyAttackOverlay"), nullptr);
}

TEST_F(OverlaysTest, AProfitRisesOverItsEarnerAndIsGone) {
    Character& worker = Spawn();
    worker.GetAbility<ProfitNumbersAbility>()->Init(40, nullptr);
    Play(1);
    SceneObject* number = Overlay("ProfitNumber");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Find("text")->GetComponent<Label>()->Text(), "40");
    PlaySeconds(3);
    EXPECT_EQ(Overlay("ProfitNumber"), nullptr);
}

TEST_F(OverlaysTest, TapsCountOnlyWhileTheAbilityIsOnAndPartsTurnAndSpin) {
    Character& character = Spawn();
    auto& tap = *character.GetAbility<TapHandleCharacterAbility>();
    int taps = 0;
    tap.OnTapHandled.AddListener(&_owner, [&] { ++taps; });
    // The tap is sent straight to the ability, without pointer or collider. The first one counts,
    // the second comes while the ability is held off, so the total stays at 1.
    tap.OnTap();
    tap.AddDeactivator(&_owner);
    tap.OnTap();
    EXPECT_EQ(taps, 1);

    Transform& gun = character.GetObject().Find("gun")->GetTransform();
    // Rotate is asked again on each frame, as a part turns step by step towards its direction.
    // After 120 frames the dot product must be within 0.001 of 1, which is less than 3 degrees
    // off.
    for (int frame = 0; frame < 120; ++frame) {
        character.GetAbility<RotateObjectsAbility>()->Rotate({1, 0, 0});
        Play(1);
    }
    EXPECT_NEAR(glm::dot(gun.Forward(), Vec3(1, 0, 0)), 1, 1e-3);
    const Quat before = character.GetObject().Find("fan")->GetTransform().Rotation();
    PlaySeconds(1);
    // The inverse of the earlier rotation leaves just the turn made in that second: at a speed of
    // 90 it is 90 degrees, give or take one.
    EXPECT_NEAR(
        glm::degrees(glm::angle(glm::inverse(before) * character.GetObject().Find("fan")->GetTransform().Rotation())),
        90, 1);
}

TEST_F(OverlaysTest, AFadeReplacesItsOwnRequestAndKnowsTheModelsOwnAlpha) {
    Character& character = Spawn();
    auto& fade = *character.GetAbility<FadeAbility>();
    Renderer& body = *character.GetObject().Find("body")->GetComponent<Renderer>();
    fade.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(body.Overrides().GetColor("_Color").a, 0.5f);
    // If requests piled up instead of replacing each other, 0.5 times 1 would still read 0.5 here.
    fade.SetAlpha(1);
    EXPECT_FLOAT_EQ(body.Overrides().GetColor("_Color").a, 1);
    EXPECT_FLOAT_EQ(fade.GetAlpha(), 1);
}

TEST_F(OverlaysTest, AHealthBarDropsAtOnceItsTrailFollowsAMomentLaterAndItGoesWithTheFighter) {
    Character& fighter = Spawn();
    HealthBarFloatingCanvas* view = fighter.GetAbility<HealthBarFloatingViewAbility>()->Instance();
    ASSERT_NE(view, nullptr);
    const Image& bar = *view->GetObject().Find("track/bar")->GetComponent<Image>();
    const Image& trail = *view->GetObject().Find("track/trail")->GetComponent<Image>();
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1);
    EXPECT_FALSE(view->GetObject().Find("level")->IsActiveSelf());  // a fighter of no level tells none

    fighter.GetAbility<HealthAbility>()->Damage({.Amount = 40});
    // 100 less 40 leaves 60, and the bar shows 0.6 before a frame is played. The trail still
    // stands at 1 after 0.2 seconds and has caught up by 0.6 seconds.
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.6f);
    PlaySeconds(0.2);
    EXPECT_FLOAT_EQ(trail.FillAmount(), 1);
    PlaySeconds(0.4);
    EXPECT_FLOAT_EQ(trail.FillAmount(), 0.6f);
    EXPECT_TRUE(view->GetObject().IsActiveSelf());

    // More than the 60 health left, so the fighter falls and the bar is hidden within the same
    // call.
    fighter.GetAbility<HealthAbility>()->Damage({.Amount = 100});
    EXPECT_FALSE(view->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace cr
