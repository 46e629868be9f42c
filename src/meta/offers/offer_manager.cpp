/*
 * Runs the timed offers from start to purchase. An offer whose conditions hold goes through
 * Execute into the pending set, StartPending lets it out once its cooldown has passed, an optional
 * start step runs, and ActivateOfer records its end time and tells the listeners. Tick drives the
 * waits: it retries pending starts, opens the next queued window and ends an offer whose time is
 * up. Both expiry and purchase end an offer through DeactivatedOffer. Initialize must run first,
 * as the other steps rely on the configs and the save it loads.
 */
#include "meta/offers/offer_manager.h"

#include <algorithm>
#include <limits>

#include "app/analytics/i_analytics_manager.h"
#include "app/clock/i_time_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "engine/core/log.h"
#include "meta/inventory/hero_token_item.h"
#include "meta/inventory/inventory_item_reward.h"
#include "meta/offers/offer_config.h"
#include "meta/rewards/i_reward.h"
#include "meta/rewards/i_reward_manager.h"
#include "quests/conditions/i_condition.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "ui/windows/i_window_manager.h"
#include "windows/offers/offer_window.h"

namespace cr {

namespace {

// Converting a double outside the range of int is undefined in C++, so the limits are tested
// before the cast. Fractions are cut off: 90.9 seconds become 90.
int ClampedSeconds(Duration span) {
    const double seconds = span.TotalSeconds();
    if (seconds >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (seconds <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(seconds);
}

}  // namespace

DESCRIBE(OfferManager::PersistentData) {
    FIELD(ActiveOffer);
    FIELD(BoughtOffers);
    FIELD(FirstStartOfferDateTimes);
    FIELD(OfferCooldown);
}

DESCRIBE(OfferManager) {}

// ApplyBuy copies these settings for each purchase and sets the event flag of its copy anew.
OfferManager::OfferManager() {
    _settingsTakeReward.IsNeedInvokeEvent = false;
    _settingsTakeReward.StateReward = StateReward::Purchased;
}

void OfferManager::Initialize() {
    _config = &_configProvider->Get<OfferListConfig>();
    _processor = &_processorPool->Spawn();
    _persistentData.Load(SaveKey);
    // An offer that left the content is forgotten, with its times.
    auto& data = *_persistentData;
    // Unknown IDs must go first: the loops below use the result of GetOfferConfigFromId without a
    // null check.
    const auto isGone = [this](const auto& entry) { return GetOfferConfigFromId(entry.first) == nullptr; };
    std::erase_if(data.ActiveOffer, isGone);
    std::erase_if(data.FirstStartOfferDateTimes, isGone);
    std::erase_if(data.OfferCooldown, isGone);
    std::erase_if(data.BoughtOffers, [this](const std::string& id) { return GetOfferConfigFromId(id) == nullptr; });
    // A clock that ran ahead and was put right leaves ends further off than a whole offer or cooldown lasts: those
    // run their length again from now.
    const DateTime now = _timeManager->CurrentDateTime();
    for (auto& [id, end] : data.ActiveOffer) {
        // An offer without a timer has no length to measure against, so its stored end is left
        // alone.
        if (const float length = GetOfferConfigFromId(id)->StartTimer; length > 0) {
            // With a timer of 3600 and the clock at 12:00, a stored end of 15:00 becomes 13:00,
            // while 12:20 stays.
            end = std::min(end, now.AddSeconds(length));
        }
    }
    for (auto& [id, end] : data.OfferCooldown) {
        if (const float length = GetOfferConfigFromId(id)->Cooldown; length > 0) {
            end = std::min(end, now.AddSeconds(length));
        }
    }
    for (const auto& [id, end] : data.ActiveOffer) {
        const OfferConfig* offer = GetOfferConfigFromId(id);
        _activeOffers.push_back(offer);
        ActivateOfferAction.Invoke(offer);
    }
    for (const OfferConfig* offer : _config->List) {
        if (offer->Conditions.empty()) {
            Execute(*offer);
            continue;
        }
        if (IsAvailable(*offer)) {
            Execute(*offer);
            continue;
        }
        for (const auto& condition : offer->Conditions) {
            condition->AddChangeValidCallback(
                [this, offer] {
                    // One changed condition says nothing of the others, so all of them are asked
                    // again.
                    if (IsAvailable(*offer)) {
                        Execute(*offer);
                    }
                },
                _conditionsDisposable);
        }
    }
}

void OfferManager::Tick() {
    // Without the loaded save there are no times to compare, and StartPending would have no
    // cooldowns to read.
    if (!_persistentData) {
        return;
    }
    StartPending();
    OpenWaitingWindow();
    const DateTime now = _timeManager->CurrentDateTime();
    for (const auto& [id, end] : _persistentData->ActiveOffer) {
        const OfferConfig* offer = GetOfferConfigFromId(id);
        // The timer is tested as well as the end, because an offer that stays on for ever stores
        // its start time as its end.
        if (offer && offer->StartTimer > 0 && end <= now) {
            DeactivatedOffer(*offer);
            // Ending the offer erased its entry from the map being walked, so the loop must stop
            // here. If two offers run out together, the second ends on the next tick.
            return;
        }
    }
}

// Null for an unknown ID, which a save may hold after content has changed.
const OfferConfig* OfferManager::GetOfferConfigFromId(const std::string& id) const {
    const auto found = std::ranges::find_if(_config->List, [&](const OfferConfig* offer) { return offer->Id == id; });
    return found == _config->List.end() ? nullptr : *found;
}

bool OfferManager::IsAvailable(const OfferConfig& config) const {
    return std::ranges::all_of(config.Conditions, [this](const auto& condition) {
        // Injected before it is asked, since a condition may answer through injected services, as
        // the offer conditions do.
        _objectCreator->InjectInstance(condition);
        return condition->IsValid();
    });
}

bool OfferManager::IsBoughtLocalSave(const OfferConfig& config) {
    if (!IsBought(config)) {
        return false;
    }
    DeactivatedOfferAction.Invoke(&config);
    return true;
}

bool OfferManager::IsBought(const OfferConfig& config) const {
    return _persistentData &&
           std::ranges::find(_persistentData->BoughtOffers, config.Id) != _persistentData->BoughtOffers.end();
}

bool OfferManager::IsActive(const OfferConfig& config) const {
    return _persistentData && _persistentData->ActiveOffer.contains(config.Id);
}

// A purchase also bars a repeatable offer from starting by itself again; ShowWindowOffer can still
// start it.
bool OfferManager::CanStartByItself(const OfferConfig& config) const {
    return config.ShowAtInstruction && !IsBought(config) && !IsActive(config);
}

void OfferManager::Execute(const OfferConfig& config) {
    // The events of a start reach conditions that listen to the offers, which would start it again from within.
    if (_executing.contains(&config) || _pendingStarts.contains(&config) || _instructing.contains(&config)) {
        return;
    }
    _executing.insert(&config);
    // A bought offer tells of its end whether or not it could start by itself.
    if (!IsBoughtLocalSave(config) && CanStartByItself(config)) {
        // Even an offer without a cooldown passes through the pending set, so the cooldown test
        // stands in one place. With nothing to wait for, the call below takes it straight out
        // again.
        _pendingStarts.insert(&config);
        StartPending();
    }
    _executing.erase(&config);
}

void OfferManager::StartPending() {
    if (_pendingStarts.empty()) {
        return;
    }
    const DateTime now = _timeManager->CurrentDateTime();
    auto& cooldowns = _persistentData->OfferCooldown;
    for (auto it = _pendingStarts.begin(); it != _pendingStarts.end();) {
        const OfferConfig* offer = *it;
        const auto cooldown = cooldowns.find(offer->Id);
        // The end itself still belongs to the cooldown: one that ends at 12:10:00 holds the offer
        // back at exactly that time and lets it go at the first check after it.
        if (cooldown != cooldowns.end() && now <= cooldown->second) {
            ++it;
            continue;
        }
        if (cooldown != cooldowns.end()) {
            cooldowns.erase(cooldown);
        }
        it = _pendingStarts.erase(it);
        // The wait may have outlasted what allowed the start.
        if (!CanStartByItself(*offer) || !IsAvailable(*offer)) {
            continue;
        }
        if (offer->Instruction) {
            // Marked before the step runs, so that Execute ignores the offer until
            // RunStartInstruction clears the mark.
            _instructing.insert(offer);
            static_cast<void>(RunStartInstruction(offer));
        } else {
            ActivateOfer(*offer);
        }
    }
}

// Takes a pointer because the coroutine goes on after its caller has returned; the config must
// outlive the step.
Task<> OfferManager::RunStartInstruction(const OfferConfig* config) {
    _objectCreator->InjectInstance(config->Instruction);
    co_await _processor->Run(config->Instruction);
    // Cleared whether or not the offer then starts, so that a later change of its conditions can
    // queue it again.
    _instructing.erase(config);
    // So may the step have.
    if (CanStartByItself(*config) && IsAvailable(*config)) {
        ActivateOfer(*config);
    }
}

// Checks neither conditions, purchase nor cooldown; that is up to the caller. For an offer already
// on, the end time stays as it is, so a second call does not prolong it.
void OfferManager::ActivateOfer(const OfferConfig& config) {
    const DateTime now = _timeManager->CurrentDateTime();
    auto& data = *_persistentData;
    if (!data.ActiveOffer.contains(config.Id)) {
        // Entered and saved before the event, so a listener that asks IsActive gets true.
        data.ActiveOffer[config.Id] = now.AddSeconds(config.StartTimer);
        _persistentData.Save();
        _activeOffers.push_back(&config);
        ActivateOfferAction.Invoke(&config);
    }
    // Only the first start is kept; later starts leave it alone, and ApplyBuy measures the time to
    // purchase from it.
    if (!data.FirstStartOfferDateTimes.contains(config.Id)) {
        data.FirstStartOfferDateTimes[config.Id] = now;
        _persistentData.Save();
    }
}

// The entry is gone and the cooldown set before the event, so listeners find the offer off. The
// cooldown counts from this moment, whether time or a purchase ended the offer.
void OfferManager::DeactivatedOffer(const OfferConfig& config) {
    std::erase(_activeOffers, &config);
    auto& data = *_persistentData;
    data.ActiveOffer.erase(config.Id);
    if (config.Cooldown > 0) {
        data.OfferCooldown[config.Id] = _timeManager->CurrentDateTime().AddSeconds(config.Cooldown);
    }
    DeactivatedOfferAction.Invoke(&config);
}

void OfferManager::ShowWindowOffer(const OfferConfig& config, const std::string& trigger,
                                   std::function<void()> onBuySuccess) {
    if (!IsActive(config)) {
        ActivateOfer(config);
    }
    // One offer window shows at a time; another that is asked for meanwhile opens once it has closed. The same offer
    // asked for again while it shows or waits is not shown twice.
    const auto isThis = [&](const OfferWindow::Payload& waiting) { return waiting.OfferConfig == &config; };
    if (const OfferWindow* shown = _windowManager->TryGetWindow<OfferWindow>();
        (shown && shown->ShownOffer() == &config) || std::ranges::any_of(_waitingWindows, isThis)) {
        // The trigger and callback of the repeated request are dropped; those of the first stay in
        // force.
        return;
    }
    // Queued even when no window is open, so that requests open in the order in which they came.
    _waitingWindows.push_back(OfferWindow::Payload{&config, trigger, std::move(onBuySuccess)});
    OpenWaitingWindow();
}

void OfferManager::OpenWaitingWindow() {
    // Goes round again only past an offer without a window; one opened window ends the call.
    while (!_waitingWindows.empty() && !_windowManager->IsOpen<OfferWindow>()) {
        OfferWindow::Payload payload = std::move(_waitingWindows.front());
        _waitingWindows.pop_front();
        const OfferWindow* windowTemplate = _config->GetOfferWindow(*payload.OfferConfig);
        if (!windowTemplate) {
            continue;
        }
        (void)_windowManager->Open<OfferWindow>(*windowTemplate, std::move(payload), _config->Layer);
        _lastShowWindowDateTime = _timeManager->CurrentDateTime();
        return;
    }
}

void OfferManager::TryBuyOffer(const OfferConfig& config, std::function<void()> onSuccess, const std::string& placement,
                               const std::string& trigger, bool isWithWindow) {
    // IsBoughtLocalSave stands first, so a repeatable offer bought before announces its end here
    // and then goes on to the purchase.
    if (IsBoughtLocalSave(config) && !config.IsConsumable()) {
        return;
    }
    ApplyBuy(config, onSuccess, placement, trigger, isWithWindow);
}

void OfferManager::ApplyBuy(const OfferConfig& config, const std::function<void()>& onSuccess,
                            const std::string& placement, const std::string& trigger, bool isWithWindow) {
    SettingsTakeReward settings = _settingsTakeReward;
    settings.IsWithWindow = isWithWindow;
    // Without a window nobody would raise the held-back events, and the counters would show the old balance.
    settings.IsNeedInvokeEvent = !isWithWindow;
    settings.Placement = "Offer " + config.Id;
    std::vector<std::shared_ptr<IReward>> rewards;
    for (const auto& reward : config.Rewards) {
        // Clones are handed over, which keeps the config's own rewards out of the grant and ready
        // for the next purchase.
        rewards.push_back(reward->Clone());
    }
    (void)_rewardManager->Accept(std::move(rewards), settings);
    // Marked bought before its end is told: those who hear of the end ask whether it was bought, and a one-time offer
    // that they would start again must find it so.
    _persistentData->BoughtOffers.push_back(config.Id);
    DeactivatedOffer(config);
    if (onSuccess) {
        // Runs after the rewards were handed over and the offer ended, so the callback sees the
        // offer as bought and off.
        onSuccess();
    }
    const DateTime now = _timeManager->CurrentDateTime();
    const auto& firstStarts = _persistentData->FirstStartOfferDateTimes;
    const auto firstStart = firstStarts.find(config.Id);
    // Counted from the first start, not the latest: a first start at 12:00:00 and a purchase at
    // 12:01:30 give 90. An offer that never started reports 0.
    const int offerTime = firstStart == firstStarts.end() ? 0 : ClampedSeconds(now - firstStart->second);
    _analyticsManager->ReportOfferSucced(offerTime, ClampedSeconds(now - _lastShowWindowDateTime), config.Id, placement,
                                         trigger);
    _persistentData.Save();
}

const OfferWidget* OfferManager::GetWidget(const OfferConfig& config) const {
    return _config->GetOfferWidget(config);
}

// For an offer that stays on for ever the result is zero or below, as its stored end is its start;
// look at StartTimer before reading this as run out.
Duration OfferManager::TimeLeft(const OfferConfig& config) const {
    const DateTime now = _timeManager->CurrentDateTime();
    if (!_persistentData) {
        return DateTime::Min() - now;
    }
    const auto found = _persistentData->ActiveOffer.find(config.Id);
    return (found == _persistentData->ActiveOffer.end() ? DateTime::Min() : found->second) - now;
}

bool OfferManager::TryOpenOfferByHero(const HeroTokenItemConfig* heroTokenItemConfig, const std::string& trigger) {
    if (!heroTokenItemConfig) {
        return false;
    }
    for (const OfferConfig* offer : _config->List) {
        for (const auto& reward : offer->Rewards) {
            const auto* item = dynamic_cast<const InventoryItemReward*>(reward.get());
            // The cast gives null for other kinds of reward, and the hero is matched by the
            // address of its token config.
            if (!item || item->ItemType != heroTokenItemConfig) {
                continue;
            }
            if (!IsBoughtLocalSave(*offer)) {
                ShowWindowOffer(*offer, trigger, {});
                // True means that the offer was passed to ShowWindowOffer; its window may still
                // wait behind another.
                return true;
            }
        }
    }
    return false;
}

}  // namespace cr
