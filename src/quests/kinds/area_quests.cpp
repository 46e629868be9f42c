/*
 * Implements three kinds of quest: capture a given area, complete a number of raids, and reach a
 * given gang power. OnActivate finds the world object that a quest depends on and subscribes to
 * it, and the events then announce or count progress. Browse leads the player to the place where
 * the quest can be advanced, and does nothing when there is none.
 */
#include "quests/kinds/area_quests.h"

#include "app/configs/sprite_dictionary.h"
#include "economy/business/business_extensions.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "engine/localization/localized_string.h"
#include "framework/filters/unit_filter.h"
#include "framework/filters/unit_manager.h"
#include "framework/lifetime/lifetime.h"
#include "quests/model/quest_online_data.h"
#include "windows/areas/battle_panels.h"
#include "world/areas/area_config.h"
#include "world/areas/area_raid_ability.h"
#include "world/areas/area_status_ability.h"
#include "world/battles/business_deffence_zone_ability.h"
#include "world/battles/location_area_battle_ability.h"
#include "world/camera/focus_ability.h"
#include "world/game_unit/game_unit.h"

namespace cr {

DESCRIBE(CaptureAreaConfig) {
    FIELD(AreaConfig);
}

DESCRIBE(CaptureAreaData) {}

DESCRIBE(CaptureAreaQuest) {}

DESCRIBE(CompleteAreaRaidFewTimesConfig) {}

DESCRIBE(CompleteAreaRaidFewTimesData) {}

DESCRIBE(CompleteAreaRaidFewTimesQuest) {}

DESCRIBE(GangPowerConfig) {}

DESCRIBE(GangPowerData) {}

DESCRIBE(GangPowerQuest) {}

namespace {

const Sprite* DictionarySprite(const char* key, const Sprite* fallback) {
    return SpriteDictionary::Find(key, fallback);
}

// The previous zoom is kept and the focus announced, so that the camera comes back when the player looks away.
void FocusOnBattleGround(const AreaRaidAbility& raid) {
    GameUnit* ground = raid.GetSquadBattle();
    // A raid without a battle ground, or a ground that can't be focused, is passed over quietly,
    // so callers needn't check.
    if (auto* focus = ground ? ground->GetAbility<FocusAbility>() : nullptr) {
        // Not awaited: the camera flies while the caller goes on.
        focus->Focus(-1, true, true);
    }
}

bool IsDefeated(const Area& area) {
    const auto* status = area.GetAbility<AreaStatusAbility>();
    // The status counts only once the area has a record; before that the area is treated as not
    // defeated.
    return status && status->HasRecord() && status->CurrentStatus() == AreaStatus::Defeated;
}

}  // namespace

void CaptureAreaConfig::ConfigurateFromOnline(const QuestOnlineData& data) {
    // The base reads the common part of the data first; only the area is added here.
    QuestConfig<>::ConfigurateFromOnline(data);
    AreaConfig = data.CaptureAreaArea;
}

const Sprite* CaptureAreaQuest::Icon() const {
    const auto* area = TypedConfig->AreaConfig;
    // Falls back to the general quest icon both when no area is set and when the area has no icon.
    return area && area->Icon ? area->Icon : Quest::Icon();
}

std::string CaptureAreaQuest::GetLocalizedTitle(const std::string& overrideLanguage) const {
    const auto* area = TypedConfig->AreaConfig;
    // The translation is a pattern that the area's name fills; without an area an empty name goes
    // in.
    return Format(Translate(TypedConfig->LocalizationKey(), overrideLanguage),
                  area ? area->GetLocalizedName() : std::string());
}

void CaptureAreaQuest::OnActivate() {
    // The area's raid may be initialized only after the quest starts, so the callback waits for
    // it, while FindArea looks among the units already there. Hook copes with being handed the
    // same raid by both.
    _unitManager->AddInitializedCallback<AreaRaidAbility>(this, [this](AreaRaidAbility& raid) { Hook(raid); })
        .AddTo(Disposable);
    FindArea();
}

void CaptureAreaQuest::FindArea() {
    for (Area& area : _unitManager->GetUnits<Area>()) {
        if (area.AreaConfig != TypedConfig->AreaConfig) {
            continue;
        }
        if (auto* raid = area.GetAbility<AreaRaidAbility>()) {
            Hook(*raid);
        }
        // The search ends at the first area with this config, even if it has no raid yet; the
        // initialized callback can still bring one.
        return;
    }
}

void CaptureAreaQuest::Hook(AreaRaidAbility& raid) {
    // Callbacks arrive for raids of all areas, so others are dropped here. The second test keeps a
    // raid that is already hooked from being subscribed twice.
    if (raid.Unit().AreaConfig != TypedConfig->AreaConfig || _raid.Get() == &raid) {
        return;
    }
    // The listener on an earlier raid must go first, or it would keep announcing progress beside
    // the new one.
    _hook.Dispose();
    _raid = &raid;
    _area = &raid.Unit();
    raid.OnDefeatAreaAction.AddListener(this, [this] { NotifyProgressChanged(); }).AddTo(_hook);
    // Announced at once, because the area may have been defeated before the hook, with no further
    // event to tell of it.
    NotifyProgressChanged();
}

bool CaptureAreaQuest::EnsureConditionMet() {
    // _area is set only by Hook, so the quest can't be met before a raid of its area has been
    // found.
    return _area && IsDefeated(*_area);
}

void CaptureAreaQuest::OnDispose() {
    _hook.Dispose();
}

void CaptureAreaQuest::Browse() {
    // A second chance to find the raid, for when activation came too early.
    if (!_raid) {
        FindArea();
    }
    if (!_raid) {
        return;
    }
    // During an attack the view goes to the running battle through its panel. If no panel is
    // cached nothing moves; the battle ground isn't focused instead.
    if (_raid->IsInAttack()) {
        if (auto* panel = Lifetime::GetCached<BattleScreenInfo>()) {
            panel->FocusBattle();
        }
        return;
    }
    FocusOnBattleGround(*_raid);
}

const Sprite* CompleteAreaRaidFewTimesQuest::Icon() const {
    return DictionarySprite("icon_clash_2", Quest::Icon());
}

void CompleteAreaRaidFewTimesQuest::OnActivate() {
    // Used only by FirstRaidable to choose a target for Browse; counting doesn't depend on it.
    _areas = NewFilter<Area>().With<AreaRaidAbility>().With<AreaStatusAbility>().Build(Disposable);
    auto* battle = _unitManager->Get<LocationAreaBattleAbility>();
    // The battle ability is looked up once, here. If it is absent no listener is added, though
    // Browse still works.
    if (!battle) {
        return;
    }
    // The action names no area, so a completed raid counts one wherever it took place.
    battle->RaidCompleteAction.AddListener(this, [this] { CountOne(); }).AddTo(Disposable);
}

AreaRaidAbility* CompleteAreaRaidFewTimesQuest::FirstRaidable() const {
    // The filter exists only after OnActivate.
    if (!_areas) {
        return nullptr;
    }
    for (Area& area : *_areas) {
        auto* raid = area.GetAbility<AreaRaidAbility>();
        // An area without a status record passes, since IsDefeated is false for it.
        if (raid && raid->IsActive() && !IsDefeated(area)) {
            return raid;
        }
    }
    return nullptr;
}

void CompleteAreaRaidFewTimesQuest::Browse() {
    if (AreaRaidAbility* raid = FirstRaidable()) {
        FocusOnBattleGround(*raid);
    }
}

const Sprite* GangPowerQuest::Icon() const {
    return DictionarySprite("icon_fight_3", Quest::Icon());
}

float GangPowerQuest::Power() const {
    // Zero stands for a zone that hasn't been found.
    return _zone ? _zone->Power() : 0.f;
}

void GangPowerQuest::OnActivate() {
    _businesses = NewFilter<Business>().With<BusinessDeffenceZoneAbility>().Build(_disposable);
    // Checked before begin() is dereferenced below. With no matching business at activation, _zone
    // stays empty for this activation.
    if (_businesses->Count() == 0) {
        return;
    }
    // Only the first business in the filter is followed; the power of others isn't added.
    _zone = (*_businesses->begin()).GetAbility<BusinessDeffenceZoneAbility>();
    _zone->PowerChangedAction.AddListener(this, [this](float) { NotifyProgressChanged(); }).AddTo(_disposable);
}

bool GangPowerQuest::EnsureConditionMet() {
    // With a target of 50, a power of 49.5 isn't enough and 50 is. The check of _zone matters for
    // a target of 0, which the default power of 0 would otherwise meet.
    return _zone && Power() >= static_cast<float>(TypedConfig->TargetCount);
}

void GangPowerQuest::Browse() {
    if (_zone) {
        // Not awaited: the camera flies and the business's window opens while the caller goes on.
        BusinessExtensions::Focus(_zone->Unit());
    }
}

}  // namespace cr
