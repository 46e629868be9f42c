#pragma once

#include <string>

namespace cr {

// Hears where the attribution service thinks that the install came from.
class IConversionListener {
public:
    virtual ~IConversionListener() = default;

    virtual void OnConversionDataSuccess(const std::string& data) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& data) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

}  // namespace cr
