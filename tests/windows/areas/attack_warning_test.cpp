/*
 * Plays a location's storage waves through game time and checks what follows their clock: the
 * warning window, the HUD countdown, the conditions on the battle and the scripted instructions.
 * Place comes first in a test, since it fills the location handle that Battle reads; ShowHud
 * follows where a test looks at windows or the panel. Tests then advance time with Play and
 * PlaySeconds and read the state back from the battle, the window or the panel.
 */
#include "app/formatters/time_formatter.h"
#include "app/saves/i_progress_manager.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/location/location_unit.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/content/content.h"
#include "scripting/instructions/external_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor.h"
#include "support/game_test.h"
#include "ui/elements/progress_bar.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "ui/windows/i_window_manager.h"
#include "windows/areas/attack_warning_window.h"
#include "windows/areas/battle_panels.h"
#include "world/battles/battle_conditions.h"
#include "world/battles/storage_battle_ability.h"

namespace cr {
namespace {

// Storage waves every 100 s against a shop that is not built, so that the warning comes after 40 s and no wave
// ever starts; and a location without storage waves.
const char* const WarningContent = R"({ "$assets": {
    "test_storage_battle": { "$type": "BattleConfig", "BattleEnable": true, "EnemyGroup": "configs/characters/enemies",
        "MinWaveCooldown": 100, "MaxWaveCooldown": 100, "DefaultWave": "default_wave", "RaidWave": "raid_wave",
        "PowerFromLevel": [10] },
    "test_warned_shop": { "$type": "BusinessConfig", "Id": "TestWarnedShop", "Parts": [
        { "$type": "BusinessUpgradeConfig", "Levels": [ {}, {} ] } ] },
    "test_warning_step": { "$type": "ExternalYieldInstructionConfig",
        "Instruction": { "$type": "OpenAttackWarningWindowInstruction" } },
    "test_hold_waves": { "$type": "ExternalYieldInstructionConfig", "Instruction": { "$type": "DeactivateAttack" } },
    "test_free_waves": { "$type": "ExternalYieldInstructionConfig", "Instruction": { "$type": "ActivateAttack" } },
    "test_wait_wave_end": { "$type": "ExternalYieldInstructionConfig", "Instruction": { "$type": "WaitFinishAttack" } },
    "test_wait_no_wave": { "$type": "ExternalYieldInstructionConfig", "Instruction": { "$type": "WaitBattleComplete" } },
    "test_wipe_wave": { "$type": "ExternalYieldInstructionConfig", "Instruction": { "$type": "ForceStopAttack" } } } })";

const char* const WarnedShop = R"({ "Business": { "BusinessConfig": "test_warned_shop" }, "children": [
    { "name": "upgrade", "BusinessUpgradeAbility": {} },
    { "name": "workers", "BusinessWorkersAssignAbility": { "interactableType": "work_place" } } ] })";

std::string WarnedLocation(bool hasStorageWaves) {
    // The waves entry ends with its own comma, so the children list stays well formed when the
    // entry is left out and "reward" stands alone.
    const std::string waves = R"({ "name": "waves", "StorageBattleAbility": { "battleConfig": "test_storage_battle",
        "healthStatConfig": "health", "powerStatConfig": "damage", "businessAttackTargetAbility": "@battles/attack_target",
        "possibleRewardPoints": ["reward"] } },)";
    return R"({ "LocationUnit": { "Config": "configs/locations/old_quarter" }, "children": [ )" +
           (hasStorageWaves ? waves : std::string()) + R"({ "name": "reward" } ] })";
}

class AttackWarningTest : public GameTest {
protected:
    AttackWarningTest()
        : GameTest({{"configs/test_warning.jsonc", WarningContent},
                    {"templates/test/warned_shop.jsonc", WarnedShop},
                    {"templates/test/warned_location.jsonc", WarnedLocation(true)},
                    {"templates/test/quiet_location.jsonc", WarnedLocation(false)}}) {}

    // Shop level 0 leaves the shop unbuilt, so no wave starts by itself; the tests that call
    // StartAttack pass 1. The level is saved before the shop is instantiated, under the id from
    // its BusinessConfig.
    void Place(std::string_view location, int shopLevel = 0) {
        auto record = std::make_shared<BusinessUpgradeAbility::PersistentData>();
        record->Level = shopLevel;
        Service<IProgressManager>().Set("Location/Businesses/TestWarnedShop/Upgrade", record);
        Instantiate(GameContent().Template("test/warned_shop"));
        _location = Instantiate(*GameContent().Template("test/" + std::string(location)).GetComponent<LocationUnit>());
        Play(1);
    }
    // The HUD, with its panels, comes after the location here.
    void ShowHud() {
        Service<IUIManager>().OnActivate();
        Service<IWindowManager>().Initialize();
        Play(2);
    }
    // Goes through the UI root, so ShowHud has to run first. The result is null when the HUD has
    // no such panel, as with the quiet location.
    static SceneObject* Panel() { return Service<IUIManager>().Root()->GetObject().Find("storageTimer"); }
    // Null while no warning is open. The tests ask again after time has passed instead of keeping
    // the pointer, because the window closes by itself.
    static AttackWarningWindow* Warning() { return Service<IWindowManager>().TryGetWindow<AttackWarningWindow>(); }
    // For "warned_location" alone: the quiet one carries no StorageBattleAbility to refer to.
    StorageBattleAbility& Battle() const { return *_location->GetAbility<StorageBattleAbility>(); }

