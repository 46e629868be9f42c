#pragma once

#include <vector>

#include "economy/business/business.h"
#include "framework/updates/updatable.h"
#include "ui/windows/payload_window.h"

namespace cr {

class BusinessPassiveIncomeAbility;
class BusinessPassiveIncomeConfig;
class Button;
class Image;
class IObjectCreator;
class IUnitManager;
class Label;
class ProductPassiveIncome;
class ProgressBar;

// The panel of a business that earns while nobody looks: how long it has gathered towards its longest time, what
// each product has come to and brings in a minute, and a claim that leaves the window open.
class BusinessPassiveIncomeWindow : public PayloadWindow<BusinessPassiveIncomeWindow>, public IUpdatable {
    REFLECTED(BusinessPassiveIncomeWindow, PayloadWindow<BusinessPassiveIncomeWindow>)

public:
    struct Payload {
        Handle<cr::Business> Business;
    };

    void Initialize(const Payload& payload);
    void OnUpdate() override;

private:
    void OnDispose() override;

    void Claim();
    void CloseAndUnfocus();

    Injected<IUnitManager> _unitManager;
    Injected<IObjectCreator> _objectCreator;

    Handle<ProductPassiveIncome> _productPanelPrefab;
    Handle<SceneObject> _productsContainer;
    Handle<ProgressBar> _timeProgress;
    Handle<Label> _timeText;
    Handle<Image> _icon;
    Handle<Label> _titleLabel;
    Handle<Button> _claimButton;
    Handle<Button> _closeButton;

    Handle<cr::Business> _business;
    const BusinessPassiveIncomeConfig* _config = nullptr;
    Handle<BusinessPassiveIncomeAbility> _passiveIncome;
    std::vector<Handle<ProductPassiveIncome>> _products;
    CompositeDisposable _showing;  // what one showing subscribed, dropped before the next
};

}  // namespace cr
