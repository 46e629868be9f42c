/*
 * Draws a car cell and passes its taps on. The car, the tap state and the callback are set apart
 * from one another, so a caller that reuses a cell sets each one it needs changed. Car and button
 * subscriptions sit in two groups, which lets either be renewed without ending the other.
 */
#include "windows/garage/transport_item_view.h"

#include "app/configs/config_parts.h"
#include "app/configs/i_config_provider.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "meta/cars/transport_item.h"
#include "meta/grades/grade_type_config.h"

namespace cr {

DESCRIBE(TransportItemView) {
    FIELD(frameByGrade);
    FIELD(levelBgByGrade);
    FIELD(iconEmptyImage);
    FIELD(frameImage);
    FIELD(levelBgImage);
    FIELD(iconImage);
    FIELD(levelLabel);
    FIELD(fadeImage);
    FIELD(checkImage);
    FIELD(onMissionGroup);
    FIELD(button);
    FIELD(canvasGroup);
}

void TransportItemView::SetState(TransportItemViewState state) {
    _state = state;
    const bool isTappable = state == TransportItemViewState::Active || state == TransportItemViewState::Selected;
    // Selected is faded too, under its check mark, yet can still be tapped; Inactive and OnMission
    // cannot.
    fadeImage->SetActive(state != TransportItemViewState::Active);
    checkImage->SetActive(state == TransportItemViewState::Selected);
    button->SetInteractable(isTappable);
    canvasGroup->Interactable = isTappable;
    canvasGroup->BlocksRaycasts = isTappable;
    onMissionGroup->SetAlpha(state == TransportItemViewState::OnMission ? 1 : 0);
}

void TransportItemView::SetItem(std::shared_ptr<TransportItem> item) {
    // Without this a reused cell would still redraw on changes to the car it showed before.
    _itemDisposable.Dispose();
    _item = std::move(item);
    if (_item) {
        _item->GradeChangedAction.AddListener(this, [this](int) { Redraw(); }).AddTo(_itemDisposable);
        _item->LevelChangedAction.AddListener(this, [this](int) { Redraw(); }).AddTo(_itemDisposable);
    }
    Redraw();
}

void TransportItemView::SetClickCallback(ClickCallback callback) {
    // Keeps one listener on the button. Without it, a tap would run the callback once for each
    // time one had been set.
    _buttonDisposable.Dispose();
    _clickCallback = std::move(callback);
    button->Clicked
        .AddListener(this,
                     [this] {
                         if (_clickCallback) {
                             _clickCallback(*this);
                         }
                     })
        .AddTo(_buttonDisposable);
}

// The car is shared and may outlive the cell, while the listeners hold the cell's own pointer.
void TransportItemView::OnDestroyed() {
    _itemDisposable.Dispose();
    _buttonDisposable.Dispose();
}

const GradeTypeConfig* TransportItemView::GradeOf(int grade) const {
    return _configProvider->Get<TransportOrderGradesTypeConfig>().TryGet(grade);
}

void TransportItemView::Redraw() {
    // An empty cell takes the frame of grade 0. A grade with no entry in a map gives a null
    // sprite.
    const GradeTypeConfig* grade = GradeOf(_item ? _item->Grade() : 0);
    const auto sprite = [grade](const std::map<const GradeTypeConfig*, const Sprite*>& byGrade) {
        const auto found = byGrade.find(grade);
        return found != byGrade.end() ? found->second : nullptr;
    };
    frameImage->SetSprite(sprite(frameByGrade));
    levelBgImage->SetSprite(sprite(levelBgByGrade));
    // An empty cell shows no level at all.
    levelBgImage->GetObject().SetActive(_item != nullptr);
    if (!_item) {
        iconImage->SetSprite(iconEmptyImage);
        levelLabel->SetText("");
        return;
    }
    iconImage->SetSprite(_item->Config()->Parts.Get<parts::MainIcon>());
    // Levels count from zero, so level 0 is shown as 1.
    levelLabel->SetText(std::to_string(_item->Level() + 1));
}

}  // namespace cr
