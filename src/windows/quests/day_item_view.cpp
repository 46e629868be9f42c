/*
 * Draws a day's tab from a table of looks per state and passes its clicks on with the day's index;
 * a second small component swaps a stop's text for its completion mark.
 */
#include "windows/quests/day_item_view.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/render/material.h"

namespace cr {

DESCRIBE(DayItemView::DayStatePrametrs) {
    FIELD(State);
    FIELD(BackIcon);
    FIELD(textMaterial).Optional();
    FIELD(textColor);
}

DESCRIBE(DayItemView) {
    FIELD(number);
    FIELD(button);
    FIELD(dayText);
    FIELD(numberText);
    FIELD(notificationObject);
    FIELD(lockObject);
    FIELD(backImage);
    FIELD(parametrs);
}

DESCRIBE(PointProgress) {
    FIELD(text);
    FIELD(complete);
}

void DayItemView::OnCreated() {
    // The index counts from 0 and the label from 1, so day 0 reads 1.
    dayText->SetText(std::to_string(number + 1));
    notificationObject->SetActive(false);
    button->Clicked
        .AddListener(this,
                     [this] {
                         // The callback is looked up at the time of the click, so Init may set or
                         // replace it later; a click before Init does nothing.
                         if (_onClick) {
                             _onClick(number);
                         }
                     })
        .AddTo(_disposable);
}

void DayItemView::Init(State state, std::function<void(int)> onClick) {
    ApplyState(state);
    _onClick = std::move(onClick);
}

// The first entry for the state wins. If the table has none, the picture and texts keep their
// previous look, but the lock is still updated.
void DayItemView::ApplyState(State state) {
    for (const DayStatePrametrs& parameters : parametrs) {
        if (parameters.State != state) {
            continue;
        }
        backImage->SetOverrideSprite(parameters.BackIcon);
        dayText->SetMaterial(parameters.textMaterial);
        numberText->SetMaterial(parameters.textMaterial);
        dayText->SetColor(parameters.textColor);
        numberText->SetColor(parameters.textColor);
        break;
    }
    lockObject->SetActive(state == State::Lock);
}

void DayItemView::SetNotification(bool isShown) {
    notificationObject->SetActive(isShown);
}

void PointProgress::OnCreated() {
    text->SetActive(true);
    complete->SetActive(false);
}

// The reverse of the start set in OnCreated; this class has no step back to the text.
void PointProgress::ActiveComplete() {
    text->SetActive(false);
    complete->SetActive(true);
}

}  // namespace cr
