#pragma once

#include "engine/content/asset.h"

namespace cr {

// A kind of place that characters use: a work place, a table, a bed, a hospital bed, a defence post. Kinds have no
// data and are told apart by identity; sheets name them by their asset's name.
class InteractableConfig : public Asset {
    REFLECTED(InteractableConfig, Asset)
};

}  // namespace cr
