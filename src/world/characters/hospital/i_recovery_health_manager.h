#pragma once

#include "engine/core/disposable_action.h"

namespace cr {

// How many workers are in hospital, for those who only show it.
class IReadOnlyRecoveryHealthManager {
public:
    virtual ~IReadOnlyRecoveryHealthManager() = default;

    // As last saved: the number of workers in recovery at the last change.
    virtual int NeedRecoveryHealthCount() const = 0;

    // After every change of the count.
    DisposableAction<> OnRecoveryHealtChanged;
};

class IRecoveryHealthManager : public IReadOnlyRecoveryHealthManager {};

}  // namespace cr
