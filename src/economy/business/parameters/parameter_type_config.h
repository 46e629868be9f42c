#pragma once

#include <string>

#include "engine/content/asset.h"

namespace cr {

// A kind of business parameter: the income per cycle, the cycle's length, the worker places... Sheets name it by its
// Id, and a business's saved parameter levels are keyed by it.
class ParameterTypeConfig : public Asset {
    REFLECTED(ParameterTypeConfig, Asset)

public:
    std::string Id;

    void Validate() const override;
};

}  // namespace cr
