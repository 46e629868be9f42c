/*
 * Runs the event around one saved map of walls: Launch either fills it with newly picked walls or
 * restores the scene's walls from it, and both ways end with a quest and OnStart. While the event
 * runs, Watch turns a painted marker on a wall into a saved flag. The quest's reward empties the
 * map, and an empty map is what makes the next Launch pick new walls. Construct must have set
 * _data before Launch, which reads it at once.
 */
#include "world/events/graffiti/graffiti_execute_ability.h"

#include "app/saves/i_progress_manager.h"
#include "economy/wallet/currency_amount.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/log.h"
#include "quests/kinds/paint_over_enemy_graffiti_quest.h"
#include "world/events/graffiti/graffiti_wall_abilities.h"
#include "world/events/launch/event_markers.h"

namespace cr {

DESCRIBE(GraffitiInteractiveEventsExecuteAbility::GraffitiData) {
    FIELD(EnemyGraffitiConfigId);
    FIELD(PlayerGraffitiConfigId);
    FIELD(IsPainted);
}

DESCRIBE(GraffitiInteractiveEventsExecuteAbility::PersistentData) {
    FIELD(ActiveGraffities);
    FIELD(TutorialCreated);
}

DESCRIBE(GraffitiInteractiveEventsExecuteAbility) {
    FIELD(_graffities);
}

void GraffitiInteractiveEventsExecuteAbility::Construct() {
    // Save is later called with the key alone, so changes have to be made in this shared object,
    // not in a copy of it.
    _data = _progressManager->Get<PersistentData>(SaveKey);
}

void GraffitiInteractiveEventsExecuteAbility::Dispose() {
    // The saved map is left as it is, so a later Launch can continue the event.
    _disposable.Dispose();
    _quest.Release();
}

// A quest that the event registered before (in another scene, say) is let go first, so that the registry never holds
// a quest whose walls are gone. Saved walls of another location start the event anew.
void GraffitiInteractiveEventsExecuteAbility::Launch() {
    // Drops the listeners of an earlier launch; otherwise a second Launch would watch the same
    // walls twice.
    _disposable.Dispose();
    _quest.ReleaseAll();
    if (_data->ActiveGraffities.empty()) {
        StartNew();
    } else if (!Continue()) {
        // StartNew only adds entries, so identifiers left from the other location would stay in
        // the map and raise the target that Continue takes from its size.
        _data->ActiveGraffities.clear();
        StartNew();
    }
    _quest.RewardReceivedAction()
        .AddListener(this, &GraffitiInteractiveEventsExecuteAbility::OnQuestRewardReceived)
        .AddTo(_disposable);
}

// With fewer walls than the config asks for, every wall is used and the quest asks for that many.
void GraffitiInteractiveEventsExecuteAbility::StartNew() {
    // Both lists are indexed modulo their size below, which an empty list would turn into a
    // division by zero.
    Require(!Config->EnemyGraffities.empty() && !Config->PlayerGraffities.empty(),
            "The graffiti event has no pictures");
    std::vector<GameUnit*> candidates;
    for (const Handle<GameUnit>& wall : _graffities) {
        if (wall) {
            candidates.push_back(wall.Get());
        }
    }
    const int count = std::min<int>(Config->GraffitiCount, static_cast<int>(candidates.size()));
    for (int i = 0; i < count; ++i) {
        auto chosen = candidates.end();
        // Only the first pick of the first event looks for the tutorial wall. The flag is set even
        // when no candidate carries the marker; the pick is then random, and later events do not
        // look again.
        if (i == 0 && !_data->TutorialCreated) {
            chosen =
                std::ranges::find_if(candidates, [](GameUnit* wall) { return wall->GetAbility<TutorialMarker>(); });
            _data->TutorialCreated = true;
        }
        if (chosen == candidates.end()) {
            // There is a candidate left on each pass, as count is at most their number and each
            // pass removes one.
            chosen = candidates.begin() + GameRandom().Range(0, static_cast<int>(candidates.size()));
        }
        // The unit is taken out before the erase, which invalidates the iterator. Erasing keeps a
        // wall from being picked twice.
        GameUnit& wall = **chosen;
        candidates.erase(chosen);
        // Each list wraps by its own length: with two enemy and three player pictures, the third
        // wall (i = 2) gets enemy picture 0 and player picture 2.
        const EnemyGraffitiConfig* enemy = Config->EnemyGraffities[i % Config->EnemyGraffities.size()];
        const PlayerGraffitiConfig* player = Config->PlayerGraffities[i % Config->PlayerGraffities.size()];
        // The pictures go in before the marker, so that whatever reacts to the marker finds them
        // set.
        wall.GetAbility<GraffitiEnemySpriteAbility>()->SetConfig(enemy);
        wall.GetAbility<GraffitiPlayerSpriteAbility>()->SetConfig(player);
        wall.AddAbility<GraffitiActivatedMarker>();
        Watch(wall);
        // Configs are saved by identifier so that Continue can find them again after a restart.
        // Walls need distinct identifiers, or two of them would share one entry.
        _data->ActiveGraffities[*wall.GetAbility<IdentificateAbility>()] = {enemy->Id.Value, player->Id.Value, false};
    }
    _quest.Start(DescribeQuest(count));
    _progressManager->Save(SaveKey);
    OnStart.Invoke();
}

bool GraffitiInteractiveEventsExecuteAbility::Continue() {
    int found = 0;
    for (const auto& [id, graffiti] : _data->ActiveGraffities) {
        GameUnit* wall = FindWall(id);
        if (!wall) {
            continue;
        }
        ++found;
        // A picture that has since left the config does not cost the wall its place: the first
        // picture of the list stands in, and the saved identifier stays unchanged.
        const auto enemy = std::ranges::find_if(Config->EnemyGraffities, [&](const EnemyGraffitiConfig* config) {
            return config->Id.Value == graffiti.EnemyGraffitiConfigId;
        });
        const auto player = std::ranges::find_if(Config->PlayerGraffities, [&](const PlayerGraffitiConfig* config) {
            return config->Id.Value == graffiti.PlayerGraffitiConfigId;
        });
        wall->GetAbility<GraffitiEnemySpriteAbility>()->SetConfig(
            enemy != Config->EnemyGraffities.end() ? *enemy : Config->EnemyGraffities.front());
        wall->GetAbility<GraffitiPlayerSpriteAbility>()->SetConfig(
            player != Config->PlayerGraffities.end() ? *player : Config->PlayerGraffities.front());
        // A painted wall needs no Watch, since its flag is already saved.
        if (graffiti.IsPainted) {
            wall->AddAbility<GraffitiPaintedMarker>();
        } else {
            wall->AddAbility<GraffitiActivatedMarker>();
            Watch(*wall);
        }
    }
    if (found == 0) {
        return false;
    }
    // Painted walls count towards the target as well: with five saved and two painted it is still
    // five, as it was at the start.
    _quest.Resume(DescribeQuest(static_cast<int>(_data->ActiveGraffities.size())));
    _progressManager->Save(SaveKey);
    OnStart.Invoke();
    return true;
}

void GraffitiInteractiveEventsExecuteAbility::Watch(GameUnit& wall) {
    // The listener keeps a copy of the identifier and looks the entry up on each call, so it holds
    // no reference into a map that may have been cleared.
    const std::string id = *wall.GetAbility<IdentificateAbility>();
    wall.AbilityAdded
        .AddListener(this,
                     [this, id](AbilityBase& ability) {
                         if (!ability.Is<GraffitiPaintedMarker>()) {
                             return;
                         }
                         // The flag check means that a repeated marker causes no second save.
                         if (const auto found = _data->ActiveGraffities.find(id);
                             found != _data->ActiveGraffities.end() && !found->second.IsPainted) {
                             found->second.IsPainted = true;
                             _progressManager->Save(SaveKey);
                         }
                     })
        .AddTo(_disposable);
}

void GraffitiInteractiveEventsExecuteAbility::OnQuestRewardReceived(Quest<void, void>* quest) {
    if (!_quest.Is(quest)) {
        return;
    }
    // What Release returns is held until the method ends, because the call being handled came from
    // that quest.
    const auto self = _quest.Release();
    _disposable.Dispose();
    // Emptied and saved before OnComplete, so a handler that launches the event again gets new
    // walls.
    _data->ActiveGraffities.clear();
    _progressManager->Save(SaveKey);
    // Goes through all the scene's walls, since the map that named the used ones is already empty.
    for (const Handle<GameUnit>& wall : _graffities) {
        if (wall) {
            wall->RemoveAbility<GraffitiPaintedMarker>();
        }
    }
    OnComplete.Invoke();
}

std::shared_ptr<PaintOverEnemyGraffitiConfig> GraffitiInteractiveEventsExecuteAbility::DescribeQuest(int target) const {
    auto config = std::make_shared<PaintOverEnemyGraffitiConfig>();
    _quest.Describe(*config, 0, Config->QuestIcon, Config->QuestTitle);
    // An investor's reward times the event's multiplier, as the location earns when the quest is made: a continued
    // event pays what its location earns by then.
    if (std::shared_ptr<CurrencyAmount> reward = _quest.InvestorReward()) {
        reward->Value *= Config->RewardMultiplier;
        // Replaces the list instead of adding to it. With no investor reward, Rewards stays as
        // Describe left it.
        config->Rewards = {reward};
    }
    config->TargetCount = target;
    return config;
}

// Null means that no wall of this scene has the identifier. Empty handles and walls without an
// IdentificateAbility are passed over.
GameUnit* GraffitiInteractiveEventsExecuteAbility::FindWall(const std::string& id) const {
    for (const Handle<GameUnit>& wall : _graffities) {
        const auto* identity = wall ? wall->GetAbility<IdentificateAbility>() : nullptr;
        if (identity && identity->Identifier.Value == id) {
            return wall.Get();
        }
    }
    return nullptr;
}

}  // namespace cr
