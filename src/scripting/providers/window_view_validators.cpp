/*
 * Picks out a card, cell, icon or row by what it shows. A check climbs from the candidate to the
 * nearest active view of its kind and compares that view with the value set in content, so a
 * button deep inside a card passes as well as the card itself. Without such a view the check
 * fails.
 */
#include "scripting/providers/window_view_validators.h"

#include "meta/cars/transport_item.h"
#include "meta/heroes/hero_item.h"
#include "meta/scouting/scouting_mission_config.h"
#include "quests/model/quest.h"
#include "windows/heroes/hero_item_view.h"
#include "windows/quests/quest_view.h"
#include "windows/scouting/scouting_window.h"

namespace cr {

DESCRIBE(HeroItemViewHeroConfigValidator) {
    FIELD(heroConfig).Required();
}

bool HeroItemViewHeroConfigValidator::IsValid(const SceneObject& object) const {
    const auto* view = NearestActive<HeroItemView>(object);
    // Compares addresses, so the card must show the very same config object; another config with
    // equal contents does not pass.
    return view && view->HeroItemConfig == heroConfig;
}

DESCRIBE(ScoutingMissionIconViewConfigValidator) {
    FIELD(scoutingMissionConfig).Required();
}

bool ScoutingMissionIconViewConfigValidator::IsValid(const SceneObject& object) const {
    const auto* view = NearestActive<ScoutingMissionIconView>(object);
    return view && view->Config() == scoutingMissionConfig;
}

DESCRIBE(TransportItemStateValidator) {
    FIELD(transportItemViewState);
}

bool TransportItemStateValidator::IsValid(const SceneObject& object) const {
    const auto* view = NearestActive<TransportItemView>(object);
    return view && view->State() == transportItemViewState;
}

DESCRIBE(TransportItemViewTransportConfigValidator) {
    FIELD(transportConfig).Required();
}

bool TransportItemViewTransportConfigValidator::IsValid(const SceneObject& object) const {
    const auto* view = NearestActive<TransportItemView>(object);
    return view && view->Item() && view->Item()->Config() == transportConfig;
}

DESCRIBE(QuestViewQuestTypeValidator) {
    FIELD(questType).Required();
}

bool QuestViewQuestTypeValidator::IsValid(const SceneObject& object) const {
    const auto* view = NearestActive<QuestView>(object);
    // Only the type of the sample matters, not its field values. Comparing addresses relies on
    // GetType() returning the same type object for all quests of one kind.
    return view && view->Quest && questType && &view->Quest->GetType() == &questType->GetType();
}

DESCRIBE(QuestViewTypeValidator) {
    FIELD(questConfig).Required();
}

bool QuestViewTypeValidator::IsValid(const SceneObject& object) const {
    const auto* view = NearestActive<QuestView>(object);
    // Unlike the hero and mission checks, this compares a text id. A quest without a config is
    // rejected before its id is asked for.
    return view && view->Quest && view->Quest->Config && view->Quest->Id() == questConfig;
}

}  // namespace cr
