#pragma once

#include "engine/core/format.h"
#include "ui/windows/window.h"

namespace cr {

// The base of a window that needs data when it opens. The data is a struct nested in the window and named Payload,
// and the window writes Initialize for it:
//
//     class BusinessUpgradeWindow : public PayloadWindow<BusinessUpgradeWindow> {
//         REFLECTED(BusinessUpgradeWindow, PayloadWindow<BusinessUpgradeWindow>)
//     public:
//         struct Payload {
//             Business* Business = nullptr;
//         };
//         void Initialize(const Payload& payload);
//     };
template <class TWindow>
class PayloadWindow : public Window, public IPayloadWindow {
    REFLECTED_TEMPLATE(PayloadWindow, Window) {}

public:
    // Used by the manager for windows opened by a type value and for queued windows.
    void InitializeUntyped(const std::any& payload) final {
        using TPayload = typename TWindow::Payload;
        if (const auto* typed = std::any_cast<TPayload>(&payload)) {
            static_cast<TWindow&>(*this).Initialize(*typed);
            return;
        }
        const std::string given = payload.has_value() ? ClassName(payload.type()) : "null";
        throw Error(Format("Cannot cast payload of type {0} to {1}.", given, ClassName(typeid(TPayload))));
    }
};

}  // namespace cr
