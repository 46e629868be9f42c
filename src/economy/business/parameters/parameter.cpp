/*
 * Stores a parameter's level and reads its value from the config's progression on each call.
 */
#include "economy/business/parameters/parameter.h"

#include <limits>

#include "economy/business/parameters/parameter_config.h"

namespace cr {

void Parameter::SetLevel(int level) {
    _level = level;
    // Raised after the level is stored, so listeners that ask for Value get the new one; setting
    // an equal level raises it too.
    OnLevelChanged.Invoke();
}

double Parameter::Value() const {
    return _config->ValueProgression ? _config->ValueProgression->GetValue(_level)
                                     : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace cr
