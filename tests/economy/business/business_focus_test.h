/*
 * Builds a small playable street from JSON texts held in the code and gives derived tests the
 * helpers to place businesses, raise their levels and read the wallet, the windows and the camera.
 * The constructor hands the texts to the game as a map from path to content, in which the entries
 * of a derived class win over the defaults. SetUp then loads the scene and brings up the UI, after
 * which a test calls Build or BuildRaised. The helpers fetch services, assets and the camera from
 * the running game on each call, so they are of use only once SetUp has run.
 */
#pragma once

#include "app/clock/i_time_manager.h"
#include "economy/business/business.h"
#include "economy/business/business_extensions.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "engine/content/content.h"
#include "engine/scene/scene_graph.h"
#include "support/game_test.h"
#include "support/window_reading.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_test.h"
#include "world/camera/camera_unit.h"
#include "world/camera/camera_zoom_ability.h"

namespace cr {

// A street of 100 by 160 metres with a camera, a construction queue and the businesses of a test, the game's real
// services and the business windows in the catalogue. Cash and gems are the test's own.
//
// The shop is open from the start and costs 100 cash; a level takes 60 seconds and 10 gems skip one whole. The annex
// is open once the shop is built. The stand accrues passive income.
class BusinessFocusTest : public GameTest, protected WindowReading {
protected:
    // The keys under $assets are the names by which the entries refer to each other and by which
    // Cash and Gems find the currencies. Entry i of Levels describes the step from level i to i +
    // 1 and the empty last entry is the top, so the shop can be raised twice (60 s, then 7200 s)
    // and the annex and the stand once. Passive output is per minute: the stand earns 60 cash and
    // 1 gem a minute, and its limit of 3600 s stops it at 3600 cash and 60 gems.
    static constexpr const char* Configs = R"({ "$assets": {
        "test_cash": { "$type": "CurrencyConfig", "Guid": "TestCash", "Config": [ { "$type": "MainIcon", "Value": "icons/cash" } ] },
        "test_gems": { "$type": "CurrencyConfig", "Guid": "TestGems", "Config": [ { "$type": "MainIcon", "Value": "icons/gem" } ] },
        "test_shop": { "$type": "BusinessConfig", "Id": "TestShop", "OnlineConfigId": "TestShop", "LocalizeName": "Shop",
            "Configs": [ { "$type": "MainIcon", "Value": "icons/shop" } ],
            "Parts": [ { "$type": "BusinessUpgradeConfig", "Levels": [
                { "Price": { "List": [ { "Type": "test_cash", "Value": 100 } ] }, "Time": 60,
                  "SkipFromCurrencyPrice": { "Type": "test_gems", "Value": 10 } },
                { "Price": { "List": [ { "Type": "test_cash", "Value": 100 } ] }, "Time": 7200,
                  "SkipFromCurrencyPrice": { "Type": "test_gems", "Value": 10 } },
                {} ] } ] },
        "test_annex": { "$type": "BusinessConfig", "Id": "TestAnnex", "OnlineConfigId": "TestAnnex", "LocalizeName": "Annex",
            "Configs": [ { "$type": "MainIcon", "Value": "icons/home" }, { "$type": "BusinessSmallIcon", "Value": "icons/hat" } ],
            "Parts": [ { "$type": "BusinessUpgradeConfig", "Levels": [
                { "Price": { "List": [ { "Type": "test_cash", "Value": 50 }, { "Type": "test_gems", "Value": 2 } ] },
                  "Time": 90, "Conditions": [ { "$type": "BusinessUpgradeCondition", "BusinessConfig": "test_shop",
                                                "TargetLevel": 1 } ] },
                {} ] } ] },
        "test_stand": { "$type": "BusinessConfig", "Id": "TestStand", "OnlineConfigId": "TestStand", "LocalizeName": "Stand",
            "Configs": [ { "$type": "MainIcon", "Value": "icons/food" } ],
            "Parts": [ { "$type": "BusinessUpgradeConfig", "Levels": [ { "Time": 60 }, {} ] },
                       { "$type": "BusinessPassiveIncomeConfig", "MaximumTime": 3600,
                         "OutputResources": [ { "Type": "test_cash", "Value": 60 }, { "Type": "test_gems", "Value": 1 } ] } ] } } })";

    // MinFocusZoom 6 lies between MinZoom 4 and MaxZoom 10. The eye in the camera template has an
    // OrthographicSize of 10, equal to MaxZoom, so a change to this range has to take the template
    // into account.
    static constexpr const char* CameraConfig = R"({ "$type": "CameraConfig", "MoveSensitivity": 1,
        "ZoomSensitivity": 0.1, "Attenuation": 0.5, "FocusDuration": 0.5, "ZoomBorder": 8, "MinZoom": 4,
        "MinFocusZoom": 6, "MaxZoom": 10, "MaxZoomBounceSpeed": 1, "MaxZoomBounceBorder": 14,
        "ZoomInterpolationSpeed": 60, "DragInterpolationSpeed": 60, "FollowMoveSpeed": 6, "FollowZoomSpeed": 6 })";

    // A reference such as eye:Camera names a child and the component on it. The states list the
    // children whose abilities they hold: idle and drag hold move, pinch holds zoom, so no state
    // here holds both.
    static constexpr const char* Camera = R"({ "CameraUnit": { "Camera": "eye:Camera", "CameraConfig": "camera" },
        "children": [
            { "name": "eye", "position": [0, 10, -10], "rotation": [45, 0, 0], "Camera": { "OrthographicSize": 10, "Far": 100 } },
            { "name": "calculator", "CameraCalculatorAbility": {} }, { "name": "move", "CameraMoveAbility": {} },
            { "name": "zoom", "CameraZoomAbility": {} }, { "name": "active", "CameraActiveAbility": {} },
            { "name": "focus", "CameraFocusAbility": {} }, { "name": "lock", "CameraLockAbility": {} },
            { "name": "states", "CameraStateMachine": {} },
            { "name": "idle", "CameraIdleState": { "abilities": ["move"] } },
            { "name": "drag", "CameraDragState": { "abilities": ["move"] } },
            { "name": "pinch", "CameraZoomState": { "abilities": ["zoom"] } } ] })";

    // A business with its looks, its states and the abilities that a tap needs. Both working states hold the tap on;
    // the active state also holds `held`, a list of more abilities.
    static std::string BusinessTemplate(const std::string& config, const std::string& more = "",
                                        const std::string& held = "") {
        // The config text lands between the quotes of the BusinessConfig value and must be an
        // asset name such as test_shop. The held text goes into the abilities list of the active
        // state and the more text behind the last child, each directly after an existing element,
        // so a non-empty text must start with a comma. A further ability needs both: the stand
        // adds a child named passive and holds it by that name.
        return R"({ "Business": { "BusinessConfig": ")" + config + R"(" }, "children": [
            { "name": "plot", "BusinessRepresentation": {} },
            { "name": "scaffold", "BusinessRepresentation": {} },
            { "name": "building", "BusinessRepresentation": {} },
            { "name": "upgrade", "BusinessUpgradeAbility": {} },
            { "name": "looks", "BusinessRepresentationAbility": { "hiddenRepresentation": "plot:BusinessRepresentation",
                "constructionRepresentation": "scaffold:BusinessRepresentation",
                "activeRepresentation": "building:BusinessRepresentation" } },
            { "name": "tap", "business::TapHandleAbility": {}, "BoxCollider": { "Size": [6, 6, 6] } },
            { "name": "focus", "BusinessFocusAbility": {} },
            { "name": "skip", "BusinessSkipViewAbility": {} },
            { "name": "states", "BusinessHiddenState": { "abilities": [ "looks" ] },
              "BusinessConstructionState": { "abilities": [ "looks", "tap" ] },
              "BusinessActiveState": { "abilities": [ "looks", "upgrade", "tap" )" +
               held + R"( ] },
              "BusinessStateMachine": {} } )" +
               more + "] }";
    }

    // Static, because the constructor calls it to make the argument of the base class, before the
    // base or any member of the object exists.
    static std::map<std::string, std::string> Files(std::map<std::string, std::string> more = {}) {
        // merge moves over only the entries whose key is not in the caller's map yet. A caller
        // that passes templates/test/shop.jsonc therefore replaces the shop and keeps the other
        // default files.
        more.merge(std::map<std::string, std::string>{
            {"configs/test_focus.jsonc", Configs},
            {"configs/camera.jsonc", CameraConfig},
            {"configs/windows.jsonc", R"({ "$type": "WindowsConfig", "Layer": "windows", "Windows": [
                "@ui/windows/business/skip_upgrade", "@ui/windows/business/max_count_building",
                "@ui/windows/business/unlock", "@ui/windows/business/passive_income",
                "@ui/windows/business/panel/upgrade", "@ui/windows/business/panel/conditions" ] })"},
            {"templates/test/camera.jsonc", Camera},
            {"templates/test/shop.jsonc", BusinessTemplate("test_shop")},
            {"templates/test/annex.jsonc", BusinessTemplate("test_annex")},
            {"templates/test/stand.jsonc", BusinessTemplate("test_stand", R"(,
                { "name": "passive", "BusinessPassiveIncomeAbility": {} } )",
                                                            R"(, "passive")")},
            {"templates/test/street.jsonc",
             R"({ "rotation": [0, 45, 0], "GameUnit": {}, "children": [ { "name": "bounds",
                "TestLocationBounds": { "xMin": -50, "xMax": 50, "zMin": -80, "zMax": 80 } } ] })"},
            {"scenes/test_street.jsonc", R"({ "children": [
                { "use": "test/street", "name": "street" },
                { "name": "location", "LocationUnit": { "Config": "old_quarter" }, "children": [
                  { "name": "queue", "LocationConstructionQueueAbility": {} } ] },
                { "use": "test/camera", "name": "camera" } ] })"},
            {"texts/english/test_focus.jsonc", R"({ "Areas_Business/Shop": "Shop", "Areas_Business/Annex": "Annex",
                "Areas_Business/Stand": "Stand" })"}});
        return more;
    }

    explicit BusinessFocusTest(std::map<std::string, std::string> more = {}) : GameTest(Files(std::move(more))) {}

    // The base class goes first because the calls after it use the services of the running game.
    // The two frames at the end let the scene and the UI go through their first updates before the
    // test body starts.
    void SetUp() override {
        GameTest::SetUp();
        Scenes().LoadNow("test_street");
        Service<IUIManager>().OnActivate();
        Service<IWindowManager>().Initialize();
        Play(2);
    }

    // A business of the street, standing at a point of the ground.
    static Business& Build(std::string_view name, Vec3 position = Vec3(0)) {
        // The name is the bare template name, such as shop; the folder is added here. It is turned
        // into a string first because a string_view cannot be joined to a string with a plus in
        // the usual standards. No frame is played, so a caller that wants to use abilities or the
        // state has to play some first, as BuildRaised does.
        Business& business =
            Instantiate(*GameContent().Template(std::string("test/") + std::string(name)).GetComponent<Business>());
        business.GetTransform().SetPosition(position);
        return business;
    }
    // Built `level` times for nothing, and standing with its state decided.
    Business& BuildRaised(std::string_view name, int level, Vec3 position = Vec3(0)) {
        Business& business = Build(name, position);
        auto& upgrade = *business.GetAbility<BusinessUpgradeAbility>();
        // Gives the abilities time to initialize and the state machine time to decide before the
        // first upgrade. With level 0 the loop is skipped and this is all that happens.
        PlaySeconds(0.2);
        // The balance is remembered here and put back after the loop, so whatever the upgrades
        // take in cash does not disturb the amount that a test has set.
        const double cash = Wallet().GetCurrency(Cash());
        for (int i = 0; i < level; ++i) {
            upgrade.UpgradeBusiness(false);
            // Setting the upgrade time to 0 ends the construction without waiting, which for the
            // shop's second step would take 7200 s. The 0.2 s after it let the business leave the
            // construction before the next upgrade begins.
            upgrade.ResetUpgradeTime(0);
            PlaySeconds(0.2);
        }
        Wallet().SetCurrency(Cash(), cash, true);
        return business;
    }

    // The wallet is addressed by a pointer to the currency's config, so these pointers serve both
    // as its keys and for comparing currencies.
    static const CurrencyConfig* Cash() { return &GameContent().Get<CurrencyConfig>("test_cash"); }
    static const CurrencyConfig* Gems() { return &GameContent().Get<CurrencyConfig>("test_gems"); }
    static IWalletManager& Wallet() { return Service<IWalletManager>(); }
    static IWindowManager& Windows() { return Service<IWindowManager>(); }
    // The search result is dereferenced at once, so a scene with a camera must be loaded, which
    // SetUp does.
    static CameraUnit& CameraOf() { return *Scenes().FindComponent<CameraUnit>(); }
    static float Zoom() { return CameraExtensions::GetZoom(&CameraOf()); }
};

}  // namespace cr
