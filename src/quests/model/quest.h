#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/saves/i_progress_manager.h"
#include "engine/core/disposable_action.h"
#include "engine/services/injected.h"
#include "meta/rewards/i_reward.h"
#include "meta/rewards/i_reward_manager.h"
#include "meta/rewards/settings_take_reward.h"
#include "quests/model/quest_config.h"
#include "quests/model/quest_persistent_data.h"
#include "quests/registry/i_general_quests_manager.h"

namespace cr {

class IReward;
class Sprite;
class Transform;

// One running quest, made by the factory from its definition. The registry registers, activates and unregisters it;
// the quest keeps its own record, watches the game for its goal, raises its events and pays its rewards. It is held
// by shared_ptr, and keeps itself alive while it raises an event, as handlers may unregister it.
template <>
class Quest<void, void> : public Object, public std::enable_shared_from_this<Quest<void, void>> {
    REFLECTED(Quest, Object)

public:
    // After every evaluation; then, once, when the goal is first reached; and when the reward is claimed.
    DisposableAction<Quest<>*> ProgressChangedAction;
    DisposableAction<Quest<>*> ConditionMetAction;
    DisposableAction<Quest<>*> RewardReceivedAction;

    const QuestConfig<>* Config = nullptr;

    const std::string& Id() const { return Config->Id; }
    int Number() const { return Config->Number; }
    const std::string& Category() const { return Config->Category; }
    const std::vector<std::shared_ptr<IReward>>& Rewards() const { return Config->Rewards; }
    virtual const Sprite* Icon() const { return Config->Icon; }

    virtual bool HasProgress() const { return false; }
    // 0 to 1, for a bar.
    virtual float Progress() const { return 0; }
    // The current and target amounts as shown; empty where the kind has none.
    virtual std::string Current() const { return {}; }
    virtual std::string Target() const { return {}; }
    // Whether the go-to action leads somewhere.
    virtual bool CanBrowse() const { return false; }

    virtual bool IsConditionsMet() const = 0;
    virtual bool IsRewardReceived() const = 0;
    virtual float Time() const = 0;

    virtual void Initialize(const QuestConfig<>& config) { Config = &config; }
    // By the registry only.
    virtual void Activate(bool isStarted) = 0;
    // An empty language means the player's.
    virtual std::string GetLocalizedTitle(const std::string& overrideLanguage = {}) const;
    // Starts the go-to action without waiting for it.
    virtual void Browse() {}
    // Grants the rewards once; the icons fly from the element, or from the heads-up display without one.
    virtual void ClaimReward(Transform* startAnimPoint = nullptr) = 0;
    virtual void Dispose() = 0;
    // For the cheat panel: the goal counts as reached in memory, without a save, and the reach is raised.
    virtual void CheatMakeConditionMet() = 0;

    // Advances the running time while updates are on; the registry calls it once a frame.
    virtual void Update(float deltaTime) = 0;

protected:
    // How far value has come toward target, 0 to 1, for Progress; a goal of nothing counts as reached.
    static float ProgressRatio(double value, double target) {
        return target > 0 ? static_cast<float>(std::clamp(value / target, 0.0, 1.0)) : 1.f;
    }
    // An amount as a kind that stops at its goal shows it, as the earnings do: a sum beyond the goal reads as the goal.
    static double Shown(double value, double target) { return std::min(value, target); }
};

// A quest of one kind: TConfig is its definition, TData its saved record. A kind overrides EnsureConditionMet,
// subscribes in OnActivate into Disposable, and calls NotifyProgressChanged after each change it observes.
template <class TConfig, class TData>
class Quest : public Quest<> {
    REFLECTED_TEMPLATE(Quest, Quest<>) {}

public:
    static constexpr const char* PLACEMENT = "Quests";

    bool IsConditionsMet() const override { return Data->IsConditionsMet; }
    bool IsRewardReceived() const override { return Data->IsRewardReceived; }
    float Time() const override { return Data->Time; }
    std::string SaveKey() const { return Category() + "/" + Id(); }

    void Initialize(const QuestConfig<>& config) override {
        Quest<>::Initialize(config);
        TypedConfig = &dynamic_cast<const TConfig&>(config);
        Data = _progressManager->Get<TData>(SaveKey());
        _generalQuestsManager->CacheQuestPersistentData(Id(), Data);
    }

    void Activate(bool /*isStarted*/) override {
        _isUpdating = true;
        OnActivate();
        NotifyProgressChanged();
    }

    void ClaimReward(Transform* startAnimPoint = nullptr) override {
        if (Data->IsRewardReceived) {
            return;
        }
        const auto self = weak_from_this().lock();
        SettingsTakeReward settings = _claimSettings;
        settings.StartAnimPoint = startAnimPoint;
        (void)_rewardManager->Accept(Rewards(), settings);
        Data->IsRewardReceived = true;
        _progressManager->Save(SaveKey());
        RewardReceivedAction.Invoke(this);
    }

    void Dispose() override {
        Disposable.Dispose();
        OnDispose();
        _isUpdating = false;
    }

    void CheatMakeConditionMet() override {
        Data->IsConditionsMet = true;
        ConditionMetAction.Invoke(this);
    }

    void Update(float deltaTime) override {
        if (_isUpdating) {
            Data->Time += deltaTime;
        }
    }

protected:
    // True when the goal is reached now.
    virtual bool EnsureConditionMet() = 0;
    virtual void OnActivate() {}
    virtual void OnDispose() {}

    void NotifyProgressChanged() {
        if (Data->IsConditionsMet) {
            return;
        }
        const auto self = weak_from_this().lock();
        if (!EnsureConditionMet()) {
            _progressManager->Save(SaveKey());
            ProgressChangedAction.Invoke(this);
            return;
        }
        Data->IsConditionsMet = true;
        _progressManager->Save(SaveKey());
        Dispose();
        ProgressChangedAction.Invoke(this);
        ConditionMetAction.Invoke(this);
    }

    // Whether what the kind observes may still move its record. A quest restored with its goal reached is activated
    // again and hears its events until it is claimed; they count no further, so the count that reached it stays.
    bool IsCounting() const { return !Data->IsConditionsMet; }

    const TConfig* TypedConfig = nullptr;
    std::shared_ptr<TData> Data;
    CompositeDisposable Disposable;

private:
    static SettingsTakeReward MakeClaimSettings() {
        SettingsTakeReward settings;
        settings.Placement = PLACEMENT;
        settings.IsPlaySound = false;
        settings.IsWithWindow = false;
        return settings;
    }

    const SettingsTakeReward _claimSettings = MakeClaimSettings();
    bool _isUpdating = false;
    Injected<IProgressManager> _progressManager;
    Injected<IGeneralQuestsManager> _generalQuestsManager;
    Injected<IRewardManager> _rewardManager;
};

}  // namespace cr
