/*
 * Draws the queue of scouting missions as a set of slots, with a count of missions against allowed
 * places. The panel reads the whole queue again from the missions manager on its first frame and
 * whenever a mission starts, a mission completes or the allowed number changes. A running slot
 * then counts its own seconds down in a task, without asking the manager or the clock again until
 * the next refresh. A slot changes state through Show, which stops that task first.
 */
#include "windows/scouting/marching_panel.h"

#include "app/clock/i_time_manager.h"
#include "app/configs/config_parts.h"
#include "app/formatters/time_formatter.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "meta/cars/transport_item.h"
#include "meta/inventory/i_inventory_manager.h"
#include "meta/scouting/i_scouting_missions_manager.h"
#include "meta/scouting/scouting_mission_config.h"
#include "ui/elements/progress_bar.h"

namespace cr {

DESCRIBE(MarchingBlock) {
    FIELD(emptyObj);
    FIELD(lockObj);
    FIELD(activeObj);
    FIELD(carIcon);
    FIELD(topText);
    FIELD(progressBar);
    FIELD(progressTimerText);
    FIELD(onMissionString);
    FIELD(matchQueueString);
}

DESCRIBE(MarchingPanel) {
    FIELD(countText);
    FIELD(countString);
    FIELD(blocks);
}

// The old countdown has to stop before anything else: it writes to the same bar and counters, so
// it would go on ticking in a slot that is now free, or run beside the new countdown of a
// refreshed one.
void MarchingBlock::Show(bool isEmpty, bool isLocked, bool isActive) {
    _countdown.Stop();
    for (const Handle<SceneObject>& object : emptyObj) {
        object->SetActive(isEmpty);
    }
    for (const Handle<SceneObject>& object : lockObj) {
        object->SetActive(isLocked);
    }
    for (const Handle<SceneObject>& object : activeObj) {
        object->SetActive(isActive);
    }
}

void MarchingBlock::SetActiveState(const Sprite* carSprite, float fullSeconds, int remainingSeconds) {
    Show(false, false, true);
    topText->SetText(onMissionString.ToString());
    carIcon->GetObject().SetActive(carSprite != nullptr);
    carIcon->SetSprite(carSprite);
    _remainingSeconds = remainingSeconds;
    // The fraction is cut, so a full time of 0.5 becomes 0 and takes the branches that avoid
    // dividing by zero.
    _fullSeconds = static_cast<int>(fullSeconds);
    progressBar->SetValue(_fullSeconds > 0 ? static_cast<float>(remainingSeconds) / static_cast<float>(_fullSeconds)
                                           : 0);
    progressTimerText->SetText(TimeFormatter::ToShortTime(static_cast<float>(remainingSeconds)));
    _countdown = Countdown();
}

// Of 60 seconds with 45 left the bar stands at 0.25, and it fills as the time runs out. Zero is
// still drawn, with a full bar, before the loop ends; a mission already past its finish, with a
// negative remainder, never enters it.
Task<> MarchingBlock::Countdown() {
    while (_remainingSeconds >= 0) {
        const float elapsed =
            _fullSeconds > 0 ? 1.0f - static_cast<float>(_remainingSeconds) / static_cast<float>(_fullSeconds) : 1.0f;
        progressBar->SetValue(elapsed);
        progressTimerText->SetText(TimeFormatter::ToShortTime(static_cast<float>(_remainingSeconds)));
        --_remainingSeconds;
        co_await Delay(1);
    }
}

void MarchingBlock::SetEmptyState() {
    Show(true, false, false);
    topText->SetText(matchQueueString.ToString());
}

void MarchingBlock::SetLockedState() {
    Show(false, true, false);
    topText->SetText(matchQueueString.ToString());
}

void MarchingPanel::OnFirstFrame() {
    const auto update = [this](const std::shared_ptr<MissionProgressData>&) { UpdateData(); };
    _scoutingManager->MissionStartAction.AddListener(this, update).AddTo(_disposable);
    _scoutingManager->MissionCompleteAction.AddListener(this, update).AddTo(_disposable);
    // A bought parking place opens a locked slot.
    _scoutingManager->MaxInProgressMissionsCountChangedAction.AddListener(this, &MarchingPanel::UpdateData)
        .AddTo(_disposable);
    // The listeners report later changes alone, so the first state is read here.
    UpdateData();
}

void MarchingPanel::UpdateData() {
    const auto running = _scoutingManager->GetCompletedMissions();
    UpdateCount(static_cast<int>(running.size()), _scoutingManager->MaxInProgressMissionsCount());
    UpdateBlocks(running);
}

void MarchingPanel::UpdateCount(int current, int max) {
    countText->SetText(Format(countString.ToString(), current, max));
}

void MarchingPanel::UpdateBlocks(const std::vector<std::shared_ptr<MissionProgressData>>& missionsInProgress) {
    // With two missions, three places and five blocks, blocks 0 and 1 run, block 2 is free, and 3
    // and 4 are locked.
    const int slots = _scoutingManager->MaxInProgressMissionsCount();
    for (size_t i = 0; i < blocks.size(); ++i) {
        MarchingBlock& block = *blocks[i];
        if (i < missionsInProgress.size()) {
            const MissionProgressData& record = *missionsInProgress[i];
            const ScoutingMissionConfig* mission = _scoutingManager->GetMissionsConfigFromId(record.MissionId);
            const auto car = _inventoryManager->GetItemByInstanceId<TransportItem>(record.SquadData.Transport);
            const auto left = static_cast<int>(
                static_cast<float>((record.FinishTime - _timeManager->CurrentDateTime()).TotalSeconds()));
            // A car no longer found hides the picture, and a mission without a config gets a full
            // time of 0, which the block shows as a full bar.
            block.SetActiveState(car ? car->Config()->Parts.Get<parts::MainIcon>().Value : nullptr,
                                 mission ? mission->TimeToComplete : 0, left);
        } else if (static_cast<int>(i) < slots) {
            block.SetEmptyState();
        } else {
            block.SetLockedState();
        }
    }
}

}  // namespace cr
