/*
 * Dresses a floating marker for one unit and passes its clicks on to that unit. Setup must come
 * first, since SetActiveView relies on the ability and the animated item that it looks up.
 */
#include "windows/areas/area_floating_canvas.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/sprite.h"
#include "ui/buttons/anim_view_ui_item.h"
#include "world/areas/area.h"
#include "world/areas/area_config.h"
#include "world/areas/views/area_views.h"
#include "world/game_unit/game_unit.h"
#include "world/game_unit/tap_handle_ability.h"

namespace cr {

DESCRIBE(AreaFloatingCanvas) {
    FIELD(_backIconImage);
    FIELD(_iconImage);
    FIELD(_completeObject);
    FIELD(_clickBtn);
}

void AreaFloatingCanvas::Setup(GameUnit& unit) {
    // Setup can run again for another unit; without this the earlier click listener would stay and
    // one click would tap twice.
    _disposable.Dispose();
    _unit = unit;
    _areaFloatingViewAbility = unit.GetAbility<RaidSquadFloatingViewAbility>();
    _animViewUIItem = GetComponent<AnimViewUIItem>();
    if (const Area* area = unit.GetObject().GetComponentInParent<Area>()) {
        if (area->AreaConfig->BackIconViewArea) {
            _backIconImage->SetSprite(area->AreaConfig->BackIconViewArea);
        }
        _iconImage->SetColor(area->AreaConfig->IconViewAreaColor);
    }
    OnChangeComplete(false);
    _clickBtn->Clicked
        .AddListener(this,
                     [this] {
                         // The unit is looked up at the click, since it may have gone since Setup
                         // or have no tap ability.
                         if (auto* tap = _unit ? _unit->GetAbility<TapHandleAbility>() : nullptr) {
                             tap->OnTap();
                         }
                     })
        .AddTo(_disposable);
}

void AreaFloatingCanvas::OnChangeComplete(bool isComplete) {
    _completeObject->SetActive(isComplete);
}

void AreaFloatingCanvas::SetActiveView(bool isActive) {
    // A request to show isn't enough: with isActive true and the ability missing or inactive, the
    // marker is hidden.
    const bool shown = isActive && _areaFloatingViewAbility && _areaFloatingViewAbility->IsActive();
    if (_animViewUIItem) {
        _animViewUIItem->ChangeActive(shown);
    } else {
        GetObject().SetActive(shown);
    }
}

}  // namespace cr
