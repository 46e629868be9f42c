/*
 * Finds a part by its exact class, so a MainIcon does not answer a request for Icon.
 */
#include "app/configs/composite_config.h"

namespace cr {

const ICompositeConfigPart* CompositeConfig::FindPart(const std::type_info& type) const {
    const ICompositeConfigPart* found = nullptr;
    for (const auto& entry : *this) {
        if (const ICompositeConfigPart* part = entry.get(); part && typeid(*part) == type) {
            // The search runs on after a match to catch a duplicate.
            if (found) {
                throw Error("The config has two parts " + ClassName(type));
            }
            found = part;
        }
    }
    return found;
}

}  // namespace cr
