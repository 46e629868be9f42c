/*
 * Saves how many workers carry the recovery marker and sends that many back after a load. One
 * filter follows the marked workers, and its changes write the count, save it and raise the event.
 * The other holds the unemployed, unmarked workers from which a restore draws.
 */
#include "world/characters/hospital/recovery_health_manager.h"

#include "app/scenes/i_scene_manager.h"
#include "economy/location/i_location_manager.h"
#include "world/characters/behaviours/character_roles.h"
#include "world/characters/hospital/recovery_health_marker.h"
#include "world/characters/needs/recovery_health_ability.h"

namespace cr {

DESCRIBE(RecoveryHealthManager::PersistentData) {
    FIELD(CharactersRecoveryHealthCount);
}

void RecoveryHealthManager::Initialize() {
    // A repeated call first drops the earlier filters and listeners, so that one change is not
    // handled twice.
    _disposable.Dispose();
    _data.Load("RecoveryHealth");
    _freeWorkers = NewFilter<Character>()
                       .With<CharacterWorkerAbility, RecoveryHealthAbility>()
                       .Without<CharacterEmployedAbility, CharacterDestroyedAbility, RecoveryHealthMarker>()
                       .Build(_disposable);
    _recoveringWorkers = NewFilter<Character>().With<RecoveryHealthAbility, RecoveryHealthMarker>().Build(_disposable);
    _recoveringWorkers->ChangedAction.AddListener(this, &RecoveryHealthManager::OnRecoveryChanged).AddTo(_disposable);
    _sceneManager->OnFinishLoadChanged.AddListener(this, &RecoveryHealthManager::RestoreRecovery).AddTo(_disposable);
}

void RecoveryHealthManager::OnRecoveryChanged() {
    // The count is stored before the event is raised, so listeners that ask for it see the new
    // number.
    _data->CharactersRecoveryHealthCount = static_cast<int>(_recoveringWorkers->Count());
    _data.Save();
    OnRecoveryHealtChanged.Invoke();
}

void RecoveryHealthManager::RestoreRecovery() {
    if (_locationManager->CurrentLocationIndex() != 0) {
        return;
    }
    // Each worker sent in rewrites the count, so it is read once, before.
    const int count = _data->CharactersRecoveryHealthCount;
    // The first free worker is taken afresh each time, because sending one in changes the filter.
    // With 3 saved and 2 free the loop ends after two.
    for (int i = 0; i < count && _freeWorkers->Count() > 0; ++i) {
        Character& worker = *_freeWorkers->begin();
        worker.GetAbility<RecoveryHealthAbility>()->ChangeState(true);
    }
}

}  // namespace cr
