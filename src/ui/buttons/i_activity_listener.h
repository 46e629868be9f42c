#pragma once

namespace cr {

// A part of a button's look or touch that follows whether the button can be used now.
class IActivityListener {
public:
    virtual ~IActivityListener() = default;
    virtual void OnActivityChanged(bool active) = 0;
};

}  // namespace cr
