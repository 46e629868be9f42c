/*
 * Fills the squad for a scouting mission and waits on the player's progress. The first step picks
 * a car and a hero from the inventory; the second listens for windows that start opening and reads
 * the mission from the squad window; the last two await an action of the missions manager through
 * WaitObservable on the processor.
 */
#include "scripting/instructions/scouting_instructions.h"

#include "meta/cars/transport_item.h"
#include "meta/heroes/hero_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/scouting/i_scouting_missions_manager.h"
#include "meta/scouting/scouting_mission_config.h"
#include "meta/scouting/scouting_mission_type.h"
#include "scripting/instructions/instruction_processor_extensions.h"
#include "ui/windows/i_window_manager.h"
#include "windows/scouting/squad_settings_window.h"

namespace cr {

DESCRIBE(PrepareTutorialScoutingMissionInstruction) {}

Routine PrepareTutorialScoutingMissionInstruction::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine PrepareTutorialScoutingMissionInstruction::Act() {
    for (const std::shared_ptr<TransportItem>& car : _inventoryManager->GetAll<TransportItem>()) {
        _scoutingMissionsManager->SelectTransport(car.get());
        break;
    }
    std::shared_ptr<HeroItem> strongest;
    for (const std::shared_ptr<HeroItem>& hero : _inventoryManager->GetAll<HeroItem>()) {
        // Strictly greater, so the first of equals stays: powers 10, 30, 30 select the second
        // hero. The null test lets the first hero in whatever its power.
        if (!strongest || hero->Power() > strongest->Power()) {
            strongest = hero;
        }
    }
    if (strongest) {
        _scoutingMissionsManager->SelectHero(strongest.get());
    }
    co_await NextFrame();
}

DESCRIBE(WaitSelectedScoutingMission) {
    FIELD(difficulty).Required();
}

Routine WaitSelectedScoutingMission::Execute(YieldInstructionProcessor&) {
    return Act();
}

Routine WaitSelectedScoutingMission::Act() {
    // Cleared before listening, so that a match from an earlier run cannot end this one.
    _isSelected = false;
    _disposable.Dispose();
    _windowManager->OnStartOpened()
        .AddListener(this,
                     [this](const Type& type) {
                         if (&type != &SquadSettingsWindow::StaticType()) {
                             return;
                         }
                         const auto* window = _windowManager->TryGetWindow<SquadSettingsWindow>();
                         const ScoutingMissionConfig* mission = window ? window->MissionConfig() : nullptr;
                         // Assigned, not accumulated: a squad window for another difficulty that
                         // starts opening before the flag is next checked sets it back to false. A
                         // missing window or mission counts as no match.
                         _isSelected = mission && mission->Difficulty == difficulty;
                     })
        .AddTo(_disposable);
    co_await Until([this] { return _isSelected; });
    _disposable.Dispose();
}

DESCRIBE(WaitAnyScoutingMissionStart) {}

Routine WaitAnyScoutingMissionStart::Execute(YieldInstructionProcessor& processor) {
    return Act(processor);
}

// Takes a Handle, which the coroutine keeps in its own frame, instead of a reference.
Routine WaitAnyScoutingMissionStart::Act(Handle<YieldInstructionProcessor> processor) {
    co_await InstructionProcessorExtensions::WaitObservable(*processor, _scoutingMissionsManager->MissionStartAction);
}

DESCRIBE(WaitAnyScoutingMissionComplete) {}

Routine WaitAnyScoutingMissionComplete::Execute(YieldInstructionProcessor& processor) {
    return Act(processor);
}

Routine WaitAnyScoutingMissionComplete::Act(Handle<YieldInstructionProcessor> processor) {
    co_await InstructionProcessorExtensions::WaitObservable(*processor,
                                                            _scoutingMissionsManager->MissionCompleteAction);
}

}  // namespace cr
