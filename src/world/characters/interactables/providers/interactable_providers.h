#pragma once

#include <memory>

#include "framework/filters/unit_filter.h"
#include "world/characters/interactables/interactable.h"
#include "world/characters/interactables/providers/provider.h"

namespace cr {

class InteractableConfig;

// The place that an activator chose for one need of its character, kept until it chooses again.
class StoredInteractableProvider : public Provider<Interactable> {
    REFLECTED(StoredInteractableProvider, Provider<Interactable>)

public:
    Handle<cr::Interactable> Interactable;
};

// The work place. Its presence is what makes a character a city worker. It answers true also with no place.
class WorkerInteractableProvider : public StoredInteractableProvider {
    REFLECTED(WorkerInteractableProvider, StoredInteractableProvider)

public:
    bool TryProvide(cr::Interactable*& value) override;
};

// The table. It answers true also with no place.
class EatInteractableProvider : public StoredInteractableProvider {
    REFLECTED(EatInteractableProvider, StoredInteractableProvider)

public:
    bool TryProvide(cr::Interactable*& value) override;
};

// The bed; true only while one is set.
class SleepInteractableProvider : public StoredInteractableProvider {
    REFLECTED(SleepInteractableProvider, StoredInteractableProvider)

public:
    bool TryProvide(cr::Interactable*& value) override;
};

// The hospital bed; true only while one is set.
class RecoveryInteractableProvider : public StoredInteractableProvider {
    REFLECTED(RecoveryInteractableProvider, StoredInteractableProvider)

public:
    bool TryProvide(cr::Interactable*& value) override;
};

// The defence post; true only while one is set.
class DefenceInteractableProvider : public StoredInteractableProvider {
    REFLECTED(DefenceInteractableProvider, StoredInteractableProvider)

public:
    bool TryProvide(cr::Interactable*& value) override;
};

// The first usable, unheld place of one kind, looked up when asked. It does not reserve it: the caller does.
class FreeInteractableProvider : public Provider<Interactable> {
    REFLECTED(FreeInteractableProvider, Provider<Interactable>)

public:
    bool TryProvide(cr::Interactable*& value) override;

private:
    void Initialize() override;
    void Dispose() override { _disposable.Dispose(); }

    const InteractableConfig* _interactableType = nullptr;
    std::shared_ptr<UnitFilter<cr::Interactable>> _freeInteractables;
    CompositeDisposable _disposable;
};

}  // namespace cr
