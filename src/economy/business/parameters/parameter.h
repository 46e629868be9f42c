#pragma once

#include "engine/core/disposable_action.h"
#include "engine/core/object.h"

namespace cr {

class ParameterConfig;

// The run-time parameter of one business: its config and level.
class Parameter : public Object {
public:
    Parameter(const ParameterConfig& config, int level) : _config(&config), _level(level) {}

    const ParameterConfig& Config() const { return *_config; }
    int Level() const { return _level; }
    // Raises OnLevelChanged.
    void SetLevel(int level);
    // The config's value at the level; NaN without a value progression.
    double Value() const;

    DisposableAction<> OnLevelChanged;

private:
    const ParameterConfig* _config;
    int _level;
};

}  // namespace cr
