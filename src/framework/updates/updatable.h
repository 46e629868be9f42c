#pragma once

namespace cr {

// Objects that want a call in every frame while they are registered. A registration ends with its object.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void OnUpdate() = 0;

    void EnableUpdates();
    void DisableUpdates();
};

class ILateUpdatable {
public:
    virtual ~ILateUpdatable() = default;
    virtual void OnLateUpdate() = 0;

    void EnableLateUpdates();
    void DisableLateUpdates();
};

class IFixedUpdatable {
public:
    virtual ~IFixedUpdatable() = default;
    virtual void OnFixedUpdate() = 0;

    void EnableFixedUpdates();
    void DisableFixedUpdates();
};

}  // namespace cr
