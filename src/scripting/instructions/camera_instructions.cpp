/*
 * Script steps that lock the camera, fly it to a unit, area, business or object, make it follow a
 * target, or wait for its focus to start or end. The camera is looked up through the unit manager
 * when needed, and may be missing. The flying steps find their target, wait in WaitForFreeCamera
 * until no other flight is under way, and then test again what they hold, since units can vanish
 * meanwhile. The short steps act inside Execute and return a routine that only passes one frame.
 */
#include "scripting/instructions/camera_instructions.h"

#include "economy/business/business.h"
#include "economy/business/config/business_config.h"
#include "economy/business/focus/business_focus_ability.h"
#include "framework/filters/unit_manager.h"
#include "scripting/instructions/instruction_processor_extensions.h"
#include "scripting/providers/object_providers.h"
#include "world/areas/area.h"
#include "world/areas/area_config.h"
#include "world/areas/area_raid_ability.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_focus_ability.h"
#include "world/camera/camera_follow_ability.h"
#include "world/camera/camera_unit.h"
#include "world/camera/focus_ability.h"

namespace cr {
namespace {

// The named object of the scene, made if there is none, so that a lock and its unlock share their source.
SceneObject& Locker(const std::string& name) {
    SceneObject* found = Scenes().FindObject(name);
    return found ? *found : SceneObject::Create(name);
}

// The rest of a step that acts at once.
Routine OneFrame() {
    co_await NextFrame();
}

// Until no flight is under way; at once when the camera has gone.
Task<> WaitForFreeCamera(YieldInstructionProcessor& processor, Handle<CameraUnit> camera) {
    return InstructionProcessorExtensions::WaitUntil(
        processor, [camera] { return !camera || CameraExtensions::CanFocus(camera.Get()); });
}

}  // namespace

DESCRIBE(CameraInstruction) {}

CameraUnit* CameraInstruction::Camera() const {
    // Null while there is no camera unit, so callers must be ready for that.
    return _unitManager->GetUnit<CameraUnit>();
}

template <class Ability>
Ability* CameraInstruction::CameraAbility() const {
    CameraUnit* camera = Camera();
    return camera ? camera->GetAbility<Ability>() : nullptr;
}

DESCRIBE(CameraLockInstruction) {
    FIELD(lockerObjName);
}

Routine CameraLockInstruction::Execute(YieldInstructionProcessor&) {
    // The lock is placed while Execute runs, before the returned routine takes its first step.
    CameraExtensions::Lock(Camera(), &Locker(lockerObjName));
    return OneFrame();
}

DESCRIBE(CameraUnlockInstruction) {
    FIELD(lockerObjName);
}

Routine CameraUnlockInstruction::Execute(YieldInstructionProcessor&) {
    // The source must be the object that CameraLockInstruction used, so both steps need the same
    // lockerObjName; a different name leaves the first lock in place.
    CameraExtensions::Unlock(Camera(), &Locker(lockerObjName));
    return OneFrame();
}

DESCRIBE(CameraUnfocusInstruction) {}

Routine CameraUnfocusInstruction::Execute(YieldInstructionProcessor&) {
    CameraExtensions::Unfocus(Camera());
    return OneFrame();
}

DESCRIBE(FocusInstruction) {
    FIELD(targetProvider).Required();
    FIELD(wait);
}

void FocusInstruction::OnInjected() {
    // The provider is an object of its own inside the step, so its injected services have to be
    // filled in separately, before Run asks it for a unit.
    Inject(targetProvider);
}

Routine FocusInstruction::Execute(YieldInstructionProcessor& processor) {
    return Run(processor);
}

Routine FocusInstruction::Run(Handle<YieldInstructionProcessor> processor) {
    // The provider is asked once, before the wait; the step stays with that unit even if the
    // provider would later name another.
    GameUnit* unit = targetProvider ? targetProvider->TryProvide() : nullptr;
    FocusAbility* focus = unit ? unit->GetAbility<FocusAbility>() : nullptr;
    // No unit, or a unit that cannot be focused, ends the step without waiting for the camera.
    if (!focus) {
        co_return;
    }
    // A handle rather than the raw pointer, as the unit may be destroyed while the step waits for
    // the camera.
    const Handle<FocusAbility> target = focus;
    co_await WaitForFreeCamera(*processor, Camera());
    if (!target) {
        co_return;
    }
    // The flight's own end, rather than its event: a unit or camera that cannot fly raises none.
    const Task<> flight = target->Focus(-1, true, true);
    // Without wait the script goes on as soon as the flight has been requested.
    if (wait) {
        co_await flight;
    }
}

DESCRIBE(FocusOnAreaInstruction) {
    FIELD(screenPoint);
    FIELD(offset);
    FIELD(areaConfig).Required();
    FIELD(zoom);
}

Routine FocusOnAreaInstruction::Execute(YieldInstructionProcessor& processor) {
    return Run(processor);
}

Routine FocusOnAreaInstruction::Run(Handle<YieldInstructionProcessor> processor) {
    const Handle<CameraUnit> camera = Camera();
    Handle<Area> area;
    for (Area& candidate : _unitManager->GetUnits<Area>()) {
        // The first area of the config is taken and the search stops there.
        if (candidate.AreaConfig == areaConfig) {
            area = &candidate;
            break;
        }
    }
    co_await WaitForFreeCamera(*processor, camera);
    // The battle ground is read only after the wait, so it is the one the area has when the flight
    // begins. If the area, its raid ability, the ground or its focus ability is missing, the
    // camera does not move.
    const auto* raid = area ? area->GetAbility<AreaRaidAbility>() : nullptr;
    const GameUnit* ground = raid ? raid->SquadBattle() : nullptr;
    const auto* focus = ground ? ground->GetAbility<FocusAbility>() : nullptr;
    if (camera && focus) {
        // The offset shifts the aimed point itself: a focus point at x 10 with an x offset of 2 is
        // aimed at 12.
        co_await CameraExtensions::Focus(camera.Get(), focus->FocusPoint().Position() + offset, screenPoint, zoom,
                                         true);
    }
}

DESCRIBE(FocusOnBusinessInstruction) {
    FIELD(businessConfig).Required();
    FIELD(zoom);
}

Routine FocusOnBusinessInstruction::Execute(YieldInstructionProcessor& processor) {
    return Run(processor);
}

Routine FocusOnBusinessInstruction::Run(Handle<YieldInstructionProcessor> processor) {
    Handle<CameraUnit> camera;
    Handle<BusinessFocusAbility> business;
    // The lambda writes to locals by reference. That holds because they live in this coroutine's
    // frame, which stays in place while the wait is suspended.
    co_await InstructionProcessorExtensions::WaitUntil(*processor, [this, &camera, &business] {
        camera = Camera();
        for (const Handle<Business>& candidate : _unitManager->GetUnits<Business>().ToList()) {
            // A business counts only once its lifetime is initialized; until then the test fails
            // and is repeated, so the step may start before the business exists.
            if (candidate && candidate->IsLifetimeInitialized() && candidate->BusinessConfig == businessConfig) {
                business = candidate->GetAbility<BusinessFocusAbility>();
                break;
            }
        }
        // Both must be live in the same test, which lets the step also outwait a camera that is
        // not there yet.
        return camera && business;
    });
    co_await WaitForFreeCamera(*processor, camera);
    // Tested again because either may have gone during the second wait.
    if (camera && business) {
        co_await CameraExtensions::Focus(camera.Get(), business->FocusPoint().Position(), zoom);
    }
}

DESCRIBE(FocusOnObjectInstruction) {
    FIELD(objectProvider).Required();
    FIELD(screenPoint);
    FIELD(offset);
    FIELD(zoom);
}

void FocusOnObjectInstruction::OnInjected() {
    Inject(objectProvider);
}

Routine FocusOnObjectInstruction::Execute(YieldInstructionProcessor& processor) {
    return Run(processor);
}

Routine FocusOnObjectInstruction::Run(Handle<YieldInstructionProcessor> processor) {
    SceneObject* found = objectProvider ? objectProvider->TryProvideObject() : nullptr;
    // An object that cannot be found ends the step at once; unlike the business step, this one
    // does not wait for its target to appear.
    if (!found) {
        co_return;
    }
    const Handle<SceneObject> object = *found;
    const Handle<CameraUnit> camera = Camera();
    co_await WaitForFreeCamera(*processor, camera);
    if (camera && object) {
        // The position is read after the wait, so an object that moved in the meantime is aimed at
        // where it stands now.
        co_await CameraExtensions::Focus(camera.Get(), object->GetTransform().Position() + offset, screenPoint, zoom,
                                         true);
    }
}

DESCRIBE(SetActiveCameraFocusAbilityInstruction) {
    FIELD(value);
}

Routine SetActiveCameraFocusAbilityInstruction::Execute(YieldInstructionProcessor&) {
    if (auto* focus = CameraAbility<CameraFocusAbility>()) {
        if (value) {
            // The camera itself is the source of the deactivation, so a step with value true takes
            // back what an earlier step with false did, whichever instance that was.
            focus->RemoveDeactivator(Camera());
        } else {
            focus->AddDeactivator(Camera());
        }
    }
    return OneFrame();
}

DESCRIBE(StartCameraFollowInstruction) {
    FIELD(zoom);
    FIELD(targetKey).Required();
}

Routine StartCameraFollowInstruction::Execute(YieldInstructionProcessor& processor) {
    SceneObject* target = processor.GetVariable<SceneObject>(targetKey);
    auto* follow = CameraAbility<CameraFollowAbility>();
    // Needs both the ability and the object held in the variable; otherwise nothing is followed
    // and the step just passes its frame.
    if (follow && target) {
        // Hands over the transform rather than a position, so that the target's later movement can
        // be tracked.
        follow->Follow(target->GetTransform(), zoom);
    }
    return OneFrame();
}

DESCRIBE(StopCameraFollowInstruction) {}

Routine StopCameraFollowInstruction::Execute(YieldInstructionProcessor&) {
    if (auto* follow = CameraAbility<CameraFollowAbility>()) {
        follow->Stop();
    }
    return OneFrame();
}

DESCRIBE(WaitFocusStartInstruction) {}

Routine WaitFocusStartInstruction::Execute(YieldInstructionProcessor& processor) {
    return Run(processor);
}

Routine WaitFocusStartInstruction::Run(Handle<YieldInstructionProcessor> processor) {
    // Without a camera focus ability there is no event to wait for, and the step ends at once.
    if (auto* focus = _unitManager->Get<CameraFocusAbility>()) {
        co_await InstructionProcessorExtensions::WaitObservable(*processor, focus->StartFocusAction);
    }
}

DESCRIBE(WaitFocusEndInstruction) {}

Routine WaitFocusEndInstruction::Execute(YieldInstructionProcessor& processor) {
    return Run(processor);
}

Routine WaitFocusEndInstruction::Run(Handle<YieldInstructionProcessor> processor) {
    if (auto* focus = _unitManager->Get<CameraFocusAbility>()) {
        // Waits for the event itself and does not test whether a focus is under way, so place this
        // step where an end is still to come.
        co_await InstructionProcessorExtensions::WaitObservable(*processor, focus->EndFocusAction);
    }
}

}  // namespace cr
