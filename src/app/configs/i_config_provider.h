#pragma once

#include <typeinfo>

#include "engine/content/asset.h"
#include "engine/services/injected.h"

namespace cr {

// Hands out the configs of which the game has exactly one. Adding such a config edits no list.
class IConfigProvider {
public:
    virtual ~IConfigProvider() = default;

    // The one asset whose class is exactly T. Throws when there is none, or several. It is cheap to call again.
    template <class T>
    const T& Get() const {
        return static_cast<const T&>(GetByClass(typeid(T)));
    }

protected:
    virtual const Asset& GetByClass(const std::type_info& type) const = 0;
};

// The same, for code that keeps no Injected<IConfigProvider>.
template <class T>
const T& GetConfig() {
    return Service<IConfigProvider>().Get<T>();
}

}  // namespace cr
