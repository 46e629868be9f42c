/*
 * Listens to the drop ability of the same business and turns each dropped amount into a floating
 * overlay with a currency icon and a shortened number. Initialize subscribes, the handler asks
 * TakeView for an overlay and fills it, and Dispose undoes both. The list _views holds each
 * overlay made here, so it serves as the pool for reuse and as the record of what must be
 * destroyed.
 */
#include "economy/business/damage/drop_resource_on_damage_view_ability.h"

#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/business/damage/drop_resource_on_damage_ability.h"
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "ui/overlays/floating_canvas.h"
#include "ui/root/i_ui_manager.h"
#include "ui/root/ui_root.h"
#include "windows/business/overlays/drop_resource_floating_canvas.h"

namespace cr {

DESCRIBE(DropResourceOnDamageViewAbility) {
    FIELD(_layer).Required();
    FIELD(_viewPrefab);
    FIELD(_viewTarget);
}

void DropResourceOnDamageViewAbility::Initialize() {
    Base::Initialize();
    _dropResourceOnDamageAbility = GetAbility<DropResourceOnDamageAbility>();
    if (_dropResourceOnDamageAbility) {
        _dropResourceOnDamageAbility->OnDropResource
            .AddListener(this, &DropResourceOnDamageViewAbility::DropCurrenciesHandler)
            .AddTo(_disposable);
    }
}

void DropResourceOnDamageViewAbility::Dispose() {
    // The subscription ends first, so no drop can add an overlay while the list is being torn
    // down.
    _disposable.Dispose();
    for (const Handle<DropResourceFloatingCanvas>& view : _views) {
        if (view) {
            cr::Destroy(&view->GetObject());
        }
    }
    _views.clear();
    Base::Dispose();
}

void DropResourceOnDamageViewAbility::DropCurrenciesHandler(const CurrencyAmount& amount) {
    DropResourceFloatingCanvas* view = TakeView();
    if (!view) {
        return;
    }
    // An amount without a currency, or a currency without a main icon, still shows its number,
    // with a null icon.
    const auto* icon = amount.Type ? amount.Type->Config.TryGet<parts::MainIcon>() : nullptr;
    view->Setup(icon ? icon->Value : nullptr, CurrencyFormatter::ToShortCurrency(amount.Value));
}

DropResourceFloatingCanvas* DropResourceOnDamageViewAbility::TakeView() {
    for (const Handle<DropResourceFloatingCanvas>& view : _views) {
        // While two overlays are showing, a third drop makes a third; once one of them is free
        // again, the next drop takes it and the list stays at three.
        if (view && !view->IsView()) {
            return view.Get();
        }
    }
    if (!_uiManager->Root()) {
        return nullptr;
    }
    RectTransform& layer = _uiManager->Root()->Layer(_layer);
    DropResourceFloatingCanvas& view = _objectCreator->Instantiate(*_viewPrefab, &layer.GetTransform());
    view.GetComponent<FloatingCanvas>()->Construct(_viewTarget.Get(), 0, 0);
    _views.emplace_back(view);
    return &view;
}

}  // namespace cr
