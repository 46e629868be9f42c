/*
 * Merges three like cars from the inventory into one of the next grade. The public merge rests on
 * a private check, which draws on the same list of available cars that callers can ask for.
 */
#pragma once

#include "app/startup/i_initializable.h"
#include "engine/services/injected.h"
#include "meta/cars/i_transport_merge_manager.h"

namespace cr {

class IAnalyticsManager;
class IConfigProvider;
class IInventoryManager;
class IScoutingMissionsManager;
class TransportOrderGradesTypeConfig;

class TransportMergeManager : public Object, public ITransportMergeManager, public IInitializableSync {
public:
    void Initialize() override;

    bool Merge(const Cars& items, std::shared_ptr<TransportItem>& resultItem) override;
    Cars GetTransportAvailableForMerge() const override;
    bool HasTransportForMerge() const override;

private:
    // Three different cars that the store still holds, of one config and one grade below the top.
    bool CanMerge(const Cars& items) const;

    Injected<IConfigProvider> _configProvider;
    Injected<IInventoryManager> _inventoryManager;
    Injected<IAnalyticsManager> _analyticsManager;
    Injected<IScoutingMissionsManager> _scoutingMissionsManager;
    // Set by Initialize and not owned; listing the available cars reads it, so queries and merges
    // must come later.
    const TransportOrderGradesTypeConfig* _grades = nullptr;
};

}  // namespace cr
