/*
 * Offers level and grade upgrades for owned cars and watches the inventory for new ones. The const
 * queries give the limits and prices, and the upgrade calls use them before they change the car,
 * so a screen that asks first sees the same rule that the upgrade applies.
 */
#pragma once

#include "app/startup/i_initializable.h"
#include "engine/core/disposable.h"
#include "engine/services/injected.h"
#include "meta/cars/i_transport_upgrade_manager.h"
#include "meta/cars/transport_item.h"

namespace cr {

class IAnalyticsManager;
class IAudioManager;
class IConfigProvider;
class IInventoryManager;
class IWalletManager;
class TransportOrderGradesTypeConfig;
struct InventoryInstantChangeArgs;

class TransportUpgradeManager : public Object, public ITransportUpgradeManager, public IInitializableSync {
public:
    void Initialize() override;

    int GetMaxLevel(const TransportItem& item) const override;
    // With a cap of 10 the highest level is 9, so level 9 and above count as full.
    bool IsLevelMax(const TransportItem& item) const override { return item.Level() >= GetMaxLevel(item); }
    const CurrencyConfig* GetUpgradeCurrency(const TransportItem& item) const override;
    double GetUpgradeCost(const TransportItem& item) const override;
    bool IsMaxGrade(const TransportItem& item) const override;
    bool CanUpgrade(const TransportItem& item) const override;
    bool UpgradeLevel(TransportItem& item) override;
    bool UpgradeGrade(TransportItem& item) override;
    bool UpgradeGrade(TransportItem& item, const GradeTypeConfig& gradeType) override;

private:
    // Reports each car that a change made.
    void OnInventoryChanged(const InventoryInstantChangeArgs& args);

    Injected<IConfigProvider> _configProvider;
    Injected<IWalletManager> _walletManager;
    Injected<IAudioManager> _audioManager;
    Injected<IAnalyticsManager> _analyticsManager;
    Injected<IInventoryManager> _inventoryManager;
    // Fetched by Initialize and not owned; the grade tests need it.
    const TransportOrderGradesTypeConfig* _grades = nullptr;
    // Holds the inventory subscription. As the last member it is destroyed before the services
    // that the listener uses.
    CompositeDisposable _disposable;
};

}  // namespace cr
