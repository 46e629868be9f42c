#include "world/events/graffiti/graffiti_execute_ability.h"

#include "app/saves/i_progress_manager.h"
#include "economy/investor/i_investor_manager.h"
#include "economy/wallet/currency_amount.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/log.h"
#include "quests/kinds/paint_over_enemy_graffiti_quest.h"
#include "quests/managers/interactive_events_quests_manager.h"
#include "quests/model/quests_factory.h"
#include "quests/registry/i_general_quests_manager.h"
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
    _data = _progressManager->Get<PersistentData>(SaveKey);
}

void GraffitiInteractiveEventsExecuteAbility::Dispose() {
    _disposable.Dispose();
    if (_quest) {
        _generalQuestsManager->DeactivateQuest(_quest);
        _quest.reset();
    }
}

// A quest that the event registered before (in another scene, say) is let go first, so that the registry never holds
// a quest whose walls are gone. Saved walls of another location start the event anew.
void GraffitiInteractiveEventsExecuteAbility::Launch() {
    _disposable.Dispose();
    for (const auto& running : std::vector(_generalQuestsManager->GetActiveQuests(_eventsQuestsManager->Category()))) {
        if (running->Id() == QuestId) {
            _generalQuestsManager->DeactivateQuest(running);
        }
    }
    _quest.reset();
    if (_data->ActiveGraffities.empty()) {
        StartNew();
    } else if (!Continue()) {
        _data->ActiveGraffities.clear();
        StartNew();
    }
    _generalQuestsManager->QuestRewardReceivedAction()
        .AddListener(this, &GraffitiInteractiveEventsExecuteAbility::OnQuestRewardReceived)
        .AddTo(_disposable);
}

// With fewer walls than the config asks for, every wall is used and the quest asks for that many.
void GraffitiInteractiveEventsExecuteAbility::StartNew() {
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
        if (i == 0 && !_data->TutorialCreated) {
            chosen =
                std::ranges::find_if(candidates, [](GameUnit* wall) { return wall->GetAbility<TutorialMarker>(); });
            _data->TutorialCreated = true;
        }
        if (chosen == candidates.end()) {
            chosen = candidates.begin() + GameRandom().Range(0, static_cast<int>(candidates.size()));
        }
        GameUnit& wall = **chosen;
        candidates.erase(chosen);
        const EnemyGraffitiConfig* enemy = Config->EnemyGraffities[i % Config->EnemyGraffities.size()];
        const PlayerGraffitiConfig* player = Config->PlayerGraffities[i % Config->PlayerGraffities.size()];
        wall.GetAbility<GraffitiEnemySpriteAbility>()->SetConfig(enemy);
        wall.GetAbility<GraffitiPlayerSpriteAbility>()->SetConfig(player);
        wall.AddAbility<GraffitiActivatedMarker>();
        Watch(wall);
        _data->ActiveGraffities[*wall.GetAbility<IdentificateAbility>()] = {enemy->Id.Value, player->Id.Value, false};
    }
    _generalQuestsManager->DeleteQuestData(_eventsQuestsManager->Category(), QuestId);
    _quest = CreateQuest(count);
    _generalQuestsManager->StartQuest(_quest);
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
    _quest = CreateQuest(static_cast<int>(_data->ActiveGraffities.size()));
    _generalQuestsManager->ActivateQuest(_quest);
    _progressManager->Save(SaveKey);
    OnStart.Invoke();
    return true;
}

void GraffitiInteractiveEventsExecuteAbility::Watch(GameUnit& wall) {
    const std::string id = *wall.GetAbility<IdentificateAbility>();
    wall.AbilityAdded
        .AddListener(this,
                     [this, id](AbilityBase& ability) {
                         if (!ability.Is<GraffitiPaintedMarker>()) {
                             return;
                         }
                         if (const auto found = _data->ActiveGraffities.find(id);
                             found != _data->ActiveGraffities.end() && !found->second.IsPainted) {
                             found->second.IsPainted = true;
                             _progressManager->Save(SaveKey);
                         }
                     })
        .AddTo(_disposable);
}

void GraffitiInteractiveEventsExecuteAbility::OnQuestRewardReceived(Quest<void, void>* quest) {
    if (!quest || quest->Id() != QuestId) {
        return;
    }
    const auto self = _quest;
    _generalQuestsManager->DeactivateQuest(_quest);
    _disposable.Dispose();
    _data->ActiveGraffities.clear();
    _progressManager->Save(SaveKey);
    for (const Handle<GameUnit>& wall : _graffities) {
        if (wall) {
            wall->RemoveAbility<GraffitiPaintedMarker>();
        }
    }
    _quest.reset();
    OnComplete.Invoke();
}

std::shared_ptr<Quest<void, void>> GraffitiInteractiveEventsExecuteAbility::CreateQuest(int target) {
    auto config = std::make_shared<PaintOverEnemyGraffitiConfig>();
    config->Id = QuestId;
    config->Number = 0;
    config->Category = _eventsQuestsManager->Category();
    config->Icon = Config->QuestIcon;
    if (!Config->QuestTitle.empty()) {
        config->SetLocalizationKey(Config->QuestTitle);
    }
    // An investor's reward times the event's multiplier, as the location earns when the quest is made: a continued
    // event pays what its location earns by then.
    if (std::shared_ptr<CurrencyAmount> reward = _investorManager->GetReward()) {
        reward->Value *= Config->RewardMultiplier;
        config->Rewards = {reward};
    }
    config->TargetCount = target;
    _questConfig = config;
    return _questsFactory->CreateQuestByConfig(*config);
}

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
