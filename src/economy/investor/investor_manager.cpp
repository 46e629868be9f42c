/*
 * Runs the investor's visits as a small state machine. Activate clears the old state, and
 * InitializeInternal prepares car, path and filters once ConditionInit holds; from then on Tick
 * checks the delays and launches Process, which sets the rewards, drives the car in, waits and
 * drives it off. A claim cuts that routine short and runs only the drive off. One processor
 * carries both routines, and _isRunning marks the span in which the offer can be opened or
 * claimed.
 */
#include "economy/investor/investor_manager.h"

#include <algorithm>

#include "app/clock/i_time_manager.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/business/business.h"
#include "economy/business/business_extensions.h"
#include "economy/business/income/business_income_ability.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/investor/investor_config.h"
#include "economy/investor/investor_floating_view_ability.h"
#include "economy/location/i_location_manager.h"
#include "economy/location/location_config.h"
#include "economy/location/location_unit.h"
#include "economy/location/world/location_navigation_ability.h"
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/i_wallet_manager.h"
#include "framework/filters/unit_manager.h"
#include "meta/rewards/i_reward_manager.h"
#include "quests/conditions/i_condition.h"
#include "scripting/processor/yield_instruction_processor_pool.h"
#include "scripting/tutorial/i_tutorial_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/investor/investor_window.h"
#include "world/characters/character.h"
#include "world/characters/waypoints/move_along_path_ability.h"

