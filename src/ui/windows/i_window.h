#pragma once

#include <any>

#include "engine/tasks/task.h"

namespace cr {

// What the window manager sees of a window. Window implements it; feature windows don't replace it.
class IWindow {
public:
    virtual ~IWindow() = default;

    // The steps of a close, called by the manager in this order: TryDispose, PlayClose, TryDestroy; or
    // TryCloseImmediate, TryDispose, TryDestroy.
    virtual void TryDispose() = 0;
    // Destroys the object unless it is pooled.
    virtual void TryDestroy() = 0;
    virtual void ForceDestroy() = 0;
    virtual void TryCloseImmediate() = 0;

    // End when the animation has ended or has been cut short by the next one.
    virtual Task<> PlayOpen() = 0;
    virtual Task<> PlayClose() = 0;

    // Settings of the window's template.
    virtual bool CloseOthersOnOpen() const = 0;
    virtual bool CanPool() const = 0;
    virtual bool CanClose() const = 0;
    // Set once the window has been shown; it stays set for the object's life.
    virtual bool IsCreated() const = 0;
};

// A window that opens without data.
class IDefaultWindow {
public:
    virtual ~IDefaultWindow() = default;
    virtual void Initialize() = 0;
};

// A window that takes a payload of a type it knows: PayloadWindow implements this for its own Payload.
class IPayloadWindow {
public:
    virtual ~IPayloadWindow() = default;
    // Throws when the payload is empty or of another type.
    virtual void InitializeUntyped(const std::any& payload) = 0;
};

}  // namespace cr
