/*
 * Drives the panel of one business at a time and lets the player step through the others of its
 * group. Initialize and Step both go through SetupBusiness, which drops the old subscriptions,
 * points the window at the business, subscribes its refreshes and builds the rows and panels that
 * fit it. The refresh methods read _business and _businessUpgradeAbility, so those are set before
 * anything is subscribed. The window's own subscriptions last as long as _showing, except that of
 * a highlight, which lasts as long as the glow. A press on the upgrade button opens the level-up
 * window or points at the parameters still to raise.
 */
#include "windows/business/panel/business_upgrade_window.h"

#include <algorithm>

#include "app/configs/config_parts.h"
#include "app/lifecycle/i_object_creator.h"
#include "economy/business/business_extensions.h"
#include "economy/business/config/business_config.h"
#include "economy/business/focus/business_focus_ability.h"
#include "economy/business/income/business_income_ability.h"
#include "economy/business/income/business_income_config.h"
#include "economy/business/limits/business_char_limit_ability.h"
#include "economy/business/parameters/parameter.h"
#include "economy/business/parameters/parameter_config.h"
#include "economy/business/parameters/parameter_container_ability.h"
#include "economy/business/parameters/parameter_type_config.h"
#include "economy/business/states/business_states.h"
#include "economy/business/upgrade/business_level_icons.h"
#include "economy/business/upgrade/business_upgrade_ability.h"
#include "economy/business/workers/business_workers_assign_ability.h"
#include "economy/location/i_location_manager.h"
#include "economy/wallet/i_wallet_manager.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/canvas/layout/layout_system.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/filters/unit_manager.h"
#include "meta/heroes/hero_appointment_ability.h"
#include "ui/buttons/change_ui_button_activity_with_visual.h"
#include "ui/buttons/pulse_button_animation.h"
#include "ui/elements/progress_bar.h"
#include "ui/highlights/i_ui_highlight_manager.h"
#include "ui/highlights/ui_highlight.h"
#include "ui/toasts/i_system_message_manager.h"
#include "ui/windows/i_window_manager.h"
#include "windows/business/panel/business_level_up_window.h"
#include "windows/business/panel/defence_panel.h"
#include "windows/business/panel/hospital_panel.h"
#include "windows/business/panel/house_panel.h"
#include "windows/business/panel/income_view.h"
#include "windows/business/panel/parameter_view.h"
#include "windows/business/panel/upgrade_progress_view.h"
#include "windows/business/workers/workers_view.h"
#include "windows/heroes/hero_panel.h"
#include "world/battles/business_deffence_zone_ability.h"
#include "world/camera/camera_extensions.h"
#include "world/camera/camera_unit.h"

