/*
 * Finds the status ability of one area and switches another ability on or off as that area's
 * status or progress changes. Each activator subscribes first and then applies the current value
 * itself, since the events report only later changes. If no status ability is found, the switched
 * ability is left as it is.
 */
#include "world/areas/area_status_activators.h"

#include "framework/filters/unit_manager.h"
#include "world/areas/area.h"
#include "world/areas/area_config.h"
#include "world/areas/area_status_ability.h"

namespace cr {

DESCRIBE(AreaStatusActivatorBase) {
    FIELD(_external);
    FIELD(_area).Optional();
    FIELD(_areaConfig);
}

DESCRIBE(AreaStatusActivator) {
    FIELD(_targetStatus);
}

DESCRIBE(AreaStatusProgressActivator) {
    FIELD(_targetProgress);
}

AreaStatusAbility* AreaStatusActivatorBase::FindStatus() {
    if (_external) {
        _area = nullptr;
        for (Area& area : _unitManager->GetUnits<Area>()) {
            if (area.AreaConfig == _areaConfig) {
                _area = area;
                break;
            }
        }
    }
    // Left out, it is the area of the ability that it switches.
    if (!_external && !_area) {
        // The switched ability may belong to a unit that is not an area; the cast then gives null
        // and no area is set.
        if (auto* own = dynamic_cast<cr::Ability<Area>*>(&Ability())) {
            _area = own->Unit();
        }
    }
    return _area ? _area->GetAbility<AreaStatusAbility>() : nullptr;
}

void AreaStatusActivatorBase::Switch(bool isOn) {
    isOn ? ActivateAbility() : DeactivateAbility();
}

void AreaStatusActivator::OnInitialize() {
    if (AreaStatusAbility* status = FindStatus()) {
        status->StatusChangedAction.AddListener(this, [this](AreaStatus value) { Switch(value == _targetStatus); })
            .AddTo(_disposable);
        Switch(status->CurrentStatus() == _targetStatus);
    }
}

void AreaStatusProgressActivator::OnInitialize() {
    if (AreaStatusAbility* status = FindStatus()) {
        status->ProgressChangedAction.AddListener(this, [this](int value) { Switch(value == _targetProgress); })
            .AddTo(_disposable);
        // The match is exact: a target of 2 is on at progress 2 and off again at 3.
        Switch(status->Progress() == _targetProgress);
    }
}

}  // namespace cr
