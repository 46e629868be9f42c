/*
 * Draws one hero's card and hands a press on it to the callback given to Init. Init binds the card
 * to a hero and can be called again with another. After that Refresh redraws the card whenever the
 * hero's level or star parts change. Selection, the mission mark and the button's state are set
 * from outside, and Refresh leaves them alone.
 */
#include "windows/areas/hero_fight_item_view.h"

#include <cmath>

#include "app/configs/config_parts.h"
#include "app/configs/i_config_provider.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "meta/grades/grade_type_config.h"
#include "meta/heroes/hero_item.h"
#include "meta/scouting/scouting_mission_type.h"
#include "windows/heroes/star_item_view.h"

namespace cr {

DESCRIBE(HeroFightItemView) {
    FIELD(_iconImage);
    FIELD(_backImage).Optional();
    FIELD(_gradientImage).Optional();
    FIELD(_typeIconImage).Optional();
    FIELD(_levelText);
    FIELD(_powerText);
    FIELD(_button);
    FIELD(_selectObject);
    FIELD(_onMissionObject).Optional();
    FIELD(_starItemViews);
}

std::string HeroFightItemView::Id() const {
    return _heroItem ? _heroItem->InstanceId : std::string();
}

int HeroFightItemView::Grade() const {
    return _heroItem && _heroItem->Config() ? _heroItem->Config()->Grade : 0;
}

double HeroFightItemView::Power() const {
    return _heroItem ? _heroItem->Power() : 0;
}

void HeroFightItemView::Init(std::shared_ptr<cr::HeroItem> hero, Callback callback) {
    // Drops the listeners of the previous Init. Otherwise the old hero would still redraw the
    // card, and one press would call the callback twice.
    _disposable.Dispose();
    _callback = std::move(callback);
    _heroItem = std::move(hero);
    _selectObject->SetActive(false);
    _button->Clicked
        .AddListener(this,
                     [this] {
                         if (_callback && _heroItem) {
                             _callback(_heroItem);
                         }
                     })
        .AddTo(_disposable);
    // Fetched before the Refresh below, which looks up the back and gradient of the hero's grade
    // in it.
    _grades = &_configProvider->Get<HeroOrderGradesTypeConfig>();
    if (_heroItem) {
        _heroItem->LevelChangedAction.AddListener(this, [this](int, int) { Refresh(); }).AddTo(_disposable);
        _heroItem->StarPartsChangedAction.AddListener(this, [this](int, int) { Refresh(); }).AddTo(_disposable);
    }
    Refresh();
}

// Without a hero or its config it returns at once, and the card keeps what it showed before. A
// missing sprite likewise leaves the image as it is.
void HeroFightItemView::Refresh() {
    if (!_heroItem || !_heroItem->Config()) {
        return;
    }
    const HeroItemConfig& config = *_heroItem->Config();
    if (const auto* icon = config.Parts.TryGet<parts::MainIcon>()) {
        _iconImage->SetSprite(icon->Value);
    }
    if (const GradeTypeConfig* grade = _grades ? _grades->TryGet(config.Grade) : nullptr) {
        if (_backImage && grade->HeroBack) {
            _backImage->SetSprite(grade->HeroBack);
        }
        if (_gradientImage && grade->HeroGradient) {
            _gradientImage->SetSprite(grade->HeroGradient);
        }
    }
    if (_typeIconImage && config.HeroType && config.HeroType->IconBack) {
        _typeIconImage->SetSprite(config.HeroType->IconBack);
    }
    // Levels count from zero inside, so level 0 is shown as LV.1.
    _levelText->SetText(Format("LV.{0}", _heroItem->Level() + 1));
    // The fraction is cut off, not rounded: 1299.9 shows as 1299.
    _powerText->SetText(Format("{0}", static_cast<long long>(std::trunc(_heroItem->Power()))));
    StarItemView::ShowStars(_starItemViews, *_heroItem);
}

// Compares the objects themselves, not their ids. The null test keeps a card without a hero from
// counting as selected when null is passed.
void HeroFightItemView::ChangeSelect(const cr::HeroItem* hero) {
    ChangeSelect(hero != nullptr && hero == _heroItem.get());
}

void HeroFightItemView::ChangeSelect(bool isSelected) {
    _selectObject->SetActive(isSelected);
}

void HeroFightItemView::ChangeOnMission(bool isOnMission) {
    if (_onMissionObject) {
        _onMissionObject->SetActive(isOnMission);
    }
}

void HeroFightItemView::SetActiveButton(bool isActive) {
    _button->SetInteractable(isActive);
}

void HeroFightItemView::OnDestroyed() {
    _disposable.Dispose();
    // Also frees whatever the callback had captured.
    _callback = nullptr;
}

}  // namespace cr
