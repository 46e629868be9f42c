#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/types/reflection.h"
#include "meta/grades/i_extension.h"

namespace cr {

// A set of effects, at most one of each class, found by exact class: asking for a base class finds none of its
// subclasses. The lookup is built on first use; later changes to Extensions are not seen.
class ExtensionCollection : public Object, public IExtension {
    REFLECTED(ExtensionCollection, Object)

public:
    std::vector<std::shared_ptr<IExtension>> Extensions;

    template <class T>
    bool HasExtension() const {
        return GetExtensions().contains(typeid(T));
    }
    template <class T>
    bool TryGetExtension(const T*& extension) const {
        const auto& map = GetExtensions();
        auto found = map.find(typeid(T));
        extension = found == map.end() ? nullptr : static_cast<const T*>(found->second);
        return extension != nullptr;
    }
    template <class T>
    const T* TryGetExtension() const {
        const T* extension = nullptr;
        TryGetExtension(extension);
        return extension;
    }
    const std::map<std::type_index, const IExtension*>& GetExtensions() const;

private:
    mutable std::map<std::type_index, const IExtension*> _byClass;
    mutable bool _isBuilt = false;
};

}  // namespace cr
