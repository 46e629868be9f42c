#pragma once

#include <string>
#include <vector>

#include "app/input/i_input_manager.h"
#include "engine/core/disposable.h"
#include "framework/updates/updatable.h"
#include "ui/overlays/floating_view.h"
#include "ui/overlays/input_fade.h"

namespace cr {

class Business;
class BusinessFloatingViewAbility;
class BusinessUpgradeAbility;
class Button;
class CanvasGroup;
class Image;
class ITimeManager;
class IUnitManager;
class IWalletManager;
class Label;
class Sprite;

// What the overlay over a business tells. Hidden is a business that is not built yet.
enum class BusinessViewState { None, Default, Building, MaxParametersLevel, Hidden };

// The overlay over a business: its level and product, a badge when the next level can be bought, the construction's
// countdown, and a new-building badge. It shows while the player touches the city and for a second after, and
// stays up while there is something to do: a construction runs, or the next level can be bought.
class BusinessFloatingCanvas : public FloatingView, public IUpdatable {
    REFLECTED(BusinessFloatingCanvas, FloatingView)

public:
    // Which icon a view state shows.
    struct StateSettings {
        RECORD(StateSettings)

        BusinessViewState State = BusinessViewState::None;
        const Sprite* Icon = nullptr;
    };

    // With every new view state.
    DisposableAction<BusinessViewState> StateChangedAction;

    BusinessViewState CurrentState() const { return _currentState; }

    // Binds the overlay to its business; the override icon stands for the product where given.
    void Setup(Business& business, const Sprite* overrideIcon);
    void SetState(BusinessViewState state);
    // Shown only while the business's view ability is on too.
    void SetActiveView(bool isActive) override;

    void OnUpdate() override;

private:
    void OnDestroyed() override;

    void Bind();
    void OnBusinessStateChanged();
    void CheckParameters();
    void OnReadyToUpgrade();
    bool CanUpgradeBusiness() const;
    void SetBuildingProgress(bool isOn);
    void DrawBuildingProgress();
    int Level() const;

    Injected<IUnitManager> _unitManager;
    Injected<IWalletManager> _walletManager;
    Injected<IInputManager> _inputManager;
    Injected<ITimeManager> _timeManager;

    std::vector<StateSettings> _statesSetting;
    Handle<CanvasGroup> _canvasGroup;
    Handle<SceneObject> _view;  // what SetActiveView switches
    Handle<Image> _stateImage;
    Handle<Image> _stateIconBg;
    Color _defaultColor = Color::White();
    Color _haveUpgradesColor = Color::White();
    Handle<SceneObject> _newBuildingInfo;
    Handle<SceneObject> _buildingInfo;
    Handle<SceneObject> _upgradeAttention;
    Handle<SceneObject> _buildingProgressObj;
    Handle<Label> _levelLable;
    std::string _levelTextMask = "LVL.{0}";
    Handle<Label> _remaningBuidlingTimeLable;
    Handle<Image> _buildingFillImage;
    Handle<Image> _resourcesTypeImage;
    Handle<Button> _viewClickBtn;

    BusinessViewState _currentState = BusinessViewState::None;
    Handle<Business> _unit;
    Handle<BusinessUpgradeAbility> _businessUpgradeAbility;
    Handle<BusinessFloatingViewAbility> _businessFloatingViewAbility;
    bool _isBuildingProgress = false;  // the countdown is drawn every frame
    float _constructionSeconds = 0;    // of the level under construction, read as it starts
    CompositeDisposable _disposable;
    const Sprite* _overrideIcon = nullptr;
    bool _canUpgradeBusiness = false;
    InputFade _inputFade;
    float _fadeDelay = 1;
};

}  // namespace cr
