#pragma once

#include "engine/core/disposable_action.h"
#include "framework/units/id_set.h"

namespace cr {

class Character;

enum class ExternalState { None = 0, Construct = 1, Initialize = 2, Working = 3, Finished = 4, Aborted = 5 };

// Takes a character's movement out of its behaviours for a while, through its ExternalControllerAbility, and says
// when it has finished or was aborted. It goes Construct, Initialize, Working, then Finished or Aborted, and never
// starts again.
class ExternalController : public Object {
public:
    explicit ExternalController(cr::Character& character);

    DisposableAction<ExternalController&> Finished;
    DisposableAction<ExternalController&> Aborted;
    DisposableAction<ExternalState> StateChanged;

    cr::Character* Character() const { return _character.Get(); }
    ExternalState CurrentState() const { return _state; }

    virtual void Initialize();
    void StartWorking();
    void WorkUpdate() { OnWorkUpdateInternal(); }
    virtual void OnAborted();

    // While something holds it, the controller goes on working when done.
    bool CanBeFinished() const { return _finishLockers.Count() == 0; }
    void AddFinishLocker(const Object* locker) { _finishLockers.Add(locker); }
    void RemoveFinishLocker(const Object* locker) { _finishLockers.Remove(locker); }

protected:
    virtual void Construct();
    virtual void Dispose() {}
    virtual void StartWokringInternal() {}
    virtual void OnWorkUpdateInternal() {}
    virtual void OnFinishedInternal() {}
    virtual void OnAbortedInternal() {}

    void OnFinished();

private:
    void SetState(ExternalState state);

    Handle<cr::Character> _character;
    ExternalState _state = ExternalState::None;
    IdSet _finishLockers;
};

}  // namespace cr
