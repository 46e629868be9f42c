#include "windows/business/panel/defence_panel.h"

#include "app/formatters/currency_formatter.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/layout/layout_system.h"
#include "world/battles/business_deffence_zone_ability.h"

namespace cr {

DESCRIBE(DefencePanel) {
    FIELD(_damagedValueText);
}

void DefencePanel::Initialize(Business& business) {
    _power.Dispose();
    auto* zone = business.GetAbility<BusinessDeffenceZoneAbility>();
    if (!zone) {
        // A storage without guards of its own has no power; the panel must not keep that of the last business.
        SetPower(0);
        return;
    }
    _power = zone->PowerChangedAction.AddListener(this, &DefencePanel::SetPower).WithInvoke(zone->Power());
    SetPower(zone->Power());
}

void DefencePanel::SetPower(float power) {
    _damagedValueText->SetText(CurrencyFormatter::ToShortCurrency(power));
    RebuildLayouts();
}

}  // namespace cr
