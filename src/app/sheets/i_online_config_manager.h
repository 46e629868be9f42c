#pragma once

#include "engine/core/disposable_action.h"

namespace cr {

// Whether the sheet-fed configs are ready. They are filled when content loads, so the game has nothing to wait for.
class IOnlineConfigManager {
public:
    virtual ~IOnlineConfigManager() = default;

    virtual DisposableAction<>& OnlineConfigsLoadedAction() = 0;
    virtual bool IsComplete() const = 0;
};

}  // namespace cr
