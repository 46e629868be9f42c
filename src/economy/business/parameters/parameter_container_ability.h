#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "economy/business/business.h"

namespace cr {

class Parameter;
class ParameterTypeConfig;

// A business's parameters, by kind and in the order in which they were added. Each kind occurs once.
class ParameterContainerAbility : public Ability<Business> {
    REFLECTED(ParameterContainerAbility, Ability<Business>)

public:
    DisposableAction<> OnParameterAddedAction;
    // Whenever any parameter's level changes.
    DisposableAction<> OnParameterUpgraded;

    Parameter* TryGetParameter(const ParameterTypeConfig* type) const;
    Parameter* TryGetParameter(const std::string& typeId) const;
    const std::unordered_map<const ParameterTypeConfig*, Parameter*>& ParametersByType() const {
        return _parametersByType;
    }
    const std::vector<std::shared_ptr<Parameter>>& Parameters() const { return _parameters; }

    // Refuses, with a logged error, a parameter of a kind that is there already.
    void Add(const ParameterTypeConfig& type, std::shared_ptr<Parameter> parameter);

private:
    std::unordered_map<const ParameterTypeConfig*, Parameter*> _parametersByType;
    std::unordered_map<std::string, Parameter*> _parametersById;
    std::vector<std::shared_ptr<Parameter>> _parameters;
};

}  // namespace cr
