#pragma once

#include "engine/tasks/task.h"
#include "engine/types/reflection.h"

namespace cr {

// One step of the consent flow, as the settings list them.
class BaseStep : public Object {
    REFLECTED(BaseStep, Object)

public:
    virtual bool IsStepReadyToDo() const { return true; }
    virtual Task<> DoStep() = 0;
};

// Starts the consent platform and notes what it answers.
class InitStep : public BaseStep {
    REFLECTED(InitStep, BaseStep)

public:
    Task<> DoStep() override;
};

// The game's own consent dialog, unless the player has accepted it before.
class GdprStep : public BaseStep {
    REFLECTED(GdprStep, BaseStep)

public:
    Task<> DoStep() override;
};

// The platform's first screen, for players in the listed countries who must be asked.
class CmpStep : public BaseStep {
    REFLECTED(CmpStep, BaseStep)

public:
    Task<> DoStep() override;

private:
    float _timeoutSeconds = 20;
};

// The phone's question whether the game may track the player across apps. Only one kind of phone asks it.
class AttStep : public BaseStep {
    REFLECTED(AttStep, BaseStep)

public:
    bool IsStepReadyToDo() const override;
    Task<> DoStep() override;
};

// The game's explanation shown before the tracking question.
class PrewarmedAttStep : public AttStep {
    REFLECTED(PrewarmedAttStep, AttStep)
};

// The platform's screens, opened again from the settings window.
class SettingsCmpStep : public BaseStep {
    REFLECTED(SettingsCmpStep, BaseStep)

public:
    bool IsStepReadyToDo() const override;
    Task<> DoStep() override;

private:
    bool _isShowing = false;
};

}  // namespace cr