namespace cr {

DESCRIBE(BusinessUpgradeWindow) {
    FIELD(_iconImage);
    FIELD(_titleLabel);
    FIELD(_levelLabel);
    FIELD(_titleFormat);
    FIELD(_progressBar);
    FIELD(_upgradeProgressView);
    FIELD(HomeTypeConfig);
    FIELD(_incomeView);
    FIELD(_incomeWithCostView);
    FIELD(_housePanel);
    FIELD(_hospitalPanel).Optional();
    FIELD(_defencePanel).Optional();
    FIELD(DefenceTypeConfig);
    FIELD(_heroPanel).Optional();
    FIELD(_workersView).Optional();
    FIELD(HospitalTypeConfig);
    FIELD(_parameterViewPrefab);
    FIELD(_weaponParameterType);
    FIELD(_parameterAmmunitionViewPrefab).Optional();
    FIELD(_parameterViewContainer);
    FIELD(_inactiveUpgradeSprite).Required();
    FIELD(_defaultUpgradeSprite).Required();
    FIELD(_canUpgradeSprite).Required();
    FIELD(_upgradeButtonIcon);
    FIELD(_upgradeButton);
    FIELD(_arrowLeftButton);
    FIELD(_arrowRightButton);
    FIELD(_upgradeButtonNotification);
    FIELD(_topLevelMark).Optional();
    FIELD(_inactiveButtonSprite).Required();
    FIELD(_cantOpenUpgradeMsg).Required();
}

// Has to run before RefreshUpgradeButton first swaps the plate: a sprite read later could be the
// inactive one, and the active look would be lost.
void BusinessUpgradeWindow::OnAwake() {
    _activeButtonSprite = _upgradeButton->GetComponent<Image>()->GetSprite();
}

void BusinessUpgradeWindow::Initialize(const Payload& payload) {
    Require(payload.Business, "The business panel needs a business");
    _camera = _unitManager->GetUnit<CameraUnit>();
    SetupBusiness(*payload.Business);
}

void BusinessUpgradeWindow::SetupBusiness(cr::Business& business) {
    // A window taken again, or stepped on to a neighbour, keeps nothing of the business that it showed.
    _showing.Dispose();
    _business = &business;
    _businessUpgradeAbility = business.GetAbility<BusinessUpgradeAbility>();
    Require(_businessUpgradeAbility, "The business panel needs a business with levels");
    ShowNameAndIcon();

    if (auto* container = business.GetAbility<ParameterContainerAbility>()) {
        for (const std::shared_ptr<Parameter>& parameter : container->Parameters()) {
            // WithInvoke runs the refreshes during this loop, once for each parameter, so
            // _business and the upgrade ability have to be set by now.
            parameter->OnLevelChanged
                .AddListener(this,
                             [this] {
                                 RefreshProgress();
                                 RefreshUpgradeButton();
                             })
                .WithInvoke()
                .AddTo(_showing);
        }
    }
    // Covers a business without a parameter container, where the loop above refreshed nothing.
    RefreshProgress();
    _businessUpgradeAbility->ReadyToUpgradeAction.AddListener(this, &BusinessUpgradeWindow::RefreshUpgradeButton)
        .WithInvoke()
        .AddTo(_showing);
    // Readiness is announced only as it comes; the button must also follow a falling wallet and a new level.
    _walletManager->OnCurrencyChanged.AddListener(this, [this](const CurrencyConfig*) { RefreshUpgradeButton(); })
        .AddTo(_showing);
    _businessUpgradeAbility->OnLevelChanged
        .AddListener(this,
                     [this] {
                         ShowNameAndIcon();
                         RefreshProgress();
                         RefreshUpgradeButton();
                     })
        .AddTo(_showing);

    BuildRowsAndPanels();

    // One direction is enough to ask about: with a second active business in the group both arrows
    // lead somewhere, and without one neither does.
    const bool hasNeighbour = TryGetNeighbour(1) != nullptr;
    _arrowLeftButton->GetObject().SetActive(hasNeighbour);
    _arrowRightButton->GetObject().SetActive(hasNeighbour);
    _arrowLeftButton->Clicked.AddListener(this, [this] { Step(-1); }).AddTo(_showing);
    _arrowRightButton->Clicked.AddListener(this, [this] { Step(1); }).AddTo(_showing);
    _upgradeButton->Clicked.AddListener(this, &BusinessUpgradeWindow::TryOpenLevelUpWindow).AddTo(_showing);
    RebuildLayouts();
}

void BusinessUpgradeWindow::ShowNameAndIcon() {
    const BusinessConfig& config = *_business->BusinessConfig;
    _titleLabel->SetText(config.GetLocalizedName(true));
    _levelLabel->SetText(Format(_titleFormat.ToString(), _businessUpgradeAbility->Level()));
    // The first location shows the businesses' small icons, the later ones their main icons.
    const parts::Icon* part = _locationManager->CurrentLocationIndex() == 0
                                  ? static_cast<const parts::Icon*>(config.Configs.TryGet<parts::BusinessSmallIcon>())
                                  : config.Configs.TryGet<parts::MainIcon>();
    // The business's own level icon comes first, then the config icon chosen for the location,
    // then null, which logs a warning and hides the image.
    const BusinessLevelIcons* own = BusinessLevelIcons::Of(*_business);
    const Sprite* icon = own && own->Icon ? own->Icon : part ? part->Value : nullptr;
    if (!icon) {
        Log::Warning("<color=red>Can`t found icon for business " + std::string(config.AssetName()) + "</color>");
    }
    _iconImage->GetObject().SetActive(icon != nullptr);
    _iconImage->SetOverrideSprite(icon);
}

// Everything is hidden first, because the last business may have used panels that this one does
// not. Each panel is then shown by its own test, so several can stand together, such as income and
// workers. Several of them are handed _showing, the group that SetupBusiness empties before it
// turns to the next business.
void BusinessUpgradeWindow::BuildRowsAndPanels() {
    for (Component* panel : std::initializer_list<Component*>{
             _upgradeProgressView.Get(), _incomeView.Get(), _incomeWithCostView.Get(), _housePanel.Get(),
             _hospitalPanel.Get(), _defencePanel.Get(), _heroPanel.Get(), _workersView.Get()}) {
        if (panel) {
            panel->GetObject().SetActive(false);
        }
    }

    ClearRows();
    const auto* parameters = _business->BusinessConfig->TryGetPart<BusinessParameterConfig>();
    const bool hasParameters = _business->GetAbility<ParameterContainerAbility>() && parameters;
    _parameterViewContainer->GetObject().SetActive(hasParameters);
    if (hasParameters) {
        const int level = _businessUpgradeAbility->Level();
        for (const std::shared_ptr<ParameterConfig>& config : parameters->Parameters) {
            // A parameter that cannot be raised at this level gets no row, so
            // HighlightParameterUpgradeButton later finds nothing for it.
            if (!BusinessParameterExtensions::IsUpgradable(*config, level)) {
                continue;
            }
            // The null test on the weapon type keeps a parameter whose own type is null from
            // matching. Without the ammunition prefab a weapon falls back to the ordinary row.
            const bool isWeapon =
                _weaponParameterType && config->Type == _weaponParameterType && _parameterAmmunitionViewPrefab;
            ParameterView& row = _objectCreator->Instantiate(
                isWeapon ? *_parameterAmmunitionViewPrefab : *_parameterViewPrefab, _parameterViewContainer.Get());
            row.Initialize(*_business, *config);
            _parameterViews.emplace_back(&row);
        }
    }

    if (HomeTypeConfig && _business->BusinessConfig->Type == HomeTypeConfig) {
        _upgradeProgressView->GetObject().SetActive(true);
        _upgradeProgressView->Initialize(*_business);
    }

    if (_business->GetAbility<BusinessIncomeAbility>()) {
        const auto* incomeConfig = _business->BusinessConfig->TryGetPart<BusinessIncomeConfig>();
        // An income config with at least one required resource picks the view with costs; an empty
        // list or no config picks the plain one.
        const bool hasInputs = incomeConfig && !incomeConfig->RequiredResources.empty();
        if (IncomeView* panel = hasInputs ? _incomeWithCostView.Get() : _incomeView.Get()) {
            panel->GetObject().SetActive(true);
            panel->Initialize(*_business, _showing);
        }
    }

    if (HospitalTypeConfig && _business->BusinessConfig->Type == HospitalTypeConfig) {
        _hospitalPanel->GetObject().SetActive(true);
        _hospitalPanel->Initialize(*_business, _showing);
    }

    const bool isDefence = DefenceTypeConfig && _business->BusinessConfig->Type == DefenceTypeConfig;
    if (_defencePanel && (isDefence || _business->GetAbility<BusinessDeffenceZoneAbility>())) {
        _defencePanel->GetObject().SetActive(true);
        _defencePanel->Initialize(*_business);
    }

    if (_business->GetAbility<BusinessCharLimitAbility>()) {
        _housePanel->GetObject().SetActive(true);
        _housePanel->Initialize(*_business, _showing);
    }

    const auto* hero = _business->GetAbility<HeroAppointmentAbility>();
    const bool hasHeroPanel = _heroPanel && hero && hero->IsNeedHero();
    if (hasHeroPanel) {
        _heroPanel->GetObject().SetActive(true);
        _heroPanel->Initialize(*_business, _showing);
    }

    if (_workersView && _business->GetAbility<BusinessWorkersAssignAbility>()) {
        _workersView->GetObject().SetActive(true);
        // The workers view gets the hero panel only when it was set up just above; otherwise it
        // gets null, not a hidden panel that may still show another business.
        _workersView->Initialize(*_business, _showing, hasHeroPanel ? _heroPanel.Get() : nullptr);
    }
}

void BusinessUpgradeWindow::ClearRows() {
    for (const Handle<ParameterView>& row : _parameterViews) {
        if (row) {
            Destroy(&row->GetObject());
        }
    }
    _parameterViews.clear();
}

void BusinessUpgradeWindow::RefreshProgress() {
    const auto* parameters = _business->BusinessConfig->TryGetPart<BusinessParameterConfig>();
    const int level = _businessUpgradeAbility->Level();
    // The bar takes the mean over the raisable parameters: 0.25 and 0.75 put it at 0.5. Parameters
    // that cannot be raised at this level count neither in the sum nor in the divisor.
    float sum = 0;
    int count = 0;
    if (parameters) {
        for (const std::shared_ptr<ParameterConfig>& config : parameters->Parameters) {
            if (BusinessParameterExtensions::IsUpgradable(*config, level)) {
                sum += _businessUpgradeAbility->GetParameterProgress(*config);
                ++count;
            }
        }
    }
    // With nothing to raise on this level the business stands at its borders.
    _progressBar->SetValue(count == 0 ? 1 : sum / static_cast<float>(count));
}

// Three looks come out of two flags. If the level can be bought, the icon, the plate and the
// notification all say so. If it cannot but all parameters are at their borders, the plate stays
// active with the default icon and no notification. Otherwise icon and plate are both inactive.
void BusinessUpgradeWindow::RefreshUpgradeButton() {
    const bool canBuy =
        _businessUpgradeAbility->AssertBusinessUpgradeAbility() && !_businessUpgradeAbility->IsInUpgrade();
    const bool isAtBorders = _businessUpgradeAbility->AllParametersUpgradedToMax();
    _upgradeButtonIcon->SetOverrideSprite(canBuy        ? _canUpgradeSprite
                                          : isAtBorders ? _defaultUpgradeSprite
                                                        : _inactiveUpgradeSprite);
    // The button always takes presses: one that leads nowhere yet points at the parameters to raise.
    _upgradeButton->GetComponent<Image>()->SetSprite(canBuy || isAtBorders ? _activeButtonSprite
                                                                           : _inactiveButtonSprite);
    _upgradeButtonNotification->SetActive(canBuy);
    // On its top level a business has nowhere to grow: the mark says so where the button would be.
    if (_topLevelMark) {
        // Without the mark the button stays visible on the top level, and TryOpenLevelUpWindow
        // ignores its presses.
        const bool isTop = _businessUpgradeAbility->IsBusinessUpgradedToMax();
        _topLevelMark->SetActive(isTop);
        _upgradeButton->GetObject().SetActive(!isTop);
    }
}

void BusinessUpgradeWindow::TryOpenLevelUpWindow() {
    if (!_business || _businessUpgradeAbility->IsBusinessUpgradedToMax()) {
        return;
    }
    // The window opens even when the level cannot be bought yet, since it is there that the player
    // sees which requirements are unmet.
    if (_businessUpgradeAbility->AllParametersUpgradedToMax()) {
        _windowManager->Open<BusinessLevelUpWindow>(BusinessLevelUpWindow::Payload{_business});
        return;
    }
    const auto* container = _business->GetAbility<ParameterContainerAbility>();
    if (!container) {
        return;
    }
    for (const std::shared_ptr<Parameter>& parameter : container->Parameters()) {
        HighlightParameterUpgradeButton(parameter->Config());
    }
    _systemMessageManager->CreateMessage(_cantOpenUpgradeMsg.ToString());
}

// Only active businesses above level 0 count, in the order of the group's list. The result is null
// without a group, with fewer than two such businesses, or when the step leads back to the same
// one.
cr::Business* BusinessUpgradeWindow::TryGetNeighbour(int step) const {
    const BusinessGroupConfig* group = _business ? _business->BusinessConfig->Group : nullptr;
    if (!group) {
        return nullptr;
    }
    std::vector<cr::Business*> built;
    for (const BusinessConfig* config : group->OrderedList) {
        cr::Business* business = BusinessExtensions::TryGetBusiness(*_unitManager, config);
        if (business && BusinessExtensions::CurrentStateIs<BusinessActiveState>(*business) &&
            BusinessExtensions::GetLevel(*business) > 0) {
            built.push_back(business);
        }
    }
    if (built.size() < 2) {
        return nullptr;
    }
    const auto count = static_cast<int>(built.size());
    const auto found = std::ranges::find(built, _business.Get());
    // A business that is not itself in the list gets -1, so a step of 1 lands on the first entry.
    const int index = found == built.end() ? -1 : static_cast<int>(found - built.begin());
    // C++ remainders keep the sign of the dividend, so count is added before the second remainder:
    // from index 0 of 3, a step of -1 gives (-1 + 3) % 3 = 2, the last entry, and from 2 a step of
    // 1 gives 0.
    cr::Business* candidate = built[static_cast<size_t>(((index + step) % count + count) % count)];
    return candidate == _business.Get() ? nullptr : candidate;
}

void BusinessUpgradeWindow::Step(int step) {
    cr::Business* neighbour = TryGetNeighbour(step);
    if (!neighbour) {
        return;
    }
    // The neighbour is found before this call, because SetupBusiness changes _business, from which
    // the step is counted. The panel switches even for a business without a focus ability; only
    // the camera move depends on it.
    SetupBusiness(*neighbour);
    if (auto* focus = neighbour->GetAbility<BusinessFocusAbility>()) {
        // Above the centre, clear of this panel, as the business's own focus shows it.
        CameraExtensions::Focus(_camera.Get(), focus->FocusPoint().Position(), ScreenPoint::Top, focus->Zoom(), false);
    }
}

void BusinessUpgradeWindow::OnOpenAnimationComplete() {
    RebuildLayouts();
}

namespace {

// The plate of a button, where a glow shows best.
Image* PlateOf(const Button& button) {
    // The visual's back image is preferred and the button's own Image is the fallback. That can be
    // null too, so callers test the result.
    if (const auto* visual = button.GetComponent<ChangeUIButtonActivityWithVisual>();
        visual && visual->BackButtonImage) {
        return visual->BackButtonImage.Get();
    }
    return button.GetComponent<Image>();
}

}  // namespace

void BusinessUpgradeWindow::HighlightUpgradeButton() {
    // The glow goes on the image that the button's pulse animates, if there is one, else on the
    // plate. With neither, nothing is played.
    const auto* pulse = _upgradeButton->GetComponent<PulseButtonAnimation>();
    Image* image = pulse ? pulse->Pulsed().GetComponent<Image>() : nullptr;
    if (!image) {
        image = PlateOf(*_upgradeButton);
    }
    if (image) {
        PlayHighlight(*image, *_upgradeButton);
    }
}

void BusinessUpgradeWindow::HighlightParameterUpgradeButton(const ParameterConfig& config) {
    auto* container = _business ? _business->GetAbility<ParameterContainerAbility>() : nullptr;
    const Parameter* parameter = container ? container->TryGetParameter(config.Type) : nullptr;
    if (!parameter) {
        return;
    }
    const int level = _businessUpgradeAbility->Level();
    // With borders of 5, 10 and 15, level 1 reads entry 1, so a parameter at 10 gets no glow and
    // one at 9 goes on to its row. Level 3 is clamped to the last entry, 15. Level 4 exceeds the
    // three entries, so the comparison is skipped.
    const auto& borders = config.Borders;
    // Past the end of the table the hint goes without the comparison.
    if (static_cast<int>(borders.size()) >= level && !borders.empty() &&
        parameter->Level() >=
            borders[static_cast<size_t>(std::min<int>(level, static_cast<int>(borders.size()) - 1))]) {
        return;
    }
    // Rows are matched by the address of the config, not by its type, so the caller has to pass
    // the same object that the row reports; an equal copy finds nothing.
    for (const Handle<ParameterView>& row : _parameterViews) {
        if (row && row->ParameterConfig() == &config) {
            if (Image* image = PlateOf(row->UpgradeButton())) {
                PlayHighlight(*image, row->UpgradeButton());
            }
            return;
        }
    }
}

void BusinessUpgradeWindow::HighlightWorkersViewAddButton() {
    // A hidden view means that the business shown has no workers to assign, so its button is not
    // pointed at.
    if (!_workersView || !_workersView->GetObject().IsActiveSelf()) {
        return;
    }
    if (Image* image = PlateOf(_workersView->AddButton())) {
        PlayHighlight(*image, _workersView->AddButton());
    }
}

void BusinessUpgradeWindow::PlayHighlight(Image& image, Button& button) {
    UIHighlight& highlight = _uiHighlightManager->PlayHighlight(image);
    _highlight = &highlight;
    // The listener lives with the glow, not with _showing. It captures a handle to its own glow
    // because _highlight is overwritten by each later call, as when TryOpenLevelUpWindow goes
    // through several parameters.
    button.Clicked
        .AddListener(this,
                     [this, glow = Handle<UIHighlight>(&highlight)] {
                         if (glow) {
                             _uiHighlightManager->DisposeHighlight(*glow);
                         }
                     })
        .AddTo(highlight.Disposable);
}

void BusinessUpgradeWindow::EndHighlight() {
    // A glow that has ended, or moved on to another target, is no longer this window's.
    if (_highlight && _highlight->Target && _highlight->Target->GetObject().IsInside(GetObject())) {
        _uiHighlightManager->DisposeHighlight(*_highlight);
    }
    _highlight = {};
}

// The glow is ended first, while its target can still be found inside this window. Unfocus goes to
// the business shown last, which after a step may not be the one that the window was opened with.
void BusinessUpgradeWindow::OnDispose() {
    EndHighlight();
    _showing.Dispose();
    if (_business) {
        if (auto* focus = _business->GetAbility<BusinessFocusAbility>()) {
            focus->Unfocus();
        }
    }
}

}  // namespace cr
