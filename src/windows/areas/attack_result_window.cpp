/*
 * Works out what a defended wave pays and leaves it as a chest in the world. Initialize sums the
 * income of the open businesses per currency, picks the currencies the battle config names and
 * shows one row for each pick. The claim button, the rewarded ad and the one-minute timer all end
 * in PlaceChest, where _isPaid lets only the first of them pay. _isAdShowing holds back the claim
 * and the timer while an ad is up, and an ad that ends without a reward starts the minute again.
 */
#include "windows/areas/attack_result_window.h"

#include <cmath>

#include "app/ads/i_ad_manager.h"
#include "app/configs/config_parts.h"
#include "app/formatters/currency_formatter.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/business/business.h"
#include "economy/business/config/business_config.h"
#include "economy/business/income/business_income_ability.h"
#include "economy/business/income/business_income_config.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/wallet/currency_amount.h"
#include "economy/wallet/currency_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "framework/filters/unit_manager.h"
#include "ui/buttons/change_ui_button_activity_with_visual.h"
#include "ui/widgets/ui_helper.h"
#include "world/battles/base_battle_ability.h"
#include "world/battles/battle_config.h"
#include "world/events/rewards/reward_container.h"

namespace cr {

DESCRIBE(AreaRewardInfo) {
    FIELD(_currencyIcon);
    FIELD(_incomeText);
}

void AreaRewardInfo::SetupRewardInfo(const Sprite* icon, const std::string& income) {
    // Without an icon the row keeps the sprite its prefab came with.
    if (icon) {
        _currencyIcon->SetSprite(icon);
    }
    _incomeText->SetText(income);
}

DESCRIBE(AttackResultWindow) {
    FIELD(_battleConfig).Optional();
    FIELD(_rewardsContainer);
    FIELD(_rewardInfoPrefab);
    FIELD(_claimAdButtonActivity).Optional();
    FIELD(_claimButton);
    FIELD(_rewardButton);
    FIELD(_factorLabel);
    FIELD(_rewardContainer);
}

// Both flags are reset before UpdateClaimButtonActivity runs, as it reads _isAdShowing. The
// rewards are worked out before the timer starts, so an automatic claim finds them ready.
void AttackResultWindow::Initialize(const Payload& payload) {
    _payload = payload;
    _isPaid = false;
    _isAdShowing = false;
    _factorLabel->SetText(Format("x{0}", FACTOR_REWARD));
    _adManager->RewardedStateChanged.AddListener(this, &AttackResultWindow::UpdateClaimButtonActivity)
        .AddTo(_disposable);
    UpdateClaimButtonActivity();
    _claimButton->Clicked.AddListener(this, &AttackResultWindow::Claim).AddTo(_disposable);
    _rewardButton->Clicked.AddListener(this, &AttackResultWindow::ShowAd).AddTo(_disposable);
    RecalculateResource();
    StartAutoClaim();
    UIHelper::FixLayoutGroups(GetObject());
}

// Killing the previous call first means that at most one timer runs. A restart after an ad
// therefore gives the player the full sixty seconds again, not what was left of them.
void AttackResultWindow::StartAutoClaim() {
    _autoClaim.Kill();
    // The tween ends with the window, so it only ever claims for an open one.
    _autoClaim = DelayedCallUnscaled(this, TIME_TO_CLOSE, [this] { ForcedClose(); });
}

// The pointers refer to units owned by the unit manager and are meant for use at once, not for
// keeping. Each business returned has an income ability, which is why RecalculateResource uses
// that ability without a null check.
std::vector<const Business*> AttackResultWindow::GetOpenBusiness() const {
    std::vector<const Business*> open;
    for (const Business& business : _unitManager->GetUnits<Business>()) {
        const auto* upgrade = business.GetAbility<BusinessUpgradeAbility>();
        if (upgrade && upgrade->Level() > 0 && business.GetAbility<BusinessIncomeAbility>()) {
            open.push_back(&business);
        }
    }
    return open;
}

// Can be run again at any time: the old rows and both maps are cleared before anything is added,
// so amounts never pile up from an earlier run.
void AttackResultWindow::RecalculateResource() {
    for (const Handle<SceneObject>& row : _rows) {
        if (row) {
            cr::Destroy(row.Get());
        }
    }
    _rows.clear();
    _outputResourcePerMinute.clear();
    _rewardDictionary.clear();
    for (const Business* business : GetOpenBusiness()) {
        const auto* income = business->GetAbility<BusinessIncomeAbility>();
        const auto* config =
            business->BusinessConfig ? business->BusinessConfig->TryGetPart<BusinessIncomeConfig>() : nullptr;
        if (!income->AmountParameter() || !config) {
            continue;
        }
        // Each business is cut to a whole number before the sum, so 12.9 and 7.5 of one currency
        // add up to 19, not 20. A business making less than 1 adds nothing, and its currency is
        // not offered on its account.
        const int amount = static_cast<int>(std::trunc(income->AmountParameter()->Value()));
        if (amount > 0) {
            _outputResourcePerMinute[config->OutputResourceType] += amount;
        }
    }
    const BattleConfig* battleConfig = LocationBattleConfig();
    if (!battleConfig) {
        return;
    }
    const auto& rewards = battleConfig->Rewards;
    // Keys are looked up in ascending order from 0 to size - 1, which fixes the order of the rows
    // whatever container holds them. Entries therefore need to be numbered from 0 without gaps for
    // each of them to be reached.
    for (int key = 0; key < static_cast<int>(rewards.size()); ++key) {
        const auto list = rewards.find(key);
        if (list == rewards.end()) {
            continue;
        }
        const auto& currencies = list->second.List;
        // The list is read from its end and the first currency with an income wins, so later
        // entries take precedence. If a list names A, B and C and the open businesses make only A
        // and B, the row shows B. A list with no match adds no row.
        for (auto currency = currencies.rbegin(); currency != currencies.rend(); ++currency) {
            const auto output = _outputResourcePerMinute.find(*currency);
            if (output == _outputResourcePerMinute.end()) {
                continue;
            }
            // FACTOR_REWARD serves twice, as the number of minutes paid here and as the multiplier
            // after an ad. An income of 19 shows as 57 and pays 171 with the ad, so changing the
            // constant moves both, along with the label on the button.
            const int reward = output->second * FACTOR_REWARD;
            _rewardDictionary[*currency] = reward;
            AreaRewardInfo& row = _objectCreator->Instantiate(*_rewardInfoPrefab, _rewardsContainer.Get());
            const auto* icon = (*currency)->Config.TryGet<parts::MainIcon>();
            row.SetupRewardInfo(icon ? icon->Value : nullptr, "+" + CurrencyFormatter::ToShortCurrency(reward));
            _rows.emplace_back(row.GetObject());
            break;
        }
    }
}

// Each location's waves name their own rewards; the template's config stands in where the location has no waves.
const BattleConfig* AttackResultWindow::LocationBattleConfig() const {
    const auto* battle = _unitManager->Get<BaseBattleAbility>();
    return battle ? &battle->Config() : _battleConfig;
}

// The readiness of the ad and the state of this window are joined here, so it has to run after
// each change of _isAdShowing that leaves the window open, as well as when the ad manager reports
// a change.
void AttackResultWindow::UpdateClaimButtonActivity() {
    const bool isReady = _adManager->IsRewardedReady() && !_isAdShowing;
    if (_claimAdButtonActivity) {
        _claimAdButtonActivity->ChangeActivity(isReady);
    }
    _rewardButton->SetInteractable(isReady);
}

void AttackResultWindow::PlaceChest(int factor, const std::string& placement) {
    // One grant per window, whichever of the claim, the ad and the minute comes first.
    if (std::exchange(_isPaid, true)) {
        return;
    }
    // The chest is created without a parent, at the position from the payload, so it stays behind
    // when this window closes.
    RewardContainer& chest = _objectCreator->Instantiate(*_rewardContainer, nullptr, _payload.RewardPosition);
    std::vector<std::shared_ptr<IReward>> rewards;
    for (const auto& [currency, amount] : _rewardDictionary) {
        // The amount becomes a double before it is multiplied, so the ad factor cannot overflow an
        // int.
        rewards.push_back(std::make_shared<CurrencyAmount>(currency, static_cast<double>(amount) * factor));
    }
    chest.SetupRewards(std::move(rewards), true, placement);
    Close();
}

void AttackResultWindow::Claim() {
    // The minute waits while an ad plays.
    if (_isAdShowing) {
        return;
    }
    PlaceChest(1, "CoreEvent_Attack");
}

void AttackResultWindow::ShowAd() {
    if (_isAdShowing || _isPaid) {
        return;
    }
    // The flag goes up before the buttons are refreshed, since that refresh reads it to disable
    // the reward button. The timer is stopped as well, so the minute does not run out behind the
    // ad.
    _isAdShowing = true;
    _autoClaim.Kill();
    UpdateClaimButtonActivity();
    // The ad's callbacks may arrive after the window is gone. They hold a handle in place of a
    // bare this and do nothing once it is empty.
    Handle<AttackResultWindow> window(this);
    const auto resume = [window] {
        if (window) {
            window->_isAdShowing = false;
            window->UpdateClaimButtonActivity();
            window->StartAutoClaim();
        }
    };
    _adManager->ShowRewarded(
        "defeat_wave",
        [window] {
            if (window) {
                window->AdRewardSuccess();
            }
        },
        resume, resume);
}

// Pays directly through PlaceChest, not through Claim, because the ad reward has its own factor
// and its own placement name.
void AttackResultWindow::AdRewardSuccess() {
    _isAdShowing = false;
    PlaceChest(FACTOR_REWARD, "CoreEvent_Attack_WithRewardAd");
}

void AttackResultWindow::OnOpenAnimationComplete() {
    Base::OnOpenAnimationComplete();
    // The layout is settled a second time here, once the opening animation has stopped changing
    // the window.
    UIHelper::FixLayoutGroups(GetObject());
}

void AttackResultWindow::OnDispose() {
    // The delayed call captures this, so it must not outlive the window.
    _autoClaim.Kill();
}

}  // namespace cr
