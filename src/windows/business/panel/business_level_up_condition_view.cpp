/*
 * Fills one row of a requirement list: UpdateView sets icon, text, mark and button from a
 * met-or-not flag, and CheckBackground picks the stripe colour. UpdateView may move the row among
 * its siblings, so the owner has to restripe the whole list afterwards.
 */
#include "windows/business/panel/business_level_up_condition_view.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"

namespace cr {

DESCRIBE(BusinessLevelUpConditionView) {
    FIELD(_evenColor);
    FIELD(_oddColor);
    FIELD(_textCompleteColor);
    FIELD(_textNotCompleteColor);
    FIELD(_checkSprite).Required();
    FIELD(_crossSprite).Required();
    FIELD(_backgroundImage);
    FIELD(_icon);
    FIELD(_mark);
    FIELD(_label);
    FIELD(_button);
    FIELD(_buttonDummy);
}

void BusinessLevelUpConditionView::UpdateView(const Sprite* sprite, const std::string& text, bool complete,
                                              bool showButton) {
    _isComplete = complete;
    _icon->SetOverrideSprite(sprite);
    _label->SetText(text);
    _label->SetColor(complete ? _textCompleteColor : _textNotCompleteColor);
    _mark->SetOverrideSprite(complete ? _checkSprite : _crossSprite);
    const bool isButtonShown = showButton && !complete;
    _button->GetObject().SetActive(isButtonShown);
    _buttonDummy->SetActive(!isButtonShown);
    // A met row keeps its place. Two unmet rows refreshed in the order A, B end up as B, A, since
    // each goes to index 0.
    if (!complete) {
        GetObject().SetAsFirstSibling();
    }
}

void BusinessLevelUpConditionView::CheckBackground() {
    // Indexes start at 0, so the top row takes the even colour.
    _backgroundImage->SetColor(GetObject().SiblingIndex() % 2 == 1 ? _oddColor : _evenColor);
}

void BusinessLevelUpConditionView::AddButtonListener(std::function<void()> action, IGroupedDisposable& group) {
    _button->Clicked.AddListener(this, std::move(action)).AddTo(group);
}

bool BusinessLevelUpConditionView::IsButtonShown() const {
    return _button->GetObject().IsActiveSelf();
}

}  // namespace cr
