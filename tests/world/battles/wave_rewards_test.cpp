/*
 * Checks what the player gets from a wave: cash for each death of a rival, and a pointer over the
 * first reward chest. The tests act through health and chest objects and read the results from the
 * wallet, the pointer's alpha and the saved progress. The UI has to be started before any of this,
 * which SetUp does once and a test must do again after Restart.
 */
#include "app/saves/i_progress_manager.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/canvas_group.h"
#include "engine/content/content.h"
#include "support/game_test.h"
#include "ui/overlays/floating_canvas.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/windows/i_window_manager.h"
#include "ui/windows/settings/settings_window.h"
#include "world/battles/reward_attack_floating_view.h"
#include "world/characters/character.h"
#include "world/characters/health/health_ability.h"
#include "world/characters/health/reward_on_death_ability.h"
#include "world/events/rewards/reward_container.h"

namespace cr {
namespace {

// A rival worth 25 cash each time he goes down, whom a heal can bring back.
const char* const BountyRival = R"({ "Character": {}, "children": [
    { "name": "stats", "StatsContainerAbility": {}, "children": [
        { "StatElement": { "Config": "health", "Stat": { "BaseValue": 10 } } } ] },
    { "name": "health", "HealthAbility": { "HealthConfig": "health" } },
    { "name": "death", "DeathAbility": {} },
    { "name": "bounty", "RewardOnDeathAbility": {
        "reward": { "$type": "CurrencyAmount", "Type": "cash", "Value": 25 } } } ] })";

class WaveRewardsTest : public GameTest {
protected:
    WaveRewardsTest() : GameTest({{"templates/test/bounty_rival.jsonc", BountyRival}}) {}

    void SetUp() override {
        GameTest::SetUp();
        // Comes after the base SetUp, since it asks for services and plays the game.
        StartUI();
    }
    void StartUI() {
        Service<IUIManager>().OnActivate();
        Service<IWindowManager>().Initialize();
        Play(1);
    }
    static double Cash() { return Service<IWalletManager>().GetCurrency(&GameContent().Get<CurrencyConfig>("cash")); }
    static RewardContainer& DropChest() {
        RewardContainer& chest =
            Instantiate(*GameContent().Template("battles/reward_chest").GetComponent<RewardContainer>());
        return chest;
    }
    // 1 means the pointer is visible and 0 that it is hidden, whether for now or for good;
    // PointerShown tells these two apart.
    static float PointerAlpha() {
        return Service<IUIManager>().Root()->TutorialWorldPointer->GetComponent<CanvasGroup>()->Alpha();
    }
    // Reads the saved record, not the view, so it also tells what a restarted game will know.
    static bool PointerShown() {
        return Service<IProgressManager>().Get<RewardAttackFloatingView::PersistentData>("AttackPointer")->PointerShown;
    }
};

TEST_F(WaveRewardsTest, EveryDeathPaysTheBountyWithoutAWindow) {
    Character& rival = Instantiate(*GameContent().Template("test/bounty_rival").GetComponent<Character>());
    Play(1);
    auto& health = *rival.GetAbility<HealthAbility>();
    const double before = Cash();
    // 20 damage against 10 health is more than enough to bring him down.
    health.Damage({.Amount = 20});
    Play(1);
    EXPECT_DOUBLE_EQ(Cash() - before, 25);
    EXPECT_FALSE(Service<IWindowManager>().IsOpenAny());
    // The heal revives him and the next blow kills him again with no play in between, so the
    // second death must be counted by itself: 25 + 25 = 50.
    health.Heal({.Amount = 10});
    health.Damage({.Amount = 20});
    Play(1);
    EXPECT_DOUBLE_EQ(Cash() - before, 50);
}

TEST_F(WaveRewardsTest, ThePointerShowsOverTheFirstChestOnlyAndAWindowHidesItForNow) {
    RewardContainer& first = DropChest();
    PlaySeconds(0.5);
    EXPECT_FLOAT_EQ(PointerAlpha(), 1);
    Service<IWindowManager>().Open<SettingsWindow>();
    PlaySeconds(0.5);
    EXPECT_FLOAT_EQ(PointerAlpha(), 0);
    EXPECT_FALSE(PointerShown()) << "hidden, not dismissed";

    // Tapping the chest is what uses up the pointer; the window above only covered it.
    first.OnTap();
    EXPECT_TRUE(PointerShown());
    // The restart keeps the saved progress but needs the UI started anew. The new chest then gets
    // no pointer, although nothing covers it.
    Restart();
    StartUI();
    DropChest();
    PlaySeconds(0.5);
    EXPECT_FLOAT_EQ(PointerAlpha(), 0) << "once in the whole game";
}

}  // namespace
}  // namespace cr
