/*
 * Ties each card of the capture list to the area whose config it was given, and holds the camera
 * still while the window is open. On creation a card looks up its area and abilities, hides itself
 * if the raid or status ability is missing, and otherwise subscribes and draws itself. A change of
 * the raid's activity redraws just the button and the grey look, while a completed raid redraws
 * the whole card. A press closes the window and starts the camera's flight to the raid's ground.
 */
#include "windows/areas/capture_area_window.h"

#include <algorithm>

#include "app/formatters/currency_formatter.h"
#include "economy/business/config/business_config.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "engine/render/material.h"
#include "framework/filters/unit_manager.h"
#include "ui/buttons/base_change_ui_button_activity.h"
#include "ui/elements/progress_bar.h"
#include "ui/windows/i_window_manager.h"
#include "world/areas/area.h"
#include "world/areas/area_config.h"
#include "world/areas/area_raid_ability.h"
#include "world/areas/area_status_ability.h"
#include "world/battles/location_area_battle_ability.h"
#include "world/camera/camera_lock_ability.h"
#include "world/camera/camera_unit.h"
#include "world/camera/focus_ability.h"
#include "world/game_unit/game_unit.h"

namespace cr {

DESCRIBE(CaptureAreaItemView) {
    FIELD(_areaConfig).Required();
    FIELD(_complete);
    FIELD(_goButton);
    // May be left unset, so OnActiveAreaRaidAbility tests it before use.
    FIELD(_goChangeUIButtonActivity).Optional();
    FIELD(_progressBar);
    FIELD(_iconImage);
    FIELD(_valueText);
    FIELD(_nameText);
    FIELD(_powerText);
    FIELD(_typeText);
    FIELD(_buttonText);
    FIELD(_greyMaterial);
    FIELD(_ignorImages);
    FIELD(_goLocalizedString);
    FIELD(_lockLocalizedString);
    FIELD(_greyTextColor);
}

void CaptureAreaItemView::OnCreated() {
    // Has to come first: the calls below use the abilities that it finds, and Subscibe and
    // ViewParametrs do so without a null test.
    OnCache();
    // An area that is not in this location has no card.
    if (!_raidAbility || !_statusAbility) {
        GetObject().SetActive(false);
        return;
    }
    SubscibeButton();
    Subscibe();
    ViewParametrs();
}

// Picks the first area with a raid ability whose config is the very same object as the card's.
// With no match _area stays null, and so do both of its abilities, which OnCreated takes as the
// sign to hide the card.
void CaptureAreaItemView::OnCache() {
    _areas = NewFilter<Area>().With<AreaRaidAbility>().Build(_disposable);
    for (Area& area : *_areas) {
        if (area.AreaConfig == _areaConfig) {
            _area = area;
            break;
        }
    }
    _raidAbility = _area ? _area->GetAbility<AreaRaidAbility>() : nullptr;
    _statusAbility = _area ? _area->GetAbility<AreaStatusAbility>() : nullptr;
    _battleAbility = _unitManager->Get<LocationAreaBattleAbility>();
}

void CaptureAreaItemView::SubscibeButton() {
    _goButton->Clicked.AddListener(this, &CaptureAreaItemView::OnGoClick).AddTo(_disposable);
}

// Both events lead to the same method, which asks the raid afresh whether it is active, so it does
// not matter which of them came. The battle ability may be null, and then the card gets no news of
// completed raids.
void CaptureAreaItemView::Subscibe() {
    _raidAbility->Activated.AddListener(this, [this](AbilityBase&) { OnActiveAreaRaidAbility(); }).AddTo(_disposable);
    _raidAbility->Deactivated.AddListener(this, [this](AbilityBase&) { OnActiveAreaRaidAbility(); }).AddTo(_disposable);
    if (_battleAbility) {
        _battleAbility->RaidCompleteAction.AddListener(this, &CaptureAreaItemView::OnRaidComplete).AddTo(_disposable);
    }
}

void CaptureAreaItemView::ViewParametrs() {
    CheckActiveButton(true);
    if (_areaConfig->Icon) {
        _iconImage->SetSprite(_areaConfig->Icon);
    }
    _powerText->SetText(CurrencyFormatter::ToShortCurrency(_statusAbility->GetCurrentEnemyPower()));
    // With 2 wins of 5 the text reads 2/5, the bar stands at 0.4 and the button shows. At 5 of 5
    // the complete mark takes the button's place. The casts keep the division from dropping to 0,
    // and the test of stages avoids dividing by zero.
    const int progress = _statusAbility->Progress();
    const int stages = _areaConfig->WinCountToCapture();
    CheckActiveButton(progress < stages);
    _valueText->SetText(Format("{0}/{1}", progress, stages));
    _progressBar->SetValue(stages > 0 ? static_cast<float>(progress) / static_cast<float>(stages) : 0);
    // An area without a business of its own is told by its description.
    _nameText->SetText(_areaConfig->BusinessConfig ? _areaConfig->BusinessConfig->GetLocalizedName()
                                                   : _areaConfig->GetLocalizeDescription());
    _typeText->SetText(_areaConfig->GetLocalizedName());
    OnActiveAreaRaidAbility();
}

// The complete mark and the button exclude each other: exactly one of them is switched on.
void CaptureAreaItemView::CheckActiveButton(bool isActive) {
    _complete->SetActive(!isActive);
    _goButton->GetObject().SetActive(isActive);
}

void CaptureAreaItemView::OnActiveAreaRaidAbility() {
    const bool isActive = _raidAbility && _raidAbility->IsActive();
    _buttonText->SetText(isActive ? _goLocalizedString.ToString() : _lockLocalizedString.ToString());
    if (_goChangeUIButtonActivity) {
        _goChangeUIButtonActivity->ChangeActivity(isActive);
    }
    ApplyGreyArt(!isActive);
}

void CaptureAreaItemView::OnRaidComplete() {
    ApplyGreyArt(false);
    ViewParametrs();
}

// Here isActive means that the grey is on, the reverse of the raid's own activity. Inactive
// children are included so that a part hidden now, such as the complete mark, has the right
// material when it appears. Images in _ignorImages keep their material; the rest get null when the
// grey goes off.
void CaptureAreaItemView::ApplyGreyArt(bool isActive) {
    for (Image* image : GetComponentsInChildren<Image>(Inactive::Include)) {
        const bool isIgnored =
            std::ranges::any_of(_ignorImages, [image](const Handle<Image>& ignored) { return ignored.Get() == image; });
        if (!isIgnored) {
            image->SetMaterial(isActive ? _greyMaterial : nullptr);
        }
    }
    // The card stays legible grey or not; the name takes the muted colour either way.
    _nameText->SetColor(_greyTextColor);
}

void CaptureAreaItemView::OnGoClick() {
    _windowManager->Close<CaptureAreaWindow>();
    OpenArea(_raidAbility);
}

// Static, with the handle taken by value, so the coroutine holds its own copy and no pointer to
// the card, whose window has just been closed. Without a ground or a focus ability it ends with
// the camera where it was.
Task<> CaptureAreaItemView::OpenArea(Handle<AreaRaidAbility> raid) {
    GameUnit* ground = raid ? raid->GetSquadBattle() : nullptr;
    if (auto* focus = ground ? ground->GetAbility<FocusAbility>() : nullptr) {
        co_await focus->Focus(-1, true, true);
    }
}

DESCRIBE(CaptureAreaWindow) {}

void CaptureAreaWindow::Initialize() {
    _camera = _unitManager->GetUnit<CameraUnit>();
}

void CaptureAreaWindow::OnOpenAnimationComplete() {
    Window::OnOpenAnimationComplete();
    // The city stays drawn around the list; only the finger no longer moves it.
    if (auto* lock = _camera ? _camera->GetAbility<CameraLockAbility>() : nullptr) {
        // The window names itself as the holder of the lock, and ReleaseCamera must pass the same
        // object to undo it.
        lock->Lock(Handle<const Object>(this));
    }
}

// Reached from Close, OnPlayClose and OnDispose, so it can run more than once for one opening.
void CaptureAreaWindow::ReleaseCamera() {
    if (auto* lock = _camera ? _camera->GetAbility<CameraLockAbility>() : nullptr) {
        lock->Unlock(Handle<const Object>(this));
    }
}

void CaptureAreaWindow::OnDispose() {
    ReleaseCamera();
    Window::OnDispose();
}

void CaptureAreaWindow::Close() {
    Window::Close();
    // A window that cannot be pooled keeps the lock past this point and gives it up in OnDispose;
    // OnPlayClose follows the same rule.
    if (CanPool()) {
        ReleaseCamera();
    }
}

void CaptureAreaWindow::OnPlayClose() {
    Window::OnPlayClose();
    if (CanPool()) {
        ReleaseCamera();
    }
}

}  // namespace cr
