/*
 * Both button widgets find the Button on their own object at first use through one shared helper,
 * and keep the handle.
 */
#include "ui/widgets/stateful_buttons.h"

#include "engine/canvas/controls/button.h"

namespace cr {
namespace {

cr::Button& ButtonOf(const Component& widget, Handle<cr::Button>& cache) {
    // The cache is the caller's mutable member, so a const getter can fill it.
    if (!cache) {
        cache = widget.GetComponent<cr::Button>();
        Require(cache != nullptr, widget.ToString() + " needs a Button on its object");
    }
    return *cache;
}

}  // namespace

DESCRIBE(DefaultButton) {}

DESCRIBE(TabButton) {}

cr::Button& DefaultButton::Button() const {
    return ButtonOf(*this, _button);
}

cr::Button& TabButton::Button() const {
    return ButtonOf(*this, _button);
}

}  // namespace cr