    Handle<LocationUnit> _location;
};

TEST_F(AttackWarningTest, AMinuteBeforeTheWaveTheWarningOpensAndShrinksIntoTheCountdown) {
    Place("warned_location");
    ShowHud();
    SceneObject& timer = *Panel()->Find("attackTimer");
    // The warning is due at 100 - 60 = 40 s. The clock stops just short of that and then moves one
    // frame at a time, so the test catches the window fresh, while its close button is still
    // locked.
    PlaySeconds(39.5);
    EXPECT_EQ(Warning(), nullptr);
    for (int frame = 0; frame < 60 && !Warning(); ++frame) {
        Play(1);
    }
    ASSERT_NE(Warning(), nullptr) << "the location was there before the HUD, and the warning opens all the same";
    EXPECT_TRUE(Battle().IsWaitBattle());
    EXPECT_FALSE(timer.IsActiveSelf());
    const Button& close = *Warning()->CloseButtons().front();
    EXPECT_FALSE(close.IsInteractable()) << "not closable at first";
    PlaySeconds(0.8);
    EXPECT_TRUE(close.IsInteractable());
    EXPECT_FLOAT_EQ(Warning()->GetObject().Find("parent/leftRedFlag")->GetComponent<Image>()->FillAmount(), 1);

    // Nobody presses the close button: 0.8 + 3 seconds after opening, the warning has gone by
    // itself and the countdown has taken its place.
    PlaySeconds(3);
    EXPECT_EQ(Warning(), nullptr);
    EXPECT_TRUE(timer.IsActiveSelf());
    // Read from the battle after the last step, so it matches what the HUD shows now. With the
    // clock near 44 of 100, about 56 seconds are left and the bar stands near 0.44.
    const float left = Battle().TargetWaveTimer - Battle().CurrentWaveTimer;
    EXPECT_EQ(timer.Find("row/time")->GetComponent<Label>()->Text(), "Raid: " + TimeFormatter::ToFloatMinutes(left));
    EXPECT_FLOAT_EQ(timer.Find("bar")->GetComponent<ProgressBar>()->Value(),
                    Battle().CurrentWaveTimer / Battle().TargetWaveTimer);
}

TEST_F(AttackWarningTest, ARaidThatStartsWhileTheWarningShowsKeepsTheCountdownHidden) {
    Place("warned_location", 1);
    ShowHud();
    PlaySeconds(39.5);
    for (int frame = 0; frame < 60 && !Warning(); ++frame) {
        Play(1);
    }
    ASSERT_NE(Warning(), nullptr);
    // Started by hand, as the clock would need about another 60 seconds to get there.
    Battle().StartAttack();
    Play(2);
    EXPECT_TRUE(Battle().BattleActive());
    // Long enough for an untouched warning to close. In the test above that reveals the countdown;
    // here the running wave keeps it hidden.
    PlaySeconds(4);
    EXPECT_EQ(Warning(), nullptr);
    EXPECT_FALSE(Panel()->Find("attackTimer")->IsActiveSelf());
}

// What a feature asks of the waves: the warning is up, then the wave is on, and each change calls back.
TEST_F(AttackWarningTest, TheWaveRulesFollowTheWarningAndTheWave) {
    Place("warned_location", 1);
    auto warned = std::make_shared<BattlePreActiveCondition>();
    auto fighting = std::make_shared<BattleActiveCondition>();
    // Both conditions are injected before they take callbacks or are asked for their state.
    Inject(warned);
    Inject(fighting);
    // Both callbacks share this counter by reference, so it is declared before the group and
    // outlives it.
    int calls = 0;
    CompositeDisposable group;
    warned->AddChangeValidCallback([&] { ++calls; }, group);
    fighting->AddChangeValidCallback([&] { ++calls; }, group);
    EXPECT_FALSE(warned->IsValid() || fighting->IsValid());

    // One second past the 40 at which the warning phase begins. ShowHud was not called, so the
    // rules are seen to follow the battle without any window.
    PlaySeconds(41);
    EXPECT_TRUE(warned->IsValid());
    EXPECT_FALSE(fighting->IsValid());
    EXPECT_GE(calls, 1);
    // Taken before the attack, so that the later comparison counts just the calls the wave brings.
    const int beforeWave = calls;
    Battle().StartAttack();
    Play(2);
    EXPECT_TRUE(fighting->IsValid());
    EXPECT_GT(calls, beforeWave);
}

