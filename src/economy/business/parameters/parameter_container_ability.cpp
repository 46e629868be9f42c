/*
 * Holds the parameters of one business and finds them by kind or by the kind's Id. Add fills both
 * lookups and the ordered list together, and forwards each parameter's level changes to
 * OnParameterUpgraded.
 */
#include "economy/business/parameters/parameter_container_ability.h"

#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "engine/core/log.h"

namespace cr {

DESCRIBE(ParameterContainerAbility) {}

Parameter* ParameterContainerAbility::TryGetParameter(const ParameterTypeConfig* type) const {
    const auto found = _parametersByType.find(type);
    return found == _parametersByType.end() ? nullptr : found->second;
}

Parameter* ParameterContainerAbility::TryGetParameter(const std::string& typeId) const {
    const auto found = _parametersById.find(typeId);
    return found == _parametersById.end() ? nullptr : found->second;
}

void ParameterContainerAbility::Add(const ParameterTypeConfig& type, std::shared_ptr<Parameter> parameter) {
    if (_parametersByType.contains(&type)) {
        Log::Error("The business " + Unit().ToString() + " has two parameters " + type.Id);
        return;
    }
    // The maps hold raw pointers; _parameters keeps the objects alive. The pointers are taken
    // before the move below, which leaves the argument empty.
    _parametersByType.emplace(&type, parameter.get());
    _parametersById.emplace(type.Id, parameter.get());
    parameter->OnLevelChanged.AddListener(this, [this] { OnParameterUpgraded.Invoke(); });
    _parameters.push_back(std::move(parameter));
    // Raised last, so that listeners already find the new parameter.
    OnParameterAddedAction.Invoke();
}

}  // namespace cr