namespace cr {

InvestorManager::InvestorManager() {
    _settingsTakeReward.Placement = Placement;
    _settingsTakeReward.IsWithWindow = false;
}

DateTime InvestorManager::Now() const {
    return _timeManager->CurrentDateTime();
}

void InvestorManager::Activate(bool isNewLevel) {
    // The location that the last visit ran on has gone, and so have its businesses; isNewLevel tells no more.
    static_cast<void>(isNewLevel);
    // Stopped first, so that no step of the old visit runs on with the new location's config and
    // path.
    if (_yieldInstructionProcessor) {
        _yieldInstructionProcessor->Stop();
    }
    DestroyCar();
    // Ends the upgrade listeners, the filters and a ConditionInit callback still pending, so that
    // the old location's condition cannot initialize the new one.
    _disposable.Dispose();
    _businessesParameterContainer.reset();
    _businessesIncome.reset();
    _isInitialized = false;
    _isRunning = false;
    _config = _locationManager->CurrentLocation().InvestorConfig;
    _lastUpgradeTime = DateTime::Min();
    _lastLaunchTime = DateTime::Min();
    if (!_config) {
        return;
    }
    _objectCreator->InjectInstance(_config->ConditionInit);
    _objectCreator->InjectInstance(_config->Condition);
    if (_config->ConditionInit->IsValid()) {
        InitializeInternal();
    } else {
        _config->ConditionInit->AddChangeValidCallback([this] { InitializeInternal(); }, _disposable);
    }
}

void InvestorManager::InitializeInternal() {
    // The condition's callback leads here too: a repeated call must not add the filters and
    // listeners again, and a change to invalid must do nothing.
    if (_isInitialized || !_config->ConditionInit->IsValid()) {
        return;
    }
    // Taken from the pool once and then kept across locations; while it is null, Launch does
    // nothing.
    if (!_yieldInstructionProcessor) {
        _yieldInstructionProcessor = &_yieldInstructionProcessorPool->Spawn();
    }
    const auto* location = _unitManager->GetUnit<LocationUnit>();
    const auto* navigation = location ? location->GetAbility<LocationNavigationAbility>() : nullptr;
    _path = navigation ? navigation->InvestorPath : InvestorPath{};
    if (!_car) {
        _car = &_objectCreator->Instantiate(*_config->CarPrefab);
        _car->GetObject().SetActive(false);
    }
    _businessesParameterContainer = NewFilter<Business>().With<ParameterContainerAbility>().Build(_disposable);
    _businessesIncome = NewFilter<Business>().With<BusinessIncomeAbility>().Build(_disposable);
    for (Business& business : *_businessesParameterContainer) {
        business.GetAbility<ParameterContainerAbility>()
            ->OnParameterUpgraded.AddListener(this, &InvestorManager::ResetLastUpgradeTime)
            .AddTo(_disposable);
    }
    // Both delays count from now. With DateTime::Min left in place they would already be over at
    // the first Tick.
    _lastUpgradeTime = _lastLaunchTime = Now();
    _isInitialized = true;
}

void InvestorManager::Tick() {
    if (_config && _isInitialized && !_isRunning && !_path.Waypoints.empty() && _config->Condition->IsValid() &&
        IsActiveInvestor()) {
        Launch();
    }
}

bool InvestorManager::IsActiveInvestor() const {
    const DateTime now = Now();
    const bool isUpgradeDelayOver = now > _lastUpgradeTime.AddSeconds(_config->UpgradeDelay);
    const bool isCooldownOver = now > _lastLaunchTime.AddSeconds(_config->LaunchCooldown);
    // Later locations need both delays to be over. On the first, one decides: the upgrade delay
    // until a reward has been claimed, the cooldown afterwards. With UpgradeDelay 60 and
    // LaunchCooldown 300, he may return there just over 60 seconds after an unclaimed first visit
    // if nothing is upgraded meanwhile, but just over 300 after a claimed one.
    if (_locationManager->CurrentLocation().Index != 0) {
        return isUpgradeDelayOver && isCooldownOver;
    }
    return _isTakeReward ? isCooldownOver : isUpgradeDelayOver;
}

void InvestorManager::Launch() {
    if (!_yieldInstructionProcessor) {
        return;
    }
    // Ends a visit under way, so that two routines do not drive the one car.
    _yieldInstructionProcessor->Stop();
    static_cast<void>(_yieldInstructionProcessor->Run(Process()));
}

Routine InvestorManager::Process() {
    if (!StartVisit()) {
        co_return;
    }
    co_await StartRoutine();
    co_await Delay(_config->WaitTime);
    co_await FinishRoutine();
    // Comes after the drive off, so the offer can still be claimed while the car is leaving.
    Deactivate();
}

// Fills the offer, with at most one reward on later locations and up to MaxRewards on the first.
// False means that there is nothing to pay or no car, and Process then ends without a visit.
bool InvestorManager::StartVisit() {
    _rewards.clear();
    if (_locationManager->CurrentLocation().Index != 0) {
        if (auto reward = GetReward()) {
            _rewards.push_back(std::move(reward));
        }
    } else {
        _rewards = GetRewards();
    }
    // Nobody produces anything yet: he tries again once the delays have passed anew.
    if (_rewards.empty() || !_car) {
        _lastUpgradeTime = _lastLaunchTime = Now();
        return false;
    }
    ShowCar();
    _isRunning = true;
    // Raised once rewards, car and flag are set, so a listener that reads them sees the new visit.
    ActivatedAction.Invoke();
    return true;
}

Routine InvestorManager::StartRoutine() {
    MoveAlongPathAbility* move = CarMove();
    if (!move) {
        co_return;
    }
    move->Move(_path.Waypoints, false);
    move->ResetRotation();
    // ShowCar has put the car on the first waypoint, so it is turned towards the second.
    if (_path.Waypoints.size() > 1) {
        _car->GetTransform().LookAt(_path.Waypoints[1]->Position());
    }
    move->AddActivator(this);
    co_await Until([this] {
        // Looked up again at each check, as the car can be destroyed while the routine waits. A
        // missing car or a path without a Target ends the wait at once.
        const MoveAlongPathAbility* driving = CarMove();
        return !driving || !_path.Target || driving->IsReached(*_path.Target);
    });
    // Without this activator the car rests at its stop; FinishRoutine adds it again for the rest
    // of the path.
    if (MoveAlongPathAbility* driving = CarMove()) {
        driving->RemoveActivator(this);
    }
}

// Runs as the end of Process, or alone after a claim, from wherever the car is by then.
Routine InvestorManager::FinishRoutine() {
    if (MoveAlongPathAbility* move = CarMove()) {
        move->AddActivator(this);
        co_await Until([this] {
            const MoveAlongPathAbility* driving = CarMove();
            return !driving || driving->IsDestinationReached();
        });
    }
    HideCar();
}

void InvestorManager::HideCarFloatingView() {
    if (InvestorFloatingViewAbility* view = CarFloatingView()) {
        view->RemoveActivator(this);
    }
}

void InvestorManager::Deactivate() {
    HideCarFloatingView();
    static_cast<void>(_windowManager->Close<InvestorWindow>());
    ResetLastUpgradeTime();
    ResetLastLaunchTime();
    // Lowered before DeactivatedAction, so that listeners see an ended visit. The rewards stay in
    // _rewards, since ClaimReward has still to pay them.
    _isRunning = false;
    DeactivatedAction.Invoke();
}

void InvestorManager::OpenWindow() {
    if (!_config || !_isRunning || _tutorialManager->InProgress()) {
        return;
    }
    static_cast<void>(_windowManager->Open<InvestorWindow>(
        *_config->InvestorWindow, InvestorWindow::Payload{.Rewards = _rewards, .Multiplier = _config->MultiplierAd}));
}

void InvestorManager::ClaimAd(Handle<Transform> anchor) {
    if (!_isRunning) {
        return;
    }
    // The amounts change in place, so Rewards() shows the raised ones too. The test above keeps an
    // ended visit from being multiplied again: 500 with a factor of 3 becomes 1500 once.
    for (const auto& reward : _rewards) {
        reward->Value *= _config->MultiplierAd;
    }
    ClaimReward(std::move(anchor));
}

void InvestorManager::ClaimReward(Handle<Transform> anchor) {
    // A second press, or an ad that ends after the car has gone, finds nothing left to claim.
    if (!_isRunning) {
        return;
    }
    // Comes before the payment, so that the flag is already down and a further claim made during
    // it is turned away.
    Deactivate();
    _settingsTakeReward.StartAnimPoint = anchor;
    static_cast<void>(_rewardManager->Accept({_rewards.begin(), _rewards.end()}, _settingsTakeReward));
    _isTakeReward = true;
    ResetLastLaunchTime();
    // The visit's own routine may still be waiting; stopping it keeps its Deactivate from running
    // a second time. Only the drive off is left to do.
    _yieldInstructionProcessor->Stop();
    static_cast<void>(_yieldInstructionProcessor->Run(FinishRoutine()));
}

// Events size their rewards by this as the location's scene comes up, before the gameplay start activates the
// investor, so the size is read from the location's own config.
std::shared_ptr<CurrencyAmount> InvestorManager::GetReward() const {
    const InvestorConfig* config = _locationManager->CurrentLocation().InvestorConfig;
    if (!config) {
        return nullptr;
    }
    const auto& businesses = _unitManager->GetUnits<Business>();
    const auto producers = [&businesses](const CurrencyConfig* currency) {
        std::vector<Business*> found;
        for (Business& business : businesses) {
            if (BusinessExtensions::IsConstructed(business) &&
                BusinessExtensions::IsProduceCurrency(business, currency)) {
                found.push_back(&business);
            }
        }
        return found;
    };
    const InvestorCurrencyGroupConfig* group = nullptr;
    for (const auto& candidate : config->CurrencyGroups) {
        if (std::ranges::any_of(candidate.Currencies, [&](const auto* c) { return !producers(c).empty(); })) {
            // The search goes on after a match, so the last group with a producer is kept: if the
            // first and third of three qualify, the third is taken.
            group = &candidate;
        }
    }
    if (!group) {
        return nullptr;
    }
    std::vector<const CurrencyConfig*> currencies = group->Currencies;
    // Least held first, with equal balances left in the config's order. Holding 50 of one currency
    // and 20 of another, the second is tried first, and the first only if nothing produces the
    // second.
    std::ranges::stable_sort(currencies, {},
                             [this](const CurrencyConfig* c) { return _walletManager->GetCurrency(c); });
    for (const CurrencyConfig* currency : currencies) {
        std::vector<Business*> found = producers(currency);
        if (found.empty()) {
            continue;
        }
        const auto amount = [](const Business* business) {
            const auto* income = business->GetAbility<BusinessIncomeAbility>();
            return income && income->AmountParameter() ? income->AmountParameter()->Value() : 0.0;
        };
        // The amount parameter only ranks the producers, a missing one counting as 0; the sum paid
        // comes from TryGetOutputCurrencyAmount. If the top producer has no such amount, the
        // result is null and no other currency is tried.
        std::ranges::stable_sort(found, std::greater{}, amount);
        const std::optional<double> value = BusinessExtensions::TryGetOutputCurrencyAmount(*found.front());
        if (!value) {
            return nullptr;
        }
        return _objectCreator->CreateInjectedInstance<CurrencyAmount>(currency, *value * config->MultiplierBase);
    }
    return nullptr;
}

std::vector<std::shared_ptr<CurrencyAmount>> InvestorManager::GetRewards() const {
    struct Entry {
        std::shared_ptr<CurrencyAmount> Reward;
        double Held = 0;
    };
    std::vector<Entry> entries;
    if (_businessesIncome) {
        for (Business& business : *_businessesIncome) {
            const auto* upgrade = business.GetAbility<BusinessUpgradeAbility>();
            const auto* income = business.GetAbility<BusinessIncomeAbility>();
            // A business without an upgrade ability passes the first test; one without positive
            // income adds no entry.
            if ((upgrade && !upgrade->IsActive()) || !income || income->IncomeValue() <= 0) {
                continue;
            }
            const CurrencyConfig* currency = BusinessExtensions::TryGetOutputCurrencyConfig(business);
            // Each business adds its own entry, so two producers of one currency make two rewards.
            entries.push_back({_objectCreator->CreateInjectedInstance<CurrencyAmount>(
                                   currency, income->IncomeValue() * _config->MultiplierBase),
                               _walletManager->GetCurrency(currency)});
        }
    }
    // Scarcest currency first, then the cut: with MaxRewards 2 and balances of 500, 20 and 90, the
    // rewards for 20 and 90 stay. A MaxRewards of 0 leaves none, and so no visit.
    std::ranges::stable_sort(entries, {}, &Entry::Held);
    std::vector<std::shared_ptr<CurrencyAmount>> rewards;
    for (const Entry& entry : entries) {
        if (static_cast<int>(rewards.size()) >= _config->MaxRewards) {
            break;
        }
        rewards.push_back(entry.Reward);
    }
    return rewards;
}

// Needs a car, which StartVisit tests for. The car is moved before it is made active, so that it
// does not appear for a moment where the last visit left it.
void InvestorManager::ShowCar() {
    if (!_path.Waypoints.empty()) {
        _car->SetPosition(_path.Waypoints.front()->Position());
    }
    _car->GetObject().SetActive(true);
    if (InvestorFloatingViewAbility* view = CarFloatingView()) {
        view->AddActivator(this);
    }
}

void InvestorManager::HideCar() {
    if (MoveAlongPathAbility* move = CarMove()) {
        move->RemoveActivator(this);
    }
    if (_car) {
        _car->GetObject().SetActive(false);
    }
}

void InvestorManager::DestroyCar() {
    if (_car) {
        cr::Destroy(&_car->GetObject());
    }
    // Cleared so that InitializeInternal makes a car from the new location's prefab; until then
    // CarMove and CarFloatingView give null.
    _car = nullptr;
}

MoveAlongPathAbility* InvestorManager::CarMove() const {
    return _car ? _car->GetAbility<MoveAlongPathAbility>() : nullptr;
}

InvestorFloatingViewAbility* InvestorManager::CarFloatingView() const {
    return _car ? _car->GetAbility<InvestorFloatingViewAbility>() : nullptr;
}

}  // namespace cr
