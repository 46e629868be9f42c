#pragma once

#include "engine/content/asset.h"

namespace cr {

// Marks a widget or a unit so that a query can find it wherever it is. The asset itself is the mark.
class Tag : public Asset {
    REFLECTED(Tag, Asset)
};

}  // namespace cr
