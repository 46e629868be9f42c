/*
 * Shows how many people a house allows and the income bonus it gives, as a percentage. The limit
 * is read once in Initialize, while the bonus is worked out again on each level change of its
 * parameter, for as long as the caller's group holds the listener.
 */
#include "windows/business/panel/house_panel.h"

#include "economy/business/income/business_income_factor_ability.h"
#include "economy/business/limits/business_char_limit_ability.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/layout/layout_system.h"
#include "engine/core/format.h"

namespace cr {

DESCRIBE(HousePanel) {
    FIELD(_worckersValueText);
    FIELD(_proffitValueText);
}

void HousePanel::Initialize(Business& business, CompositeDisposable& group) {
    const auto* limit = business.GetAbility<BusinessCharLimitAbility>();
    // The limit is dereferenced on the next line, so this panel may be initialized only for a
    // business with that ability.
    Require(limit, "The house panel needs a business that houses people");
    _worckersValueText->SetText(Format("{0}", limit->CharLimit()));

    _businessIncomeFactorAbility = business.GetAbility<BusinessIncomeFactorAbility>();
    const auto* container = business.GetAbility<ParameterContainerAbility>();
    // The income ability names the type of its parameter, so both it and the container are needed
    // for the lookup. Without either the result is null and nothing is subscribed.
    _factorParameter = _businessIncomeFactorAbility && container
                           ? container->TryGetParameter(_businessIncomeFactorAbility->AmountParameterType)
                           : nullptr;
    if (_factorParameter) {
        _factorParameter->OnLevelChanged.AddListener(this, &HousePanel::RefreshProfit).WithInvoke().AddTo(group);
    }
    // This call also covers a house without the parameter, where no listener has run and the label
    // would keep its former text.
    RefreshProfit();
}

void HousePanel::RefreshProfit() {
    // What the house adds, which is nothing before its parameter has been raised, whatever the curve gives there.
    const double factor = _businessIncomeFactorAbility ? _businessIncomeFactorAbility->Factor() : 0;
    // The factor is a fraction: 0.25 is shown as 25 percent, and a house without the ability shows
    // 0.
    _proffitValueText->SetText(Format("+{0}%", factor * 100));
    RebuildLayouts();
}

}  // namespace cr
