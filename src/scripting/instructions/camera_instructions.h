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

// The base of the steps that drive the camera, with the camera and its abilities at hand: each is null while there
// is no camera.
class CameraInstruction : public BaseYieldInstruction {
    REFLECTED(CameraInstruction, BaseYieldInstruction)

protected:
    using Base::Base;
    CameraUnit* Camera() const;
    // Defined in the .cpp, beside the steps that use it.
    template <class Ability>
    Ability* CameraAbility() const;

    Injected<IUnitManager> _unitManager;
};

// Holds the player's dragging and pinching off, in the name of a scene object that an unlock of the same name finds.
class CameraLockInstruction : public CameraInstruction {
    REFLECTED(CameraLockInstruction, CameraInstruction)

public:
    CameraLockInstruction() : Base("Lock Camera") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    std::string lockerObjName = "CameraLockHelper";
};

class CameraUnlockInstruction : public CameraInstruction {
    REFLECTED(CameraUnlockInstruction, CameraInstruction)

public:
    CameraUnlockInstruction() : Base("Unlock Camera") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    std::string lockerObjName = "CameraLockHelper";
};

// Starts the flight back to the view that the last saving flight left, and goes on at once.
class CameraUnfocusInstruction : public CameraInstruction {
    REFLECTED(CameraUnfocusInstruction, CameraInstruction)

public:
    CameraUnfocusInstruction() : Base("Camera Unfocus") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
};

// Flies to a game unit through its FocusAbility, as a tap on it would. With `wait` it ends when the flight does,
// also when the unit's focus cannot fly; without, as soon as the flight has begun.
class FocusInstruction : public CameraInstruction {
    REFLECTED(FocusInstruction, CameraInstruction)

public:
    FocusInstruction() : Base("Focus") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
    void OnInjected() override;

private:
    Routine Run(Handle<YieldInstructionProcessor> processor);

    std::shared_ptr<UnitProvider> targetProvider;
    bool wait = true;
};

// Flies to the ground of an area's current stage, shifted by the offset, so that it shows at the screen point.
class FocusOnAreaInstruction : public CameraInstruction {
    REFLECTED(FocusOnAreaInstruction, CameraInstruction)

public:
    FocusOnAreaInstruction() : Base("Focus Camera On Area") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Run(Handle<YieldInstructionProcessor> processor);

    ScreenPoint screenPoint = ScreenPoint::Center;
    Vec3 offset{0};
    const cr::AreaConfig* areaConfig = nullptr;
    float zoom = 10;
};

// Flies to a business, waiting first for the camera and the business to be there, as right after a location loads.
class FocusOnBusinessInstruction : public CameraInstruction {
    REFLECTED(FocusOnBusinessInstruction, CameraInstruction)

public:
    FocusOnBusinessInstruction() : Base("Focus Camera On Business") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Run(Handle<YieldInstructionProcessor> processor);

    const cr::BusinessConfig* businessConfig = nullptr;
    float zoom = 10;
};

// Flies so that a scene object, shifted by the offset, shows at the screen point.
class FocusOnObjectInstruction : public CameraInstruction {
    REFLECTED(FocusOnObjectInstruction, CameraInstruction)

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
};

// Lets the camera fly, or holds every flight and the way back off: they then end at once where the camera is.
class SetActiveCameraFocusAbilityInstruction : public CameraInstruction {
    REFLECTED(SetActiveCameraFocusAbilityInstruction, CameraInstruction)

public:
    SetActiveCameraFocusAbilityInstruction() : Base("Set Active Camera Focus Ability") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    bool value = false;
};

// Follows the scene object of a script variable, closing on the zoom, until a stop.
class StartCameraFollowInstruction : public CameraInstruction {
    REFLECTED(StartCameraFollowInstruction, CameraInstruction)

public:
    StartCameraFollowInstruction() : Base("Start Camera Follow") {}
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    float zoom = 0;
    std::string targetKey;
};

class StopCameraFollowInstruction : public CameraInstruction {
    REFLECTED(StopCameraFollowInstruction, CameraInstruction)

public:
    StopCameraFollowInstruction() : Base("Stop Camera Follow") {}
    Routine Execute(YieldInstructionProcessor& processor) override;
};

// Waits for the next flight of the camera to begin.
class WaitFocusStartInstruction : public CameraInstruction {
    REFLECTED(WaitFocusStartInstruction, CameraInstruction)

public:
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Run(Handle<YieldInstructionProcessor> processor);
};

// Waits for the next flight of the camera to end.
class WaitFocusEndInstruction : public CameraInstruction {
    REFLECTED(WaitFocusEndInstruction, CameraInstruction)

public:
    Routine Execute(YieldInstructionProcessor& processor) override;

private:
    Routine Run(Handle<YieldInstructionProcessor> processor);
};

}  // namespace cr
