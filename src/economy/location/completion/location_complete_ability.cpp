/*
 * Waits until the quests are done, then completes the location and opens the window. Activation
 * ties one handler to two signals, a quest reward and a finished load, and the handler tests the
 * quests itself, so it doesn't matter which comes first.
 */
#include "economy/location/completion/location_complete_ability.h"

#include "app/scenes/i_scene_manager.h"
#include "economy/location/completion/i_location_quests.h"
#include "economy/location/i_location_manager.h"
#include "engine/frame/engine.h"
#include "ui/windows/i_window_manager.h"
#include "windows/location/level_complete_window.h"

namespace cr {
namespace {

const ILocationQuests* Quests() {
    return Engine::Current().Services().TryGet<ILocationQuests>();
}

}  // namespace

DESCRIBE(LocationCompleteAbility) {}

void LocationCompleteAbility::OnActivated() {
    const ILocationQuests* quests = Quests();
    if (!quests) {
        return;
    }
    quests->QuestRewardReceivedAction()
        .AddListener(this, &LocationCompleteAbility::OnQuestCompletes)
        .AddTo(_disposable);
    _sceneManager->OnFinishLoadChanged.AddListener(this, &LocationCompleteAbility::OnQuestCompletes).AddTo(_disposable);
}

void LocationCompleteAbility::OnQuestCompletes() {
    const ILocationQuests* quests = Quests();
    if (!quests || !quests->IsAllQuestComplete()) {
        return;
    }
    // Both subscriptions end before the location completes, so a further reward or load cannot
    // open the window again during this activation.
    _disposable.Dispose();
    _locationManager->CompleteCurrentLocation();
    _windowManager->Open<LevelCompleteWindow>();
}

}  // namespace cr
