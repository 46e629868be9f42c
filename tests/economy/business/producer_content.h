#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace cr {

// Producing businesses for tests of what their income feeds. A config makes `income` of the currency every `cycle`
// seconds, on each of its two levels; its parameter types are test_income and test_cycle, which the content must hold.
inline std::string ProducerConfig(std::string_view key, std::string_view id, std::string_view currency, int income,
                                  int cycle = 5) {
    return fmt::format(R"("{}": {{ "$type": "BusinessConfig", "Id": "{}", "Parts": [
            {{ "$type": "BusinessUpgradeConfig", "Levels": [ {{}}, {{}} ] }},
            {{ "$type": "BusinessIncomeConfig", "OutputResourceType": "{}" }},
            {{ "$type": "BusinessParameterConfig", "Parameters": [
                {{ "Type": "test_income", "Borders": [9],
                  "ValueProgression": {{ "$type": "ArithmeticProgression", "baseValue": {}, "delta": 0 }} }},
                {{ "Type": "test_cycle", "Borders": [9],
                  "ValueProgression": {{ "$type": "ArithmeticProgression", "baseValue": {}, "delta": 0 }} }} ] }} ] }})",
                       key, id, currency, income, cycle);
}

// The template of such a business: its parameters, upgrade and income, and with a place type its workers too.
inline std::string ProducerTemplate(std::string_view config, std::string_view workPlace = "") {
    const std::string workers =
        workPlace.empty()
            ? std::string()
            : fmt::format(R"({{ "name": "workers", "BusinessWorkersAssignAbility": {{ "interactableType": "{}" }} }},
            )",
                          workPlace);
    return fmt::format(R"({{ "Business": {{ "BusinessConfig": "{}" }}, "children": [
            {{ "name": "parameters", "ParameterContainerAbility": {{}} }},
            {{ "name": "upgrade", "BusinessUpgradeAbility": {{}} }},
            {}{{ "name": "income", "BusinessIncomeAbility": {{ "AmountParameterType": "test_income",
                                                           "TimeParameterType": "test_cycle" }} }} ] }})",
                       config, workers);
}

}  // namespace cr
