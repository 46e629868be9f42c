#pragma once

#include "engine/services/injected.h"
#include "scripting/processor/base_yield_instruction.h"
#include "scripting/processor/yield_instruction_processor.h"
#include "world/camera/screen_point.h"

// Steps that drive the city camera: flights to a unit, a business or an object, the way back, the player's control,
// and following. A flight waits for the one under way to end; a step whose camera or target is missing ends.
namespace cr {

class AreaConfig;

class BusinessConfig;
class CameraUnit;
class IUnitManager;
class SceneObjectProvider;
class UnitProvider;

// Holds the player's dragging and pinching off, in the name of a scene object that an unlock of the same name finds.
class CameraLockInstruction : public BaseYieldInstruction {
    REFLECTED(CameraLockInstruction, BaseYieldInstruction)

public:
    CameraLockInstruction() : Base("Lock Camera") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    std::string lockerObjName = "CameraLockHelper";
    Injected<IUnitManager> _unitManager;
};

class CameraUnlockInstruction : public BaseYieldInstruction {
    REFLECTED(CameraUnlockInstruction, BaseYieldInstruction)

public:
    CameraUnlockInstruction() : Base("Unlock Camera") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    std::string lockerObjName = "CameraLockHelper";
    Injected<IUnitManager> _unitManager;
};

// Starts the flight back to the view that the last saving flight left, and goes on at once.
class CameraUnfocusInstruction : public BaseYieldInstruction {
    REFLECTED(CameraUnfocusInstruction, BaseYieldInstruction)

public:
    CameraUnfocusInstruction() : Base("Camera Unfocus") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Injected<IUnitManager> _unitManager;
};

// Flies to a game unit through its FocusAbility, as a tap on it would. With `wait` it ends when the flight does,
// also when the unit's focus cannot fly; without, as soon as the flight has begun.
class FocusInstruction : public BaseYieldInstruction {
    REFLECTED(FocusInstruction, BaseYieldInstruction)

public:
    FocusInstruction() : Base("Focus") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
    void OnInjected() override;

private:
    Routine Run(Handle<YieldInstructionProcessor> processor);

    std::shared_ptr<UnitProvider> targetProvider;
    bool wait = true;
    Injected<IUnitManager> _unitManager;
};

// Flies to the ground of an area's current stage, shifted by the offset, so that it shows at the screen point.
class FocusOnAreaInstruction : public BaseYieldInstruction {
    REFLECTED(FocusOnAreaInstruction, BaseYieldInstruction)

public:
    FocusOnAreaInstruction() : Base("Focus Camera On Area") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Run(Handle<YieldInstructionProcessor> processor);

    ScreenPoint screenPoint = ScreenPoint::Center;
    Vec3 offset{0};
    const cr::AreaConfig* areaConfig = nullptr;
    float zoom = 10;
    Injected<IUnitManager> _unitManager;
};

// Flies to a business, waiting first for the camera and the business to be there, as right after a location loads.
class FocusOnBusinessInstruction : public BaseYieldInstruction {
    REFLECTED(FocusOnBusinessInstruction, BaseYieldInstruction)

public:
    FocusOnBusinessInstruction() : Base("Focus Camera On Business") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Run(Handle<YieldInstructionProcessor> processor);

    const cr::BusinessConfig* businessConfig = nullptr;
    float zoom = 10;
    Injected<IUnitManager> _unitManager;
};

// Flies so that a scene object, shifted by the offset, shows at the screen point.
class FocusOnObjectInstruction : public BaseYieldInstruction {
    REFLECTED(FocusOnObjectInstruction, BaseYieldInstruction)

public:
    FocusOnObjectInstruction() : Base("Focus Camera On Object") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
    void OnInjected() override;

private:
    Routine Run(Handle<YieldInstructionProcessor> processor);

    std::shared_ptr<SceneObjectProvider> objectProvider;
    ScreenPoint screenPoint = ScreenPoint::Center;
    Vec3 offset{0};
    float zoom = 30;
    Injected<IUnitManager> _unitManager;
};

// Lets the camera fly, or holds every flight and the way back off: they then end at once where the camera is.
class SetActiveCameraFocusAbilityInstruction : public BaseYieldInstruction {
    REFLECTED(SetActiveCameraFocusAbilityInstruction, BaseYieldInstruction)

public:
    SetActiveCameraFocusAbilityInstruction() : Base("Set Active Camera Focus Ability") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    bool value = false;
    Injected<IUnitManager> _unitManager;
};

// Follows the scene object of a script variable, closing on the zoom, until a stop.
class StartCameraFollowInstruction : public BaseYieldInstruction {
    REFLECTED(StartCameraFollowInstruction, BaseYieldInstruction)

public:
    StartCameraFollowInstruction() : Base("Start Camera Follow") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    float zoom = 0;
    std::string targetKey;
    Injected<IUnitManager> _unitManager;
};

class StopCameraFollowInstruction : public BaseYieldInstruction {
    REFLECTED(StopCameraFollowInstruction, BaseYieldInstruction)

public:
    StopCameraFollowInstruction() : Base("Stop Camera Follow") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Injected<IUnitManager> _unitManager;
};

// Waits for the next flight of the camera to begin.
class WaitFocusStartInstruction : public BaseYieldInstruction {
    REFLECTED(WaitFocusStartInstruction, BaseYieldInstruction)

public:
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Run(Handle<YieldInstructionProcessor> processor);

    Injected<IUnitManager> _unitManager;
};

// Waits for the next flight of the camera to end.
class WaitFocusEndInstruction : public BaseYieldInstruction {
    REFLECTED(WaitFocusEndInstruction, BaseYieldInstruction)

public:
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Run(Handle<YieldInstructionProcessor> processor);

    Injected<IUnitManager> _unitManager;
};

}  // namespace cr
