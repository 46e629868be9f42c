#pragma once

#include <vector>

#include "economy/business/business.h"
#include "engine/core/disposable.h"

namespace cr {

class BusinessIncomeAbility;
class CurrencyConfig;
class Image;
class IWalletManager;
class Label;
class Parameter;

// One figure of the income panel: an icon and a text.
class IncomeViewItem : public Component {
    REFLECTED(IncomeViewItem, Component)

public:
    Handle<Image> Icon;
    Handle<cr::Label> Label;
};

// The income panel of the business panel: what one work cycle takes and gives, how long it lasts, and how much of
// the product the player holds. Its subscriptions go to the group that it is given.
class IncomeView : public Component {
    REFLECTED(IncomeView, Component)

public:
    void Initialize(Business& business, CompositeDisposable& group);

    // A cycle's length: seconds with two decimals below a minute, the short time from there.
    static std::string CycleTimeText(float seconds);

private:
    void RefreshOutput();
    void RefreshTime();
    void RefreshStock(const CurrencyConfig* currency);
    void ClearInputs();

    Injected<IWalletManager> _wallet;

    Handle<SceneObject> _inputCategory;   // may be empty
    Handle<SceneObject> _inputSeparator;  // may be empty
    Handle<Transform> _inputParent;
    Handle<IncomeViewItem> _itemPrefab;
    Handle<IncomeViewItem> _timeItem;
    Handle<IncomeViewItem> _outputItem;
    Handle<IncomeViewItem> _stockItem;

    Handle<Parameter> _timeParameter;
    Handle<Parameter> _amountParameter;
    const CurrencyConfig* _outputCurrency = nullptr;
    std::vector<Handle<SceneObject>> _inputs;
    Handle<BusinessIncomeAbility> _businessIncomeAbility;
};

}  // namespace cr
