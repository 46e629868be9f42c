#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/json.h"
#include "engine/core/format.h"
#include "engine/host/files.h"

namespace cr {

// The "Get_Reward" events that the analytics journal of a data folder holds, each as
// "name placement count total type".
inline std::vector<std::string> RewardReports(const std::filesystem::path& dataFolder) {
    std::vector<std::string> reports;
    std::istringstream journal(ReadFile(dataFolder / "analytics.jsonl").value_or(""));
    for (std::string line; std::getline(journal, line);) {
        const Json entry = Json::Parse(line);
        if (entry.At("event").AsString() == "Get_Reward") {
            const Json& parameters = entry.At("parameters");
            reports.push_back(
                Format("{0} {1} {2} {3} {4}", parameters.At("Reward_Name").AsString(),
                       parameters.At("Reward_Placement").AsString(), parameters.At("Reward_Count").AsInteger(),
                       parameters.At("Total_Count").AsInteger(), parameters.At("Reward_Type").AsString()));
        }
    }
    return reports;
}

}  // namespace cr
