#pragma once

#include "app/configs/unique_identifier.h"
#include "engine/content/asset.h"

namespace cr {

// A config with an identity. A saved record may point to one: the file then holds its Guid.
// A config that nothing saves can derive from Asset directly.
class ConfigBase : public Asset {
    REFLECTED(ConfigBase, Asset)

public:
    // The asset's name, unless content gives another. An override of OnLoaded must call this one.
    UniqueIdentifier Guid;

    void OnLoaded() override;
};

}  // namespace cr
