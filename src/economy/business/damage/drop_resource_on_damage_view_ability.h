#pragma once

#include <vector>

#include "economy/business/business.h"

namespace cr {

class CurrencyAmount;
class DropResourceFloatingCanvas;
class DropResourceOnDamageAbility;
class IObjectCreator;
class IUIManager;
class UILayerConfig;

// Shows each drop of its business as a loss over the building. Overlays are made as hits come faster than they fade,
// reused once they have, and die with the business.
class DropResourceOnDamageViewAbility : public Ability<Business> {
    REFLECTED(DropResourceOnDamageViewAbility, Ability<Business>)

public:
    const std::vector<Handle<DropResourceFloatingCanvas>>& Views() const { return _views; }

private:
    void Initialize() override;
    void Dispose() override;
    void DropCurrenciesHandler(const CurrencyAmount& amount);
    // Null while there is no UI root.
    DropResourceFloatingCanvas* TakeView();

    const UILayerConfig* _layer = nullptr;
    Handle<DropResourceFloatingCanvas> _viewPrefab;
    Handle<Transform> _viewTarget;
    Injected<IUIManager> _uiManager;
    Injected<IObjectCreator> _objectCreator;
    Handle<DropResourceOnDamageAbility> _dropResourceOnDamageAbility;
    std::vector<Handle<DropResourceFloatingCanvas>> _views;
    CompositeDisposable _disposable;
};

}  // namespace cr
