/*
 * Runs a business's level-ups and parameter purchases on one saved record. A bought level-up goes
 * from TryUpgradeBusiness to UpgradeBusiness, which pays, saves the end time and waits for the
 * active state; that state's activation calls UpgradeLevel, where the level rises. Construct takes
 * up the same path after a load, or finishes at once a build whose end has passed. Parameters rise
 * one level at a time up to a border set for each business level, and the next level-up needs them
 * at that border. While the ability is active, changes of the wallet, a parameter or a condition
 * lead to TestReadiness.
 */
#include "economy/business/upgrade/business_upgrade_ability.h"

#include <algorithm>
#include <utility>

#include "app/analytics/i_analytics_manager.h"
#include "app/audio/audio_config.h"
#include "app/audio/i_audio_manager.h"
#include "app/clock/i_time_manager.h"
#include "app/configs/i_config_provider.h"
#include "app/saves/i_progress_manager.h"
#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/focus/business_focus_ability.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "economy/business/states/business_state_machine.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_config.h"
#include "economy/location/construction/location_construction_queue_ability.h"
#include "economy/location/i_location_manager.h"
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/filters/unit_manager.h"
#include "quests/conditions/i_condition.h"
#include "ui/windows/i_window_manager.h"
#include "windows/business/max_count_building_window.h"

