#pragma once

#include <memory>
#include <vector>

#include "engine/localization/localized_string.h"
#include "framework/filters/unit_filter.h"
#include "ui/windows/window.h"

namespace cr {

class Area;
class AreaConfig;
class AreaRaidAbility;
class AreaStatusAbility;
class BaseChangeUIButtonActivity;
class Button;
class CameraUnit;
class Image;
class IUnitManager;
class IWindowManager;
class Label;
class LocationAreaBattleAbility;
class Material;
class ProgressBar;

// One area of the location in the capture list: its enemy, how much of it is taken, and a button that flies the
// camera to its battle ground. An area whose raid is held back shows grey, with the lock text.
class CaptureAreaItemView : public Component {
    REFLECTED(CaptureAreaItemView, Component)

private:
    void OnCreated() override;
    void OnDestroyed() override { _disposable.Dispose(); }

    void OnCache();
    void SubscibeButton();
    void Subscibe();
    void ViewParametrs();
    void CheckActiveButton(bool isActive);
    void OnActiveAreaRaidAbility();
    void OnRaidComplete();
    void ApplyGreyArt(bool isActive);
    void OnGoClick();
    static Task<> OpenArea(Handle<AreaRaidAbility> raid);

    const AreaConfig* _areaConfig = nullptr;
    Handle<SceneObject> _complete;
    Handle<Button> _goButton;
    Handle<BaseChangeUIButtonActivity> _goChangeUIButtonActivity;
    Handle<ProgressBar> _progressBar;
    Handle<Image> _iconImage;
    Handle<Label> _valueText;
    Handle<Label> _nameText;
    Handle<Label> _powerText;
    Handle<Label> _typeText;
    Handle<Label> _buttonText;
    const Material* _greyMaterial = nullptr;
    std::vector<Handle<Image>> _ignorImages;
    LocalizedString _goLocalizedString;
    LocalizedString _lockLocalizedString;
    cr::Color _greyTextColor;

    Injected<IWindowManager> _windowManager;
    Injected<IUnitManager> _unitManager;
    std::shared_ptr<UnitFilter<Area>> _areas;
    Handle<Area> _area;
    Handle<AreaRaidAbility> _raidAbility;
    Handle<AreaStatusAbility> _statusAbility;
    Handle<LocationAreaBattleAbility> _battleAbility;
    CompositeDisposable _disposable;
};

// The location's areas, one card each. The city does not move under the finger while it is open.
class CaptureAreaWindow : public Window, public IDefaultWindow {
    REFLECTED(CaptureAreaWindow, Window)

public:
    void Initialize() override;

private:
    void OnOpenAnimationComplete() override;
    void OnDispose() override;
    void Close() override;
    void OnPlayClose() override;
    void ReleaseCamera();

    Injected<IUnitManager> _unitManager;
    Handle<CameraUnit> _camera;
};

}  // namespace cr
