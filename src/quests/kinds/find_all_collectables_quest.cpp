/*
 * Measures progress by the number of units that carry the collected marker, and picks a unit with
 * the activated marker as the place to lead the player to. Activation builds one live filter for
 * each marker, listens to both and then chooses the first hint. The record holds no count, so the
 * number is read from the filter each time until the conditions are met.
 */
#include "quests/kinds/find_all_collectables_quest.h"

#include <algorithm>

#include "app/configs/sprite_dictionary.h"
#include "app/formatters/currency_formatter.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "framework/filters/unit_filter.h"
#include "framework/filters/unit_manager.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_unit.h"
#include "world/events/collectables/collectables_config.h"
#include "world/events/launch/event_markers.h"

namespace cr {

DESCRIBE(FindAllCollectablesConfig) {
    FIELD(TargetCount);
    FIELD(CollectableConfig);
}

DESCRIBE(FindAllCollectablesData) {
    FIELD(CollectableId);
}

DESCRIBE(FindAllCollectablesQuest) {}

const Sprite* FindAllCollectablesQuest::Icon() const {
    const auto* kind = TypedConfig->CollectableConfig;
    // The second argument is the fallback for the key: the collectable kind's icon if it has one,
    // or else the quest's.
    return SpriteDictionary::Find("icon_exit", kind && kind->Icon ? kind->Icon : Quest::Icon());
}

int FindAllCollectablesQuest::CollectedCount() const {
    // Zero until OnActivate has built the filter, so the display methods can be called before
    // that.
    return _collected ? static_cast<int>(_collected->Count()) : 0;
}

float FindAllCollectablesQuest::Progress() const {
    // Once met, the bar stays full whatever the filter holds by then.
    if (Data->IsConditionsMet) {
        return 1;
    }
    return ProgressRatio(CollectedCount(), TypedConfig->TargetCount);
}

std::string FindAllCollectablesQuest::Current() const {
    const int shown = Data->IsConditionsMet ? TypedConfig->TargetCount : CollectedCount();
    // Capped at the goal: 7 collected of 5 shows 5. A met quest shows 5 even if the filter is
    // empty.
    return CurrencyFormatter::ToShortCurrency(std::min(shown, TypedConfig->TargetCount));
}

std::string FindAllCollectablesQuest::Target() const {
    return CurrencyFormatter::ToShortCurrency(TypedConfig->TargetCount);
}

bool FindAllCollectablesQuest::CanBrowse() const {
    // Both tests are needed: the handle may be empty, or its unit may have lost the marker since
    // it was chosen.
    return _hint && _hint->HasAbility<CollectableActivatedMarker>();
}

std::string FindAllCollectablesQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    const auto* kind = TypedConfig->CollectableConfig;
    return Format(Translate(TypedConfig->LocalizationKey(), overrideLanguage),
                  kind ? Translate(kind->Name, overrideLanguage) : std::string());
}

void FindAllCollectablesQuest::Browse() {
    // Guards the use of _hint below, which may be empty.
    if (!CanBrowse()) {
        return;
    }
    CameraExtensions::Focus(Service<IUnitManager>().GetUnit<CameraUnit>(), _hint->GetTransform().Position(),
                            ScreenPoint::Center, -1, true);
}

bool FindAllCollectablesQuest::EnsureConditionMet() {
    return CollectedCount() >= TypedConfig->TargetCount;
}

void FindAllCollectablesQuest::OnActivate() {
    _active = NewFilter<GameUnit>().With<CollectableActivatedMarker>().Build(Disposable);
    _collected = NewFilter<GameUnit>().With<CollectableCollectedMarker>().Build(Disposable);
    _collected->ChangedAction.AddListener(this, [this] { NotifyProgressChanged(); }).AddTo(Disposable);
    // A hinted spot that is being picked up gives way to another, so that the go-to always leads somewhere.
    _active->RemovedAction
        .AddListener(this,
                     [this](GameUnit& spot) {
                         // Removal of another spot leaves the hint alone, and a met quest looks
                         // for no new one.
                         if (&spot == _hint.Get() && !Data->IsConditionsMet) {
                             ChooseHint();
                             NotifyProgressChanged();
                         }
                     })
        .AddTo(Disposable);
    // Comes after the filters are built, because ChooseHint dereferences _active.
    ChooseHint();
}

void FindAllCollectablesQuest::OnDispose() {
    _hint = {};
}

// The tutorial spot first, then the one hinted before, then any.
void FindAllCollectablesQuest::ChooseHint() {
    _hint = ChooseEventSpot(*_active, Data->CollectableId);
}

}  // namespace cr
