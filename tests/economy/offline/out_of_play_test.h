#pragma once

#include "app/saves/i_progress_manager.h"
#include "app/scenes/i_scene_manager.h"
#include "economy/business/business.h"
#include "economy/business/producer_content.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/offline/i_out_of_play_manager.h"
#include "economy/wallet/currency_config.h"
#include "engine/content/content.h"
#include "engine/host/files.h"
#include "support/game_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"

namespace cr {

// The game's offline income on rules of its own: counted from 300 seconds, paid for up to 7200 and doubled by an ad
// of a second. With one worker each, the bar earns 2 cash a second, the range 1 lead, and the mint 20 gold, a
// currency that the offline income does not pay.
class OutOfPlayTest : public GameTest {
protected:
    static std::string Content() {
        return R"({ "$assets": {
        "test_cash": { "$type": "CurrencyConfig" },
        "test_lead": { "$type": "CurrencyConfig" },
        "test_gold": { "$type": "CurrencyConfig" },
        "test_income": { "$type": "ParameterTypeConfig", "Id": "TestIncome" },
        "test_cycle": { "$type": "ParameterTypeConfig", "Id": "TestCycle" },
        "test_place": { "$type": "InteractableConfig" },
        "test_lesson": { "$type": "TutorialConfig", "UniqueIdentifier": "test_lesson", "Steps": [
            { "Name": "wait", "Identifier": "wait", "Instruction": { "$type": "WaitSeconds", "Time": 60 } } ] },
        )" + ProducerConfig("test_bar", "TestBar", "test_cash", 10) +
               ",\n" + ProducerConfig("test_range", "TestRange", "test_lead", 5) + ",\n" +
               ProducerConfig("test_mint", "TestMint", "test_gold", 100) + " } }";
    }

    OutOfPlayTest()
        : GameTest({{"configs/test_offline.jsonc", Content()},
                    {"configs/offline.jsonc", R"({ "$type": "OutOfPlayConfig", "BucksCurrency": "test_cash",
                        "BulletsCurrency": "test_lead", "MinTime": 300, "MaxTime": 7200, "AdFactor": 2,
                        "Condition": { "$type": "ManualCondition", "Valid": true } })"},
                    {"configs/ads.jsonc", R"({ "$assets": {
                        "mediation": { "$type": "MediationAdConfig", "RewardedIdentifier": "test_unit" },
                        "house_ads": { "$type": "LocalAdMediationConfig", "Card": "@ui/ads/rewarded_card",
                          "Duration": 1, "MediationDebugger": "@ui/ads/mediation_debugger",
                          "AdContentDebugger": "@ui/ads/ad_content_debugger" } } })"},
                    {"templates/test/bar.jsonc", ProducerTemplate("test_bar", "test_place")},
                    {"templates/test/range.jsonc", ProducerTemplate("test_range", "test_place")},
                    {"templates/test/mint.jsonc", ProducerTemplate("test_mint", "test_place")}}) {}

    void SetUp() override {
        GameTest::SetUp();
        StartLocation();
    }

    // What a location's start does before it asks for the offer.
    void StartLocation() {
        Service<IUIManager>().OnActivate();
        Service<IWindowManager>().Initialize();
        Play(1);
    }
    // The game is quit, stays shut for that long, and starts again on the same saves.
    void Away(double seconds) {
        _game->GetEngine().Quit();
        _host.Advance(Duration::FromSeconds(seconds));
        Restart();
        StartLocation();
    }
    // The game is sent to the background for that long.
    void Paused(double seconds) {
        _game->GetEngine().SetPaused(true);
        _host.Advance(Duration::FromSeconds(seconds));
        _game->GetEngine().SetPaused(false);
        Play(1);
    }

    // A business with one worker, its records first, as a restart finds them.
    Business& Staffed(const std::string& name, const std::string& id) {
        BusinessWorkersAssignAbility::PersistentData staff;
        staff.WorkersCount = 1;
        Service<IProgressManager>().Set("Location/Businesses/" + id + "/Work",
                                        std::make_shared<BusinessWorkersAssignAbility::PersistentData>(staff));
        Business& business = Instantiate(*GameContent().Template("test/" + name).GetComponent<Business>());
        Play(1);
        return business;
    }
    void StaffAll() {
        Staffed("bar", "TestBar");
        Staffed("range", "TestRange");
        Staffed("mint", "TestMint");
    }

    static IOutOfPlayManager& Offline() { return Service<IOutOfPlayManager>(); }
    static IWindowManager& Windows() { return Service<IWindowManager>(); }
    static IWalletManager& Wallet() { return Service<IWalletManager>(); }
    static const CurrencyConfig* Currency(std::string_view name) { return &GameContent().Get<CurrencyConfig>(name); }
    // The time banked in the saved record, which developers' builds write indented.
    double SavedTimeOutOfPlay() const {
        const auto text = ReadFile(_host.DataFolder() / "Saves" / "OutOfPlayManager.json");
        return text ? Json::Parse(*text).At("TimeOutOfPlay").AsNumber() : -1;
    }
};

}  // namespace cr
