/*
 * Counts walls as they gain the painted marker and keeps a hint to one wall that the camera can
 * fly to. Two filters drive it: a unit entering the painted filter raises the stored counter, and
 * the hinted unit leaving the active filter causes a new choice. The start of the graffiti event
 * also chooses a hint. Each of these changes ends in NotifyProgressChanged, after the data has
 * been updated.
 */
#include "quests/kinds/paint_over_enemy_graffiti_quest.h"

#include <algorithm>

#include "app/configs/sprite_dictionary.h"
#include "app/formatters/currency_formatter.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "framework/filters/unit_filter.h"
#include "framework/filters/unit_manager.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_unit.h"
#include "world/events/graffiti/graffiti_execute_ability.h"
#include "world/events/launch/event_markers.h"

namespace cr {

DESCRIBE(PaintOverEnemyGraffitiConfig) {}

DESCRIBE(PaintOverEnemyGraffitiData) {
    FIELD(GraffitiId);
    FIELD(Counter);
}

DESCRIBE(PaintOverEnemyGraffitiQuest) {}

const Sprite* PaintOverEnemyGraffitiQuest::Icon() const {
    return SpriteDictionary::Find("icon_event_Graffiti", Quest::Icon());
}

float PaintOverEnemyGraffitiQuest::Progress() const {
    return ProgressRatio(Data->Counter, TypedConfig->TargetCount);
}

std::string PaintOverEnemyGraffitiQuest::Current() const {
    return CurrencyFormatter::ToShortCurrency(Shown(Data->Counter, TypedConfig->TargetCount));
}

std::string PaintOverEnemyGraffitiQuest::Target() const {
    return CurrencyFormatter::ToShortCurrency(TypedConfig->TargetCount);
}

bool PaintOverEnemyGraffitiQuest::CanBrowse() const {
    // The handle may be empty, and a wall that still exists may have lost its active marker;
    // either one turns the go-to off.
    return _hint && _hint->HasAbility<GraffitiActivatedMarker>();
}

std::string PaintOverEnemyGraffitiQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    return Format(Translate(TypedConfig->LocalizationKey(), overrideLanguage), TypedConfig->TargetCount);
}

void PaintOverEnemyGraffitiQuest::Browse() {
    // The hint is dereferenced below, so the check is repeated here rather than left to the
    // caller.
    if (!CanBrowse()) {
        return;
    }
    CameraExtensions::Focus(Service<IUnitManager>().GetUnit<CameraUnit>(), _hint->GetTransform().Position(),
                            ScreenPoint::Center, -1, true);
}

// A wall counts once, when it is painted while the quest runs.
void PaintOverEnemyGraffitiQuest::OnActivate() {
    // Without an executor unit this listener is left out, and the two filters below still work.
    if (auto* executor = Service<IUnitManager>().GetUnit<GraffitiInteractiveEventsExecuteAbility>()) {
        executor->OnStart
            .AddListener(this,
                         [this] {
                             ChooseHint();
                             NotifyProgressChanged();
                         })
            .AddTo(Disposable);
    }
    // Must be built before ChooseHint runs, since that dereferences _active.
    _active = NewFilter<GameUnit>().With<GraffitiActivatedMarker>().Build(Disposable);
    _painted = NewFilter<GameUnit>().With<GraffitiPaintedMarker>().Build(Disposable);
    _painted->AddedAction
        .AddListener(this,
                     [this](GameUnit&) {
                         if (!IsCounting()) {
                             return;
                         }
                         Data->Counter += 1;
                         NotifyProgressChanged();
                     })
        .AddTo(Disposable);
    // A hinted wall that has been painted gives way to another, so that the go-to always leads somewhere.
    _active->RemovedAction
        .AddListener(this,
                     [this](GameUnit& wall) {
                         // Other walls leaving the filter do not disturb the hint, and once the
                         // condition is met no new wall is chosen.
                         if (&wall == _hint.Get() && !Data->IsConditionsMet) {
                             ChooseHint();
                             NotifyProgressChanged();
                         }
                     })
        .AddTo(Disposable);
}

// The tutorial wall first, then the one hinted before, then any.
void PaintOverEnemyGraffitiQuest::ChooseHint() {
    _hint = ChooseEventSpot(*_active, Data->GraffitiId);
}

}  // namespace cr
