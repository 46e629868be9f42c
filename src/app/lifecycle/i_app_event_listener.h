#pragma once

namespace cr {

// A service with one of these interfaces is told about the application's life, in binding order.
class IAppEventListener {
public:
    virtual ~IAppEventListener() = default;
};

class IAppPauseListener : public virtual IAppEventListener {
public:
    virtual void OnPause() = 0;
};

class IAppUnpauseListener : public virtual IAppEventListener {
public:
    virtual void OnUnpause() = 0;
};

class IAppQuitListener : public virtual IAppEventListener {
public:
    virtual void OnQuit() = 0;
};

}  // namespace cr
