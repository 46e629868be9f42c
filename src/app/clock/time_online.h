#pragma once

#include <optional>
#include <vector>

#include "app/clock/base_get_date_time.h"
#include "engine/content/asset.h"
#include "engine/tasks/task.h"

namespace cr {

// A web service that answers with the time in a JSON object.
struct TimeConfig {
    std::string URL;  // empty when there is no such service
    std::string FieldDateTime;
    std::string FieldError;
};

// The addresses of the two time services, such as "https://time.example". One left empty is never asked.
class TimeServicesConfig : public Asset {
    REFLECTED(TimeServicesConfig, Asset)

public:
    std::string WorldTimeAddress;
    std::string WorldClockAddress;

    // In the order in which they are asked.
    std::vector<TimeConfig> Services() const;
};

// Asks a time service, and again when no proper answer arrives.
class TimeOnline : public BaseGetDateTime {
public:
    static constexpr double TimeoutSeconds = 3;
    static constexpr int RetryCount = 2;

    explicit TimeOnline(TimeConfig config) : BaseGetDateTime(config.URL), _config(std::move(config)) {}

    bool IsReliable() const override { return true; }
    void TryUpdateDateTime() override { Update(); }

private:
    Task<> Update();
    // Empty when there is no answer.
    Task<std::string> Download();
    std::optional<cr::DateTime> Parse(const std::string& body) const;

    TimeConfig _config;
};

}  // namespace cr
