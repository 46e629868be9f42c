#pragma once

#include "app/analytics/local/i_conversion_listener.h"
#include "engine/scene/component.h"

namespace cr {

// Where the attribution service says where the install came from. The game only writes it to the service's log.
class AttributionCallbackListener : public Component, public IConversionListener {
    REFLECTED(AttributionCallbackListener, Component)

public:
    void OnConversionDataSuccess(const std::string& data) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& data) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;
};

}  // namespace cr
