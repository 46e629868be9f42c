/*
 * Works out what the businesses make and use up a minute and shows it in two tabs. Initialize
 * gathers the businesses, fills two maps keyed by currency, creates a row for each produced
 * currency of the wallet config and opens the overview. From then on the maps stand still: a
 * wallet change or a switch of tab goes through HandleCurrencyChanged, which rewrites the texts of
 * the current tab alone from the maps and the wallet.
 */
#include "windows/business/statistics/resource_statistics_window.h"

#include <cmath>

#include "app/configs/i_config_provider.h"
#include "app/formatters/currency_formatter.h"
#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/income/business_income_ability.h"
#include "economy/business/income/business_income_config.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/wallet/i_wallet_manager.h"
#include "economy/wallet/wallet_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/label.h"
#include "framework/filters/unit_manager.h"
#include "windows/business/statistics/resource_stat_panel.h"

namespace cr {

DESCRIBE(ResourceStatisticsWindow::ObjectStatisticsWindow) {
    FIELD(State);
    FIELD(Panel);
}

DESCRIBE(ResourceStatisticsWindow) {
    FIELD(_closeButton);
    FIELD(_bgButton).Optional();
    FIELD(_overviewButton);
    FIELD(_productionButton);
    FIELD(_blocks);
    FIELD(_resourceStatPrefab);
    FIELD(_resourceStatContainer);
    FIELD(_productPanels);
}

void ResourceStatisticsWindow::Initialize() {
    // A window taken again starts without the rows of its last showing.
    for (const Handle<ResourceStatPanel>& stat : _resourceStats) {
        if (stat) {
            DestroyObjectOf(stat.Get());
        }
    }
    _resourceStats.clear();

    _closeButton->Clicked.AddListener(this, &ResourceStatisticsWindow::Close).AddTo(_disposable);
    if (_bgButton) {
        _bgButton->Clicked.AddListener(this, &ResourceStatisticsWindow::Close).AddTo(_disposable);
    }
    _productionButton->Clicked.AddListener(this, [this] { ChangeState(StateStatisticsWindow::Production); })
        .AddTo(_disposable);
    _overviewButton->Clicked.AddListener(this, [this] { ChangeState(StateStatisticsWindow::Overview); })
        .AddTo(_disposable);
    _business.clear();
    for (cr::Business& business : _unitManager->GetUnits<cr::Business>()) {
        _business.emplace_back(business);
    }
    _walletManager->OnCurrencyChanged.AddListener(this, &ResourceStatisticsWindow::HandleCurrencyChanged)
        .AddTo(_disposable);
    // The rates come first: CreateStats chooses its rows by the output map, and both tabs read
    // their figures from it.
    RecalculateResource();
    CreateStats();
    UpdateProductPanel();
    ChangeState(StateStatisticsWindow::Overview);
}

// Each business's share is cut to whole units before it is added. A business whose cycle has no length makes
// nothing that can be counted.
void ResourceStatisticsWindow::RecalculateResource() {
    // The sums below add to what is there, so without clearing, a second opening would count each
    // business again.
    _outputResourcePerMinute.clear();
    _costResourcePerMinute.clear();
    for (const Handle<cr::Business>& handle : _business) {
        const cr::Business* business = handle.Get();
        const auto* upgrade = business ? business->GetAbility<BusinessUpgradeAbility>() : nullptr;
        const auto* income = business ? business->GetAbility<BusinessIncomeAbility>() : nullptr;
        // An empty handle gives null abilities and is skipped here too, along with businesses at
        // level 0 and those without both income parameters.
        if (!upgrade || upgrade->Level() <= 0 || !income || !income->TimeParameter() || !income->AmountParameter()) {
            continue;
        }
        const auto* workersAbility = business->GetAbility<BusinessWorkersAssignAbility>();
        // Without the ability there are no workers and both rates are 0. The output entry is still
        // created, so the currency gets a row that shows a production of zero.
        const double workers = workersAbility ? workersAbility->WorkersCount() : 0;
        const double seconds = income->TimeParameter()->Value();
        const double amount = income->AmountParameter()->Value();
        // Written as a negation so that NaN is caught as well; seconds <= 0 would let it through.
        // Zero must not reach the division below.
        if (!(seconds > 0) || !std::isfinite(seconds)) {
            continue;
        }
        const double cycles = 60 / seconds;
        const BusinessIncomeConfig& config = business->BusinessConfig->GetPart<BusinessIncomeConfig>();
        // With a cycle of 7 seconds, an amount of 10 and one worker, 60 / 7 * 10 is 85.71 and adds
        // 85. Two such businesses make 170, where cutting the total instead would give 171.
        _outputResourcePerMinute[config.OutputResourceType] += std::trunc(cycles * (amount * workers));
        const int level = BusinessExtensions::GetLevel(*business);
        for (const auto& required : config.RequiredResources) {
            if (required) {
                // The need is per worker and cycle, and each one is cut by itself: 3 units, 2
                // workers and 7-second cycles give 51.43, so 51. Businesses that need the same
                // currency add up under one key.
                _costResourcePerMinute[required->Resource] += std::trunc(required->AmountAt(level) * workers * cycles);
            }
        }
    }
}

void ResourceStatisticsWindow::CreateStats() {
    // Rows follow the order of the wallet config, as an unordered map has no dependable one. A
    // currency that is only used up and made by no business gets no row.
    for (const CurrencyConfig* currency : _configProvider->Get<WalletConfig>().Currencies) {
        if (!currency || !_outputResourcePerMinute.contains(currency)) {
            continue;
        }
        auto& stat = Instantiate(*_resourceStatPrefab, &_resourceStatContainer->GetTransform());
        _resourceStats.emplace_back(stat);
        // Init must precede the update, which looks up the rates and the balance by the row's
        // currency.
        stat.Init(*currency);
        UpdateResourceStat(stat);
    }
}

void ResourceStatisticsWindow::UpdateProductPanel() {
    for (const Handle<ProductPanel>& handle : _productPanels) {
        ProductPanel* panel = handle.Get();
        if (!panel || !panel->Currency) {
            continue;
        }
        const auto output = _outputResourcePerMinute.find(panel->Currency);
        // A closed block means that output is the end iterator, so the loop has to move on before
        // output->second is read.
        if (!panel->OpenBlock(output != _outputResourcePerMinute.end())) {
            continue;
        }
        panel->TotalCountText->SetText(
            CurrencyFormatter::ToShortCurrency(_walletManager->GetCurrency(panel->Currency)));
        panel->ProductionText->SetText("+" + CurrencyFormatter::ToShortCurrency(output->second) + "/Min");
    }
}

void ResourceStatisticsWindow::ChangeState(StateStatisticsWindow state) {
    // Set before the call at the end, which picks what to update by this state. That call also
    // catches up on wallet changes that came while the tab was hidden, since those touch only the
    // current one.
    _currentState = state;
    for (const ObjectStatisticsWindow& block : _blocks) {
        if (block.Panel) {
            block.Panel->SetActive(block.State == state);
        }
    }
    HandleCurrencyChanged();
}

void ResourceStatisticsWindow::HandleCurrencyChanged() {
    switch (_currentState) {
        case StateStatisticsWindow::Production:
            UpdateProductPanel();
            break;
        case StateStatisticsWindow::Overview:
            for (const Handle<ResourceStatPanel>& stat : _resourceStats) {
                if (stat) {
                    UpdateResourceStat(*stat);
                }
            }
            break;
        default:
            break;
    }
}

void ResourceStatisticsWindow::UpdateResourceStat(ResourceStatPanel& stat) {
    // Uses find because operator[] would insert a missing currency, and an entry in the output map
    // is what opens a product's block.
    const auto output = _outputResourcePerMinute.find(stat.Currency);
    const auto cost = _costResourcePerMinute.find(stat.Currency);
    const double produced = output != _outputResourcePerMinute.end() ? output->second : 0;
    const double used = cost != _costResourcePerMinute.end() ? cost->second : 0;
    stat.TotalCountText->SetText(CurrencyFormatter::ToShortCurrency(_walletManager->GetCurrency(stat.Currency)));
    stat.ProductionText->SetText("+" + CurrencyFormatter::ToShortCurrency(produced));
    // The minus is put only before a real cost, so a currency that nothing uses up shows a plain
    // zero.
    stat.CostText->SetText(used > 0 ? "-" + CurrencyFormatter::ToShortCurrency(used)
                                    : CurrencyFormatter::ToShortCurrency(used));
}

}  // namespace cr
