/*
 * Gives the console its buttons for scouting missions, daily gifts and offers. The gift and offer
 * tabs pass a press on to their managers, while the scouting tab also steps into the mission flow:
 * it listens for mission starts and can overwrite the chance in the new record. "Complete Stage"
 * uses that same path, setting the chance options for its own run and putting them back at the
 * end.
 */
#include "debug/cheats/cheat_tab.h"
#include "meta/gifts/i_daily_gifts_manager.h"
#include "meta/offers/i_offer_manager.h"
#include "meta/offers/offer_config.h"
#include "meta/scouting/i_scouting_missions_manager.h"
#include "meta/scouting/scouting_mission_config.h"
#include "meta/scouting/scouting_squad_data.h"
#include "ui/windows/i_window_manager.h"
#include "windows/gifts/daily_gifts_window.h"

namespace cr {

// Scouting missions: won for sure, finished now, or all forgotten.
class ScoutingCheatTab : public CheatTab {
    REFLECTED(ScoutingCheatTab, CheatTab)

public:
    std::string Name() const override { return "Scouting"; }

    void Initialize() override {
        // This listener is what gives the two chance options their effect. It runs at a mission's
        // start, so a mission already under way keeps the chance it has.
        _scoutingMissionsManager->MissionStartAction.AddListener(this, &ScoutingCheatTab::HandleMissionStart);
        _currentStageProperty =
            AddOption<int>("Current Stage", [this] { return _scoutingMissionsManager->CurrentStage(); });
        _useCustomChanceProperty = AddOption<bool>(
            "Use Custom Chance", [this] { return _useCustomChance; }, [this](bool use) { _useCustomChance = use; });
        _customChanceProperty = AddOption<float>(
            "Custom Chance", [this] { return _customChance; }, [this](float chance) { _customChance = chance; });
        AddButton("Complete Stage", [this] { CompleteStage(); });
        AddButton("Skip", [this] {
            // Held by value, so the loop keeps its own list while finishing missions changes the
            // manager's state.
            const auto missions = _scoutingMissionsManager->GetActiveMissions();
            for (const ScoutingMissionConfig* mission : missions) {
                // Only missions that have progress data are finished; unlike "Complete Stage",
                // nothing is started or paid here.
                if (_scoutingMissionsManager->GetMissionData(mission->Id)) {
                    _scoutingMissionsManager->CompleteMissionProgress(*mission);
                }
            }
        });
        AddButton("Reset Progress", [this] { _scoutingMissionsManager->ResetProgress(); });
        AddButton("Increase Queue Capacity",
                  [this] { _scoutingMissionsManager->IncreaseMaxInProgressMissionsCount(true, 1); });
    }

private:
    // The record is shared, so the new chance is written into the very object the event handed
    // over. With the switch off it is left as it came.
    void HandleMissionStart(const std::shared_ptr<MissionProgressData>& record) {
        if (_useCustomChance) {
            record->Chance = _customChance;
        }
    }

    void CompleteStage() {
        // The entries are remembered because the loop overwrites them. With the switch off and 0.3
        // entered, the loop runs with the switch on and 1.0, and afterwards the tab is back at off
        // and 0.3.
        const bool useCustomChance = _useCustomChance;
        const float customChance = _customChance;
        const auto missions = _scoutingMissionsManager->GetActiveMissions();
        for (const ScoutingMissionConfig* mission : missions) {
            // Both options have to be set before StartMissionProgress, because HandleMissionStart
            // reads them when the start is announced.
            _useCustomChanceProperty->SetValue(true);
            // Only a lower entry is raised; 1.0 or more stays as typed.
            if (_customChance < 1.0f) {
                _customChanceProperty->SetValue(1.0f);
            }
            if (!_scoutingMissionsManager->GetMissionData(mission->Id)) {
                _scoutingMissionsManager->StartMissionProgress(*mission, ScoutingSquadData());
            }
            _scoutingMissionsManager->CompleteMissionProgress(*mission);
            _scoutingMissionsManager->TryTakeReward(*mission, false);
        }
        _useCustomChanceProperty->SetValue(useCustomChance);
        _customChanceProperty->SetValue(customChance);
        // This option has no setter, so nothing else in the tab would tell its display that the
        // stage may have moved on.
        _currentStageProperty->NotifyChanged();
    }

    Injected<IScoutingMissionsManager> _scoutingMissionsManager;
    bool _useCustomChance = false;
    float _customChance = 0;
    ConsoleOption _currentStageProperty;
    ConsoleOption _useCustomChanceProperty;
    ConsoleOption _customChanceProperty;
};

DESCRIBE(ScoutingCheatTab) {}

class DailyGiftsCheatTab : public CheatTab {
    REFLECTED(DailyGiftsCheatTab, CheatTab)

public:
    std::string Name() const override { return "DailyGifts"; }

    void Initialize() override {
        AddButton("DailyGiftsWindow", [this] {
            // While the gifts are not active, a press does nothing.
            if (_dailyGiftsManager->IsActive()) {
                _windowManager->Open<DailyGiftsWindow>();
            }
        });
        AddButton("LastDay", [this] { _dailyGiftsManager->CheatLastDay(); });
        AddButton("NextDay", [this] { _dailyGiftsManager->CheatNextDay(); });
        AddButton("ClearData", [this] { _dailyGiftsManager->CheatClearData(); });
    }

private:
    Injected<IWindowManager> _windowManager;
    Injected<IDailyGiftsManager> _dailyGiftsManager;
};

DESCRIBE(DailyGiftsCheatTab) {}

class OfferCheatTab : public CheatTab {
    REFLECTED(OfferCheatTab, CheatTab)

public:
    std::string Name() const override { return "Offer"; }

    void Initialize() override {
        _config = FindConfig<OfferListConfig>();
        // A missing config becomes an empty list, and the tab then has no buttons. The temporary
        // list lives until the loop ends, and the lambdas keep only the offer pointers taken from
        // it.
        for (const OfferConfig* offer : _config ? _config->List : std::vector<const OfferConfig*>()) {
            AddButton("Open Offer " + offer->Id,
                      [this, offer] { _offerManager->ShowWindowOffer(*offer, CheatsPlacement, nullptr); });
        }
    }

private:
    Injected<IOfferManager> _offerManager;
    const OfferListConfig* _config = nullptr;
};

DESCRIBE(OfferCheatTab) {}

}  // namespace cr
