/*
 * Runs the collectables event from saved state to claimed reward. Launch starts a new event or
 * resumes the saved one; both paths configure spots, put markers on them and hand a described
 * quest to _quest. Collected markers on watched spots then move ids from Activated to Collected in
 * the save. Once the quest's reward is received, both lists are emptied, so two empty lists mean
 * that no event is running, which is what Launch tests.
 */
#include "world/events/collectables/collectables_execute_ability.h"

#include "app/saves/i_progress_manager.h"
#include "economy/wallet/currency_amount.h"
#include "engine/core/log.h"
#include "quests/kinds/find_all_collectables_quest.h"
#include "world/events/collectables/collectable_spot_abilities.h"
#include "world/events/launch/event_markers.h"
#include "world/events/rewards/currency_group.h"

namespace cr {

DESCRIBE(CollectablesInteractiveEventsExecuteAbility::PersistentData) {
    FIELD(Id);
    FIELD(Activated);
    FIELD(Collected);
    FIELD(TutorialCreated);
}

DESCRIBE(CollectablesInteractiveEventsExecuteAbility) {
    FIELD(_collectables);
}

void CollectablesInteractiveEventsExecuteAbility::Construct() {
    _data = _progressManager->Get<PersistentData>(SaveKey);
}

void CollectablesInteractiveEventsExecuteAbility::Dispose() {
    _disposable.Dispose();
    _quest.Release();
}

// A quest that the event registered before (in another scene, say) is let go first, so that the registry never holds
// a quest whose spots are gone. Saved spots of another location start the event anew.
void CollectablesInteractiveEventsExecuteAbility::Launch() {
    // Drops the listeners of an earlier launch, so that neither a spot nor the reward is handled
    // twice.
    _disposable.Dispose();
    _quest.ReleaseAll();
    if (_data->Activated.empty() && _data->Collected.empty()) {
        StartNew();
    } else if (!Continue()) {
        _data->Activated.clear();
        _data->Collected.clear();
        StartNew();
    }
    _quest.RewardReceivedAction()
        .AddListener(this, &CollectablesInteractiveEventsExecuteAbility::OnQuestRewardReceived)
        .AddTo(_disposable);
}

// Until the tutorial has been used, the first kind flagged IsTutorial wins; after that, or with
// none flagged, the pick is random. Null means that the config lists no kinds.
const CollectableConfig* CollectablesInteractiveEventsExecuteAbility::PickKind() const {
    if (!_data->TutorialCreated) {
        for (const CollectableConfig* kind : Config->Collectables) {
            if (kind->IsTutorial) {
                return kind;
            }
        }
    }
    return Config->Collectables.empty() ? nullptr : GameRandom().Pick(Config->Collectables);
}

// With fewer spots than the config asks for, every spot is used and the quest asks for that many.
void CollectablesInteractiveEventsExecuteAbility::StartNew() {
    // Picked before the loop, which sets TutorialCreated and would turn the tutorial kind into a
    // random one.
    const CollectableConfig* kind = PickKind();
    Require(kind != nullptr, "The collectables event has no kinds");
    _data->Id = kind->Id.Value;
    std::vector<GameUnit*> candidates;
    for (const Handle<GameUnit>& spot : _collectables) {
        if (spot) {
            candidates.push_back(spot.Get());
        }
    }
    const int count = std::min<int>(Config->CollectablesCount, static_cast<int>(candidates.size()));
    for (int i = 0; i < count; ++i) {
        auto chosen = candidates.end();
        // The first spot of the first event is one with a TutorialMarker. Without such a spot a
        // random one is taken below, and the tutorial still counts as used.
        if (i == 0 && !_data->TutorialCreated) {
            chosen =
                std::ranges::find_if(candidates, [](GameUnit* spot) { return spot->GetAbility<TutorialMarker>(); });
            if (chosen == candidates.end()) {
                Log::Error("Collectable marked for tutorial not found");
            }
            _data->TutorialCreated = true;
        }
        if (chosen == candidates.end()) {
            chosen = candidates.begin() + GameRandom().Range(0, static_cast<int>(candidates.size()));
        }
        // The reference is taken first, since erasing invalidates the iterator; the erasure keeps
        // a spot from being chosen twice.
        GameUnit& spot = **chosen;
        candidates.erase(chosen);
        // The spot's model reads its configuration when the marker switches it on, so this call
        // has to come first.
        Configure(spot, *kind);
        spot.AddAbility<CollectableActivatedMarker>();
        Watch(spot);
        // The id ties the spot to the save, so a chosen spot needs an IdentificateAbility. The
        // list must be complete before DescribeQuest counts it.
        _data->Activated.push_back(*spot.GetAbility<IdentificateAbility>());
    }
    _quest.Start(DescribeQuest(*kind));
    _progressManager->Save(SaveKey);
}

bool CollectablesInteractiveEventsExecuteAbility::Continue() {
    const auto found = std::ranges::find_if(
        Config->Collectables, [this](const CollectableConfig* kind) { return kind->Id.Value == _data->Id; });
    // If the saved kind has left the config, a newly picked one takes over the saved spots.
    const CollectableConfig* kind = found != Config->Collectables.end() ? *found : PickKind();
    Require(kind != nullptr, "The collectables event has no kinds");
    _data->Id = kind->Id.Value;
    bool anyFound = false;
    // A spot whose pick-up was cut short is still listed here, so it comes back as activated and
    // its timer starts from the beginning.
    for (const std::string& id : _data->Activated) {
        if (GameUnit* spot = FindSpot(id)) {
            anyFound = true;
            Configure(*spot, *kind);
            spot->AddAbility<CollectableActivatedMarker>();
            Watch(*spot);
        }
    }
    // Collected spots get their marker back but no watch, as they have no further step to record.
    for (const std::string& id : _data->Collected) {
        if (GameUnit* spot = FindSpot(id)) {
            anyFound = true;
            Configure(*spot, *kind);
            spot->AddAbility<CollectableCollectedMarker>();
        }
    }
    if (!anyFound) {
        return false;
    }
    _quest.Resume(DescribeQuest(*kind));
    _progressManager->Save(SaveKey);
    return true;
}

void CollectablesInteractiveEventsExecuteAbility::Configure(GameUnit& spot, const CollectableConfig& kind) {
    if (auto* configure = spot.GetAbility<CollectableConfigureAbility>()) {
        configure->Configure(&kind, Config->CollectTime, Config->MaxAvailableCurrencyGroups,
                             Config->RandomCurrencyGroups, Config->RewardMultiplier);
    }
}

void CollectablesInteractiveEventsExecuteAbility::Watch(GameUnit& spot) {
    spot.AbilityAdded
        .AddListener(this,
                     [this, unit = Handle<GameUnit>(&spot)](AbilityBase& ability) {
                         if (unit) {
                             OnSpotAbilityAdded(*unit, ability);
                         }
                     })
        .AddTo(_disposable);
}

void CollectablesInteractiveEventsExecuteAbility::OnSpotAbilityAdded(GameUnit& spot, AbilityBase& ability) {
    if (!ability.Is<CollectableCollectedMarker>()) {
        return;
    }
    const std::string& id = *spot.GetAbility<IdentificateAbility>();
    // Moves the id only if it was still listed as active, so a repeated marker can't count the
    // spot twice.
    if (std::erase(_data->Activated, id) > 0) {
        _data->Collected.push_back(id);
        _progressManager->Save(SaveKey);
    }
}

void CollectablesInteractiveEventsExecuteAbility::OnQuestRewardReceived(Quest<void, void>* quest) {
    if (!_quest.Is(quest)) {
        return;
    }
    const auto self = _quest.Release();
    _disposable.Dispose();
    _data->Activated.clear();
    _data->Collected.clear();
    _progressManager->Save(SaveKey);
    ClearSpots();
    // Comes last, so that a listener that launches again at once finds empty lists and starts a
    // new event.
    OnComplete.Invoke();
}

void CollectablesInteractiveEventsExecuteAbility::ClearSpots() {
    for (const Handle<GameUnit>& spot : _collectables) {
        if (spot) {
            spot->RemoveAbility<CollectableCollectedMarker>();
        }
    }
}

// The quest pays an investor's reward, as the location earns when the quest is made; a location that earns nothing
// yet gets a quest without one.
std::shared_ptr<FindAllCollectablesConfig> CollectablesInteractiveEventsExecuteAbility::DescribeQuest(
    const CollectableConfig& kind) const {
    auto config = std::make_shared<FindAllCollectablesConfig>();
    _quest.Describe(*config, -1, kind.Icon, Config->QuestTitle);
    if (std::shared_ptr<CurrencyAmount> reward = _quest.InvestorReward()) {
        config->Rewards = {reward};
    }
    config->CollectableConfig = &kind;
    // Both lists count, so a resumed quest keeps its size: 3 active and 2 collected spots give 5.
    config->TargetCount = static_cast<int>(_data->Activated.size() + _data->Collected.size());
    return config;
}

// A saved id may belong to a spot that this scene doesn't have, so callers must be ready for null.
GameUnit* CollectablesInteractiveEventsExecuteAbility::FindSpot(const std::string& id) const {
    for (const Handle<GameUnit>& spot : _collectables) {
        const auto* identity = spot ? spot->GetAbility<IdentificateAbility>() : nullptr;
        if (identity && identity->Identifier.Value == id) {
            return spot.Get();
        }
    }
    return nullptr;
}

}  // namespace cr
