/*
 * Keeps one list of objects for each of the fixed, update and late phases, and walks that list
 * when its phase comes. Objects enter and leave through their Enable and Disable methods, which go
 * by way of the static Add and Remove methods to the UpdateManager system. Separately, the
 * registered modifiers are multiplied into the engine's time scale whenever one is added or
 * removed.
 */
#include "framework/updates/update_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace cr {
namespace {

// Count is read anew on each turn, so items appended by an update are still reached. Exceptions
// are caught per item, which lets the rest of the list run.
template <class T>
void RunUpdates(EngineComponentList<T>& list, void (T::*update)(), std::string_view errorPrefix = {}) {
    for (size_t i = 0; i < list.Count();) {
        const Handle<T> item = list[i];
        if (!item) {
            // The last item now fills slot i, so i must not advance or that item would miss its
            // turn.
            list.RemoveSwapBack(item);
            continue;
        }
        try {
            (*item.*update)();
        } catch (const std::exception& error) {
            // The update may have destroyed its own object before throwing, hence the second test
            // of the handle.
            Log::Error(Format("{0}{1} on {2}", errorPrefix, error.what(), item ? ObjectOf(&*item)->ToString() : ""));
        }
        ++i;
    }
}

}  // namespace

void UpdateManager::AddUpdatable(IUpdatable& item) {
    System<UpdateManager>()._updatables.AddUnique(&item);
}

void UpdateManager::RemoveUpdatable(IUpdatable& item) {
    System<UpdateManager>()._updatables.RemoveSwapBack(&item);
}

void UpdateManager::AddLateUpdatable(ILateUpdatable& item) {
    System<UpdateManager>()._lateUpdatables.AddUnique(&item);
}

void UpdateManager::RemoveLateUpdatable(ILateUpdatable& item) {
    System<UpdateManager>()._lateUpdatables.RemoveSwapBack(&item);
}

void UpdateManager::AddFixedUpdatable(IFixedUpdatable& item) {
    System<UpdateManager>()._fixedUpdatables.AddUnique(&item);
}

void UpdateManager::RemoveFixedUpdatable(IFixedUpdatable& item) {
    System<UpdateManager>()._fixedUpdatables.RemoveSwapBack(&item);
}

void IUpdatable::EnableUpdates() {
    UpdateManager::AddUpdatable(*this);
}

void IUpdatable::DisableUpdates() {
    UpdateManager::RemoveUpdatable(*this);
}

void ILateUpdatable::EnableLateUpdates() {
    UpdateManager::AddLateUpdatable(*this);
}

void ILateUpdatable::DisableLateUpdates() {
    UpdateManager::RemoveLateUpdatable(*this);
}

void IFixedUpdatable::EnableFixedUpdates() {
    UpdateManager::AddFixedUpdatable(*this);
}

void IFixedUpdatable::DisableFixedUpdates() {
    UpdateManager::RemoveFixedUpdatable(*this);
}

void UpdateManager::AddTimeScaleModifier(ITimeScaleModifier& modifier) {
    _modifiers.emplace_back(modifier);
    ApplyTimeScale();
}

void UpdateManager::RemoveTimeScaleModifier(ITimeScaleModifier& modifier) {
    if (const auto found = std::find(_modifiers.begin(), _modifiers.end(), &modifier); found != _modifiers.end()) {
        // Erases one entry only: a modifier added twice still counts once after this.
        _modifiers.erase(found);
    }
    ApplyTimeScale();
}

void UpdateManager::ApplyTimeScale() {
    // Starts from 1 so that nothing is left of the last product. Two modifiers of 0.5 give 0.25;
    // one whose handle is empty counts as 1.
    Time().Scale = 1;
    for (const ITimeScaleModifier* modifier : _modifiers) {
        Time().Scale *= modifier ? modifier->TimeScale() : 1;
    }
}

void UpdateManager::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Fixed) {
        RunUpdates(_fixedUpdatables, &IFixedUpdatable::OnFixedUpdate);
    } else if (phase == FramePhase::Update) {
        RunUpdates(_updatables, &IUpdatable::OnUpdate, "UpdateManager custom error: ");
    } else if (phase == FramePhase::Late) {
        RunUpdates(_lateUpdatables, &ILateUpdatable::OnLateUpdate);
    }
}

}  // namespace cr
