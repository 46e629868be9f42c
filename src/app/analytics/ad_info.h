#pragma once

#include <string>

namespace cr {

// One paid showing of an ad.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string Placement;
    std::string NetworkName;
    double Revenue = 0;
};

}  // namespace cr
