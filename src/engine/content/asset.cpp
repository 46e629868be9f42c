/*
 * Names an asset by the last part of its path and describes it with the whole path.
 */
#include "engine/content/asset.h"

namespace cr {

DESCRIBE(Asset) {}

std::string_view Asset::AssetName() const {
    return std::string_view(_path).substr(_path.rfind('/') + 1);
}

std::string Asset::ToString() const {
    return _path + " (" + Object::ToString() + ")";
}

}  // namespace cr
