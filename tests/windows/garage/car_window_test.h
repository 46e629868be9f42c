#pragma once

#include "meta/cars/cars_test.h"
#include "ui/root/i_ui_manager.h"
#include "ui/windows/i_window_manager.h"

namespace cr {

// The cars of CarsTest with the UI up, for a test of one of the garage's windows, which Open opens.
template <class TWindow>
class CarWindowTest : public CarsTest {
protected:
    void SetUp() override {
        CarsTest::SetUp();
        Service<IUIManager>().OnActivate();
        Windows().Initialize();
        Play(1);
    }
    static IWindowManager& Windows() { return Service<IWindowManager>(); }
    void Open() {
        static_cast<void>(Windows().Open<TWindow>());
        PlaySeconds(1);
        ASSERT_NE(Windows().TryGetWindow<TWindow>(), nullptr);
    }
};

}  // namespace cr
