/*
 * Drives the manager that turns a reward into icons flying to a counter, with a small fly, two
 * currencies and a counter defined in the test. Rewards go in through Fly, and the results are
 * read from the children of the UI layer that the effects are made in. The tests cover an effect's
 * whole run, its reuse by the next reward, rewards that overlap or have no target, and a change of
 * UI root.
 */
#include "windows/effects/ui_particles_manager.h"

#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/graphics/label.h"
#include "support/game_test.h"
#include "ui/effects/reward_anim_point.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "windows/effects/point_to_finish_anim.h"
#include "windows/effects/reward_objects_animation.h"

namespace cr {
namespace {

// A fly of three icons that bursts for half a second and flies for one, and a coin counter that receives it.
class UIParticlesManagerTest : public GameTest {
protected:
    // The flying_resource config is replaced by one that names the test fly and its layer, so the
    // timings below rest on these numbers: 0.5 s of burst and 1 s of flight, 1.5 s in all. The gem
    // exists as a currency, but the counter takes coins alone.
    UIParticlesManagerTest()
        : GameTest({{"configs/flying_resource.jsonc",
                     R"({ "$type": "FlyingResourceConfig", "Template": "@test/fly", "Layer": "fly_effects" })"},
                    {"configs/test_coins.jsonc", R"({ "$assets": {
                        "test_coin": { "$type": "CurrencyConfig", "Guid": "TestCoin",
                                       "Config": [ { "$type": "MainIcon", "Value": "coin" } ] },
                        "test_gem": { "$type": "CurrencyConfig", "Guid": "TestGem" } } })"},
                    {"templates/test/slot.jsonc", R"({ "RectTransform": {},
                        "RewardAnimPoint": { "ValueText": "value", "Icon": "icon" },
                        "children": [ { "name": "icon", "Image": {} }, { "name": "value", "Label": {} } ] })"},
                    {"templates/test/fly.jsonc", R"({ "RectTransform": {},
                        "RewardObjectsAnimation": { "StartMoveTime": 0.5, "MoveTime": 1,
                                                    "RewardObjectsImages": [ "a", "b", "c" ] },
                        "children": [ { "use": "test/slot", "name": "a" }, { "use": "test/slot", "name": "b" },
                                      { "use": "test/slot", "name": "c" } ] })"},
                    {"templates/test/counter.jsonc", R"({ "RectTransform": {}, "position": [300, 900, 0],
                        "PointToFinishAnim": { "RewardTypes": [ { "$type": "CurrencyAmount", "Type": "test_coin" } ] } })"}}) {
    }

    void SetUp() override {
        GameTest::SetUp();
        Service<IUIManager>().OnActivate();
        Play(1);
    }
    static std::shared_ptr<IReward> Coins(double value, std::string_view currency = "test_coin") {
        return std::make_shared<CurrencyAmount>(&GameContent().Get<CurrencyConfig>(std::string(currency)), value);
    }
    static void Fly(std::shared_ptr<IReward> reward) { Service<UIParticlesManager>().SpawnCurrencyAnimation(reward); }
    // The effects made so far under the current UI root.
    static std::vector<RewardObjectsAnimation*> Effects() {
        std::vector<RewardObjectsAnimation*> found;
        const RectTransform& layer =
            Service<IUIManager>().Root()->Layer(&GameContent().Get<UILayerConfig>("fly_effects"));
        // Finished effects stay in the layer as inactive children and are found too, so the size
        // of the result tells how many were made, not how many are flying.
        for (SceneObject* child : layer.GetObject().Children()) {
            found.push_back(child->GetComponent<RewardObjectsAnimation>());
        }
        return found;
    }
    // Counts the slots switched on for this reward, out of the three the fly has.
    static int Shown(const RewardObjectsAnimation& effect) {
        int shown = 0;
        for (const auto& slot : effect.RewardObjects()) {
            shown += slot->GetObject().IsActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(UIParticlesManagerTest, IconsBurstOutFlyToTheCounterAndFreeTheEffectWhenTheLastLands) {
    SceneObject& counter = Instantiate(GameContent().Template("test/counter"));
    Play(1);
    const Vec3 point = counter.GetComponent<PointToFinishAnim>()->Point().Position();

    struct Case {
        double Value;
        int Icons;
        std::string Text;
    };
    // The fly has three icons, so 1000 shows three and 2 shows two, while 0.5 still shows one. In
    // these cases the text is the value held to three with its fraction dropped: +3, +2, +0, +1.
    for (const Case& reward : {Case{1000, 3, "+3"}, Case{2, 2, "+2"}, Case{0.5, 1, "+0"}, Case{1, 1, "+1"}}) {
        Fly(Coins(reward.Value));
        ASSERT_EQ(Effects().size(), 1u) << "a finished effect serves the next reward";
        RewardObjectsAnimation& effect = *Effects()[0];
        EXPECT_TRUE(effect.IsActive());
        EXPECT_EQ(Shown(effect), reward.Icons) << reward.Value;
        EXPECT_EQ(effect.RewardObjects()[0]->ValueText->Text(), reward.Text) << reward.Value;
        // Just short of the 1.5 s a run takes, so the effect must still be active. The 0.3 s that
        // follow carry it past the end; the last case waits 1.3 s and so also checks that the icon
        // stays where it landed.
        PlaySeconds(1.45);
        EXPECT_TRUE(effect.IsActive()) << reward.Value << ": still on its way";
        PlaySeconds(reward.Value == 1 ? 1.3 : 0.3);
        EXPECT_FALSE(effect.IsActive()) << reward.Value;
        EXPECT_FALSE(effect.GetObject().IsActiveSelf());
        EXPECT_NEAR(glm::distance(effect.RewardObjects()[0]->GetTransform().Position(), Vec3(point.x, point.y, 0)), 0,
                    0.5f)
            << reward.Value << ": landed on the counter";
    }
}

TEST_F(UIParticlesManagerTest, RewardsTogetherFlyApartAndNothingFliesWithoutSomewhereToGo) {
    Instantiate(GameContent().Template("test/counter"));
    Play(1);
    Fly(Coins(0));
    Fly(Coins(5, "test_gem"));  // no counter receives gems
    // Neither reward flies, yet one idle effect is there, and the second call made no other.
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_FALSE(Effects()[0]->IsActive());

    // Both come in the same frame. The first can take the idle effect, but it is then busy, so the
    // second needs one of its own.
    Fly(Coins(5));
    Fly(Coins(5));
    ASSERT_EQ(Effects().size(), 2u);
    EXPECT_TRUE(Effects()[0]->IsActive());
    EXPECT_TRUE(Effects()[1]->IsActive());
}

TEST_F(UIParticlesManagerTest, EffectsThatWentWithAnOldUIRootAreNotHandedOut) {
    Instantiate(GameContent().Template("test/counter"));
    Play(1);
    Fly(Coins(5));
    // Twice the length of a run, so the effect is finished and up for reuse when its root is
    // replaced. Effects looks under the new root, so the one found there has to be newly made.
    PlaySeconds(3);
    Service<IUIManager>().OnActivate();  // a new start of gameplay makes a new root
    Play(1);
    Fly(Coins(5));
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_TRUE(Effects()[0]->IsActive());
}

}  // namespace
}  // namespace cr