// A lesson holds the waves back: their clock stops, however many times it is held, until it is let go once.
TEST_F(AttackWarningTest, HeldWavesWaitUntilTheyAreLetGo) {
    Place("warned_location");
    auto& processor = SceneObject::Create("scripts").AddComponent<YieldInstructionProcessor>();
    const auto run = [&](std::string_view name) {
        const auto& step = GameContent().Get<ExternalYieldInstructionConfig>(name).Instruction;
        Inject(step);
        processor.Run(step);
        Play(2);
    };
    PlaySeconds(10);
    run("test_hold_waves");
    run("test_hold_waves");
    const float held = Battle().CurrentWaveTimer;
    // Held near 10 s, the clock would otherwise reach about 50 and be in the warning phase, which
    // is why IsWaitBattle must still be false.
    PlaySeconds(40);
    EXPECT_FLOAT_EQ(Battle().CurrentWaveTimer, held);
    EXPECT_FALSE(Battle().IsWaitBattle());
    run("test_free_waves");
    PlaySeconds(40);
    // About 40 seconds are added to the 10, which passes the warning's 40 but not the wave's 100.
    // Asking for 30 leaves room for the frames around the steps.
    EXPECT_GT(Battle().CurrentWaveTimer, held + 30);
    EXPECT_TRUE(Battle().IsWaitBattle());
}

// A lesson sends a wave, waits for its end, and wipes it out; a wait for no battle ends at once without one.
TEST_F(AttackWarningTest, TheWaitsForAWavesEndEndWhenItIsWipedOut) {
    Place("warned_location", 1);
    auto& processor = SceneObject::Create("scripts").AddComponent<YieldInstructionProcessor>();
    // Hands the task back and plays no frames, so the caller can watch the step while it runs.
    const auto run = [&](std::string_view name) {
        const auto& step = GameContent().Get<ExternalYieldInstructionConfig>(name).Instruction;
        Inject(step);
        return processor.Run(step);
    };
    const Task<> idle = run("test_wait_no_wave");
    Play(2);
    EXPECT_TRUE(idle.IsFinished()) << "no wave runs";

    Battle().StartAttack();
    Play(2);
    ASSERT_TRUE(Battle().BattleActive());
    const Task<> end = run("test_wait_wave_end");
    const Task<> noBattle = run("test_wait_no_wave");
    Play(3);
    // Both waits must still be running during the wave; otherwise their end after the wipe would
    // prove nothing.
    EXPECT_TRUE(end.IsRunning() && noBattle.IsRunning());
    run("test_wipe_wave");
    PlaySeconds(3);
    EXPECT_FALSE(Battle().BattleActive());
    EXPECT_TRUE(end.IsFinished());
    EXPECT_TRUE(noBattle.IsFinished());
}

TEST_F(AttackWarningTest, WithoutWavesNoWaveRuleHolds) {
    Place("quiet_location");
    auto warned = std::make_shared<BattlePreActiveCondition>();
    auto fighting = std::make_shared<BattleActiveCondition>();
    Inject(warned);
    Inject(fighting);
    // The same 41 seconds that bring the warning phase in a location with storage waves.
    PlaySeconds(41);
    EXPECT_FALSE(warned->IsValid() || fighting->IsValid());
}

TEST_F(AttackWarningTest, WithoutStorageWavesTheCountdownGoes) {
    Place("quiet_location");
    ShowHud();
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(AttackWarningTest, TheScriptedWarningRevealsNoCountdownAndItsStepEndsAsItOpens) {
    Place("warned_location");
    ShowHud();
    auto& processor = SceneObject::Create("scripts").AddComponent<YieldInstructionProcessor>();
    const auto& step = GameContent().Get<ExternalYieldInstructionConfig>("test_warning_step").Instruction;
    Inject(step);
    const Task<> run = processor.Run(step);
    // The step is over after two frames while the window it opened is still up, so a script does
    // not wait for the warning to close.
    Play(2);
    EXPECT_FALSE(run.IsRunning());
    ASSERT_NE(Warning(), nullptr);
    const Task<> again = processor.Run(step);
    Play(1);
    EXPECT_FALSE(again.IsRunning()) << "an open warning ends the step at once";
    PlaySeconds(4);
    EXPECT_EQ(Warning(), nullptr);
    // The wave clock is just a few seconds in, far from 40, so the closing of a scripted warning
    // leaves the countdown hidden.
    EXPECT_FALSE(Panel()->Find("attackTimer")->IsActiveSelf());
}

}  // namespace
}  // namespace cr
