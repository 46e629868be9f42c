#pragma once

#include "economy/business/business.h"

namespace cr {

class BusinessAttackCanvas;
class IObjectCreator;
class IUIManager;
class IUnitManager;
class LocationUnit;
class StorageBattleAbility;
class UILayerConfig;

// Raises a sign over the business while a storage wave is making for it. The sign is made the first time, and
// comes down when the wave ends. Locations without storage waves never show it.
class BusinessAttackViewAbility : public Ability<Business> {
    REFLECTED(BusinessAttackViewAbility, Ability<Business>)

public:
    // Null until a wave first came at this business.
    BusinessAttackCanvas* ViewInstance() const { return _viewInstance.Get(); }

private:
    void Construct() override;
    void Dispose() override;
    void Take(LocationUnit& location);
    void OnBattleStarted(Business* target);
    void OnBattleEnded();

    Handle<Transform> _viewTarget;
    const UILayerConfig* _layer = nullptr;
    Handle<BusinessAttackCanvas> _viewPrefab;
    Injected<IUIManager> _uiManager;
    Injected<IObjectCreator> _objectCreator;
    Injected<IUnitManager> _unitManager;
    Handle<BusinessAttackCanvas> _viewInstance;
    Handle<StorageBattleAbility> _storageBattleAbility;
    CompositeDisposable _disposable;
};

}  // namespace cr
