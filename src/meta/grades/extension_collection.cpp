/*
 * Finds extensions by their concrete class through a map built on the first call.
 */
#include "meta/grades/extension_collection.h"

namespace cr {

DESCRIBE(ExtensionCollection) {
    FIELD(Extensions);
}

const std::map<std::type_index, const IExtension*>& ExtensionCollection::GetExtensions() const {
    if (!_isBuilt) {
        _isBuilt = true;
        for (const auto& extension : Extensions) {
            if (extension) {
                const IExtension& value = *extension;
                // The first extension of a class wins, since emplace skips a key already present.
                _byClass.emplace(typeid(value), &value);
            }
        }
    }
    return _byClass;
}

}  // namespace cr
