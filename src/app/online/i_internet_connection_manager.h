#pragma once

#include "engine/core/disposable_action.h"

namespace cr {

// Whether the last connectivity probe got an answer.
class IInternetConnectionManager {
public:
    virtual ~IInternetConnectionManager() = default;

    virtual bool IsConnected() const = 0;

    DisposableAction<> ConnectionStateChanged;
};

}  // namespace cr
