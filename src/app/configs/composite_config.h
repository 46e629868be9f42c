#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/types/reflection.h"

namespace cr {

// Marks a described class as a part of a CompositeConfig. See config_parts.h.
class ICompositeConfigPart {
public:
    virtual ~ICompositeConfigPart() = default;
};

// An open list of parts, asked for by their exact class. Content writes it as a list:
//
//     "Parts": [ { "$type": "Name", "Value": "Items/Key" }, { "$type": "MainIcon", "Value": "key" }, "FirstFree" ]
class CompositeConfig : public std::vector<std::shared_ptr<ICompositeConfigPart>> {
public:
    // Throws when the part is missing.
    template <class T>
    const T& Get() const {
        const T* part = TryGet<T>();
        if (!part) {
            throw Error("The config has no part " + ClassName(typeid(T)));
        }
        return *part;
    }
    // Null when the part is missing.
    template <class T>
    const T* TryGet() const {
        return static_cast<const T*>(FindPart(typeid(T)));
    }

private:
    const ICompositeConfigPart* FindPart(const std::type_info& type) const;
};

}  // namespace cr
