#pragma once

#include <memory>
#include <vector>

#include "engine/localization/localized_string.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace cr {

class IInventoryManager;
class IScoutingMissionsManagerReadOnly;
class ITimeManager;
class Image;
class Label;
class MissionProgressData;
class ProgressBar;
class Sprite;

// One slot of the mission queue: a running mission with its car, bar and countdown, a free slot, or a locked one.
class MarchingBlock : public Component {
    REFLECTED(MarchingBlock, Component)

public:
    // No sprite hides the car's picture.
    void SetActiveState(const Sprite* carSprite, float fullSeconds, int remainingSeconds);
    void SetEmptyState();
    void SetLockedState();

private:
    void Show(bool isEmpty, bool isLocked, bool isActive);
    Task<> Countdown();

    std::vector<Handle<SceneObject>> emptyObj;
    std::vector<Handle<SceneObject>> lockObj;
    std::vector<Handle<SceneObject>> activeObj;
    Handle<Image> carIcon;
    Handle<Label> topText;
    Handle<ProgressBar> progressBar;
    Handle<Label> progressTimerText;
    LocalizedString onMissionString;
    LocalizedString matchQueueString;
    int _remainingSeconds = 0;
    int _fullSeconds = 0;
    Task<> _countdown;
};

// The running missions, one block a slot of the queue, and how many run of how many may.
class MarchingPanel : public Component {
    REFLECTED(MarchingPanel, Component)

public:
    void UpdateData();
    void UpdateCount(int current, int max);
    // Running missions first, then the free slots, then those that the queue does not reach yet.
    void UpdateBlocks(const std::vector<std::shared_ptr<MissionProgressData>>& missionsInProgress);

private:
    void OnFirstFrame() override;
    void OnDestroyed() override { _disposable.Dispose(); }

    Handle<Label> countText;
    LocalizedString countString;
    std::vector<Handle<MarchingBlock>> blocks;
    Injected<IScoutingMissionsManagerReadOnly> _scoutingManager;
    Injected<IInventoryManager> _inventoryManager;
    Injected<ITimeManager> _timeManager;
    CompositeDisposable _disposable;
};

}  // namespace cr
