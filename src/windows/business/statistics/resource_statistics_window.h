#pragma once

#include <unordered_map>
#include <vector>

#include "economy/business/business.h"
#include "ui/windows/window.h"

namespace cr {

class Button;
class CurrencyConfig;
class IConfigProvider;
class IUnitManager;
class IWalletManager;
class ProductPanel;
class ResourceStatPanel;

// The city's resources a minute: for each currency that the open businesses make, the balance, the production and
// what the businesses use up of it (the overview), and the balance and production of a fixed set of products (the
// production tab). The rates are worked out once, when the window opens; the balances follow the wallet.
class ResourceStatisticsWindow : public Window, public IDefaultWindow {
    REFLECTED(ResourceStatisticsWindow, Window)

public:
    enum class StateStatisticsWindow { Null = 0, Overview = 1, Production = 2 };

    // The object shown in one tab.
    struct ObjectStatisticsWindow {
        RECORD(ObjectStatisticsWindow)

        StateStatisticsWindow State = StateStatisticsWindow::Null;
        Handle<SceneObject> Panel;
    };

    void Initialize() override;

    // For each currency, whole units a minute.
    const std::unordered_map<const CurrencyConfig*, double>& OutputResourcePerMinute() const {
        return _outputResourcePerMinute;
    }
    const std::unordered_map<const CurrencyConfig*, double>& CostResourcePerMinute() const {
        return _costResourcePerMinute;
    }

private:
    void RecalculateResource();
    void CreateStats();
    void UpdateProductPanel();
    void ChangeState(StateStatisticsWindow state);
    void HandleCurrencyChanged();
    void UpdateResourceStat(ResourceStatPanel& stat);

    Handle<Button> _closeButton;
    Handle<Button> _bgButton;
    Handle<Button> _overviewButton;
    Handle<Button> _productionButton;
    std::vector<ObjectStatisticsWindow> _blocks;
    Handle<ResourceStatPanel> _resourceStatPrefab;
    Handle<SceneObject> _resourceStatContainer;
    std::vector<Handle<ProductPanel>> _productPanels;

    Injected<IConfigProvider> _configProvider;
    Injected<IUnitManager> _unitManager;
    Injected<IWalletManager> _walletManager;

    StateStatisticsWindow _currentState = StateStatisticsWindow::Overview;
    std::vector<Handle<ResourceStatPanel>> _resourceStats;
    std::vector<Handle<cr::Business>> _business;
    std::unordered_map<const CurrencyConfig*, double> _outputResourcePerMinute;
    std::unordered_map<const CurrencyConfig*, double> _costResourcePerMinute;
};

}  // namespace cr
