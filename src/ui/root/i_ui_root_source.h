#pragma once

namespace cr {

class UIRoot;

// Knows the template of the current location's UI.
class IUIRootSource {
public:
    virtual ~IUIRootSource() = default;
    virtual const UIRoot& CurrentUIRootPrefab() const = 0;
};

}  // namespace cr