namespace cr {

DESCRIBE(BusinessUpgradeAbility::PersistentData) {
    FIELD(Level).Required();
    FIELD(IsConstructing);
    FIELD(UpgradeEndTime);
    FIELD(UpgradeStartTime);
    FIELD(ParameterLevels);
}

DESCRIBE(BusinessUpgradeAbility) {}

bool BusinessUpgradeAbility::IsBusinessUpgradedToMax() const {
    // Levels has an entry for level 0 too: with 4 entries the business levels run from 0 to 3, and
    // on 3 there is no step left to buy.
    return Level() >= static_cast<int>(UpgradeConfig().Levels.size()) - 1;
}

const BusinessUpgradeConfig& BusinessUpgradeAbility::UpgradeConfig() const {
    return Unit().BusinessConfig->GetPart<BusinessUpgradeConfig>();
}

const BusinessLevelConfig& BusinessUpgradeAbility::LevelConfig() const {
    const auto& levels = UpgradeConfig().Levels;
    // The clamp turns the -1 of a record not yet loaded into the first entry. It needs at least
    // one level in the config, as its upper bound would otherwise be -1, below the lower one.
    return *levels[std::clamp(Level(), 0, static_cast<int>(levels.size()) - 1)];
}

std::string BusinessUpgradeAbility::SaveKey() const {
    return Unit().GetSaveKey() + "/Upgrade";
}

// Levels

bool BusinessUpgradeAbility::AssertBusinessUpgradeAbility() const {
    return !IsBusinessUpgradedToMax() && IsEnoughResourcesToUpgrade() && IsCompletedConditions() &&
           AllParametersUpgradedToMax();
}

bool BusinessUpgradeAbility::IsEnoughResourcesToUpgrade() const {
    return _walletManager->IsEnoughCurrency(LevelConfig().Price);
}

bool BusinessUpgradeAbility::IsCompletedConditions() const {
    return std::ranges::all_of(LevelConfig().Conditions,
                               [](const std::shared_ptr<ICondition>& condition) { return condition->IsValid(); });
}

bool BusinessUpgradeAbility::TryUpgradeBusiness() {
    // A second purchase during a construction would pay twice for one level.
    if (IsInUpgrade() || !AssertBusinessUpgradeAbility()) {
        return false;
    }
    auto* queue = _unitManager->Get<LocationConstructionQueueAbility>();
    // Without a queue in the location, or with a free place in it, the construction starts right
    // away.
    if (!queue || !queue->IsFull()) {
        UpgradeBusiness(true);
        return true;
    }
    (void)_windowManager->CloseAll();
    if (!queue->IsBoughtOffer()) {
        // Things may have changed by the time the offer is taken, so the callback tests the
        // handle, a running construction and the purchase rules again. The false returned below
        // therefore does not rule out a construction: the callback may still start it.
        queue->TryBoughtOffer([upgrade = Handle<BusinessUpgradeAbility>(this)] {
            if (upgrade && !upgrade->IsInUpgrade() && upgrade->AssertBusinessUpgradeAbility()) {
                upgrade->UpgradeBusiness(false);
            }
        });
        return false;
    }
    MaxCountBuildingWindow::Payload payload;
    for (Business* business : queue->GetInConstructionBusinesses()) {
        payload.Business.emplace_back(business);
    }
    // With one business under construction this one joins it as the second entry; two or more go
    // to the window as they are.
    if (payload.Business.size() == 1) {
        payload.Business.emplace_back(&Unit());
    }
    _windowManager->Open<MaxCountBuildingWindow>(std::move(payload));
    return false;
}

void BusinessUpgradeAbility::UpgradeBusiness(bool withFocus) {
    // The level does not rise until the construction ends, so LevelConfig gives the price here,
    // and the time below, of the step being bought.
    _walletManager->ReduceCurrency(LevelConfig().Price);
    const DateTime now = _timeManager->CurrentDateTime();
    _data->IsConstructing = true;
    _data->UpgradeEndTime = now.AddSeconds(LevelConfig().Time);
    _data->UpgradeStartTime = now;
    _progressManager->Save(SaveKey());
    // Registered before the state changes, so that the activation that ends this construction
    // cannot be missed.
    WaitForActiveState();
    if (auto* stateMachine = GetAbility<BusinessStateMachine>()) {
        // Entered here instead of on the machine's next pass. The end time has to be set by now,
        // because that pass goes by it: with an old end in the past it would return to the active
        // state, and the level would rise at once.
        stateMachine->Enter<BusinessConstructionState>();
    }
    UpgradeStartedAction.Invoke();
    if (withFocus) {
        BusinessExtensions::Focus(Unit());
    }
    _audioManager->PlayOneShot(_configProvider->Get<AudioConfig>().BusinessStartUpgrade);
}

void BusinessUpgradeAbility::UpgradeOneLevel() {
    if (Level() != 0 && !IsBusinessUpgradedToMax()) {
        UpgradeLevel();
    }
}

void BusinessUpgradeAbility::ResetUpgradeTime(float seconds) {
    const DateTime now = _timeManager->CurrentDateTime();
    // With 0 seconds the end is the present moment, which the state machine counts as over on its
    // next pass.
    _data->UpgradeEndTime = now.AddSeconds(seconds);
    _data->UpgradeStartTime = now;
    // Saved with the gems that a skip charges in the same frame: a kill before the construction ends must not keep
    // the price without the skip.
    _progressManager->Save(SaveKey());
}

void BusinessUpgradeAbility::CheatUpgradeBusinessMaxLevel() {
    // Goes up through UpgradeLevel step by step, so each level is saved, reported and announced on
    // its own: from 1 to a top of 3 takes two rounds. An unbuilt business stays on 0.
    while (Level() != 0 && !IsBusinessUpgradedToMax()) {
        UpgradeLevel();
    }
}

void BusinessUpgradeAbility::CheatUpgradeBusinessToLevel(int maxLevel) {
    // The given level is a ceiling and lowers nothing: a business on 4 stays there when 3 is asked
    // for.
    while (Level() != 0 && !IsBusinessUpgradedToMax() && Level() < maxLevel) {
        UpgradeLevel();
    }
}

// Parameters

const ParameterConfig::ParameterConfigPrice* BusinessUpgradeAbility::CurrentParameterConfigPrice(
    const ParameterConfig& config) const {
    return config.PriceFor(Level());
}

bool BusinessUpgradeAbility::AssertParameterUpgradeAbility(const ParameterConfig& config) const {
    const Parameter* parameter = _parameterContainer ? _parameterContainer->TryGetParameter(config.Type) : nullptr;
    if (config.Borders.empty() || !parameter) {
        return false;
    }
    // Borders holds, for each business level, the parameter level at which buying stops. With
    // borders 5, 10, 25 and business level 1, a parameter on 9 can still be raised and one on 10
    // cannot. The size is compared first, so that a business level past the list's end is refused
    // before it is used as an index.
    if (Level() >= static_cast<int>(config.Borders.size()) || parameter->Level() >= config.Borders[Level()]) {
        return false;
    }
    const auto* price = CurrentParameterConfigPrice(config);
    if (!price || !price->PriceProgression) {
        return false;
    }
    // The price goes by the level that the parameter has now: the step from 4 to 5 costs the
    // progression's value at 4.
    return _walletManager->IsEnoughCurrency(price->PriceResource,
                                            price->PriceProgression->GetValue(parameter->Level()));
}

bool BusinessUpgradeAbility::AssertAnyParameterUpgradeAbility() const {
    const auto* parameters = Unit().BusinessConfig->TryGetPart<BusinessParameterConfig>();
    return parameters && std::ranges::any_of(parameters->Parameters, [this](const auto& config) {
               return AssertParameterUpgradeAbility(*config);
           });
}

bool BusinessUpgradeAbility::TryUpgradeParameter(const ParameterConfig& config) {
    if (!AssertParameterUpgradeAbility(config)) {
        return false;
    }
    // The test above has shown that the container, the parameter, the price and its progression
    // exist, so they are used without further null checks.
    Parameter& parameter = *_parameterContainer->TryGetParameter(config.Type);
    const auto& price = *CurrentParameterConfigPrice(config);
    // Worked out before SetLevel: afterwards the progression would give the price of the following
    // step.
    const double amount = price.PriceProgression->GetValue(parameter.Level());
    if (!_walletManager->IsEnoughCurrency(price.PriceResource, amount)) {
        return false;
    }
    _walletManager->ReduceCurrency(price.PriceResource, amount);
    parameter.SetLevel(parameter.Level() + 1);
    // The record keeps its own copy of the level under the kind's Id, and CreateParameters builds
    // the parameter from it after a load.
    _data->ParameterLevels[config.Type->Id] = parameter.Level();
    _progressManager->Save(SaveKey());
    return true;
}

bool BusinessUpgradeAbility::IsParameterUpgradedToMax(const ParameterConfig& config) const {
    const Parameter* parameter = _parameterContainer ? _parameterContainer->TryGetParameter(config.Type) : nullptr;
    // A parameter that the container does not hold counts as finished, so it cannot block a
    // level-up.
    return !parameter || parameter->Level() >= config.BorderFor(Level());
}

bool BusinessUpgradeAbility::AllParametersUpgradedToMax() const {
    const auto* parameters = Unit().BusinessConfig->TryGetPart<BusinessParameterConfig>();
    return !parameters || std::ranges::all_of(parameters->Parameters, [this](const auto& config) {
        // Parameters that cannot be raised on this level are passed over. Among the others a
        // single one below its border is enough to block: 10 of 10 beside 7 of 10 gives false.
        return !BusinessParameterExtensions::IsUpgradable(*config, Level()) || IsParameterUpgradedToMax(*config);
    });
}

const ParameterConfig* BusinessUpgradeAbility::TryGetFirstUpgradableParameter() const {
    if (!_parameterContainer) {
        return nullptr;
    }
    for (const std::shared_ptr<Parameter>& parameter : _parameterContainer->Parameters()) {
        // The first match in the container's order wins. Neither price nor wallet is looked at, so
        // the player may not be able to pay for it yet.
        if (parameter->Level() < parameter->Config().BorderFor(Level())) {
            return &parameter->Config();
        }
    }
    return nullptr;
}

float BusinessUpgradeAbility::GetParameterProgress(const ParameterConfig& config) const {
    const Parameter* parameter = _parameterContainer ? _parameterContainer->TryGetParameter(config.Type) : nullptr;
    if (!parameter || config.Borders.empty()) {
        return 1;
    }
    // On business levels past the end of the list the last border stays in use.
    const int index = std::min(Level(), static_cast<int>(config.Borders.size()) - 1);
    // With borders 10, 25, 45 on business level 1 the span runs from 10 to 25, so a parameter on
    // 16 gives 6 / 15 = 0.4. On level 0 it runs from 0 to 10.
    const int lower = Level() <= 0 || index <= 0 ? 0 : config.Borders[index - 1];
    // The index is -1 while no record is loaded; max then picks the first border.
    const int upper = config.Borders[std::max(index, 0)];
    if (upper == lower) {
        return 1;
    }
    return static_cast<float>(parameter->Level() - lower) / static_cast<float>(upper - lower);
}

// Life

void BusinessUpgradeAbility::Construct() {
    Base::Construct();
    for (const auto& level : UpgradeConfig().Levels) {
        for (const std::shared_ptr<ICondition>& condition : level->Conditions) {
            // The conditions belong to the config, so they are injected here, before this ability
            // asks them for validity or adds callbacks to them.
            Inject(condition);
        }
    }
    _parameterContainer = GetAbility<ParameterContainerAbility>();
    _data = _progressManager->Get<PersistentData>(SaveKey());
    // Comes before CreateParameters, which builds the parameters from the saved levels, and before
    // LevelConfig is asked for the construction time.
    KeepWithinLimits();
    CreateParameters();
    const DateTime now = _timeManager->CurrentDateTime();
    if (_data->IsConstructing) {
        // A clock that ran ahead and was put right, or a device that starts behind the time that the saves were made
        // in, leaves an end further off than the whole build takes: the build takes its time again from now.
        if (_data->UpgradeEndTime - now > Duration::FromSeconds(LevelConfig().Time)) {
            // For example, a construction of 60 s whose saved end is 3600 s away starts again with
            // 60 s.
            ResetUpgradeTime(LevelConfig().Time);
        }
        // An end still ahead is left to the state machine. One that passed while the game was
        // closed is settled here, without waiting for an activation of the active state.
        if (_data->UpgradeEndTime >= now) {
            WaitForActiveState();
        } else {
            UpgradeLevel();
        }
    } else if (_data->UpgradeEndTime > now) {
        // The last build has been finished, though the clock is now behind its end: the business stands, and the
        // state machine, which goes by the end, must not put it back under scaffolding with years still to run.
        _data->UpgradeEndTime = now;
        // Keeps the start from lying after the end that was just moved back.
        _data->UpgradeStartTime = std::min(_data->UpgradeStartTime, now);
        _progressManager->Save(SaveKey());
    }
    _allBusiness = NewFilter<Business>().With<BusinessUpgradeAbility>().Build(_filters);
}

void BusinessUpgradeAbility::KeepWithinLimits() {
    const int top = static_cast<int>(UpgradeConfig().Levels.size()) - 1;
    bool changed = false;
    const auto keep = [&](int& value, int low, int high) {
        // std::clamp requires ordered bounds, so a high below low is lifted to low.
        const int kept = std::clamp(value, low, std::max(low, high));
        // The exchange stands to the left of ||, so the value is written even when an earlier
        // correction has already set the flag. A saved level of 7 with a top of 4 becomes 4 and
        // sets it.
        changed = std::exchange(value, kept) != kept || changed;
    };
    // The level goes first, because the construction test below compares the corrected level with
    // the top.
    keep(_data->Level, 0, top);
    // The highest level has nothing left to build.
    if (_data->IsConstructing && _data->Level >= top) {
        _data->IsConstructing = false;
        changed = true;
    }
    if (const auto* parameters = Unit().BusinessConfig->TryGetPart<BusinessParameterConfig>()) {
        for (const std::shared_ptr<ParameterConfig>& config : parameters->Parameters) {
            const auto level =
                config->Type ? _data->ParameterLevels.find(config->Type->Id) : _data->ParameterLevels.end();
            if (level != _data->ParameterLevels.end()) {
                // The limit is the last border, not that of the present business level. Without
                // borders the value serves as its own upper limit, so only a negative one changes,
                // to 0.
                keep(level->second, 0, config->Borders.empty() ? level->second : config->Borders.back());
            }
        }
    }
    if (changed) {
        Log::Warning(Format("The saved levels of {0} were outside its config and were brought back within it",
                            Unit().ToString()));
    }
}

void BusinessUpgradeAbility::CreateParameters() {
    const auto* parameters = Unit().BusinessConfig->TryGetPart<BusinessParameterConfig>();
    if (!parameters) {
        return;
    }
    Require(_parameterContainer.Get() != nullptr, "A business with parameters needs a ParameterContainerAbility");
    for (const std::shared_ptr<ParameterConfig>& config : parameters->Parameters) {
        Require(config->Type != nullptr, "A parameter of " + Unit().ToString() + " has no kind");
        // try_emplace leaves a saved level alone and adds 0 only for a kind that the record lacks,
        // such as one that joined the config after the save was made.
        const auto [level, isNew] = _data->ParameterLevels.try_emplace(config->Type->Id, 0);
        _parameterContainer->Add(*config->Type, std::make_shared<Parameter>(*config, level->second));
    }
    // Stores the new entries along with whatever KeepWithinLimits has corrected.
    _progressManager->Save(SaveKey());
}

void BusinessUpgradeAbility::OnActivated() {
    Base::OnActivated();
    ListenToLevelConditions();
    if (_parameterContainer) {
        for (const std::shared_ptr<Parameter>& parameter : _parameterContainer->Parameters()) {
            parameter->OnLevelChanged.AddListener(this, &BusinessUpgradeAbility::TestReadiness)
                .WithInvoke()
                .AddTo(_disposable);
        }
    }
    _walletManager->OnCurrencyChanged.AddListener(this, &BusinessUpgradeAbility::TestReadiness).AddTo(_disposable);
}

void BusinessUpgradeAbility::OnDeactivated() {
    // OnActivated fills both sets again. The wait for the active state is left in place, so a
    // running construction can still raise the level while this ability is inactive.
    _disposable.Dispose();
    _curLevelDisposable.Dispose();
    Base::OnDeactivated();
}

void BusinessUpgradeAbility::ListenToLevelConditions() {
    // The listeners of the step just completed go first; on the highest level none take their
    // place.
    _curLevelDisposable.Dispose();
    if (IsBusinessUpgradedToMax()) {
        return;
    }
    for (const std::shared_ptr<ICondition>& condition : LevelConfig().Conditions) {
        condition->AddChangeValidCallback([this] { TestReadiness(); }, _curLevelDisposable);
    }
}

void BusinessUpgradeAbility::TestReadiness() {
    if (AssertBusinessUpgradeAbility()) {
        ReadyToUpgradeAction.Invoke();
    }
}

void BusinessUpgradeAbility::WaitForActiveState() {
    // Keeps a single listener at most: two would raise the level twice for one construction.
    _activeStateWait.Dispose();
    if (auto* activeState = GetAbility<BusinessActiveState>()) {
        activeState->Activated.AddListener(this, &BusinessUpgradeAbility::UpgradeLevel).AddTo(_activeStateWait);
    }
}

void BusinessUpgradeAbility::UpgradeLevel() {
    // One construction gives one level: with the wait ended, later activations of the active
    // state, such as after a time in the hidden state, do not raise it again.
    _activeStateWait.Dispose();
    _data->IsConstructing = false;
    ++_data->Level;
    _progressManager->Save(SaveKey());
    const BusinessConfig& config = *Unit().BusinessConfig;
    _analyticsManager->ReportBusinessUpgrade(config.Name, config.Postfix, config.Id.Value, _data->Level,
                                             _locationManager->CurrentLocationIndex());
    OnLevelChanged.Invoke();
    // While inactive nothing is listened to; OnActivated will register the conditions of whatever
    // level is reached by then.
    if (IsActive()) {
        ListenToLevelConditions();
    }
}

}  // namespace cr
