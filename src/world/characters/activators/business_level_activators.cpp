/*
 * Two activators switch an ability by the upgrade level of a business, found by its config. Both
 * watch a filter, follow the business already in it or one added later, and listen to its upgrade
 * ability. The first turns on when the target level is reached, the second when the upgrade that
 * leaves that level starts. One disposable holds the filter and its listener until OnDispose; the
 * other holds the followed business's listener and is emptied at every change of business.
 */
#include "world/characters/activators/business_level_activators.h"

#include "economy/business/upgrade/business_upgrade_ability.h"

namespace cr {

namespace {

std::shared_ptr<UnitFilter<Business>> BusinessesOf(const BusinessConfig* config, IGroupedDisposable& group) {
    // Configs are compared by pointer, so every business that shares this config object passes the
    // rule.
    return NewFilter<Business>()
        .With<BusinessUpgradeAbility>()
        .WithAdditionalRule([config](Business& business) { return business.BusinessConfig == config; })
        .Build(group);
}

}  // namespace

DESCRIBE(BusinessLevelActivator) {
    FIELD(_targetBusiness).Required();
    FIELD(_targetLevel);
}

void BusinessLevelActivator::OnInitialize() {
    _businesses = BusinessesOf(_targetBusiness, _disposable);
    _businesses->AddedAction
        .AddListener(this,
                     [this](Business& business) {
                         Follow(business);
                         Decide();
                     })
        .AddTo(_disposable);
    if (_businesses->Count() > 0) {
        Follow(*_businesses->begin());
    }
    // Runs even when no business was found: without an upgrade ability to ask, Decide deactivates.
    Decide();
}

void BusinessLevelActivator::OnDispose() {
    _businessDisposable.Dispose();
    _disposable.Dispose();
}

void BusinessLevelActivator::Follow(Business& business) {
    // Drops the listener on the former business first, so that its level changes no longer trigger
    // a decision here.
    _businessDisposable.Dispose();
    _upgradeAbility = business.GetAbility<BusinessUpgradeAbility>();
    _upgradeAbility->OnLevelChanged.AddListener(this, &BusinessLevelActivator::Decide).AddTo(_businessDisposable);
}

void BusinessLevelActivator::Decide() {
    if (_upgradeAbility && _upgradeAbility->Level() >= _targetLevel) {
        ActivateAbility();
    } else {
        DeactivateAbility();
    }
}

DESCRIBE(BusinessUpgradeActivator) {
    FIELD(_targetBusiness).Required();
    FIELD(_targetLevel);
}

void BusinessUpgradeActivator::OnInitialize() {
    _businesses = BusinessesOf(_targetBusiness, _disposable);
    _businesses->AddedAction.AddListener(this, &BusinessUpgradeActivator::Follow).AddTo(_disposable);
    // With no business yet, neither activation nor deactivation is requested; the first decision
    // comes with the first business followed.
    if (_businesses->Count() > 0) {
        Follow(*_businesses->begin());
    }
}

void BusinessUpgradeActivator::OnDispose() {
    _businessDisposable.Dispose();
    _disposable.Dispose();
}

void BusinessUpgradeActivator::Follow(Business& business) {
    _businessDisposable.Dispose();
    _upgradeAbility = business.GetAbility<BusinessUpgradeAbility>();
    _upgradeAbility->UpgradeStartedAction.AddListener(this, &BusinessUpgradeActivator::OnUpgradeStarted)
        .AddTo(_businessDisposable);
    const int level = _upgradeAbility->Level();
    // Settles the state for an upgrade that began before the listener was added. With a target of
    // 3, level 3 at rest is off, level 3 during an upgrade is on, and level 4 is on either way.
    Switch(level > _targetLevel || (_upgradeAbility->IsInUpgrade() && level >= _targetLevel));
}

// The level rises only when the upgrade ends, so the level now is the one that the upgrade leaves.
void BusinessUpgradeActivator::OnUpgradeStarted() {
    // With a target of 3, an upgrade that starts at level 2 leaves the ability off; the next one,
    // from level 3, turns it on.
    Switch(_upgradeAbility->Level() >= _targetLevel);
}

void BusinessUpgradeActivator::Switch(bool isOn) {
    if (isOn) {
        ActivateAbility();
    } else {
        DeactivateAbility();
    }
}

}  // namespace cr
