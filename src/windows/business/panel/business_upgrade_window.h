#pragma once

#include <vector>

#include "economy/business/business.h"
#include "engine/core/disposable.h"
#include "engine/localization/localized_string.h"
#include "ui/windows/payload_window.h"

namespace cr {

class BusinessTypeConfig;
class BusinessUpgradeAbility;
class Button;
class CameraUnit;
class HeroPanel;
class DefencePanel;
class HospitalPanel;
class HousePanel;
class Image;
class IDisplayDataProvider;
class IncomeView;
class ILocationManager;
class IObjectCreator;
class ISystemMessageManager;
class IUIHighlightManager;
class IUnitManager;
class IWalletManager;
class Label;
class ParameterConfig;
class ParameterTypeConfig;
class ParameterView;
class SmoothedBar;
class UIHighlight;
class UpgradeProgressView;
class Sprite;
class WorkersView;

// The panel of a built business: its name, level and icon, how far its parameters have come towards the present
// level's borders, a row for each parameter that can be raised on this level, and the panels that fit the business.
// Its level-up button opens the level-up window once every parameter stands at its border; its arrows step through
// the built businesses of the group. Initialize builds everything again, for a business focused while it is open.
class BusinessUpgradeWindow : public PayloadWindow<BusinessUpgradeWindow> {
    REFLECTED(BusinessUpgradeWindow, PayloadWindow<BusinessUpgradeWindow>)

public:
    struct Payload {
        Handle<cr::Business> Business;
    };

    void Initialize(const Payload& payload);

    // What a press of the level-up button does: opens the level-up window once every parameter stands at its border,
    // and else points at the parameters still to raise.
    void TryOpenLevelUpWindow();
    // The neighbour in the group a step (+1 or -1) away, or null: among the group's built businesses in their
    // active state, if there are two or more of them.
    cr::Business* TryGetNeighbour(int step) const;

    cr::Business* Business() const { return _business.Get(); }
    Button& UpgradeButton() const { return *_upgradeButton; }
    const std::vector<Handle<ParameterView>>& ParameterViews() const { return _parameterViews; }
    // Null for a business that takes no workers.
    cr::WorkersView* WorkersView() const { return _workersView.Get(); }

    // Hints for the quests' go-to: a pulsing glow on one button, which ends when that button is pressed. A new hint
    // replaces the last. A parameter that stands at its border for the present level gets none.
    void HighlightUpgradeButton();
    void HighlightParameterUpgradeButton(const ParameterConfig& config);
    void HighlightWorkersViewAddButton();

private:
    void OnAwake() override;
    void OnDispose() override;
    void OnOpenAnimationComplete() override;

    void SetupBusiness(cr::Business& business);
    void ShowNameAndIcon();
    void BuildRowsAndPanels();
    void ClearRows();
    void RefreshProgress();
    void RefreshUpgradeButton();
    void Step(int step);
    void FrameBusiness();
    void PlayHighlight(Image& image, Button& button);
    void EndHighlight();

    Injected<IObjectCreator> _objectCreator;
    Injected<IUnitManager> _unitManager;
    Injected<IWalletManager> _walletManager;
    Injected<ILocationManager> _locationManager;
    Injected<IUIHighlightManager> _uiHighlightManager;
    Injected<ISystemMessageManager> _systemMessageManager;
    Injected<IDisplayDataProvider> _displayDataProvider;

    Handle<Image> _iconImage;
    Handle<Label> _titleLabel;
    Handle<Label> _levelLabel;
    LocalizedString _titleFormat;  // the level label, with {0} for the level
    Handle<SmoothedBar> _progressBar;
    Handle<UpgradeProgressView> _upgradeProgressView;  // the home's level track
    Handle<IncomeView> _incomeView;                    // for a business that produces from nothing
    Handle<IncomeView> _incomeWithCostView;            // for one that uses inputs up
    Handle<DefencePanel> _defencePanel;                // for one that meets waves
    Handle<HospitalPanel> _hospitalPanel;              // for the hospital
    const BusinessTypeConfig* HospitalTypeConfig = nullptr;
    const BusinessTypeConfig* DefenceTypeConfig = nullptr;
    Handle<HousePanel> _housePanel;        // for one that houses the crew
    Handle<HeroPanel> _heroPanel;          // for one that has a hero
    Handle<cr::WorkersView> _workersView;  // for one that takes workers
    const BusinessTypeConfig* HomeTypeConfig = nullptr;
    Handle<ParameterView> _parameterViewPrefab;
    // The rows of this kind of parameter show the weapons that it brings.
    const ParameterTypeConfig* _weaponParameterType = nullptr;
    Handle<ParameterView> _parameterAmmunitionViewPrefab;
    Handle<Transform> _parameterViewContainer;
    const Sprite* _inactiveUpgradeSprite = nullptr;
    const Sprite* _defaultUpgradeSprite = nullptr;
    const Sprite* _canUpgradeSprite = nullptr;
    Handle<Image> _upgradeButtonIcon;
    Handle<Button> _upgradeButton;
    Handle<Button> _arrowLeftButton;
    Handle<Button> _arrowRightButton;
    Handle<SceneObject> _upgradeButtonNotification;
    Handle<SceneObject> _topLevelMark;              // shown instead of the level-up button on the top level
    const Sprite* _inactiveButtonSprite = nullptr;  // the level-up button's plate while it leads nowhere
    LocalizedString _cantOpenUpgradeMsg;            // the toast of a level-up press that points at the parameters

    Handle<cr::Business> _business;
    Handle<BusinessUpgradeAbility> _businessUpgradeAbility;
    Handle<CameraUnit> _camera;
    std::vector<Handle<ParameterView>> _parameterViews;
    const Sprite* _activeButtonSprite = nullptr;
    CompositeDisposable _showing;    // what the shown business subscribed; an arrow step drops it
    Handle<UIHighlight> _highlight;  // the latest hint
};

}  // namespace cr
