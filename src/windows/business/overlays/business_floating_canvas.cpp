/*
 * Draws the overlay of one business and keeps it in step with that business. Setup stores the
 * handles and calls Bind, which subscribes to the state machine, the parameter levels, the wallet
 * and the upgrade signal; most of these lead through CheckParameters to SetState, which switches
 * the badges. Two separate switches decide whether the player sees anything: SetState sets the
 * alpha of the canvas group, while OnUpdate turns _view on and off through SetActiveView as
 * touches come and go. Both have to be on.
 */
#include "windows/business/overlays/business_floating_canvas.h"

#include <algorithm>

#include "app/clock/i_time_manager.h"
#include "app/configs/config_parts.h"
#include "app/formatters/time_formatter.h"
#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/focus/tap_handle_ability.h"
#include "economy/business/income/business_income_config.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/upgrade/business_upgrade_config.h"
#include "economy/wallet/currency_config.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/frame/engine.h"
#include "framework/filters/unit_manager.h"
#include "windows/business/overlays/business_floating_view_ability.h"

namespace cr {

DESCRIBE(BusinessFloatingCanvas::StateSettings) {
    FIELD(State);
    FIELD(Icon);
}

DESCRIBE(BusinessFloatingCanvas) {
    FIELD(_statesSetting);
    FIELD(_canvasGroup);
    FIELD(_view);
    FIELD(_stateImage);
    FIELD(_stateIconBg);
    FIELD(_defaultColor);
    FIELD(_haveUpgradesColor);
    FIELD(_newBuildingInfo);
    FIELD(_buildingInfo);
    FIELD(_upgradeAttention);
    FIELD(_buildingProgressObj);
    FIELD(_levelLable);
    FIELD(_levelTextMask);
    FIELD(_remaningBuidlingTimeLable);
    FIELD(_buildingFillImage);
    FIELD(_resourcesTypeImage);
    FIELD(_viewClickBtn);
    FIELD(_fadeDelay);
}

// The handles must be stored before Bind, which reads the business's state at once. The upgrade
// ability is required, while the floating view ability may be missing and then does not limit
// visibility.
void BusinessFloatingCanvas::Setup(Business& business, const Sprite* overrideIcon) {
    _unit = &business;
    _businessUpgradeAbility = business.GetAbility<BusinessUpgradeAbility>();
    _businessFloatingViewAbility = business.GetAbility<BusinessFloatingViewAbility>();
    Require(_businessUpgradeAbility, "A business overlay needs a business that can be built");
    _overrideIcon = overrideIcon;
    _inputFade.Previous = InputType::Null;
    // Nothing shows until the business's state says what to show.
    _canvasGroup->SetAlpha(0);
    // The owner makes the overlay once the world camera stands.
    Bind();
    EnableUpdates();
}

void BusinessFloatingCanvas::Bind() {
    // Dropping the earlier subscriptions first lets Bind run again without handlers firing twice.
    _disposable.Dispose();
    const BusinessConfig& config = *_unit->BusinessConfig;
    // The override icon wins, then the income's output resource. With neither, the image is
    // switched off.
    const Sprite* productIcon = _overrideIcon;
    if (!productIcon) {
        if (const auto* income = config.TryGetPart<BusinessIncomeConfig>(); income && income->OutputResourceType) {
            productIcon = income->OutputResourceType->Config.Get<parts::MainIcon>();
        } else {
            Log::Info(Format("There is no BusinessIncomeConfig on {0}", config.ToString()));
        }
    }
    _resourcesTypeImage->GetObject().SetActive(productIcon != nullptr);
    _resourcesTypeImage->SetOverrideSprite(productIcon);

    if (auto* stateMachine = _unit->GetAbility<BusinessStateMachine>()) {
        stateMachine->OnStateChanged.AddListener(this, [this](StateAbility<Business>&) { OnBusinessStateChanged(); })
            .AddTo(_disposable);
    }
    // The subscription above reports only later changes, so the present state is read once by
    // hand.
    OnBusinessStateChanged();
    if (auto* container = _unit->GetAbility<ParameterContainerAbility>()) {
        for (const std::shared_ptr<Parameter>& parameter : container->Parameters()) {
            parameter->OnLevelChanged.AddListener(this, &BusinessFloatingCanvas::CheckParameters).AddTo(_disposable);
        }
    }
    // A wallet change reruns the whole choice even when the view state stays the same, because
    // SetState also refreshes the badge and its colour.
    _walletManager->OnCurrencyChanged.AddListener(this, [this](const CurrencyConfig*) { CheckParameters(); })
        .AddTo(_disposable);
    // This comes after the first state has been applied: WithInvoke runs OnReadyToUpgrade at once,
    // and that method depends on _currentState.
    _businessUpgradeAbility->ReadyToUpgradeAction.AddListener(this, &BusinessFloatingCanvas::OnReadyToUpgrade)
        .WithInvoke()
        .AddTo(_disposable);
    _viewClickBtn->Clicked
        .AddListener(this,
                     [this] {
                         if (auto* tap = _unit ? _unit->GetAbility<business::TapHandleAbility>() : nullptr) {
                             tap->OnTap();
                         }
                     })
        .AddTo(_disposable);
}

// States other than construction and active leave the view as it was; right after Setup that means
// invisible, with alpha 0.
void BusinessFloatingCanvas::OnBusinessStateChanged() {
    if (BusinessExtensions::CurrentStateIs<BusinessConstructionState>(*_unit)) {
        SetState(BusinessViewState::Building);
    } else if (BusinessExtensions::CurrentStateIs<BusinessActiveState>(*_unit)) {
        CheckParameters();
    }
}

void BusinessFloatingCanvas::CheckParameters() {
    if (!_unit || !BusinessExtensions::CurrentStateIs<BusinessActiveState>(*_unit)) {
        return;
    }
    // The running upgrade is tested before the level, so a plot at level 0 that is being built
    // shows its countdown and not the hidden look. At level 3, the result is Building while
    // upgrading, MaxParametersLevel once every parameter is at its top, and Default otherwise.
    if (_businessUpgradeAbility->IsInUpgrade()) {
        SetState(BusinessViewState::Building);
    } else if (Level() <= 0) {
        SetState(BusinessViewState::Hidden);
    } else {
        SetState(_businessUpgradeAbility->AllParametersUpgradedToMax() ? BusinessViewState::MaxParametersLevel
                                                                       : BusinessViewState::Default);
    }
}

void BusinessFloatingCanvas::SetState(BusinessViewState state) {
    _currentState = state;
    const auto setting = std::ranges::find(_statesSetting, state, &StateSettings::State);
    // A state without an entry keeps the icon of the state before it.
    if (setting != _statesSetting.end()) {
        _stateImage->SetOverrideSprite(setting->Icon);
    }
    _newBuildingInfo->SetActive(false);
    switch (state) {
        case BusinessViewState::Default:
            _canvasGroup->SetAlpha(1);
            SetBuildingProgress(false);
            _stateIconBg->SetColor(_businessUpgradeAbility->AssertAnyParameterUpgradeAbility() ? _haveUpgradesColor
                                                                                               : _defaultColor);
            _upgradeAttention->SetActive(false);
            _buildingInfo->SetActive(true);
            break;
        case BusinessViewState::Building:
            // A first construction follows the hidden look of the empty plot, whose alpha is 0.
            _canvasGroup->SetAlpha(1);
            SetBuildingProgress(true);
            _upgradeAttention->SetActive(false);
            _buildingInfo->SetActive(false);
            break;
        case BusinessViewState::MaxParametersLevel: {
            _canvasGroup->SetAlpha(1);
            SetBuildingProgress(false);
            // One of three badges shows: new building at level 0, attention when the next level
            // can be bought, plain info otherwise. CheckParameters does not ask for this state at
            // level 0, but SetState is public and other callers may.
            const bool isNotBuilt = Level() == 0;
            const bool canUpgrade = !isNotBuilt && CanUpgradeBusiness();
            _newBuildingInfo->SetActive(isNotBuilt);
            _upgradeAttention->SetActive(canUpgrade);
            _stateIconBg->SetColor(canUpgrade ? _haveUpgradesColor : _defaultColor);
            _buildingInfo->SetActive(!isNotBuilt && !canUpgrade);
            break;
        }
        case BusinessViewState::Hidden:
            _canvasGroup->SetAlpha(0);
            // This call switches _buildingInfo on as a side effect, so the line that switches it
            // off has to come after it.
            SetBuildingProgress(false);
            _upgradeAttention->SetActive(false);
            _buildingInfo->SetActive(false);
            break;
        case BusinessViewState::None:
            break;
    }
    _levelLable->SetText(Format(_levelTextMask, Level()));
    // Listeners hear of every call, also when the state is the same as before.
    StateChangedAction.Invoke(state);
}

void BusinessFloatingCanvas::OnReadyToUpgrade() {
    if (Level() <= 0) {
        return;
    }
    // Stored even when the method returns just below, because OnUpdate uses it to keep the overlay
    // up.
    _canUpgradeBusiness = CanUpgradeBusiness();
    // The countdown keeps the badges off while it runs.
    if (_currentState == BusinessViewState::Building) {
        return;
    }
    _upgradeAttention->SetActive(_canUpgradeBusiness);
    _buildingInfo->SetActive(!_canUpgradeBusiness);
}

bool BusinessFloatingCanvas::CanUpgradeBusiness() const {
    return _businessUpgradeAbility->AssertBusinessUpgradeAbility() && !_businessUpgradeAbility->IsInUpgrade();
}

void BusinessFloatingCanvas::SetBuildingProgress(bool isOn) {
    _buildingProgressObj->SetActive(isOn);
    _buildingInfo->SetActive(!isOn);
    // The full length is read only as the countdown turns on. Repeated calls with true during the
    // same construction keep it, so the fill is measured against one fixed total.
    if (isOn && !_isBuildingProgress) {
        const auto& levels = _businessUpgradeAbility->UpgradeConfig().Levels;
        const int level = std::clamp(Level(), 0, static_cast<int>(levels.size()) - 1);
        _constructionSeconds = levels.empty() ? 0 : levels[level]->Time;
    }
    _isBuildingProgress = isOn;
    if (isOn) {
        DrawBuildingProgress();
    }
}

void BusinessFloatingCanvas::DrawBuildingProgress() {
    const Duration remaining = _businessUpgradeAbility->UpgradeEndTime() - _timeManager->CurrentDateTime();
    // Once the end has passed, the last text and fill stay until a state change removes the
    // countdown.
    if (remaining < Duration::Zero()) {
        return;
    }
    _remaningBuidlingTimeLable->SetText(TimeFormatter::ToShortTime(remaining));
    const double total = static_cast<double>(_constructionSeconds) * 1000;
    // With 60 seconds in all and 15 left, the fill is 1 - 15000 / 60000 = 0.75. A total of zero
    // gives an empty bar instead of a division by zero, and the clamp catches a remaining time
    // longer than the total.
    const double fill = total <= 0 ? 0 : 1 - remaining.TotalMilliseconds() / total;
    _buildingFillImage->SetFillAmount(static_cast<float>(std::clamp(fill, 0.0, 1.0)));
}

void BusinessFloatingCanvas::OnUpdate() {
    if (!_unit) {
        return;
    }
    // Drawn ahead of the fade check, which can return early; otherwise the countdown would stand
    // still on those frames.
    if (_isBuildingProgress) {
        DrawBuildingProgress();
    }
    if (!_inputFade.Take(_inputManager->GetInputType(), DeltaTime(), _fadeDelay)) {
        return;
    }
    switch (_currentState) {
        case BusinessViewState::None:
        case BusinessViewState::Default:
            SetActiveView(InputFade::IsTouching(_inputFade.Previous));
            break;
        case BusinessViewState::Building:
            SetActiveView(true);
            break;
        case BusinessViewState::MaxParametersLevel:
            // Refreshes _canUpgradeBusiness for the next line, so an upgrade that has become
            // available keeps the overlay up without a touch.
            OnReadyToUpgrade();
            SetActiveView(InputFade::IsTouching(_inputFade.Previous) || _canUpgradeBusiness);
            break;
        // Nothing to switch here: the alpha of 0 set by SetState already hides the overlay.
        case BusinessViewState::Hidden:
            break;
    }
}

void BusinessFloatingCanvas::SetActiveView(bool isActive) {
    _view->SetActive(isActive && (!_businessFloatingViewAbility || _businessFloatingViewAbility->IsActive()));
}

int BusinessFloatingCanvas::Level() const {
    // Without the upgrade ability the business counts as not built.
    return _businessUpgradeAbility ? _businessUpgradeAbility->Level() : 0;
}

void BusinessFloatingCanvas::OnDestroyed() {
    _disposable.Dispose();
    DisableUpdates();
}

}  // namespace cr
